# The reader's own versions of the book's programs: his files in mis-programas/ (or the
# folder EJEMPLOS_MINE names), each a target mine-NAME outside the default build, and the
# target check-mine, which builds each of them on its own and checks it against the book's
# text with tools/compare.cmake. A file of his that does not compile never touches the
# book's programs, `run` or `check`.

# EJEMPLOS_MINE and COMPARE_LANGUAGE are set in cmake/build_folder.cmake, which refuses a
# build made in his folder.
file(TO_CMAKE_PATH "${EJEMPLOS_MINE}" mine_folder)
get_filename_component(mine_folder "${mine_folder}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}")

set(MINE_FOLDER "${mine_folder}")
add_subdirectory(cmake/mine ${CMAKE_BINARY_DIR}/mine)

# What tools/check_mine.cmake needs to build his programs as this build is made: the same
# generator, compiler and toolchain, and how programs built here are started.
set(mine_settings "")
foreach(pair
    "mine_project_dir|${PROJECT_SOURCE_DIR}"
    "mine_binary_dir|${CMAKE_BINARY_DIR}"
    "mine_folder|${mine_folder}"
    "mine_generator|${CMAKE_GENERATOR}"
    "mine_generator_platform|${CMAKE_GENERATOR_PLATFORM}"
    "mine_generator_toolset|${CMAKE_GENERATOR_TOOLSET}"
    "mine_generator_instance|${CMAKE_GENERATOR_INSTANCE}"
    "mine_make_program|${CMAKE_MAKE_PROGRAM}"
    "mine_toolchain_file|${CMAKE_TOOLCHAIN_FILE}"
    "mine_cxx_compiler|${CMAKE_CXX_COMPILER}"
    "mine_cxx_compiler_id|${CMAKE_CXX_COMPILER_ID}"
    "mine_cxx_flags|${CMAKE_CXX_FLAGS}"
    "mine_cxx_standard|${CMAKE_CXX_STANDARD}"
    "mine_build_type|${CMAKE_BUILD_TYPE}"
    "mine_configuration_types|${CMAKE_CONFIGURATION_TYPES}"
    "mine_emulator|${CMAKE_CROSSCOMPILING_EMULATOR}"
    "mine_target_windows|${WIN32}"
    "mine_wine|${WINE}"
    "mine_language|${COMPARE_LANGUAGE}"
    "mine_sanitizers|${MINE_SANITIZERS}")
  string(FIND "${pair}" "|" bar)
  string(SUBSTRING "${pair}" 0 ${bar} var)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${pair}" ${bar} -1 value)
  string(APPEND mine_settings "set(${var} [==[${value}]==])\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/mine/settings.cmake "${mine_settings}")

# `cmake --build build --target check-mine`. The script says its verdict in words and
# leaves it in verdict.txt; the second command fails, silently, unless it is "same".
file(WRITE ${CMAKE_BINARY_DIR}/mine/same.txt "same\n")
add_custom_target(check-mine
  COMMAND ${CMAKE_COMMAND} -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
          -DCONFIG=$<CONFIG> -DVERDICT=${CMAKE_BINARY_DIR}/mine/verdict.txt
          -P ${PROJECT_SOURCE_DIR}/tools/check_mine.cmake
  COMMAND ${CMAKE_COMMAND} -E compare_files ${CMAKE_BINARY_DIR}/mine/verdict.txt
          ${CMAKE_BINARY_DIR}/mine/same.txt
  USES_TERMINAL VERBATIM) # its heading is the script's, in the reader's language
# gridmax's text on this platform comes from the reference program of the tests.
if(TARGET gridmax_reference)
  add_dependencies(check-mine gridmax_reference)
endif()
# The reader's check analyses each text with the analyser of this build, where it builds.
if(TARGET compare_report)
  add_dependencies(check-mine compare_report)
endif()

# The build folder, looked at before anything is made in it (the project's CMakeLists.txt
# reads this before project()). The book's programs are named as the reader's files and
# folders are (oddsum, dotleader/): a build made in his folder of programs, or in one of
# his NAME/ folders, would overwrite his files with the book's programs, and cleaning it
# would delete them. Such a folder is refused, in his language, and so is a build folder
# whose path holds a #, which make and ninja take for the start of a comment (CMake stops
# at it further on, with words of its own). By then CMake has written its cache and its
# CMakeFiles/ there, and nothing else: the message says that he may delete those two.
#
# Also the two settings of check-mine that the reader gives when he configures.

set(EJEMPLOS_MINE "${CMAKE_CURRENT_SOURCE_DIR}/mis-programas" CACHE PATH
  "The folder with your own versions of the programs (NAME.cpp, or NAME/main.cpp)")
set(COMPARE_LANGUAGE "" CACHE STRING
  "The language of check-mine's report: en or es (empty: the system's, as tools/compare.cmake chooses it)")

# ejemplos_refuse_build_folder(): stops the configure with the words of the catalogue,
# when the build folder is one of those.
function(ejemplos_refuse_build_folder)
  set(source "${CMAKE_CURRENT_SOURCE_DIR}")
  set(build "${CMAKE_BINARY_DIR}")
  file(TO_CMAKE_PATH "${EJEMPLOS_MINE}" mine)
  get_filename_component(mine "${mine}" ABSOLUTE BASE_DIR "${source}")
  # Through links, and on Windows in any case (C:/Users and c:/users are one folder).
  get_filename_component(mine_real "${mine}" REALPATH)
  get_filename_component(build_real "${build}" REALPATH)
  get_filename_component(build_parent "${build_real}" DIRECTORY)
  get_filename_component(build_name "${build_real}" NAME)
  string(TOLOWER "${build_name}" build_name)
  if(CMAKE_HOST_WIN32 OR CMAKE_HOST_APPLE)
    string(TOLOWER "${mine_real}" mine_real)
    string(TOLOWER "${build_real}" build_real)
    string(TOLOWER "${build_parent}" build_parent)
  endif()
  set(key "")
  if(build_real STREQUAL mine_real)
    set(key mine_build_is_your_folder)
  elseif(build_parent STREQUAL mine_real AND build_name MATCHES
      "^(langtour|dotleader|oddsum|tempchart|gridmax|doubler)$")
    set(key mine_build_is_your_program_folder)
  elseif(build MATCHES "#" AND source MATCHES "#")
    set(key mine_build_hash_project)
  elseif(build MATCHES "#")
    set(key mine_build_hash)
  else()
    return()
  endif()

  # A folder to build in instead: the usual one, unless it is the one refused.
  set(suggested "${source}/build")
  get_filename_component(suggested_real "${suggested}" REALPATH)
  if(suggested_real STREQUAL build_real OR suggested_real STREQUAL mine_real)
    set(suggested "${source}/build-ejemplos")
  endif()
  set(shown_source "${source}")
  set(shown_build "${build}")
  set(shown_suggested "${suggested}")
  foreach(var shown_source shown_suggested)
    if(${var} MATCHES "[ &'();<>|^!%]")
      set(${var} "\"${${var}}\"")
    endif()
  endforeach()

  set(tools "${CMAKE_CURRENT_SOURCE_DIR}/tools/compare")
  foreach(part catalogue messages language)
    include("${tools}/${part}.cmake")
  endforeach()
  choose_language(compare_language)
  if(compare_language STREQUAL "")
    set(compare_language en)
  endif()
  set(values build "${shown_build}" source "${shown_source}" suggested "${shown_suggested}")
  if(key STREQUAL "mine_build_is_your_folder")
    say(text mine_build_is_your_folder ${values})
  elseif(key STREQUAL "mine_build_is_your_program_folder")
    say(text mine_build_is_your_program_folder ${values} name "${build_name}")
  elseif(key STREQUAL "mine_build_hash_project")
    say(text mine_build_hash_project ${values})
  else()
    say(text mine_build_hash ${values})
  endif()
  if(NOT key MATCHES "hash")
    say(left mine_build_left_behind build "${shown_build}")
    string(APPEND text "\n${left}")
  endif()
  message(FATAL_ERROR "${text}")
endfunction()
ejemplos_refuse_build_folder()

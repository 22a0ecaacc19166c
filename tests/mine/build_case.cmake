# The cases of check-mine's build (tests/mine/build.cmake): the build folder the project
# refuses, a build that recovers from a configure that did not end, the bound on a build's
# time, and a second check-mine at once.
#
#   cmake -DMODE=folder -DSOURCE=dir -DWORK=dir -DMINE=path -DBUILD=path [-DLANGUAGE=es]
#         [-DALLOWED=ON] [-DFOUND_IN=dir] "-DSAYS=text" -P build_case.cmake
#   cmake -DMODE=recover -DSETTINGS=file -DFIXTURE=dir [-DONLY=name] -DWORK=dir
#         -DBREAK=makefile|cache -P build_case.cmake
#   cmake -DMODE=stopped -DSETTINGS=file -DFIXTURE=dir -DWORK=dir -P build_case.cmake
#   cmake -DMODE=no_sh -DSETTINGS=file -DFIXTURE=dir [-DONLY=name] -DWORK=dir
#         -P build_case.cmake
#   cmake -DMODE=lock -DSETTINGS=file -DWORK=dir -DHOLD=s -DWAIT=s [-DFIXTURE=dir]
#         [-DSTATUS=0|failure] -P build_case.cmake
#   cmake -DMODE=no_analyser -DSETTINGS=file -DFIXTURE=dir -DWORK=dir -DPROBE=TRUE|FALSE
#         -P build_case.cmake
#
# folder: the project configured (cmake -S SOURCE -B WORK/BUILD) with EJEMPLOS_MINE naming
# WORK/MINE, a reader's folder that holds oddsum (a source saved without an extension),
# Dotleader/main.cpp and notes.txt. The configure must fail and say SAYS (blanks and line
# ends compared as one blank: CMake folds its error's lines), or with ALLOWED succeed; his
# files must be what they were (their SHA256), and nothing but CMakeCache.txt and
# CMakeFiles/ may have come into his folder.
# recover: check-mine on FIXTURE (or its file ONLY), which must end with success; then the build it made is
# broken as a configure stopped halfway leaves it (makefile: its Makefile or build.ninja
# gone; cache: only CMakeCache.txt left), a file of his changes, and check-mine, run
# again, must build and check it as the first time.
# stopped: check-mine, with a build bound of 6 seconds, on FIXTURE and two files written
# here: gridmax.cpp, which keeps the compiler busy without end, and doubler.cpp, whose
# #include names a pipe that nobody writes. It must fail within a minute, after it
# checked the others; where the compiles run through logged.sh, the busy one must have
# ended by its own bound there.
# no_sh: check-mine on FIXTURE with a PATH that holds the compiler and what it starts (as,
# ld), and no sh nor any other tool: it must end with success, and where make or ninja
# builds, build the programs in one run.
# lock: a second check-mine against a first one, stood in for by a script that takes its
# lock and holds it HOLD seconds (or until the second has ended); the second waits WAIT
# seconds at most, on FIXTURE (by default an empty folder).
# no_analyser: check-mine on FIXTURE with the settings of a build that has no analyser, a
# folder WORK/build whose cache says what the build's C++11 probe found (PROBE): it must
# fail.
#
# With SKIP the case is skipped, for the reason given, and so are those of its output.
# recover, stopped, lock and no_analyser keep what check-mine printed in WORK/output.txt, ended by a line
# "--- check-mine ended with status N", for the cases of expect.cmake.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../tools/compare/paths.cmake")
get_filename_component(tool "${CMAKE_CURRENT_LIST_DIR}/../../tools/check_mine.cmake" ABSOLUTE)

# The stand-in for a first check-mine: takes the lock, says so with a file, and holds it.
if(MODE STREQUAL "hold")
  file(LOCK "${CHECK_DIR}/lock" GUARD PROCESS TIMEOUT 30 RESULT_VARIABLE locked)
  file(WRITE "${WORK}/held" "${locked}")
  string(TIMESTAMP start "%s")
  while(NOT EXISTS "${WORK}/done")
    string(TIMESTAMP now "%s")
    math(EXPR held "${now} - ${start}")
    if(NOT held LESS HOLD)
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
  endwhile()
  return()
endif()

# The second check-mine, once the first holds the lock.
if(MODE STREQUAL "second")
  foreach(i RANGE 150)
    if(EXISTS "${WORK}/held")
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGS} -P "${tool}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
  file(WRITE "${WORK}/output.txt" "${out}--- check-mine ended with status ${rc}\n")
  file(WRITE "${WORK}/done" "")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DEFINED SKIP)
  file(WRITE "${WORK}/skipped.txt" "${SKIP}") # for the cases of expect.cmake on this run
  skipped("${SKIP}")
  return()
endif()

# reader_files(folder out): his files under folder, each "path|sha256", and his folders.
function(reader_files folder out)
  glob_escape("${folder}" pattern)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${folder}" "${pattern}/*")
  list(SORT entries)
  set(files "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${folder}/${entry}")
      list(APPEND files "${entry}/")
    else()
      file(SHA256 "${folder}/${entry}" sum)
      list(APPEND files "${entry}|${sum}")
    endif()
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# folded(text out): text with each run of blanks and line ends as one blank.
function(folded text out)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "folder")
  set(mine "${WORK}/${MINE}")
  file(MAKE_DIRECTORY "${mine}/Dotleader")
  file(WRITE "${mine}/oddsum" "#include <iostream>\nint main() { std::cout << 2500; }\n")
  file(WRITE "${mine}/Dotleader/main.cpp" "int main() { return 0; }\n")
  file(WRITE "${mine}/notes.txt" "Mis notas.\n")
  reader_files("${mine}" before)
  set(args -S "${SOURCE}" -B "${WORK}/${BUILD}" "-DEJEMPLOS_MINE=${mine}" -DBUILD_TESTING=OFF)
  if(DEFINED LANGUAGE)
    list(APPEND args "-DCOMPARE_LANGUAGE=${LANGUAGE}")
  endif()
  # What CMake found of the compiler, where the configure goes as far as looking for it.
  set(found "${FOUND_IN}/CMakeFiles/${CMAKE_VERSION}")
  if(ALLOWED AND DEFINED FOUND_IN AND EXISTS "${found}/CMakeCXXCompiler.cmake")
    file(COPY "${found}/CMakeCXXCompiler.cmake" "${found}/CMakeSystem.cmake"
      DESTINATION "${WORK}/${BUILD}/CMakeFiles/${CMAKE_VERSION}")
    list(APPEND args -DCMAKE_PLATFORM_INFO_INITIALIZED:INTERNAL=1)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
  message("${out}--- the configure ended with status ${rc}")
  if(ALLOWED AND NOT rc EQUAL 0)
    message(FATAL_ERROR "The configure failed where it must succeed")
  elseif(NOT ALLOWED AND rc EQUAL 0)
    message(FATAL_ERROR "The configure succeeded where it must refuse the build folder")
  endif()
  if(DEFINED SAYS)
    folded("${out}" out_folded)
    folded("${SAYS}" says_folded)
    string(FIND "${out_folded}" "${says_folded}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The configure did not say \"${SAYS}\"")
    endif()
  endif()
  # His files as they were; beside them, CMake's two at most.
  reader_files("${mine}" after)
  set(came "${after}")
  list(REMOVE_ITEM came ${before})
  file(RELATIVE_PATH build "${mine}" "${WORK}/${BUILD}")
  if(NOT build MATCHES "^\\.\\./")
    if(NOT build STREQUAL "")
      string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" build "${build}")
      # The build folder, and the folders that lead to it.
      set(lead "")
      string(REPLACE "/" ";" steps "${build}")
      foreach(step IN LISTS steps)
        string(APPEND lead "${step}/")
        list(FILTER came EXCLUDE REGEX "^${lead}$")
      endforeach()
      set(build "${build}/")
    endif()
    set(cmake_own "(CMakeCache\\.txt|CMakeFiles/.*)")
    if(ALLOWED)
      set(cmake_own ".*") # the whole build, in its own folder
    endif()
    list(FILTER came EXCLUDE REGEX "^${build}${cmake_own}(\\|.*)?$")
  endif()
  set(gone "${before}")
  list(REMOVE_ITEM gone ${after})
  if(NOT came STREQUAL "" OR NOT gone STREQUAL "")
    string(REPLACE ";" "\n  " came "${came}")
    string(REPLACE ";" "\n  " gone "${gone}")
    message(FATAL_ERROR "His folder changed. Came (or changed):\n  ${came}\nGone (or changed):\n  ${gone}")
  endif()
  return()
endif()

# check-mine on a folder of his, WORK/folder, with the copies in WORK/check here.
set(folder "${WORK}/folder")
set(check_dir "${WORK}/check here")
file(MAKE_DIRECTORY "${folder}")
if(DEFINED FIXTURE)
  glob_escape("${FIXTURE}" pattern)
  set(only "*")
  if(DEFINED ONLY)
    glob_escape("${ONLY}" only)
  endif()
  file(GLOB fixture_files LIST_DIRECTORIES true "${pattern}/${only}")
  if(NOT fixture_files STREQUAL "")
    file(COPY ${fixture_files} DESTINATION "${folder}")
  endif()
endif()
set(args "-DSETTINGS=${SETTINGS}" "-DFOLDER=${folder}" "-DCHECK_DIR=${check_dir}"
    -DCOMPARE_LANGUAGE=en)

# check(what expect_ok [arg...]): check-mine, bounded; sets out and rc in the caller.
function(check what expect_ok)
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} ${ARGN} -P "${tool}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  elseif(NOT expect_ok AND rc EQUAL 0)
    message(FATAL_ERROR "${what} succeeded where it must fail:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "no_sh")
  if(CMAKE_HOST_WIN32)
    file(WRITE "${WORK}/skipped.txt" "a PATH without sh is every Windows PATH")
    skipped("a PATH without sh is every Windows PATH")
    return()
  endif()
  # PATH names one folder, with links to the compiler and the tools it starts, and no
  # sh (nor rm, cat, mv...). check-mine names the build tool and CMake by their paths;
  # make and ninja start their commands with /bin/sh.
  include("${SETTINGS}")
  set(tools "${WORK}/tools")
  file(MAKE_DIRECTORY "${tools}")
  get_filename_component(compiler_name "${mine_cxx_compiler}" NAME)
  file(CREATE_LINK "${mine_cxx_compiler}" "${tools}/${compiler_name}" SYMBOLIC)
  foreach(tool as ld ld.bfd ld.gold ld.lld)
    find_program(found_${tool} ${tool})
    if(found_${tool})
      file(CREATE_LINK "${found_${tool}}" "${tools}/${tool}" SYMBOLIC)
    endif()
  endforeach()
  set(ENV{PATH} "${tools}")
  check("check-mine with no sh on PATH" TRUE)
  file(READ "${check_dir}/built-alone.txt" alone)
  if(NOT CMAKE_HOST_WIN32 AND mine_generator MATCHES "^(Unix Makefiles|Ninja)$"
      AND NOT alone STREQUAL "")
    message(FATAL_ERROR "check-mine built these programs on their own:\n${alone}\n${out}")
  endif()
elseif(MODE STREQUAL "recover")
  check("check-mine" TRUE)
  set(build "${check_dir}/build")
  if(BREAK STREQUAL "makefile")
    file(REMOVE "${build}/Makefile" "${build}/build.ninja")
  else()
    glob_escape("${build}" pattern)
    file(GLOB entries LIST_DIRECTORIES true "${pattern}/*")
    list(REMOVE_ITEM entries "${build}/CMakeCache.txt")
    file(REMOVE_RECURSE ${entries})
  endif()
  glob_escape("${folder}" pattern)
  file(GLOB his "${pattern}/*.cpp")
  foreach(file IN LISTS his)
    file(APPEND "${file}" "// changed\n")
  endforeach()
  check("check-mine after a configure that did not end" TRUE)
elseif(MODE STREQUAL "stopped")
  find_program(mkfifo mkfifo PATHS /usr/bin /bin)
  if(NOT mkfifo)
    file(WRITE "${WORK}/skipped.txt" "no mkfifo to make a pipe that nobody writes")
    skipped("no mkfifo to make a pipe that nobody writes")
    return()
  endif()
  execute_process(COMMAND "${mkfifo}" "${WORK}/pipe")
  # Each level of inclusion takes its file twice, forty levels deep: the compiler works
  # on without end, quietly, in little memory.
  file(WRITE "${folder}/gridmax.cpp" "#if __INCLUDE_LEVEL__ < 40
#include __FILE__
#include __FILE__
#endif
#if __INCLUDE_LEVEL__ == 0
int main() {}
#endif
")
  file(WRITE "${folder}/doubler.cpp" "#include \"${WORK}/pipe\"\nint main() {}\n")
  string(TIMESTAMP start "%s")
  check("check-mine" FALSE -DMINE_BUILD_SECONDS=6)
  string(TIMESTAMP end "%s")
  math(EXPR took "${end} - ${start}")
  if(took GREATER 60)
    message(FATAL_ERROR "check-mine took ${took} seconds:\n${out}")
  endif()
  # (Where logged.sh runs the compiles, the busy one is stopped by its bound on processor
  # time, the other with the whole build; on a loaded machine the whole build's bound may
  # come first for both. Either way each is told as stopped, as the cases of its words
  # check.)
elseif(MODE STREQUAL "no_analyser")
  file(MAKE_DIRECTORY "${WORK}/build")
  file(WRITE "${WORK}/build/CMakeCache.txt" "compare_report_builds:INTERNAL=${PROBE}\n")
  file(READ "${SETTINGS}" settings)
  file(WRITE "${WORK}/settings.cmake" "${settings}set(mine_binary_dir [==[${WORK}/build]==])\n")
  list(REMOVE_AT args 0)
  list(INSERT args 0 "-DSETTINGS=${WORK}/settings.cmake")
  check("check-mine with no analyser" FALSE)
elseif(MODE STREQUAL "lock")
  # The first one and the second at once, each a command of one pipeline.
  file(MAKE_DIRECTORY "${check_dir}")
  set(second_args "${args};-DMINE_LOCK_WAIT=${WAIT}") # one argument, a list in it
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMODE=hold "-DCHECK_DIR=${check_dir}" "-DWORK=${WORK}"
            -DHOLD=${HOLD} -P "${CMAKE_CURRENT_LIST_FILE}"
    COMMAND ${CMAKE_COMMAND} -DMODE=second "-DWORK=${WORK}" "-DARGS=${second_args}"
            -P "${CMAKE_CURRENT_LIST_FILE}"
    RESULTS_VARIABLE results TIMEOUT 180)
  if(NOT EXISTS "${WORK}/output.txt")
    message(FATAL_ERROR "The second check-mine did not run (${results})")
  endif()
  file(READ "${WORK}/output.txt" out)
  message("${out}")
  if(STATUS STREQUAL "0" AND NOT out MATCHES "status 0\n$")
    message(FATAL_ERROR "check-mine failed where it must succeed")
  elseif(NOT STATUS STREQUAL "0" AND out MATCHES "status 0\n$")
    message(FATAL_ERROR "check-mine succeeded where it must fail")
  endif()
  return()
endif()

file(WRITE "${WORK}/output.txt" "${out}--- check-mine ended with status ${rc}\n")
message("${out}--- check-mine ended with status ${rc}")

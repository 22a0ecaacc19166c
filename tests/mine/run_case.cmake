# Runs check-mine on a folder of a reader's files, as he would, and keeps what it printed
# for the cases of expect.cmake:
#
#   cmake -DMODE=project -DSOURCE=dir -DFIXTURE=dir -DWORK=dir -DGENERATOR=name
#         [-DMAKE_PROGRAM=path] [-DCXX=path] [-DTOOLCHAIN=file] [-DCONFIG=name]
#         [-DFOUND_IN=dir] -P run_case.cmake
#   cmake -DMODE=driver -DSETTINGS=file -DFIXTURE=dir -DWORK=dir [-DCOMPARE_LANGUAGE=es]
#         [-DSTATUS=0|failure] [-DSAYS=text] [-DFOLDER_NAME=name] [-DAGAIN=ON]
#         [-DALSO=language] [-DPLANT=ON] -P run_case.cmake
#   cmake -DMODE=guide -DOUTPUT=file -DGUIDE=file -P run_case.cmake
#
# project: a build of the project in WORK/build, configured with warnings as errors and
# -DEJEMPLOS_MINE naming a folder whose path holds a blank and an accent, while that folder
# is still empty (with what CMake found of the compiler in the build FOUND_IN, made with
# the same compiler, so that it does not look for it again). Then
# the files of FIXTURE are put in it, and it checks that the default build and `run`
# build and run the book's programs whatever his files hold, that `mine-langtour` is there
# after that build without a new configure by hand, and runs `check-mine`, which must fail
# (a file of FIXTURE is wrong), its verdict left as "not yet"; before the files are put
# there, check-mine must succeed.
# driver: tools/check_mine.cmake straight on FIXTURE, with the settings of the project's
# own build, the copies in WORK and the language given; STATUS and SAYS, when given, are
# the status it must end with and a text it must print; with AGAIN, what is kept is what
# a second run prints; with ALSO, a second run in that language, on the same build, is
# kept in WORK/output-<language>.txt; it runs as under GNU make in a terminal, which has
# CMake colour its words (MAKE_TERMOUT set), and with CLICOLOR_FORCE set too. The files
# are in WORK/FOLDER_NAME (by default WORK/folder). Where the build tool runs its
# commands through a POSIX shell, check-mine must have built all the programs in one run
# of it, none on its own.
# guide: the guide's sample of check-mine (the block after the line
# "<!-- check-mine sample -->") must be what a driver run kept in OUTPUT, from its first
# heading on.
#
# project and driver keep what check-mine printed in WORK/output.txt, ended by a line
# "--- check-mine ended with status N".

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../tools/compare/paths.cmake") # glob_escape
include("${CMAKE_CURRENT_LIST_DIR}/../tree_sums.cmake")

if(MODE STREQUAL "guide")
  get_filename_component(work "${OUTPUT}" DIRECTORY)
  if(EXISTS "${work}/skipped.txt")
    file(READ "${work}/skipped.txt" why)
    skipped("${why}")
    return()
  elseif(NOT EXISTS "${OUTPUT}")
    message(FATAL_ERROR "No output in ${OUTPUT}: the run of check-mine failed (see its case)")
  endif()
  file(READ "${OUTPUT}" out)
  string(REGEX REPLACE "--- check-mine ended with status [0-9]+\n$" "" out "${out}")
  include(${CMAKE_CURRENT_LIST_DIR}/../guide_block.cmake)
  guide_block(sample "${GUIDE}" "<!-- check-mine sample -->" "```")
  # What the reader sees: his folder as mis-programas/, and before CMake 3.29 the closing
  # sentence as the message of CMake's "CMake Error" lines.
  string(REGEX REPLACE "CMake Error at [^\n]*\\(message\\):\n  ([^\n]*)\n\n*" "\\1\n" shown "${out}")
  string(REGEX REPLACE "(^|\n)(== [a-z]+: )[^\n]*/mis-programas/" "\\1\\2mis-programas/" shown "${shown}")
  string(FIND "${shown}" "== " first)
  if(first GREATER 0)
    string(SUBSTRING "${shown}" ${first} -1 shown) # a notice may come before the headings
  endif()
  if(NOT shown STREQUAL sample)
    get_filename_component(guide_name "${GUIDE}" NAME)
    message(FATAL_ERROR "${guide_name}: the sample of check-mine is not what it prints:\n"
      "--- the sample\n${sample}--- check-mine\n${shown}---")
  endif()
  return()
endif()

if(DEFINED SKIP)
  file(REMOVE_RECURSE "${WORK}")
  file(WRITE "${WORK}/skipped.txt" "${SKIP}")
  skipped("${SKIP}")
  return()
endif()

# step(what expect_ok command...): runs the command, for 5 minutes at most (a build, or
# check-mine, which bounds each program it starts); on an unexpected status, fails with its
# output. Sets out and rc in the caller.
function(step what expect_ok)
  set(from "")
  if(DEFINED start_dir)
    set(from WORKING_DIRECTORY "${start_dir}")
  endif()
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
    ${from} TIMEOUT 300)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  elseif(NOT expect_ok AND rc EQUAL 0)
    message(FATAL_ERROR "${what} succeeded where it must fail:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

# Two jobs at a time, as on the machines the suite is timed on: check-mine must then go on
# past a file that does not compile to build the programs that come after it.
set(ENV{CMAKE_BUILD_PARALLEL_LEVEL} 2)
file(REMOVE_RECURSE "${WORK}")
glob_escape("${FIXTURE}" fixture_pattern) # a folder's name may hold brackets
file(GLOB fixture_files LIST_DIRECTORIES true "${fixture_pattern}/*")

if(MODE STREQUAL "project")
  string(ASCII 195 169 e_acute) # an e with an acute accent, in UTF-8
  set(folder "${WORK}/Documentos de Jos${e_acute}/mis programas")
  file(MAKE_DIRECTORY "${folder}")
  set(args -S "${SOURCE}" -B "${WORK}/build" -G "${GENERATOR}" -DBUILD_TESTING=OFF
      -DEJEMPLOS_WERROR=ON -DCOMPARE_LANGUAGE=en "-DEJEMPLOS_MINE=${folder}"
      -DCMAKE_RULE_MESSAGES=OFF) # no "Building ..." lines, each a process of its own
  foreach(pair "MAKE_PROGRAM|CMAKE_MAKE_PROGRAM" "CXX|CMAKE_CXX_COMPILER"
      "TOOLCHAIN|CMAKE_TOOLCHAIN_FILE")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 option)
    list(GET pair 1 var)
    if(NOT "${${option}}" STREQUAL "")
      list(APPEND args "-D${var}=${${option}}")
    endif()
  endforeach()
  set(config "")
  if(NOT "${CONFIG}" STREQUAL "")
    set(config --config "${CONFIG}")
  endif()
  set(found "${FOUND_IN}/CMakeFiles/${CMAKE_VERSION}")
  if(DEFINED FOUND_IN AND EXISTS "${found}/CMakeCXXCompiler.cmake")
    file(COPY "${found}/CMakeCXXCompiler.cmake" "${found}/CMakeSystem.cmake"
      DESTINATION "${WORK}/build/CMakeFiles/${CMAKE_VERSION}")
    list(APPEND args -DCMAKE_PLATFORM_INFO_INITIALIZED:INTERNAL=1)
  endif()
  step("Configuring the project" TRUE ${CMAKE_COMMAND} ${args})
  # With his folder still empty, check-mine says what to put there, and the build tool
  # ends with success: the target's last command finds the verdict "same".
  step("check-mine on an empty folder" TRUE
    ${CMAKE_COMMAND} --build "${WORK}/build" --target check-mine ${config})
  file(COPY ${fixture_files} DESTINATION "${folder}")
  # The next build looks at the folder again. (A Makefile build knows no target that its
  # last configure did not make: there the target of a file added since can be named after
  # one build, of any target.)
  step("The default build, with his files in the folder," TRUE
    ${CMAKE_COMMAND} --build "${WORK}/build" --parallel 2 ${config})
  # In one run of the build tool, as CMake 3.15 and later take it.
  step("Building mine-langtour, a file added after configuring, and the run target," TRUE
    ${CMAKE_COMMAND} --build "${WORK}/build" --target mine-langtour run --parallel 2 ${config})
  foreach(heading "== Chapter 2: langtour ==" "== Chapter 6: doubler ==")
    string(FIND "${out}" "${heading}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The run target did not show \"${heading}\":\n${out}")
    endif()
  endforeach()
  step("check-mine" FALSE ${CMAKE_COMMAND} --build "${WORK}/build" --target check-mine ${config})
  file(READ "${WORK}/build/mine/verdict.txt" verdict)
  if(NOT verdict STREQUAL "not yet\n")
    message(FATAL_ERROR "check-mine failed, and left the verdict \"${verdict}\", not \"not yet\"")
  endif()
  set(check_dir "${WORK}/build/mine-check")
  # Configured again in Spanish, the run target's headings are Spanish (its programs are
  # built already: they only run). Its COMMENT, which the build tool prints, is not shown
  # here, with CMAKE_RULE_MESSAGES off.
  set(check_mine_out "${out}")
  set(check_mine_rc "${rc}")
  step("Configuring the project again in Spanish" TRUE ${CMAKE_COMMAND} -DCOMPARE_LANGUAGE=es
    "${WORK}/build")
  step("The run target, in Spanish," TRUE
    ${CMAKE_COMMAND} --build "${WORK}/build" --target run ${config})
  string(ASCII 195 173 i_acute) # an i with an acute accent, in UTF-8
  foreach(heading "== Cap${i_acute}tulo 2: langtour ==" "== Cap${i_acute}tulo 6: doubler ==")
    string(FIND "${out}" "${heading}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "The run target did not show \"${heading}\" in Spanish:\n${out}")
    endif()
  endforeach()
  set(out "${check_mine_out}")
  set(rc "${check_mine_rc}")
else()
  if(NOT DEFINED FOLDER_NAME)
    set(FOLDER_NAME folder)
  endif()
  set(folder "${WORK}/${FOLDER_NAME}")
  file(MAKE_DIRECTORY "${folder}")
  if(NOT fixture_files STREQUAL "")
    file(COPY ${fixture_files} DESTINATION "${folder}")
  endif()
  # With PLANT, check-mine starts from WORK/start, which holds files of the reader's
  # (a source, a build's cache, a folder of notes): their checksums are taken before and
  # after, and nothing may be added there. His programs' children write their pids into
  # WORK/pids.txt (ROOM_PIDFILE): once check-mine has ended, none may be running.
  if(PLANT)
    set(start_dir "${WORK}/start")
    file(WRITE "${start_dir}/doubler.cpp" "int main() { return 0; }\n")
    file(WRITE "${start_dir}/CMakeCache.txt" "# a build's cache\n")
    file(WRITE "${start_dir}/notes/chapter1.txt" "The first chapter.\n")
    tree_sums("${start_dir}" planted)
    set(ENV{ROOM_PIDFILE} "${WORK}/pids.txt")
  endif()
  # A build folder may hold a blank too (C:/Users/Jose Luis/...).
  set(args "-DSETTINGS=${SETTINGS}" "-DFOLDER=${folder}" "-DCHECK_DIR=${WORK}/check here")
  if(DEFINED COMPARE_LANGUAGE)
    list(APPEND args "-DCOMPARE_LANGUAGE=${COMPARE_LANGUAGE}")
  endif()
  if(DEFINED CONFIG)
    list(APPEND args "-DCONFIG=${CONFIG}")
  endif()
  get_filename_component(tool "${CMAKE_CURRENT_LIST_DIR}/../../tools/check_mine.cmake" ABSOLUTE)
  set(expect_ok FALSE)
  if(STATUS STREQUAL "0")
    set(expect_ok TRUE)
  endif()
  step("check_mine.cmake" ${expect_ok} ${CMAKE_COMMAND} ${args} -P "${tool}")
  if(AGAIN)
    # What a second run, with nothing changed, prints.
    step("check_mine.cmake, run again," ${expect_ok} ${CMAKE_COMMAND} ${args} -P "${tool}")
  endif()
  if(DEFINED ALSO)
    set(first_out "${out}")
    set(first_rc "${rc}")
    list(REMOVE_ITEM args "-DCOMPARE_LANGUAGE=${COMPARE_LANGUAGE}")
    set(ENV{MAKE_TERMOUT} /dev/tty)
    set(ENV{CLICOLOR_FORCE} 1)
    step("check_mine.cmake in ${ALSO}," ${expect_ok}
      ${CMAKE_COMMAND} ${args} -DCOMPARE_LANGUAGE=${ALSO} -P "${tool}")
    include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake") # the terminal's ones gone
    # check-mine clears the variables for the CMake it starts. CMake 3.25 then writes its
    # own words plain too; CMake 4 decided at its start, and colours them all the same,
    # which the terminal does not show. So the colours' codes go, the words stay: before
    # 3.29 a reader's check started with them kept adds its "CMake Error" lines, which
    # check-mine cannot then take out, and the sample differs. From 3.29 it adds none,
    # and the case proves the words alone.
    string(ASCII 27 escape)
    string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" out "${out}")
    file(WRITE "${WORK}/output-${ALSO}.txt" "${out}--- check-mine ended with status ${rc}\n")
    message("${out}--- check-mine ended with status ${rc}")
    set(out "${first_out}")
    set(rc "${first_rc}")
  endif()
  set(check_dir "${WORK}/check here")
  include("${SETTINGS}")
  set(GENERATOR "${mine_generator}")
endif()

file(WRITE "${WORK}/output.txt" "${out}--- check-mine ended with status ${rc}\n")
# Whether his programs were built with the sanitizers, as the build of his files found:
# the cases about what they find skip where they were not.
if(EXISTS "${check_dir}/build/sanitizers.txt")
  file(COPY "${check_dir}/build/sanitizers.txt" DESTINATION "${WORK}")
endif()
message("${out}--- check-mine ended with status ${rc}")
if(PLANT)
  tree_sums("${start_dir}" sums)
  if(NOT sums STREQUAL planted)
    message(FATAL_ERROR "The folder check-mine ran from changed:\n  before: ${planted}\n  after:  ${sums}")
  endif()
  set(pids "")
  if(EXISTS "${WORK}/pids.txt")
    file(STRINGS "${WORK}/pids.txt" pids)
  endif()
  # (Programs built for Windows start no child: fork is not there.)
  if(pids STREQUAL "" AND IS_DIRECTORY /proc/self AND NOT WINDOWS_PROGRAMS)
    message(FATAL_ERROR "No child of his programs wrote its pid into ${WORK}/pids.txt")
  endif()
  # A process that was stopped is gone at once, but for a moment as a zombie.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.2)
  foreach(pid IN LISTS pids)
    if(EXISTS "/proc/${pid}/stat")
      file(STRINGS "/proc/${pid}/stat" stat LIMIT_COUNT 1)
      if(NOT stat MATCHES "\\) Z ")
        execute_process(COMMAND kill -9 ${pid}) # not left for the next case
        message(FATAL_ERROR "A child of his program, pid ${pid}, still runs after check-mine: ${stat}")
      endif()
    endif()
  endforeach()
endif()
if(DEFINED SAYS)
  string(FIND "${out}" "${SAYS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "check-mine did not say \"${SAYS}\"")
  endif()
endif()

# Where make or ninja runs the build's commands through a POSIX shell, check-mine builds
# every program in one run of the build tool, and none on its own.
if(NOT CMAKE_HOST_WIN32 AND GENERATOR MATCHES "^(Unix Makefiles|Ninja)$"
    AND EXISTS "${check_dir}/built-alone.txt")
  file(READ "${check_dir}/built-alone.txt" alone)
  if(NOT alone STREQUAL "")
    message(FATAL_ERROR "check-mine built these programs on their own:\n${alone}")
  endif()
endif()

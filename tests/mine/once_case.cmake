# check-mine on a folder of one program of the reader's, run straight (see
# tools/check_mine.cmake), for the cases on how often it runs his program:
#
#   cmake -DSETTINGS=file -DFIXTURE=dir -DWORK=dir [-DSECONDS=s] [-DWITHIN=s] [-DSTARTS=n]
#         [-DSKIP=why] -P once_case.cmake
#
# It copies FIXTURE's files into "WORK/mis programas" (a blank in its path, as a reader's
# often has) and runs check-mine on them with the bound
# SECONDS on each run of a program, in English, and keeps what it printed in
# WORK/output.txt, ended by "--- check-mine ended with status N", for the cases of
# expect.cmake. With WITHIN, a first run builds the program (with a bound of one second
# on its run) and the run kept is the second, on that warm build, which must end within
# WITHIN seconds. With STARTS, the program is one that tells each of its starts in the file
# named by ONCE_STARTS, and that second check-mine must have started it STARTS times.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../tools/compare/paths.cmake")
get_filename_component(tool "${CMAKE_CURRENT_LIST_DIR}/../../tools/check_mine.cmake" ABSOLUTE)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/mis programas")
if(DEFINED SKIP)
  file(WRITE "${WORK}/skipped.txt" "${SKIP}") # for the cases of expect.cmake on this run
  skipped("${SKIP}")
  return()
endif()
glob_escape("${FIXTURE}" pattern)
file(GLOB files "${pattern}/*")
file(COPY ${files} DESTINATION "${WORK}/mis programas")
if(NOT DEFINED SECONDS)
  set(SECONDS 10)
endif()
set(args "-DSETTINGS=${SETTINGS}" "-DFOLDER=${WORK}/mis programas" "-DCHECK_DIR=${WORK}/check"
    -DCOMPARE_LANGUAGE=en)

# now_ms(out): the time now, in milliseconds (in whole seconds before CMake 3.23, which
# has no %f).
function(now_ms out)
  if(CMAKE_VERSION VERSION_LESS 3.23)
    string(TIMESTAMP seconds "%s" UTC)
    set(micro 000000)
  else()
    string(TIMESTAMP seconds "%s" UTC)
    string(TIMESTAMP micro "%f" UTC)
  endif()
  string(SUBSTRING "${micro}" 0 3 milli)
  string(REGEX REPLACE "^0+([0-9])" "\\1" milli "${milli}")
  math(EXPR ms "${seconds} * 1000 + ${milli}")
  set(${out} ${ms} PARENT_SCOPE)
endfunction()

if(DEFINED WITHIN)
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} -DMINE_RUN_SECONDS=1 -P "${tool}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 300)
  if(NOT out MATCHES "\n== ")
    message(FATAL_ERROR "The first check-mine, which builds the program, checked none:\n${out}")
  endif()
endif()
# The program of the hang case writes a line into ONCE_STARTS at each of its starts.
file(REMOVE "${WORK}/starts.txt")
set(ENV{ONCE_STARTS} "${WORK}/starts.txt")
now_ms(start)
execute_process(COMMAND ${CMAKE_COMMAND} ${args} -DMINE_RUN_SECONDS=${SECONDS} -P "${tool}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 300)
now_ms(end)
unset(ENV{ONCE_STARTS})
file(WRITE "${WORK}/output.txt" "${out}--- check-mine ended with status ${rc}\n")
if(EXISTS "${WORK}/check/build/sanitizers.txt") # whether his build had the sanitizers
  file(COPY "${WORK}/check/build/sanitizers.txt" DESTINATION "${WORK}")
endif()
math(EXPR took "${end} - ${start}")
message("${out}--- check-mine ended with status ${rc}, after ${took} ms")
if(DEFINED STARTS)
  set(started "")
  if(EXISTS "${WORK}/starts.txt")
    file(STRINGS "${WORK}/starts.txt" started)
  endif()
  list(LENGTH started count)
  if(NOT count EQUAL STARTS)
    message(FATAL_ERROR "check-mine started the program ${count} times, not ${STARTS}")
  endif()
endif()
if(DEFINED WITHIN)
  # WITHIN may hold a decimal point: compared in milliseconds.
  string(REGEX MATCH "^([0-9]+)\\.?([0-9]*)$" ignored "${WITHIN}")
  set(whole "${CMAKE_MATCH_1}")
  string(SUBSTRING "${CMAKE_MATCH_2}000" 0 3 fraction)
  string(REGEX REPLACE "^0+([0-9])" "\\1" fraction "${fraction}")
  math(EXPR within_ms "${whole} * 1000 + ${fraction}")
  if(took GREATER within_ms)
    message(FATAL_ERROR "check-mine took ${took} ms on a warm build, more than ${WITHIN} s: "
      "did it run the program more than once?")
  endif()
endif()

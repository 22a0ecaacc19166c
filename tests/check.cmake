# Runs the tests as `cmake --build build --target check` does: CTest, several cases at
# once, showing what fails as it goes; then, when cases were skipped, one line for each
# reason, with the cases it kept from running. Ends as CTest ended.
#
#   cmake -DCTEST=ctest -DCONFIG=config [-DJOBS=n] -P check.cmake   (in the build folder)
#
# Two cases more than the processors this process may use run at once, or JOBS: several
# cases spend their time waiting on a program's time limit, which leaves a processor free
# (on 2 processors, 4 at once took 44 to 53 s, 2 at once 58 to 70 s; on 15, 15 and 30 took
# the same 25 s). CTEST_PARALLEL_LEVEL in the environment, when set, says how many
# instead. A reason is taken only from a case that CTest counted as skipped, and only from
# the runner's own line that starts with "SKIPPED: ".

cmake_minimum_required(VERSION 3.16)
# Every CMake below CTest starts plain, its own words too, though make has said that its
# output is a terminal's: the runners' lines are read from CTest's log.
include(${CMAKE_CURRENT_LIST_DIR}/../tools/compare/plain_words.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/processors.cmake)
if(DEFINED JOBS)
  set(jobs ${JOBS})
else()
  processors(jobs)
  math(EXPR jobs "${jobs} + 2")
endif()
if(NOT "$ENV{CTEST_PARALLEL_LEVEL}" STREQUAL "")
  set(jobs $ENV{CTEST_PARALLEL_LEVEL})
endif()
set(log "${CMAKE_CURRENT_BINARY_DIR}/Testing/Temporary/LastTest.log")
file(REMOVE "${log}")
# A case that sets no time limit of its own gets 10 minutes, far more than any needs.
execute_process(COMMAND "${CTEST}" --output-on-failure -C "${CONFIG}" -j ${jobs} --timeout 600
  RESULT_VARIABLE status)

# The log holds one block for each case: "N/M Test: name", its output between a line of
# dashes and "<end of output>", and for a skipped case the reason CTest counted it so.
set(reasons "")
if(EXISTS "${log}")
  # Read as lines, with the characters a CMake list takes for its own kept apart: a "["
  # in a case's output (a sanitizer's "[32, 48)") would make one item of every line after
  # it, and their reasons would be lost.
  file(READ "${log}" text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(name "")
  set(in_output FALSE)
  set(marks "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9]+/[0-9]+ Test: (.+)$")
      set(name "${CMAKE_MATCH_1}")
      set(marks "")
    elseif(line STREQUAL "<end of output>")
      set(in_output FALSE)
    elseif(line STREQUAL "Output:")
      set(in_output TRUE)
    elseif(in_output AND line MATCHES "^SKIPPED: (.+)$")
      list(APPEND marks "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^Skip regular expression found in output" AND NOT marks STREQUAL "")
      foreach(why IN LISTS marks)
        string(MD5 key "${why}")
        if(NOT key IN_LIST reasons)
          list(APPEND reasons ${key})
          set(why_${key} "${why}")
        endif()
        list(APPEND cases_${key} ${name})
      endforeach()
    endif()
  endforeach()
endif()

if(NOT reasons STREQUAL "")
  message("Skipped here, and why:")
  foreach(key IN LISTS reasons)
    list(LENGTH cases_${key} count)
    string(REPLACE ";" ", " cases "${cases_${key}}")
    message("  ${why_${key}} (${count}: ${cases})")
  endforeach()
endif()

if(NOT status STREQUAL "0")
  if(NOT CMAKE_VERSION VERSION_LESS 3.29)
    cmake_language(EXIT 1)
  endif()
  message(FATAL_ERROR "Some tests failed or did not run (CTest: ${status}): see above.")
endif()

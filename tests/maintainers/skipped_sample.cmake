# The page's sample of the test command's last lines, where the locale de_DE.UTF-8 is
# missing, is what tests/check.cmake prints: check.cmake runs, as the check target runs
# it, a CTest of the six programs' locale cases alone, with a `locale` of FAKE_BIN first
# on PATH that lists no such locale, and the lines from "Skipped here, and why:" on are
# compared with the page's block.
#
#   cmake -DPAGE=CONTRIBUTING.md -DRUN_DIR=dir -DCHECK_SCRIPT=tests/check.cmake
#         -DCTEST=ctest -DCONFIG=c [-DFAKE_BIN=dir] -P skipped_sample.cmake
#
# RUN_DIR holds the CTestTestfile.cmake of those cases. The cases run one at a time, so
# that they end in the order of the book, as in the sample.

cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../guide_block.cmake)

foreach(var PAGE RUN_DIR CHECK_SCRIPT CTEST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "skipped_sample.cmake: -D${var}=... is required")
  endif()
endforeach()
get_filename_component(page_name "${PAGE}" NAME)
guide_block(sample "${PAGE}" "<!-- skipped sample, read by the test maintainers.skipped_sample -->" "```")

if(CMAKE_HOST_WIN32 OR NOT FAKE_BIN)
  skipped("no POSIX shell here to stand in for the command locale, whose list the locale cases read")
  return()
endif()
set(ENV{PATH} "${FAKE_BIN}:$ENV{PATH}")
unset(ENV{CTEST_PARALLEL_LEVEL})
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DCTEST=${CTEST}" "-DCONFIG=${CONFIG}" -DJOBS=1 -P "${CHECK_SCRIPT}"
  WORKING_DIRECTORY "${RUN_DIR}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "check.cmake on the locale cases ended with ${rc}:\n${out}${err}")
endif()
string(FIND "${err}" "Skipped here, and why:\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "check.cmake said no case was skipped:\n${out}${err}")
endif()
string(SUBSTRING "${err}" ${start} -1 printed)
if(NOT printed STREQUAL sample)
  message(FATAL_ERROR "${page_name}'s sample of the skipped cases is not what "
    "tests/check.cmake prints.\nThe page's:\n${sample}check.cmake's:\n${printed}")
endif()
message("${page_name}: its sample is what check.cmake prints:\n${printed}")

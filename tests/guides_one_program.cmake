# The guides' commands for one program without CMake, run as a reader types them, in a
# copy of the book's folders:
#
#   cmake -DSOURCE=dir -DEXPECTED=file -DWORK=dir -P guides_one_program.cmake
#
# The first line compiles with the compiler named there, which must be on PATH; the second
# runs the program, whose text must be EXPECTED.

cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/plain_words.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/guide_block.cmake)
guide_block(block "${SOURCE}/README.md" "<!-- the one-program commands -->" "```sh")
string(REGEX MATCHALL "[^\n]+" steps "${block}")
list(GET steps 0 build)
list(GET steps 1 run)
separate_arguments(build UNIX_COMMAND "${build}")
list(GET build 0 compiler)
find_program(found NAMES ${compiler})
if(NOT found)
  skipped("the guides compile with ${compiler}, which is not on PATH here")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SOURCE}/Ejemplos" DESTINATION "${WORK}")
execute_process(COMMAND ${build} WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc
  OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The guides' compile command failed (${rc}):\n${out}")
endif()
# The run is bounded in time, and where a POSIX shell can set it, in what it writes.
set(write_blocks 128)
find_program(SH sh)
include(${CMAKE_CURRENT_LIST_DIR}/runner_common.cmake)
execute_process(COMMAND ${bounded} "${WORK}/${run}" WORKING_DIRECTORY "${WORK}" ${stdin_args}
  RESULT_VARIABLE rc OUTPUT_FILE "${WORK}/text.txt" ERROR_VARIABLE err TIMEOUT 10)
file(READ "${WORK}/text.txt" text LIMIT 131072)
file(READ "${EXPECTED}" expected)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT text STREQUAL expected)
  message(FATAL_ERROR "The program the guides' commands build printed, with status ${rc}:\n"
    "${text}${err}\nand not:\n${expected}")
endif()
message("The guides' commands build the program and run it:\n${text}")

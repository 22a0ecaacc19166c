# Checks that the sample of tools/compare.cmake in a guide is what the tool prints:
#
#   cmake -DTOOL=compare.cmake -DGUIDE=README.md -DPROGRAM=stand-in -DRECORDED=file
#         -DWORK=dir [-DANALYSER=program] [-DSKIP=why] -P guide_sample.cmake
#
# The sample is the block after the line "<!-- the compare sample -->": its first line is
# the command ("$ cmake ... -P tools/compare.cmake NAME EXECUTABLE"), the rest what the
# tool prints. The command is run as written, with the stand-in PROGRAM for EXECUTABLE,
# printing the RECORDED text, and in an environment that asks for no language (so that
# the command's own options decide). The "CMake Error" lines that CMake before 3.29 adds
# at the end are not part of the sample.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
if(DEFINED SKIP)
  skipped("${SKIP}")
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../guide_block.cmake")
guide_block(block "${GUIDE}" "<!-- the compare sample -->" "```")
get_filename_component(guide_name "${GUIDE}" NAME)

string(FIND "${block}" "\n" end)
string(SUBSTRING "${block}" 0 ${end} command)
math(EXPR end "${end} + 1")
string(SUBSTRING "${block}" ${end} -1 sample)
if(NOT command MATCHES "^\\$ cmake (.*)-P tools/compare.cmake ([a-z]+) ([^ ]+)$")
  message(FATAL_ERROR "${guide_name}: the compare sample's first line is not its command: ${command}")
endif()
string(STRIP "${CMAKE_MATCH_1}" options)
set(name "${CMAKE_MATCH_2}")
separate_arguments(options UNIX_COMMAND "${options}")
# The analyser of this build, which the tool would find in the reader's own.
if(NOT "${ANALYSER}" STREQUAL "")
  list(APPEND options "-DCOMPARE_ANALYSER=${ANALYSER}")
endif()

foreach(var LC_ALL LC_MESSAGES LANGUAGE)
  unset(ENV{${var}})
endforeach()
set(ENV{LANG} C)
set(ENV{FAKE_BASE} "${RECORDED}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" ${options} -P "${TOOL}" ${name} "${PROGRAM}"
  WORKING_DIRECTORY "${WORK}" OUTPUT_VARIABLE out ERROR_VARIABLE out ENCODING UTF8
  TIMEOUT 120)
string(REPLACE "\r\n" "\n" out "${out}")
string(FIND "${out}" "CMake Error at " at)
if(NOT at EQUAL -1)
  string(SUBSTRING "${out}" 0 ${at} out)
endif()
if(NOT out STREQUAL sample)
  message(FATAL_ERROR "${guide_name}: the compare sample is not what the tool prints. \
The tool prints:\n${out}\nThe guide shows:\n${sample}")
endif()
message("${guide_name}: the compare sample is what the tool prints")

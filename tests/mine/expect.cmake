# One thing that check-mine must have printed, in the output a run of run_case.cmake kept:
#
#   cmake -DOUTPUT=file [-DHOLDS=text] [-DREGEX=regex] [-DLACKS=regex] [-DBEFORE=text]
#         [-DSANITIZERS=ON] [-DGUIDE=file -DMARK=mark] -P expect.cmake
#
# HOLDS is a text the output holds, REGEX a regular expression it matches, LACKS one it
# must not match; with BEFORE, HOLDS comes before that text. With GUIDE, HOLDS is the block
# after the line MARK in that guide, its last newline left out and the reader's folder,
# mis-programas/, read as the run's folder/. A run that was skipped makes
# the case skipped too, and so does, with -DSANITIZERS=ON, a run whose compiler has no
# sanitizers.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")

get_filename_component(work "${OUTPUT}" DIRECTORY)
if(EXISTS "${work}/skipped.txt")
  file(READ "${work}/skipped.txt" why)
  skipped("${why}")
  return()
endif()
if(NOT EXISTS "${OUTPUT}")
  message(FATAL_ERROR "No output in ${OUTPUT}: the run of check-mine failed (see its case)")
endif()
file(READ "${OUTPUT}" out)
string(REPLACE "\r\n" "\n" out "${out}")
if(SANITIZERS AND out MATCHES "has no AddressSanitizer here|no hay AddressSanitizer|no tiene AddressSanitizer")
  skipped("this compiler has no sanitizers here")
  return()
endif()

if(DEFINED GUIDE)
  include("${CMAKE_CURRENT_LIST_DIR}/../guide_block.cmake")
  guide_block(HOLDS "${GUIDE}" "${MARK}" "```")
  string(REGEX REPLACE "\n$" "" HOLDS "${HOLDS}")
  string(REPLACE "mis-programas/" "folder/" HOLDS "${HOLDS}")
endif()

set(problems "")
if(DEFINED HOLDS)
  string(FIND "${out}" "${HOLDS}" at)
  if(at EQUAL -1)
    string(APPEND problems "it does not say: ${HOLDS}\n")
  elseif(DEFINED BEFORE)
    string(SUBSTRING "${out}" ${at} -1 rest)
    string(FIND "${rest}" "${BEFORE}" later)
    if(later EQUAL -1)
      string(APPEND problems "it does not say \"${BEFORE}\" after \"${HOLDS}\"\n")
    endif()
  endif()
endif()
if(DEFINED REGEX AND NOT out MATCHES "${REGEX}")
  string(APPEND problems "it does not match: ${REGEX}\n")
endif()
if(DEFINED LACKS AND out MATCHES "${LACKS}")
  string(APPEND problems "it matches what it must not: ${LACKS}\n")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "check-mine printed:\n${out}\nbut ${problems}")
endif()

# Runs tools/compare.cmake as a reader would, and checks what it does:
#
#   cmake -DTOOL=compare.cmake -DWORK=dir [-DARG1=arg ... -DARG4=arg] -DSTATUS=0|failure
#         [-DLANGUAGE=en|es|none] [-DTIMEOUT=s] [-DCRLF=ON] [-DEMULATOR=command]
#         [-DSTALE=ON] [-DCLEAR_LOCALE=ON]
#         [-DSAYS=text] [-DLINE=n|none] [-DHINT=text] [-DSHOWS=text] [-DALSO=text]
#         [-DREGEX=regex] [-DREJECTS=text]
#         [-DUSAGE=ON] [-DSTAGE=file -DSTAGE_IN=dir] [-DPROJECT_COPY=ON]
#         [-DFAKE_<var>=value...] [-DSKIP=why]
#         -P run_case.cmake
#
#   cmake -DBASE_FROM=program -DBASE=file -P run_case.cmake
#
# The first form runs the tool in WORK, made anew with an empty folder WORK/empty in it,
# with the arguments ARG1 to ARG4 that are given (with PROJECT_COPY, the copy of the tool
# and of the book's texts in WORK/project, so that the project's own build folders are
# those of the copy), and the report in LANGUAGE (en when not
# given; none: as the environment chooses); STAGE, when given, is copied into
# WORK/STAGE_IN first, and each FAKE_<var> goes into the environment, where the stand-in
# for a reader's program (fake.cpp) finds the slip to make. It then checks:
#   STATUS    0: the tool exits with status 0; failure: with any other status
#   SAYS      all the tool prints is this one line
#   LINE      the first line the report shows is "line n"; none: it shows no line
#   HINT, SHOWS, ALSO  texts the report holds ("~" in them stands for the middle dot the
#             tool prints for a blank); REGEX a regular expression the report matches;
#             REJECTS a text it must not hold
#   USAGE     the report holds the usage line, naming the six programs
# and that the tool leaves no file behind in the temporary folder (unless the environment
# says COMPARE_CASE_MAY_LEAVE=ON). With SKIP the case is
# skipped, for the reason given.
#
# The second form writes what program prints to file: for the gridmax cases, the text
# that their stand-ins for a reader's program change.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")

if(DEFINED BASE_FROM)
  if(DEFINED SKIP)
    skipped("${SKIP}")
    return()
  endif()
  # Bounded in time like every run of a program; gridmax_reference prints 374 bytes.
  execute_process(COMMAND "${BASE_FROM}" OUTPUT_VARIABLE text RESULT_VARIABLE rc
    ENCODING NONE # its bytes as they are: the "á" of gridmax is one Latin-1 byte
    TIMEOUT 20)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${BASE_FROM} ended with '${rc}'")
  endif()
  # The stand-ins write the text through a text stream, which makes its CR LF on Windows.
  string(REPLACE "\r\n" "\n" text "${text}")
  file(WRITE "${BASE}" "${text}")
  return()
endif()

if(DEFINED SKIP)
  skipped("${SKIP}")
  return()
endif()

# Every way of telling a program where temporary files go points into WORK/tmp.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/empty" "${WORK}/tmp")
foreach(var TMPDIR TEMP TMP)
  set(ENV{${var}} "${WORK}/tmp")
endforeach()
if(PROJECT_COPY)
  get_filename_component(tools "${TOOL}" DIRECTORY)
  get_filename_component(source "${tools}" DIRECTORY)
  file(COPY "${tools}" DESTINATION "${WORK}/project")
  file(COPY "${source}/tests/expected" DESTINATION "${WORK}/project/tests")
  set(TOOL "${WORK}/project/tools/compare.cmake")
endif()
if(DEFINED STAGE)
  file(COPY "${STAGE}" DESTINATION "${WORK}/${STAGE_IN}")
endif()

foreach(var BASE FIND REPLACE STATUS STDERR REPEAT THEN)
  if(DEFINED FAKE_${var})
    set(ENV{FAKE_${var}} "${FAKE_${var}}")
  endif()
endforeach()

set(args "")
foreach(i 1 2 3 4)
  if(DEFINED ARG${i})
    list(APPEND args "${ARG${i}}")
  endif()
endforeach()
if(NOT DEFINED LANGUAGE)
  set(LANGUAGE en)
endif()
set(options -DCOMPARE_LANGUAGE=${LANGUAGE})
if(LANGUAGE STREQUAL "none")
  set(options "")
endif()
if(DEFINED TIMEOUT)
  list(APPEND options -DCOMPARE_TIMEOUT=${TIMEOUT})
endif()
if(CRLF)
  list(APPEND options -DCOMPARE_CRLF=ON)
endif()
if(DEFINED EMULATOR)
  if(EMULATOR STREQUAL "cmake-env")
    set(EMULATOR "${CMAKE_COMMAND};-E;env") # the CMake that runs this case, as a stand-in
  endif()
  string(REPLACE ";" "\\;" emulator "${EMULATOR}") # one argument, a list
  list(APPEND options "-DCOMPARE_EMULATOR=${emulator}")
endif()

if(CLEAR_LOCALE)
  foreach(var LC_ALL LC_MESSAGES LANG LANGUAGE)
    unset(ENV{${var}})
  endforeach()
endif()

# Work folders that stopped runs of the tool left: one an hour old, which the tool must
# remove, and beside it what it must leave alone: a fresh one, a file, and folders whose
# names only look like the tool's.
set(stale_kept "")
if(STALE)
  set(old compare-aaaaaaaaaaaa compare-aaaaaaaaaaaaa compare-ABCDEFGHIJKL compare-aaaaaaaaaaa
          compare-aaaaaaaaaaaa.d my-compare-aaaaaaaaaaaa compare-cccccccccccc)
  foreach(dir compare-bbbbbbbbbbbb ${old})
    file(MAKE_DIRECTORY "${WORK}/tmp/${dir}")
  endforeach()
  file(REMOVE_RECURSE "${WORK}/tmp/compare-cccccccccccc")
  file(WRITE "${WORK}/tmp/compare-cccccccccccc" "a file, not a folder\n")
  file(MAKE_DIRECTORY "${WORK}/tmp/compare-aaaaaaaaaaaa/inside")
  set(removed compare-aaaaaaaaaaaa)
  # Where touch -d can make a folder two hours old, the fresh one must stay; elsewhere
  # (Windows) every folder counts as stale a second after it was made, with the age of
  # the tool's option set to 0.
  find_program(TOUCH touch)
  set(touched FALSE)
  if(TOUCH)
    set(touched TRUE)
    foreach(dir IN LISTS old)
      execute_process(COMMAND "${TOUCH}" -d "2 hours ago" "${WORK}/tmp/${dir}" RESULT_VARIABLE rc)
      if(NOT rc STREQUAL "0")
        set(touched FALSE)
      endif()
    endforeach()
  endif()
  if(NOT touched)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
    list(APPEND options -DCOMPARE_STALE_AGE=0)
    list(APPEND removed compare-bbbbbbbbbbbb)
  endif()
  foreach(dir compare-bbbbbbbbbbbb ${old})
    if(NOT dir IN_LIST removed)
      list(APPEND stale_kept "${WORK}/tmp/${dir}")
    endif()
  endforeach()
endif()

# The tool bounds the programs it starts; the run of the tool itself is bounded too.
execute_process(COMMAND "${CMAKE_COMMAND}" ${options} -P "${TOOL}" ${args}
  WORKING_DIRECTORY "${WORK}" ENCODING UTF8
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
string(REPLACE "\r\n" "\n" out "${out}")
# The tool's words are shown indented: only this runner's own "SKIPPED:", at the start of
# what it prints, makes a case skip, never a line a program or the tool prints.
string(REPLACE "\n" "\n  | " shown "  | ${out}")
message("${shown}--- compare.cmake ended with status ${rc}")

string(ASCII 194 183 blank_mark)
set(problems "")

if(STATUS STREQUAL "0" AND NOT rc STREQUAL "0")
  string(APPEND problems "exit status ${rc}, expected 0\n")
elseif(STATUS STREQUAL "failure" AND NOT rc MATCHES "^[1-9][0-9]*$")
  string(APPEND problems "exit status ${rc}, expected a non-zero status\n")
endif()

if(DEFINED SAYS AND NOT out STREQUAL "${SAYS}\n")
  string(APPEND problems "expected the one line: ${SAYS}\n")
endif()

if(DEFINED LINE)
  set(first none)
  if(out MATCHES "(^|\n)line ([0-9]+)\n")
    set(first ${CMAKE_MATCH_2})
  endif()
  if(NOT first STREQUAL LINE)
    string(APPEND problems "the first line shown is '${first}', expected '${LINE}'\n")
  endif()
endif()

foreach(var HINT SHOWS ALSO)
  if(DEFINED ${var})
    string(REPLACE "~" "${blank_mark}" wanted "${${var}}")
    string(FIND "${out}" "${wanted}" at)
    if(at EQUAL -1)
      string(APPEND problems "the report does not hold: ${wanted}\n")
    endif()
  endif()
endforeach()

if(DEFINED REGEX AND NOT out MATCHES "${REGEX}")
  string(APPEND problems "the report does not match: ${REGEX}\n")
endif()

if(DEFINED REJECTS)
  string(FIND "${out}" "${REJECTS}" at)
  if(NOT at EQUAL -1)
    string(APPEND problems "the report should not hold: ${REJECTS}\n")
  endif()
endif()

if(USAGE)
  set(programs "langtour, dotleader, oddsum, tempchart, gridmax, doubler")
  set(usage "(Usage|Uso): cmake -P tools/compare.cmake NAME EXECUTABLE \\[BUILD_DIR\\]")
  if(NOT out MATCHES "(^|\n)${usage}[^\n]* ${programs}")
    string(APPEND problems "no usage line that names the six programs\n")
  endif()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/../../tools/compare/paths.cmake")
glob_escape("${WORK}" work_pattern) # the build's folder may hold brackets
file(GLOB left LIST_DIRECTORIES true "${work_pattern}/tmp/*")
foreach(kept IN LISTS stale_kept)
  if(NOT kept IN_LIST left)
    string(APPEND problems "removed what it should have left: ${kept}\n")
  endif()
endforeach()
list(REMOVE_ITEM left ${stale_kept})
if("$ENV{COMPARE_CASE_MAY_LEAVE}" STREQUAL "ON")
  set(left "")
endif()
if(NOT left STREQUAL "")
  string(APPEND problems "left behind in the temporary folder: ${left}\n")
endif()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "compare.cmake did not do what it should:\n${problems}")
endif()

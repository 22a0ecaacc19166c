# Checks that a program you typed yourself prints the same text as the book's program.
#
#   cmake [-DCOMPARE_LANGUAGE=en|es] [-DCOMPARE_...] -P tools/compare.cmake NAME EXECUTABLE [BUILD_DIR]
#
#   NAME        the program of the book: langtour, dotleader, oddsum, tempchart, gridmax
#               or doubler
#   EXECUTABLE  the program you built from your own source
#   BUILD_DIR   where this project was built, for gridmax only (default: build, relative
#               to the current folder)
#   COMPARE_LANGUAGE  the language of the report: en (English) or es (Spanish). Without
#               it, the locale's, as compare/language.cmake says.
#   COMPARE_EMULATOR  a command that starts the programs, such as wine for Windows ones
#   COMPARE_CRLF      ON: take CR LF for a newline, as where Windows programs run
#   COMPARE_TIMEOUT   the seconds a program may run (10 when not given)
#   COMPARE_STALE_AGE the age in seconds of a work folder left behind by a stopped run
#               that a new run removes (3600 when not given)
#
# The tool runs EXECUTABLE once, with no arguments and an empty standard input, and
# compares every byte it prints with the text of the book: tests/expected/NAME.txt, found
# beside this folder. gridmax's values come from the C library's rand, so its text is the
# one gridmax_reference prints on this platform; the tool looks for that program in
# BUILD_DIR/tests and in BUILD_DIR/tests/<config> (Debug, Release, RelWithDebInfo,
# MinSizeRel). When it is not built there, the tool checks gridmax's layout alone (five
# rows of ten fields "   d.d0", then "Valor m\xE1ximo: d.d0"), says so and says how to
# build it. A layout in which none of the 50 values is a half (x.50) counts as a
# difference: such values come from a division of two integers.
#
# A program may run for 10 seconds, and of its text the first 64 KiB are compared. When it
# prints more, or is stopped, the tool says so instead of counting the lines of the part
# it read.
#
# When the texts are the same, it says so in one line and exits with status 0. Otherwise
# it shows the first lines that differ, the book's above yours, with a blank shown as a
# middle dot, the end of a line as "$" and a byte outside ASCII (or a control byte) as its
# escape, such as \xE1; it names the slips it recognises; and it exits with a non-zero
# status. A non-zero exit status of your program, or text on its standard error, counts as
# a difference too.
#
# Line ends: on Windows a program's "\n" reaches a file as CR LF, so there the tool takes
# CR LF (or LF alone) for a newline, in your text and in the book's. Elsewhere a CR is a
# byte like any other, and one before the end of a line is reported.
#
# The tool uses CMake commands alone (CMake 3.16 or newer), so it runs wherever CMake does.
# Before CMake 3.29 a script cannot choose its exit status quietly: a difference then ends
# with CMake's own "CMake Error" line and status 1.

cmake_minimum_required(VERSION 3.16)

# The parts, each a job: the messages (catalogue.cmake, the table messages.cmake and the
# choice of language), the arguments, running a program, the book's text, the comparison
# and its report, and the hints.
foreach(part catalogue messages language arguments run book report hints)
  include("${CMAKE_CURRENT_LIST_DIR}/compare/${part}.cmake")
endforeach()

# The settings. The functions read these as they are, and so does every hint; the one
# other variable of the main part that some of them read is work, the folder of the run
# (see run_program). The options, given with -D before -P, are named in the header.
set(programs langtour dotleader oddsum tempchart gridmax doubler)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(expected_dir "${source_dir}/tests/expected")
set(timeout 10)         # seconds a program may run (COMPARE_TIMEOUT)
set(write_limit 4096)   # blocks a program may write into a file (see run_program)
set(read_limit 65536)   # bytes of a text compared at most
set(stale_age 3600)     # seconds after which a work folder left behind is removed
set(shown_lines 3)      # differing lines shown at most
set(shown_bytes 200)    # bytes of a line shown at most
string(ASCII 194 183 blank_mark) # the middle dot, in UTF-8
if(COMPARE_TIMEOUT MATCHES "^[0-9]+(\\.[0-9]+)?$")
  set(timeout ${COMPARE_TIMEOUT})
endif()
if(COMPARE_STALE_AGE MATCHES "^[0-9]+$")
  set(stale_age ${COMPARE_STALE_AGE})
endif()
# Windows programs end their lines with CR LF: where they run, and through an emulator.
set(crlf FALSE)
if(CMAKE_HOST_WIN32 OR COMPARE_CRLF)
  set(crlf TRUE)
endif()

# A script that checks the parts (tests/compare) takes them, and not the main part.
if(COMPARE_PARTS_ONLY)
  return()
endif()

# ---------------------------------------------------------------------------------------
# Main

choose_language(compare_language)
set(problem "")
if(compare_language STREQUAL "")
  set(compare_language en)
  say(problem unknown_language language "${COMPARE_LANGUAGE}")
else()
  script_arguments(arguments)
  check_arguments(${arguments})
endif()
set(verdict "")
if(NOT problem STREQUAL "")
  string(REPLACE ";" ", " program_list "${programs}")
  say(usage usage programs "${program_list}")
  message("${problem}\n${usage}")
  say(failure failure_arguments)
else()
  make_work_dir(work)
  compare("${name}" "${executable}")
  remove_work_dir("${work}")
  set(failure "")
  if(verdict STREQUAL "differs")
    say(failure failure_differs name ${name})
  elseif(verdict STREQUAL "ending")
    say(failure failure_ending name ${name})
  elseif(verdict STREQUAL "uncompared")
    say(failure failure_uncompared name ${name})
  endif()
endif()

# A status that is not 0: 2 when the values could not be compared, 1 otherwise. Before
# CMake 3.29 a script cannot choose it, and both are 1: the words tell them apart.
if(NOT failure STREQUAL "")
  if(NOT CMAKE_VERSION VERSION_LESS 3.29)
    if(verdict STREQUAL "uncompared")
      cmake_language(EXIT 2)
    endif()
    cmake_language(EXIT 1)
  endif()
  message(FATAL_ERROR "${failure}")
endif()

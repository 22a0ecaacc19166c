# Checks that a program you typed yourself prints the same text as the book's program.
#
#   cmake [-DCOMPARE_...=value...] -P tools/compare.cmake NAME EXECUTABLE [BUILD_DIR]
#
#   NAME        the program of the book: langtour, dotleader, oddsum, tempchart, gridmax
#               or doubler
#   EXECUTABLE  the program you built from your own source
#   BUILD_DIR   a build of this project, where gridmax's reference program is (see below)
#
# The options, each given with -D before -P:
#   COMPARE_LANGUAGE  the language of the report, en (English) or es (Spanish); without
#                     it, the system's, as compare/language.cmake says
#   COMPARE_TIMEOUT   the seconds a program may run, a number above 0 (10)
#   COMPARE_EMULATOR  a command that starts the programs, such as wine for Windows ones
#   COMPARE_CRLF      ON: take CR LF for a newline, as where Windows programs run
#   COMPARE_STALE_AGE the seconds after which a work folder whose run has ended is
#                     removed (3600)
#   COMPARE_ANALYSER  the analyser to use (compare_report, in the tools folder of a build
#                     of this project); without it, the one of the build the tool finds
#                     (see compare/analysis.cmake), built there when it is missing
#   COMPARE_RUN       a folder that holds a run of EXECUTABLE already made, as check-mine
#                     makes it (under the sanitizers): the tool checks that run instead of
#                     running the program (gridmax may still run once more; see
#                     recorded_program in compare/run.cmake)
#
# The tool runs EXECUTABLE once, with no arguments and an empty standard input, in an
# empty folder of its own that is removed afterwards, for COMPARE_TIMEOUT seconds at most
# and, where there is a POSIX shell, with a cap on each file it writes and on all it
# writes in its folder, and what it leaves running stopped (see compare/room.cmake); it
# says what it left. It compares every byte the program prints (the first 64 KiB) with
# the text of the book, compare/book/NAME.txt. gridmax's values come from the C
# library's rand, so its text is what gridmax_reference prints: the tool looks for it
# in BUILD_DIR when it is given, else in build under the current folder and in this
# project's build folders (build, build-*, out/build/*), in tests and in its
# configuration folders. Without it, the tool checks gridmax's layout alone, says that
# the values could not be compared and how to build the reference, and fails.
#
# When the texts are the same and the program ended as the book's does (status 0,
# nothing on standard error), it says so in one line and exits with status 0. Otherwise
# it shows the first lines that differ, the book's above yours, with a blank as a middle
# dot, the end of a line as "$" and a byte outside ASCII (or a control byte) as its
# escape, such as \xE1; below them, the hints that name the slips it recognises (see
# compare/analyser); and it exits with status 1, or 2 when gridmax's values could not
# be compared. Before CMake 3.29 a script cannot choose its exit status quietly: it then
# ends with CMake's own "CMake Error" line and status 1, and its words tell the two apart.
#
# Its work goes in a folder of its own (compare-<random>) in the folder of this user's
# work folders, ejemplos-compare-<user> in the temporary folder (TMPDIR, TEMP or TMP, else
# /tmp), removed at its end; a run stopped with Ctrl-C leaves its own, which a later run
# removes (see compare/run.cmake). The tool refuses that folder when it is a link, or
# another user's.
#
# Line ends: on Windows a program's "\n" reaches a file as CR LF, so there (and with
# COMPARE_CRLF) the tool takes CR LF, or LF alone, for a newline, in your text and in the
# book's. Elsewhere a CR is a byte like any other, and one before a line end is reported.
#
# The tool's own part uses CMake commands alone (CMake 3.16 or newer): it runs the
# programs and finds the book's text. The comparison and its report are a program of this
# project's build, compare_report (compare/analyser, C++11), which the tool finds in the
# build or builds there (see compare/analysis.cmake).

cmake_minimum_required(VERSION 3.16)

# The parts, each a job: the bounds of a run and the paths as other tools read them, the
# messages (catalogue.cmake, the table messages.cmake and the choice of language), the
# arguments, running a program, the book's text, the report, and the analyser that makes
# it (analysis.cmake; the analysis itself is C++, in compare/analyser). Running a program
# is two parts: the room it runs in, and the work folder of the tool's run.
foreach(part limits paths catalogue messages language arguments room run book report
    analysis)
  include("${CMAKE_CURRENT_LIST_DIR}/compare/${part}.cmake")
endforeach()

# The settings. The functions read these as they are; the other variables of the main
# part that some of them read are work, the folder of the run (see run_program),
# build_dir and build_dir_given (find_reference), your_kind (program_kind) and
# compare_language. The options, given with -D before -P, are named in the header.
set(programs langtour dotleader oddsum tempchart gridmax doubler)
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(expected_dir "${source_dir}/tools/compare/book")
set(timeout ${run_seconds}) # seconds a program may run (COMPARE_TIMEOUT); limits.cmake
                            # names the others: write_blocks, room_kib and read_limit
# A limit of 0 would be none: a program that never ends would keep the tool waiting.
set(timeout_given_ok TRUE)
if(NOT "${COMPARE_TIMEOUT}" STREQUAL "")
  if(COMPARE_TIMEOUT MATCHES "^[0-9]+(\\.[0-9]+)?$" AND COMPARE_TIMEOUT MATCHES "[1-9]")
    set(timeout ${COMPARE_TIMEOUT})
  else()
    set(timeout_given_ok FALSE)
  endif()
endif()
if(COMPARE_STALE_AGE MATCHES "^[0-9]+$")
  set(stale_age ${COMPARE_STALE_AGE})
endif()
# Windows programs end their lines with CR LF: where they run, and through an emulator.
set(crlf FALSE)
if(CMAKE_HOST_WIN32 OR COMPARE_CRLF)
  set(crlf TRUE)
endif()

# ---------------------------------------------------------------------------------------
# Main

choose_language(compare_language)
set(problem "")
if(compare_language STREQUAL "")
  set(compare_language en)
  say(problem unknown_language language "${COMPARE_LANGUAGE}")
elseif(NOT timeout_given_ok)
  say(problem bad_timeout value "${COMPARE_TIMEOUT}")
elseif(NOT "${COMPARE_RUN}" STREQUAL "" AND NOT EXISTS "${COMPARE_RUN}/rc")
  say(problem bad_recorded_run folder "${COMPARE_RUN}")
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
  set(failure "")
  program_kind("${executable}" your_kind)
  analyser_of_build(analyser problem)
  if(NOT problem STREQUAL "")
    message("${problem}")
    say(failure failure_analysis name ${name})
  else()
    make_work_dir(work problem)
  endif()
  if(NOT failure STREQUAL "")
  elseif(NOT problem STREQUAL "")
    message("${problem}")
    say(failure failure_work_parent)
  else()
    compare("${name}" "${executable}")
    remove_work_dir("${work}")
  endif()
  if(verdict STREQUAL "differs")
    say(failure failure_differs name ${name})
  elseif(verdict STREQUAL "ending")
    say(failure failure_ending name ${name})
  elseif(verdict STREQUAL "uncompared")
    say(failure failure_uncompared name ${name})
  elseif(verdict STREQUAL "unstarted")
    say(failure failure_unstarted name ${name})
  elseif(verdict STREQUAL "broken")
    say(failure failure_analysis name ${name})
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

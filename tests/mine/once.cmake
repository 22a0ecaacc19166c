# check-mine runs each of the reader's programs once, under the sanitizers where the
# compiler has them, and the reader's check reads that run. Included by CMakeLists.txt
# here, with its variables.
#
# once/hang/: oddsum.cpp, whose loop never moves on. On a warm build (a first check-mine
# built it), check-mine with a bound of 4 seconds on a program's run must end within
# 1.6 times the bound and 1.5 seconds more: the margin is what a warm check-mine of one
# program costs besides its run (about 0.3 s here: CMake's start, the build tool finding
# nothing to do, the reader's check's own script), twice over for a busy machine. Two runs
# of the program would take 8 s and more. Under Wine (a MinGW build, without the
# sanitizers, whose programs the reader's check starts once, as ever) each start of a
# program costs Wine's own second or more (5.8 s in all here, 11.4 s on a loaded machine):
# there the count of starts alone is asked.
# once/stderr/: oddsum.cpp, which writes to cerr, once in the middle of a line, around a
# signed overflow. gcc's UndefinedBehaviorSanitizer writes its report to stderr whatever
# its log_path says, naming his file by its whole path, blank and all: the reader's check
# must show his cerr text as his, whole, and none of the sanitizer's words as his;
# check-mine's own words still tell the overflow. once/stderr_nul/: the same, with a NUL in
# the line his program writes before the overflow: a byte like any other, there and after.
# The hang case's program also tells each of its starts (once/hang/oddsum.cpp): it must be
# started once, whatever the machine's load. Under Wine, whose starts take a second or more
# each and far more on a loaded machine, that count alone is asked: there the time would
# tell the load, not the runs.
set(hang_within 7.9)
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(hang_within "")
endif()
#          case   folder  seconds within  starts
foreach(row "hang|hang|4|${hang_within}|1" "stderr|stderr|10||" "stderr_nul|stderr_nul|10||")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 case)
  list(GET row 1 folder)
  list(GET row 2 seconds)
  list(GET row 3 within)
  list(GET row 4 starts)
  set(args -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
      -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/once/${folder} -DWORK=${work}/once_${case}
      -DSECONDS=${seconds})
  if(NOT within STREQUAL "")
    list(APPEND args -DWITHIN=${within})
  endif()
  if(NOT starts STREQUAL "")
    list(APPEND args -DSTARTS=${starts})
  endif()
  add_test(NAME mine.once_${case}
    COMMAND ${CMAKE_COMMAND} ${skip} ${args} -P ${CMAKE_CURRENT_SOURCE_DIR}/once_case.cmake)
  set_tests_properties(mine.once_${case} PROPERTIES FIXTURES_REQUIRED "${fixture}"
    FIXTURES_SETUP mine_once_${case} SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")
endforeach()
mine_expect(once_hang stopped
  HOLDS "Your program did not end within 4 seconds, and was stopped: a loop that never ends?")
mine_expect(once_stderr his_stderr
  HOLDS "  stderr: empiezo la suma\n  stderr: sumando... hecho\n")
mine_expect(once_stderr_nul his_stderr HOLDS "  stderr: empiezo\\x00la suma\n  stderr: hecho\n")
# The symbolizer that clang's sanitizers start is theirs: it is not told as a process of his.
mine_expect(once_stderr no_symbolizer_as_his LACKS "left a process running")
foreach(run once_stderr once_stderr_nul)
  mine_expect(${run} no_sanitizer_words_as_his
    REGEX "\n  stderr: " LACKS "stderr:[^\n]*(runtime error|#[0-9]+ 0x)")
  # Programs built for Windows have no UndefinedBehaviorSanitizer (MinGW has no sanitizer,
  # MSVC AddressSanitizer alone): there nothing tells the overflow.
  if(NOT WIN32)
    mine_expect(${run} overflow_told SANITIZERS
      REGEX "mis programas/oddsum.cpp:12: a calculation went past the largest value its type can hold \\(signed integer overflow")
  endif()
endforeach()

# Runs one program and checks one thing about it:
#
#   cmake -DNAME=n -DPROGRAM=exe -DWORK=dir -DCHECK=c [-DEXPECTED=file | -DREFERENCE=exe]
#         [-DWRITES=n] [-DEMULATOR=cmd] [-DEOL=CRLF] [-DSH=sh] [-DSTRACE=strace]
#         [-DTIME_LIMIT=s] -P run_program.cmake
#
# CHECK is one of
#   output         stdout is exactly the expected text, the exit status 0, stderr empty;
#                  the same again with arguments on the command line, which are ignored
#   layout         gridmax's text has its fixed form, whatever values were drawn
#   write_error    with stdout on a full device: exit status 1 and one line on stderr
#   closed_stdout  the same with stdout closed
#   writes         into a file, the text reaches stdout in WRITES write calls, one for
#                  each flush that finds text
#   stdin_open     with a stdin that stays open and never delivers a byte, the program
#                  still ends promptly with its exact text
#   locale         with LC_ALL and LANG naming a locale whose decimal point is a comma,
#                  the text is unchanged
#   concurrent     200 runs at once all print the exact text
#   guides         the sample of the program in each of its notes, README.md and
#                  README.es.md in GUIDE_DIR (docs/notes/NAME), is the expected
#                  text, with the Latin-1 byte 0xE1 shown as the UTF-8 "\xC3\xA1" of the
#                  Markdown; a sample printed with another C library (SAMPLE_LIBC) than
#                  this build's (LIBC) is skipped
#
# The expected text is the file EXPECTED, or what the program REFERENCE prints. Texts are
# compared byte for byte, NUL bytes included. EMULATOR runs the programs where they cannot
# run directly. With EOL=CRLF the platform ends lines with CR LF, and the comparison takes
# that for a newline.
#
# Every run of a program is bounded: it is stopped after TIME_LIMIT seconds (20 unless
# given), and where a POSIX shell can set the limit, once it has written 64 KiB to a file.
# A program whose loop never ends fails within seconds, with words that say so, and fills
# no disk.
#
# A check that this host cannot make (no /dev/full, no POSIX shell, no mkfifo, no strace
# or no right to trace, no such locale) prints one line "SKIPPED: <why>" and ends, and the
# test is counted as skipped. That line is the only one the runner starts at its first
# column with that word: whatever it shows of a program's text is indented (see quoted),
# so nothing a program prints can make its own case skip.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/plain_words.cmake")

foreach(var NAME PROGRAM WORK CHECK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_program.cmake: -D${var}=... is required")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The bounds of one run. The shell's limit counts blocks of 512 bytes, or of 1024 in bash
# outside its POSIX mode: 128 blocks let a run write 64 KiB, or 128 KiB, to a file, which
# keeps even 200 runs at once of a runaway program under 32 MiB. The book's texts are
# under 1 KiB.
if(NOT TIME_LIMIT)
  set(TIME_LIMIT 20)
endif()
set(write_blocks 128)
set(read_limit 131072)   # bytes of an output the runner reads at most

set(program ${EMULATOR} "${PROGRAM}")
include(${CMAKE_CURRENT_LIST_DIR}/runner_common.cmake)

# ending(rc expected out): how a run that ended with rc, not the expected status, ended,
# in words: another status, a signal, or the limit that stopped it.
function(ending rc expected out)
  if(rc MATCHES "timeout")
    set(how "it did not end within ${TIME_LIMIT} s and was stopped: does a loop never end?")
  elseif(rc STREQUAL "SIGXFSZ" OR (bounded AND rc STREQUAL "153"))
    set(how "it was stopped when it had written ${write_blocks} blocks (64 KiB or more) to \
a file: does a loop never end?")
  elseif(rc MATCHES "^[0-9]+$")
    set(how "exit status ${rc}, expected ${expected}")
  else()
    set(how "it ended with '${rc}', expected exit status ${expected}")
  endif()
  set(${out} "${how}" PARENT_SCOPE)
endfunction()

# bytes(var file): the bytes of file (read_limit at most) as a list of two-digit hex
# codes, each followed by ";", with the platform's CR LF taken as a newline. Unlike a CMake
# string, this keeps every byte, a NUL and what follows it too.
function(bytes var file)
  file(READ "${file}" hex HEX LIMIT ${read_limit})
  string(REGEX REPLACE "(..)" "\\1;" hex "${hex}")
  if(EOL STREQUAL "CRLF")
    # Every byte is two digits and a ";", so a match cannot straddle two bytes.
    string(REPLACE "0d;0a;" "0a;" hex "${hex}")
  endif()
  set(${var} "${hex}" PARENT_SCOPE)
endfunction()

# normalise(var): the text in var with the platform's CR LF taken as a newline.
macro(normalise var)
  if(EOL STREQUAL "CRLF")
    string(REPLACE "\r\n" "\n" ${var} "${${var}}")
  endif()
endmacro()

# read_text(var file): the text of file (read_limit bytes at most) as the report shows it.
function(read_text var file)
  file(READ "${file}" text LIMIT ${read_limit})
  normalise(text)
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# run(prefix [OUTPUT file] COMMAND cmd...): runs cmd, bounded, with its stdout in
# ${WORK}/<prefix>.out (or OUTPUT) and its stderr in ${WORK}/<prefix>.err, and sets
# <prefix>_rc, <prefix>_err (the text on stderr), <prefix>_wine (Wine's own errors, taken
# out of it) and, unless OUTPUT is given, <prefix>_out (the file that holds stdout) in the
# caller.
function(run prefix)
  cmake_parse_arguments(arg "" "OUTPUT" "COMMAND" ${ARGN})
  set(out "${WORK}/${prefix}.out")
  if(arg_OUTPUT)
    set(out "${arg_OUTPUT}")
  endif()
  foreach(attempt 1 2)
    execute_process(COMMAND ${bounded} ${arg_COMMAND} ${stdin_args}
      OUTPUT_FILE "${out}" ERROR_FILE "${WORK}/${prefix}.err" RESULT_VARIABLE rc
      TIMEOUT ${TIME_LIMIT})
    read_stderr(err wine_errors "${WORK}/${prefix}.err")
    wine_crash("${err}" crash)
    if(crash STREQUAL "" OR attempt EQUAL 2)
      break()
    endif()
    message("Wine crashed in this run (${crash}): it is made once more.")
  endforeach()
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_wine "${wine_errors}" PARENT_SCOPE)
  if(NOT arg_OUTPUT)
    set(${prefix}_out "${out}" PARENT_SCOPE)
  endif()
endfunction()

# read_stderr(var wine_var file): the text that a program wrote to stderr, kept in file.
# Any byte at all makes it non-empty, even one that does not read as text. Under Wine, the
# lines of Wine's own errors (WINEDEBUG=err+module: "0154:err:module:import_dll Library
# ... not found" when a DLL is missing) go to wine_var instead.
function(read_stderr var wine_var file)
  read_text(text "${file}")
  file(SIZE "${file}" size)
  if(size GREATER 0 AND text STREQUAL "")
    set(text "(${size} bytes that are not text)")
  endif()
  set(wine_errors "")
  if(wine)
    string(REGEX MATCHALL "(^|\n)[0-9a-f]+:err:[^\n]*" wine_errors "${text}")
    string(REGEX REPLACE "(^|\n)[0-9a-f]+:err:[^\n]*" "" text "${text}")
    string(REGEX REPLACE "^\n" "" text "${text}")
    string(REPLACE ";" "" wine_errors "${wine_errors}")
    string(REGEX REPLACE "^\n" "" wine_errors "${wine_errors}")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
  set(${wine_var} "${wine_errors}" PARENT_SCOPE)
endfunction()

# wine_crash(text out): under Wine, the line in which Wine says a run crashed ("wine:
# Unhandled page fault ..."), when the case has not yet made a run again; else "". On a
# loaded machine Wine itself may crash as a program starts, and not at the next start,
# while a program's own crash comes back at every run: the run is made once more, once a
# case, and the case says so.
function(wine_crash text out)
  set(${out} "" PARENT_SCOPE)
  get_property(retried GLOBAL PROPERTY wine_retried)
  if(wine AND NOT retried AND text MATCHES "(^|\n)(wine: Unhandled [^\n]*)")
    set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    set_property(GLOBAL PROPERTY wine_retried TRUE)
  endif()
endfunction()

# expect_success(prefix what): exit status 0 and an empty stderr.
function(expect_success prefix what)
  set(wine_errors "${${prefix}_wine}")
  set(err "${${prefix}_err}")
  if(NOT "${${prefix}_rc}" STREQUAL "0")
    ending("${${prefix}_rc}" 0 how)
    fail("${NAME} ${what}: ${how}" "stderr:" err
      "Wine's errors:" wine_errors)
  endif()
  if(NOT err STREQUAL "")
    fail("${NAME} ${what}: wrote to stderr (shown above)" "stderr:" err
      "Wine's errors:" wine_errors)
  endif()
endfunction()

# expect_text(prefix what): the exact expected bytes on stdout, exit status 0, stderr empty.
function(expect_text prefix what)
  expect_success(${prefix} "${what}")
  bytes(got "${${prefix}_out}")
  if(NOT got STREQUAL expected)
    string(LENGTH "${expected}" want_size)
    string(LENGTH "${got}" got_size)
    math(EXPR want_size "${want_size} / 3")
    math(EXPR got_size "${got_size} / 3")
    # The first byte that differs, counted from 0.
    set(at 0)
    while(at LESS want_size AND at LESS got_size)
      math(EXPR pos "${at} * 3")
      string(SUBSTRING "${expected}" ${pos} 3 want_byte)
      string(SUBSTRING "${got}" ${pos} 3 got_byte)
      if(NOT want_byte STREQUAL got_byte)
        break()
      endif()
      math(EXPR at "${at} + 1")
    endwhile()
    read_text(want_text "${expected_file}")
    read_text(got_text "${${prefix}_out}")
    fail("${NAME} ${what}: stdout differs from the expected text at byte ${at}"
      "--- expected (${want_size} bytes):" want_text
      "--- actual (${got_size} bytes, shown up to any NUL):" got_text)
  endif()
endfunction()

# expect_write_failure(prefix what): exit status 1 and one line on stderr that names the
# program and the failed write.
function(expect_write_failure prefix what)
  set(err "${${prefix}_err}")
  set(wine_errors "${${prefix}_wine}")
  if(NOT "${${prefix}_rc}" STREQUAL "1")
    ending("${${prefix}_rc}" 1 how)
    fail("${NAME} ${what}: ${how}" "stderr:" err
      "Wine's errors:" wine_errors)
  endif()
  if(NOT err MATCHES "^${NAME}: writing standard output failed[^\n]*\n$")
    fail("${NAME} ${what}: expected one line on stderr saying \
'${NAME}: writing standard output failed'" "stderr:" err)
  endif()
endfunction()

# The expected text, for the checks that compare it: the file, and its bytes.
if(DEFINED REFERENCE)
  run(reference COMMAND ${EMULATOR} "${REFERENCE}")
  expect_success(reference "reference")
  set(expected_file "${reference_out}")
elseif(DEFINED EXPECTED)
  set(expected_file "${EXPECTED}")
endif()
if(DEFINED expected_file)
  bytes(expected "${expected_file}")
endif()

if(CHECK STREQUAL "output")
  run(plain COMMAND ${program})
  expect_text(plain "run without arguments")
  run(args COMMAND ${program} one "two words" --help -)
  expect_text(args "run with arguments")

elseif(CHECK STREQUAL "layout")
  run(plain COMMAND ${program})
  expect_success(plain "run")
  bytes(hex "${plain_out}")
  string(LENGTH "${hex}" size)
  math(EXPR size "${size} / 3")
  read_text(text "${plain_out}")
  if(NOT size EQUAL 374)
    fail("${NAME}: ${size} bytes, expected 374" "the text:" text)
  endif()
  # Five rows of ten fields "   d.00" or "   d.50", no trailing blank, then the result line.
  set(field "   [0-9]\\.[05]0")
  set(row "${field}${field}${field}${field}${field}${field}${field}${field}${field}${field}\n")
  if(NOT text MATCHES "^${row}${row}${row}${row}${row}Valor m.ximo: ([0-9]\\.[05]0)\n$")
    fail("${NAME}: the text does not have the layout of the table" "the text:" text)
  endif()
  set(shown "${CMAKE_MATCH_1}")
  # The result line starts at byte 355, and its byte after "Valor m" is the Latin-1 a
  # with an acute accent, 0xE1.
  string(FIND ";${hex}" ";56;61;6c;6f;72;20;6d;e1;78;69;6d;6f;3a;20;" at)
  if(NOT at EQUAL 1065)
    message(FATAL_ERROR "${NAME}: the result line does not begin with 'Valor m\\xE1ximo: '")
  endif()
  # Every field has the form d.d0, so the largest as text is the largest as a number.
  string(SUBSTRING "${text}" 0 355 table)
  string(REGEX MATCHALL "[0-9]\\.[05]0" fields "${table}")
  list(SORT fields)
  list(GET fields -1 largest)
  if(NOT shown STREQUAL largest)
    message(FATAL_ERROR "${NAME}: the result line shows ${shown}, the largest field is ${largest}")
  endif()

elseif(CHECK STREQUAL "write_error")
  if(NOT EXISTS /dev/full)
    skip("this host has no /dev/full, a device on which every write fails")
  endif()
  run(full OUTPUT /dev/full COMMAND ${program})
  expect_write_failure(full "with stdout on /dev/full")

elseif(CHECK STREQUAL "closed_stdout")
  if(NOT SH)
    skip("no POSIX shell (sh) to start the program with its stdout closed")
  endif()
  run(closed COMMAND "${SH}" -c "exec \"$@\" >&-" sh ${program})
  expect_write_failure(closed "with stdout closed")

elseif(CHECK STREQUAL "writes")
  if(STRACE)
    execute_process(COMMAND "${STRACE}" -V OUTPUT_VARIABLE version ERROR_QUIET
      TIMEOUT ${TIME_LIMIT})
  endif()
  if(NOT STRACE OR NOT version MATCHES "^strace -- version")
    skip("strace, the Linux tool that counts the write calls, is not installed")
  endif()
  # qemu-user makes one write call of its own for each of the program's; another
  # emulator (Wine) makes calls of its own.
  if(EMULATOR AND NOT EMULATOR MATCHES "(^|/)qemu-[^/;]*(;|$)")
    skip("strace would count the write calls of the emulator (${EMULATOR})")
  endif()
  # Whether strace may trace here (a container may deny ptrace) is asked of a command
  # that always works, so that nothing the program prints can make its case skip.
  execute_process(COMMAND ${bounded} "${STRACE}" -f -qq -e trace=write -o "${WORK}/probe.log"
                          "${CMAKE_COMMAND}" -E true
    RESULT_VARIABLE probe_rc ERROR_VARIABLE probe_err OUTPUT_QUIET TIMEOUT ${TIME_LIMIT})
  if(NOT probe_rc STREQUAL "0")
    string(REGEX REPLACE "\n.*" "" probe_err "${probe_err}")
    skip("strace cannot trace here: ${probe_err}")
  endif()
  untraced_leaks() # the other cases still look for leaks
  run(traced COMMAND "${STRACE}" -f -qq -e trace=write -o "${WORK}/strace.log" ${program})
  expect_text(traced "run under strace")
  file(STRINGS "${WORK}/strace.log" writes REGEX "^([0-9]+ +)?write\\(1, ")
  list(LENGTH writes count)
  if(NOT count EQUAL WRITES)
    read_text(log "${WORK}/strace.log")
    fail("${NAME}: ${count} writes to stdout, expected ${WRITES}" "strace's log:" log)
  endif()

elseif(CHECK STREQUAL "stdin_open")
  find_program(MKFIFO mkfifo)
  if(NOT SH OR NOT MKFIFO)
    skip("no POSIX shell (sh) and mkfifo to give the program a stdin that never delivers")
  endif()
  # The shell holds the FIFO open for writing and never writes to it: a read would wait
  # until the time limit.
  # (No semicolons in the scripts: a CMake list would split them.)
  run(waiting COMMAND "${SH}" -c [[
fifo=$1
shift
mkfifo "$fifo" && exec 3<>"$fifo" && exec "$@" <"$fifo"]] sh "${WORK}/stdin" ${program})
  expect_text(waiting "with a stdin that never delivers a byte")

elseif(CHECK STREQUAL "locale")
  execute_process(COMMAND locale -a OUTPUT_VARIABLE locales RESULT_VARIABLE rc
    TIMEOUT ${TIME_LIMIT})
  if(NOT rc STREQUAL "0" OR NOT locales MATCHES "de_DE\\.(utf8|UTF-8)")
    skip("the locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)")
  endif()
  run(german COMMAND ${CMAKE_COMMAND} -E env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ${program})
  expect_text(german "with LC_ALL=de_DE.UTF-8")

elseif(CHECK STREQUAL "concurrent")
  if(NOT SH)
    skip("no POSIX shell (sh) to start 200 runs at once")
  endif()
  run(many COMMAND "${SH}" -c [[
dir=$1
shift
i=0
while [ $i -lt 200 ]
do
  (
    "$@" >"$dir/run.$i" 2>"$dir/run.$i.err"
    echo $? >"$dir/run.$i.rc"
  ) &
  i=$((i + 1))
done
wait]] sh "${WORK}" ${program})
  expect_success(many "200 runs at once")
  foreach(i RANGE 199)
    set(many_out "${WORK}/run.${i}")
    read_stderr(many_err many_wine "${WORK}/run.${i}.err")
    file(STRINGS "${WORK}/run.${i}.rc" many_rc)
    wine_crash("${many_err}" crash)
    if(NOT crash STREQUAL "")
      message("Wine crashed in run ${i} of 200 (${crash}): it is made again alone.")
      run(again COMMAND ${program})
      expect_text(again "run ${i} of 200 at once, made again alone")
    else()
      expect_text(many "run ${i} of 200 at once")
    endif()
  endforeach()

elseif(CHECK STREQUAL "guides")
  if(DEFINED REFERENCE AND NOT LIBC STREQUAL SAMPLE_LIBC)
    skip("the guides show ${NAME}'s text as the ${SAMPLE_LIBC} C library draws it; this build uses ${LIBC}")
  endif()
  string(REPLACE ";e1;" ";c3;a1;" expected ";${expected}")
  string(REGEX REPLACE "^;" "" expected "${expected}")
  include(${CMAKE_CURRENT_LIST_DIR}/guide_block.cmake)
  foreach(note README.md README.es.md)
    guide_block(sample "${GUIDE_DIR}/${note}" "<!-- sample: ${NAME} -->" "```")
    file(WRITE "${WORK}/${note}.sample" "${sample}")
    bytes(shown "${WORK}/${note}.sample")
    if(NOT shown STREQUAL expected)
      fail("${GUIDE_DIR}/${note}: the sample of ${NAME} is not the text it prints"
        "the sample:" sample)
    endif()
  endforeach()

else()
  message(FATAL_ERROR "run_program.cmake: unknown CHECK '${CHECK}'")
endif()

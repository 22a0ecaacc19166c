# Runs one program and checks one thing about it:
#
#   cmake -DNAME=n -DPROGRAM=exe -DWORK=dir -DCHECK=c [-DEXPECTED=file | -DREFERENCE=exe]
#         [-DWRITES=n] [-DEMULATOR=cmd] [-DEOL=CRLF] [-DSH=sh] [-DSTRACE=strace]
#         -P run_program.cmake
#
# CHECK is one of
#   output         stdout is exactly the expected text, the exit status 0, stderr empty;
#                  the same again with arguments on the command line, which are ignored
#   layout         gridmax's text has its fixed form, whatever values were drawn
#   write_error    with stdout on a full device: exit status 1 and one line on stderr
#   closed_stdout  the same with stdout closed
#   writes         the text reaches stdout in WRITES write calls, one for each flush
#   stdin_open     with a stdin that stays open and never delivers a byte, the program
#                  still ends promptly with its exact text
#   locale         with LC_ALL and LANG naming a locale whose decimal point is a comma,
#                  the text is unchanged
#   concurrent     200 runs at once all print the exact text
#   guides         the sample of the program in each guide, README.md and README.es.md in
#                  GUIDE_DIR, is the expected text, with the Latin-1 byte 0xE1 shown as
#                  the UTF-8 "\xC3\xA1" of the Markdown; a sample printed with another C
#                  library (SAMPLE_LIBC) than this build's (LIBC) is skipped
#
# The expected text is the file EXPECTED, or what the program REFERENCE prints. Texts are
# compared byte for byte, NUL bytes included. EMULATOR runs the programs where they cannot
# run directly. With EOL=CRLF the platform ends lines with CR LF, and the comparison takes
# that for a newline.
#
# A check that this host cannot make (no /dev/full, no POSIX shell, no mkfifo, no strace
# or no right to trace, no such locale) prints "SKIPPED: <why>" and ends, and the test
# is counted as skipped.

cmake_minimum_required(VERSION 3.16)

foreach(var NAME PROGRAM WORK CHECK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_program.cmake: -D${var}=... is required")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(program ${EMULATOR} "${PROGRAM}")
set(stdin_args "")
if(EXISTS /dev/null)
  set(stdin_args INPUT_FILE /dev/null)
endif()

# skip(why): ends the check as one this host cannot make.
macro(skip why)
  message("SKIPPED: ${why}")
  return()
endmacro()

# bytes(var file): the bytes of file as a list of two-digit hex codes, each followed by
# ";", with the platform's CR LF taken as a newline. Unlike a CMake string, this keeps
# every byte, a NUL and what follows it too.
function(bytes var file)
  file(READ "${file}" hex HEX)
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

# run(prefix [OUTPUT file] [TIMEOUT s] COMMAND cmd...): runs cmd with its stdout in
# ${WORK}/<prefix>.out (or OUTPUT) and its stderr in ${WORK}/<prefix>.err, and sets
# <prefix>_rc, <prefix>_err (the text on stderr) and, unless OUTPUT is given,
# <prefix>_out (the file that holds stdout) in the caller.
function(run prefix)
  cmake_parse_arguments(arg "" "OUTPUT;TIMEOUT" "COMMAND" ${ARGN})
  set(out "${WORK}/${prefix}.out")
  if(arg_OUTPUT)
    set(out "${arg_OUTPUT}")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  execute_process(COMMAND ${arg_COMMAND} ${stdin_args}
    OUTPUT_FILE "${out}" ERROR_FILE "${WORK}/${prefix}.err" RESULT_VARIABLE rc
    TIMEOUT ${arg_TIMEOUT})
  read_stderr(err "${WORK}/${prefix}.err")
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  if(NOT arg_OUTPUT)
    set(${prefix}_out "${out}" PARENT_SCOPE)
  endif()
endfunction()

# read_stderr(var file): the text that a program wrote to stderr, kept in file. Any byte
# at all makes it non-empty, even one that does not read as text.
function(read_stderr var file)
  file(READ "${file}" text)
  file(SIZE "${file}" size)
  if(size GREATER 0 AND text STREQUAL "")
    set(text "(${size} bytes that are not text)")
  endif()
  normalise(text)
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# expect_success(prefix what): exit status 0 and an empty stderr.
function(expect_success prefix what)
  if(NOT "${${prefix}_rc}" STREQUAL "0")
    message(FATAL_ERROR "${NAME} ${what}: exit status '${${prefix}_rc}', expected 0\n"
      "stderr:\n${${prefix}_err}")
  endif()
  if(NOT "${${prefix}_err}" STREQUAL "")
    message(FATAL_ERROR "${NAME} ${what}: wrote to stderr:\n${${prefix}_err}")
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
    file(READ "${expected_file}" want_text)
    file(READ "${${prefix}_out}" got_text)
    normalise(want_text)
    normalise(got_text)
    message(FATAL_ERROR "${NAME} ${what}: stdout differs from the expected text at byte ${at}\n"
      "--- expected (${want_size} bytes):\n${want_text}"
      "--- actual (${got_size} bytes, shown up to any NUL):\n${got_text}---")
  endif()
endfunction()

# expect_write_failure(prefix what): exit status 1 and one line on stderr that names the
# program and the failed write.
function(expect_write_failure prefix what)
  if(NOT "${${prefix}_rc}" STREQUAL "1")
    message(FATAL_ERROR "${NAME} ${what}: exit status '${${prefix}_rc}', expected 1")
  endif()
  if(NOT "${${prefix}_err}" MATCHES "^${NAME}: writing standard output failed[^\n]*\n$")
    message(FATAL_ERROR "${NAME} ${what}: expected one line on stderr saying "
      "'${NAME}: writing standard output failed', got:\n${${prefix}_err}")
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
  file(READ "${plain_out}" text)
  normalise(text)
  if(NOT size EQUAL 374)
    message(FATAL_ERROR "${NAME}: ${size} bytes, expected 374:\n${text}")
  endif()
  # Five rows of ten fields "   d.00" or "   d.50", no trailing blank, then the result line.
  set(field "   [0-9]\\.[05]0")
  set(row "${field}${field}${field}${field}${field}${field}${field}${field}${field}${field}\n")
  if(NOT text MATCHES "^${row}${row}${row}${row}${row}Valor m.ximo: ([0-9]\\.[05]0)\n$")
    message(FATAL_ERROR "${NAME}: the text does not have the layout of the table:\n${text}")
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
    execute_process(COMMAND "${STRACE}" -V OUTPUT_VARIABLE version ERROR_QUIET)
  endif()
  if(NOT STRACE OR NOT version MATCHES "^strace -- version")
    skip("strace, the Linux tool that counts the write calls, is not installed")
  endif()
  # qemu-user makes one write call of its own for each of the program's; another
  # emulator (Wine) makes calls of its own.
  if(EMULATOR AND NOT EMULATOR MATCHES "(^|/)qemu-[^/;]*(;|$)")
    skip("strace would count the write calls of the emulator (${EMULATOR})")
  endif()
  # LeakSanitizer cannot run under ptrace; the other cases still look for leaks.
  if(DEFINED ENV{ASAN_OPTIONS})
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  else()
    set(ENV{ASAN_OPTIONS} "detect_leaks=0")
  endif()
  run(traced COMMAND "${STRACE}" -f -qq -e trace=write -o "${WORK}/strace.log" ${program})
  if(NOT traced_rc STREQUAL "0" AND traced_err MATCHES "^strace: [^\n]*(ptrace|PTRACE)[^\n]*: Operation not permitted")
    skip("strace may not trace here: ${traced_err}")
  endif()
  expect_text(traced "run under strace")
  file(STRINGS "${WORK}/strace.log" writes REGEX "^([0-9]+ +)?write\\(1, ")
  list(LENGTH writes count)
  if(NOT count EQUAL WRITES)
    file(READ "${WORK}/strace.log" log)
    message(FATAL_ERROR "${NAME}: ${count} writes to stdout, expected ${WRITES}:\n${log}")
  endif()

elseif(CHECK STREQUAL "stdin_open")
  find_program(MKFIFO mkfifo)
  if(NOT SH OR NOT MKFIFO)
    skip("no POSIX shell (sh) and mkfifo to give the program a stdin that never delivers")
  endif()
  # The shell holds the FIFO open for writing and never writes to it: a read would wait
  # until the timeout.
  # (No semicolons in the scripts: a CMake list would split them.)
  run(waiting TIMEOUT 30 COMMAND "${SH}" -c [[
fifo=$1
shift
mkfifo "$fifo" && exec 3<>"$fifo" && exec "$@" <"$fifo"]] sh "${WORK}/stdin" ${program})
  expect_text(waiting "with a stdin that never delivers a byte")

elseif(CHECK STREQUAL "locale")
  execute_process(COMMAND locale -a OUTPUT_VARIABLE locales RESULT_VARIABLE rc)
  if(NOT rc STREQUAL "0" OR NOT locales MATCHES "de_DE\\.(utf8|UTF-8)")
    skip("the locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)")
  endif()
  run(german COMMAND ${CMAKE_COMMAND} -E env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ${program})
  expect_text(german "with LC_ALL=de_DE.UTF-8")

elseif(CHECK STREQUAL "concurrent")
  if(NOT SH)
    skip("no POSIX shell (sh) to start 200 runs at once")
  endif()
  # Under an emulator 200 starts take a while: allow them five minutes.
  run(many TIMEOUT 300 COMMAND "${SH}" -c [[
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
    read_stderr(many_err "${WORK}/run.${i}.err")
    file(STRINGS "${WORK}/run.${i}.rc" many_rc)
    expect_text(many "run ${i} of 200 at once")
  endforeach()

elseif(CHECK STREQUAL "guides")
  if(DEFINED REFERENCE AND NOT LIBC STREQUAL SAMPLE_LIBC)
    skip("the guides show ${NAME}'s text as the ${SAMPLE_LIBC} C library draws it; this build uses ${LIBC}")
  endif()
  string(REPLACE ";e1;" ";c3;a1;" expected ";${expected}")
  string(REGEX REPLACE "^;" "" expected "${expected}")
  include(${CMAKE_CURRENT_LIST_DIR}/guide_block.cmake)
  foreach(guide README.md README.es.md)
    guide_block(sample "${GUIDE_DIR}/${guide}" "<!-- sample: ${NAME} -->" "```")
    file(WRITE "${WORK}/${guide}.sample" "${sample}")
    bytes(shown "${WORK}/${guide}.sample")
    if(NOT shown STREQUAL expected)
      message(FATAL_ERROR "${guide}: the sample of ${NAME} is not the text it prints. The sample:\n"
        "${sample}")
    endif()
  endforeach()

else()
  message(FATAL_ERROR "run_program.cmake: unknown CHECK '${CHECK}'")
endif()

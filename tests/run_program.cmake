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
#
# The expected text is the file EXPECTED, or what the program REFERENCE prints. EMULATOR
# runs the programs where they cannot run directly. With EOL=CRLF the platform ends lines
# with CR LF, and the comparison takes that for a newline.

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

# normalise(var): the text in var with the platform's CR LF taken as a newline.
macro(normalise var)
  if(EOL STREQUAL "CRLF")
    string(REPLACE "\r\n" "\n" ${var} "${${var}}")
  endif()
endmacro()

# run(prefix [OUTPUT file] [TIMEOUT s] COMMAND cmd...): runs cmd with its stdout in
# ${WORK}/<prefix>.out (or OUTPUT), and sets <prefix>_rc, <prefix>_err and, unless
# OUTPUT is given, <prefix>_out in the caller.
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
    OUTPUT_FILE "${out}" ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT ${arg_TIMEOUT})
  normalise(err)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  if(NOT arg_OUTPUT)
    file(READ "${out}" text)
    normalise(text)
    set(${prefix}_out "${text}" PARENT_SCOPE)
  endif()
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

# expect_text(prefix what): the exact expected text on stdout, exit status 0, stderr empty.
function(expect_text prefix what)
  expect_success(${prefix} "${what}")
  if(NOT "${${prefix}_out}" STREQUAL "${expected}")
    string(LENGTH "${expected}" want_size)
    string(LENGTH "${${prefix}_out}" got_size)
    message(FATAL_ERROR "${NAME} ${what}: stdout differs from the expected text\n"
      "--- expected (${want_size} bytes):\n${expected}"
      "--- actual (${got_size} bytes):\n${${prefix}_out}---")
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

# The expected text, for the checks that compare it.
if(DEFINED REFERENCE)
  run(reference COMMAND ${EMULATOR} "${REFERENCE}")
  expect_success(reference "reference")
  set(expected "${reference_out}")
elseif(DEFINED EXPECTED)
  file(READ "${EXPECTED}" expected)
endif()

if(CHECK STREQUAL "output")
  run(plain COMMAND ${program})
  expect_text(plain "run without arguments")
  run(args COMMAND ${program} one "two words" --help -)
  expect_text(args "run with arguments")

elseif(CHECK STREQUAL "layout")
  run(plain COMMAND ${program})
  expect_success(plain "run")
  set(text "${plain_out}")
  string(LENGTH "${text}" size)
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
  # The byte after "Valor m" is the Latin-1 a with an acute accent, 0xE1.
  file(WRITE "${WORK}/normalised.out" "${text}")
  file(READ "${WORK}/normalised.out" hex HEX)
  string(FIND "${hex}" "56616c6f72206de178696d6f3a20" at)
  if(NOT at EQUAL 710)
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
  run(full OUTPUT /dev/full COMMAND ${program})
  expect_write_failure(full "with stdout on /dev/full")

elseif(CHECK STREQUAL "closed_stdout")
  run(closed COMMAND "${SH}" -c "exec \"$@\" >&-" sh ${program})
  expect_write_failure(closed "with stdout closed")

elseif(CHECK STREQUAL "writes")
  # LeakSanitizer cannot run under ptrace; the other cases still look for leaks.
  if(DEFINED ENV{ASAN_OPTIONS})
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  else()
    set(ENV{ASAN_OPTIONS} "detect_leaks=0")
  endif()
  run(traced COMMAND "${STRACE}" -qq -e trace=write -o "${WORK}/strace.log" ${program})
  expect_text(traced "run under strace")
  file(STRINGS "${WORK}/strace.log" writes REGEX "^write\\(1, ")
  list(LENGTH writes count)
  if(NOT count EQUAL WRITES)
    file(READ "${WORK}/strace.log" log)
    message(FATAL_ERROR "${NAME}: ${count} writes to stdout, expected ${WRITES}:\n${log}")
  endif()

elseif(CHECK STREQUAL "stdin_open")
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
    message("SKIPPED: the locale de_DE.UTF-8 is not installed (locale-gen de_DE.UTF-8)")
    return()
  endif()
  run(german COMMAND ${CMAKE_COMMAND} -E env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ${program})
  expect_text(german "with LC_ALL=de_DE.UTF-8")

elseif(CHECK STREQUAL "concurrent")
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
    file(READ "${WORK}/run.${i}" many_out)
    file(READ "${WORK}/run.${i}.err" many_err)
    file(STRINGS "${WORK}/run.${i}.rc" many_rc)
    normalise(many_out)
    normalise(many_err)
    expect_text(many "run ${i} of 200 at once")
  endforeach()

else()
  message(FATAL_ERROR "run_program.cmake: unknown CHECK '${CHECK}'")
endif()

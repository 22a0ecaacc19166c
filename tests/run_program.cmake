# Runs one program and checks one thing about it:
#
#   cmake -DNAME=n -DPROGRAM=exe -DWORK=dir -DCHECK=c [-DEXPECTED=file | -DREFERENCE=exe]
#         [-DWRITES=n] [-DEMULATOR=cmd] [-DEOL=CRLF] [-DSH=sh] [-DSTRACE=strace] -P run_program.cmake
#
# CHECK is one of
#   output         stdout is exactly the expected text, exit status 0, nothing on stderr;
#                  the same again with arguments on the command line, which are ignored
#   layout         gridmax's text has its fixed form, whatever values were drawn
#   write_error    with stdout on a full device: exit status 1 and one line on stderr
#   closed_stdout  the same with stdout closed
#   writes         the text reaches stdout in WRITES write calls, one for each flush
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

set(stdin_args "")
if(EXISTS /dev/null)
  set(stdin_args INPUT_FILE /dev/null)
endif()

# run(prefix exe [args...]): runs exe with its stdout in ${WORK}/<prefix>.out and sets
# <prefix>_rc and <prefix>_err in the caller.
function(run prefix exe)
  execute_process(COMMAND ${EMULATOR} ${exe} ${ARGN}
    ${stdin_args}
    OUTPUT_FILE "${WORK}/${prefix}.out"
    ERROR_VARIABLE err
    RESULT_VARIABLE rc
    TIMEOUT 60)
  if(EOL STREQUAL "CRLF")
    string(REPLACE "\r\n" "\n" err "${err}")
    file(READ "${WORK}/${prefix}.out" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    file(WRITE "${WORK}/${prefix}.out" "${text}")
  endif()
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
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

# expect_same(expected_file actual_file what): the two files hold the same bytes.
function(expect_same expected actual what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${expected}" "${actual}"
    RESULT_VARIABLE differ)
  if(differ)
    file(READ "${expected}" want)
    file(READ "${actual}" got)
    file(SIZE "${expected}" want_size)
    file(SIZE "${actual}" got_size)
    message(FATAL_ERROR "${NAME} ${what}: stdout differs from the expected text\n"
      "--- expected (${want_size} bytes):\n${want}--- actual (${got_size} bytes):\n${got}---")
  endif()
endfunction()

# expect_write_failure(prefix what): exit status 1 and one line on stderr that names
# the program and the failed write.
function(expect_write_failure prefix what)
  if(NOT "${${prefix}_rc}" STREQUAL "1")
    message(FATAL_ERROR "${NAME} ${what}: exit status '${${prefix}_rc}', expected 1")
  endif()
  if(NOT "${${prefix}_err}" MATCHES "^${NAME}: writing standard output failed[^\n]*\n$")
    message(FATAL_ERROR "${NAME} ${what}: expected one line on stderr saying "
      "'${NAME}: writing standard output failed', got:\n${${prefix}_err}")
  endif()
endfunction()

if(CHECK STREQUAL "output")
  if(DEFINED REFERENCE)
    run(reference "${REFERENCE}")
    expect_success(reference "reference")
    set(EXPECTED "${WORK}/reference.out")
  endif()
  run(plain "${PROGRAM}")
  expect_success(plain "run without arguments")
  expect_same("${EXPECTED}" "${WORK}/plain.out" "run without arguments")
  run(args "${PROGRAM}" one "two words" --help -)
  expect_success(args "run with arguments")
  expect_same("${EXPECTED}" "${WORK}/args.out" "run with arguments")

elseif(CHECK STREQUAL "layout")
  run(plain "${PROGRAM}")
  expect_success(plain "run")
  file(READ "${WORK}/plain.out" text)
  file(READ "${WORK}/plain.out" hex HEX)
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
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${stdin_args}
    OUTPUT_FILE /dev/full ERROR_VARIABLE full_err RESULT_VARIABLE full_rc TIMEOUT 60)
  expect_write_failure(full "with stdout on /dev/full")

elseif(CHECK STREQUAL "closed_stdout")
  execute_process(COMMAND "${SH}" -c "exec \"$@\" >&-" sh ${EMULATOR} "${PROGRAM}"
    ${stdin_args} ERROR_VARIABLE closed_err RESULT_VARIABLE closed_rc TIMEOUT 60)
  expect_write_failure(closed "with stdout closed")

elseif(CHECK STREQUAL "writes")
  execute_process(COMMAND "${STRACE}" -qq -e trace=write -o "${WORK}/strace.log" "${PROGRAM}"
    ${stdin_args} OUTPUT_FILE "${WORK}/traced.out" ERROR_VARIABLE traced_err
    RESULT_VARIABLE traced_rc TIMEOUT 60)
  expect_success(traced "run under strace")
  file(STRINGS "${WORK}/strace.log" writes REGEX "^write\\(1, ")
  list(LENGTH writes count)
  if(NOT count EQUAL WRITES)
    file(READ "${WORK}/strace.log" log)
    message(FATAL_ERROR "${NAME}: ${count} writes to stdout, expected ${WRITES}:\n${log}")
  endif()

else()
  message(FATAL_ERROR "run_program.cmake: unknown CHECK '${CHECK}'")
endif()

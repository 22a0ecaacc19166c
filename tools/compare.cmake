# Checks that a program you typed yourself prints the same text as the book's program.
#
#   cmake -P tools/compare.cmake NAME EXECUTABLE [BUILD_DIR]
#
#   NAME        the program of the book: langtour, dotleader, oddsum, tempchart, gridmax
#               or doubler
#   EXECUTABLE  the program you built from your own source
#   BUILD_DIR   where this project was built, for gridmax only (default: build, relative
#               to the current folder)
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
# A program may run for 10 seconds, and of its text the first 1 MiB is compared. When it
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

# The settings. The functions below read these as they are; the one other variable of
# the main part that some of them read is work, the folder of the run (see run_program).
set(programs langtour dotleader oddsum tempchart gridmax doubler)
set(usage "Usage: cmake -P tools/compare.cmake NAME EXECUTABLE [BUILD_DIR], where NAME is \
one of langtour, dotleader, oddsum, tempchart, gridmax, doubler.")
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(expected_dir "${source_dir}/tests/expected")
set(timeout 10)      # seconds a program may run
set(shown_lines 3)   # differing lines shown at most
set(shown_bytes 200) # bytes of a line shown at most
set(read_limit 1048576) # bytes of a text compared at most
string(ASCII 194 183 blank_mark) # the middle dot, in UTF-8

# ---------------------------------------------------------------------------------------
# The arguments

# script_arguments(out): the arguments that follow the script's path on the command line.
function(script_arguments out)
  set(args "")
  set(state "options")
  math(EXPR last "${CMAKE_ARGC} - 1")
  foreach(i RANGE 1 ${last})
    if(state STREQUAL "arguments")
      list(APPEND args "${CMAKE_ARGV${i}}")
    elseif(state STREQUAL "script")
      set(state "arguments")
    elseif(CMAKE_ARGV${i} STREQUAL "-P")
      set(state "script")
    endif()
  endforeach()
  set(${out} "${args}" PARENT_SCOPE)
endfunction()

# check_arguments(arg...): sets name, executable and build_dir in the caller, or problem
# to a sentence that says what is wrong with the arguments.
function(check_arguments)
  set(problem "")
  list(LENGTH ARGN count)
  if(count EQUAL 0)
    set(problem "compare.cmake needs the NAME of a program and your EXECUTABLE.")
  elseif(count EQUAL 1)
    set(problem "compare.cmake needs your EXECUTABLE after the NAME.")
  elseif(count GREATER 3)
    set(problem "compare.cmake takes three arguments at most, and got ${count}.")
  else()
    list(GET ARGN 0 name)
    list(GET ARGN 1 given)
    string(TOLOWER "${name}" name)
    set(build_dir build)
    if(count EQUAL 3)
      list(GET ARGN 2 build_dir)
    endif()
    file(TO_CMAKE_PATH "${build_dir}" build_dir)
    get_filename_component(build_dir "${build_dir}" ABSOLUTE)
    file(TO_CMAKE_PATH "${given}" executable)
    get_filename_component(executable "${executable}" ABSOLUTE)
    if(NOT EXISTS "${executable}" AND CMAKE_HOST_WIN32 AND EXISTS "${executable}.exe")
      set(executable "${executable}.exe")
    endif()
    if(NOT name IN_LIST programs)
      set(problem "The book has no program named '${name}'.")
    elseif(NOT EXISTS "${executable}")
      set(problem "There is no file '${given}'. Build your program first, and give its path.")
    elseif(IS_DIRECTORY "${executable}")
      set(problem "'${given}' is a folder, not a program.")
    elseif(executable MATCHES "\\.(c|cc|cpp|cxx|h|hpp|txt)$")
      set(problem "'${given}' is a source or text file: give the program you built.")
    elseif(NOT name STREQUAL "gridmax" AND NOT EXISTS "${expected_dir}/${name}.txt")
      set(problem "The book's text of ${name} is missing: ${expected_dir}/${name}.txt")
    endif()
  endif()
  foreach(var name executable build_dir problem)
    set(${var} "${${var}}" PARENT_SCOPE)
  endforeach()
endfunction()

# ---------------------------------------------------------------------------------------
# Texts as hex: two hex digits a byte, so that a NUL byte survives

# make_work_dir(out): a new folder for the files of one run, holding only the empty file
# "empty" that the programs get as their standard input.
function(make_work_dir out)
  set(base "")
  foreach(var TMPDIR TEMP TMP)
    if(base STREQUAL "" AND DEFINED ENV{${var}} AND IS_DIRECTORY "$ENV{${var}}")
      file(TO_CMAKE_PATH "$ENV{${var}}" base)
    endif()
  endforeach()
  if(base STREQUAL "" AND IS_DIRECTORY /tmp)
    set(base /tmp)
  elseif(base STREQUAL "")
    set(base "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  string(RANDOM LENGTH 12 ALPHABET 0123456789abcdefghijklmnopqrstuvwxyz tag)
  set(dir "${base}/compare-${tag}")
  file(WRITE "${dir}/empty" "")
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# read_hex(file out): the bytes of file as hex, with CR LF taken for LF on Windows.
function(read_hex file out)
  file(READ "${file}" hex HEX LIMIT ${read_limit})
  string(TOLOWER "${hex}" hex)
  if(CMAKE_HOST_WIN32)
    string(REGEX REPLACE "(..)" "\\1 " spaced "${hex}")
    string(REPLACE "0d 0a " "0a " spaced "${spaced}")
    string(REPLACE " " "" hex "${spaced}")
  endif()
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# run_program(exe prefix): runs exe with no arguments and an empty stdin, and sets in the
# caller <prefix>_hex (stdout as hex, ${read_limit} bytes at most), <prefix>_bytes (its
# size), <prefix>_err (stderr as text) and <prefix>_rc. Its files go in the folder
# ${work}, set by the main part.
function(run_program exe prefix)
  execute_process(COMMAND "${exe}"
    INPUT_FILE "${work}/empty"
    OUTPUT_FILE "${work}/${prefix}.out"
    ERROR_FILE "${work}/${prefix}.err"
    RESULT_VARIABLE rc
    TIMEOUT ${timeout})
  read_hex("${work}/${prefix}.out" hex)
  file(SIZE "${work}/${prefix}.out" size)
  file(READ "${work}/${prefix}.err" err)
  string(REPLACE "\r\n" "\n" err "${err}")
  set(${prefix}_hex "${hex}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_bytes "${size}" PARENT_SCOPE)
endfunction()

# text_to_hex(text out): the hex of a text that holds no NUL byte (written in ${work}).
function(text_to_hex text out)
  file(WRITE "${work}/text" "${text}")
  file(READ "${work}/text" hex HEX)
  string(TOLOWER "${hex}" hex)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# hex_to_text(hex out): the text of hex, with a NUL byte read as "?".
function(hex_to_text hex out)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(text "")
  foreach(byte IN LISTS bytes)
    if(byte STREQUAL "00")
      set(char "?")
    else()
      math(EXPR code "0x${byte}")
      string(ASCII ${code} char)
    endif()
    string(APPEND text "${char}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# split_lines(hex out): the lines of the text, each the hex of its bytes with its line
# end "0a", except a last line that has none.
function(split_lines hex out)
  string(REGEX REPLACE "(..)" "\\1 " spaced "${hex}")
  string(REPLACE "0a " "0a;" spaced "${spaced}")
  string(REPLACE " " "" lines "${spaced}")
  string(REGEX REPLACE ";$" "" lines "${lines}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# has_byte(hex byte out): whether the byte (two hex digits) is one of the bytes of hex.
function(has_byte hex byte out)
  string(REGEX REPLACE "(..)" " \\1" spaced "${hex}")
  string(FIND "${spaced}" " ${byte}" at)
  if(at EQUAL -1)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# common_bytes(a b out): how many bytes a and b share at their start.
function(common_bytes a b out)
  string(LENGTH "${a}" length_a)
  string(LENGTH "${b}" length_b)
  set(count 0)
  set(at 0)
  while(at LESS length_a AND at LESS length_b)
    string(SUBSTRING "${a}" ${at} 2 byte_a)
    string(SUBSTRING "${b}" ${at} 2 byte_b)
    if(NOT byte_a STREQUAL byte_b)
      break()
    endif()
    math(EXPR count "${count} + 1")
    math(EXPR at "${at} + 2")
  endwhile()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# describe(lines hex out): "N lines, M bytes", in words.
function(describe lines hex out)
  list(LENGTH lines line_count)
  string(LENGTH "${hex}" digits)
  math(EXPR byte_count "${digits} / 2")
  set(line_word lines)
  if(line_count EQUAL 1)
    set(line_word line)
  endif()
  set(byte_word bytes)
  if(byte_count EQUAL 1)
    set(byte_word byte)
  endif()
  set(${out} "${line_count} ${line_word}, ${byte_count} ${byte_word}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------------------
# Showing lines

# visible(hex out_text out_width): the bytes as the report shows them (a blank as a
# middle dot, a line end as "$", other bytes outside printable ASCII as \xHH), and how
# many columns that takes.
function(visible hex out_text out_width)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(text "")
  set(width 0)
  set(count 0)
  foreach(byte IN LISTS bytes)
    if(count EQUAL shown_bytes)
      string(APPEND text "...")
      math(EXPR width "${width} + 3")
      break()
    endif()
    math(EXPR count "${count} + 1")
    if(byte STREQUAL "20")
      set(shown "${blank_mark}")
    elseif(byte STREQUAL "0a")
      set(shown "$")
    elseif(byte STREQUAL "0d")
      set(shown "\\r")
    elseif(byte STREQUAL "09")
      set(shown "\\t")
    elseif(byte MATCHES "^([2-6][0-9a-f]|7[0-9a-e])$")
      math(EXPR code "0x${byte}")
      string(ASCII ${code} shown)
    else()
      string(TOUPPER "${byte}" upper)
      set(shown "\\x${upper}")
    endif()
    string(APPEND text "${shown}")
    if(byte STREQUAL "20")
      math(EXPR width "${width} + 1")
    else()
      string(LENGTH "${shown}" shown_width)
      math(EXPR width "${width} + ${shown_width}")
    endif()
  endforeach()
  set(${out_text} "${text}" PARENT_SCOPE)
  set(${out_width} ${width} PARENT_SCOPE)
endfunction()

# line_at(lines index out): the line at index (from 0), or "-" when there is none.
function(line_at lines index out)
  list(LENGTH lines count)
  if(index LESS count)
    list(GET lines ${index} line)
  else()
    set(line "-")
  endif()
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

# show_line(number book yours out): the report of one differing line: the book's above
# yours, and a caret under the first byte that differs.
function(show_line number book yours out)
  set(report "line ${number}\n")
  if(book STREQUAL "-")
    string(APPEND report "  book:  (none: the book's text has ended)\n")
  else()
    visible("${book}" shown width)
    string(APPEND report "  book:  ${shown}\n")
  endif()
  if(yours STREQUAL "-")
    string(APPEND report "  yours: (none: your text has ended)\n")
  else()
    visible("${yours}" shown width)
    string(APPEND report "  yours: ${shown}\n")
  endif()
  if(NOT book STREQUAL "-" AND NOT yours STREQUAL "-")
    common_bytes("${book}" "${yours}" same)
    math(EXPR digits "${same} * 2")
    string(SUBSTRING "${yours}" 0 ${digits} prefix)
    visible("${prefix}" shown width)
    math(EXPR width "${width} + 9")
    string(REPEAT " " ${width} indent)
    string(APPEND report "${indent}^\n")
  endif()
  set(${out} "${report}" PARENT_SCOPE)
endfunction()

# differing_lines(book_lines your_lines out): the numbers (from 1) of the first lines
# that differ, ${shown_lines} at most.
function(differing_lines book_lines your_lines out)
  list(LENGTH book_lines book_count)
  list(LENGTH your_lines your_count)
  set(count ${book_count})
  if(your_count GREATER count)
    set(count ${your_count})
  endif()
  set(numbers "")
  set(index 0)
  while(index LESS count)
    line_at("${book_lines}" ${index} book)
    line_at("${your_lines}" ${index} yours)
    if(NOT book STREQUAL yours)
      math(EXPR number "${index} + 1")
      list(APPEND numbers ${number})
      list(LENGTH numbers found)
      if(found EQUAL shown_lines)
        break()
      endif()
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  set(${out} "${numbers}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------------------
# Hints: the classic slips

# add_hint(var sentence): appends "Hint: sentence" to the text in var, unless it is there.
function(add_hint var sentence)
  string(FIND "${${var}}" "Hint: ${sentence}\n" at)
  if(at EQUAL -1)
    set(${var} "${${var}}Hint: ${sentence}\n" PARENT_SCOPE)
  endif()
endfunction()

# removed_line(long short out): when short is long with one line taken out, the number
# (from 1) of that line of long; otherwise 0.
function(removed_line long short out)
  list(LENGTH long long_count)
  list(LENGTH short short_count)
  set(${out} 0 PARENT_SCOPE)
  math(EXPR one_more "${short_count} + 1")
  if(NOT long_count EQUAL one_more)
    return()
  endif()
  set(index 0)
  while(index LESS short_count)
    list(GET long ${index} a)
    list(GET short ${index} b)
    if(NOT a STREQUAL b)
      break()
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  math(EXPR next "${index} + 1")
  set(rest_long "")
  set(rest_short "")
  if(next LESS long_count)
    list(SUBLIST long ${next} -1 rest_long)
    list(SUBLIST short ${index} -1 rest_short)
  endif()
  if("${rest_long}" STREQUAL "${rest_short}")
    set(${out} ${next} PARENT_SCOPE)
  endif()
endfunction()

# text_hints(book_lines your_lines book_hex your_hex read out aligned_out): hints about
# the text as a whole: missing or extra lines and bytes. read says how much of your text
# the tool has: "whole"; "stopped" when your program was stopped before its end; "cut"
# when it printed more than ${read_limit} bytes. Counts of lines and bytes would then be
# those of a part, so they are not given: a cut text gets one hint about its size, and a
# stopped one none here (ending_hints says it was stopped). aligned_out is FALSE when the
# lines after a missing or extra one no longer pair up, or the text is cut, so that hints
# about single lines would mislead.
function(text_hints book_lines your_lines book_hex your_hex read out aligned_out)
  set(hints "")
  set(aligned TRUE)
  list(LENGTH book_lines book_count)
  list(LENGTH your_lines your_count)
  string(LENGTH "${book_hex}" book_digits)
  string(FIND "${your_hex}" "${book_hex}" book_in_yours)
  string(FIND "${book_hex}" "${your_hex}" yours_in_book)
  removed_line("${book_lines}" "${your_lines}" missing)
  removed_line("${your_lines}" "${book_lines}" extra)
  if(your_hex STREQUAL "")
    add_hint(hints "Your program printed nothing at all.")
  elseif(read STREQUAL "cut")
    add_hint(hints "Your program printed more than ${read_limit} bytes (the book's text has \
${book_count} lines): check where your loop stops.")
    set(aligned FALSE)
  elseif(read STREQUAL "stopped")
    # No count: the text is what the program had printed when it was stopped.
  elseif(book_in_yours EQUAL 0)
    # All of the book's text, then more.
    string(SUBSTRING "${your_hex}" ${book_digits} -1 rest)
    string(LENGTH "${rest}" rest_digits)
    math(EXPR rest_bytes "${rest_digits} / 2")
    if(rest MATCHES "^00")
      add_hint(hints "After the book's whole text, yours has ${rest_bytes} bytes more, \
starting with a NUL byte (\\x00), which a terminal does not show. A NUL is what a '\\0' \
gives, or a char array printed past its end.")
    elseif(extra GREATER 0)
      add_hint(hints "Your text has one line more than the book's, line ${extra}, after \
all of the book's lines: check where your loop stops.")
    else()
      add_hint(hints "After the book's whole text, yours has ${rest_bytes} bytes more.")
    endif()
  elseif(yours_in_book EQUAL 0 AND your_hex MATCHES "0a$")
    add_hint(hints "Your text stops after line ${your_count}, but the book's has \
${book_count} lines.")
  elseif(missing GREATER 0)
    math(EXPR index "${missing} - 1")
    list(GET book_lines ${index} line)
    visible("${line}" shown width)
    add_hint(hints "Line ${missing} of the book, \"${shown}\", is missing from your text; \
the lines after it are all there.")
    set(aligned FALSE)
  elseif(extra GREATER 0)
    add_hint(hints "Your line ${extra} is not in the book; the lines after it are the \
book's.")
    set(aligned FALSE)
  elseif(your_count LESS book_count)
    add_hint(hints "Your text has ${your_count} lines, and the book's ${book_count}: a \
line is missing.")
  elseif(your_count GREATER book_count)
    add_hint(hints "Your text has ${your_count} lines, and the book's only ${book_count}.")
  endif()
  set(${out} "${hints}" PARENT_SCOPE)
  set(${aligned_out} ${aligned} PARENT_SCOPE)
endfunction()

# decimals(number out): how many digits a number written as text has after its point.
function(decimals number out)
  set(count 0)
  if(number MATCHES "\\.([0-9]*)$")
    string(LENGTH "${CMAKE_MATCH_1}" count)
  endif()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# fill_name(byte out): how a hint names a fill character.
function(fill_name byte out)
  if(byte STREQUAL "20")
    set(${out} "blanks (${blank_mark})" PARENT_SCOPE)
  elseif(byte STREQUAL "2e")
    set(${out} "dots (.)" PARENT_SCOPE)
  else()
    visible("${byte}" shown width)
    set(${out} "'${shown}'" PARENT_SCOPE)
  endif()
endfunction()

# fill_hint(number book yours out): a hint when the two lines, alike in length, differ
# only where one has one fill character and the other another.
function(fill_hint number book yours out)
  set(${out} "" PARENT_SCOPE)
  string(LENGTH "${book}" length)
  string(LENGTH "${yours}" your_length)
  if(NOT length EQUAL your_length)
    return()
  endif()
  set(pair "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${book}" ${at} 2 a)
    string(SUBSTRING "${yours}" ${at} 2 b)
    if(NOT a STREQUAL b)
      # Blanks and punctuation fill; digits, letters and other bytes do not.
      if(NOT a MATCHES "^(20|2[1-9a-f]|3[a-f]|40|5[b-f]|60|7[b-e])$"
         OR NOT b MATCHES "^(20|2[1-9a-f]|3[a-f]|40|5[b-f]|60|7[b-e])$"
         OR NOT pair STREQUAL "" AND NOT pair STREQUAL "${a}${b}")
        return()
      endif()
      set(pair "${a}${b}")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  string(SUBSTRING "${pair}" 0 2 a)
  string(SUBSTRING "${pair}" 2 2 b)
  fill_name(${a} book_fill)
  fill_name(${b} your_fill)
  set(${out} "Where the book's line ${number} has ${book_fill}, yours has ${your_fill}: \
check the fill character (setfill)." PARENT_SCOPE)
endfunction()

# number_hint(number book yours out): a hint when a number on the two lines is written
# with another notation or another number of decimals. A minus before a number is its
# sign, unless it ends a run of them (setfill('-') writes "-----5198.00").
function(number_hint number book yours out)
  set(${out} "" PARENT_SCOPE)
  hex_to_text("${book}" book_text)
  hex_to_text("${yours}" your_text)
  set(scientific "[0-9]\\.?[0-9]*e[-+][0-9]+")
  if(your_text MATCHES "${scientific}" AND NOT book_text MATCHES "${scientific}")
    string(REGEX MATCH "[0-9]+(\\.[0-9]*)?e[-+][0-9]+" written "${your_text}")
    set(${out} "Your line ${number} writes ${written}, in scientific notation, where the \
book writes fixed decimals: set fixed notation (fixed) before the numbers." PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "--+" " " book_text "${book_text}")
  string(REGEX REPLACE "--+" " " your_text "${your_text}")
  set(pattern "-?[0-9]+(\\.[0-9]*)?")
  string(REGEX MATCHALL "${pattern}" book_numbers "${book_text}")
  string(REGEX MATCHALL "${pattern}" your_numbers "${your_text}")
  list(LENGTH book_numbers count)
  list(LENGTH your_numbers your_count)
  if(NOT count EQUAL your_count OR count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    list(GET book_numbers ${index} a)
    list(GET your_numbers ${index} b)
    decimals("${a}" book_decimals)
    decimals("${b}" your_decimals)
    if(NOT book_decimals EQUAL your_decimals)
      set(${out} "On line ${number} the book writes ${a}, with ${book_decimals} \
decimals, where yours writes ${b}, with ${your_decimals}: check fixed and setprecision."
        PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# byte_hint(number book yours out): a hint when the lines differ first at a byte outside
# ASCII, or when yours holds a NUL byte.
function(byte_hint number book yours out)
  set(${out} "" PARENT_SCOPE)
  common_bytes("${book}" "${yours}" same)
  math(EXPR at "${same} * 2")
  string(SUBSTRING "${book}" ${at} 2 book_byte)
  string(SUBSTRING "${yours}" ${at} 4 your_bytes)
  if(book_byte MATCHES "^[89a-f]")
    if(NOT your_bytes MATCHES "^[c-f]")
      string(SUBSTRING "${your_bytes}" 0 2 your_bytes)
    endif()
    visible("${book_byte}" book_shown width)
    visible("${your_bytes}" your_shown width)
    set(${out} "On line ${number} the book has the single byte ${book_shown}, a character \
outside ASCII, where yours has \"${your_shown}\". Write it in your string as the escape \
\"${book_shown}\", as the book does: a letter typed in your editor is stored in the \
editor's encoding (UTF-8 makes an accented letter two bytes, such as \\xC3\\xA1)."
      PARENT_SCOPE)
    return()
  endif()
  has_byte("${yours}" 00 nul)
  if(nul)
    set(${out} "Your line ${number} holds a NUL byte (\\x00), which a terminal does not \
show: it is what a '\\0' gives, or a char array printed past its end." PARENT_SCOPE)
  endif()
endfunction()

# line_hints(number book yours out): hints about one line that both texts have.
function(line_hints number book yours out)
  set(hints "")
  string(REGEX REPLACE "0a$" "" book_content "${book}")
  string(REGEX REPLACE "0a$" "" your_content "${yours}")
  if(book MATCHES "0a$" AND NOT yours MATCHES "0a$")
    add_hint(hints "Your text does not end with a line end, where the book's line \
${number} has one: finish the line with endl or \"\\n\".")
  elseif(yours MATCHES "0a$" AND NOT book MATCHES "0a$")
    add_hint(hints "Your line ${number} ends with a line end that the book's does not \
have.")
  endif()
  if(your_content STREQUAL "${book_content}0d")
    add_hint(hints "Your line ${number} ends with a carriage return (\\r) before the \
line end: end lines with endl or \"\\n\" alone.")
  elseif(NOT your_content STREQUAL book_content)
    string(REGEX REPLACE "(20)+$" "" book_bare "${book_content}")
    string(REGEX REPLACE "(20)+$" "" your_bare "${your_content}")
    if(book_bare STREQUAL your_bare)
      string(LENGTH "${book_content}" book_length)
      string(LENGTH "${your_content}" your_length)
      if(book_length GREATER your_length)
        math(EXPR count "(${book_length} - ${your_length}) / 2")
        add_hint(hints "The book's line ${number} ends with a blank that yours lacks \
(${count} in all): a trailing blank is part of the text too.")
      else()
        math(EXPR count "(${your_length} - ${book_length}) / 2")
        add_hint(hints "Your line ${number} ends with a blank that the book's does not \
have (${count} in all): a trailing blank is part of the text too.")
      endif()
    else()
      # The first of these that recognises the difference names it.
      number_hint(${number} "${book_content}" "${your_content}" hint)
      if(hint STREQUAL "")
        fill_hint(${number} "${book_content}" "${your_content}" hint)
      endif()
      if(hint STREQUAL "")
        byte_hint(${number} "${book_content}" "${your_content}" hint)
      endif()
      if(NOT hint STREQUAL "")
        add_hint(hints "${hint}")
      endif()
    endif()
  endif()
  set(${out} "${hints}" PARENT_SCOPE)
endfunction()

# ending_hints(rc err out): hints about the exit status (or the failure) rc and the text
# err on standard error of your program.
function(ending_hints rc err out)
  set(hints "")
  if(rc MATCHES "^[0-9]+$")
    if(NOT rc EQUAL 0)
      add_hint(hints "Your program ended with exit status ${rc}. A program that \
worked ends with 0: return 0 at the end of main.")
    endif()
  elseif(rc MATCHES "timeout")
    add_hint(hints "Your program did not end within ${timeout} seconds, and was stopped: \
does it wait for input, or repeat a loop forever?")
  else()
    add_hint(hints "Your program did not end normally: ${rc}.")
  endif()
  if(NOT err STREQUAL "")
    string(REGEX REPLACE "\n$" "" err "${err}")
    string(REPLACE "\n" "\n  stderr: " err "${err}")
    add_hint(hints "Your program wrote to standard error, where the book's writes \
nothing:\n  stderr: ${err}")
  endif()
  set(${out} "${hints}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------------------
# The text of the book

# find_reference(build_dir out): gridmax_reference in build_dir, or "" when none is built.
function(find_reference build_dir out)
  foreach(config "" /Debug /Release /RelWithDebInfo /MinSizeRel)
    foreach(file gridmax_reference gridmax_reference.exe)
      set(path "${build_dir}/tests${config}/${file}")
      if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
        set(${out} "${path}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# how_to_build_reference(build_dir out): the words that tell how to build gridmax_reference
# in build_dir: a build of this project there, or a new one when there is none.
function(how_to_build_reference build_dir out)
  set(dir "${build_dir}")
  set(source "${source_dir}")
  foreach(var dir source)
    if(${var} MATCHES " ")
      set(${var} "\"${${var}}\"")
    endif()
  endforeach()
  set(build "`cmake --build ${dir} --target gridmax_reference`")
  if(EXISTS "${build_dir}/CMakeCache.txt")
    set(${out} "build it with ${build}" PARENT_SCOPE)
  else()
    set(${out} "make a build of this project there with `cmake -S ${source} -B ${dir}`, \
then build it with ${build}" PARENT_SCOPE)
  endif()
endfunction()

# layout_text(lines out value_hint_out): gridmax's text laid out as the book lays it out,
# with the values read from your lines; where a row does not hold ten values from 0 to 9,
# it shows "d.d0" for them. value_hint_out is a hint when all 50 values are read and none
# is a half, which a correct gridmax draws in all but one run in 2^50.
function(layout_text lines out value_hint_out)
  set(text "")
  set(largest -1) # in halves; -1 while some value is unknown
  set(known TRUE)
  set(halves_seen FALSE)
  foreach(row RANGE 4)
    line_at("${lines}" ${row} line)
    set(numbers "")
    if(NOT line STREQUAL "-")
      hex_to_text("${line}" line_text)
      string(REGEX MATCHALL "[0-9]+(\\.[0-9]*)?" numbers "${line_text}")
    endif()
    list(LENGTH numbers count)
    if(NOT count EQUAL 10)
      set(numbers d d d d d d d d d d)
    endif()
    foreach(number IN LISTS numbers)
      if(number MATCHES "^([0-9])(\\.([0-9])[0-9]*)?$")
        set(half 0)
        if(CMAKE_MATCH_3 STREQUAL "5")
          set(half 1)
          set(halves_seen TRUE)
        endif()
        math(EXPR tenths "${half} * 5")
        string(APPEND text "   ${CMAKE_MATCH_1}.${tenths}0")
        math(EXPR halves "${CMAKE_MATCH_1} * 2 + ${half}")
        if(halves GREATER largest)
          set(largest ${halves})
        endif()
      else()
        string(APPEND text "   d.d0")
        set(known FALSE)
      endif()
    endforeach()
    string(APPEND text "\n")
  endforeach()
  set(shown "d.d0")
  set(hint "")
  if(known)
    math(EXPR units "${largest} / 2")
    math(EXPR half "${largest} % 2 * 5")
    set(shown "${units}.${half}0")
    if(NOT halves_seen)
      add_hint(hint "None of your 50 values ends in .50, where the book's are halves from \
0.00 to 9.50: a division of two integers, such as rand() % 20 / 2, drops the half; divide \
by 2.0.")
    endif()
  endif()
  string(ASCII 225 a_acute) # the Latin-1 byte 0xE1
  string(APPEND text "Valor m${a_acute}ximo: ${shown}\n")
  set(${out} "${text}" PARENT_SCOPE)
  set(${value_hint_out} "${hint}" PARENT_SCOPE)
endfunction()

# book_text(name build_dir your_lines): sets in the caller book_hex to the text the
# program name must print, and for gridmax with no reference program that runs: layout_why
# to why only the layout is known ("" when the whole text is), layout_how to how to build
# the reference program ("" when it is built), and value_hint to a hint about your values
# (see layout_text).
function(book_text name build_dir your_lines)
  set(why "")
  set(how "")
  set(value_hint "")
  if(NOT name STREQUAL "gridmax")
    read_hex("${expected_dir}/${name}.txt" hex)
  else()
    find_reference("${build_dir}" reference)
    if(reference STREQUAL "")
      set(why "no gridmax_reference is built in ${build_dir}/tests")
      how_to_build_reference("${build_dir}" how)
    else()
      run_program("${reference}" reference)
      if(NOT reference_rc STREQUAL "0")
        set(why "the reference program ${reference} did not run (${reference_rc})")
      endif()
    endif()
    if(why STREQUAL "")
      set(hex "${reference_hex}")
    else()
      layout_text("${your_lines}" text value_hint)
      text_to_hex("${text}" hex)
    endif()
  endif()
  set(book_hex "${hex}" PARENT_SCOPE)
  set(layout_why "${why}" PARENT_SCOPE)
  set(layout_how "${how}" PARENT_SCOPE)
  set(value_hint "${value_hint}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------------------
# The comparison

# capitalized(text out): text with its first letter a capital.
function(capitalized text out)
  string(SUBSTRING "${text}" 0 1 first)
  string(SUBSTRING "${text}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# compare(name executable build_dir): runs your program, prints the report, and sets
# failure in the caller to the closing sentence when the texts or the endings differ.
function(compare name executable build_dir)
  run_program("${executable}" your)
  split_lines("${your_hex}" your_lines)
  book_text("${name}" "${build_dir}" "${your_lines}")
  split_lines("${book_hex}" book_lines)
  describe("${book_lines}" "${book_hex}" book_size)
  describe("${your_lines}" "${your_hex}" your_size)
  set(read whole)
  if(your_bytes GREATER read_limit)
    set(read cut)
    set(your_size "${your_bytes} bytes, of which the first ${read_limit} are compared")
  elseif(your_rc MATCHES "timeout")
    set(read stopped)
  endif()
  ending_hints("${your_rc}" "${your_err}" endings)
  set(what "the same text as the book")
  set(how "")
  if(NOT layout_why STREQUAL "")
    set(what "the same layout as the book")
    if(NOT layout_how STREQUAL "")
      capitalized("${layout_how}" how)
      set(how " ${how} to check the values too.")
    endif()
  endif()

  if(your_hex STREQUAL book_hex)
    if(endings STREQUAL "" AND value_hint STREQUAL "")
      if(layout_why STREQUAL "")
        message("${name}: ${what} (${book_size})")
      else()
        message("${name}: ${what} (${book_size}); the values were not compared, as \
${layout_why}.${how}")
      endif()
      set(failure "" PARENT_SCOPE)
      return()
    endif()
    set(but "your program did not end as the book's does")
    if(NOT value_hint STREQUAL "")
      set(but "none of your values is a half")
    endif()
    string(REGEX REPLACE "\n$" "" hints "${value_hint}${endings}")
    message("${name}: ${what} (${book_size}), but ${but}.\n${hints}")
    set(failure "${name}: ${but}." PARENT_SCOPE)
    return()
  endif()

  set(report "${name}: your text differs from the book's (the book's: ${book_size}; \
yours: ${your_size}).\n")
  if(NOT layout_why STREQUAL "")
    capitalized("${layout_why}" why)
    string(APPEND report "${why}, so only the layout is checked: the book's lines below \
are its layout filled with your values (d.d0 where they cannot be read).${how}\n")
  endif()
  string(APPEND report "A blank is shown as ${blank_mark}, the end of a line as $.\n\n")
  differing_lines("${book_lines}" "${your_lines}" numbers)
  text_hints("${book_lines}" "${your_lines}" "${book_hex}" "${your_hex}" ${read}
    hints aligned)
  foreach(number IN LISTS numbers)
    math(EXPR index "${number} - 1")
    line_at("${book_lines}" ${index} book)
    line_at("${your_lines}" ${index} yours)
    show_line(${number} "${book}" "${yours}" shown)
    string(APPEND report "${shown}\n")
    if(aligned AND NOT book STREQUAL "-" AND NOT yours STREQUAL "-")
      line_hints(${number} "${book}" "${yours}" more)
      string(APPEND hints "${more}")
    endif()
  endforeach()
  string(REGEX REPLACE "\n+$" "" report "${report}${hints}${value_hint}${endings}")
  message("${report}")
  set(failure "${name}: your text differs from the book's (see above)." PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------------------
# Main

script_arguments(arguments)
check_arguments(${arguments})
if(NOT problem STREQUAL "")
  message("${problem}\n${usage}")
  set(failure "compare.cmake: wrong arguments (see the usage above).")
else()
  make_work_dir(work)
  compare("${name}" "${executable}" "${build_dir}")
  file(REMOVE_RECURSE "${work}")
endif()

if(NOT failure STREQUAL "")
  if(NOT CMAKE_VERSION VERSION_LESS 3.29)
    cmake_language(EXIT 1)
  endif()
  message(FATAL_ERROR "${failure}")
endif()

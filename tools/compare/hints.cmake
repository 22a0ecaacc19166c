# The hints: each names one slip that a reader makes, in a line of its own below the lines
# shown ("Hint: ...").
#
# A hint is a function hint_<name>() with no arguments. It looks at the two texts and,
# when it recognises its slip, calls hint(KEY [name value]...) once, with a key of the
# message catalogue (messages.cmake) and the values of its placeholders; otherwise it
# does nothing. Adding a hint is adding such a function and its message, and its name to
# hint_order below.
#
# What a hint may read, set by compare() in report.cmake (texts are hex, two digits a
# byte; a line keeps its line end, 0a):
#   name                  the program: langtour, dotleader, oddsum, tempchart, gridmax, doubler
#   book_hex, your_hex    the two texts (yours: the first ${read_limit} bytes at most)
#   book_lines, your_lines  their lines, and book_count, your_count how many
#   read                  whole; cut: yours is longer than ${read_limit} bytes; stopped:
#                         your program was stopped after ${timeout} s
#   book_in_yours, yours_in_book  0 when one text starts with the whole other one
#   missing_line, extra_line  the number of the one line that yours lacks or adds, when
#                         the rest is the same, else 0
#   aligned               FALSE when your lines no longer pair up with the book's
#   layout_only           TRUE for a gridmax compared with its layout alone
#   your_rc, your_err     how your program ended (exit status or CMake's words), stderr
# and in the groups LINE_END and LINE, for each line shown whose two lines are there:
#   number                the line's number, from 1
#   book, yours           the two lines; book_content, your_content without the line end
# The functions of report.cmake (hex_to_text, visible, common_bytes, ...) help to read them.

# The order of the hints. The hints are asked group by group; in each group they are asked
# in this order, and the first that answers is the only one of its group given (the groups
# LINE_END and LINE are asked again for each line shown). So a hint that knows more comes
# before one that knows less: a program's own trap before the slips of every program, a
# slip named for sure before a question. A hint that says what an earlier group said is
# not said again.
#   VALUES    gridmax's values, even where the text is the same
#   ENDING    how your program ended
#   STDERR    what it wrote on standard error
#   TEXT      the text as a whole: lines missing, added, joined
#   LINE_END  one line shown: its line end
#   LINE      one line shown: what is on it
set(hint_order
  VALUES    no_halves
  ENDING    exit_status stopped crashed
  STDERR    standard_error
  TEXT      printed_nothing text_cut nul_after_text line_after_text bytes_after_text
            stops_early line_missing line_extra fewer_lines more_lines
  LINE_END  line_end_missing line_end_extra
  LINE      carriage_return trailing_blanks scientific decimals fill byte_outside_ascii
            nul_in_line
)

# hint(key [name value]...): what a hint calls when it recognises its slip.
function(hint key)
  set(names "")
  math(EXPR last "${ARGC} - 1")
  set(i 1)
  while(i LESS last)
    set(name "${ARGV${i}}")
    math(EXPR i "${i} + 1")
    set_property(GLOBAL PROPERTY compare.hint.value.${name} "${ARGV${i}}")
    list(APPEND names ${name})
    math(EXPR i "${i} + 1")
  endwhile()
  set_property(GLOBAL PROPERTY compare.hint.names "${names}")
  set_property(GLOBAL PROPERTY compare.hint.key ${key})
endfunction()

# call_hint(name): calls hint_<name>() in the caller's scope.
macro(call_hint hint_name)
  if(NOT CMAKE_VERSION VERSION_LESS 3.18)
    cmake_language(CALL hint_${hint_name})
  else()
    if(NOT EXISTS "${work}/hint_${hint_name}.cmake")
      file(WRITE "${work}/hint_${hint_name}.cmake" "hint_${hint_name}()\n")
    endif()
    include("${work}/hint_${hint_name}.cmake")
  endif()
endmacro()

# ask_hints(group var): asks the hints of group, in order, and appends the first answer
# to the text in var, as a line "Hint: ...", unless var holds that line already.
function(ask_hints group var)
  # Its own variables have names that no hint reads (see the list above).
  set(ask.in FALSE)
  foreach(ask.item IN LISTS hint_order)
    if(ask.item MATCHES "^[A-Z_]+$")
      set(ask.in FALSE)
      if(ask.item STREQUAL group)
        set(ask.in TRUE)
      endif()
    elseif(ask.in)
      set_property(GLOBAL PROPERTY compare.hint.key "")
      call_hint(${ask.item})
      get_property(ask.key GLOBAL PROPERTY compare.hint.key)
      if(NOT ask.key STREQUAL "")
        get_property(ask.names GLOBAL PROPERTY compare.hint.names)
        foreach(ask.name IN LISTS ask.names)
          get_property(value.${ask.name} GLOBAL PROPERTY compare.hint.value.${ask.name})
        endforeach()
        compose(ask.text ${ask.key} "${ask.names}")
        say(ask.line hint_line hint "${ask.text}")
        string(FIND "${${var}}" "${ask.line}\n" ask.at)
        if(ask.at EQUAL -1)
          set(${var} "${${var}}${ask.line}\n" PARENT_SCOPE)
        endif()
        return()
      endif()
    endif()
  endforeach()
endfunction()

# ---------------------------------------------------------------------------------------
# VALUES

# A gridmax that divides two integers (rand() % 20 / 2) draws no half: a correct one draws
# one in all but one run in 2^50.
function(hint_no_halves)
  if(NOT name STREQUAL "gridmax" OR NOT layout_only)
    return()
  endif()
  set(values "")
  foreach(row RANGE 4)
    line_at("${your_lines}" ${row} line)
    if(line STREQUAL "-")
      return()
    endif()
    hex_to_text("${line}" line_text)
    string(REGEX MATCHALL "[0-9]+(\\.[0-9]*)?" numbers "${line_text}")
    list(APPEND values ${numbers})
  endforeach()
  list(LENGTH values count)
  if(NOT count EQUAL 50)
    return()
  endif()
  foreach(value IN LISTS values)
    if(NOT value MATCHES "^[0-9](\\.0*)?$")
      return()
    endif()
  endforeach()
  hint(no_halves)
endfunction()

# ---------------------------------------------------------------------------------------
# ENDING and STDERR

function(hint_exit_status)
  if(your_rc MATCHES "^[0-9]+$" AND NOT your_rc EQUAL 0)
    hint(exit_status status ${your_rc})
  endif()
endfunction()

function(hint_stopped)
  if(your_rc MATCHES "timeout")
    hint(stopped seconds ${timeout})
  endif()
endfunction()

function(hint_crashed)
  if(NOT your_rc MATCHES "^[0-9]+$" AND NOT your_rc MATCHES "timeout")
    hint(crashed reason "${your_rc}")
  endif()
endfunction()

function(hint_standard_error)
  if(NOT your_err STREQUAL "")
    string(REGEX REPLACE "\n$" "" err "${your_err}")
    string(REPLACE "\n" "\n  stderr: " err "${err}")
    hint(standard_error text "  stderr: ${err}")
  endif()
endfunction()

# ---------------------------------------------------------------------------------------
# TEXT

function(hint_printed_nothing)
  if(your_hex STREQUAL "")
    hint(printed_nothing)
  endif()
endfunction()

function(hint_text_cut)
  if(read STREQUAL "cut")
    hint(text_cut limit ${read_limit} lines ${book_count})
  endif()
endfunction()

# What follows the book's whole text: a NUL byte, one line, or other bytes.
function(rest_after_book out_rest out_bytes)
  string(LENGTH "${book_hex}" book_digits)
  string(SUBSTRING "${your_hex}" ${book_digits} -1 rest)
  string(LENGTH "${rest}" rest_digits)
  math(EXPR rest_bytes "${rest_digits} / 2")
  set(${out_rest} "${rest}" PARENT_SCOPE)
  set(${out_bytes} ${rest_bytes} PARENT_SCOPE)
endfunction()

function(hint_nul_after_text)
  if(book_in_yours EQUAL 0)
    rest_after_book(rest bytes)
    if(rest MATCHES "^00")
      hint(nul_after_text bytes ${bytes})
    endif()
  endif()
endfunction()

function(hint_line_after_text)
  if(book_in_yours EQUAL 0 AND extra_line GREATER 0)
    hint(line_after_text line ${extra_line})
  endif()
endfunction()

function(hint_bytes_after_text)
  if(book_in_yours EQUAL 0)
    rest_after_book(rest bytes)
    hint(bytes_after_text bytes ${bytes})
  endif()
endfunction()

function(hint_stops_early)
  if(yours_in_book EQUAL 0 AND your_hex MATCHES "0a$")
    hint(stops_early line ${your_count} lines ${book_count})
  endif()
endfunction()

function(hint_line_missing)
  if(missing_line GREATER 0)
    math(EXPR index "${missing_line} - 1")
    list(GET book_lines ${index} line)
    visible("${line}" shown width)
    hint(line_missing line ${missing_line} text "${shown}")
  endif()
endfunction()

function(hint_line_extra)
  if(extra_line GREATER 0)
    hint(line_extra line ${extra_line})
  endif()
endfunction()

function(hint_fewer_lines)
  if(your_count LESS book_count)
    hint(fewer_lines yours ${your_count} book ${book_count})
  endif()
endfunction()

function(hint_more_lines)
  if(your_count GREATER book_count)
    hint(more_lines yours ${your_count} book ${book_count})
  endif()
endfunction()

# ---------------------------------------------------------------------------------------
# LINE_END

function(hint_line_end_missing)
  if(book MATCHES "0a$" AND NOT yours MATCHES "0a$")
    hint(line_end_missing line ${number})
  endif()
endfunction()

function(hint_line_end_extra)
  if(yours MATCHES "0a$" AND NOT book MATCHES "0a$")
    hint(line_end_extra line ${number})
  endif()
endfunction()

# ---------------------------------------------------------------------------------------
# LINE

function(hint_carriage_return)
  if(your_content STREQUAL "${book_content}0d")
    hint(carriage_return line ${number})
  endif()
endfunction()

function(hint_trailing_blanks)
  string(REGEX REPLACE "(20)+$" "" book_bare "${book_content}")
  string(REGEX REPLACE "(20)+$" "" your_bare "${your_content}")
  if(NOT book_bare STREQUAL your_bare)
    return()
  endif()
  string(LENGTH "${book_content}" book_length)
  string(LENGTH "${your_content}" your_length)
  if(book_length GREATER your_length)
    math(EXPR count "(${book_length} - ${your_length}) / 2")
    hint(trailing_blank_missing line ${number} count ${count})
  else()
    math(EXPR count "(${your_length} - ${book_length}) / 2")
    hint(trailing_blank_extra line ${number} count ${count})
  endif()
endfunction()

function(hint_scientific)
  hex_to_text("${book_content}" book_text)
  hex_to_text("${your_content}" your_text)
  set(scientific "[0-9]\\.?[0-9]*e[-+][0-9]+")
  if(your_text MATCHES "${scientific}" AND NOT book_text MATCHES "${scientific}")
    string(REGEX MATCH "[0-9]+(\\.[0-9]*)?e[-+][0-9]+" written "${your_text}")
    hint(scientific line ${number} number ${written})
  endif()
endfunction()

# decimals(number out): how many digits a number written as text has after its point.
function(decimals number out)
  set(count 0)
  if(number MATCHES "\\.([0-9]*)$")
    string(LENGTH "${CMAKE_MATCH_1}" count)
  endif()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# A number on the two lines with another number of decimals. A minus before a number is
# its sign, unless it ends a run of them (setfill('-') writes "-----5198.00").
function(hint_decimals)
  hex_to_text("${book_content}" book_text)
  hex_to_text("${your_content}" your_text)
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
      hint(decimals line ${number} book ${a} book_decimals ${book_decimals}
        yours ${b} your_decimals ${your_decimals})
      return()
    endif()
  endforeach()
endfunction()

# fill_name(byte out): how a hint names a fill character.
function(fill_name byte out)
  if(byte STREQUAL "20")
    say(${out} fill_blanks blank "${blank_mark}")
  elseif(byte STREQUAL "2e")
    say(${out} fill_dots)
  else()
    visible("${byte}" shown width)
    set(${out} "'${shown}'")
  endif()
  set(${out} "${${out}}" PARENT_SCOPE)
endfunction()

# The two lines, alike in length, differ only where one has one fill character and the
# other another.
function(hint_fill)
  string(LENGTH "${book_content}" length)
  string(LENGTH "${your_content}" your_length)
  if(NOT length EQUAL your_length)
    return()
  endif()
  set(pair "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${book_content}" ${at} 2 a)
    string(SUBSTRING "${your_content}" ${at} 2 b)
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
  if(pair STREQUAL "")
    return()
  endif()
  string(SUBSTRING "${pair}" 0 2 a)
  string(SUBSTRING "${pair}" 2 2 b)
  fill_name(${a} book_fill)
  fill_name(${b} your_fill)
  hint(fill line ${number} book "${book_fill}" yours "${your_fill}")
endfunction()

# The lines differ first at a byte outside ASCII.
function(hint_byte_outside_ascii)
  common_bytes("${book_content}" "${your_content}" same)
  math(EXPR at "${same} * 2")
  string(SUBSTRING "${book_content}" ${at} 2 book_byte)
  string(SUBSTRING "${your_content}" ${at} 4 your_bytes)
  if(book_byte MATCHES "^[89a-f]")
    if(NOT your_bytes MATCHES "^[c-f]")
      string(SUBSTRING "${your_bytes}" 0 2 your_bytes)
    endif()
    visible("${book_byte}" book_shown width)
    visible("${your_bytes}" your_shown width)
    hint(byte_outside_ascii line ${number} book "${book_shown}" yours "${your_shown}")
  endif()
endfunction()

function(hint_nul_in_line)
  has_byte("${your_content}" 00 nul)
  if(nul)
    hint(nul_in_line line ${number})
  endif()
endfunction()

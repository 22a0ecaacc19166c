# The hints: each names one slip that a reader makes, in a line of its own below the lines
# shown ("Hint: ...").
#
# A hint is a function hint_<name>() with no arguments. It looks at the two texts and,
# when it recognises its slip, calls hint(KEY [name value]...) once, with a key of the
# message catalogue (messages.cmake) and the values of its placeholders; otherwise it
# does nothing. Adding a hint is adding such a function and its message, and its name to
# hint_order below.
#
# What a hint may read, set by compare() and analyse() in report.cmake (texts are hex, two digits a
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
# slip named for sure before a question, and a question before a plain count. A hint
# that says what another group said is not said again, and a hint about one line is
# given for the first line shown that it fits.
#   VALUES    gridmax's values, even where the text is the same
#   ENDING    how your program ended
#   STDERR    what it wrote on standard error
#   TEXT      the text as a whole: lines missing, added, joined
#   FORMAT    how numbers and columns are written, over all the lines, when yours pair
#             with the book's one for one
# When TEXT or FORMAT answers, the groups of the single lines are not asked: what they
# would say of a line follows from it.
#   LINE_END  one line shown: its line end
#   LINE      one line shown: what is on it
set(hint_order
  VALUES    integer_division seeded_rand other_rand no_halves
  ENDING    stopped too_much_output room_full crashed aborted exit_status
  STDERR    system_call_error standard_error
  TEXT      traps
            printed_nothing text_cut system_call slash_n joined_lines split_line nul_after_text
            blank_line_at_end past_array_after_text line_after_text bytes_after_text
            stops_early line_missing blank_line repeated_line past_array_row line_extra
            past_array_in_line fewer_lines more_lines
  FORMAT    tab_for_setw no_fixed_scientific int_for_float float_for_int no_fixed precision
            no_decimals column_alignment column_position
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
      get_property(ask.keys GLOBAL PROPERTY compare.said_keys)
      if(NOT ask.key STREQUAL "" AND group MATCHES "^LINE")
        if(ask.key IN_LIST ask.keys)
          return() # said of an earlier line: the same slip again
        endif()
      endif()
      if(NOT ask.key STREQUAL "")
        set_property(GLOBAL APPEND PROPERTY compare.said_keys ${ask.key})
        get_property(ask.names GLOBAL PROPERTY compare.hint.names)
        foreach(ask.name IN LISTS ask.names)
          get_property(value.${ask.name} GLOBAL PROPERTY compare.hint.value.${ask.name})
        endforeach()
        compose(ask.text ${ask.key} "${ask.names}")
        say(ask.line hint_line hint "${ask.text}")
        get_property(ask.said GLOBAL PROPERTY compare.said)
        string(FIND "${ask.said}" "${ask.line}\n" ask.at)
        if(ask.at EQUAL -1)
          set_property(GLOBAL APPEND_STRING PROPERTY compare.said "${ask.line}\n")
          set(${var} "${${var}}${ask.line}\n" PARENT_SCOPE)
        endif()
        return()
      endif()
    endif()
  endforeach()
endfunction()

# has_bytes(hex bytes out): whether the bytes (hex, such as 2f6e for "/n") are in hex,
# at a byte's place.
function(has_bytes hex bytes out)
  string(REGEX REPLACE "(..)" " \\1" spaced "${hex}")
  string(REGEX REPLACE "(..)" " \\1" wanted "${bytes}")
  string(FIND "${spaced}" "${wanted}" at)
  if(at EQUAL -1)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# ---------------------------------------------------------------------------------------
# VALUES: gridmax's values

# A division of two integers (rand() % 20 / 2) keeps the whole part of each of the book's
# values: none is a half. Where the reference is there, each of yours is the book's less
# its half, if it had one.
function(hint_integer_division)
  if(NOT name STREQUAL "gridmax" OR layout_only)
    return()
  endif()
  gridmax_values("${your_lines}" yours)
  gridmax_values("${book_lines}" book)
  if(yours STREQUAL "" OR book STREQUAL "" OR yours STREQUAL book)
    return()
  endif()
  foreach(index RANGE 49)
    list(GET yours ${index} a)
    list(GET book ${index} b)
    string(SUBSTRING "${b}" 0 1 whole)
    if(NOT a STREQUAL "${whole}.00")
      return()
    endif()
  endforeach()
  hint(integer_division)
endfunction()

# Values that change from one run to the next come from a seed that changes.
function(hint_seeded_rand)
  if(NOT name STREQUAL "gridmax" OR your_again_hex STREQUAL ""
     OR your_again_hex STREQUAL your_hex)
    return()
  endif()
  hint(seeded_rand)
endfunction()

# The same values on every run, in the book's layout, but not the reference's: another
# seed, or another C library's rand.
function(hint_other_rand)
  if(NOT name STREQUAL "gridmax" OR layout_only OR NOT your_again_hex STREQUAL your_hex)
    return()
  endif()
  # Values drawn as the book draws them, from 0.00 to 9.50: some are 5.00 or more (all
  # but once in 2^50). Fewer come from another formula, such as rand() % 10.
  gridmax_values("${your_lines}" values)
  if(NOT values MATCHES "(^|;)[5-9]\\.")
    return()
  endif()
  # The reference's own 50 values in another order come from this C library's rand: the
  # slip is in how they are stored or printed (a program's trap names it), not the library.
  gridmax_values("${book_lines}" book_values)
  list(SORT values)
  list(SORT book_values)
  if(values STREQUAL book_values)
    return()
  endif()
  how_to_build_reference(how)
  hint(other_rand how "${how}")
endfunction()

# Where only the layout is known: none of the 50 values is a half, which a correct gridmax
# draws in all but one run in 2^50.
function(hint_no_halves)
  if(NOT name STREQUAL "gridmax" OR NOT layout_only)
    return()
  endif()
  gridmax_values("${your_lines}" values)
  if(values STREQUAL "")
    return()
  endif()
  foreach(value IN LISTS values)
    if(value MATCHES "\\.5")
      return()
    endif()
  endforeach()
  hint(no_halves)
endfunction()

# ---------------------------------------------------------------------------------------
# ENDING and STDERR

function(hint_stopped)
  if(your_rc MATCHES "timeout")
    hint(stopped seconds ${timeout})
  endif()
endfunction()

# A cap on what a program may write (see run_program) stops one that never ends.
function(hint_too_much_output)
  if(your_rc MATCHES "SIGXFSZ|File size limit")
    hint(too_much_output)
  endif()
endfunction()

# The room a program runs in is bounded (see room.cmake): one that writes file after file
# is stopped.
function(hint_room_full)
  if(your_rc STREQUAL "room_full")
    hint(room_full limit ${room_kib})
  endif()
endfunction()

function(hint_crashed)
  # A Windows program under Wine on another system: an access violation, 0xC0000005,
  # reaches the tool as its last byte, exit status 5, with Wine's own line on stderr.
  if(your_rc STREQUAL "5" AND NOT "${COMPARE_EMULATOR}" STREQUAL "")
    has_bytes("${your_err}" 77696e653a20556e68616e646c65642070616765206661756c74 page_fault)
    if(page_fault) # "wine: Unhandled page fault"
      hint(crashed_memory reason "0xC0000005")
      return()
    endif()
  endif()
  if(your_rc MATCHES "^[0-9]+$" OR your_rc MATCHES "timeout|SIGXFSZ|File size limit"
     OR your_rc STREQUAL "room_full")
    return()
  endif()
  string(TOLOWER "${your_rc}" reason)
  if(reason MATCHES "segmentation|0xc0000005|access violation")
    hint(crashed_memory reason "${your_rc}")
  else()
    hint(crashed reason "${your_rc}")
  endif()
endfunction()

# On Windows, abort() ends a program with exit status 3.
function(hint_aborted)
  if(your_rc STREQUAL "3")
    if(CMAKE_HOST_WIN32 OR crlf)
      hint(aborted_windows)
    endif()
  endif()
endfunction()

function(hint_exit_status)
  if(your_rc MATCHES "^[0-9]+$" AND NOT your_rc EQUAL 0)
    hint(exit_status status ${your_rc})
  endif()
endfunction()

# system("pause") and system("cls"): what they leave, wherever they run. On Windows, the
# words of pause (in the system's language: "Press any key to continue . . .", under Wine
# "Press any key to continue...") and the form feed of cls reach the text, the words of
# pause before the program's own text when that is still in its buffer; elsewhere the
# shell says on standard error that it has no such command.
function(hint_system_call_error)
  readable("${your_err}" err)
  if(err MATCHES "(^|\n)[^\n]*pause: (command )?not found")
    hint(system_pause)
  elseif(err MATCHES "(^|\n)[^\n]*cls: (command )?not found")
    hint(system_cls)
  endif()
endfunction()

function(hint_system_call)
  # "continu", then ". . ." (Windows) or "..." (Wine), in any language that says so.
  has_bytes("${your_hex}" 636f6e74696e75 continues)
  has_bytes("${your_hex}" 2e202e202e spaced_dots)
  has_bytes("${your_hex}" 2e2e2e dots)
  has_bytes("${book_hex}" 636f6e74696e75 book_continues)
  has_bytes("${your_hex}" 0c form_feed)
  set(pause_dots FALSE)
  if(continues AND NOT book_continues)
    if(spaced_dots OR dots)
      set(pause_dots TRUE)
    endif()
  endif()
  if(pause_dots)
    hint(system_pause)
  elseif(form_feed)
    hint(system_cls)
  endif()
endfunction()

function(hint_standard_error)
  if(NOT your_err STREQUAL "")
    readable("${your_err}" err)
    string(REGEX REPLACE "\n$" "" err "${err}")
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
  # A program stopped for writing too much has been told so (too_much_output).
  if(read STREQUAL "cut" AND NOT your_rc MATCHES "SIGXFSZ|File size limit")
    hint(text_cut limit ${read_limit} lines ${book_count})
  endif()
endfunction()

# "/n" typed for "\n": the text shows it where the book ends a line.
function(hint_slash_n)
  has_bytes("${your_hex}" 2f6e yours)
  has_bytes("${book_hex}" 2f6e book)
  if(yours AND NOT book)
    hint(slash_n)
  endif()
endfunction()

# common_lines(out): how many lines your text and the book's share at their start.
function(common_lines out)
  list(LENGTH your_lines count)
  set(index 0)
  while(index LESS count AND index LESS book_count)
    list(GET your_lines ${index} yours)
    list(GET book_lines ${index} book)
    if(NOT yours STREQUAL book)
      break()
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  set(${out} ${index} PARENT_SCOPE)
endfunction()

# A missing endl: one of your lines holds two or more of the book's, one after another.
function(hint_joined_lines)
  list(LENGTH your_lines count)
  common_lines(index)
  if(index EQUAL count OR index EQUAL book_count)
    return()
  endif()
  list(GET your_lines ${index} yours)
  string(REGEX REPLACE "0a$" "" yours "${yours}")
  string(LENGTH "${yours}" length)
  list(GET book_lines ${index} joined)
  string(REGEX REPLACE "0a$" "" joined "${joined}")
  set(last ${index})
  while(TRUE)
    math(EXPR last "${last} + 1")
    if(NOT last LESS book_count)
      return()
    endif()
    list(GET book_lines ${last} next)
    string(REGEX REPLACE "0a$" "" next "${next}")
    string(APPEND joined "${next}")
    string(LENGTH "${joined}" joined_length)
    if(joined_length GREATER length)
      return()
    endif()
    if(joined STREQUAL yours)
      break()
    endif()
  endwhile()
  math(EXPR first "${index} + 1")
  math(EXPR second "${first} + 1")
  math(EXPR through "${last} + 1")
  math(EXPR before_last "${last}")
  if(through EQUAL second)
    hint(joined_two line ${first} first ${first} second ${second})
  else()
    hint(joined_many line ${first} first ${first} last ${through} before ${before_last})
  endif()
endfunction()

# An endl too many: one of the book's lines is split over two or more of yours.
function(hint_split_line)
  common_lines(index)
  if(index EQUAL your_count OR index EQUAL book_count)
    return()
  endif()
  list(GET book_lines ${index} book)
  string(REGEX REPLACE "0a$" "" book "${book}")
  string(LENGTH "${book}" length)
  set(joined "")
  set(last ${index})
  while(last LESS your_count)
    list(GET your_lines ${last} next)
    string(REGEX REPLACE "0a$" "" next "${next}")
    if(next STREQUAL "")
      return() # an empty line: an endl too many between two lines, not inside one
    endif()
    string(APPEND joined "${next}")
    string(LENGTH "${joined}" joined_length)
    if(joined_length GREATER length)
      return()
    endif()
    if(joined STREQUAL book AND last GREATER index)
      math(EXPR line "${index} + 1")
      math(EXPR through "${last} + 1")
      hint(split_line line ${line} first ${line} last ${through})
      return()
    endif()
    math(EXPR last "${last} + 1")
  endwhile()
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

# An endl too many at the end.
function(hint_blank_line_at_end)
  if(book_in_yours EQUAL 0)
    rest_after_book(rest bytes)
    if(rest STREQUAL "0a")
      hint(blank_line_at_end line ${your_count})
    endif()
  endif()
endfunction()

# same_shape(a b out): whether two lines are alike but for their letters and digits: the
# same length, with blanks and the other signs at the same places.
function(same_shape a b out)
  string(REGEX REPLACE "(..)" " \\1" a "${a}")
  string(REGEX REPLACE "(..)" " \\1" b "${b}")
  string(REGEX REPLACE " (3[0-9]|[46][1-9a-f]|[57][0-9a])" " xx" a "${a}")
  string(REGEX REPLACE " (3[0-9]|[46][1-9a-f]|[57][0-9a])" " xx" b "${b}")
  if(a STREQUAL b)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# A loop one step too far over an array prints one more line like the ones before it,
# with whatever lies past the array's end: a question, since other slips print one too.
function(past_array_line number out)
  set(${out} FALSE PARENT_SCOPE)
  if(number LESS 2)
    return()
  endif()
  math(EXPR index "${number} - 1")
  math(EXPR previous "${index} - 1")
  list(GET your_lines ${index} line)
  list(GET your_lines ${previous} before)
  if(line STREQUAL before OR line STREQUAL "0a" OR line IN_LIST book_lines)
    return()
  endif()
  same_shape("${line}" "${before}" alike)
  set(${out} ${alike} PARENT_SCOPE)
endfunction()

function(hint_past_array_after_text)
  if(book_in_yours EQUAL 0 AND extra_line GREATER 0)
    past_array_line(${extra_line} past)
    if(past)
      hint(past_array_line line ${extra_line})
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

# An endl too many: an empty line that the book does not have.
function(hint_blank_line)
  if(extra_line GREATER 0)
    math(EXPR index "${extra_line} - 1")
    list(GET your_lines ${index} line)
    if(line STREQUAL "0a")
      hint(blank_line line ${extra_line})
    endif()
  endif()
endfunction()

# A line printed twice.
function(hint_repeated_line)
  if(extra_line GREATER 1)
    math(EXPR index "${extra_line} - 1")
    math(EXPR previous "${index} - 1")
    list(GET your_lines ${index} line)
    list(GET your_lines ${previous} before)
    if(line STREQUAL before)
      hint(repeated_line line ${extra_line} previous ${index})
    endif()
  endif()
endfunction()

function(hint_past_array_row)
  if(extra_line GREATER 0)
    past_array_line(${extra_line} past)
    if(past)
      hint(past_array_line line ${extra_line})
    endif()
  endif()
endfunction()

function(hint_line_extra)
  if(extra_line GREATER 0)
    hint(line_extra line ${extra_line})
  endif()
endfunction()

# A loop one step too far over an array, on one line: your line is the book's, and goes
# on with more of the same kind ("20 40 60 80 0 " for "20 40 60 80 ").
function(hint_past_array_in_line)
  if(NOT book_count EQUAL your_count)
    return()
  endif()
  common_lines(index)
  if(index EQUAL book_count)
    return()
  endif()
  list(GET book_lines ${index} book)
  list(GET your_lines ${index} yours)
  string(REGEX REPLACE "0a$" "" book "${book}")
  string(REGEX REPLACE "0a$" "" yours "${yours}")
  string(LENGTH "${book}" length)
  string(SUBSTRING "${yours}" 0 ${length} start)
  if(length EQUAL 0 OR NOT start STREQUAL book)
    return()
  endif()
  string(SUBSTRING "${yours}" ${length} -1 more)
  # More of the same kind: digits, and the blanks or signs that part them in the book,
  # after a blank (so that 0.500 for 0.50 is not taken for more).
  if(NOT more MATCHES "3[0-9]" OR NOT more MATCHES "^(3[0-9]|2d|2e|20)+$"
     OR NOT book MATCHES "3[0-9]")
    return()
  endif()
  if(NOT book MATCHES "20$" AND NOT more MATCHES "^20")
    return()
  endif()
  visible("${more}" shown width)
  math(EXPR number "${index} + 1")
  hint(past_array_more line ${number} more "${shown}")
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
# FORMAT: how numbers and columns are written, over all the lines

# format_lines(out): the numbers of the lines that differ (from 1), for the FORMAT hints;
# the first 40 at most, and none longer than ${shown_bytes} bytes.
function(format_lines out)
  set(numbers "")
  set(index 0)
  while(index LESS book_count AND index LESS 40)
    list(GET book_lines ${index} book)
    list(GET your_lines ${index} yours)
    string(LENGTH "${yours}" digits)
    if(NOT book STREQUAL yours AND digits LESS 400)
      math(EXPR number "${index} + 1")
      list(APPEND numbers ${number})
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  set(${out} "${numbers}" PARENT_SCOPE)
endfunction()

# number_pairs(out): the numbers of the book and yours on the lines that differ, where a
# line holds as many of them in each: a list of line|book|yours. It is worked out once a
# report.
function(number_pairs out)
  get_property(done GLOBAL PROPERTY compare.pairs.done)
  if(done)
    get_property(pairs GLOBAL PROPERTY compare.pairs)
    set(${out} "${pairs}" PARENT_SCOPE)
    return()
  endif()
  format_lines(numbers)
  set(pairs "")
  # A minus before a number is its sign, unless it ends a run of them (setfill('-')
  # writes "-----5198.00").
  set(pattern "-?[0-9]+(\\.[0-9]*)?(e[-+][0-9]+)?")
  foreach(number IN LISTS numbers)
    math(EXPR index "${number} - 1")
    list(GET book_lines ${index} book)
    list(GET your_lines ${index} yours)
    hex_to_text("${book}" book_text)
    hex_to_text("${yours}" your_text)
    string(REGEX REPLACE "--+" " " book_text "${book_text}")
    string(REGEX REPLACE "--+" " " your_text "${your_text}")
    string(REGEX MATCHALL "${pattern}" book_numbers "${book_text}")
    string(REGEX MATCHALL "${pattern}" your_numbers "${your_text}")
    list(LENGTH book_numbers count)
    list(LENGTH your_numbers your_count)
    if(count EQUAL your_count AND count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(at RANGE ${last})
        list(GET book_numbers ${at} a)
        list(GET your_numbers ${at} b)
        if(NOT a STREQUAL b)
          list(APPEND pairs "${number}|${a}|${b}")
        endif()
      endforeach()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY compare.pairs "${pairs}")
  set_property(GLOBAL PROPERTY compare.pairs.done TRUE)
  set(${out} "${pairs}" PARENT_SCOPE)
endfunction()

# A tab where the book pads a field to its width.
function(hint_tab_for_setw)
  format_lines(numbers)
  foreach(number IN LISTS numbers)
    math(EXPR index "${number} - 1")
    list(GET book_lines ${index} book)
    list(GET your_lines ${index} yours)
    has_bytes("${yours}" 09 tab)
    has_bytes("${book}" 09 book_tab)
    if(tab AND NOT book_tab)
      hint(tab_for_setw line ${number})
      return()
    endif()
  endforeach()
endfunction()

# Without fixed, a number that needs more digits than the precision is written in
# scientific notation: 1.1e+02, 5.2e+03.
function(hint_no_fixed_scientific)
  number_pairs(pairs)
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 line)
    list(GET pair 1 book)
    list(GET pair 2 yours)
    if(yours MATCHES "e" AND NOT book MATCHES "e")
      hint(no_fixed_scientific line ${line} book ${book} yours ${yours})
      return()
    endif()
  endforeach()
endfunction()

# whole_part(number out): the number as an int holds it: its digits before the point, with
# its sign unless that is 0.
function(whole_part number out)
  string(REGEX REPLACE "\\..*" "" whole "${number}")
  if(whole MATCHES "^-0+$")
    set(whole 0)
  endif()
  set(${out} "${whole}" PARENT_SCOPE)
endfunction()

# An int where the book has a float or a double: the value loses its decimals (-11 for
# -11.20), and no number of yours that the book writes with decimals has a point.
function(hint_int_for_float)
  number_pairs(pairs)
  set(cut "")
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 1 book)
    list(GET pair 2 yours)
    if(NOT book MATCHES "\\.")
      continue()
    endif()
    if(yours MATCHES "\\.")
      decimals("${book}" book_decimals)
      decimals("${yours}" your_decimals)
      if(NOT book_decimals EQUAL your_decimals)
        return()
      endif()
      continue()
    endif()
    whole_part("${book}" whole)
    if(NOT yours STREQUAL whole)
      return()
    endif()
    if(cut STREQUAL "" AND book MATCHES "\\.[0-9]*[1-9]")
      set(cut "${pair}")
    endif()
  endforeach()
  if(NOT cut STREQUAL "")
    list(GET cut 0 line)
    list(GET cut 1 book)
    list(GET cut 2 yours)
    hint(int_for_float line ${line} book ${book} yours ${yours})
  endif()
endfunction()

# A float or a double where the book has an int: a whole number written with decimals
# (-30.000000, or -24.00, for -30 and -24).
function(hint_float_for_int)
  number_pairs(pairs)
  set(first "")
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" fields "${pair}")
    list(GET fields 1 book)
    list(GET fields 2 yours)
    if(book MATCHES "\\." OR NOT yours MATCHES "^${book}\\.0+$")
      return()
    endif()
    if(first STREQUAL "")
      set(first "${fields}")
    endif()
  endforeach()
  if(NOT first STREQUAL "")
    list(GET first 0 line)
    list(GET first 1 book)
    list(GET first 2 yours)
    hint(float_for_int line ${line} book ${book} yours ${yours})
  endif()
endfunction()

# Without fixed, the precision counts all the digits and the zeros at the end are dropped:
# 3.5 for 3.50, 3 for 3.00; so the numbers have more decimals and fewer.
function(hint_no_fixed)
  number_pairs(pairs)
  set(found "")
  set(counts "")
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 line)
    list(GET pair 1 book)
    list(GET pair 2 yours)
    if(yours MATCHES "\\.[0-9]*0$")
      return() # a zero at the end of the decimals: fixed is on
    endif()
    decimals("${yours}" your_decimals)
    list(APPEND counts ${your_decimals})
    if(found STREQUAL "" AND book MATCHES "\\.[0-9]*0$" AND yours MATCHES "\\.")
      string(REGEX REPLACE "0+$" "" stripped "${book}")
      if(yours STREQUAL stripped)
        set(found "${line}|${book}|${yours}")
      endif()
    endif()
  endforeach()
  # The decimals of yours differ from number to number, which fixed never does.
  list(REMOVE_DUPLICATES counts)
  list(LENGTH counts kinds)
  if(NOT found STREQUAL "" AND kinds GREATER 1)
    string(REPLACE "|" ";" found "${found}")
    list(GET found 0 line)
    list(GET found 1 book)
    list(GET found 2 yours)
    hint(no_fixed line ${line} book ${book} yours ${yours})
  endif()
endfunction()

# With fixed, setprecision gives the number of decimals: the same for every number.
function(hint_precision)
  number_pairs(pairs)
  set(first "")
  set(wanted "")
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 1 book)
    list(GET pair 2 yours)
    if(NOT book MATCHES "\\.")
      continue()
    endif()
    decimals("${book}" book_decimals)
    decimals("${yours}" your_decimals)
    whole_part("${book}" book_whole)
    whole_part("${yours}" your_whole)
    if(book_decimals EQUAL your_decimals OR your_decimals EQUAL 0
       OR NOT book_whole STREQUAL your_whole
       OR NOT wanted STREQUAL "" AND NOT wanted STREQUAL "${book_decimals}|${your_decimals}")
      return()
    endif()
    set(wanted "${book_decimals}|${your_decimals}")
    if(first STREQUAL "")
      set(first "${pair}")
    endif()
  endforeach()
  if(first STREQUAL "")
    return()
  endif()
  list(GET first 0 line)
  list(GET first 1 book)
  list(GET first 2 yours)
  decimals("${book}" book_decimals)
  decimals("${yours}" your_decimals)
  hint(precision line ${line} book ${book} book_decimals ${book_decimals}
    yours ${yours} your_decimals ${your_decimals})
endfunction()

# Numbers written with no decimals at all where the book has them, none of them cut: an
# int, or setprecision(0). A question, since the text cannot tell them apart.
function(hint_no_decimals)
  number_pairs(pairs)
  set(first "")
  foreach(pair IN LISTS pairs)
    string(REPLACE "|" ";" fields "${pair}")
    list(GET fields 1 book)
    list(GET fields 2 yours)
    if(NOT book MATCHES "\\.[0-9]" OR yours MATCHES "\\.")
      return()
    endif()
    whole_part("${book}" whole)
    if(NOT yours STREQUAL whole)
      return()
    endif()
    if(first STREQUAL "")
      set(first "${fields}")
    endif()
  endforeach()
  if(NOT first STREQUAL "")
    list(GET first 0 line)
    list(GET first 1 book)
    list(GET first 2 yours)
    decimals("${book}" book_decimals)
    hint(no_decimals line ${line} book ${book} yours ${yours} book_decimals ${book_decimals})
  endif()
endfunction()

# line_fields(hex out): the fields of a line: each run of bytes that are not a blank, a
# tab or a run of dots (the fill of dotleader), as text|first column|last column.
function(line_fields hex out)
  string(REGEX REPLACE "0a$" "" hex "${hex}")
  string(REGEX MATCHALL ".." bytes "${hex}")
  list(LENGTH bytes count)
  set(fields "")
  set(field "")
  set(column 0)
  set(previous "")
  foreach(byte IN LISTS bytes)
    math(EXPR column "${column} + 1")
    set(next "")
    if(column LESS count)
      list(GET bytes ${column} next)
    endif()
    set(part TRUE)
    if(byte MATCHES "^(20|09)$")
      set(part FALSE)
    elseif(byte STREQUAL "2e" AND previous STREQUAL "2e")
      set(part FALSE)
    elseif(byte STREQUAL "2e" AND next STREQUAL "2e")
      set(part FALSE)
    endif()
    if(part)
      if(field STREQUAL "")
        set(start ${column})
      endif()
      string(APPEND field "${byte}")
    elseif(NOT field STREQUAL "")
      math(EXPR end "${column} - 1")
      list(APPEND fields "${field}|${start}|${end}")
      set(field "")
    endif()
    set(previous "${byte}")
  endforeach()
  if(NOT field STREQUAL "")
    list(APPEND fields "${field}|${start}|${column}")
  endif()
  set(${out} "${fields}" PARENT_SCOPE)
endfunction()

# field_columns(out): for the FORMAT hints on columns, when every line that differs has
# the same fields in yours as in the book's (the same texts, in the same order): for the
# first field whose place differs, index|text|line|book start|book end|your start|your
# end, with the starts and ends over all the lines, as lists joined with ",". Else "".
function(field_columns out)
  set(${out} "" PARENT_SCOPE)
  format_lines(numbers)
  list(LENGTH numbers differing)
  if(differing EQUAL 0)
    return()
  endif()
  set(first_index "")
  set(lines_seen "")
  foreach(number IN LISTS numbers)
    math(EXPR index "${number} - 1")
    list(GET book_lines ${index} book)
    list(GET your_lines ${index} yours)
    line_fields("${book}" book_fields)
    line_fields("${yours}" your_fields)
    list(LENGTH book_fields count)
    list(LENGTH your_fields your_count)
    if(NOT count EQUAL your_count OR count EQUAL 0)
      return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(at RANGE ${last})
      list(GET book_fields ${at} a)
      list(GET your_fields ${at} b)
      string(REPLACE "|" ";" a "${a}")
      string(REPLACE "|" ";" b "${b}")
      list(GET a 0 text)
      list(GET b 0 your_text)
      if(NOT text STREQUAL your_text)
        return()
      endif()
      list(GET a 1 book_start.${at})
      list(GET a 2 book_end.${at})
      list(GET b 1 your_start.${at})
      list(GET b 2 your_end.${at})
      list(APPEND starts_b.${at} ${book_start.${at}})
      list(APPEND ends_b.${at} ${book_end.${at}})
      list(APPEND starts_y.${at} ${your_start.${at}})
      list(APPEND ends_y.${at} ${your_end.${at}})
      if(first_index STREQUAL "" AND NOT book_start.${at} EQUAL your_start.${at})
        set(first_index ${at})
        set(first_text "${text}")
        set(first_line ${number})
      endif()
    endforeach()
  endforeach()
  if(first_index STREQUAL "")
    return()
  endif()
  set(at ${first_index})
  foreach(list starts_b.${at} ends_b.${at} starts_y.${at} ends_y.${at})
    string(REPLACE ";" "," ${list} "${${list}}")
  endforeach()
  set(${out} "${at}|${first_text}|${first_line}|${starts_b.${at}}|${ends_b.${at}}|${starts_y.${at}}|${ends_y.${at}}" PARENT_SCOPE)
endfunction()

# all_same(list out): whether every number of a list joined with "," is the same.
function(all_same list out)
  string(REPLACE "," ";" list "${list}")
  list(REMOVE_DUPLICATES list)
  list(LENGTH list count)
  if(count EQUAL 1)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# A column aligned the other way: in the book its fields end at one column (right) or
# start at one (left), over several lines; in yours the other way round.
function(hint_column_alignment)
  field_columns(columns)
  if(columns STREQUAL "")
    return()
  endif()
  string(REPLACE "|" ";" columns "${columns}")
  list(GET columns 1 text)
  list(GET columns 3 book_starts)
  list(GET columns 4 book_ends)
  list(GET columns 5 your_starts)
  list(GET columns 6 your_ends)
  if(NOT book_starts MATCHES ",")
    return() # one line: no column to see
  endif()
  all_same("${book_starts}" book_left)
  all_same("${book_ends}" book_right)
  all_same("${your_starts}" your_left)
  all_same("${your_ends}" your_right)
  hex_to_text("${text}" shown)
  string(REGEX REPLACE ",.*" "" book_start "${book_starts}")
  string(REGEX REPLACE ",.*" "" book_end "${book_ends}")
  string(REGEX REPLACE ",.*" "" your_start "${your_starts}")
  string(REGEX REPLACE ",.*" "" your_end "${your_ends}")
  # Aligned the other way, a field keeps its width: the lines keep their lengths. (A
  # field with no width at all moves the columns after it instead.)
  list(GET columns 2 line)
  math(EXPR index "${line} - 1")
  list(GET book_lines ${index} book)
  list(GET your_lines ${index} yours)
  string(LENGTH "${book}" book_length)
  string(LENGTH "${yours}" your_length)
  if(NOT book_length EQUAL your_length)
    return()
  endif()
  if(book_right AND NOT book_left AND your_left AND NOT your_right)
    hint(column_not_right text "${shown}" book ${book_end} yours ${your_start})
  elseif(book_left AND NOT book_right AND your_right AND NOT your_left)
    hint(column_not_left text "${shown}" book ${book_start} yours ${your_end})
  endif()
endfunction()

# A column in another place: a field wider or narrower (setw), here or before it.
function(hint_column_position)
  field_columns(columns)
  if(columns STREQUAL "")
    return()
  endif()
  string(REPLACE "|" ";" columns "${columns}")
  list(GET columns 1 text)
  list(GET columns 2 line)
  list(GET columns 3 book_starts)
  list(GET columns 5 your_starts)
  string(REGEX REPLACE ",.*" "" book_start "${book_starts}")
  string(REGEX REPLACE ",.*" "" your_start "${your_starts}")
  hex_to_text("${text}" shown)
  if(your_start GREATER book_start)
    math(EXPR moved "${your_start} - ${book_start}")
    hint(column_right line ${line} text "${shown}" book ${book_start} yours ${your_start}
      moved ${moved})
  else()
    math(EXPR moved "${book_start} - ${your_start}")
    hint(column_left line ${line} text "${shown}" book ${book_start} yours ${your_start}
      moved ${moved})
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
  has_bytes("${your_content}" 00 nul)
  if(nul)
    hint(nul_in_line line ${number})
  endif()
endfunction()

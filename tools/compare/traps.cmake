# Each program's own traps: slips that a reader retyping a program of the book plausibly
# makes, which change a value and leave the layout as it is. A teacher who sees "2499"
# under the book's "2500" knows at once what was typed; the hint traps does the same, and
# is asked first of the hints about the text as a whole (see hint_order in hints.cmake).
#
# Where a program's text is fixed, its traps are the rows of a table, the function
# hint_<program>_traps, asked in order:
#
#   trap(slips hint(key [name value]...))
#
# slips names the slips that print the trap's text, joined by "+"; the texts they print
# were recorded from real builds of them, in tests/compare/traps/<program>/<slip>.txt,
# and are the same for each slip of a row (tests/compare/traps/slips.cmake makes each
# slip, and a CI lane checks that it still prints that text). When your text is that
# text, the row gives its hint: a key of the message catalogue, and the values of its
# placeholders (three at most), the book's statements to look at among them.
#
# gridmax's values come from the C library's rand, so its traps are relations between
# your values and the book's: a function each, hint_gridmax_<name>, asked in the order of
# gridmax_traps below. Values that are the book's without their halves are not among
# them: the hint integer_division names that slip already.
#
# Only the table of your program is read, so that the others cost nothing.

# The hint: the first trap of your program that your text shows.
function(hint_traps)
  if(name IN_LIST programs)
    call_hint(${name}_traps)
  endif()
endfunction()

# trap(slips hint ( key [name value]... )): one row of a table; it gives its hint when
# your text is the one its slips print, and no row before it has given one.
function(trap slips)
  get_property(answered GLOBAL PROPERTY compare.hint.key)
  if(NOT answered STREQUAL "")
    return()
  endif()
  math(EXPR last "${ARGC} - 1")
  if(NOT ARGV1 STREQUAL "hint" OR NOT ARGV2 STREQUAL "(" OR NOT "${ARGV${last}}" STREQUAL ")")
    message(FATAL_ERROR "trap(${slips}): the row's hint(...) is missing")
  endif()
  string(REPLACE "+" ";" slips "${slips}")
  list(GET slips 0 slip)
  set(file "${source_dir}/tests/compare/traps/${name}/${slip}.txt")
  if(NOT EXISTS "${file}")
    return()
  endif()
  read_hex("${file}" hex)
  if(NOT hex STREQUAL your_hex)
    return()
  endif()
  # The values by index, not as a list: a statement holds a ";", which a list would cut.
  math(EXPR pairs "(${ARGC} - 5) / 2")
  if(pairs EQUAL 0)
    hint(${ARGV3})
  elseif(pairs EQUAL 1)
    hint(${ARGV3} ${ARGV4} "${ARGV5}")
  elseif(pairs EQUAL 2)
    hint(${ARGV3} ${ARGV4} "${ARGV5}" ${ARGV6} "${ARGV7}")
  else()
    hint(${ARGV3} ${ARGV4} "${ARGV5}" ${ARGV6} "${ARGV7}" ${ARGV8} "${ARGV9}")
  endif()
endfunction()

# ---------------------------------------------------------------------------------------
# oddsum

function(hint_oddsum_traps)
  trap(starts_at_0+starts_at_2
    hint(trap_oddsum_even statement "int i = 1, suma = 0;"))
  trap(starts_at_3
    hint(trap_oddsum_without_1 statement "int i = 1, suma = 0;"))
  trap(sum_starts_at_1
    hint(trap_oddsum_sum_from_1 statement "int i = 1, suma = 0;"))
  trap(stops_before_99
    hint(trap_oddsum_without_99 statement "} while (i <= 99);"))
  trap(stops_after_101
    hint(trap_oddsum_with_101 statement "} while (i <= 99);"))
  trap(bound_9
    hint(trap_oddsum_to_9 statement "} while (i <= 99);"))
  trap(test_reversed
    hint(trap_oddsum_once statement "} while (i <= 99);"))
  trap(steps_by_1+i_plus_plus
    hint(trap_oddsum_every_number statement "i += 2;"))
  trap(times_for_plus_i
    hint(trap_oddsum_powers statement "i += 2;"))
  trap(assigns_sum+equals_plus
    hint(trap_oddsum_last_alone statement "suma += i;"))
  trap(times_for_plus+sum_not_stored
    hint(trap_oddsum_zero statement "suma += i;"))
  trap(minus_for_plus
    hint(trap_oddsum_negative statement "suma += i;"))
  trap(counts_terms
    hint(trap_oddsum_count statement "suma += i;"))
  trap(adds_after_step
    hint(trap_oddsum_step_first statement "suma += i;" statement2 "i += 2;"))
  trap(prints_i
    hint(trap_oddsum_prints_i statement "cout << suma << endl;"))
  trap(bound_999
    hint(trap_oddsum_to_999 statement "} while (i <= 99);"))
  trap(prints_in_loop
    hint(trap_oddsum_in_loop statement "cout << suma << endl;" statement2 "} while (i <= 99);"))
  trap(prints_in_loop_too
    hint(trap_oddsum_in_loop statement "cout << suma << endl;" statement2 "} while (i <= 99);"))
endfunction()

# ---------------------------------------------------------------------------------------
# langtour

function(hint_langtour_traps)
  trap(index_0
    hint(trap_langtour_index_0 statement "char car = sTexto[1];"))
  trap(index_2
    hint(trap_langtour_index_2 statement "char car = sTexto[1];"))
  trap(index_3
    hint(trap_langtour_index_3 statement "char car = sTexto[1];"))
  trap(car_int+car_cast
    hint(trap_langtour_code statement "char car = sTexto[1];" statement2 "cout << car << endl;"))
  trap(quoted_dato2
    hint(trap_langtour_quoted line 1 name dato2 statement "cout << dato2 << endl;"))
  trap(quoted_sTexto
    hint(trap_langtour_quoted line 2 name sTexto statement "cout << sTexto << endl;"))
  trap(quoted_car
    hint(trap_langtour_quoted line 3 name car statement "cout << car << endl;"))
  trap(quoted_Apellidos
    hint(trap_langtour_quoted line 4 name Apellidos statement "cout << Apellidos << endl;"))
  trap(no_test_call
    hint(trap_langtour_no_call statement "Test();"))
  trap(test_call_first
    hint(trap_langtour_call_first statement "Test();"))
  trap(no_surname+prints_before_set+prints_nombre
    hint(trap_langtour_empty_surname statement "Apellidos = \"Zorbanel\";"
         statement2 "cout << Apellidos << endl;"))
endfunction()

# ---------------------------------------------------------------------------------------
# dotleader

function(hint_dotleader_traps)
  set(loop
    "for (int i = 0; static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0]); i++)")
  set(amount "<< right << setw(10) << setprecision(2) << coef[i]")
  trap(starts_at_1
    hint(trap_dotleader_from_1 statement "${loop}"))
  trap(stops_at_4
    hint(trap_dotleader_to_4 statement "${loop}"))
  trap(no_fixed+fixed_after_loop
    hint(trap_dotleader_no_fixed statement "cout << fixed;"))
  trap(no_setprecision
    hint(trap_dotleader_no_precision statement "${amount}"))
  trap(precision_after
    hint(trap_dotleader_precision_after statement "${amount}"))
  trap(fill_after_name
    hint(trap_dotleader_fill_after statement
         "cout << left << setw(15) << setfill('.') << prov[i]"))
  trap(columns_swapped
    hint(trap_dotleader_swapped statement "cout << left << setw(15) << setfill('.') << prov[i]"
         statement2 "${amount}"))
  trap(amount_index_1
    hint(trap_dotleader_index_1 shown coef[1] statement "coef[i]"))
  trap(name_index_1
    hint(trap_dotleader_index_1 shown prov[1] statement "prov[i]"))
endfunction()

# ---------------------------------------------------------------------------------------
# tempchart

function(hint_tempchart_traps)
  set(test "while (nGradosCentigrados <= SUP)")
  set(call "GradosFahrenheit = convertir(nGradosCentigrados);")
  set(step "nGradosCentigrados += incremento;")
  set(formula "gfahr = static_cast<float>(gcent * 1.8 + 32);")
  trap(no_start
    hint(trap_tempchart_from_0 statement "nGradosCentigrados = INF;"))
  trap(inf_positive
    hint(trap_tempchart_from_30 statement "const int INF = -30;"))
  trap(starts_at_sup
    hint(trap_tempchart_from_sup statement "nGradosCentigrados = INF;"))
  trap(bound_inf
    hint(trap_tempchart_to_inf statement "${test}"))
  trap(test_reversed
    hint(trap_tempchart_no_row statement "${test}"))
  trap(no_conversion+result_dropped
    hint(trap_tempchart_zeros statement "${call}"))
  trap(converts_after
    hint(trap_tempchart_late statement "${call}"))
  trap(steps_first
    hint(trap_tempchart_step_first statement "${step}"))
  trap(steps_before_print
    hint(trap_tempchart_step_early statement "${step}"))
  trap(step_5
    hint(trap_tempchart_step_5 statement "int incremento = 6;"))
  trap(comma_for_point
    hint(trap_tempchart_comma statement "${formula}"))
  trap(plus_for_times
    hint(trap_tempchart_plus statement "${formula}"))
  trap(minus_for_plus
    hint(trap_tempchart_minus statement "${formula}"))
  trap(point_dropped
    hint(trap_tempchart_18 statement "${formula}"))
  trap(nine_fifths
    hint(trap_tempchart_nine_fifths statement "${formula}"))
  trap(int_result+int_gfahr
    hint(trap_tempchart_int_result statement "float convertir(int gcent)"
         statement2 "float gfahr;"))
  trap(int_fahrenheit
    hint(trap_tempchart_int_variable statement "float GradosFahrenheit = 0;"))
endfunction()

# ---------------------------------------------------------------------------------------
# doubler

function(hint_doubler_traps)
  set(call "mult2(a, nElementos);")
  set(doubling "matrizX[i] = matrizX[i] * 2;")
  trap(no_call+product_not_stored+call_after_print
    hint(trap_doubler_not_doubled statement "${call}" statement2 "${doubling}"))
  trap(plus_for_times
    hint(trap_doubler_plus statement "${doubling}"))
  trap(doubles_from_1
    hint(trap_doubler_first_kept statement "for (int i = 0; i < n; i++)"))
  trap(doubles_to_n_1+hands_one_fewer
    hint(trap_doubler_last_kept statement "for (int i = 0; i < n; i++)" statement2 "${call}"))
  trap(list_short
    hint(trap_doubler_list_short statement "int a[4] = {10, 20, 30, 40};"))
  trap(prints_from_1
    hint(trap_doubler_first_missing statement "for (int i = 0; i < nElementos; i++)"))
  trap(prints_to_n_1
    hint(trap_doubler_last_missing statement "for (int i = 0; i < nElementos; i++)"))
  trap(prints_index_1
    hint(trap_doubler_index_1 statement "cout << a[i] << \" \";"))
  trap(prints_i
    hint(trap_doubler_indexes statement "cout << a[i] << \" \";"))
  trap(no_blank
    hint(trap_doubler_no_blank statement "cout << a[i] << \" \";"))
endfunction()

# ---------------------------------------------------------------------------------------
# gridmax: relations to the book's values

# The relations, in the order they are asked; the first that holds gives the hint.
set(gridmax_traps minimum last_value first_value int_max not_halved remainder_10 by_columns
  shape no_width)

# Your text read once for all the relations, then the relations.
function(hint_gridmax_traps)
  reference_table()
  own_table()
  foreach(relation IN LISTS gridmax_traps)
    call_hint(gridmax_${relation})
    get_property(key GLOBAL PROPERTY compare.hint.key)
    if(NOT key STREQUAL "")
      return()
    endif()
  endforeach()
endfunction()

# number_text(hex out): the text of hex as far as numbers go: digits, points, blanks and
# colons as they are, and any other byte as "?". Made with a few replacements over the
# whole text, not byte by byte: gridmax's text is long, and the tool must stay quick.
function(number_text hex out)
  string(REGEX REPLACE "(..)" "\\1 " text "${hex}")
  # Each replacement takes a byte with the blank after it, so that the next can only
  # start at a byte of its own.
  string(REGEX REPLACE "3([0-9]) " "\\1" text "${text}")
  string(REPLACE "2e " "." text "${text}")
  string(REPLACE "3a " ":" text "${text}")
  string(REPLACE "20 " "_" text "${text}")
  string(REGEX REPLACE "[0-9a-f][0-9a-f] " "?" text "${text}")
  string(REPLACE "_" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# grid_values(lines first count out_values out_widths): the values of count lines from
# index first, in halves (1.50 is 3), and how many values each line holds; a value that
# is not a number with two decimals, 00 or 50, is "?".
function(grid_values lines first count out_values out_widths)
  set(values "")
  set(widths "")
  math(EXPR last "${first} + ${count} - 1")
  foreach(index RANGE ${first} ${last})
    line_at("${lines}" ${index} line)
    set(numbers "")
    if(NOT line STREQUAL "-")
      string(REGEX REPLACE "0a$" "" line "${line}")
      number_text("${line}" line_text)
      string(REGEX MATCHALL "[^ ]+" numbers "${line_text}")
    endif()
    list(LENGTH numbers width)
    list(APPEND widths ${width})
    foreach(number IN LISTS numbers)
      if(number MATCHES "^([0-9]+)\\.(00|50)$")
        math(EXPR halves "${CMAKE_MATCH_1} * 2")
        if(CMAKE_MATCH_2 STREQUAL "50")
          math(EXPR halves "${halves} + 1")
        endif()
        list(APPEND values ${halves})
      else()
        list(APPEND values "?")
      endif()
    endforeach()
  endforeach()
  set(${out_values} "${values}" PARENT_SCOPE)
  set(${out_widths} "${widths}" PARENT_SCOPE)
endfunction()

# largest_line(lines index out): the number at the end of the line at index, the line of
# the largest value ("" when it has none).
function(largest_line lines index out)
  line_at("${lines}" ${index} line)
  string(REGEX REPLACE "0a$" "" line "${line}")
  number_text("${line}" text)
  set(number "")
  if(text MATCHES ": ([0-9]+(\\.[0-9]+)?)$")
    set(number "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${number}" PARENT_SCOPE)
endfunction()

# as_text(halves out): a value in halves as the book writes it, 3 as 1.50.
function(as_text halves out)
  math(EXPR units "${halves} / 2")
  math(EXPR tenths "${halves} % 2 * 5")
  set(${out} "${units}.${tenths}0" PARENT_SCOPE)
endfunction()

# own_table(): for the relations about the largest value, sets table to your 50 values in
# halves, and largest, smallest, initial and final to the largest, the smallest, the first
# and the last of them, and your_largest to the number on your last line; table is ""
# unless your table is the book's (the reference's values, or with the layout alone your
# own, laid out as the book lays them out), and only your last line differs.
macro(own_table)
  set(table "")
  list(LENGTH your_lines grid_count)
  if(grid_count EQUAL 6 AND book_count EQUAL 6 AND NOT your_table STREQUAL "")
    list(SUBLIST your_lines 0 5 your_rows)
    list(SUBLIST book_lines 0 5 book_rows)
    largest_line("${your_lines}" 5 your_largest)
    if(your_rows STREQUAL book_rows AND NOT your_largest STREQUAL "")
      set(table "${your_table}")
      list(GET table 0 initial)
      list(GET table -1 final)
      set(largest ${initial})
      set(smallest ${initial})
      foreach(value IN LISTS table)
        if(value GREATER largest)
          set(largest ${value})
        elseif(value LESS smallest)
          set(smallest ${value})
        endif()
      endforeach()
    endif()
  endif()
endmacro()

# largest_is(which out): whether the number on your last line is the value which
# (smallest, final or initial) of your table, and that alone of the three, and less than
# the largest. Where two of them are the same value, the slip cannot be told, and no
# trap is named.
function(largest_is which out)
  set(${out} FALSE PARENT_SCOPE)
  if(table STREQUAL "" OR NOT ${${which}} LESS largest)
    return()
  endif()
  foreach(other smallest final initial)
    if(NOT other STREQUAL which AND ${${other}} EQUAL ${${which}})
      return()
    endif()
  endforeach()
  as_text(${${which}} text)
  if(your_largest STREQUAL text)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The largest value is the smallest: the comparison is the wrong way round.
function(hint_gridmax_minimum)
  largest_is(smallest found)
  if(found)
    as_text(${largest} book)
    hint(trap_gridmax_minimum yours ${your_largest} largest ${book}
      statement "if (matriz2d[fila][col] > max)")
  endif()
endfunction()

# The largest value is the last: every value was stored in max, as an if ended by ";"
# does.
function(hint_gridmax_last_value)
  largest_is(final found)
  if(found)
    as_text(${largest} book)
    hint(trap_gridmax_last_value yours ${your_largest} largest ${book}
      statement "if (matriz2d[fila][col] > max)")
  endif()
endfunction()

# The largest value is the first: max never changed after max = matriz2d[0][0].
function(hint_gridmax_first_value)
  largest_is(initial found)
  if(found)
    as_text(${largest} book)
    hint(trap_gridmax_first_value yours ${your_largest} largest ${book}
      statement "max = matriz2d[fila][col];")
  endif()
endfunction()

# The largest value has no decimals, and is the largest cut to a whole number: max is an
# int.
function(hint_gridmax_int_max)
  if(table STREQUAL "" OR NOT your_largest MATCHES "^[0-9]+$")
    return()
  endif()
  math(EXPR whole "${largest} / 2")
  if(your_largest EQUAL whole)
    as_text(${largest} book)
    hint(trap_gridmax_int_max yours ${your_largest} largest ${book} statement "double max = 0;")
  endif()
endfunction()

# reference_table(): for the relations between your table and the book's, sets
# your_table to the values of your five rows of ten, in halves, and book_table to the
# reference's; your_table is "" unless all 50 are known, and book_table "" unless the
# reference was run too (not the layout alone) and its 50 are known.
macro(reference_table)
  set(book_table "")
  grid_values("${your_lines}" 0 5 your_table your_widths)
  if("?" IN_LIST your_table OR NOT your_widths STREQUAL "10;10;10;10;10")
    set(your_table "")
  elseif(NOT layout_only AND book_count EQUAL 6)
    list(SUBLIST your_lines 0 5 your_rows)
    list(SUBLIST book_lines 0 5 book_rows)
    if(your_rows STREQUAL book_rows)
      set(book_table "${your_table}")
    else()
      grid_values("${book_lines}" 0 5 book_table widths)
      if("?" IN_LIST book_table)
        set(book_table "")
      endif()
    endif()
  endif()
endmacro()

# Your values are twice the book's: the division by 2.0 is missing. With the layout
# alone, your values are whole numbers, none above 19 and one at least 10.
function(hint_gridmax_not_halved)
  if(your_table STREQUAL "")
    return()
  endif()
  set(largest 0)
  foreach(at RANGE 49)
    list(GET your_table ${at} yours)
    math(EXPR odd "${yours} % 2")
    if(odd OR yours GREATER 38)
      return()
    endif()
    if(NOT book_table STREQUAL "")
      list(GET book_table ${at} book)
      math(EXPR twice "${book} * 2")
      if(NOT yours EQUAL twice)
        return()
      endif()
    endif()
    if(yours GREATER largest)
      set(largest ${yours})
    endif()
  endforeach()
  if(largest GREATER_EQUAL 20 OR NOT book_table STREQUAL "" AND largest GREATER 0)
    as_text(${largest} shown)
    hint(trap_gridmax_not_halved largest ${shown}
      statement "matriz2d[fila][col] = static_cast<double>(rand() % 20) / 2.0;")
  endif()
endfunction()

# Your values are the book's, 5.00 less where the book's are 5.00 or more: the remainder
# is taken with 10, not 20.
function(hint_gridmax_remainder_10)
  if(book_table STREQUAL "" OR your_table STREQUAL book_table)
    return()
  endif()
  foreach(at RANGE 49)
    list(GET book_table ${at} book)
    list(GET your_table ${at} yours)
    set(expected ${book})
    if(book GREATER_EQUAL 10)
      math(EXPR expected "${book} - 10")
    endif()
    if(NOT yours EQUAL expected)
      return()
    endif()
  endforeach()
  hint(trap_gridmax_remainder_10
    statement "matriz2d[fila][col] = static_cast<double>(rand() % 20) / 2.0;")
endfunction()

# Your rows hold the book's values column by column: the filling loops are swapped.
function(hint_gridmax_by_columns)
  if(book_table STREQUAL "" OR your_table STREQUAL book_table)
    return()
  endif()
  foreach(row RANGE 4)
    foreach(col RANGE 9)
      math(EXPR at "${row} * 10 + ${col}")
      math(EXPR drawn "${col} * 5 + ${row}")
      list(GET your_table ${at} yours)
      list(GET book_table ${drawn} book)
      if(NOT yours EQUAL book)
        return()
      endif()
    endforeach()
  endforeach()
  hint(trap_gridmax_by_columns statement "for (fila = 0; fila < filas; fila++)"
    statement2 "for (col = 0; col < columnas; col++)")
endfunction()

# Ten rows of five values: filas and columnas are swapped. With the reference, the values
# must be its own, in the same order.
function(hint_gridmax_shape)
  list(LENGTH your_lines count)
  if(NOT count EQUAL 11)
    return()
  endif()
  grid_values("${your_lines}" 0 10 your_table widths)
  if("?" IN_LIST your_table OR NOT widths STREQUAL "5;5;5;5;5;5;5;5;5;5")
    return()
  endif()
  if(NOT layout_only)
    grid_values("${book_lines}" 0 5 book_table widths)
    if(NOT your_table STREQUAL book_table)
      return()
    endif()
  endif()
  hint(trap_gridmax_shape statement "const int filas = 5;"
    statement2 "const int columnas = 10;")
endfunction()

# Your rows are ten values each, written one against the next with no blank between them
# ("1.503.008.50..."): the field width, which puts the blanks before each value, is
# missing. This holds whatever values were drawn, with the reference or without it.
function(hint_gridmax_no_width)
  set(value "[0-9]\\.[05]0")
  foreach(row RANGE 4)
    list(LENGTH your_lines count)
    if(NOT row LESS count)
      return()
    endif()
    list(GET your_lines ${row} line)
    hex_to_text("${line}" text)
    if(NOT text MATCHES "^${value}${value}${value}${value}${value}${value}${value}${value}${value}${value}\n$")
      return()
    endif()
  endforeach()
  hint(trap_gridmax_no_width
    statement "cout << fixed << setw(7) << setprecision(2) << matriz2d[fila][col];")
endfunction()

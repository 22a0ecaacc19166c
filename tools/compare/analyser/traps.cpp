// Each program's own traps: slips that a reader retyping a program of the book plausibly
// makes, which change a value and leave the layout as it is. A teacher who sees "2499"
// under the book's "2500" knows at once what was typed; the hint traps does the same, and
// is asked first of the hints about the text as a whole (see the order in analysis.cpp).
//
// Where a program's text is fixed, its traps are the rows of a table, asked in order: the
// slips that print the trap's text, joined by "+", the key of the hint, and the values of
// its placeholders (three at most), the book's statements to look at among them. The
// texts the slips print were recorded from real builds of them (the check's data,
// tools/compare/traps/<program>/<slip>.txt, built into the program: see trap_text), and
// are the same for each slip of a row; when your text is that of the row's first slip,
// the row gives its hint.
//
// gridmax's values come from the C library's rand, so its traps are relations between
// your values and the book's, asked in the order of gridmax_traps below. Values that are
// the book's without their halves are not among them: the hint integer_division names
// that slip already.
//
// Only the table of your program is read, so that the others cost nothing.
#include "analysis.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace compare {

namespace {

// ---------------------------------------------------------------------------------------
// The tables

// A placeholder's name and value; a row's unused pairs have no name.
struct Pair {
  const char* name;
  const char* value;
};

// One row of a table: the slips that print its text, and its hint.
struct Trap {
  const char* slips;
  Key key;
  Pair values[3];
};

const Trap oddsum_traps[] = {
    {"starts_at_0+starts_at_2", Key::trap_oddsum_even, {{"statement", "int i = 1, suma = 0;"}}},
    {"starts_at_3", Key::trap_oddsum_without_1, {{"statement", "int i = 1, suma = 0;"}}},
    {"sum_starts_at_1", Key::trap_oddsum_sum_from_1, {{"statement", "int i = 1, suma = 0;"}}},
    {"stops_before_99", Key::trap_oddsum_without_99, {{"statement", "} while (i <= 99);"}}},
    {"stops_after_101", Key::trap_oddsum_with_101, {{"statement", "} while (i <= 99);"}}},
    {"bound_9", Key::trap_oddsum_to_9, {{"statement", "} while (i <= 99);"}}},
    {"test_reversed", Key::trap_oddsum_once, {{"statement", "} while (i <= 99);"}}},
    {"steps_by_1+i_plus_plus", Key::trap_oddsum_every_number, {{"statement", "i += 2;"}}},
    {"times_for_plus_i", Key::trap_oddsum_powers, {{"statement", "i += 2;"}}},
    {"assigns_sum+equals_plus", Key::trap_oddsum_last_alone, {{"statement", "suma += i;"}}},
    {"times_for_plus+sum_not_stored", Key::trap_oddsum_zero, {{"statement", "suma += i;"}}},
    {"minus_for_plus", Key::trap_oddsum_negative, {{"statement", "suma += i;"}}},
    {"counts_terms", Key::trap_oddsum_count, {{"statement", "suma += i;"}}},
    {"adds_after_step",
     Key::trap_oddsum_step_first,
     {{"statement", "suma += i;"}, {"statement2", "i += 2;"}}},
    {"prints_i", Key::trap_oddsum_prints_i, {{"statement", "cout << suma << endl;"}}},
    {"bound_999", Key::trap_oddsum_to_999, {{"statement", "} while (i <= 99);"}}},
    {"prints_in_loop",
     Key::trap_oddsum_in_loop,
     {{"statement", "cout << suma << endl;"}, {"statement2", "} while (i <= 99);"}}},
    {"prints_in_loop_too",
     Key::trap_oddsum_in_loop,
     {{"statement", "cout << suma << endl;"}, {"statement2", "} while (i <= 99);"}}},
};

const Trap langtour_traps[] = {
    {"index_0", Key::trap_langtour_index_0, {{"statement", "char car = sTexto[1];"}}},
    {"index_2", Key::trap_langtour_index_2, {{"statement", "char car = sTexto[1];"}}},
    {"index_3", Key::trap_langtour_index_3, {{"statement", "char car = sTexto[1];"}}},
    {"car_int+car_cast",
     Key::trap_langtour_code,
     {{"statement", "char car = sTexto[1];"}, {"statement2", "cout << car << endl;"}}},
    {"quoted_dato2",
     Key::trap_langtour_quoted,
     {{"line", "1"}, {"name", "dato2"}, {"statement", "cout << dato2 << endl;"}}},
    {"quoted_sTexto",
     Key::trap_langtour_quoted,
     {{"line", "2"}, {"name", "sTexto"}, {"statement", "cout << sTexto << endl;"}}},
    {"quoted_car",
     Key::trap_langtour_quoted,
     {{"line", "3"}, {"name", "car"}, {"statement", "cout << car << endl;"}}},
    {"quoted_Apellidos",
     Key::trap_langtour_quoted,
     {{"line", "4"}, {"name", "Apellidos"}, {"statement", "cout << Apellidos << endl;"}}},
    {"no_test_call", Key::trap_langtour_no_call, {{"statement", "Test();"}}},
    {"test_call_first", Key::trap_langtour_call_first, {{"statement", "Test();"}}},
    {"no_surname+prints_before_set+prints_nombre",
     Key::trap_langtour_empty_surname,
     {{"statement", "Apellidos = \"Zorbanel\";"}, {"statement2", "cout << Apellidos << endl;"}}},
};

const char* const dotleader_loop =
    "for (int i = 0; static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0]); i++)";
const char* const dotleader_amount = "<< right << setw(10) << setprecision(2) << coef[i]";
const char* const dotleader_name = "cout << left << setw(15) << setfill('.') << prov[i]";

const Trap dotleader_traps[] = {
    {"starts_at_1", Key::trap_dotleader_from_1, {{"statement", dotleader_loop}}},
    {"stops_at_4", Key::trap_dotleader_to_4, {{"statement", dotleader_loop}}},
    {"no_fixed+fixed_after_loop", Key::trap_dotleader_no_fixed, {{"statement", "cout << fixed;"}}},
    {"no_setprecision", Key::trap_dotleader_no_precision, {{"statement", dotleader_amount}}},
    {"precision_after", Key::trap_dotleader_precision_after, {{"statement", dotleader_amount}}},
    {"fill_after_name", Key::trap_dotleader_fill_after, {{"statement", dotleader_name}}},
    {"columns_swapped",
     Key::trap_dotleader_swapped,
     {{"statement", dotleader_name}, {"statement2", dotleader_amount}}},
    {"amount_index_1",
     Key::trap_dotleader_index_1,
     {{"shown", "coef[1]"}, {"statement", "coef[i]"}}},
    {"name_index_1", Key::trap_dotleader_index_1, {{"shown", "prov[1]"}, {"statement", "prov[i]"}}},
};

const char* const tempchart_test = "while (nGradosCentigrados <= SUP)";
const char* const tempchart_call = "GradosFahrenheit = convertir(nGradosCentigrados);";
const char* const tempchart_step = "nGradosCentigrados += incremento;";
const char* const tempchart_formula = "gfahr = static_cast<float>(gcent * 1.8 + 32);";

const Trap tempchart_traps[] = {
    {"no_start", Key::trap_tempchart_from_0, {{"statement", "nGradosCentigrados = INF;"}}},
    {"inf_positive", Key::trap_tempchart_from_30, {{"statement", "const int INF = -30;"}}},
    {"starts_at_sup", Key::trap_tempchart_from_sup, {{"statement", "nGradosCentigrados = INF;"}}},
    {"bound_inf", Key::trap_tempchart_to_inf, {{"statement", tempchart_test}}},
    {"test_reversed", Key::trap_tempchart_no_row, {{"statement", tempchart_test}}},
    {"no_conversion+result_dropped", Key::trap_tempchart_zeros, {{"statement", tempchart_call}}},
    {"converts_after", Key::trap_tempchart_late, {{"statement", tempchart_call}}},
    {"steps_first", Key::trap_tempchart_step_first, {{"statement", tempchart_step}}},
    {"steps_before_print", Key::trap_tempchart_step_early, {{"statement", tempchart_step}}},
    {"step_5", Key::trap_tempchart_step_5, {{"statement", "int incremento = 6;"}}},
    {"comma_for_point", Key::trap_tempchart_comma, {{"statement", tempchart_formula}}},
    {"plus_for_times", Key::trap_tempchart_plus, {{"statement", tempchart_formula}}},
    {"minus_for_plus", Key::trap_tempchart_minus, {{"statement", tempchart_formula}}},
    {"point_dropped", Key::trap_tempchart_18, {{"statement", tempchart_formula}}},
    {"nine_fifths", Key::trap_tempchart_nine_fifths, {{"statement", tempchart_formula}}},
    {"int_result+int_gfahr",
     Key::trap_tempchart_int_result,
     {{"statement", "float convertir(int gcent)"}, {"statement2", "float gfahr;"}}},
    {"int_fahrenheit",
     Key::trap_tempchart_int_variable,
     {{"statement", "float GradosFahrenheit = 0;"}}},
};

const char* const doubler_call = "mult2(a, nElementos);";
const char* const doubler_doubling = "matrizX[i] = matrizX[i] * 2;";

const Trap doubler_traps[] = {
    {"no_call+product_not_stored+call_after_print",
     Key::trap_doubler_not_doubled,
     {{"statement", doubler_call}, {"statement2", doubler_doubling}}},
    {"plus_for_times", Key::trap_doubler_plus, {{"statement", doubler_doubling}}},
    {"doubles_from_1",
     Key::trap_doubler_first_kept,
     {{"statement", "for (int i = 0; i < n; i++)"}}},
    {"doubles_to_n_1+hands_one_fewer",
     Key::trap_doubler_last_kept,
     {{"statement", "for (int i = 0; i < n; i++)"}, {"statement2", doubler_call}}},
    {"list_short", Key::trap_doubler_list_short, {{"statement", "int a[4] = {10, 20, 30, 40};"}}},
    {"prints_from_1",
     Key::trap_doubler_first_missing,
     {{"statement", "for (int i = 0; i < nElementos; i++)"}}},
    {"prints_to_n_1",
     Key::trap_doubler_last_missing,
     {{"statement", "for (int i = 0; i < nElementos; i++)"}}},
    {"prints_index_1", Key::trap_doubler_index_1, {{"statement", "cout << a[i] << \" \";"}}},
    {"prints_i", Key::trap_doubler_indexes, {{"statement", "cout << a[i] << \" \";"}}},
    {"no_blank", Key::trap_doubler_no_blank, {{"statement", "cout << a[i] << \" \";"}}},
};

// The text with each CR LF taken for LF.
Bytes crlf_to_lf(const Bytes& text) {
  Bytes out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      ++at;
    }
    out += text[at];
  }
  return out;
}

// The text of a row: the recorded text of the first of its slips, read as your text was
// (read_limit bytes at most, CR LF taken for LF where the programs are Windows ones);
// false when it was not recorded.
bool row_text(const Texts& texts, const char* slips, Bytes& text) {
  std::string slip(slips);
  slip = slip.substr(0, slip.find('+'));
  if (!trap_text(texts.name, slip, text)) {
    return false;
  }
  const Run& run = *texts.run;
  if (text.size() > run.read_limit) {
    text.resize(static_cast<std::size_t>(run.read_limit));
  }
  if (run.crlf) {
    text = crlf_to_lf(text);
  }
  return true;
}

// The first row of the table whose text is yours gives its hint; false when none is.
template <std::size_t count>
bool first_trap(const Texts& texts, const Trap (&table)[count], Hint& out) {
  for (std::size_t row = 0; row < count; ++row) {
    const Trap& trap = table[row];
    Bytes text;
    if (!row_text(texts, trap.slips, text) || text != texts.yours) {
      continue;
    }
    out.key = trap.key;
    out.values.clear();
    for (const Pair& pair : trap.values) {
      if (pair.name != nullptr) {
        out.values.push_back({pair.name, pair.value});
      }
    }
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// gridmax: relations to the book's values
//
// A value is held in halves (1.50 is 3), as a 64-bit number that wraps on overflow, and
// two values are compared as doubles: that is how the CMake tool reckons and compares
// them, and the reports of the two must be the same.

typedef std::vector<std::int64_t> Halves;

// The value as a comparison reads it: a double.
double number(std::int64_t value) { return static_cast<double>(value); }

// The largest 64-bit number, as an unsigned one.
const std::uint64_t largest_64 =
    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// The 64-bit number whose bits are those of value.
std::int64_t wrapped(std::uint64_t value) {
  if (value <= largest_64) {
    return static_cast<std::int64_t>(value);
  }
  return -static_cast<std::int64_t>(~value) - 1;
}

// Whether the byte is an ASCII digit.
bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }

// Whether text is one digit or more, and nothing else.
bool all_digits(const std::string& text) {
  if (text.empty()) {
    return false;
  }
  for (char byte : text) {
    if (!is_digit(byte)) {
      return false;
    }
  }
  return true;
}

// The line without its line end.
Bytes content(const Bytes& line) {
  if (!line.empty() && line[line.size() - 1] == '\n') {
    return line.substr(0, line.size() - 1);
  }
  return line;
}

// The text of the bytes as far as numbers go: digits, points, blanks and colons as they
// are, and any other byte as "?".
std::string number_text(const Bytes& bytes) {
  std::string text(bytes);
  for (char& byte : text) {
    if (!is_digit(byte) && byte != '.' && byte != ' ' && byte != ':') {
      byte = '?';
    }
  }
  return text;
}

// The value of a number with two decimals, 00 or 50, in halves; false for any other text
// ("?"), and for one above the largest 64-bit number (where the CMake tool stops).
bool halves_of(const std::string& number, std::int64_t& halves) {
  const std::size_t point = number.find('.');
  if (point == std::string::npos || point == 0 || number.size() != point + 3 ||
      (number.compare(point + 1, 2, "00") != 0 && number.compare(point + 1, 2, "50") != 0)) {
    return false;
  }
  std::uint64_t units = 0;
  for (std::size_t at = 0; at < point; ++at) {
    if (!is_digit(number[at])) {
      return false;
    }
    const std::uint64_t digit = static_cast<std::uint64_t>(number[at] - '0');
    if (units > (largest_64 - digit) / 10) {
      return false;
    }
    units = units * 10 + digit;
  }
  std::uint64_t twice = units * 2;
  if (number[point + 1] == '5') {
    twice += 1;
  }
  halves = wrapped(twice);
  return true;
}

// grid_values: the values of count lines from index first, in halves, and how many values
// each line holds; false when one of them is not a number with two decimals, 00 or 50.
bool grid_values(const Lines& lines, std::size_t first, std::size_t count, Halves& values,
                 std::vector<std::size_t>& widths) {
  values.clear();
  widths.clear();
  bool known = true;
  for (std::size_t index = first; index < first + count; ++index) {
    std::size_t width = 0;
    if (index < lines.size()) {
      const std::string text = number_text(content(lines[index]));
      std::size_t at = 0;
      while (at < text.size()) {
        if (text[at] == ' ') {
          ++at;
          continue;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) {
          end = text.size();
        }
        std::int64_t halves = 0;
        if (halves_of(text.substr(at, end - at), halves)) {
          values.push_back(halves);
        } else {
          values.push_back(0);
          known = false;
        }
        ++width;
        at = end;
      }
    }
    widths.push_back(width);
  }
  return known;
}

// Whether every width is the one given.
bool widths_are(const std::vector<std::size_t>& widths, std::size_t width) {
  for (std::size_t each : widths) {
    if (each != width) {
      return false;
    }
  }
  return true;
}

// largest_line: the number at the end of the line at index, the line of the largest value
// ("" when it has none): a number after ": ", with a point and digits or without.
std::string largest_line(const Lines& lines, std::size_t index) {
  const std::string text = number_text(content(line_at(lines, index)));
  std::size_t start = text.size();
  while (start > 0 && is_digit(text[start - 1])) {
    --start;
  }
  if (start == text.size()) {
    return "";
  }
  if (start > 0 && text[start - 1] == '.') {
    const std::size_t decimals = start;
    start = decimals - 1;
    while (start > 0 && is_digit(text[start - 1])) {
      --start;
    }
    if (start == decimals - 1) {
      return "";
    }
  }
  if (start < 2 || text.compare(start - 2, 2, ": ") != 0) {
    return "";
  }
  return text.substr(start);
}

// as_text: a value in halves as the book writes it, 3 as 1.50.
std::string as_text(std::int64_t halves) {
  return std::to_string(halves / 2) + "." + std::to_string(halves % 2 * 5) + "0";
}

// Your text read once for all the relations.
struct Grid {
  // reference_table: your_table holds the values of your five rows of ten, in halves, and
  // book_table the reference's; your_table is empty unless all 50 are known, and
  // book_table empty unless the reference was run too (not the layout alone) and its
  // values are known.
  Halves your_table, book_table;
  // own_table: for the relations about the largest value, table is true when your table
  // is the book's (the reference's values, or with the layout alone your own, laid out as
  // the book lays them out), and only your last line differs; then largest, smallest,
  // initial and last are the largest, the smallest, the first and the last of your
  // values, and your_largest the number on your last line.
  bool table = false;
  std::int64_t largest = 0, smallest = 0, initial = 0, last = 0;
  std::string your_largest;
};

// Whether the first five lines of the two are the same.
bool same_rows(const Lines& yours, const Lines& book) {
  for (std::size_t index = 0; index < 5; ++index) {
    if (index >= yours.size() || index >= book.size() || yours[index] != book[index]) {
      return false;
    }
  }
  return true;
}

// The values of your five rows of ten, and the reference's (see Grid).
void reference_table(const Texts& texts, Grid& grid) {
  std::vector<std::size_t> widths;
  const bool known = grid_values(texts.your_lines, 0, 5, grid.your_table, widths);
  if (!known || !widths_are(widths, 10)) {
    grid.your_table.clear();
  } else if (!texts.layout_only && texts.book_lines.size() == 6) {
    if (same_rows(texts.your_lines, texts.book_lines)) {
      grid.book_table = grid.your_table;
    } else if (!grid_values(texts.book_lines, 0, 5, grid.book_table, widths)) {
      grid.book_table.clear();
    }
  }
}

// Your largest value, smallest, first and last, and the number on your last line (see
// Grid).
void own_table(const Texts& texts, Grid& grid) {
  if (texts.your_lines.size() != 6 || texts.book_lines.size() != 6 || grid.your_table.empty()) {
    return;
  }
  grid.your_largest = largest_line(texts.your_lines, 5);
  if (!same_rows(texts.your_lines, texts.book_lines) || grid.your_largest.empty()) {
    return;
  }
  grid.table = true;
  grid.initial = grid.your_table.front();
  grid.last = grid.your_table.back();
  grid.largest = grid.initial;
  grid.smallest = grid.initial;
  for (std::int64_t value : grid.your_table) {
    if (number(value) > number(grid.largest)) {
      grid.largest = value;
    } else if (number(value) < number(grid.smallest)) {
      grid.smallest = value;
    }
  }
}

// Which of your values the number on your last line may be.
enum class Which { smallest, last, initial };

// largest_is: whether the number on your last line is the value which (smallest, last or
// initial) of your table, and that alone of the three, and less than the largest. Where
// two of them are the same value, the slip cannot be told, and no trap is named.
bool largest_is(const Grid& grid, Which which) {
  if (!grid.table) {
    return false;
  }
  const std::int64_t values[] = {grid.smallest, grid.last, grid.initial};
  const std::int64_t value = values[static_cast<std::size_t>(which)];
  if (!(number(value) < number(grid.largest))) {
    return false;
  }
  for (std::size_t other = 0; other < 3; ++other) {
    if (other != static_cast<std::size_t>(which) && number(values[other]) == number(value)) {
      return false;
    }
  }
  return grid.your_largest == as_text(value);
}

// The hint of a relation about the largest value: your number and the largest of your
// values, and the statement to look at.
bool largest_hint(const Grid& grid, Key key, const char* statement, Hint& out) {
  out.key = key;
  out.values = {
      {"yours", grid.your_largest}, {"largest", as_text(grid.largest)}, {"statement", statement}};
  return true;
}

// The largest value is the smallest: the comparison is the wrong way round.
bool hint_gridmax_minimum(const Texts&, const Grid& grid, Hint& out) {
  return largest_is(grid, Which::smallest) &&
         largest_hint(grid, Key::trap_gridmax_minimum, "if (matriz2d[fila][col] > max)", out);
}

// The largest value is the last: every value was stored in max, as an if ended by ";"
// does.
bool hint_gridmax_last_value(const Texts&, const Grid& grid, Hint& out) {
  return largest_is(grid, Which::last) &&
         largest_hint(grid, Key::trap_gridmax_last_value, "if (matriz2d[fila][col] > max)", out);
}

// The largest value is the first: max never changed after max = matriz2d[0][0].
bool hint_gridmax_first_value(const Texts&, const Grid& grid, Hint& out) {
  return largest_is(grid, Which::initial) &&
         largest_hint(grid, Key::trap_gridmax_first_value, "max = matriz2d[fila][col];", out);
}

// Whether the digits are the number value, compared as doubles. A number of more than 19
// digits (leading zeros aside) is 1e19 or more, above every 64-bit number.
bool digits_equal(const std::string& digits, std::int64_t value) {
  std::size_t start = 0;
  while (start + 1 < digits.size() && digits[start] == '0') {
    ++start;
  }
  if (digits.size() - start > 19) {
    return false;
  }
  std::uint64_t parsed = 0;
  for (std::size_t at = start; at < digits.size(); ++at) {
    parsed = parsed * 10 + static_cast<std::uint64_t>(digits[at] - '0');
  }
  return static_cast<double>(parsed) == number(value);
}

// The largest value has no decimals, and is the largest cut to a whole number: max is an
// int.
bool hint_gridmax_int_max(const Texts&, const Grid& grid, Hint& out) {
  if (!grid.table || !all_digits(grid.your_largest) ||
      !digits_equal(grid.your_largest, grid.largest / 2)) {
    return false;
  }
  return largest_hint(grid, Key::trap_gridmax_int_max, "double max = 0;", out);
}

// The statement that draws a value.
const char* const gridmax_draw = "matriz2d[fila][col] = static_cast<double>(rand() % 20) / 2.0;";

// Your values are twice the book's: the division by 2.0 is missing. With the layout
// alone, your values are whole numbers, none above 19 and one at least 10.
bool hint_gridmax_not_halved(const Texts&, const Grid& grid, Hint& out) {
  if (grid.your_table.empty()) {
    return false;
  }
  std::int64_t largest = 0;
  for (std::size_t at = 0; at < 50; ++at) {
    const std::int64_t yours = grid.your_table[at];
    if (yours % 2 != 0 || number(yours) > 38) {
      return false;
    }
    if (!grid.book_table.empty()) {
      if (at >= grid.book_table.size()) {
        return false;
      }
      const std::int64_t twice = wrapped(static_cast<std::uint64_t>(grid.book_table[at]) * 2);
      if (number(yours) != number(twice)) {
        return false;
      }
    }
    if (number(yours) > number(largest)) {
      largest = yours;
    }
  }
  if (number(largest) >= 20 || (!grid.book_table.empty() && number(largest) > 0)) {
    out.key = Key::trap_gridmax_not_halved;
    out.values = {{"largest", as_text(largest)}, {"statement", gridmax_draw}};
    return true;
  }
  return false;
}

// Your values are the book's, 5.00 less where the book's are 5.00 or more: the remainder
// is taken with 10, not 20.
bool hint_gridmax_remainder_10(const Texts&, const Grid& grid, Hint& out) {
  if (grid.book_table.empty() || grid.your_table == grid.book_table) {
    return false;
  }
  for (std::size_t at = 0; at < 50; ++at) {
    if (at >= grid.book_table.size()) {
      return false;
    }
    const std::int64_t book = grid.book_table[at];
    const std::int64_t expected = number(book) >= 10 ? book - 10 : book;
    if (number(grid.your_table[at]) != number(expected)) {
      return false;
    }
  }
  out.key = Key::trap_gridmax_remainder_10;
  out.values = {{"statement", gridmax_draw}};
  return true;
}

// Your rows hold the book's values column by column: the filling loops are swapped.
bool hint_gridmax_by_columns(const Texts&, const Grid& grid, Hint& out) {
  if (grid.book_table.empty() || grid.your_table == grid.book_table) {
    return false;
  }
  for (std::size_t row = 0; row < 5; ++row) {
    for (std::size_t col = 0; col < 10; ++col) {
      const std::size_t drawn = col * 5 + row;
      if (drawn >= grid.book_table.size() ||
          number(grid.your_table[row * 10 + col]) != number(grid.book_table[drawn])) {
        return false;
      }
    }
  }
  out.key = Key::trap_gridmax_by_columns;
  out.values = {{"statement", "for (fila = 0; fila < filas; fila++)"},
                {"statement2", "for (col = 0; col < columnas; col++)"}};
  return true;
}

// Ten rows of five values: filas and columnas are swapped. With the reference, the values
// must be its own, in the same order.
bool hint_gridmax_shape(const Texts& texts, const Grid&, Hint& out) {
  if (texts.your_lines.size() != 11) {
    return false;
  }
  Halves yours;
  std::vector<std::size_t> widths;
  if (!grid_values(texts.your_lines, 0, 10, yours, widths) || !widths_are(widths, 5)) {
    return false;
  }
  if (!texts.layout_only) {
    Halves book;
    if (!grid_values(texts.book_lines, 0, 5, book, widths) || yours != book) {
      return false;
    }
  }
  out.key = Key::trap_gridmax_shape;
  out.values = {{"statement", "const int filas = 5;"}, {"statement2", "const int columnas = 10;"}};
  return true;
}

// Whether the line is ten values "d.d0", one against the next, and its line end.
bool values_without_blanks(const Bytes& line) {
  if (line.size() != 41 || line[40] != '\n') {
    return false;
  }
  for (std::size_t at = 0; at < 40; at += 4) {
    if (!is_digit(line[at]) || line[at + 1] != '.' ||
        (line[at + 2] != '0' && line[at + 2] != '5') || line[at + 3] != '0') {
      return false;
    }
  }
  return true;
}

// Your rows are ten values each, written one against the next with no blank between them
// ("1.503.008.50..."): the field width, which puts the blanks before each value, is
// missing. This holds whatever values were drawn, with the reference or without it.
bool hint_gridmax_no_width(const Texts& texts, const Grid&, Hint& out) {
  for (std::size_t row = 0; row < 5; ++row) {
    if (row >= texts.your_lines.size() || !values_without_blanks(texts.your_lines[row])) {
      return false;
    }
  }
  out.key = Key::trap_gridmax_no_width;
  out.values = {
      {"statement", "cout << fixed << setw(7) << setprecision(2) << matriz2d[fila][col];"}};
  return true;
}

typedef bool (*Relation)(const Texts& texts, const Grid& grid, Hint& out);

// The relations, in the order they are asked; the first that holds gives the hint.
const Relation gridmax_traps[] = {
    hint_gridmax_minimum,    hint_gridmax_last_value, hint_gridmax_first_value,
    hint_gridmax_int_max,    hint_gridmax_not_halved, hint_gridmax_remainder_10,
    hint_gridmax_by_columns, hint_gridmax_shape,      hint_gridmax_no_width,
};

// The first of gridmax's relations that your text shows; false when none does.
bool hint_gridmax_traps(const Texts& texts, Hint& out) {
  Grid grid;
  reference_table(texts, grid);
  own_table(texts, grid);
  for (Relation relation : gridmax_traps) {
    if (relation(texts, grid, out)) {
      return true;
    }
  }
  return false;
}

} // namespace

// The first trap of your program that your text shows; false when none is.
bool hint_traps(const Texts& texts, Hint& out) {
  if (texts.name == "oddsum") {
    return first_trap(texts, oddsum_traps, out);
  }
  if (texts.name == "langtour") {
    return first_trap(texts, langtour_traps, out);
  }
  if (texts.name == "dotleader") {
    return first_trap(texts, dotleader_traps, out);
  }
  if (texts.name == "tempchart") {
    return first_trap(texts, tempchart_traps, out);
  }
  if (texts.name == "doubler") {
    return first_trap(texts, doubler_traps, out);
  }
  if (texts.name == "gridmax") {
    return hint_gridmax_traps(texts, out);
  }
  return false;
}

namespace {

template <std::size_t count>
void list_rows(const Trap (&table)[count], std::vector<std::string>& rows) {
  for (std::size_t row = 0; row < count; ++row) {
    rows.push_back(std::string(table[row].slips) + " " + key_name(table[row].key));
  }
}

} // namespace

std::vector<std::string> trap_rows(const std::string& program) {
  std::vector<std::string> rows;
  if (program == "oddsum") {
    list_rows(oddsum_traps, rows);
  } else if (program == "langtour") {
    list_rows(langtour_traps, rows);
  } else if (program == "dotleader") {
    list_rows(dotleader_traps, rows);
  } else if (program == "tempchart") {
    list_rows(tempchart_traps, rows);
  } else if (program == "doubler") {
    list_rows(doubler_traps, rows);
  }
  return rows;
}

} // namespace compare

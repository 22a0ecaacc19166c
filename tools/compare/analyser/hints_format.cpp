// The hints of the groups FORMAT (how numbers and columns are written, over all the lines),
// LINE_END (one line shown: its line end) and LINE (one line shown: what is on it).
#include "analysis.hpp"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace compare {

namespace {

// The FORMAT hints look at the first lines only, and at none longer than this.
const std::size_t format_line_count = 40;
const std::size_t format_line_bytes = 200;

// Whether c is an ASCII digit.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the bytes are in text.
bool has_bytes(const Bytes& text, const Bytes& bytes) { return text.find(bytes) != Bytes::npos; }

// Whether the line ends with a line end.
bool ends_line(const Bytes& line) { return !line.empty() && line[line.size() - 1] == '\n'; }

// The line without its line end.
Bytes without_end(const Bytes& line) {
  return ends_line(line) ? line.substr(0, line.size() - 1) : line;
}

// The numbers of the lines that differ (from 1), for the FORMAT hints: among the first 40,
// those whose line of yours is shorter than the 200 bytes a line shows at most.
std::vector<std::size_t> format_lines(const Texts& texts) {
  std::vector<std::size_t> numbers;
  for (std::size_t index = 0; index < texts.book_lines.size() && index < format_line_count;
       ++index) {
    const Bytes yours = line_at(texts.your_lines, index);
    if (texts.book_lines[index] != yours && yours.size() < format_line_bytes) {
      numbers.push_back(index + 1);
    }
  }
  return numbers;
}

// The text with each run of two minus signs or more as one blank: a minus before a number
// is its sign, unless it ends a run of them (setfill('-') writes "-----5198.00").
std::string runs_of_minus_as_blank(const std::string& text) {
  std::string result;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '-' && at + 1 < text.size() && text[at + 1] == '-') {
      while (at < text.size() && text[at] == '-') {
        ++at;
      }
      result += ' ';
    } else {
      result += text[at];
      ++at;
    }
  }
  return result;
}

// The length of the run of digits at text[at], 0 when there is none.
std::size_t digits_at(const std::string& text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && is_digit(text[end])) {
    ++end;
  }
  return end - at;
}

// The numbers written in a text, in order, each as long as it goes: a minus sign if one
// comes just before the digits, the digits, a point and the digits after it if any, and
// with_exponent, an exponent such as e+05 if one follows.
std::vector<std::string> numbers_in(const std::string& text, bool with_exponent) {
  std::vector<std::string> numbers;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t start = at;
    std::size_t end = at;
    if (text[end] == '-') {
      ++end;
    }
    std::size_t digits = digits_at(text, end);
    if (digits == 0) {
      ++at;
      continue;
    }
    end += digits;
    if (end < text.size() && text[end] == '.') {
      end += 1 + digits_at(text, end + 1);
    }
    if (with_exponent && end + 2 < text.size() && text[end] == 'e' &&
        (text[end + 1] == '-' || text[end + 1] == '+')) {
      std::size_t exponent = digits_at(text, end + 2);
      if (exponent > 0) {
        end += 2 + exponent;
      }
    }
    numbers.push_back(text.substr(start, end - start));
    at = end;
  }
  return numbers;
}

// A number of the book and the one of yours at its place, on a line that differs.
struct Pair {
  std::size_t line; // from 1
  std::string book;
  std::string yours;
};

// The numbers of the book and yours on the lines that differ, where a line holds as many
// of them in each, and only those that differ.
std::vector<Pair> number_pairs(const Texts& texts) {
  std::vector<Pair> pairs;
  const std::vector<std::size_t> numbers = format_lines(texts);
  for (std::size_t n = 0; n < numbers.size(); ++n) {
    const std::size_t index = numbers[n] - 1;
    const std::vector<std::string> book =
        numbers_in(runs_of_minus_as_blank(texts.book_lines[index]), true);
    const std::vector<std::string> yours =
        numbers_in(runs_of_minus_as_blank(line_at(texts.your_lines, index)), true);
    if (book.size() != yours.size() || book.empty()) {
      continue;
    }
    for (std::size_t at = 0; at < book.size(); ++at) {
      if (book[at] != yours[at]) {
        Pair pair;
        pair.line = numbers[n];
        pair.book = book[at];
        pair.yours = yours[at];
        pairs.push_back(pair);
      }
    }
  }
  return pairs;
}

// Whether the number has a point.
bool has_point(const std::string& number) { return number.find('.') != std::string::npos; }

// How many digits a number written as text has after its point: 0 unless only digits
// follow its last point.
std::size_t decimals(const std::string& number) {
  std::size_t point = number.rfind('.');
  if (point == std::string::npos) {
    return 0;
  }
  std::size_t count = digits_at(number, point + 1);
  return point + 1 + count == number.size() ? count : 0;
}

// Whether only digits follow a point of the number, and a zero is the last of them.
bool decimals_end_in_zero(const std::string& number) {
  return decimals(number) > 0 && number[number.size() - 1] == '0';
}

// Whether one of the digits just after a point of the number is not a zero.
bool has_nonzero_decimal(const std::string& number) {
  for (std::size_t point = number.find('.'); point != std::string::npos;
       point = number.find('.', point + 1)) {
    for (std::size_t at = point + 1; at < number.size() && is_digit(number[at]); ++at) {
      if (number[at] != '0') {
        return true;
      }
    }
  }
  return false;
}

// Whether a point of the number has a digit just after it.
bool has_point_digit(const std::string& number) {
  for (std::size_t point = number.find('.'); point != std::string::npos;
       point = number.find('.', point + 1)) {
    if (point + 1 < number.size() && is_digit(number[point + 1])) {
      return true;
    }
  }
  return false;
}

// The number as an int holds it: its digits before the point, with its sign unless that
// is 0.
std::string whole_part(const std::string& number) {
  std::string whole = number.substr(0, number.find('.'));
  if (whole.size() > 1 && whole[0] == '-' && whole.find_first_not_of('0', 1) == std::string::npos) {
    return "0";
  }
  return whole;
}

// A field of a line: a run of bytes that are not a blank, a tab or a run of dots, and its
// first and last columns (from 1).
struct Field {
  Bytes text;
  std::size_t start;
  std::size_t end;
};

// The fields of a line: each run of bytes that are not a blank, a tab or a run of dots
// (the fill of dotleader).
std::vector<Field> line_fields(const Bytes& line) {
  const Bytes bytes = without_end(line);
  std::vector<Field> fields;
  Field field;
  field.start = 0;
  field.end = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char byte = bytes[at];
    bool part = true;
    if (byte == ' ' || byte == '\t') {
      part = false;
    } else if (byte == '.' && ((at > 0 && bytes[at - 1] == '.') ||
                               (at + 1 < bytes.size() && bytes[at + 1] == '.'))) {
      part = false;
    }
    if (part) {
      if (field.text.empty()) {
        field.start = at + 1;
      }
      field.text += byte;
    } else if (!field.text.empty()) {
      field.end = at;
      fields.push_back(field);
      field.text.clear();
    }
  }
  if (!field.text.empty()) {
    field.end = bytes.size();
    fields.push_back(field);
  }
  return fields;
}

// Where a field stands in the book's lines and in yours, for the FORMAT hints on columns:
// the first field whose place differs, with its starts and ends over all the lines that
// differ (those that have a field at its index).
struct Columns {
  std::size_t index = 0; // the field's index on its lines, from 0
  Bytes text;            // the field
  std::size_t line = 0;  // the first line where its place differs, from 1
  std::vector<std::size_t> book_starts, book_ends, your_starts, your_ends;
};

// Whether every line that differs has the same fields in yours as in the book's (the same
// texts, in the same order), and one of them is in another place: then out is that field.
bool field_columns(const Texts& texts, Columns& out) {
  const std::vector<std::size_t> numbers = format_lines(texts);
  if (numbers.empty()) {
    return false;
  }
  bool found = false;
  std::vector<std::vector<std::size_t>> book_starts, book_ends, your_starts, your_ends;
  for (std::size_t n = 0; n < numbers.size(); ++n) {
    const std::size_t index = numbers[n] - 1;
    const std::vector<Field> book = line_fields(texts.book_lines[index]);
    const std::vector<Field> yours = line_fields(line_at(texts.your_lines, index));
    if (book.size() != yours.size() || book.empty()) {
      return false;
    }
    if (book_starts.size() < book.size()) {
      book_starts.resize(book.size());
      book_ends.resize(book.size());
      your_starts.resize(book.size());
      your_ends.resize(book.size());
    }
    for (std::size_t at = 0; at < book.size(); ++at) {
      if (book[at].text != yours[at].text) {
        return false;
      }
      book_starts[at].push_back(book[at].start);
      book_ends[at].push_back(book[at].end);
      your_starts[at].push_back(yours[at].start);
      your_ends[at].push_back(yours[at].end);
      if (!found && book[at].start != yours[at].start) {
        found = true;
        out.index = at;
        out.text = book[at].text;
        out.line = numbers[n];
      }
    }
  }
  if (!found) {
    return false;
  }
  out.book_starts = book_starts[out.index];
  out.book_ends = book_ends[out.index];
  out.your_starts = your_starts[out.index];
  out.your_ends = your_ends[out.index];
  return true;
}

// Whether every number of a list is the same.
bool all_same(const std::vector<std::size_t>& list) {
  for (std::size_t at = 1; at < list.size(); ++at) {
    if (list[at] != list[0]) {
      return false;
    }
  }
  return !list.empty();
}

// How a hint names a fill character.
std::string fill_name(const Texts& texts, char byte) {
  if (byte == ' ') {
    return texts.say(Key::fill_blanks, {{"blank", blank_mark}});
  }
  if (byte == '.') {
    return texts.say(Key::fill_dots);
  }
  return "'" + visible(Bytes(1, byte)) + "'";
}

// Whether a byte may fill: a blank or a punctuation sign, not a digit, a letter or any
// other byte.
bool is_fill(char byte) {
  const unsigned char c = static_cast<unsigned char>(byte);
  return (c >= 0x20 && c <= 0x2f) || (c >= 0x3a && c <= 0x40) || (c >= 0x5b && c <= 0x60) ||
         (c >= 0x7b && c <= 0x7e);
}

// Whether a byte is outside ASCII.
bool outside_ascii(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

// Whether the text has a number in scientific notation: a digit, maybe a point, more
// digits, and an exponent such as e+05.
bool has_scientific(const std::string& text) {
  for (std::size_t e = 1; e + 2 < text.size(); ++e) {
    if (text[e] != 'e' || (text[e + 1] != '-' && text[e + 1] != '+') || !is_digit(text[e + 2])) {
      continue;
    }
    if (is_digit(text[e - 1]) || (text[e - 1] == '.' && e >= 2 && is_digit(text[e - 2]))) {
      return true;
    }
  }
  return false;
}

// The first number written in scientific notation in the text: its sign, digits, maybe a
// point and digits, and its exponent; "" when there is none.
std::string first_scientific(const std::string& text) {
  for (std::size_t start = 0; start < text.size(); ++start) {
    if (!is_digit(text[start]) || (start > 0 && is_digit(text[start - 1]))) {
      continue;
    }
    std::size_t end = start + digits_at(text, start);
    if (end < text.size() && text[end] == '.') {
      end += 1 + digits_at(text, end + 1);
    }
    if (end + 2 < text.size() && text[end] == 'e' &&
        (text[end + 1] == '-' || text[end + 1] == '+') && is_digit(text[end + 2])) {
      end += 2 + digits_at(text, end + 2);
      // Its sign with it: the reader wrote -2.2e+01, not 2.2e+01.
      if (start > 0 && text[start - 1] == '-') {
        --start;
      }
      return text.substr(start, end - start);
    }
  }
  return "";
}

// How many bytes the line at index has, with its line end.
std::size_t line_size(const Lines& lines, std::size_t index) {
  return line_at(lines, index).size();
}

} // namespace

// ---------------------------------------------------------------------------------------
// FORMAT

// A tab where the book pads a field to its width.
bool hint_tab_for_setw(const Texts& texts, Hint& out) {
  const std::vector<std::size_t> numbers = format_lines(texts);
  for (std::size_t n = 0; n < numbers.size(); ++n) {
    const std::size_t index = numbers[n] - 1;
    if (has_bytes(line_at(texts.your_lines, index), "\t") &&
        !has_bytes(texts.book_lines[index], "\t")) {
      out.key = Key::tab_for_setw;
      out.values = {{"line", std::to_string(numbers[n])}};
      return true;
    }
  }
  return false;
}

// Without fixed, a number that needs more digits than the precision is written in
// scientific notation: 1.1e+02, 5.2e+03.
bool hint_no_fixed_scientific(const Texts& texts, Hint& out) {
  const std::vector<Pair> pairs = number_pairs(texts);
  for (std::size_t at = 0; at < pairs.size(); ++at) {
    const Pair& pair = pairs[at];
    if (has_bytes(pair.yours, "e") && !has_bytes(pair.book, "e")) {
      out.key = Key::no_fixed_scientific;
      out.values = {
          {"line", std::to_string(pair.line)}, {"book", pair.book}, {"yours", pair.yours}};
      return true;
    }
  }
  return false;
}

// An int where the book has a float or a double: the value loses its decimals (-11 for
// -11.20), and no number of yours that the book writes with decimals has a point.
bool hint_int_for_float(const Texts& texts, Hint& out) {
  const std::vector<Pair> pairs = number_pairs(texts);
  const Pair* cut = nullptr;
  for (std::size_t at = 0; at < pairs.size(); ++at) {
    const Pair& pair = pairs[at];
    if (!has_point(pair.book)) {
      continue;
    }
    if (has_point(pair.yours)) {
      if (decimals(pair.book) != decimals(pair.yours)) {
        return false;
      }
      continue;
    }
    if (pair.yours != whole_part(pair.book)) {
      return false;
    }
    if (cut == nullptr && has_nonzero_decimal(pair.book)) {
      cut = &pair;
    }
  }
  if (cut == nullptr) {
    return false;
  }
  out.key = Key::int_for_float;
  out.values = {{"line", std::to_string(cut->line)}, {"book", cut->book}, {"yours", cut->yours}};
  return true;
}

// A float or a double where the book has an int: a whole number written with decimals
// (-30.000000, or -24.00, for -30 and -24).
bool hint_float_for_int(const Texts& texts, Hint& out) {
  const std::vector<Pair> pairs = number_pairs(texts);
  for (std::size_t at = 0; at < pairs.size(); ++at) {
    const Pair& pair = pairs[at];
    // Yours is the book's number, a point and one zero or more.
    const std::size_t length = pair.book.size();
    if (has_point(pair.book) || pair.yours.size() < length + 2 ||
        pair.yours.compare(0, length, pair.book) != 0 || pair.yours[length] != '.' ||
        pair.yours.find_first_not_of('0', length + 1) != std::string::npos) {
      return false;
    }
  }
  if (pairs.empty()) {
    return false;
  }
  const Pair& first = pairs[0];
  out.key = Key::float_for_int;
  out.values = {{"line", std::to_string(first.line)}, {"book", first.book}, {"yours", first.yours}};
  return true;
}

// Without fixed, the precision counts all the digits and the zeros at the end are dropped:
// 3.5 for 3.50, 3 for 3.00; so the numbers have more decimals and fewer.
bool hint_no_fixed(const Texts& texts, Hint& out) {
  const std::vector<Pair> pairs = number_pairs(texts);
  const Pair* found = nullptr;
  std::set<std::size_t> counts;
  for (std::size_t at = 0; at < pairs.size(); ++at) {
    const Pair& pair = pairs[at];
    if (decimals_end_in_zero(pair.yours)) {
      return false; // a zero at the end of the decimals: fixed is on
    }
    counts.insert(decimals(pair.yours));
    if (found == nullptr && decimals_end_in_zero(pair.book) && has_point(pair.yours)) {
      const std::string stripped = pair.book.substr(0, pair.book.find_last_not_of('0') + 1);
      if (pair.yours == stripped) {
        found = &pair;
      }
    }
  }
  // The decimals of yours differ from number to number, which fixed never does.
  if (found == nullptr || counts.size() < 2) {
    return false;
  }
  out.key = Key::no_fixed;
  out.values = {
      {"line", std::to_string(found->line)}, {"book", found->book}, {"yours", found->yours}};
  return true;
}

// With fixed, setprecision gives the number of decimals: the same for every number.
bool hint_precision(const Texts& texts, Hint& out) {
  const std::vector<Pair> pairs = number_pairs(texts);
  const Pair* first = nullptr;
  for (std::size_t at = 0; at < pairs.size(); ++at) {
    const Pair& pair = pairs[at];
    if (!has_point(pair.book)) {
      continue;
    }
    const std::size_t book_decimals = decimals(pair.book);
    const std::size_t your_decimals = decimals(pair.yours);
    if (first == nullptr) {
      // The first: other decimals, some of them, and the same whole part.
      if (book_decimals == your_decimals || your_decimals == 0 ||
          whole_part(pair.book) != whole_part(pair.yours)) {
        return false;
      }
      first = &pair;
    } else if (book_decimals != decimals(first->book) || your_decimals != decimals(first->yours)) {
      return false; // the others: the first's two counts of decimals, whatever their value
    }
  }
  if (first == nullptr) {
    return false;
  }
  out.key = Key::precision;
  out.values = {{"line", std::to_string(first->line)},
                {"book", first->book},
                {"book_decimals", std::to_string(decimals(first->book))},
                {"yours", first->yours},
                {"your_decimals", std::to_string(decimals(first->yours))}};
  return true;
}

// Numbers written with no decimals at all where the book has them, none of them cut: an
// int, or setprecision(0). A question, since the text cannot tell them apart.
bool hint_no_decimals(const Texts& texts, Hint& out) {
  const std::vector<Pair> pairs = number_pairs(texts);
  for (std::size_t at = 0; at < pairs.size(); ++at) {
    const Pair& pair = pairs[at];
    if (!has_point_digit(pair.book) || has_point(pair.yours) ||
        pair.yours != whole_part(pair.book)) {
      return false;
    }
  }
  if (pairs.empty()) {
    return false;
  }
  const Pair& first = pairs[0];
  out.key = Key::no_decimals;
  out.values = {{"line", std::to_string(first.line)},
                {"book", first.book},
                {"yours", first.yours},
                {"book_decimals", std::to_string(decimals(first.book))}};
  return true;
}

// A column aligned the other way: in the book its fields end at one column (right) or
// start at one (left), over several lines; in yours the other way round.
bool hint_column_alignment(const Texts& texts, Hint& out) {
  Columns columns;
  if (!field_columns(texts, columns) || columns.book_starts.size() < 2) {
    return false; // one line: no column to see
  }
  const bool book_left = all_same(columns.book_starts);
  const bool book_right = all_same(columns.book_ends);
  const bool your_left = all_same(columns.your_starts);
  const bool your_right = all_same(columns.your_ends);
  // Aligned the other way, a field keeps its width: the lines keep their lengths. (A
  // field with no width at all moves the columns after it instead.)
  const std::size_t index = columns.line - 1;
  if (line_size(texts.book_lines, index) != line_size(texts.your_lines, index)) {
    return false;
  }
  if (book_right && !book_left && your_left && !your_right) {
    out.key = Key::column_not_right;
    out.values = {{"text", text_of(columns.text)},
                  {"book", std::to_string(columns.book_ends[0])},
                  {"yours", std::to_string(columns.your_starts[0])}};
    return true;
  }
  if (book_left && !book_right && your_right && !your_left) {
    out.key = Key::column_not_left;
    out.values = {{"text", text_of(columns.text)},
                  {"book", std::to_string(columns.book_starts[0])},
                  {"yours", std::to_string(columns.your_ends[0])}};
    return true;
  }
  return false;
}

// A column in another place: a field wider or narrower (setw), here or before it.
bool hint_column_position(const Texts& texts, Hint& out) {
  Columns columns;
  if (!field_columns(texts, columns)) {
    return false;
  }
  const std::size_t book_start = columns.book_starts[0];
  const std::size_t your_start = columns.your_starts[0];
  const bool right = your_start > book_start;
  out.key = right ? Key::column_right : Key::column_left;
  out.values = {
      {"line", std::to_string(columns.line)},
      {"text", text_of(columns.text)},
      {"book", std::to_string(book_start)},
      {"yours", std::to_string(your_start)},
      {"moved", std::to_string(right ? your_start - book_start : book_start - your_start)}};
  return true;
}

// ---------------------------------------------------------------------------------------
// LINE_END

// The book's line ends and yours does not.
bool hint_line_end_missing(const Texts& texts, Hint& out) {
  if (!ends_line(texts.book_line) || ends_line(texts.your_line)) {
    return false;
  }
  out.key = Key::line_end_missing;
  out.values = {{"line", std::to_string(texts.number)}};
  return true;
}

// Your line ends and the book's does not.
bool hint_line_end_extra(const Texts& texts, Hint& out) {
  if (!ends_line(texts.your_line) || ends_line(texts.book_line)) {
    return false;
  }
  out.key = Key::line_end_extra;
  out.values = {{"line", std::to_string(texts.number)}};
  return true;
}

// ---------------------------------------------------------------------------------------
// LINE

// Your line is the book's with a CR after it.
bool hint_carriage_return(const Texts& texts, Hint& out) {
  if (texts.your_content != texts.book_content + "\r") {
    return false;
  }
  out.key = Key::carriage_return;
  out.values = {{"line", std::to_string(texts.number)}};
  return true;
}

// The two lines are the same but for the blanks at their ends.
bool hint_trailing_blanks(const Texts& texts, Hint& out) {
  const Bytes& book = texts.book_content;
  const Bytes& yours = texts.your_content;
  const Bytes book_bare = book.substr(0, book.find_last_not_of(' ') + 1);
  const Bytes your_bare = yours.substr(0, yours.find_last_not_of(' ') + 1);
  if (book_bare != your_bare) {
    return false;
  }
  const bool missing = book.size() > yours.size();
  out.key = missing ? Key::trailing_blank_missing : Key::trailing_blank_extra;
  out.values = {
      {"line", std::to_string(texts.number)},
      {"count", std::to_string(missing ? book.size() - yours.size() : yours.size() - book.size())}};
  return true;
}

// A number in scientific notation on your line, none on the book's.
bool hint_scientific(const Texts& texts, Hint& out) {
  if (!has_scientific(texts.your_content) || has_scientific(texts.book_content)) {
    return false;
  }
  out.key = Key::scientific;
  out.values = {{"line", std::to_string(texts.number)},
                {"number", first_scientific(texts.your_content)}};
  return true;
}

// A number on the two lines with another number of decimals. A minus before a number is
// its sign, unless it ends a run of them (setfill('-') writes "-----5198.00").
bool hint_decimals(const Texts& texts, Hint& out) {
  // Where only gridmax's layout is known, a value of the book that is not known shows as
  // d.d0: its 0 is no number of the book's.
  if (texts.layout_only && texts.book_content.find("d.d0") != std::string::npos) {
    return false;
  }
  const std::vector<std::string> book =
      numbers_in(runs_of_minus_as_blank(texts.book_content), false);
  const std::vector<std::string> yours =
      numbers_in(runs_of_minus_as_blank(texts.your_content), false);
  if (book.size() != yours.size() || book.empty()) {
    return false;
  }
  for (std::size_t index = 0; index < book.size(); ++index) {
    const std::size_t book_decimals = decimals(book[index]);
    const std::size_t your_decimals = decimals(yours[index]);
    if (book_decimals != your_decimals) {
      out.key = Key::decimals;
      out.values = {{"line", std::to_string(texts.number)},
                    {"book", book[index]},
                    {"book_decimals", std::to_string(book_decimals)},
                    {"yours", yours[index]},
                    {"your_decimals", std::to_string(your_decimals)}};
      return true;
    }
  }
  return false;
}

// The two lines, alike in length, differ only where one has one fill character and the
// other another.
bool hint_fill(const Texts& texts, Hint& out) {
  const Bytes& book = texts.book_content;
  const Bytes& yours = texts.your_content;
  if (book.size() != yours.size()) {
    return false;
  }
  bool differ = false;
  char book_fill = ' ';
  char your_fill = ' ';
  for (std::size_t at = 0; at < book.size(); ++at) {
    const char a = book[at];
    const char b = yours[at];
    if (a == b) {
      continue;
    }
    // Blanks and punctuation fill; digits, letters and other bytes do not.
    if (!is_fill(a) || !is_fill(b) || (differ && (a != book_fill || b != your_fill))) {
      return false;
    }
    differ = true;
    book_fill = a;
    your_fill = b;
  }
  if (!differ) {
    return false;
  }
  out.key = Key::fill;
  out.values = {{"line", std::to_string(texts.number)},
                {"book", fill_name(texts, book_fill)},
                {"yours", fill_name(texts, your_fill)}};
  return true;
}

// The lines differ first at a byte outside ASCII.
bool hint_byte_outside_ascii(const Texts& texts, Hint& out) {
  const Bytes& book = texts.book_content;
  const Bytes& yours = texts.your_content;
  const std::size_t same = common_bytes(book, yours);
  if (same >= book.size() || !outside_ascii(book[same])) {
    return false;
  }
  // Yours as one byte, or two where the first starts a UTF-8 sequence (0xC0 or more).
  Bytes your_bytes;
  if (same < yours.size()) {
    const bool starts_sequence = static_cast<unsigned char>(yours[same]) >= 0xc0;
    your_bytes = yours.substr(same, starts_sequence ? 2 : 1);
  }
  out.key = Key::byte_outside_ascii;
  out.values = {{"line", std::to_string(texts.number)},
                {"book", visible(book.substr(same, 1))},
                {"yours", visible(your_bytes)}};
  return true;
}

// Your line holds a NUL byte.
bool hint_nul_in_line(const Texts& texts, Hint& out) {
  if (!has_bytes(texts.your_content, Bytes(1, '\0'))) {
    return false;
  }
  out.key = Key::nul_in_line;
  out.values = {{"line", std::to_string(texts.number)}};
  return true;
}

} // namespace compare

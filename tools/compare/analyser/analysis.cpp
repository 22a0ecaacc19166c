// The comparison of the two texts, the report that shows where they differ, and the order
// in which the hints are asked. The hints themselves are in hints_text.cpp,
// hints_format.cpp and traps.cpp.
#include "analysis.hpp"

namespace compare {

const char* const blank_mark = "\xC2\xB7";

namespace {

const std::size_t shown_lines = 3;   // differing lines shown at most
const std::size_t shown_bytes = 200; // bytes of a line shown at most

// The groups of hints, asked group by group; in each group in this order, and the first
// that answers is the only one of its group given (LINE_END and LINE are asked again for
// each line shown). So a hint that knows more comes before one that knows less: a
// program's own trap before the slips of every program, a slip named for sure before a
// question, and a question before a plain count. A hint that says what another group said
// is not said again, and a hint about one line is given for the first line shown that it
// fits.
//   values    gridmax's values, even where the text is the same
//   ending    how the program ended
//   stderr    what it wrote on standard error
//   text      the text as a whole: lines missing, added, joined
//   format    how numbers and columns are written, over all the lines, when the reader's
//             pair with the book's one for one
// When text or format answers, the groups of the single lines are not asked: what they
// would say of a line follows from it.
//   line_end  one line shown: its line end
//   line      one line shown: what is on it
const HintFunction values_hints[] = {hint_integer_division, hint_seeded_rand, hint_other_rand,
                                     hint_no_halves, nullptr};
const HintFunction ending_hints[] = {hint_stopped, hint_too_much_output, hint_room_full,
                                     hint_crashed, hint_aborted, hint_exit_status, nullptr};
const HintFunction stderr_hints[] = {hint_system_call_error, hint_standard_error, nullptr};
// When a program that ended early printed the start of the book's text, the rest was
// lost with it: no hint on the text as a whole holds then, but this one.
const HintFunction early_text_hints[] = {hint_ended_early, nullptr};
const HintFunction text_hints[] = {
    hint_traps,           hint_printed_nothing,  hint_text_cut,        hint_system_call,
    hint_slash_n,         hint_joined_lines,     hint_split_line,      hint_nul_after_text,
    hint_blank_line_at_end, hint_past_array_after_text, hint_line_after_text,
    hint_bytes_after_text, hint_stops_early,     hint_line_missing,    hint_blank_line,
    hint_repeated_line,   hint_past_array_row,   hint_line_extra,      hint_past_array_in_line,
    hint_fewer_lines,     hint_more_lines,       nullptr};
const HintFunction format_hints[] = {hint_tab_for_setw, hint_no_fixed_scientific,
                                     hint_int_for_float, hint_float_for_int, hint_no_fixed,
                                     hint_precision, hint_no_decimals, hint_column_alignment,
                                     hint_column_position, nullptr};
const HintFunction line_end_hints[] = {hint_line_end_missing, hint_line_end_extra, nullptr};
const HintFunction line_hints[] = {hint_carriage_return, hint_trailing_blanks, hint_scientific,
                                   hint_decimals, hint_fill, hint_byte_outside_ascii,
                                   hint_nul_in_line, nullptr};

// What the hints asked so far have said.
struct Said {
  std::vector<Hint> hints;
  std::string lines; // each line said, with its line end
};

bool said_key(const Said& said, Key key) {
  for (std::size_t i = 0; i < said.hints.size(); ++i) {
    if (said.hints[i].key == key) {
      return true;
    }
  }
  return false;
}

// Asks the hints of a group, in order, and appends the first answer to text, as a line
// "Hint: ...", unless that line was said already. For a single line (line_group), a key
// said of an earlier line is the same slip again, and is not said.
void ask(const HintFunction* group, bool line_group, const Texts& texts, Said& said,
         std::string& text) {
  for (; *group != nullptr; ++group) {
    Hint hint = {Key::usage, Values()};
    if (!(*group)(texts, hint)) {
      continue;
    }
    if (line_group && said_key(said, hint.key)) {
      return;
    }
    said.hints.push_back(hint);
    const std::string line =
        texts.say(Key::hint_line, {{"hint", texts.say(hint.key, hint.values)}}) + "\n";
    if (said.lines.find(line) == std::string::npos) {
      said.lines += line;
      text += line;
    }
    return;
  }
}

// Whether the program was ended by an error of its own (a signal, an exception, abort() on
// Windows, a page fault under Wine), not by an exit status nor a stop of the tool's.
bool ended_by_error(const Texts& texts) {
  const Run& run = *texts.run;
  if (run.rc.empty()) {
    return false;
  }
  if (run.rc.find_first_not_of("0123456789") == std::string::npos) {
    return (run.rc == "3" && (run.host_windows || run.crlf)) ||
           (run.rc == "5" && !run.emulator.empty() &&
            texts.err.find("wine: Unhandled page fault") != std::string::npos);
  }
  return run.rc.find("timeout") == std::string::npos && run.rc != "room_full" &&
         run.rc.find("SIGXFSZ") == std::string::npos &&
         run.rc.find("File size limit") == std::string::npos;
}

// The text with each CR LF read as LF.
Bytes crlf_to_lf(const Bytes& text) {
  Bytes out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;
    }
    out += text[i];
  }
  return out;
}

// "N lines, M bytes", in words.
std::string describe(const Texts& texts, const Lines& lines, const Bytes& text) {
  return texts.say(Key::line_count, {{"count", std::to_string(lines.size())}}) + ", " +
         texts.say(Key::byte_count, {{"count", std::to_string(text.size())}});
}

// When shorter is longer with one line taken out, the number (from 1) of that line of
// longer; otherwise 0.
int removed_line(const Lines& longer, const Lines& shorter) {
  if (longer.size() != shorter.size() + 1) {
    return 0;
  }
  std::size_t index = 0;
  while (index < shorter.size() && longer[index] == shorter[index]) {
    ++index;
  }
  for (std::size_t i = index; i < shorter.size(); ++i) {
    if (longer[i + 1] != shorter[i]) {
      return 0;
    }
  }
  return static_cast<int>(index + 1);
}

// The numbers (from 1) of the first lines that differ, shown_lines at most.
std::vector<std::size_t> differing_lines(const Lines& book, const Lines& yours) {
  std::vector<std::size_t> numbers;
  const std::size_t count = book.size() > yours.size() ? book.size() : yours.size();
  for (std::size_t index = 0; index < count && numbers.size() < shown_lines; ++index) {
    if (line_at(book, index) != line_at(yours, index)) {
      numbers.push_back(index + 1);
    }
  }
  return numbers;
}

// The report of one differing line: the book's above the reader's, and a caret under the
// first byte that differs. The two labels are as wide as each other, in each language.
std::string show_line(const Texts& texts, std::size_t number, const Bytes& book,
                      const Bytes& yours) {
  const std::string your_label = texts.say(Key::your_label);
  std::string report = texts.say(Key::line_label, {{"line", std::to_string(number)}}) + "\n";
  report += "  " + texts.say(Key::book_label) + " " +
            (book == "-" ? texts.say(Key::book_ended) : visible(book)) + "\n";
  std::string shown;
  if (yours == "-" && texts.yours.empty()) {
    shown = texts.say(Key::yours_empty); // no line at all: "no more lines" would not be true
  } else if (yours == "-") {
    shown = texts.say(Key::yours_ended);
  } else {
    shown = visible(yours);
  }
  report += "  " + your_label + " " + shown + "\n";
  if (book != "-" && yours != "-") {
    std::size_t width = 0;
    visible(yours.substr(0, common_bytes(book, yours)), &width);
    width += your_label.size() + 3;
    report += std::string(width, ' ') + "^\n";
  }
  return report;
}

// The text without the line ends at its end.
std::string trimmed(std::string text) {
  while (!text.empty() && text[text.size() - 1] == '\n') {
    text.erase(text.size() - 1);
  }
  return text;
}

Bytes without_line_end(const Bytes& line) {
  if (!line.empty() && line[line.size() - 1] == '\n') {
    return line.substr(0, line.size() - 1);
  }
  return line;
}

} // namespace

std::string Texts::say(Key key, const Values& values) const {
  return compare::say(run->language, key, values);
}

Lines split_lines(const Bytes& text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end + 1 - start));
    start = end + 1;
  }
  return lines;
}

std::size_t common_bytes(const Bytes& a, const Bytes& b) {
  std::size_t count = 0;
  while (count < a.size() && count < b.size() && a[count] == b[count]) {
    ++count;
  }
  return count;
}

namespace {

const char hex_digits[] = "0123456789ABCDEF";

std::string escape(unsigned char byte) {
  std::string text = "\\x";
  text += hex_digits[byte >> 4];
  text += hex_digits[byte & 15];
  return text;
}

} // namespace

std::string visible(const Bytes& text, std::size_t* width) {
  std::string shown;
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == shown_bytes) {
      shown += "...";
      columns += 3;
      break;
    }
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    std::string one;
    if (byte == ' ') {
      shown += blank_mark;
      columns += 1;
      continue;
    } else if (byte == '\n') {
      one = "$";
    } else if (byte == '\r') {
      one = "\\r";
    } else if (byte == '\t') {
      one = "\\t";
    } else if (byte > 0x20 && byte < 0x7f) {
      one = std::string(1, static_cast<char>(byte));
    } else {
      one = escape(byte);
    }
    shown += one;
    columns += one.size();
  }
  if (width != nullptr) {
    *width = columns;
  }
  return shown;
}

std::string readable(const Bytes& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n' || (byte >= 0x20 && byte < 0x7f)) {
      shown += static_cast<char>(byte);
    } else {
      shown += escape(byte);
    }
  }
  return shown;
}

std::string text_of(const Bytes& text) {
  std::string shown = text;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == '\0') {
      shown[i] = '?';
    }
  }
  return shown;
}

Bytes line_at(const Lines& lines, std::size_t index) {
  return index < lines.size() ? lines[index] : Bytes("-");
}

std::vector<std::string> gridmax_values(const Lines& lines) {
  // Five rows of ten fields "   d.d0" or "   d.50", then the line of the largest value.
  std::vector<std::string> values;
  if (lines.size() != 6) {
    return values;
  }
  for (std::size_t row = 0; row < 5; ++row) {
    const Bytes& line = lines[row];
    if (line.size() != 71 || line[70] != '\n') {
      return std::vector<std::string>();
    }
    for (std::size_t column = 0; column < 10; ++column) {
      const Bytes field = line.substr(column * 7, 7);
      if (field.compare(0, 3, "   ") != 0 || field[3] < '0' || field[3] > '9' ||
          field[4] != '.' || (field[5] != '0' && field[5] != '5') || field[6] != '0') {
        return std::vector<std::string>();
      }
      values.push_back(field.substr(3, 4));
    }
  }
  const Bytes& last = lines[5];
  const Bytes start = "Valor m\xE1ximo: ";
  if (last.size() != start.size() + 5 || last.compare(0, start.size(), start) != 0 ||
      last[start.size()] < '0' || last[start.size()] > '9' || last[start.size() + 1] != '.' ||
      (last[start.size() + 2] != '0' && last[start.size() + 2] != '5') ||
      last[start.size() + 3] != '0' || last[start.size() + 4] != '\n') {
    return std::vector<std::string>();
  }
  return values;
}

namespace {

// The numbers in a line, as digits with a point and the digits after it, if any.
std::vector<std::string> numbers_in(const Bytes& line) {
  std::vector<std::string> numbers;
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] < '0' || line[at] > '9') {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
      ++end;
    }
    if (end < line.size() && line[end] == '.') {
      ++end;
      while (end < line.size() && line[end] >= '0' && line[end] <= '9') {
        ++end;
      }
    }
    numbers.push_back(line.substr(at, end - at));
    at = end;
  }
  return numbers;
}

// Whether gridmax's values, in the book's layout, are not the book's, so that a second
// run tells whether they come from a seed that changes. (With no half among them, they
// come from a division of two integers, which a hint names without it.)
bool wants_again(const Texts& texts) {
  const std::vector<std::string> yours = gridmax_values(texts.your_lines);
  if (yours.empty()) {
    return false;
  }
  std::size_t differing = 50;
  if (!texts.layout_only) {
    const std::vector<std::string> book = gridmax_values(texts.book_lines);
    differing = 0;
    for (std::size_t i = 0; i < yours.size() && i < book.size(); ++i) {
      if (yours[i] != book[i]) {
        ++differing;
      }
    }
  }
  bool half = false;
  for (std::size_t i = 0; i < yours.size(); ++i) {
    half = half || yours[i].find(".5") != std::string::npos;
  }
  return differing > 25 && half;
}

} // namespace

Bytes layout_text(const Lines& lines) {
  Bytes text;
  int largest = -1; // in halves
  bool known = true;
  for (std::size_t row = 0; row < 5; ++row) {
    const Bytes line = line_at(lines, row);
    std::vector<std::string> numbers;
    if (line != "-") {
      numbers = numbers_in(line);
    }
    if (numbers.size() != 10) {
      numbers.assign(10, "d");
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      // One digit, then maybe a point, a 0 or a 5, and zeros.
      const std::string& number = numbers[i];
      bool fits = number.size() >= 1 && number[0] >= '0' && number[0] <= '9';
      bool half = false;
      if (fits && number.size() > 1) {
        fits = number[1] == '.';
        std::size_t at = 2;
        if (fits && at < number.size() && (number[at] == '0' || number[at] == '5')) {
          half = number[at] == '5';
          ++at;
        }
        while (fits && at < number.size()) {
          fits = number[at] == '0';
          ++at;
        }
      }
      if (!fits) {
        text += "   d.d0";
        known = false;
        continue;
      }
      text += std::string("   ") + number[0] + (half ? ".50" : ".00");
      const int halves = (number[0] - '0') * 2 + (half ? 1 : 0);
      if (halves > largest) {
        largest = halves;
      }
    }
    text += "\n";
  }
  std::string shown = "d.d0";
  if (known) {
    shown = std::to_string(largest / 2) + (largest % 2 == 1 ? ".50" : ".00");
  }
  return text + "Valor m\xE1ximo: " + shown + "\n";
}

Report analyse(const Run& given) {
  Run run = given;
  Texts texts;
  texts.run = &run;
  texts.name = run.name;
  texts.yours = run.crlf ? crlf_to_lf(run.yours) : run.yours;
  texts.your_lines = split_lines(texts.yours);
  // gridmax with no reference that runs: its layout alone, filled with the reader's values.
  if (run.name == "gridmax" && (run.reference == "none" || run.reference == "failed")) {
    if (run.reference == "none") {
      run.layout_why = texts.say(Key::no_reference);
    } else {
      run.layout_why =
          texts.say(Key::reference_failed, {{"program", run.reference_program},
                                            {"status", reason_words(texts, run.reference_rc)}});
    }
    run.layout_how = run.how_to_build;
    run.book = layout_text(texts.your_lines);
  }
  texts.book = run.crlf ? crlf_to_lf(run.book) : run.book;
  texts.err = run.crlf ? crlf_to_lf(run.err) : run.err;
  texts.again = run.crlf ? crlf_to_lf(run.again) : run.again;
  texts.book_lines = split_lines(texts.book);
  const std::string book_size = describe(texts, texts.book_lines, texts.book);
  std::string your_size = describe(texts, texts.your_lines, texts.yours);
  if (run.your_bytes > run.read_limit) {
    texts.read = Read::cut;
    your_size = texts.say(Key::size_cut, {{"bytes", std::to_string(run.your_bytes)},
                                          {"limit", std::to_string(run.read_limit)}});
  } else if (run.rc.find("timeout") != std::string::npos || run.rc == "room_full") {
    texts.read = Read::stopped;
  }
  std::size_t at = texts.yours.find(texts.book);
  texts.book_in_yours = at == std::string::npos ? -1 : static_cast<long>(at);
  at = texts.book.find(texts.yours);
  texts.yours_in_book = at == std::string::npos ? -1 : static_cast<long>(at);
  texts.missing_line = removed_line(texts.book_lines, texts.your_lines);
  texts.extra_line = removed_line(texts.your_lines, texts.book_lines);
  // The reader's lines pair with the book's unless a line is missing or added in the
  // middle.
  if (texts.read == Read::cut) {
    texts.aligned = false;
  } else if (texts.book_in_yours == 0 || texts.yours_in_book == 0) {
    texts.aligned = true;
  } else if (texts.missing_line > 0 || texts.extra_line > 0) {
    texts.aligned = false;
  }
  texts.layout_only = !run.layout_why.empty();
  texts.ended_early = texts.read == Read::stopped || ended_by_error(texts);
  if (run.name == "gridmax" && run.again_asked && !run.again_run && texts.yours != texts.book &&
      wants_again(texts)) {
    Report report;
    report.verdict = "again";
    return report;
  }

  Said said;
  std::string endings;
  ask(values_hints, false, texts, said, endings);
  const bool values_said = !said.hints.empty();
  ask(ending_hints, false, texts, said, endings);
  ask(stderr_hints, false, texts, said, endings);
  const std::string how = run.layout_how.empty() ? "" : " " + run.layout_how;

  Report report;
  std::string text;
  if (texts.yours == texts.book) {
    const Values values = {{"name", run.name}, {"size", book_size}};
    if (endings.empty() && !texts.layout_only) {
      text = texts.say(Key::same_text, values);
      report.verdict = "same";
    } else if (endings.empty()) {
      text = texts.say(Key::uncompared,
                       {{"name", run.name}, {"size", book_size}, {"why", run.layout_why}}) +
             how;
      report.verdict = "uncompared";
    } else if (!texts.layout_only) {
      text = texts.say(Key::same_text_but, values) + "\n" + endings;
      report.verdict = "ending";
    } else if (values_said) {
      text = texts.say(Key::same_layout_but, values) + "\n" + endings;
      report.verdict = "differs";
    } else {
      // Only how the program ended is wrong: its values are not known to be.
      text = texts.say(Key::same_layout_ending,
                       {{"name", run.name}, {"size", book_size}, {"why", run.layout_why}}) +
             how + "\n" + endings;
      report.verdict = "ending";
    }
    report.text = trimmed(text);
    report.hints = said.hints;
    return report;
  }

  text = texts.say(Key::differs,
                   {{"name", run.name}, {"book_size", book_size}, {"your_size", your_size}}) +
         "\n";
  if (texts.layout_only) {
    text += texts.say(Key::layout_only, {{"why", run.layout_why}}) + how + "\n";
  }
  text += texts.say(Key::legend, {{"blank", blank_mark}}) + "\n\n";
  std::string hints;
  if (texts.ended_early && texts.yours_in_book == 0) {
    ask(early_text_hints, false, texts, said, hints);
  } else if (texts.read != Read::stopped) {
    ask(text_hints, false, texts, said, hints);
  }
  if (texts.aligned && texts.book_lines.size() == texts.your_lines.size() && hints.empty()) {
    ask(format_hints, false, texts, said, hints);
  }
  const bool whole_said = !hints.empty();
  const std::vector<std::size_t> numbers = differing_lines(texts.book_lines, texts.your_lines);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const Bytes book = line_at(texts.book_lines, numbers[i] - 1);
    const Bytes yours = line_at(texts.your_lines, numbers[i] - 1);
    text += show_line(texts, numbers[i], book, yours) + "\n";
    // The last line of a program that ended early is where it ended: its end, or what it
    // lacks, is not the reader's slip.
    const bool cut_short = texts.ended_early && numbers[i] == texts.your_lines.size() &&
                           yours[yours.size() - 1] != '\n';
    if (texts.aligned && !whole_said && book != "-" && yours != "-" && !cut_short) {
      texts.number = static_cast<int>(numbers[i]);
      texts.book_line = book;
      texts.your_line = yours;
      texts.book_content = without_line_end(book);
      texts.your_content = without_line_end(yours);
      ask(line_end_hints, true, texts, said, hints);
      if (texts.your_content != texts.book_content) {
        ask(line_hints, true, texts, said, hints);
      }
    }
  }
  report.verdict = "differs";
  report.text = trimmed(text + hints + endings);
  report.hints = said.hints;
  return report;
}

} // namespace compare

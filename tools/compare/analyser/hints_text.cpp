// The hints of the groups VALUES (gridmax's values), ENDING (how the reader's program
// ended), STDERR (what it wrote on standard error) and TEXT (the text as a whole: lines
// missing, added, joined), but for the programs' own traps; and the words for a
// process's end.
#include "analysis.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace compare {

namespace {

// The number as decimal digits.
std::string digits_of(std::size_t number) { return std::to_string(number); }
std::string digits_of(int number) { return std::to_string(number); }

// Whether text holds piece anywhere.
bool contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// Whether text starts with piece.
bool starts_with(const std::string& text, const std::string& piece) {
  return text.compare(0, piece.size(), piece) == 0;
}

// Whether the bytes are in text (a hint looks for "/n" or "continu" in a text).
bool has_bytes(const Bytes& text, const Bytes& bytes) { return contains(text, bytes); }

// Whether a byte is an ASCII digit.
bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }

// Whether a byte is an ASCII letter or digit.
bool is_letter_or_digit(char byte) {
  return is_digit(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// Whether text is one or more ASCII digits and nothing else.
bool all_digits(const std::string& text) {
  if (text.empty()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!is_digit(text[i])) {
      return false;
    }
  }
  return true;
}

// Whether text holds an ASCII digit.
bool has_digit(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      return true;
    }
  }
  return false;
}

// The text with its ASCII capitals made small; any other byte as it is.
std::string lower_ascii(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= 'A' && text[i] <= 'Z') {
      text[i] = static_cast<char>(text[i] - 'A' + 'a');
    }
  }
  return text;
}

// The text with each from replaced by to.
std::string replace_all(const std::string& text, const std::string& from, const std::string& to) {
  std::string result;
  std::size_t at = 0;
  while (true) {
    std::size_t found = text.find(from, at);
    if (found == std::string::npos) {
      break;
    }
    result += text.substr(at, found - at);
    result += to;
    at = found + from.size();
  }
  return result + text.substr(at);
}

// The line without its line end.
Bytes without_line_end(const Bytes& line) {
  if (!line.empty() && line[line.size() - 1] == '\n') {
    return line.substr(0, line.size() - 1);
  }
  return line;
}

// Sets out to the hint key with its values, and returns true.
bool give(Hint& out, Key key, const Values& values = Values()) {
  out.key = key;
  out.values = values;
  return true;
}

// Whether the reader's program ended with one of the words of a stop for what it wrote
// (see run_program).
bool stopped_for_size(const std::string& rc) {
  return contains(rc, "SIGXFSZ") || contains(rc, "File size limit");
}

// Whether lower, a process's end in small letters, is the name or number of a signal,
// or CMake's words for a child that ended otherwise.
bool signal_words(const std::string& lower) {
  if (starts_with(lower, "subprocess ") || starts_with(lower, "child ")) {
    return true;
  }
  if (starts_with(lower, "signal ")) {
    return all_digits(lower.substr(7));
  }
  if (starts_with(lower, "sig") && lower.size() > 3) {
    for (std::size_t i = 3; i < lower.size(); ++i) {
      char byte = lower[i];
      if (!is_digit(byte) && !(byte >= 'a' && byte <= 'z')) {
        return false;
      }
    }
    return true;
  }
  return false;
}

// How many lines the reader's text and the book's share at their start.
std::size_t common_lines(const Texts& texts) {
  std::size_t index = 0;
  while (index < texts.your_lines.size() && index < texts.book_lines.size() &&
         texts.your_lines[index] == texts.book_lines[index]) {
    ++index;
  }
  return index;
}

// What follows the book's whole text in the reader's, when his starts with it.
Bytes rest_after_book(const Texts& texts) {
  if (texts.book.size() >= texts.yours.size()) {
    return Bytes();
  }
  return texts.yours.substr(texts.book.size());
}

// Whether two lines are alike but for their letters and digits: the same length, with
// blanks and the other signs at the same places.
bool same_shape(const Bytes& a, const Bytes& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && !(is_letter_or_digit(a[i]) && is_letter_or_digit(b[i]))) {
      return false;
    }
  }
  return true;
}

// Whether the reader's line number (from 1) looks like one that a loop one step too far
// over an array prints: one more line like the one before it, with whatever lies past the
// array's end, and none of the book's.
bool past_array_line(const Texts& texts, int number) {
  if (number < 2 || static_cast<std::size_t>(number) > texts.your_lines.size()) {
    return false;
  }
  const std::size_t index = static_cast<std::size_t>(number - 1);
  const Bytes& line = texts.your_lines[index];
  const Bytes& before = texts.your_lines[index - 1];
  if (line == before || line == "\n" ||
      std::find(texts.book_lines.begin(), texts.book_lines.end(), line) != texts.book_lines.end()) {
    return false;
  }
  return same_shape(line, before);
}

} // namespace

// The words in which CMake tells why a program ended (what it gives for a signal on POSIX,
// or an exception on Windows), put in the reader's words, CMake's own after them in
// brackets where they differ. Anything else, the tool's own words among them, comes back
// as it is.
std::string reason_words(const Texts& texts, const std::string& rc) {
  const std::string lower = lower_ascii(rc);
  Key key;
  if (contains(lower, "segmentation")) {
    key = Key::reason_segmentation;
  } else if (contains(lower, "access violation") || lower == "0xc0000005") {
    key = Key::reason_access_violation;
  } else if (starts_with(lower, "bus error")) {
    key = Key::reason_bus;
  } else if (contains(lower, "abort")) {
    key = Key::reason_abort;
  } else if (contains(lower, "divide by zero") || contains(lower, "division by zero")) {
    key = Key::reason_divide_by_zero;
  } else if (contains(lower, "floating") || contains(lower, "arithmetic") ||
             contains(lower, "sigfpe")) {
    key = Key::reason_arithmetic;
  } else if (contains(lower, "illegal instruction") || contains(lower, "sigill")) {
    key = Key::reason_illegal;
  } else if (contains(lower, "stack overflow")) {
    key = Key::reason_stack_overflow;
  } else if (contains(lower, "killed") || contains(lower, "terminated") ||
             contains(lower, "sigkill") || contains(lower, "sigterm")) {
    key = Key::reason_killed;
  } else if (contains(lower, "interrupt") || contains(lower, "sigint")) {
    key = Key::reason_interrupted;
  } else if (signal_words(lower)) {
    key = Key::reason_signal;
  } else if (starts_with(lower, "exit code ") || starts_with(lower, "exception ")) {
    key = Key::reason_windows_code; // Windows: "Exit code 0xc0000409"
  } else {
    return rc;
  }
  const std::string words = texts.say(key);
  if (lower_ascii(words) == lower) {
    return rc;
  }
  return texts.say(Key::reason_with_original, {{"words", words}, {"original", rc}});
}

// ---------------------------------------------------------------------------------------
// VALUES: gridmax's values

// A division of two integers (rand() % 20 / 2) keeps each of the book's values without
// its half: none is a half. Where the reference is there, each of yours is the book's less
// its half, if it had one.
bool hint_integer_division(const Texts& texts, Hint& out) {
  if (texts.name != "gridmax" || texts.layout_only) {
    return false;
  }
  const std::vector<std::string> yours = gridmax_values(texts.your_lines);
  const std::vector<std::string> book = gridmax_values(texts.book_lines);
  if (yours.empty() || book.empty() || yours == book) {
    return false;
  }
  for (std::size_t i = 0; i < yours.size() && i < book.size(); ++i) {
    if (yours[i] != book[i].substr(0, 1) + ".00") {
      return false;
    }
  }
  return give(out, Key::integer_division);
}

// Values that change from one run to the next come from a seed that changes.
bool hint_seeded_rand(const Texts& texts, Hint& out) {
  if (texts.name != "gridmax" || texts.again.empty() || texts.again == texts.yours) {
    return false;
  }
  return give(out, Key::seeded_rand);
}

// The same values on every run, in the book's layout, but not the reference's: another
// seed, or another C library's rand.
bool hint_other_rand(const Texts& texts, Hint& out) {
  if (texts.name != "gridmax" || texts.layout_only || texts.again != texts.yours) {
    return false;
  }
  // Values drawn as the book draws them, from 0.00 to 9.50: some are 5.00 or more (all
  // but once in 2^50). Fewer come from another formula, such as rand() % 10.
  std::vector<std::string> values = gridmax_values(texts.your_lines);
  bool high = false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string& value = values[i];
    if (value.size() >= 2 && value[0] >= '5' && value[0] <= '9' && value[1] == '.') {
      high = true;
    }
  }
  if (!high) {
    return false;
  }
  // The reference's own 50 values in another order come from this C library's rand: the
  // slip is in how they are stored or printed (a program's trap names it), not the library.
  std::vector<std::string> book_values = gridmax_values(texts.book_lines);
  std::sort(values.begin(), values.end());
  std::sort(book_values.begin(), book_values.end());
  if (values == book_values) {
    return false;
  }
  return give(out, Key::other_rand, {{"how", texts.run->how_to_build}});
}

// Where only the layout is known: none of the 50 values is a half, which a correct gridmax
// draws in all but one run in 2^50.
bool hint_no_halves(const Texts& texts, Hint& out) {
  if (texts.name != "gridmax" || !texts.layout_only) {
    return false;
  }
  const std::vector<std::string> values = gridmax_values(texts.your_lines);
  if (values.empty()) {
    return false;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (contains(values[i], ".5")) {
      return false;
    }
  }
  return give(out, Key::no_halves);
}

// ---------------------------------------------------------------------------------------
// ENDING and STDERR

// A program stopped for its time.
bool hint_stopped(const Texts& texts, Hint& out) {
  if (!contains(texts.run->rc, "timeout")) {
    return false;
  }
  std::string seconds = texts.run->timeout;
  if (texts.run->language == "es") {
    std::replace(seconds.begin(), seconds.end(), '.', ','); // 2,5 segundos
  }
  return give(out, Key::stopped, {{"seconds", seconds}});
}

// A cap on what a program may write (see run_program) stops one that never ends.
bool hint_too_much_output(const Texts& texts, Hint& out) {
  if (!stopped_for_size(texts.run->rc)) {
    return false;
  }
  return give(out, Key::too_much_output);
}

// The room a program runs in is bounded (see room.cmake): one that writes file after file
// is stopped.
bool hint_room_full(const Texts& texts, Hint& out) {
  if (texts.run->rc != "room_full") {
    return false;
  }
  return give(out, Key::room_full, {{"limit", std::to_string(texts.run->room_kib)}});
}

// A program that ended with an error of its own, not an exit status nor a stop of the
// tool's.
bool hint_crashed(const Texts& texts, Hint& out) {
  const std::string& rc = texts.run->rc;
  // A Windows program under Wine on another system: an access violation, 0xC0000005,
  // reaches the tool as its last byte, exit status 5, with Wine's own line on stderr.
  if (rc == "5" && !texts.run->emulator.empty() &&
      has_bytes(texts.err, "wine: Unhandled page fault")) {
    return give(out, Key::crashed_memory, {{"reason", reason_words(texts, "0xC0000005")}});
  }
  if (all_digits(rc) || contains(rc, "timeout") || stopped_for_size(rc) || rc == "room_full") {
    return false;
  }
  const std::string lower = lower_ascii(rc);
  const std::string reason = reason_words(texts, rc);
  if (contains(lower, "segmentation") || contains(lower, "0xc0000005") ||
      contains(lower, "access violation")) {
    return give(out, Key::crashed_memory, {{"reason", reason}});
  }
  return give(out, Key::crashed, {{"reason", reason}});
}

// A program that ended early (see Texts::ended_early) and printed the start of the book's
// text: the rest was lost with it, which is not a slip of its text.
bool hint_ended_early(const Texts& texts, Hint& out) {
  if (!texts.ended_early || texts.yours_in_book != 0) {
    return false;
  }
  return give(out, texts.yours.empty() ? Key::ended_early_empty : Key::ended_early);
}

// On Windows, abort() ends a program with exit status 3.
bool hint_aborted(const Texts& texts, Hint& out) {
  if (texts.run->rc != "3" || !(texts.run->host_windows || texts.run->crlf)) {
    return false;
  }
  return give(out, Key::aborted_windows);
}

// A program that ended with an exit status other than 0.
bool hint_exit_status(const Texts& texts, Hint& out) {
  const std::string& rc = texts.run->rc;
  if (!all_digits(rc) || rc.find_first_not_of('0') == std::string::npos) {
    return false;
  }
  return give(out, Key::exit_status, {{"status", rc}});
}

// system("pause") and system("cls"): what they leave, wherever they run. On Windows, the
// words of pause (in the system's language: "Press any key to continue . . .", under Wine
// "Press any key to continue...") and the form feed of cls reach the text, the words of
// pause before the program's own text when that is still in its buffer; elsewhere the
// shell says on standard error that it has no such command.
bool hint_system_call_error(const Texts& texts, Hint& out) {
  const std::string err = readable(texts.err);
  if (contains(err, "pause: not found") || contains(err, "pause: command not found")) {
    return give(out, Key::system_pause);
  }
  if (contains(err, "cls: not found") || contains(err, "cls: command not found")) {
    return give(out, Key::system_cls);
  }
  return false;
}

// The words of pause, or the form feed of cls, in the reader's text (see above).
bool hint_system_call(const Texts& texts, Hint& out) {
  // "continu", then ". . ." (Windows) or "..." (Wine), in any language that says so.
  const bool continues = has_bytes(texts.yours, "continu");
  const bool dots = has_bytes(texts.yours, ". . .") || has_bytes(texts.yours, "...");
  if (continues && !has_bytes(texts.book, "continu") && dots) {
    return give(out, Key::system_pause);
  }
  if (has_bytes(texts.yours, "\f")) {
    return give(out, Key::system_cls);
  }
  return false;
}

// What the reader's program wrote on standard error, each line marked.
bool hint_standard_error(const Texts& texts, Hint& out) {
  if (texts.err.empty()) {
    return false;
  }
  std::string err = readable(texts.err);
  if (!err.empty() && err[err.size() - 1] == '\n') {
    err.erase(err.size() - 1);
  }
  const std::string mark = texts.say(Key::stderr_mark);
  err = replace_all(err, "\n", "\n  " + mark + " ");
  return give(out, Key::standard_error, {{"text", "  " + mark + " " + err}});
}

// ---------------------------------------------------------------------------------------
// TEXT

// A program that printed nothing at all.
bool hint_printed_nothing(const Texts& texts, Hint& out) {
  if (!texts.yours.empty() || texts.ended_early) {
    return false;
  }
  return give(out, Key::printed_nothing);
}

// A text longer than the tool reads.
bool hint_text_cut(const Texts& texts, Hint& out) {
  // A program stopped for writing too much has been told so (too_much_output).
  if (texts.read != Read::cut || stopped_for_size(texts.run->rc)) {
    return false;
  }
  return give(out, Key::text_cut,
              {{"limit", std::to_string(texts.run->read_limit)},
               {"lines", digits_of(texts.book_lines.size())}});
}

// "/n" typed for "\n": the text shows it where the book ends a line.
bool hint_slash_n(const Texts& texts, Hint& out) {
  if (!has_bytes(texts.yours, "/n") || has_bytes(texts.book, "/n")) {
    return false;
  }
  return give(out, Key::slash_n);
}

// A missing endl: one of your lines holds two or more of the book's, one after another.
bool hint_joined_lines(const Texts& texts, Hint& out) {
  const std::size_t index = common_lines(texts);
  if (index == texts.your_lines.size() || index == texts.book_lines.size()) {
    return false;
  }
  const Bytes yours = without_line_end(texts.your_lines[index]);
  Bytes joined = without_line_end(texts.book_lines[index]);
  std::size_t last = index;
  while (true) {
    ++last;
    if (last >= texts.book_lines.size()) {
      return false;
    }
    joined += without_line_end(texts.book_lines[last]);
    if (joined.size() > yours.size()) {
      return false;
    }
    if (joined == yours) {
      break;
    }
  }
  const std::string first = digits_of(index + 1);
  if (last == index + 1) {
    return give(out, Key::joined_two,
                {{"line", first}, {"first", first}, {"second", digits_of(index + 2)}});
  }
  return give(out, Key::joined_many,
              {{"line", first},
               {"first", first},
               {"last", digits_of(last + 1)},
               {"before", digits_of(last)}});
}

// An endl too many: one of the book's lines is split over two or more of yours.
bool hint_split_line(const Texts& texts, Hint& out) {
  const std::size_t index = common_lines(texts);
  if (index == texts.your_lines.size() || index == texts.book_lines.size()) {
    return false;
  }
  const Bytes book = without_line_end(texts.book_lines[index]);
  Bytes joined;
  for (std::size_t last = index; last < texts.your_lines.size(); ++last) {
    const Bytes next = without_line_end(texts.your_lines[last]);
    if (next.empty()) {
      return false; // an empty line: an endl too many between two lines, not inside one
    }
    joined += next;
    if (joined.size() > book.size()) {
      return false;
    }
    if (joined == book && last > index) {
      const std::string line = digits_of(index + 1);
      return give(out, Key::split_line,
                  {{"line", line}, {"first", line}, {"last", digits_of(last + 1)}});
    }
  }
  return false;
}

// A NUL byte right after the book's whole text.
bool hint_nul_after_text(const Texts& texts, Hint& out) {
  if (texts.book_in_yours != 0) {
    return false;
  }
  const Bytes rest = rest_after_book(texts);
  if (rest.empty() || rest[0] != '\0') {
    return false;
  }
  return give(out, Key::nul_after_text, {{"bytes", digits_of(rest.size())}});
}

// An endl too many at the end.
bool hint_blank_line_at_end(const Texts& texts, Hint& out) {
  if (texts.book_in_yours != 0 || rest_after_book(texts) != "\n") {
    return false;
  }
  return give(out, Key::blank_line_at_end, {{"line", digits_of(texts.your_lines.size())}});
}

// A line after the book's whole text that a loop one step too far over an array prints.
bool hint_past_array_after_text(const Texts& texts, Hint& out) {
  if (texts.book_in_yours != 0 || texts.extra_line <= 0 ||
      !past_array_line(texts, texts.extra_line)) {
    return false;
  }
  return give(out, Key::past_array_line, {{"line", digits_of(texts.extra_line)}});
}

// One line after the book's whole text.
bool hint_line_after_text(const Texts& texts, Hint& out) {
  if (texts.book_in_yours != 0 || texts.extra_line <= 0) {
    return false;
  }
  return give(out, Key::line_after_text, {{"line", digits_of(texts.extra_line)}});
}

// Other bytes after the book's whole text.
bool hint_bytes_after_text(const Texts& texts, Hint& out) {
  if (texts.book_in_yours != 0) {
    return false;
  }
  return give(out, Key::bytes_after_text, {{"bytes", digits_of(rest_after_book(texts).size())}});
}

// A text that is the start of the book's, ending at a line's end.
bool hint_stops_early(const Texts& texts, Hint& out) {
  if (texts.ended_early || texts.yours_in_book != 0 || texts.yours.empty() ||
      texts.yours[texts.yours.size() - 1] != '\n') {
    return false;
  }
  return give(out, Key::stops_early,
              {{"line", digits_of(texts.your_lines.size())},
               {"lines", digits_of(texts.book_lines.size())}});
}

// One of the book's lines that yours lacks, the rest being the same.
bool hint_line_missing(const Texts& texts, Hint& out) {
  if (texts.ended_early || texts.missing_line <= 0 ||
      static_cast<std::size_t>(texts.missing_line) > texts.book_lines.size()) {
    return false;
  }
  // Quoted without its end, whose "$" inside the quotes would read as a byte of the text.
  const Bytes line =
      without_line_end(texts.book_lines[static_cast<std::size_t>(texts.missing_line - 1)]);
  return give(out, Key::line_missing,
              {{"line", digits_of(texts.missing_line)}, {"text", visible(line)}});
}

// An endl too many: an empty line that the book does not have.
bool hint_blank_line(const Texts& texts, Hint& out) {
  if (texts.extra_line <= 0 ||
      static_cast<std::size_t>(texts.extra_line) > texts.your_lines.size() ||
      texts.your_lines[static_cast<std::size_t>(texts.extra_line - 1)] != "\n") {
    return false;
  }
  return give(out, Key::blank_line, {{"line", digits_of(texts.extra_line)}});
}

// A line printed twice.
bool hint_repeated_line(const Texts& texts, Hint& out) {
  if (texts.extra_line <= 1 ||
      static_cast<std::size_t>(texts.extra_line) > texts.your_lines.size()) {
    return false;
  }
  const std::size_t index = static_cast<std::size_t>(texts.extra_line - 1);
  if (texts.your_lines[index] != texts.your_lines[index - 1]) {
    return false;
  }
  return give(out, Key::repeated_line,
              {{"line", digits_of(texts.extra_line)}, {"previous", digits_of(index)}});
}

// A line added among the book's that a loop one step too far over an array prints.
bool hint_past_array_row(const Texts& texts, Hint& out) {
  if (texts.extra_line <= 0 || !past_array_line(texts, texts.extra_line)) {
    return false;
  }
  return give(out, Key::past_array_line, {{"line", digits_of(texts.extra_line)}});
}

// One line added among the book's.
bool hint_line_extra(const Texts& texts, Hint& out) {
  if (texts.extra_line <= 0) {
    return false;
  }
  return give(out, Key::line_extra, {{"line", digits_of(texts.extra_line)}});
}

// A loop one step too far over an array, on one line: your line is the book's, and goes
// on with more of the same kind ("20 40 60 80 0 " for "20 40 60 80 ").
bool hint_past_array_in_line(const Texts& texts, Hint& out) {
  if (texts.book_lines.size() != texts.your_lines.size()) {
    return false;
  }
  const std::size_t index = common_lines(texts);
  if (index == texts.book_lines.size()) {
    return false;
  }
  const Bytes book = without_line_end(texts.book_lines[index]);
  const Bytes yours = without_line_end(texts.your_lines[index]);
  if (book.empty() || yours.compare(0, book.size(), book) != 0) {
    return false;
  }
  const Bytes more = yours.substr(book.size());
  // More of the same kind: digits, and the blanks or signs between them in the book,
  // after a blank (so that 0.500 for 0.50 is not taken for more).
  if (more.empty() || more.find_first_not_of("0123456789-. ") != Bytes::npos || !has_digit(more) ||
      !has_digit(book)) {
    return false;
  }
  if (book[book.size() - 1] != ' ' && more[0] != ' ') {
    return false;
  }
  return give(out, Key::past_array_more, {{"line", digits_of(index + 1)}, {"more", visible(more)}});
}

// Fewer lines than the book's.
bool hint_fewer_lines(const Texts& texts, Hint& out) {
  if (texts.ended_early || texts.your_lines.size() >= texts.book_lines.size()) {
    return false;
  }
  return give(out, Key::fewer_lines,
              {{"yours", digits_of(texts.your_lines.size())},
               {"book", digits_of(texts.book_lines.size())}});
}

// More lines than the book's.
bool hint_more_lines(const Texts& texts, Hint& out) {
  if (texts.your_lines.size() <= texts.book_lines.size()) {
    return false;
  }
  return give(out, Key::more_lines,
              {{"yours", digits_of(texts.your_lines.size())},
               {"book", digits_of(texts.book_lines.size())}});
}

} // namespace compare

// check-mine's reading of a build's output and of a run's stderr and sanitizer report:
// see mine.hpp. Every pattern is scanned by hand, byte by byte.
#include "mine.hpp"

#include <cstddef>

namespace compare {

namespace {

// Whether c is an ASCII digit.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether c may be part of a C++ name: an ASCII letter, a digit or "_".
bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_';
}

// c in lower case, where it is an ASCII capital letter.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text holds start at at (from its start by default).
bool starts_with(const Bytes& text, const std::string& start, std::size_t at = 0) {
  return text.size() >= at && text.compare(at, start.size(), start) == 0;
}

// Whether text ends with end.
bool ends_with(const Bytes& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether text holds part anywhere.
bool holds(const Bytes& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The end of the run of digits that starts at at (at itself when there is none).
std::size_t digits_end(const Bytes& text, std::size_t at) {
  while (at < text.size() && is_digit(text[at])) {
    ++at;
  }
  return at;
}

// text with every from replaced by to, in one pass from the start.
Bytes replaced(const Bytes& text, const std::string& from, const std::string& to) {
  if (from.empty()) {
    return text;
  }
  Bytes out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t found = text.find(from, at);
    if (found == std::string::npos) {
      break;
    }
    out.append(text, at, found - at);
    out += to;
    at = found + from.size();
  }
  out.append(text, at, std::string::npos);
  return out;
}

// The value of a decimal number (an optional "-" and digits), held within the bounds of a
// long long; false for anything else.
bool number_value(const std::string& text, long long& value) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) {
    at = 1;
  }
  if (at == text.size() || digits_end(text, at) != text.size()) {
    return false;
  }
  const long long bound = 999999999999999999LL; // 18 digits: no sum or product overflows
  value = 0;
  for (; at < text.size(); ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > bound) {
      return false;
    }
  }
  if (negative) {
    value = -value;
  }
  return true;
}

// The number in decimal digits, as CMake's math() writes it.
std::string decimal(long long value) { return std::to_string(value); }

// The folders and the name of a path, "." and ".." read as they say.
std::vector<std::string> path_parts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  if (!path.empty() && path[0] == '/') {
    parts.push_back("/");
    at = 1;
  }
  while (at <= path.size()) {
    std::size_t end = path.find('/', at);
    if (end == std::string::npos) {
      end = path.size();
    }
    const std::string part = path.substr(at, end - at);
    if (part == "..") {
      if (!parts.empty() && parts.back() != "/") {
        parts.pop_back();
      }
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  return parts;
}

// Whether two parts of paths name the same folder or file: in any case where any_case.
bool same_part(const std::string& a, const std::string& b, bool any_case) {
  if (!any_case) {
    return a == b;
  }
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) {
      return false;
    }
  }
  return true;
}

// Whether a path names a file from the root, as CMake's IS_ABSOLUTE reads it.
bool is_absolute(const std::string& path, bool windows) {
  if (path.empty()) {
    return false;
  }
  if (windows) {
    return path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':');
  }
  return path[0] == '/' || path[0] == '~';
}

// Whether line is the build tool's, not the compiler's (see compiler_text).
bool tool_line(const Bytes& line) {
  if (line.empty() || starts_with(line, "FAILED: ")) {
    return true;
  }
  // Progress: "[3/10] ", "[ 50%] ".
  if (line[0] == '[') {
    std::size_t at = 1;
    while (at < line.size() && (line[at] == ' ' || line[at] == '/' || line[at] == '%' ||
                                is_digit(line[at]))) {
      ++at;
    }
    if (at > 1 && starts_with(line, "] ", at)) {
      return true;
    }
  }
  // "ninja: ", "make: ", "gmake[2]: ", "mingw32-make.exe: ".
  if (starts_with(line, "ninja: ")) {
    return true;
  }
  const std::size_t make = starts_with(line, "make") ? 4 : starts_with(line, "gmake") ? 5 : 0;
  if (make > 0) {
    std::size_t at = make;
    if (at < line.size() && line[at] == '[') {
      const std::size_t end = digits_end(line, at + 1);
      if (end > at + 1 && end < line.size() && line[end] == ']') {
        at = end + 1;
      }
    }
    if (starts_with(line, ": ", at)) {
      return true;
    }
  }
  if (starts_with(line, "mingw32-make")) {
    std::size_t end = 12;
    while (end < line.size() && line[end] != ' ') {
      ++end;
    }
    if (end > 12 && end < line.size() && line[end - 1] == ':') {
      return true;
    }
  }
  static const char* const starts[] = {
      "Consolidate compiler", "Scanning dependencies", "Built target",
      "-- ",                  "Re-running CMake",      "MSBuild version",
      "Microsoft (R)",        "Copyright (C)",         "  Checking Build System",
      "  Building Custom Rule"};
  for (std::size_t i = 0; i < sizeof starts / sizeof starts[0]; ++i) {
    if (starts_with(line, starts[i])) {
      return true;
    }
  }
  // MSBuild's "  name.vcxproj -> path".
  if (starts_with(line, "  ")) {
    std::size_t end = 2;
    while (end < line.size() && line[end] != ' ') {
      ++end;
    }
    const std::string project = ".vcxproj";
    if (end >= 2 + 1 + project.size() && line.compare(end - project.size(), project.size(),
                                                      project) == 0 &&
        starts_with(line, " -> ", end)) {
      return true;
    }
  }
  // A compile command, which a failed build shows: its first word ends in c++, g++,
  // clang++ or cl.exe, and " -c " comes after it.
  const std::size_t blank = line.find(' ');
  if (blank != std::string::npos) {
    const std::string command = line.substr(0, blank);
    if ((ends_with(command, "c++") || ends_with(command, "g++") ||
         ends_with(command, "cl.exe")) &&
        line.find(" -c ", blank + 1) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// The warnings that a retyped program gets where the book's own avoids them on purpose:
// the program, the compiler's name of the warning and a word the warning holds (or ""),
// and the book's statement that avoids it. gcc's and clang's as tried here; MSVC's (/W3),
// as its documentation numbers them, not tried here.
struct BookWarning {
  const char* program;
  const char* warning;
  const char* word;
};
const BookWarning book_warnings[] = {{"langtour", "[-Wunused-variable]", "contador"},
                                     {"dotleader", "[-Wsign-compare]", ""},
                                     {"dotleader", "C4018:", ""},
                                     {"tempchart", "C4244:", ""},
                                     {"doubler", "C4267:", ""}};
struct BookAvoids {
  const char* program;
  const char* statement;
};
const BookAvoids book_avoids[] = {
    {"langtour", "(void)contador;"},
    {"dotleader", "static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0])"},
    {"tempchart", "gfahr = static_cast<float>(gcent * 1.8 + 32);"},
    {"doubler", "int nElementos = static_cast<int>(sizeof(a) / sizeof(a[0]));"}};

// The words of an array read or written out of its bounds (see array_words).
struct ArrayAccess {
  std::string verb;  // read, write or use
  std::string side;  // past (the end) or before (the start)
  std::string where; // the place in his file, or the program
  bool known = false; // whether the index and the count are known:
  std::string index, count, last;
};

// The plain words for a read, a write or a use past the end or before the start of an
// array, with the index and the count of elements where they are known.
std::string array_words(const Mine& mine, const ArrayAccess& access) {
  const Values where = {{"where", access.where}};
  if (!access.known) {
    if (access.verb == "write") {
      return say(mine.language, access.side == "past" ? Key::mine_write_past
                                                      : Key::mine_write_before, where);
    }
    return say(mine.language, access.side == "past" ? Key::mine_read_past
                                                    : Key::mine_read_before, where);
  }
  const Values numbers = {{"where", access.where},
                          {"index", access.index},
                          {"count", access.count},
                          {"last", access.last}};
  const bool past = access.side == "past";
  if (access.verb == "read") {
    return say(mine.language, past ? Key::mine_read_past_index : Key::mine_read_before_index,
               numbers);
  }
  if (access.verb == "write") {
    return say(mine.language, past ? Key::mine_write_past_index : Key::mine_write_before_index,
               numbers);
  }
  return say(mine.language, past ? Key::mine_use_past_index : Key::mine_use_before_index,
             numbers);
}

// Whether rest is ":LINE" or ":LINE:COLUMN", and nothing more.
bool line_and_column(const Bytes& rest) {
  if (rest.empty() || rest[0] != ':') {
    return false;
  }
  std::size_t end = digits_end(rest, 1);
  if (end == 1) {
    return false;
  }
  if (end < rest.size() && rest[end] == ':') {
    const std::size_t column = digits_end(rest, end + 1);
    if (column == end + 1) {
      return false;
    }
    end = column;
  }
  return end == rest.size();
}

// What a report's first line leaves as his, of what comes before its runtime error, when
// no file of his is named there: his text before a place in another file ("WORD:LINE" or
// "WORD:LINE:COLUMN", the word without blanks) or before "<unknown>"; nothing when no such
// place ends it, as all of it is then taken for the report's.
Bytes before_other_place(const Bytes& before) {
  const std::string unknown = "<unknown>";
  if (ends_with(before, unknown)) {
    return before.substr(0, before.size() - unknown.size());
  }
  const std::size_t blank = before.rfind(' ');
  const std::size_t word = blank == std::string::npos ? 0 : blank + 1;
  std::size_t digits = before.size();
  while (digits > word && is_digit(before[digits - 1])) {
    --digits;
  }
  if (digits < before.size() && digits >= word + 2 && before[digits - 1] == ':') {
    return before.substr(0, word);
  }
  return "";
}

// The kind of error in AddressSanitizer's line "==12==ERROR: AddressSanitizer: KIND ...",
// its first word of letters and "-"; false when line names none.
bool asan_error_kind(const Bytes& line, std::string& kind) {
  const std::string lead = "ERROR: AddressSanitizer: ";
  for (std::size_t at = line.find(lead); at != std::string::npos; at = line.find(lead, at + 1)) {
    const std::size_t start = at + lead.size();
    std::size_t end = start;
    while (end < line.size() && ((line[end] >= 'a' && line[end] <= 'z') ||
                                 (line[end] >= 'A' && line[end] <= 'Z') || line[end] == '-')) {
      ++end;
    }
    if (end > start) {
      kind = line.substr(start, end - start);
      return true;
    }
  }
  return false;
}

// The access that AddressSanitizer's line "READ of size 8 at ..." names, READ or WRITE;
// "" when line is none.
std::string access_of(const Bytes& line) {
  static const char* const accesses[] = {"READ", "WRITE"};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string lead = std::string(accesses[i]) + " of size ";
    if (starts_with(line, lead) && digits_end(line, lead.size()) > lead.size()) {
      return accesses[i];
    }
  }
  return "";
}

// Whether line is a stack frame's: "    #0 0x55d5... ".
bool frame_line(const Bytes& line) {
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') {
    ++at;
  }
  if (at >= line.size() || line[at] != '#') {
    return false;
  }
  const std::size_t number = digits_end(line, at + 1);
  if (number == at + 1 || !starts_with(line, " 0x", number)) {
    return false;
  }
  std::size_t hex = number + 3;
  while (hex < line.size() && (is_digit(line[hex]) || (line[hex] >= 'a' && line[hex] <= 'f'))) {
    ++hex;
  }
  return hex > number + 3 && hex < line.size() && line[hex] == ' ';
}

// Whether line is a variable of a frame: "  [112, 152) 'coef'", and what follows. Sets
// start, end and the name ("" where it names none), and at where what follows begins.
bool frame_variable(const Bytes& line, std::string& start, std::string& end,
                    std::string& name, std::size_t& at) {
  at = 0;
  while (at < line.size() && line[at] == ' ') {
    ++at;
  }
  if (at >= line.size() || line[at] != '[') {
    return false;
  }
  const std::size_t start_end = digits_end(line, at + 1);
  if (start_end == at + 1 || !starts_with(line, ", ", start_end)) {
    return false;
  }
  const std::size_t end_end = digits_end(line, start_end + 2);
  if (end_end == start_end + 2 || !starts_with(line, ") '", end_end)) {
    return false;
  }
  start = line.substr(at + 1, start_end - at - 1);
  end = line.substr(start_end + 2, end_end - start_end - 2);
  const std::size_t name_start = end_end + 3;
  const std::size_t quote = line.find('\'', name_start);
  if (quote == std::string::npos || quote == name_start) {
    name.clear();
    at = name_start;
    return true; // a variable, but not one that names itself
  }
  name = line.substr(name_start, quote - name_start);
  at = quote + 1;
  return true;
}

} // namespace

Lines text_lines(const Bytes& text) {
  Lines lines;
  if (text.empty()) {
    return lines;
  }
  const Bytes plain = replaced(text, "\r\n", "\n");
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = plain.find('\n', at);
    if (end == std::string::npos) {
      lines.push_back(plain.substr(at));
      return lines;
    }
    lines.push_back(plain.substr(at, end - at));
    at = end + 1;
  }
}

std::string shown_path(const Mine& mine, const std::string& path) {
  if (!is_absolute(path, mine.host_windows) || !is_absolute(mine.project_dir, mine.host_windows)) {
    return "";
  }
  const std::vector<std::string> project = path_parts(mine.project_dir);
  const std::vector<std::string> parts = path_parts(path);
  if (project.empty() || parts.size() < project.size()) {
    return path;
  }
  for (std::size_t i = 0; i < project.size(); ++i) {
    if (!same_part(project[i], parts[i], mine.host_windows)) {
      return path;
    }
  }
  std::string relative;
  for (std::size_t i = project.size(); i < parts.size(); ++i) {
    if (!relative.empty()) {
      relative += '/';
    }
    relative += parts[i];
  }
  return is_absolute(relative, mine.host_windows) ? path : relative;
}

Bytes shorten_paths(const Mine& mine, const Bytes& text) {
  return replaced(text, mine.project_dir + "/", "");
}

Bytes compiler_text(const Bytes& output) {
  const Lines lines = text_lines(output);
  Bytes text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!tool_line(lines[i])) {
      text += lines[i] + "\n";
    }
  }
  return text;
}

Bytes mark_book_warnings(const Mine& mine, const Bytes& text) {
  std::string note;
  for (std::size_t i = 0; i < sizeof book_avoids / sizeof book_avoids[0]; ++i) {
    if (mine.program == book_avoids[i].program) {
      note = say(mine.language, Key::mine_book_avoids,
                 {{"name", mine.program}, {"statement", book_avoids[i].statement}});
    }
  }
  const Lines lines = text_lines(text);
  Bytes marked;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    marked += lines[i] + "\n";
    for (std::size_t w = 0; w < sizeof book_warnings / sizeof book_warnings[0]; ++w) {
      const BookWarning& entry = book_warnings[w];
      if (mine.program == entry.program && holds(lines[i], entry.warning) &&
          holds(lines[i], entry.word)) {
        marked += note + "\n";
        break;
      }
    }
  }
  if (!marked.empty()) {
    marked.erase(marked.size() - 1);
  }
  return marked;
}

Bytes compiler_words(const Mine& mine, const Bytes& output) {
  Bytes words = shorten_paths(mine, compiler_text(output));
  std::size_t end = words.size();
  while (end > 0 && words[end - 1] == '\n') {
    --end;
  }
  words.erase(end);
  return words.empty() ? words : mark_book_warnings(mine, words);
}

bool holds_warning(const Bytes& words) {
  if (holds(words, "warning")) {
    return true;
  }
  for (std::size_t at = words.find("[-W"); at != std::string::npos;
       at = words.find("[-W", at + 1)) {
    if (at + 3 < words.size() && words[at + 3] >= 'a' && words[at + 3] <= 'z') {
      return true;
    }
  }
  return false;
}

std::string his_location(const Mine& mine, const Bytes& text) {
  Bytes seen = text;
  if (mine.host_windows) {
    for (std::size_t i = 0; i < seen.size(); ++i) {
      seen[i] = seen[i] == '\\' ? '/' : ascii_lower(seen[i]); // C:/Users is c:/users there
    }
  }
  for (std::size_t f = 0; f < mine.his_files.size(); ++f) {
    std::string path = mine.his_files[f] + ":";
    if (mine.host_windows) {
      for (std::size_t i = 0; i < path.size(); ++i) {
        path[i] = ascii_lower(path[i]);
      }
    }
    const std::size_t at = seen.find(path);
    if (at == std::string::npos) {
      continue;
    }
    const std::size_t line = at + path.size();
    const std::size_t end = digits_end(seen, line);
    if (end > line) {
      return shown_path(mine, mine.his_files[f]) + ":" + seen.substr(line, end - line);
    }
  }
  return "";
}

std::string elements_declared(const Mine& mine, const std::string& location,
                              const std::string& variable) {
  const std::size_t colon = location.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == location.size() ||
      digits_end(location, colon + 1) != location.size()) {
    return "";
  }
  const std::string file = location.substr(0, colon);
  long long number = 0;
  if (!number_value(location.substr(colon + 1), number) || number < 1) {
    return "";
  }
  // The file is one of his, as his_location shows it.
  const Bytes* text = nullptr;
  for (std::size_t f = 0; f < mine.his_files.size() && f < mine.his_texts.size(); ++f) {
    if (shown_path(mine, mine.his_files[f]) == file) {
      text = &mine.his_texts[f];
      break;
    }
  }
  if (text == nullptr) {
    return "";
  }
  // Its line number, CRs left out.
  std::size_t at = 0;
  for (long long n = 1; n < number; ++n) {
    at = text->find('\n', at);
    if (at == std::string::npos) {
      return "";
    }
    ++at;
  }
  if (at >= text->size()) {
    return "";
  }
  std::size_t end = text->find('\n', at);
  if (end == std::string::npos) {
    end = text->size();
  }
  Bytes line;
  for (std::size_t i = at; i < end; ++i) {
    if ((*text)[i] != '\r') {
      line += (*text)[i];
    }
  }
  // "variable[N]", blanks and tabs allowed inside, variable not the end of a longer name.
  if (variable.empty()) {
    return "";
  }
  for (std::size_t found = line.find(variable); found != std::string::npos;
       found = line.find(variable, found + 1)) {
    if (found > 0 && is_word_byte(line[found - 1])) {
      continue;
    }
    std::size_t i = found + variable.size();
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
      ++i;
    }
    if (i >= line.size() || line[i] != '[') {
      continue;
    }
    ++i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
      ++i;
    }
    const std::size_t digits = i;
    i = digits_end(line, i);
    if (i == digits) {
      continue;
    }
    const std::string count = line.substr(digits, i - digits);
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
      ++i;
    }
    if (i < line.size() && line[i] == ']') {
      return count;
    }
  }
  return "";
}

Bytes his_stderr(const Bytes& err, const std::vector<std::string>& his_files) {
  const std::string error = ": runtime error: ";
  Bytes kept;
  bool in_report = false;
  bool stack = false;
  std::size_t at = 0;
  while (at < err.size()) {
    std::size_t end = err.find('\n', at);
    end = end == std::string::npos ? err.size() : end + 1;
    const Bytes line = err.substr(at, end - at); // with its line end
    at = end;
    if (in_report) {
      std::size_t blanks = 0;
      while (blanks < line.size() && line[blanks] == ' ') {
        ++blanks;
      }
      if (blanks > 0 && blanks + 1 < line.size() && line[blanks] == '#' &&
          is_digit(line[blanks + 1])) {
        stack = true; // "    #0 ", a frame of its stack
        continue;
      }
      if ((line == "\n" || line == "\r\n") && stack) {
        in_report = false; // the blank line after the stack
        continue;
      }
      // A note, the summary, or the memory a note shows, with its ^ and ~ under it.
      bool memory = !line.empty() && line[0] == ' ' && line[line.size() - 1] == '\n';
      std::size_t last = line.size() - 1;
      if (memory && last > 1 && line[last - 1] == '\r') {
        --last;
      }
      for (std::size_t i = 1; memory && i < last; ++i) {
        const char c = line[i];
        memory = c == ' ' || is_digit(c) || (c >= 'a' && c <= 'f') || c == '^' || c == '~';
      }
      if (holds(line, ": note: ") || starts_with(line, "SUMMARY: ") || memory) {
        continue;
      }
      in_report = false;
    }
    const std::size_t report = line.find(error);
    if (report == std::string::npos) {
      kept += line;
      continue;
    }
    const Bytes before = line.substr(0, report);
    // His text comes before the place in his file that the report names.
    bool placed = false;
    for (std::size_t f = 0; f < his_files.size() && !placed; ++f) {
      const std::size_t from = before.rfind(his_files[f]);
      if (from != std::string::npos &&
          line_and_column(before.substr(from + his_files[f].size()))) {
        kept += before.substr(0, from);
        placed = true;
      }
    }
    if (!placed) {
      kept += before_other_place(before); // another file's line (a header's), or none
    }
    in_report = true;
    stack = false;
  }
  return kept;
}

Bytes report_part(const Bytes& text, std::size_t limit) {
  Bytes part;
  std::size_t left = limit;
  std::size_t at = 0;
  while (left > 0 && at < text.size()) {
    std::size_t end = text.find('\n', at);
    const bool line_end = end != std::string::npos;
    if (!line_end) {
      end = text.size();
    }
    Bytes line = text.substr(at, end - at);
    at = line_end ? end + 1 : end;
    if (!line.empty() && line[line.size() - 1] == '\r') {
      line.erase(line.size() - 1);
    }
    if (line.size() > left) {
      line.erase(left);
    }
    left -= line.size();
    if (line_end && left > 0) {
      --left;
    }
    part += line;
    if (line_end) {
      part += '\n';
    }
  }
  return part;
}

bool holds_sanitizer_error(const Bytes& report) {
  return holds(report, "runtime error:") || holds(report, "ERROR: AddressSanitizer");
}

Bytes memory_words(const Mine& mine, const Bytes& report) {
  const Lines lines = text_lines(report);

  // What the report says, first event first.
  std::string ub_location, ub_what, asan_kind, access, asan_location;
  std::string object, object_line, object_start, object_end, offset;
  Bytes shortened;
  int skip = 0;
  bool later_ub = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Bytes& line = lines[i];
    if (skip > 0) {
      --skip;
      continue;
    }
    if (starts_with(line, "Shadow bytes around")) {
      break;
    }
    if (starts_with(line, "==")) {
      const std::size_t pid = digits_end(line, 2);
      if (pid > 2 && starts_with(line, "==ABORTING", pid)) {
        break;
      }
    }
    if (!line.empty() && line.find_first_not_of('=') == std::string::npos) {
      continue;
    }
    if (starts_with(line, "HINT: this may be a false positive")) {
      skip = 1;
      continue;
    }
    if (holds(line, "note: pointer points here")) {
      skip = 2;
      continue;
    }
    if (holds(line, "ERROR: AddressSanitizer")) {
      later_ub = false;
    } else if (later_ub) {
      continue; // the first error of UndefinedBehaviorSanitizer is the one that counts
    }
    const std::string error = ": runtime error: ";
    const std::size_t ub = line.rfind(error);
    std::string kind, start, end, name;
    std::size_t rest = 0;
    if (ub != std::string::npos && ub > 0) {
      if (!ub_what.empty()) {
        later_ub = true;
        continue;
      }
      ub_what = line.substr(ub + error.size());
      ub_location = his_location(mine, line.substr(0, ub));
    } else if (asan_error_kind(line, kind)) {
      if (asan_kind.empty()) {
        asan_kind = kind;
      }
    } else if (!access_of(line).empty()) {
      if (access.empty()) {
        access = access_of(line);
      }
    } else if (frame_line(line)) {
      const std::string location = his_location(mine, line);
      if (location.empty()) {
        continue; // a frame in the library, not in his file
      }
      if (asan_location.empty() && !asan_kind.empty()) {
        asan_location = location;
      }
    } else if (frame_variable(line, start, end, name, rest)) {
      // "[112, 152) 'coef' (line 8) <== Memory access at offset 152 ...": the variable
      // the access was made near; any other variable of the frame is left out.
      const std::string access_lead = " <== Memory access at offset ";
      std::string declared_line;
      if (!name.empty() && starts_with(line, " (line ", rest)) {
        const std::size_t number_end = digits_end(line, rest + 7);
        if (number_end > rest + 7 && number_end < line.size() && line[number_end] == ')' &&
            starts_with(line, access_lead, number_end + 1)) {
          declared_line = line.substr(rest + 7, number_end - rest - 7);
          rest = number_end + 1;
        }
      }
      const std::size_t offset_start = rest + access_lead.size();
      if (name.empty() || !starts_with(line, access_lead, rest) ||
          digits_end(line, offset_start) == offset_start) {
        continue;
      }
      object_start = start;
      object_end = end;
      object = name;
      object_line = declared_line;
      offset = line.substr(offset_start, digits_end(line, offset_start) - offset_start);
    } else if (starts_with(line, "SUMMARY: UndefinedBehaviorSanitizer")) {
      continue;
    }
    shortened += "    " + shorten_paths(mine, line) + "\n";
  }

  // The plain words, from the first thing found.
  std::string words;
  bool array_event = false;
  std::string where = !ub_location.empty() ? ub_location
                      : !asan_location.empty() ? asan_location
                                               : mine.program;
  ArrayAccess array;
  array.where = where;
  array.side = "past";
  array.verb = "use";
  const bool same_place = ub_location.empty() || ub_location == asan_location;
  if (access == "READ" && same_place) {
    array.verb = "read";
  } else if (access == "WRITE" && same_place) {
    array.verb = "write";
  }
  // "index 5 out of bounds for type 'double [5]'"
  const std::string index_lead = "index ";
  const std::string bounds = " out of bounds for type '";
  bool index_event = false;
  if (starts_with(ub_what, index_lead) && ends_with(ub_what, "]'")) {
    std::size_t at = index_lead.size();
    if (at < ub_what.size() && ub_what[at] == '-') {
      ++at;
    }
    const std::size_t index_end = digits_end(ub_what, at);
    const std::size_t open = ub_what.rfind('[');
    const std::size_t close = ub_what.size() - 2;
    if (index_end > at && starts_with(ub_what, bounds, index_end) && open != std::string::npos &&
        open >= index_end + bounds.size() && open + 1 < close &&
        digits_end(ub_what, open + 1) == close) {
      long long count = 0;
      index_event = number_value(ub_what.substr(open + 1, close - open - 1), count);
      if (index_event) {
        array.index = ub_what.substr(index_lead.size(), index_end - index_lead.size());
        array.count = ub_what.substr(open + 1, close - open - 1);
        array.last = decimal(count - 1);
        array.known = true;
        long long index = 0;
        if (number_value(array.index, index) && index < 0) {
          array.side = "before";
        } else if (array.index[0] == '-' && array.index.find_first_not_of("-0") !=
                                                std::string::npos) {
          array.side = "before"; // a number too long to hold, below 0
        }
      }
    }
  }
  const bool buffer_overflow = ends_with(asan_kind, "buffer-overflow");
  if (index_event) {
    array_event = true;
    words = array_words(mine, array);
  } else if (buffer_overflow && !access.empty()) {
    array_event = true;
    array.verb = access == "READ" ? "read" : "write";
    long long start = 0, end = 0, at = 0;
    const bool numbers = number_value(object_start, start) && number_value(object_end, end) &&
                         number_value(offset, at);
    if (numbers && at < start) {
      array.side = "before";
    }
    std::string count_text;
    if (!object.empty() && !object_line.empty()) {
      std::string declared_at = where;
      const std::size_t colon = declared_at.rfind(':');
      if (colon != std::string::npos && colon + 1 < declared_at.size() &&
          digits_end(declared_at, colon + 1) == declared_at.size()) {
        declared_at = declared_at.substr(0, colon) + ":" + object_line;
      }
      count_text = elements_declared(mine, declared_at, object);
    }
    long long count = 0;
    if (numbers && number_value(count_text, count) && count > 0) {
      const long long bytes = end - start;
      const long long element_size = bytes / count;
      if (bytes % count == 0 && element_size > 0) {
        const long long distance = at - start;
        const long long index = distance < 0 ? (distance - element_size + 1) / element_size
                                             : distance / element_size;
        array.known = true;
        array.index = decimal(index);
        array.count = count_text;
        array.last = decimal(count - 1);
        words = array_words(mine, array);
      }
    }
    if (words.empty()) {
      array.known = false;
      words = array_words(mine, array);
    }
  } else if (asan_kind == "SEGV" || asan_kind == "stack-overflow") {
    words = say(mine.language, Key::mine_wild_pointer, {{"where", where}});
  } else if (holds(asan_kind, "use-after-free") || holds(asan_kind, "double-free")) {
    words = say(mine.language, Key::mine_used_after_delete, {{"where", where}});
  } else if (!asan_kind.empty()) {
    words = say(mine.language, Key::mine_memory_other, {{"where", where}, {"kind", asan_kind}});
  } else if (holds(ub_what, "overflow")) {
    words = say(mine.language, Key::mine_overflow, {{"where", where}, {"what", ub_what}});
  } else if (holds(ub_what, "division by zero")) {
    words = say(mine.language, Key::mine_divide_by_zero, {{"where", where}});
  } else if (!ub_what.empty()) {
    words = say(mine.language, Key::mine_undefined, {{"where", where}, {"what", ub_what}});
  }
  if (array_event && !object.empty() && !object_line.empty()) {
    words += "\n" + say(mine.language, Key::mine_array_declared,
                        {{"array", object}, {"line", object_line}});
  }
  if (!shortened.empty()) {
    shortened.erase(shortened.size() - 1);
  }
  return words + "\n" + say(mine.language, Key::mine_sanitizer_report) + "\n" + shortened;
}

} // namespace compare

// The reader's check's analysis as a program: for each folder it is given, it reads a run
// of a reader's program and the book's text from the files there, and writes the report
// beside them.
//
//   compare_report FOLDER...
//
// In each FOLDER, the file "settings" holds one setting a line, name=value:
//   name         the book's program
//   rc           how the reader's program ended (see Run in analysis.hpp)
//   your_bytes   how many bytes it wrote (else the size of its text)
//   timeout, read_limit, room_kib, emulator, language
//   crlf         ON where CR LF is a newline
//   host_windows ON where the check runs on Windows
//   reference    gridmax: none or failed, when the book's text is not known (see Run),
//   reference_program, reference_rc  and the reference that failed
//   second_run   no: gridmax is not to be run again
// and the texts, each a file read as bytes, in binary mode: book, yours, stderr,
// sanitizer, again (gridmax's second run, when it ran), how_to_build. Each is the file of
// that name in FOLDER, or the path (relative to FOLDER, or absolute) that a setting of
// that name gives; a file that is missing is an empty text (and no second run).
//
// It writes there "report" (the report, with a line end at its end), "verdict" (same,
// differs, ending, uncompared or again) and "keys" (the key of each hint given, one a
// line).
//
//   compare_report --mine FOLDER...
//
// reads, for check-mine, the build and the run of one program of the reader's (see
// mine.hpp). In each FOLDER, "settings" holds:
//   program      the book's program that his files are his version of
//   language     the reader's language, en or es
//   host_windows ON where the check runs on Windows
//   project_dir  the project's folder, from which paths are shown
//   read_limit   the bytes of a stderr or of a report read at most
//   his_file     one of his files, by its whole path: one line each, in order
//   sanitizer    a log of the sanitizers: one line each, read in that order after stderr
//                (without any, the file "sanitizer")
// and the texts, read as bytes like those above: build_output (what the build printed),
// stderr (what the run wrote there), and the logs; the file his_N (N from 1) is the text
// of the Nth of his files, read instead of its path where it is there (a path whose
// letters a Windows program might not read). It writes there "compiler" (what check-mine
// shows of the compiler: see compiler_words), "warned" where that holds a warning,
// "stderr_his" where there is a stderr (his own, the reports of the sanitizer taken out
// where they are in it) and "memory" where the sanitizers found an error (see
// memory_words); a file it does not write is removed.
//
//   compare_report --trap-rows PROGRAM
//
// prints the rows of the program's table of traps, one a line (see trap_rows).
//
// It prints nothing unless a folder cannot be read or written: then it says so on stderr,
// goes on with the next, and exits with status 2.
#include "analysis.hpp"
#include "mine.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

using compare::Bytes;

const std::size_t whole_file = 64 * 1024 * 1024;     // more than any text read here

// The bytes of a file, read in binary mode (text mode would rewrite CR LF and stop at a
// 0x1A byte on Windows), limit bytes at most: false when it cannot be read.
bool read_file(const std::string& path, Bytes& out, std::size_t limit) {
  out.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return false;
  }
  char buffer[65536];
  while (out.size() < limit) {
    std::size_t want = sizeof buffer;
    if (limit - out.size() < want) {
      want = static_cast<std::size_t>(limit - out.size());
    }
    const std::size_t got = std::fread(buffer, 1, want, file);
    out.append(buffer, got);
    if (got < want) {
      break;
    }
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

// Every value of a setting given on several lines, in their order.
std::vector<std::string> settings_of(const Bytes& settings, const std::string& key) {
  std::vector<std::string> values;
  const std::string start = key + "=";
  std::size_t at = 0;
  while (at < settings.size()) {
    std::size_t end = settings.find('\n', at);
    if (end == std::string::npos) {
      end = settings.size();
    }
    if (settings.compare(at, start.size(), start) == 0) {
      std::string value = settings.substr(at + start.size(), end - at - start.size());
      if (!value.empty() && value[value.size() - 1] == '\r') {
        value.erase(value.size() - 1);
      }
      values.push_back(value);
    }
    at = end + 1;
  }
  return values;
}

// A setting's value: its first line's; "" when it is not given.
std::string setting(const Bytes& settings, const std::string& key) {
  const std::vector<std::string> values = settings_of(settings, key);
  return values.empty() ? "" : values[0];
}

std::size_t number(const std::string& text, std::size_t otherwise) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return otherwise;
  }
  return static_cast<std::size_t>(std::strtoull(text.c_str(), nullptr, 10));
}

// The bytes of the file at path, relative to folder (which ends with "/") or absolute;
// false when there is no such file.
bool read_path(const std::string& folder, const std::string& path, Bytes& out,
               std::size_t limit) {
  const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\' ||
                                          (path.size() > 1 && path[1] == ':'));
  return read_file(absolute ? path : folder + path, out, limit);
}

// The text that setting names (the file of its name when no setting gives one), read
// from folder; false when there is no such file.
bool read_text(const Bytes& settings, const std::string& folder, const std::string& name,
               Bytes& out, std::size_t limit) {
  std::string path = setting(settings, name);
  if (path.empty()) {
    path = name;
  }
  return read_path(folder, path, out, limit);
}

bool write_file(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

bool check(const std::string& folder) {
  Bytes settings;
  if (!read_file(folder + "/settings", settings, whole_file)) {
    std::fprintf(stderr, "compare_report: cannot read %s/settings\n", folder.c_str());
    return false;
  }
  compare::Run run;
  run.name = setting(settings, "name");
  run.rc = setting(settings, "rc");
  run.timeout = setting(settings, "timeout");
  run.read_limit = number(setting(settings, "read_limit"), run.read_limit);
  run.room_kib = number(setting(settings, "room_kib"), run.room_kib);
  run.emulator = setting(settings, "emulator");
  run.crlf = setting(settings, "crlf") == "ON";
  run.host_windows = setting(settings, "host_windows") == "ON";
  run.language = setting(settings, "language");
  run.reference = setting(settings, "reference");
  run.reference_program = setting(settings, "reference_program");
  run.reference_rc = setting(settings, "reference_rc");
  run.again_asked = setting(settings, "second_run") != "no";
  const std::string in = folder + "/";
  read_text(settings, in, "book", run.book, whole_file);
  Bytes all;
  read_text(settings, in, "yours", all, run.read_limit + 1);
  run.your_bytes = number(setting(settings, "your_bytes"), all.size());
  run.yours = all.substr(0, run.read_limit);
  read_text(settings, in, "stderr", run.err, run.read_limit);
  read_text(settings, in, "sanitizer", run.sanitizer, whole_file);
  run.again_run = read_text(settings, in, "again", run.again, run.read_limit);
  read_text(settings, in, "how_to_build", run.how_to_build, whole_file);

  const compare::Report report = compare::analyse(run);
  std::string keys;
  for (std::size_t i = 0; i < report.hints.size(); ++i) {
    keys += compare::key_name(report.hints[i].key) + "\n";
  }
  if (!write_file(folder + "/report", report.text + "\n") ||
      !write_file(folder + "/verdict", report.verdict + "\n") ||
      !write_file(folder + "/keys", keys)) {
    std::fprintf(stderr, "compare_report: cannot write the report in %s\n", folder.c_str());
    return false;
  }
  return true;
}

// Writes text into path where write holds, else removes the file there; false when it
// cannot be written.
bool write_or_remove(const std::string& path, bool write, const std::string& text) {
  if (write) {
    return write_file(path, text);
  }
  std::remove(path.c_str());
  return true;
}

// check-mine's reading of the build and the run in folder (see the top of this file).
bool check_mine(const std::string& folder) {
  Bytes settings;
  if (!read_file(folder + "/settings", settings, whole_file)) {
    std::fprintf(stderr, "compare_report: cannot read %s/settings\n", folder.c_str());
    return false;
  }
  compare::Mine mine;
  mine.program = setting(settings, "program");
  mine.language = setting(settings, "language");
  mine.host_windows = setting(settings, "host_windows") == "ON";
  mine.project_dir = setting(settings, "project_dir");
  mine.his_files = settings_of(settings, "his_file");
  const std::size_t read_limit = number(setting(settings, "read_limit"), 65536);
  const std::string in = folder + "/";
  for (std::size_t i = 0; i < mine.his_files.size(); ++i) {
    Bytes text;
    if (!read_file(in + "his_" + std::to_string(i + 1), text, whole_file)) {
      read_path(in, mine.his_files[i], text, whole_file);
    }
    mine.his_texts.push_back(text);
  }

  Bytes output;
  read_text(settings, in, "build_output", output, whole_file);
  const Bytes compiler = compare::compiler_words(mine, output);

  // What the run wrote to stderr, whole: gcc's UndefinedBehaviorSanitizer writes its
  // reports there, before those of the logs. The reader's check reads read_limit bytes of
  // his own.
  Bytes all_err;
  const bool ran = read_text(settings, in, "stderr", all_err, whole_file);
  const Bytes err = compare::report_part(all_err, read_limit);
  Bytes his_err = all_err.substr(0, 2 * read_limit);
  if (err.find("runtime error: ") != std::string::npos) {
    his_err = compare::his_stderr(his_err, mine.his_files);
  }
  Bytes report = err;
  std::vector<std::string> logs = settings_of(settings, "sanitizer");
  if (logs.empty()) {
    logs.push_back("sanitizer");
  }
  for (std::size_t i = 0; i < logs.size(); ++i) {
    Bytes text;
    read_path(in, logs[i], text, whole_file);
    report += compare::report_part(text, read_limit);
  }
  const bool broke_memory = compare::holds_sanitizer_error(report);
  // What check-mine prints comes through CMake's message(), which ends at a NUL.
  const Bytes memory = broke_memory ? compare::text_of(compare::memory_words(mine, report)) : "";

  if (!write_file(in + "compiler", compare::text_of(compiler)) ||
      !write_or_remove(in + "warned", compare::holds_warning(compiler), "yes\n") ||
      !write_or_remove(in + "stderr_his", ran, his_err) ||
      !write_or_remove(in + "memory", broke_memory, memory)) {
    std::fprintf(stderr, "compare_report: cannot write in %s\n", folder.c_str());
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: compare_report FOLDER...\n"
                         "       compare_report --mine FOLDER...\n"
                         "       compare_report --trap-rows PROGRAM\n");
    return 2;
  }
  if (std::string(argv[1]) == "--trap-rows" && argc == 3) {
    const std::vector<std::string> rows = compare::trap_rows(argv[2]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::printf("%s\n", rows[i].c_str());
    }
    return 0;
  }
  const bool mine = std::string(argv[1]) == "--mine";
  bool all_checked = true;
  for (int i = mine ? 2 : 1; i < argc; ++i) {
    try {
      if (!(mine ? check_mine(argv[i]) : check(argv[i]))) {
        all_checked = false;
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "compare_report: %s: %s\n", argv[i], error.what());
      all_checked = false;
    }
  }
  return all_checked ? 0 : 2;
}

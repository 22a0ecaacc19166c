// check-mine's reading of what the build and the run of a reader's program printed: the
// compiler's words out of a build's output, with a note under the warnings that the book's
// programs avoid; his own stderr, without the reports that gcc's UndefinedBehaviorSanitizer
// writes there; and the sanitizers' report in plain words, with the report itself shorter.
// Pure functions of their input, as the analysis is (main.cpp reads the files and writes
// what they return).
//
// Texts are bytes: NUL, CR and Latin-1 bytes are bytes like any other. A line of a text is
// what lies between two line ends, CR LF read as LF.
#ifndef COMPARE_MINE_HPP
#define COMPARE_MINE_HPP

#include "analysis.hpp"

#include <string>
#include <vector>

namespace compare {

// What check-mine gives about one program of the reader's.
struct Mine {
  std::string program;         // the book's program that his files are his version of
  std::string language = "en"; // the reader's language, en or es
  bool host_windows = false;   // the check runs on Windows: paths in any case, "\" or "/"
  std::string project_dir;     // the project's folder, whose paths are shown from it
  std::vector<std::string> his_files; // his files, by their whole paths
  std::vector<Bytes> his_texts;       // their bytes, in the same order ("" for one unread)
};

// The lines of text, without their line ends: CR LF is read as LF; "" has none, and a text
// that ends with a line end has an empty last line.
Lines text_lines(const Bytes& text);

// path as the reader knows it: from the project's folder when it is inside it, whole
// otherwise (on Windows, folders are compared in any case).
std::string shown_path(const Mine& mine, const std::string& path);

// text with the project's folder taken off the paths it holds.
Bytes shorten_paths(const Mine& mine, const Bytes& text);

// What the compiler said in a build's output, each line with its line end, without the
// lines of the build tool itself: ninja's and make's, MSBuild's, and the commands run.
Bytes compiler_text(const Bytes& output);

// text with a line after each warning that the book's program avoids on purpose, saying
// how it avoids it; without a line end at its end.
Bytes mark_book_warnings(const Mine& mine, const Bytes& text);

// What check-mine shows of the compiler for a build's output: the compiler's lines, their
// paths shortened, with no line end at the end, marked where the book avoids a warning;
// "" when the compiler said nothing.
Bytes compiler_words(const Mine& mine, const Bytes& output);

// Whether the compiler's words hold a warning.
bool holds_warning(const Bytes& words);

// "file:line" (the file shown as the reader knows it) where text names a line of one of
// his files ("file:line" or "file:line:column"), or "". His files are looked for by their
// whole path, which may hold blanks.
std::string his_location(const Mine& mine, const Bytes& text);

// The count N of "variable[N]" on the line of his file at location ("file:line", the file
// as shown), or "".
std::string elements_declared(const Mine& mine, const std::string& location,
                              const std::string& variable);

// What the program itself wrote to stderr, err, without the reports of gcc's
// UndefinedBehaviorSanitizer, which it writes there whatever its log_path says. A report
// opens with "FILE:LINE:COLUMN: runtime error: ", where a line of his may have begun (his
// text before it is his); its notes, the memory they show, its stack ("    #0 0x... in
// main ...") and the blank line after the stack are its own. His files are looked for by
// their whole paths, which may hold blanks.
Bytes his_stderr(const Bytes& err, const std::vector<std::string>& his_files);

// What the report takes of a text, stderr or a log, read as lines: CR LF as LF (and a CR
// that ends the text left out), limit bytes at most, line ends counted; a line that the
// limit cuts short keeps its line end.
Bytes report_part(const Bytes& text, std::size_t limit);

// Whether report holds what a sanitizer found: a runtime error or AddressSanitizer's.
bool holds_sanitizer_error(const Bytes& report);

// The reader's line of what the sanitizers found in report, in plain words, and the
// report itself, shorter: the lines that lead to his file, without the memory map. No line
// end at its end.
Bytes memory_words(const Mine& mine, const Bytes& report);

} // namespace compare

#endif

// The analysis of the reader's check: what differs between the book's text and the one a
// reader's program printed, and the hints that name his slips. It is a pure function of
// its input: no file is read and nothing is printed here (main.cpp does that); the texts
// the traps compare with, which are the check's data, are built into the program.
//
// Texts are bytes: NUL, CR and Latin-1 bytes are bytes like any other. A line keeps its
// line end '\n'; the last line has none when the text does not end with one.
#ifndef COMPARE_ANALYSIS_HPP
#define COMPARE_ANALYSIS_HPP

#include "catalogue.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace compare {

typedef std::string Bytes;
typedef std::vector<Bytes> Lines;

// What the glue gives: the two texts and how the reader's program ended.
struct Run {
  std::string name;       // langtour, dotleader, oddsum, tempchart, gridmax or doubler
  Bytes book;             // the book's text (for gridmax with no reference: the layout's)
  Bytes yours;            // the reader's text, read_limit bytes at most
  std::size_t your_bytes = 0;   // how many bytes his program wrote in all
  std::string rc = "0";   // its exit status, "room_full", or CMake's words for the end of
                          // a process that did not exit ("Segmentation fault", "Process
                          // terminated due to timeout", ...)
  Bytes err;              // what it wrote to stderr, the sanitizers' report taken out
  Bytes sanitizer;        // the sanitizers' report, "" when there is none
  bool again_run = false; // gridmax was run a second time,
  Bytes again;            // and printed this
  bool again_asked = true; // gridmax may be run again (see Report::verdict "again")
  std::string reference;  // gridmax: "" when book is the reference's text, "none" when
                          // there is no reference program, "failed" when it did not run:
                          // then the book's text is its layout, filled with the reader's
                          // values, and only the layout is compared
  std::string reference_program; // the reference that failed,
  std::string reference_rc;      // and how it ended
  std::string layout_why; // gridmax compared with its layout alone: why (set by analyse)
  std::string layout_how; // and how to build the reference (so too)
  std::string how_to_build; // gridmax: how to build the reference, said in any case
  bool host_windows = false; // the check runs on Windows
  std::string timeout = "10";    // the seconds a program may run, as given
  std::size_t read_limit = 65536; // the bytes of a text read at most
  std::size_t room_kib = 0;      // the KiB a run may write in its folder
  std::string emulator;   // the command that starts programs, "" for none
  bool crlf = false;      // CR LF is a newline (Windows programs)
  std::string language = "en";
};

// A hint: a message key and the values of its placeholders.
struct Hint {
  Key key;
  Values values;
};

// How much of the reader's text was read.
enum class Read {
  whole,   // all of it
  cut,     // it is longer than read_limit bytes
  stopped  // his program was stopped: for time, or for what it wrote
};

// What the hints read: the two texts as the comparison found them, and the line asked
// about in the groups LINE_END and LINE.
struct Texts {
  const Run* run = nullptr;
  std::string name;
  Bytes book, yours;        // CR LF read as LF where run->crlf
  Bytes err, again;         // so too
  Lines book_lines, your_lines;
  Read read = Read::whole;
  long book_in_yours = -1;  // where the whole book's text starts in yours, -1 if nowhere
  long yours_in_book = -1;  // and yours in the book's
  int missing_line = 0;     // the number (from 1) of the one line yours lacks, else 0
  int extra_line = 0;       // the number of the one line yours adds, else 0
  bool aligned = true;      // false when your lines no longer pair with the book's
  bool layout_only = false; // gridmax compared with its layout alone
  bool ended_early = false; // the program was stopped, or ended by an error of its own: what
                            // it had not written yet was lost with it, so no hint may say
                            // that lines are missing from its text
  // The line asked about, in LINE_END and LINE:
  int number = 0;           // its number, from 1
  Bytes book_line, your_line;       // the two lines, with their line ends
  Bytes book_content, your_content; // without them

  // The message key in the reader's language (a value that is itself a message).
  std::string say(Key key, const Values& values = Values()) const;
};

// A hint's function: true, with out set, when it recognises its slip.
typedef bool (*HintFunction)(const Texts& texts, Hint& out);

// The report: its verdict and its text.
struct Report {
  std::string verdict; // same, differs, ending (the same text, but not the same end),
                       // uncompared (gridmax's layout is right, its values unknown), or
                       // again: gridmax's values are not the book's, in its layout, and a
                       // second run (a second later) tells whether they come from a seed
                       // that changes; the report is then empty
  std::string text;    // the report, without a line end at its end
  std::vector<Hint> hints; // the hints it gives, in order
};

Report analyse(const Run& run);

// Helpers for the hints.

// The lines of a text.
Lines split_lines(const Bytes& text);
// How many bytes a and b share at their start.
std::size_t common_bytes(const Bytes& a, const Bytes& b);
// The bytes as the report shows them (a blank as a middle dot, a line end as "$", CR as
// \r, a tab as \t, any other byte outside printable ASCII as its escape, such as \xE1),
// 200 bytes at most then "...", and how many columns that takes.
std::string visible(const Bytes& text, std::size_t* width = nullptr);
// The text as it is, for the words of stderr: printable ASCII and line ends as they are,
// any other byte as its escape.
std::string readable(const Bytes& text);
// The text with a NUL byte read as "?".
std::string text_of(const Bytes& text);
// The line at index (from 0), or "-" when there is none.
Bytes line_at(const Lines& lines, std::size_t index);
// gridmax's text laid out as the book lays it out, with the values read from lines; where
// a row does not hold ten values from 0 to 9, "d.d0" for them, and for the largest value
// too. So too for a value the book cannot print, one whose decimals are neither .00 nor
// .50 (3.70, 3.05): the book's is not known there.
Bytes layout_text(const Lines& lines);
// gridmax's 50 values ("d.d0"), when its lines have the book's layout; else empty.
std::vector<std::string> gridmax_values(const Lines& lines);
// CMake's words for a process's end, in the reader's language with the original in
// brackets ("fallo de segmentaci\u00f3n [Segmentation fault]"); a status as it is.
std::string reason_words(const Texts& texts, const std::string& rc);
// The text that a program's recorded slip printed (the check's data: see traps.cpp), as
// recorded; false when there is none.
bool trap_text(const std::string& program, const std::string& slip, Bytes& out);
// The rows of a program's table of traps, each "SLIPS KEY": the slips that print its text,
// joined by "+", and its hint's key (none for gridmax, whose traps are relations).
std::vector<std::string> trap_rows(const std::string& program);
// The middle dot that shows a blank, in UTF-8.
extern const char* const blank_mark;

// The hints, each named as the slip it names. Their order is in analysis.cpp.
#define COMPARE_HINTS(X)                                                                   \
  X(integer_division) X(seeded_rand) X(other_rand) X(no_halves)                            \
  X(stopped) X(too_much_output) X(room_full) X(crashed) X(aborted) X(exit_status)          \
  X(system_call_error) X(standard_error)                                                   \
  X(ended_early) X(traps)                                                                  \
  X(printed_nothing) X(text_cut) X(system_call) X(slash_n) X(joined_lines) X(split_line)   \
  X(nul_after_text) X(blank_line_at_end) X(past_array_after_text) X(line_after_text)       \
  X(bytes_after_text) X(stops_early) X(line_missing) X(blank_line) X(repeated_line)        \
  X(past_array_row) X(line_extra) X(past_array_in_line) X(fewer_lines) X(more_lines)       \
  X(tab_for_setw) X(no_fixed_scientific) X(int_for_float) X(float_for_int) X(no_fixed)     \
  X(precision) X(no_decimals) X(column_alignment) X(column_position)                       \
  X(line_end_missing) X(line_end_extra)                                                    \
  X(carriage_return) X(trailing_blanks) X(scientific) X(decimals) X(fill)                  \
  X(byte_outside_ascii) X(nul_in_line)

#define COMPARE_DECLARE_HINT(hint) bool hint_##hint(const Texts& texts, Hint& out);
COMPARE_HINTS(COMPARE_DECLARE_HINT)
#undef COMPARE_DECLARE_HINT

} // namespace compare

#endif

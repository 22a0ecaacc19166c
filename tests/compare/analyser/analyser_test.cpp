// The analysis of the reader's check as a function (tools/compare/analyser): runs of a
// reader's program, each a row of a table with the report it must give, and checks of the
// message catalogue, all in one process.
//
//   compare_analyser_test SOURCE_DIR
//
// SOURCE_DIR is the project's folder: the book's texts, the recorded texts of the slips
// and the book's sources are read from it, in binary mode. On success the program prints
// one line; otherwise a line for each case that failed, naming it and what differed, and
// it exits with status 1.
//
// The tables come first: the cases of the analysis, grouped as analysis.cpp asks its
// hints (values, ending, stderr, text, format, line end, line), then the recorded traps of
// each program, then the keys that no hint gives. The runner follows.
#include "analysis.hpp"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using compare::Key;
using compare::Value;
using compare::Values;

namespace {

// ---------------------------------------------------------------------------------------
// How a case gives a text

// A text: "@book", the book's text of the case's program; "@PATH", the file PATH under the
// project's folder; anything else, the bytes themselves. Then the first find in it is
// replaced by replace (when find is not empty), and the whole is repeated repeat times.
struct Text {
  std::string from;
  std::string find;
  std::string replace;
  unsigned repeat;
};

// The bytes of a literal, NUL bytes and all.
template <std::size_t size> std::string bytes(const char (&text)[size]) {
  return std::string(text, size - 1);
}

// The book's text of the program.
Text book() { return Text{"@book", "", "", 1}; }

// The book's text with its first find replaced.
Text edited(const std::string& find, const std::string& replace) {
  return Text{"@book", find, replace, 1};
}

// What the recorded slip printed (tests/compare/slips/NAME.out).
Text slip(const std::string& name) { return Text{"@tests/compare/slips/" + name + ".out", "", "", 1}; }

// What a program's recorded slip printed (tools/compare/traps/PROGRAM/SLIP.txt).
Text recorded(const std::string& program_slip) {
  return Text{"@tools/compare/traps/" + program_slip + ".txt", "", "", 1};
}

// These bytes.
Text literal(const std::string& text) { return Text{text, "", "", 1}; }

// The text, repeat times over.
Text repeated(Text text, unsigned repeat) {
  text.repeat = repeat;
  return text;
}

// The bytes, repeat times over.
std::string times(const std::string& bytes, unsigned repeat) {
  std::string whole;
  for (unsigned turn = 0; turn < repeat; ++turn) {
    whole += bytes;
  }
  return whole;
}

// ---------------------------------------------------------------------------------------
// The cases of the analysis

// A hint the report must give: its key and the values of its placeholders, each exactly
// (in the values, "~" stands for the mark that shows a blank).
struct Expected {
  Key key;
  Values values;
};

// A run of a reader's program and what its report must give.
//   run      the other fields of the Run, by the names of main.cpp's settings: book, err,
//            again (the second run's text: gridmax was run again), how_to_build, rc,
//            timeout, read_limit, room_kib, emulator, crlf (ON), host_windows (ON),
//            language (en when not given), reference, reference_program, reference_rc,
//            second_run (no); book, err, again and how_to_build are texts as Text::from
//            reads them. Your text's size is your_bytes, and the glue reads read_limit
//            bytes of it.
//   line     the first line the report shows: its number, or "none"
//   shows    pieces the report holds, as they are ("~" for the blank's mark)
struct Case {
  const char* name;
  const char* program;
  Text yours;
  Values run;
  const char* verdict;
  const char* line;
  std::vector<Expected> hints;
  std::vector<std::string> shows;
};

// Words of a report, as tools/compare/messages.cmake writes them.
const char* const no_reference_why =
    "gridmax's values come from the C library's rand, and no reference program "
    "(gridmax_reference) is built to draw them";
const char* const wine_fault = "wine: Unhandled page fault on read access to 0000000000000000 at "
                               "address 0000000140001535 (thread 0024), starting debugger...\n";
const char* const reference_build = "cmake --build build --target gridmax_reference";
// gridmax's text with no half among its values (rand() % 20 / 2 or rand() % 10 draw such).
const std::string whole_row =
    "   1.00   3.00   8.00   7.00   6.00   7.00   3.00   6.00   4.00   0.00\n";
const std::string whole_values =
    whole_row + whole_row + whole_row + whole_row + whole_row + "Valor m\xE1ximo: 8.00\n";

// The cases, grouped as the report's hints are asked. Each row: its name, its program, your
// text, the other fields of its run, then the verdict, the first line shown, the hints
// (with their values) and the pieces the report must hold.
// clang-format off
const std::vector<Case>& analysis_cases() {
  static const std::vector<Case> cases = {
      // The book's own texts, and slips that print them: the same text, with its size.
      {"langtour, the book's text", "langtour", slip("langtour.book"), {}, "same", "none", {},
       {"langtour: the same text as the book (5 lines, 20 bytes)"}},
      {"dotleader, the book's text", "dotleader", slip("dotleader.book"), {}, "same", "none", {},
       {"dotleader: the same text as the book (5 lines, 130 bytes)"}},
      {"oddsum, the book's text", "oddsum", slip("oddsum.book"), {}, "same", "none", {},
       {"oddsum: the same text as the book (1 line, 5 bytes)"}},
      {"tempchart, the book's text", "tempchart", slip("tempchart.book"), {}, "same", "none", {},
       {"tempchart: the same text as the book (22 lines, 550 bytes)"}},
      {"gridmax, the reference's text", "gridmax", slip("gridmax.book"), {}, "same", "none", {},
       {"gridmax: the same text as the book (6 lines, 374 bytes)"}},
      {"doubler, the book's text", "doubler", slip("doubler.book"), {}, "same", "none", {},
       {"doubler: the same text as the book (1 line, 13 bytes)"}},
      {"tempchart, < for <= (100 is not a row)", "tempchart", slip("tempchart.less_than"), {},
       "same", "none", {}, {}},
      {"tempchart, endl for \\n", "tempchart", slip("new.tempchart_endl"), {}, "same", "none",
       {}, {}},
      {"doubler, doubles past its end", "doubler", slip("doubler.double_past_end"), {}, "same",
       "none", {}, {}},
      {"gridmax, max not set from the first value", "gridmax", slip("new.gridmax_max_zero"), {},
       "same", "none", {}, {}},
      {"oddsum, a loop bound of 100", "oddsum", recorded("oddsum/stops_below_100"), {}, "same",
       "none", {}, {}},

      // CR LF: a newline where the programs are Windows ones (crlf), a CR byte elsewhere.
      {"oddsum in CR LF, crlf on", "oddsum", literal("2500\r\n"), {{"crlf", "ON"}}, "same",
       "none", {}, {"oddsum: the same text as the book (1 line, 5 bytes)"}},
      {"oddsum in CR LF, crlf off", "oddsum", literal("2500\r\n"), {}, "differs", "1",
       {{Key::carriage_return, {{"line", "1"}}}}, {"  yours: 2500\\r$\n"}},
      {"oddsum, a CR before CR LF, crlf on", "oddsum", literal("2500\r\r\n"), {{"crlf", "ON"}},
       "differs", "1", {{Key::carriage_return, {{"line", "1"}}}}, {"yours: 1 line, 6 bytes"}},

      // ENDING: how the program ended, after the book's text or another.
      {"oddsum, exit status 3", "oddsum", book(), {{"rc", "3"}}, "ending", "none",
       {{Key::exit_status, {{"status", "3"}}}},
       {"oddsum: the same text as the book (1 line, 5 bytes), but your program did not end as "
        "the book's does (see below).\nHint: Your program ended with exit status 3."}},
      {"oddsum, abort() on Windows", "oddsum", book(), {{"rc", "3"}, {"host_windows", "ON"}},
       "ending", "none", {{Key::aborted_windows, {}}}, {}},
      {"oddsum, abort() of a Windows program under Wine", "oddsum", literal("2500\r\n"),
       {{"rc", "3"}, {"crlf", "ON"}}, "ending", "none", {{Key::aborted_windows, {}}}, {}},
      {"dotleader, printing past the end of its arrays", "dotleader", slip("dotleader.past_end"),
       {{"rc", "Segmentation fault"}}, "ending", "none",
       {{Key::crashed_memory, {{"reason", "Segmentation fault"}}}}, {}},
      {"dotleader, printing past the end of its arrays, in Spanish", "dotleader",
       slip("dotleader.past_end"), {{"rc", "Segmentation fault"}, {"language", "es"}}, "ending",
       "none",
       {{Key::crashed_memory, {{"reason", "fallo de segmentaci\xC3\xB3n [Segmentation fault]"}}}},
       {"Pista: Tu programa se ha detenido con un error (fallo de segmentaci\xC3\xB3n "
        "[Segmentation fault]): ha le\xC3\xAD""do o escrito en memoria que no es suya"}},
      // CMake's words for a process that did not exit, in the reader's words.
      {"oddsum, Subprocess aborted", "oddsum", book(), {{"rc", "Subprocess aborted"}}, "ending",
       "none",
       {{Key::crashed,
         {{"reason", "an abort (abort(), or an assert that failed) [Subprocess aborted]"}}}},
       {}},
      {"oddsum, Windows's fast fail", "oddsum", book(), {{"rc", "Exit code 0xc0000409"}},
       "ending", "none",
       {{Key::crashed, {{"reason", "an error code of Windows [Exit code 0xc0000409]"}}}}, {}},
      {"oddsum, Windows's access violation", "oddsum", book(), {{"rc", "Access violation"}},
       "ending", "none", {{Key::crashed_memory, {{"reason", "Access violation"}}}}, {}},
      {"oddsum, Windows's access violation as a code", "oddsum", book(),
       {{"rc", "Exit code 0xc0000005"}}, "ending", "none",
       {{Key::crashed_memory, {{"reason", "an error code of Windows [Exit code 0xc0000005]"}}}},
       {}},
      {"oddsum, a division by zero", "oddsum", book(), {{"rc", "Floating point exception"}},
       "ending", "none",
       {{Key::crashed,
         {{"reason",
           "arithmetic error (an integer divided by zero?) [Floating point exception]"}}}},
       {}},
      {"oddsum, a division by zero on Windows", "oddsum", book(),
       {{"rc", "Integer divide by zero"}}, "ending", "none",
       {{Key::crashed, {{"reason", "integer division by zero [Integer divide by zero]"}}}}, {}},
      {"oddsum, an illegal instruction", "oddsum", book(), {{"rc", "Illegal instruction"}},
       "ending", "none", {{Key::crashed, {{"reason", "Illegal instruction"}}}}, {}},
      {"oddsum, a stack overflow", "oddsum", book(), {{"rc", "Stack overflow"}}, "ending", "none",
       {{Key::crashed,
         {{"reason",
           "stack overflow (a function that calls itself without end?) [Stack overflow]"}}}},
       {}},
      {"oddsum, killed", "oddsum", book(), {{"rc", "Child killed"}}, "ending", "none",
       {{Key::crashed, {{"reason", "stopped by the system or by another program [Child killed]"}}}},
       {}},
      {"oddsum, a signal", "oddsum", book(), {{"rc", "SIGUSR1"}}, "ending", "none",
       {{Key::crashed, {{"reason", "a signal from the system [SIGUSR1]"}}}}, {}},
      // A Windows program's access violation under Wine reaches the tool as status 5.
      {"oddsum, an access violation under Wine", "oddsum", book(),
       {{"rc", "5"}, {"emulator", "wine"}, {"err", wine_fault}}, "ending", "none",
       {{Key::crashed_memory, {{"reason", "access violation [0xC0000005]"}}},
        {Key::standard_error,
         {{"text", "  stderr: wine: Unhandled page fault on read access to 0000000000000000 at "
                   "address 0000000140001535 (thread 0024), starting debugger..."}}}},
       {}},
      {"oddsum, status 5 with Wine's words but no emulator", "oddsum", book(),
       {{"rc", "5"}, {"err", wine_fault}}, "ending", "none",
       {{Key::exit_status, {{"status", "5"}}},
        {Key::standard_error,
         {{"text", "  stderr: wine: Unhandled page fault on read access to 0000000000000000 at "
                   "address 0000000140001535 (thread 0024), starting debugger..."}}}},
       {}},
      // Stopped: for its time, for what it wrote, for the files it wrote.
      {"oddsum, stopped after 3 s", "oddsum", book(),
       {{"rc", "Process terminated due to timeout"}, {"timeout", "3"}}, "ending", "none",
       {{Key::stopped, {{"seconds", "3"}}}},
       {"Hint: Your program did not end within 3 seconds, and was stopped"}},
      {"oddsum, stopped after 1 s", "oddsum", book(),
       {{"rc", "Process terminated due to timeout"}, {"timeout", "1"}}, "ending", "none",
       {{Key::stopped, {{"seconds", "1"}}}}, {"did not end within 1 second, and was stopped"}},
      {"oddsum, stopped after 3.5 s, in Spanish", "oddsum", book(),
       {{"rc", "Process terminated due to timeout"}, {"timeout", "3.5"}, {"language", "es"}},
       "ending", "none", {{Key::stopped, {{"seconds", "3,5"}}}},
       {"Pista: Tu programa no ha terminado en 3,5 segundos y la herramienta lo ha detenido"}},
      {"tempchart, stopped after three rows", "tempchart",
       literal("       -30 C    -22.00 F\n       -24 C    -11.20 F\n       -18 C     -0.40 F\n"),
       {{"rc", "Process terminated due to timeout"}}, "differs", "4",
       {{Key::stopped, {{"seconds", "10"}}}, {Key::ended_early, {}}}, {}},
      // Stopped in the middle of a line: that line's end, or what it lacks, is where the
      // program was stopped, not a slip of the reader's.
      {"doubler, stopped after 20 40", "doubler", literal("20 40"),
       {{"rc", "Process terminated due to timeout"}}, "differs", "1",
       {{Key::stopped, {{"seconds", "10"}}}, {Key::ended_early, {}}}, {}},
      // Ended by an error of its own (the sanitizers abort a program at its first error):
      // the text it had not written yet is lost, which no hint on the text may take for a
      // slip ("a line is missing", "printed nothing").
      {"gridmax, aborted after four rows", "gridmax",
       literal("   1.50   3.00   8.50   7.50   6.50   7.50   3.00   6.00   4.50   0.50\n"
       "   1.00   3.50   5.00   9.50   1.50   3.00   0.00   3.00   6.00   8.00\n"
       "   5.50   4.00   3.50   4.50   1.00   5.00   1.00   1.50   3.50   7.50\n"
       "   4.50   1.00   1.00   9.00   4.50   3.50   6.50   8.00   5.50   1.00\n"),
       {{"rc", "Subprocess aborted"}}, "differs", "5",
       {{Key::crashed,
         {{"reason", "an abort (abort(), or an assert that failed) [Subprocess aborted]"}}},
        {Key::ended_early, {}}}, {}},
      {"gridmax, a value past each row, aborted after four rows", "gridmax",
       literal("   1.50   3.00   8.50   7.50   6.50   7.50   3.00   6.00   4.50   0.50   1.00\n"
               "   1.00   3.50   5.00   9.50   1.50   3.00   0.00   3.00   6.00   8.00   5.50\n"
               "   5.50   4.00   3.50   4.50   1.00   5.00   1.00   1.50   3.50   7.50   4.50\n"
               "   4.50   1.00   1.00   9.00   4.50   3.50   6.50   8.00   5.50   1.00   0.50\n"),
       {{"rc", "Subprocess aborted"}}, "differs", "1",
       {{Key::crashed,
         {{"reason", "an abort (abort(), or an assert that failed) [Subprocess aborted]"}}}},
       {}},
      {"oddsum, aborted before its text came out", "oddsum", literal(""),
       {{"rc", "Subprocess aborted"}}, "differs", "1",
       {{Key::crashed,
         {{"reason", "an abort (abort(), or an assert that failed) [Subprocess aborted]"}}},
        {Key::ended_early_empty, {}}}, {}},
      {"tempchart, stopped for the size of a file it wrote", "tempchart", book(),
       {{"rc", "File size limit exceeded"}}, "ending", "none", {{Key::too_much_output, {}}}, {}},
      {"doubler, its folder full", "doubler", book(), {{"rc", "room_full"}, {"room_kib", "8192"}},
       "ending", "none", {{Key::room_full, {{"limit", "8192"}}}}, {}},

      // STDERR: what the program wrote there.
      {"doubler, system(\"pause\")", "doubler", slip("doubler.pause"),
       {{"err", "@tests/compare/slips/doubler.pause.err"}}, "ending", "none",
       {{Key::system_pause, {}}}, {}},
      {"oddsum, system(\"pause\") before its text is flushed", "oddsum",
       slip("oddsum.pause_unflushed"), {{"err", "@tests/compare/slips/oddsum.pause_unflushed.err"}},
       "ending", "none", {{Key::system_pause, {}}}, {}},
      {"oddsum, system(\"cls\")", "oddsum", slip("oddsum.cls"),
       {{"err", "@tests/compare/slips/oddsum.cls.err"}}, "ending", "none", {{Key::system_cls, {}}}, {}},
      {"dotleader, two lines on stderr", "dotleader", book(), {{"err", "i = 0\nSevilla\n"}},
       "ending", "none", {{Key::standard_error, {{"text", "  stderr: i = 0\n  stderr: Sevilla"}}}},
       {}},
      {"dotleader, two lines on stderr, in Spanish", "dotleader", book(),
       {{"err", "i = 0\nSevilla\n"}, {"language", "es"}}, "ending", "none",
       {{Key::standard_error,
         {{"text", "  salida de errores: i = 0\n  salida de errores: Sevilla"}}}},
       {}},
      {"dotleader, two lines on stderr in CR LF, crlf on", "dotleader", book(),
       {{"err", "i = 0\r\nSevilla\r\n"}, {"crlf", "ON"}}, "ending", "none",
       {{Key::standard_error, {{"text", "  stderr: i = 0\n  stderr: Sevilla"}}}}, {}},
      {"oddsum, NUL, CR and Latin-1 bytes on stderr", "oddsum", book(),
       {{"err", bytes("\0\r\xE1\n")}}, "ending", "none",
       {{Key::standard_error, {{"text", "  stderr: \\x00\\x0D\\xE1"}}}}, {}},

      // TEXT: the text as a whole.
      {"oddsum, nothing printed", "oddsum", literal(""), {}, "differs", "1",
       {{Key::printed_nothing, {}}},
       {"yours: 0 lines, 0 bytes", "  yours: (none: your program printed nothing)\n"}},
      {"doubler, system(\"pause\") on Windows", "doubler", slip("doubler.pause_windows"),
       {{"crlf", "ON"}}, "differs", "2", {{Key::system_pause, {}}},
       {"  yours: Press~any~key~to~continue...~\n"}},
      {"oddsum, system(\"pause\") on Windows before its text is flushed", "oddsum",
       slip("oddsum.pause_unflushed_windows"), {{"crlf", "ON"}}, "differs", "1",
       {{Key::system_pause, {}}}, {}},
      {"oddsum, system(\"cls\") on Windows", "oddsum", literal("\f2500\r\n"), {{"crlf", "ON"}},
       "differs", "1", {{Key::system_cls, {}}}, {}},
      {"doubler, \"/n\" for \"\\n\"", "doubler", slip("doubler.slash_n"), {}, "differs", "1",
       {{Key::slash_n, {}}}, {}},
      {"langtour, an endl missing", "langtour", slip("langtour.no_endl"), {}, "differs", "2",
       {{Key::joined_two, {{"line", "2"}, {"first", "2"}, {"second", "3"}}}}, {}},
      {"dotleader, every endl missing", "dotleader", slip("dotleader.no_endl"), {}, "differs",
       "1", {{Key::joined_many, {{"line", "1"}, {"first", "1"}, {"last", "5"}, {"before", "4"}}}},
       {}},
      {"doubler, endl in the loop", "doubler", slip("doubler.endl_in_loop"), {}, "differs", "1",
       {{Key::split_line, {{"line", "1"}, {"first", "1"}, {"last", "4"}}}}, {}},
      {"doubler, a NUL and more after the text", "doubler",
       edited("80 \n", bytes("80 \n\0garbage")), {}, "differs", "2",
       {{Key::nul_after_text, {{"bytes", "8"}}}},
       {"  yours: \\x00garbage\n", "yours has 8 bytes more, starting with a NUL byte (\\x00)"}},
      {"doubler, a NUL after the text", "doubler", edited("80 \n", bytes("80 \n\0")), {},
       "differs", "2", {{Key::nul_after_text, {{"bytes", "1"}}}},
       {"yours has 1 byte more, a NUL byte (\\x00)"}},
      {"doubler, two endl", "doubler", slip("doubler.two_endl"), {}, "differs", "2",
       {{Key::blank_line_at_end, {{"line", "2"}}}}, {}},
      {"langtour, a line past the end of an array", "langtour", edited("16\n", "16\n99\n"), {},
       "differs", "6", {{Key::past_array_line, {{"line", "6"}}}}, {}},
      {"tempchart, one row more (SUP 102)", "tempchart", slip("new.tempchart_up_to_sup"), {},
       "differs", "23", {{Key::line_after_text, {{"line", "23"}}}}, {}},
      {"oddsum, its sum printed three times", "oddsum", repeated(book(), 3), {}, "differs", "2",
       {{Key::bytes_after_text, {{"bytes", "10"}}}}, {"yours has 10 bytes more."}},
      {"oddsum, a line without its end after the text", "oddsum", literal("2500\nxyz"), {},
       "differs", "2", {{Key::line_after_text, {{"line", "2"}}}}, {}},
      {"langtour, the last two lines missing", "langtour", edited("Zorbanel\n16\n", ""), {},
       "differs", "4", {{Key::stops_early, {{"line", "3"}, {"lines", "5"}}}},
       {"  yours: (none: your text has no more lines)\n"}},
      {"langtour, line 3 missing", "langtour", edited("\nb\n", "\n"), {}, "differs", "3",
       {{Key::line_missing, {{"line", "3"}, {"text", "b"}}}}, {}},
      {"tempchart, line 2 missing", "tempchart", edited("       -24 C    -11.20 F\n", ""), {},
       "differs", "2", {{Key::line_missing, {{"line", "2"}, {"text", "~~~~~~~-24~C~~~~-11.20~F"}}}},
       {}},
      {"langtour, an endl too many", "langtour", slip("langtour.extra_endl"), {}, "differs", "5",
       {{Key::blank_line, {{"line", "5"}}}}, {}},
      {"langtour, Test() called twice", "langtour", slip("langtour.test_twice"), {}, "differs",
       "5", {{Key::repeated_line, {{"line", "5"}, {"previous", "4"}}}}, {}},
      {"gridmax, a row past the end", "gridmax", slip("gridmax.rows_past_end"), {}, "differs",
       "6", {{Key::past_array_line, {{"line", "6"}}}}, {}},
      {"oddsum, a line of its own first", "oddsum", literal("SKIPPED: debug\n2500\n"), {},
       "differs", "1", {{Key::line_extra, {{"line", "1"}}}}, {}},
      {"doubler, printing past its end", "doubler", slip("doubler.print_past_end"), {},
       "differs", "1", {{Key::past_array_more, {{"line", "1"}, {"more", "0~"}}}}, {}},
      // A line is shown up to its 200th byte.
      {"doubler, printing far past its end", "doubler",
       edited("80 \n", "80 " + times("0 ", 300) + "\n"), {}, "differs", "1",
       {{Key::past_array_more, {{"line", "1"}, {"more", times("0~", 100) + "..."}}}},
       {"  yours: 20~40~60~80~" + times("0~", 94) + "...\n"}},
      {"dotleader, two rows missing", "dotleader",
       edited("Sevilla..............3.21\nValencia............46.32\n", ""), {}, "differs", "2",
       {{Key::fewer_lines, {{"yours", "3"}, {"book", "5"}}}}, {}},
      {"langtour, one line alone", "langtour", literal("abc\n"), {}, "differs", "1",
       {{Key::fewer_lines, {{"yours", "1"}, {"book", "5"}}}},
       {"Your text has 1 line, and the book's 5: a line is missing."}},
      {"doubler, a line for each value", "doubler", literal("20\n40\n60\n80\n"), {}, "differs",
       "1", {{Key::more_lines, {{"yours", "4"}, {"book", "1"}}}},
       {"Your text has 4 lines, and the book's only 1 line."}},
      {"langtour, seven lines of its own", "langtour", literal("1\n2\n3\n4\n5\n6\n7\n"), {},
       "differs", "1", {{Key::more_lines, {{"yours", "7"}, {"book", "5"}}}},
       {"Your text has 7 lines, and the book's only 5."}},
      // Text cut: the glue reads read_limit bytes of it.
      {"tempchart, three times over, 600 bytes read", "tempchart", repeated(book(), 3),
       {{"read_limit", "600"}}, "differs", "23",
       {{Key::text_cut, {{"limit", "600"}, {"lines", "22"}}}},
       {"yours: 1650 bytes, of which the first 600 are compared"}},
      {"oddsum, twenty times over, 50 bytes read", "oddsum", repeated(book(), 20),
       {{"read_limit", "50"}}, "differs", "2", {{Key::text_cut, {{"limit", "50"}, {"lines", "1"}}}},
       {"Your program printed more than 50 bytes (the book's text has 1 line)"}},

      // FORMAT: numbers and columns, over the lines that pair with the book's.
      {"dotleader, a tab for setw", "dotleader", slip("dotleader.tab"), {}, "differs", "1",
       {{Key::tab_for_setw, {{"line", "1"}}}}, {}},
      {"tempchart, no fixed", "tempchart", slip("tempchart.no_fixed"), {}, "differs", "1",
       {{Key::no_fixed_scientific, {{"line", "13"}, {"book", "107.60"}, {"yours", "1.1e+02"}}}},
       {}},
      {"gridmax, an int table", "gridmax", slip("gridmax.int_table"), {}, "differs", "1",
       {{Key::int_for_float, {{"line", "1"}, {"book", "1.50"}, {"yours", "1"}}}}, {}},
      {"tempchart, a float Celsius", "tempchart", slip("new.tempchart_celsius_float"), {},
       "differs", "1",
       {{Key::float_for_int, {{"line", "1"}, {"book", "-30"}, {"yours", "-30.000000"}}}}, {}},
      {"gridmax, no fixed", "gridmax", slip("gridmax.no_fixed"), {}, "differs", "1",
       {{Key::no_fixed, {{"line", "1"}, {"book", "1.50"}, {"yours", "1.5"}}}}, {}},
      {"dotleader, setprecision(3)", "dotleader", slip("dotleader.three_decimals"), {}, "differs",
       "1",
       {{Key::precision,
         {{"line", "1"}, {"book", "5198.00"}, {"book_decimals", "2"}, {"yours", "5198.000"},
          {"your_decimals", "3"}}}},
       {}},
      {"tempchart, setprecision(1)", "tempchart", slip("tempchart.one_decimal"), {}, "differs",
       "1",
       {{Key::precision,
         {{"line", "1"}, {"book", "-22.00"}, {"book_decimals", "2"}, {"yours", "-22.0"},
          {"your_decimals", "1"}}}},
       {}},
      {"gridmax, an int table, its layout alone", "gridmax", slip("gridmax.int_table"),
       {{"reference", "none"}}, "differs", "1",
       {{Key::no_decimals,
         {{"line", "1"}, {"book", "1.00"}, {"yours", "1"}, {"book_decimals", "2"}}}},
       {"Only the layout is checked, as gridmax's values come from the C library's rand"}},
      {"dotleader, right left out", "dotleader", slip("dotleader.no_right"), {}, "differs", "1",
       {{Key::column_not_right, {{"text", "5198.00"}, {"book", "25"}, {"yours", "16"}}}}, {}},
      {"dotleader, left left out", "dotleader", slip("dotleader.no_left"), {}, "differs", "1",
       {{Key::column_not_left, {{"text", "Madrid"}, {"book", "1"}, {"yours", "15"}}}}, {}},
      {"dotleader, setw(16) for the name", "dotleader", slip("dotleader.wider_name"), {},
       "differs", "1",
       {{Key::column_right,
         {{"line", "1"}, {"text", "5198.00"}, {"book", "19"}, {"yours", "20"}, {"moved", "1"}}}},
       {"starts at column 19 in the book, and at column 20 in your text: 1 column to the right."}},
      {"dotleader, no setw for the amount", "dotleader", slip("new.dotleader_no_setw"), {},
       "differs", "1",
       {{Key::column_left,
         {{"line", "1"}, {"text", "5198.00"}, {"book", "19"}, {"yours", "16"}, {"moved", "3"}}}},
       {"starts at column 19 in the book, and at column 16 in your text: 3 columns to the left."}},
      {"tempchart, setw(9) for Celsius", "tempchart", slip("tempchart.narrower_celsius"), {},
       "differs", "1",
       {{Key::column_left,
         {{"line", "1"}, {"text", "-30"}, {"book", "8"}, {"yours", "7"}, {"moved", "1"}}}},
       {}},
      {"gridmax, setw(8)", "gridmax", slip("gridmax.wider"), {}, "differs", "1",
       {{Key::column_right,
         {{"line", "1"}, {"text", "1.50"}, {"book", "4"}, {"yours", "5"}, {"moved", "1"}}}},
       {}},

      // LINE_END and LINE: each line shown.
      {"oddsum, no endl", "oddsum", slip("oddsum.no_endl"), {}, "differs", "1",
       {{Key::line_end_missing, {{"line", "1"}}}}, {"  yours: 2500\n"}},
      {"doubler, no endl", "doubler", slip("doubler.no_endl"), {}, "differs", "1",
       {{Key::line_end_missing, {{"line", "1"}}}}, {}},
      {"oddsum, a book whose line has no end", "oddsum", literal("2498\n"), {{"book", "2500"}},
       "differs", "1", {{Key::line_end_extra, {{"line", "1"}}}}, {}},
      {"doubler, the last blank left out", "doubler", slip("doubler.no_last_blank"), {},
       "differs", "1", {{Key::trailing_blank_missing, {{"line", "1"}, {"count", "1"}}}},
       {"line 1\n  book:  20~40~60~80~$\n  yours: 20~40~60~80$\n                    ^\n",
        "Hint: The book's line 1 ends with a blank that yours lacks:"}},
      {"doubler, the last blank left out, in Spanish", "doubler", slip("doubler.no_last_blank"),
       {{"language", "es"}}, "differs", "1",
       {{Key::trailing_blank_missing, {{"line", "1"}, {"count", "1"}}}},
       {"l\xC3\xADnea 1\n  libro: 20~40~60~80~$\n  tuyo:  20~40~60~80$\n                    ^\n",
        "Pista: La l\xC3\xADnea 1 del libro termina con un espacio que a la tuya le falta:"}},
      {"langtour, two blanks after abc", "langtour", edited("abc\n", "abc  \n"), {}, "differs",
       "2", {{Key::trailing_blank_extra, {{"line", "2"}, {"count", "2"}}}},
       {"Your line 2 ends with 2 blanks that the book's does not have"}},
      {"langtour, a blank after Zorbanel", "langtour", slip("new.langtour_surname_blank"), {},
       "differs", "4", {{Key::trailing_blank_extra, {{"line", "4"}, {"count", "1"}}}},
       {"Your line 4 ends with a blank that the book's does not have"}},
      {"tempchart, a row in scientific notation", "tempchart",
       edited("        12 C     53.60 F", "     5.4e+01 F"), {}, "differs", "8",
       {{Key::scientific, {{"line", "8"}, {"number", "5.4e+01"}}}}, {}},
      {"tempchart, a negative value in scientific notation", "tempchart",
       edited("       -30 C    -22.00 F", "    -2.2e+01 F"), {}, "differs", "1",
       {{Key::scientific, {{"line", "1"}, {"number", "-2.2e+01"}}}}, {}},
      {"tempchart, a value rounded to one decimal", "tempchart", edited(" 53.60 F", "  54.0 F"),
       {}, "differs", "8",
       {{Key::decimals,
         {{"line", "8"}, {"book", "53.60"}, {"book_decimals", "2"}, {"yours", "54.0"},
          {"your_decimals", "1"}}}},
       {}},
      {"dotleader, blanks for dots", "dotleader", slip("dotleader.blank_fill"), {}, "differs",
       "1", {{Key::fill, {{"line", "1"}, {"book", "dots (.)"}, {"yours", "blanks (~)"}}}}, {}},
      {"dotleader, blanks for dots, in Spanish", "dotleader", slip("dotleader.blank_fill"),
       {{"language", "es"}}, "differs", "1",
       {{Key::fill, {{"line", "1"}, {"book", "puntos (.)"}, {"yours", "espacios (~)"}}}}, {}},
      {"dotleader, dashes for dots", "dotleader", slip("new.dotleader_fill_dash"), {}, "differs",
       "1", {{Key::fill, {{"line", "1"}, {"book", "dots (.)"}, {"yours", "'-'"}}}}, {}},
      {"gridmax, a plain a for the Latin-1 one", "gridmax", edited("m\xE1ximo", "maximo"), {},
       "differs", "6",
       {{Key::byte_outside_ascii, {{"line", "6"}, {"book", "\\xE1"}, {"yours", "a"}}}},
       {"  book:  Valor~m\\xE1ximo:~9.50$\n  yours: Valor~maximo:~9.50$\n                ^\n"}},
      {"gridmax, the UTF-8 a for the Latin-1 one", "gridmax",
       edited("m\xE1ximo", "m\xC3\xA1ximo"), {}, "differs", "6",
       {{Key::byte_outside_ascii, {{"line", "6"}, {"book", "\\xE1"}, {"yours", "\\xC3\\xA1"}}}},
       {}},
      {"langtour, a NUL in a line", "langtour", edited("abc", bytes("ab\0")), {}, "differs", "2",
       {{Key::nul_in_line, {{"line", "2"}}}}, {"  yours: ab\\x00$\n"}},

      // VALUES: gridmax's, from the C library's rand.
      {"gridmax, rand() % 20 / 2", "gridmax", slip("gridmax.integer_division"), {}, "differs",
       "1", {{Key::integer_division, {}}}, {}},
      {"gridmax, rand() % 20 / 2, its layout alone", "gridmax", slip("gridmax.integer_division"),
       {{"reference", "none"}}, "differs", "none", {{Key::no_halves, {}}},
       {"gridmax: the same layout as the book (6 lines, 374 bytes), but your values cannot be "
        "the book's."}},
      {"gridmax, srand(time(0)), before its second run", "gridmax", slip("gridmax.srand"), {},
       "again", "none", {}, {}},
      {"gridmax, srand(time(0)), not to be run again", "gridmax", slip("gridmax.srand"),
       {{"second_run", "no"}}, "differs", "1", {}, {}},
      {"gridmax, srand(time(0)), run again", "gridmax", slip("gridmax.srand"),
       {{"again", "@tests/compare/slips/gridmax.srand.again.out"}}, "differs", "1",
       {{Key::seeded_rand, {}}}, {}},
      {"gridmax, srand(42), run again", "gridmax", slip("gridmax.seed_42"),
       {{"again", "@tests/compare/slips/gridmax.seed_42.again.out"}, {"how_to_build", reference_build}},
       "differs", "1", {{Key::other_rand, {{"how", reference_build}}}}, {}},
      {"gridmax, rand() % 10, run again", "gridmax", slip("new.gridmax_rand_10"),
       {{"again", "@tests/compare/slips/new.gridmax_rand_10.again.out"}}, "differs", "1",
       {{Key::trap_gridmax_remainder_10,
         {{"statement", "matriz2d[fila][col] = static_cast<double>(rand() % 20) / 2.0;"}}}},
       {}},
      // Values with no half: with the reference, they are not the book's, and nothing tells
      // why; with the layout alone, no gridmax draws them.
      {"gridmax, whole values", "gridmax", literal(whole_values), {}, "differs", "1", {}, {}},
      {"gridmax, whole values, its layout alone", "gridmax", literal(whole_values),
       {{"reference", "none"}}, "differs", "none", {{Key::no_halves, {}}}, {}},
      {"gridmax, the reference's text, no reference", "gridmax", slip("gridmax.book"),
       {{"reference", "none"}}, "uncompared", "none", {},
       {std::string("gridmax: the same layout as the book (6 lines, 374 bytes), but the values "
                    "could not be compared: ") + no_reference_why + "."}},
      // With the layout alone, a value that is not .00 or .50 is not known (d.d0): no
      // hint reads a number of the book's there.
      {"gridmax, a value of 1.70, its layout alone", "gridmax",
       Text{"@tools/compare/traps/gridmax/book.txt", "   1.50", "   1.70", 1},
       {{"reference", "none"}}, "differs", "1", {}, {"d.d0"}},
      // The right layout, and an exit status: the values are not known to be wrong.
      {"gridmax, the reference's text, exit status 3, its layout alone", "gridmax",
       slip("gridmax.book"), {{"reference", "none"}, {"rc", "3"}}, "ending", "none",
       {{Key::exit_status, {{"status", "3"}}}},
       {std::string("gridmax: the same layout as the book (6 lines, 374 bytes), but your "
                    "program did not end as the book's does (see below), and the values "
                    "could not be compared: ") + no_reference_why + "."}},
      {"gridmax, the reference's text, the reference crashed, in Spanish", "gridmax",
       slip("gridmax.book"),
       {{"reference", "failed"}, {"reference_program", "build/tests/gridmax_reference"},
        {"reference_rc", "Segmentation fault"}, {"language", "es"}},
       "uncompared", "none", {},
       {"el programa de referencia build/tests/gridmax_reference no se ha podido ejecutar "
        "(fallo de segmentaci\xC3\xB3n [Segmentation fault])."}},
  };
  return cases;
}
// clang-format on

// ---------------------------------------------------------------------------------------
// The recorded traps: each slip of tools/compare/traps/PROGRAM/SLIP.txt, the hint its text
// gets from the analysis against the book's (gridmax's: book.txt there), and its values.

struct Trap {
  const char* program;
  const char* slip;
  Key key;
  Values values;
};

// The statements of the book's programs that the traps quote (Ejemplos/CapNN/NAME/main.cpp).
const char* const oddsum_start = "int i = 1, suma = 0;";
const char* const oddsum_test = "} while (i <= 99);";
const char* const oddsum_step = "i += 2;";
const char* const oddsum_add = "suma += i;";
const char* const oddsum_print = "cout << suma << endl;";
const char* const langtour_index = "char car = sTexto[1];";
const char* const dotleader_loop =
    "for (int i = 0; static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0]); i++)";
const char* const dotleader_name = "cout << left << setw(15) << setfill('.') << prov[i]";
const char* const dotleader_amount = "<< right << setw(10) << setprecision(2) << coef[i]";
const char* const tempchart_start = "nGradosCentigrados = INF;";
const char* const tempchart_test = "while (nGradosCentigrados <= SUP)";
const char* const tempchart_call = "GradosFahrenheit = convertir(nGradosCentigrados);";
const char* const tempchart_step = "nGradosCentigrados += incremento;";
const char* const tempchart_formula = "gfahr = static_cast<float>(gcent * 1.8 + 32);";
const char* const doubler_call = "mult2(a, nElementos);";
const char* const doubler_doubling = "matrizX[i] = matrizX[i] * 2;";
const char* const doubler_loop = "for (int i = 0; i < n; i++)";
const char* const doubler_print_loop = "for (int i = 0; i < nElementos; i++)";
const char* const doubler_print = "cout << a[i] << \" \";";
const char* const gridmax_test = "if (matriz2d[fila][col] > max)";
const char* const gridmax_draw = "matriz2d[fila][col] = static_cast<double>(rand() % 20) / 2.0;";

// clang-format off
const std::vector<Trap>& recorded_traps() {
  static const std::vector<Trap> traps = {
      {"oddsum", "starts_at_0", Key::trap_oddsum_even, {{"statement", oddsum_start}}},
      {"oddsum", "starts_at_2", Key::trap_oddsum_even, {{"statement", oddsum_start}}},
      {"oddsum", "starts_at_3", Key::trap_oddsum_without_1, {{"statement", oddsum_start}}},
      {"oddsum", "sum_starts_at_1", Key::trap_oddsum_sum_from_1, {{"statement", oddsum_start}}},
      {"oddsum", "stops_before_99", Key::trap_oddsum_without_99, {{"statement", oddsum_test}}},
      {"oddsum", "stops_after_101", Key::trap_oddsum_with_101, {{"statement", oddsum_test}}},
      {"oddsum", "bound_9", Key::trap_oddsum_to_9, {{"statement", oddsum_test}}},
      {"oddsum", "bound_999", Key::trap_oddsum_to_999, {{"statement", oddsum_test}}},
      {"oddsum", "test_reversed", Key::trap_oddsum_once, {{"statement", oddsum_test}}},
      {"oddsum", "steps_by_1", Key::trap_oddsum_every_number, {{"statement", oddsum_step}}},
      {"oddsum", "i_plus_plus", Key::trap_oddsum_every_number, {{"statement", oddsum_step}}},
      {"oddsum", "times_for_plus_i", Key::trap_oddsum_powers, {{"statement", oddsum_step}}},
      {"oddsum", "assigns_sum", Key::trap_oddsum_last_alone, {{"statement", oddsum_add}}},
      {"oddsum", "equals_plus", Key::trap_oddsum_last_alone, {{"statement", oddsum_add}}},
      {"oddsum", "times_for_plus", Key::trap_oddsum_zero, {{"statement", oddsum_add}}},
      {"oddsum", "sum_not_stored", Key::trap_oddsum_zero, {{"statement", oddsum_add}}},
      {"oddsum", "minus_for_plus", Key::trap_oddsum_negative, {{"statement", oddsum_add}}},
      {"oddsum", "counts_terms", Key::trap_oddsum_count, {{"statement", oddsum_add}}},
      {"oddsum", "adds_after_step", Key::trap_oddsum_step_first,
       {{"statement", oddsum_add}, {"statement2", oddsum_step}}},
      {"oddsum", "prints_i", Key::trap_oddsum_prints_i, {{"statement", oddsum_print}}},
      {"oddsum", "prints_in_loop", Key::trap_oddsum_in_loop,
       {{"statement", oddsum_print}, {"statement2", oddsum_test}}},
      {"oddsum", "prints_in_loop_too", Key::trap_oddsum_in_loop,
       {{"statement", oddsum_print}, {"statement2", oddsum_test}}},

      {"langtour", "index_0", Key::trap_langtour_index_0, {{"statement", langtour_index}}},
      {"langtour", "index_2", Key::trap_langtour_index_2, {{"statement", langtour_index}}},
      {"langtour", "index_3", Key::trap_langtour_index_3, {{"statement", langtour_index}}},
      {"langtour", "car_int", Key::trap_langtour_code,
       {{"statement", langtour_index}, {"statement2", "cout << car << endl;"}}},
      {"langtour", "car_cast", Key::trap_langtour_code,
       {{"statement", langtour_index}, {"statement2", "cout << car << endl;"}}},
      {"langtour", "quoted_dato2", Key::trap_langtour_quoted,
       {{"line", "1"}, {"name", "dato2"}, {"statement", "cout << dato2 << endl;"}}},
      {"langtour", "quoted_sTexto", Key::trap_langtour_quoted,
       {{"line", "2"}, {"name", "sTexto"}, {"statement", "cout << sTexto << endl;"}}},
      {"langtour", "quoted_car", Key::trap_langtour_quoted,
       {{"line", "3"}, {"name", "car"}, {"statement", "cout << car << endl;"}}},
      {"langtour", "quoted_Apellidos", Key::trap_langtour_quoted,
       {{"line", "4"}, {"name", "Apellidos"}, {"statement", "cout << Apellidos << endl;"}}},
      {"langtour", "no_test_call", Key::trap_langtour_no_call, {{"statement", "Test();"}}},
      {"langtour", "test_call_first", Key::trap_langtour_call_first, {{"statement", "Test();"}}},
      {"langtour", "no_surname", Key::trap_langtour_empty_surname,
       {{"statement", "Apellidos = \"Zorbanel\";"}, {"statement2", "cout << Apellidos << endl;"}}},
      {"langtour", "prints_before_set", Key::trap_langtour_empty_surname,
       {{"statement", "Apellidos = \"Zorbanel\";"}, {"statement2", "cout << Apellidos << endl;"}}},
      {"langtour", "prints_nombre", Key::trap_langtour_empty_surname,
       {{"statement", "Apellidos = \"Zorbanel\";"}, {"statement2", "cout << Apellidos << endl;"}}},

      {"dotleader", "starts_at_1", Key::trap_dotleader_from_1, {{"statement", dotleader_loop}}},
      {"dotleader", "stops_at_4", Key::trap_dotleader_to_4, {{"statement", dotleader_loop}}},
      {"dotleader", "no_fixed", Key::trap_dotleader_no_fixed, {{"statement", "cout << fixed;"}}},
      {"dotleader", "fixed_after_loop", Key::trap_dotleader_no_fixed,
       {{"statement", "cout << fixed;"}}},
      {"dotleader", "no_setprecision", Key::trap_dotleader_no_precision,
       {{"statement", dotleader_amount}}},
      {"dotleader", "precision_after", Key::trap_dotleader_precision_after,
       {{"statement", dotleader_amount}}},
      {"dotleader", "fill_after_name", Key::trap_dotleader_fill_after,
       {{"statement", dotleader_name}}},
      {"dotleader", "columns_swapped", Key::trap_dotleader_swapped,
       {{"statement", dotleader_name}, {"statement2", dotleader_amount}}},
      {"dotleader", "amount_index_1", Key::trap_dotleader_index_1,
       {{"shown", "coef[1]"}, {"statement", "coef[i]"}}},
      {"dotleader", "name_index_1", Key::trap_dotleader_index_1,
       {{"shown", "prov[1]"}, {"statement", "prov[i]"}}},

      {"tempchart", "no_start", Key::trap_tempchart_from_0, {{"statement", tempchart_start}}},
      {"tempchart", "inf_positive", Key::trap_tempchart_from_30,
       {{"statement", "const int INF = -30;"}}},
      {"tempchart", "starts_at_sup", Key::trap_tempchart_from_sup,
       {{"statement", tempchart_start}}},
      {"tempchart", "bound_inf", Key::trap_tempchart_to_inf, {{"statement", tempchart_test}}},
      {"tempchart", "test_reversed", Key::trap_tempchart_no_row, {{"statement", tempchart_test}}},
      {"tempchart", "no_conversion", Key::trap_tempchart_zeros, {{"statement", tempchart_call}}},
      {"tempchart", "result_dropped", Key::trap_tempchart_zeros, {{"statement", tempchart_call}}},
      {"tempchart", "converts_after", Key::trap_tempchart_late, {{"statement", tempchart_call}}},
      {"tempchart", "steps_first", Key::trap_tempchart_step_first,
       {{"statement", tempchart_step}}},
      {"tempchart", "steps_before_print", Key::trap_tempchart_step_early,
       {{"statement", tempchart_step}}},
      {"tempchart", "step_5", Key::trap_tempchart_step_5, {{"statement", "int incremento = 6;"}}},
      {"tempchart", "comma_for_point", Key::trap_tempchart_comma,
       {{"statement", tempchart_formula}}},
      {"tempchart", "plus_for_times", Key::trap_tempchart_plus, {{"statement", tempchart_formula}}},
      {"tempchart", "minus_for_plus", Key::trap_tempchart_minus,
       {{"statement", tempchart_formula}}},
      {"tempchart", "point_dropped", Key::trap_tempchart_18, {{"statement", tempchart_formula}}},
      {"tempchart", "nine_fifths", Key::trap_tempchart_nine_fifths,
       {{"statement", tempchart_formula}}},
      {"tempchart", "int_result", Key::trap_tempchart_int_result,
       {{"statement", "float convertir(int gcent)"}, {"statement2", "float gfahr;"}}},
      {"tempchart", "int_gfahr", Key::trap_tempchart_int_result,
       {{"statement", "float convertir(int gcent)"}, {"statement2", "float gfahr;"}}},
      {"tempchart", "int_fahrenheit", Key::trap_tempchart_int_variable,
       {{"statement", "float GradosFahrenheit = 0;"}}},

      {"doubler", "no_call", Key::trap_doubler_not_doubled,
       {{"statement", doubler_call}, {"statement2", doubler_doubling}}},
      {"doubler", "product_not_stored", Key::trap_doubler_not_doubled,
       {{"statement", doubler_call}, {"statement2", doubler_doubling}}},
      {"doubler", "call_after_print", Key::trap_doubler_not_doubled,
       {{"statement", doubler_call}, {"statement2", doubler_doubling}}},
      {"doubler", "plus_for_times", Key::trap_doubler_plus, {{"statement", doubler_doubling}}},
      {"doubler", "doubles_from_1", Key::trap_doubler_first_kept, {{"statement", doubler_loop}}},
      {"doubler", "doubles_to_n_1", Key::trap_doubler_last_kept,
       {{"statement", doubler_loop}, {"statement2", doubler_call}}},
      {"doubler", "hands_one_fewer", Key::trap_doubler_last_kept,
       {{"statement", doubler_loop}, {"statement2", doubler_call}}},
      {"doubler", "list_short", Key::trap_doubler_list_short,
       {{"statement", "int a[4] = {10, 20, 30, 40};"}}},
      {"doubler", "prints_from_1", Key::trap_doubler_first_missing,
       {{"statement", doubler_print_loop}}},
      {"doubler", "prints_to_n_1", Key::trap_doubler_last_missing,
       {{"statement", doubler_print_loop}}},
      {"doubler", "prints_index_1", Key::trap_doubler_index_1, {{"statement", doubler_print}}},
      {"doubler", "prints_i", Key::trap_doubler_indexes, {{"statement", doubler_print}}},
      {"doubler", "no_blank", Key::trap_doubler_no_blank, {{"statement", doubler_print}}},

      // gridmax's traps are relations between its values and the book's: the largest of
      // book.txt is 9.50, its smallest 0.00, its first 1.50 and its last 5.00.
      {"gridmax", "minimum", Key::trap_gridmax_minimum,
       {{"yours", "0.00"}, {"largest", "9.50"}, {"statement", gridmax_test}}},
      {"gridmax", "if_semicolon", Key::trap_gridmax_last_value,
       {{"yours", "5.00"}, {"largest", "9.50"}, {"statement", gridmax_test}}},
      {"gridmax", "compares_for_assign", Key::trap_gridmax_first_value,
       {{"yours", "1.50"}, {"largest", "9.50"}, {"statement", "max = matriz2d[fila][col];"}}},
      {"gridmax", "assigns_backwards", Key::trap_gridmax_first_value,
       {{"yours", "1.50"}, {"largest", "9.50"}, {"statement", "max = matriz2d[fila][col];"}}},
      {"gridmax", "int_max", Key::trap_gridmax_int_max,
       {{"yours", "9"}, {"largest", "9.50"}, {"statement", "double max = 0;"}}},
      {"gridmax", "not_halved", Key::trap_gridmax_not_halved,
       {{"largest", "19.00"}, {"statement", gridmax_draw}}},
      {"gridmax", "remainder_10", Key::trap_gridmax_remainder_10, {{"statement", gridmax_draw}}},
      {"gridmax", "filled_by_columns", Key::trap_gridmax_by_columns,
       {{"statement", "for (fila = 0; fila < filas; fila++)"},
        {"statement2", "for (col = 0; col < columnas; col++)"}}},
      {"gridmax", "shape_swapped", Key::trap_gridmax_shape,
       {{"statement", "const int filas = 5;"}, {"statement2", "const int columnas = 10;"}}},
      {"gridmax", "no_width", Key::trap_gridmax_no_width,
       {{"statement", "cout << fixed << setw(7) << setprecision(2) << matriz2d[fila][col];"}}},
  };
  return traps;
}
// clang-format on

// The book's sources, where every statement a trap quotes stands.
const char* const sources[][2] = {
    {"langtour", "Ejemplos/Cap02/langtour/main.cpp"},
    {"dotleader", "Ejemplos/Cap03/dotleader/main.cpp"},
    {"oddsum", "Ejemplos/Cap04/oddsum/main.cpp"},
    {"tempchart", "Ejemplos/Cap05/tempchart/main.cpp"},
    {"doubler", "Ejemplos/Cap06/doubler/main.cpp"},
    {"gridmax", "Ejemplos/Cap06/gridmax/main.cpp"},
};

// ---------------------------------------------------------------------------------------
// The keys that no hint gives: the report's own words, the words a hint puts inside
// another's text, and the messages of the CMake glue. Every other key of the catalogue is
// a hint's, and some case of the tables above must give it.

// clang-format off
const char* const report_words[] = {
    "line_count", "byte_count", "size_cut", "same_text", "uncompared", "same_text_but",
    "same_layout_but", "same_layout_ending", "differs", "layout_only", "no_reference", "reference_failed", "legend",
    "line_label", "book_label", "your_label", "book_ended", "yours_ended", "yours_empty",
    "hint_line", "fill_blanks", "fill_dots", "reason_with_original", "stderr_mark"};
const char* const glue_messages[] = {
    "usage", "needs_name", "needs_executable", "too_many_arguments", "unknown_program",
    "unknown_language", "bad_timeout", "bad_recorded_run", "no_such_file", "a_folder",
    "source_file", "text_file", "not_a_program", "other_system", "book_text_missing",
    "no_such_analyser", "build_reference", "configure_and_build_reference",
    "room_files_left", "room_processes_left"};
const char* const not_hint_prefixes[] = {"reason_", "kind_", "failure_", "analysis_", "mine_",
                                         "run_", "work_parent_", "room_cannot_start_"};
// clang-format on

// ---------------------------------------------------------------------------------------
// The runner

std::string source_dir; // the project's folder, from the command line
std::vector<std::string> failures;

void fail(const std::string& what) { failures.push_back(what); }

// Whether text holds piece.
bool holds(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// Whether text starts with piece.
bool starts(const std::string& text, const std::string& piece) {
  return text.compare(0, piece.size(), piece) == 0;
}

// The text with each "~" as the mark that shows a blank.
std::string marked(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '~') {
      out += compare::blank_mark;
    } else {
      out += text[at];
    }
  }
  return out;
}

// The bytes of a file, read in binary mode; false when it cannot be read.
bool read_bytes(const std::string& path, std::string& out) {
  std::ifstream file(path.c_str(), std::ios::in | std::ios::binary);
  if (!file) {
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// The path of the book's text of a program, under the project's folder.
std::string book_path(const std::string& program) {
  return program == "gridmax" ? "tools/compare/traps/gridmax/book.txt"
                              : "tools/compare/book/" + program + ".txt";
}

// The bytes a text names (see Text::from); a file that cannot be read is a failure of the
// case, named.
std::string bytes_from(const std::string& from, const std::string& program,
                       const std::string& case_name) {
  if (from.empty() || from[0] != '@') {
    return from;
  }
  const std::string path =
      source_dir + "/" + (from == "@book" ? book_path(program) : from.substr(1));
  std::string text;
  if (!read_bytes(path, text)) {
    fail(case_name + ": cannot read " + path);
  }
  return text;
}

// The bytes of a Text.
std::string text_of(const Text& text, const std::string& program, const std::string& case_name) {
  std::string bytes = bytes_from(text.from, program, case_name);
  if (!text.find.empty()) {
    const std::size_t at = bytes.find(text.find);
    if (at == std::string::npos) {
      fail(case_name + ": the text holds no \"" + text.find + "\" to replace");
    } else {
      bytes.replace(at, text.find.size(), text.replace);
    }
  }
  return times(bytes, text.repeat);
}

// The Run of a case: its program, your text as the glue reads it, and the settings given.
compare::Run run_of(const Case& test) {
  compare::Run run;
  run.name = test.program;
  run.book = bytes_from("@book", test.program, test.name);
  const std::string all = text_of(test.yours, test.program, test.name);
  for (const Value& setting : test.run) {
    const std::string& name = setting.name;
    const std::string& value = setting.text;
    if (name == "book") {
      run.book = bytes_from(value, test.program, test.name);
    } else if (name == "err") {
      run.err = bytes_from(value, test.program, test.name);
    } else if (name == "again") {
      run.again = bytes_from(value, test.program, test.name);
      run.again_run = true;
    } else if (name == "how_to_build") {
      run.how_to_build = bytes_from(value, test.program, test.name);
    } else if (name == "rc") {
      run.rc = value;
    } else if (name == "timeout") {
      run.timeout = value;
    } else if (name == "read_limit") {
      run.read_limit = std::strtoul(value.c_str(), nullptr, 10);
    } else if (name == "room_kib") {
      run.room_kib = std::strtoul(value.c_str(), nullptr, 10);
    } else if (name == "emulator") {
      run.emulator = value;
    } else if (name == "crlf") {
      run.crlf = value == "ON";
    } else if (name == "host_windows") {
      run.host_windows = value == "ON";
    } else if (name == "language") {
      run.language = value;
    } else if (name == "reference") {
      run.reference = value;
    } else if (name == "reference_program") {
      run.reference_program = value;
    } else if (name == "reference_rc") {
      run.reference_rc = value;
    } else if (name == "second_run") {
      run.again_asked = value != "no";
    } else {
      fail(std::string(test.name) + ": no such setting as " + name);
    }
  }
  run.yours = all.substr(0, static_cast<std::size_t>(run.read_limit));
  run.your_bytes = all.size();
  return run;
}

// A hint as a line: its key and its values.
std::string describe(Key key, const Values& values) {
  std::string text = compare::key_name(key) + " {";
  for (std::size_t at = 0; at < values.size(); ++at) {
    text += (at == 0 ? "" : ", ") + values[at].name + "=\"" + values[at].text + "\"";
  }
  return text + "}";
}

// The hints as lines, one a hint.
std::string describe(const std::vector<compare::Hint>& hints) {
  std::string text;
  for (const compare::Hint& hint : hints) {
    text += "\n      " + describe(hint.key, hint.values);
  }
  return hints.empty() ? "\n      (none)" : text;
}

// Whether the values are the same, each name with the same text, whatever their order.
bool same_values(const Values& got, const Values& want) {
  std::map<std::string, std::string> got_map, want_map;
  for (const Value& value : got) {
    got_map[value.name] = value.text;
  }
  for (const Value& value : want) {
    want_map[value.name] = marked(value.text);
  }
  return got_map == want_map && got_map.size() == got.size();
}

// The number of the first line the report shows ("line N", in its language), or "none".
std::string first_line(const std::string& report, const std::string& language) {
  const std::string label = compare::template_of(Key::line_label, language, 0);
  const std::string before = label.substr(0, label.find('{'));
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    if (starts(line, before) && line.size() > before.size() &&
        line.find_first_not_of("0123456789", before.size()) == std::string::npos) {
      return line.substr(before.size());
    }
  }
  return "none";
}

// The pieces of the texts of a language that the other language's texts never hold: a
// report in the other language must hold none of them. A piece is a run of a template
// between its placeholders and line ends, of 12 bytes or more with a blank in it.
std::vector<std::string> own_pieces(const std::string& language, const std::string& other) {
  std::string others;
  for (Key key : compare::all_keys()) {
    others += compare::template_of(key, other, 0) + "\n" + compare::template_of(key, other, 1);
  }
  std::set<std::string> pieces;
  for (Key key : compare::all_keys()) {
    for (int form = 0; form < 2; ++form) {
      const std::string text = compare::template_of(key, language, form);
      std::size_t at = 0;
      while (at < text.size()) {
        std::size_t end = text.find_first_of("{\n", at);
        if (end == std::string::npos) {
          end = text.size();
        }
        const std::string piece = text.substr(at, end - at);
        if (piece.size() >= 12 && holds(piece, " ") && !holds(others, piece)) {
          pieces.insert(piece);
        }
        at = end + 1;
        if (end < text.size() && text[end] == '{') {
          at = text.find('}', end);
          at = at == std::string::npos ? text.size() : at + 1;
        }
      }
    }
  }
  return std::vector<std::string>(pieces.begin(), pieces.end());
}

// The words of the tool's own, in the other language, that a report holds: "" when none.
std::string foreign_words(const std::string& report, const std::string& language) {
  static const std::vector<std::string> english = own_pieces("en", "es");
  static const std::vector<std::string> spanish = own_pieces("es", "en");
  const std::vector<std::string>& pieces = language == "es" ? english : spanish;
  for (const std::string& piece : pieces) {
    if (holds(report, piece)) {
      return piece;
    }
  }
  const std::string prefix = language == "es" ? "\nHint: " : "\nPista: ";
  return holds("\n" + report, prefix) ? prefix.substr(1) : "";
}

// Checks a report against what a case wants (its hints, unless hints is null); each
// difference is a failure of the case.
void check_report(const std::string& name, const compare::Run& run, const compare::Report& report,
                  const std::string& verdict, const std::string& line,
                  const std::vector<Expected>* hints, const std::vector<std::string>& shows) {
  if (report.verdict != verdict) {
    fail(name + ": verdict " + report.verdict + ", not " + verdict);
  }
  bool same_hints = hints == nullptr || report.hints.size() == hints->size();
  for (std::size_t at = 0; hints != nullptr && same_hints && at < hints->size(); ++at) {
    same_hints = report.hints[at].key == (*hints)[at].key &&
                 same_values(report.hints[at].values, (*hints)[at].values);
  }
  if (!same_hints) {
    std::string want;
    for (const Expected& hint : *hints) {
      Values values = hint.values;
      for (Value& value : values) {
        value.text = marked(value.text);
      }
      want += "\n      " + describe(hint.key, values);
    }
    fail(name + ": hints\n    given:" + describe(report.hints) +
         "\n    wanted:" + (hints->empty() ? "\n      (none)" : want));
  }
  const std::string shown = first_line(report.text, run.language);
  if (shown != line) {
    fail(name + ": the first line shown is " + shown + ", not " + line);
  }
  for (const std::string& piece : shows) {
    if (!holds(report.text, marked(piece))) {
      fail(name + ": the report lacks \"" + marked(piece) + "\"; it is:\n" + report.text);
    }
  }
  // Each hint given is said in the report, in its language.
  for (const compare::Hint& hint : report.hints) {
    const std::string said =
        compare::say(run.language, Key::hint_line,
                     {{"hint", compare::say(run.language, hint.key, hint.values)}});
    if (!holds(report.text, said)) {
      fail(name + ": the report does not say its hint " + compare::key_name(hint.key));
    }
  }
  const std::string foreign = foreign_words(report.text, run.language);
  if (!foreign.empty()) {
    fail(name + ": the report in " + run.language + " says \"" + foreign + "\"");
  }
  if (!report.text.empty() && report.text[report.text.size() - 1] == '\n') {
    fail(name + ": the report ends with a line end");
  }
  if (report.verdict == "again" && (!report.text.empty() || !report.hints.empty())) {
    fail(name + ": the verdict again comes with a report");
  }
}

// The report of a run; false, with a failure, when the analysis throws.
bool analysed(const std::string& name, const compare::Run& run, compare::Report& report) {
  try {
    report = compare::analyse(run);
    return true;
  } catch (const std::exception& error) {
    fail(name + ": the analysis threw: " + error.what());
    return false;
  }
}

// Every statement a report's hints quote (its placeholders statement, statement2...),
// by program.
std::map<std::string, std::set<std::string>> quoted;

// Adds the statements that the report's hints quote to those of its program.
void note_statements(const std::string& program, const compare::Report& report) {
  for (const compare::Hint& hint : report.hints) {
    for (const Value& value : hint.values) {
      if (starts(value.name, "statement")) {
        quoted[program].insert(value.text);
      }
    }
  }
}

// The keys the cases want, over both tables.
std::set<Key> wanted_keys;

// Runs each case of the analysis; each in English is run in Spanish too, where it must give
// the same verdict, the same keys and the same first line, in Spanish words alone.
void run_analysis_cases() {
  for (const Case& test : analysis_cases()) {
    const compare::Run run = run_of(test);
    compare::Report report;
    if (!analysed(test.name, run, report)) {
      continue;
    }
    note_statements(test.program, report);
    for (const Expected& hint : test.hints) {
      wanted_keys.insert(hint.key);
    }
    check_report(test.name, run, report, test.verdict, test.line, &test.hints, test.shows);
    if (run.language != "en") {
      continue;
    }
    compare::Run spanish = run;
    spanish.language = "es";
    compare::Report other;
    const std::string name = std::string(test.name) + " (in Spanish)";
    if (!analysed(name, spanish, other)) {
      continue;
    }
    bool same_keys = other.hints.size() == report.hints.size();
    for (std::size_t at = 0; same_keys && at < report.hints.size(); ++at) {
      same_keys = other.hints[at].key == report.hints[at].key;
    }
    if (!same_keys) {
      fail(name + ": hints\n    given:" + describe(other.hints) +
           "\n    in English:" + describe(report.hints));
    }
    check_report(name, spanish, other, report.verdict, first_line(report.text, "en"), nullptr, {});
  }
}

// Runs each recorded trap as a reader's text against the book's. gridmax's is run as the
// glue runs it: again, when its values all differ, with the same text (no srand).
void run_recorded_traps() {
  for (const Trap& trap : recorded_traps()) {
    const std::string name = std::string("trap ") + trap.program + "/" + trap.slip;
    const Case test = {name.c_str(),
                       trap.program,
                       recorded(std::string(trap.program) + "/" + trap.slip),
                       {},
                       "differs",
                       "",
                       {},
                       {}};
    compare::Run run = run_of(test);
    compare::Report report;
    if (!analysed(name, run, report)) {
      continue;
    }
    if (report.verdict == "again") {
      run.again_run = true;
      run.again = run.yours;
      if (!analysed(name, run, report)) {
        continue;
      }
    }
    note_statements(trap.program, report);
    wanted_keys.insert(trap.key);
    const std::vector<Expected> hints = {Expected{trap.key, trap.values}};
    check_report(name, run, report, "differs", first_line(report.text, "en"), &hints, {});
  }
  // Each slip of the analyser's own tables of traps is a row here, with the same key.
  const char* const programs[] = {"oddsum", "langtour", "dotleader", "tempchart", "doubler"};
  for (const char* program : programs) {
    for (const std::string& row : compare::trap_rows(program)) {
      const std::string key = row.substr(row.find(' ') + 1);
      std::istringstream slips(row.substr(0, row.find(' ')));
      std::string slip_name;
      while (std::getline(slips, slip_name, '+')) {
        bool found = false;
        for (const Trap& trap : recorded_traps()) {
          if (trap.program == std::string(program) && trap.slip == slip_name) {
            found = true;
            if (compare::key_name(trap.key) != key) {
              fail(std::string("traps: ") + program + "/" + slip_name + " is a slip of " + key +
                   " in the analyser's table, and of " + compare::key_name(trap.key) + " here");
            }
          }
        }
        if (!found) {
          fail(std::string("traps: ") + program + "/" + slip_name + ", a slip of " + key +
               " in the analyser's table, is in no row here");
        }
      }
    }
  }
}

// Each statement a trap quotes stands in its program's source.
void check_statements() {
  for (const auto& program : quoted) {
    std::string path;
    for (const auto& source : sources) {
      if (program.first == source[0]) {
        path = source_dir + "/" + source[1];
      }
    }
    std::string code;
    if (path.empty() || !read_bytes(path, code)) {
      fail("statements: cannot read the source of " + program.first);
      continue;
    }
    for (const std::string& statement : program.second) {
      if (!holds(code, statement)) {
        fail("statements: " + program.first + "'s source has no `" + statement + "`");
      }
    }
  }
}

// The names of the placeholders of a template; false when a "{" starts no placeholder (say
// would put in no value from there on).
bool placeholders(const std::string& text, std::set<std::string>& names) {
  names.clear();
  for (std::size_t open = text.find('{'); open != std::string::npos;
       open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') ||
                                 (text[end] >= '0' && text[end] <= '9') || text[end] == '_')) {
      ++end;
    }
    if (end == open + 1 || end == text.size() || text[end] != '}') {
      return false;
    }
    names.insert(text.substr(open + 1, end - open - 1));
  }
  return true;
}

// The template with each placeholder {name} replaced by <name>.
std::string filled(const std::string& text) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', at)) {
    const std::size_t close = text.find('}', open);
    out += text.substr(at, open - at) + "<" + text.substr(open + 1, close - open - 1) + ">";
    at = close + 1;
  }
  return out + text.substr(at);
}

// Whether the Spanish text asks a question as Spanish does: each "?" closes an opening
// question mark before it.
bool spanish_question(const std::string& text) {
  const std::string open = "\xC2\xBF";
  int depth = 0;
  bool asked = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, open.size(), open) == 0) {
      ++depth;
      asked = true;
    } else if (text[at] == '?') {
      if (depth == 0) {
        return false;
      }
      --depth;
    }
  }
  return asked && depth == 0;
}

// The catalogue, through its interface: each key has both languages, the same
// placeholders in each (and in both plural forms, but for the count, which the form for
// one may leave out), and say puts their values in; each trap's text is a question.
void check_catalogue() {
  const char* const languages[] = {"en", "es"};
  std::set<std::string> names;
  for (Key key : compare::all_keys()) {
    const std::string name = compare::key_name(key);
    if (name.empty() || !names.insert(name).second) {
      fail("catalogue: key \"" + name + "\" is empty or there twice");
    }
    const std::string plural = compare::plural_of(key);
    std::set<std::string> first;
    for (int form = 0; form < 2; ++form) {
      for (const char* language : languages) {
        const std::string text = compare::template_of(key, language, form);
        const std::string where =
            "catalogue: " + name + " (" + language + (form == 0 ? "" : ", plural") + ")";
        if (form == 1 && plural.empty()) {
          if (!text.empty()) {
            fail(where + " has a plural form but no count");
          }
          continue;
        }
        std::set<std::string> these;
        if (text.empty()) {
          fail(where + " is empty");
        } else if (!placeholders(text, these)) {
          fail(where + " has a { that starts no placeholder");
        }
        if (!plural.empty() && form == 1 && these.count(plural) == 0) {
          fail(where + " lacks its count {" + plural + "}");
        }
        std::set<std::string> compared = these;
        if (!plural.empty()) {
          compared.insert(plural);
        }
        if (form == 0 && std::string(language) == "en") {
          first = compared;
        } else if (compared != first) {
          fail(where + " has other placeholders than " + name + " (en)");
        }
        // say puts each value in, and the count picks the form.
        const std::string count = form == 0 ? "1" : "2";
        Values values;
        for (const std::string& placeholder : these) {
          if (placeholder != plural) {
            values.push_back(Value{placeholder, "<" + placeholder + ">"});
          }
        }
        if (!plural.empty()) {
          values.push_back(Value{plural, count});
        }
        std::string said;
        try {
          said = compare::say(language, key, values);
        } catch (const std::exception& error) {
          fail(where + ": say threw: " + error.what());
          continue;
        }
        std::string expected = filled(text);
        if (!plural.empty()) {
          const std::string count_mark = "<" + plural + ">";
          for (std::size_t found = expected.find(count_mark); found != std::string::npos;
               found = expected.find(count_mark)) {
            expected.replace(found, count_mark.size(), count);
          }
        }
        if (said != expected) {
          fail(where + ": say gives \"" + said + "\"");
        }
      }
    }
    if (starts(name, "trap_")) {
      if (!holds(compare::template_of(key, "en", 0), "?")) {
        fail("catalogue: " + name + " (en) asks no question");
      }
      if (!spanish_question(compare::template_of(key, "es", 0))) {
        fail("catalogue: " + name + " (es) is not a question in Spanish (\xC2\xBF...?)");
      }
    }
  }
  // A placeholder with no value is an error of the program.
  bool threw = false;
  try {
    compare::say("en", Key::exit_status);
  } catch (const std::logic_error&) {
    threw = true;
  }
  if (!threw) {
    fail("catalogue: say put in no value for {status}, and did not throw");
  }
}

// Whether a key is one that no hint gives (see report_words).
bool not_a_hint(const std::string& name) {
  for (const char* word : report_words) {
    if (name == word) {
      return true;
    }
  }
  for (const char* message : glue_messages) {
    if (name == message) {
      return true;
    }
  }
  for (const char* prefix : not_hint_prefixes) {
    if (starts(name, prefix)) {
      return true;
    }
  }
  return false;
}

// Every key of a hint is wanted by some case.
void check_coverage() {
  for (Key key : compare::all_keys()) {
    if (wanted_keys.count(key) == 0 && !not_a_hint(compare::key_name(key))) {
      fail("coverage: no case gives " + compare::key_name(key) +
           " (a hint's key, or else one of the keys that no hint gives, above)");
    }
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: compare_analyser_test SOURCE_DIR\n");
    return 2;
  }
  source_dir = argv[1];
  run_analysis_cases();
  run_recorded_traps();
  check_statements();
  check_catalogue();
  check_coverage();
  if (!failures.empty()) {
    for (const std::string& failure : failures) {
      std::printf("FAIL %s\n", failure.c_str());
    }
    return 1;
  }
  std::printf("compare_analyser_test: every case and every check of the catalogue as wanted\n");
  return 0;
}

// A stand-in for a reader's program, for the cases of tools/compare.cmake: it prints a
// text of the book with one slip in it, and may end with another exit status and with
// text on standard error. run_case.cmake says which, in the environment:
//
//   FAKE_BASE     the file that holds the book's text
//   FAKE_FIND     the bytes to change, at their first place in the text (empty for none)
//   FAKE_REPLACE  the bytes that take their place
//   FAKE_STATUS   the exit status (0 when not set)
//   FAKE_STDERR   the text for standard error
//   FAKE_REPEAT   how many times the text is printed (once when not set)
//   FAKE_THEN     what it does after the text: abort (std::abort), or hang (a loop that
//                 never ends); when not set, it ends with FAKE_STATUS. Then what a
//                 program does to the folder it runs in, or leaves running, where the
//                 system has the calls (elsewhere it prints "fake: cannot" on stderr):
//                 remove_files (removes every file of its current folder), write_file
//                 (writes salida.txt there), many_files (writes files of 512 KiB there,
//                 FAKE_FILES of them, 400 when not set, then lives on for FAKE_LINGER
//                 seconds), fork (starts a child that writes its pid into
//                 FAKE_PIDFILE, sleeps 8 s, then writes "late" there and in salida.txt),
//                 setsid (the same, with a child that leaves the session first),
//                 setsid_hang (setsid, then a loop that never ends), hop (a child that
//                 forks and ends, again and again, each new one writing its pid over
//                 FAKE_PIDFILE, for 8 s)
//
// FIND, REPLACE and STDERR are written with the escapes \n, \r, \t, \\, \0 and \xHH (two
// hex digits), so that they can hold bytes an environment variable cannot, a NUL too.
// The text goes out through a text stream, as the book's programs write theirs, so that on
// Windows its line ends become CR LF as theirs do.

// getenv is standard C++: keep MSVC from warning of it and proposing its own.
#ifdef _MSC_VER
#define _CRT_SECURE_NO_WARNINGS
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <dirent.h>
#include <unistd.h>
#define FAKE_POSIX 1
#endif

// The variable's value, or "" when it is not set.
static std::string setting(const char *name)
{
    const char *value = std::getenv(name);
    return value != 0 ? value : "";
}

static int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes that the escapes in text stand for.
static std::string unescape(const std::string &text)
{
    std::string bytes;
    for (std::string::size_type i = 0; i < text.size(); i++) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'n')
            bytes += '\n';
        else if (c == 'r')
            bytes += '\r';
        else if (c == 't')
            bytes += '\t';
        else if (c == '0')
            bytes += '\0';
        else if (c == 'x' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 &&
                 hex_digit(text[i + 2]) >= 0) {
            bytes += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
        } else
            bytes += c;
    }
    return bytes;
}

#ifdef FAKE_POSIX
// Waits, 2 s at most, until a child has written its pid into FAKE_PIDFILE.
static void wait_for_pid()
{
    for (int i = 0; i < 200; i++) {
        std::ifstream in(setting("FAKE_PIDFILE").c_str());
        std::string line;
        if (std::getline(in, line) && !line.empty())
            return;
        usleep(10000);
    }
}
#endif

// What the program does to its folder, or leaves running: see FAKE_THEN above. False
// where it cannot.
static bool room_slip(const std::string &then)
{
    if (then == "write_file") {
        std::ofstream out("salida.txt");
        out << "2500\n";
        return true;
    }
    if (then == "many_files") {
        const std::string block(512 * 1024, 'x');
        const std::string count = setting("FAKE_FILES");
        const int files = count.empty() ? 400 : std::atoi(count.c_str());
        for (int i = 0; i < files; i++) {
            std::ostringstream name;
            name << "salida" << i << ".txt";
            std::ofstream out(name.str().c_str(), std::ios::binary);
            out << block;
        }
        // Then still running for FAKE_LINGER seconds, as a loop that writes without end
        // would be: the room is measured while a program runs.
#ifdef FAKE_POSIX
        const int linger = std::atoi(setting("FAKE_LINGER").c_str());
        if (linger > 0)
            sleep(static_cast<unsigned>(linger));
#endif
        return true;
    }
#ifdef FAKE_POSIX
    if (then == "remove_files") {
        DIR *dir = opendir(".");
        if (dir == 0)
            return false;
        while (dirent *entry = readdir(dir))
            unlink(entry->d_name); // a folder, . and .. are not removed by unlink
        closedir(dir);
        return true;
    }
    if (then == "hop") {
        std::cout.flush();
        const time_t start = time(0);
        if (fork() != 0) {
            wait_for_pid(); // the first child's, before the parent ends
            return true;
        }
        for (;;) {
            const pid_t next = fork();
            if (next != 0)
                _exit(next < 0 ? 1 : 0);
            const std::string file = setting("FAKE_PIDFILE");
            std::ofstream((file + ".new").c_str()) << getpid() << "\n";
            std::rename((file + ".new").c_str(), file.c_str()); // never seen half written
            usleep(2000);
            if (time(0) - start > 8)
                _exit(0);
        }
    }
    if (then == "fork" || then == "setsid" || then == "setsid_hang") {
        std::cout.flush();
        const pid_t child = fork();
        if (child == 0) {
            const bool leaves = then != "fork";
            if (leaves && fork() != 0) // a grandchild, in a session of its own
                _exit(0);
            if (leaves)
                setsid();
            const std::string file = setting("FAKE_PIDFILE");
            {
                std::ofstream out(file.c_str());
                out << getpid() << "\n";
            }
            sleep(8);
            std::ofstream(file.c_str(), std::ios::app) << "late\n";
            std::ofstream("salida.txt") << "late\n";
            _exit(0);
        }
        if (child < 0)
            return false;
        wait_for_pid(); // the child's, before the parent ends
        return true;
    }
#endif
    return false;
}

int main()
{
    const std::string base = setting("FAKE_BASE");
    std::ifstream in(base.c_str(), std::ios::binary);
    if (!in) {
        std::cerr << "fake: cannot read '" << base << "'\n";
        return 99;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The book's texts hold no CR: a CR LF in the file is a line end that Windows wrote.
    for (std::string::size_type at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at))
        text.erase(at, 1);

    const std::string find = unescape(setting("FAKE_FIND"));
    if (!find.empty()) {
        const std::string::size_type at = text.find(find);
        if (at == std::string::npos) {
            std::cerr << "fake: the text holds no \"" << setting("FAKE_FIND") << "\"\n";
            return 99;
        }
        text.replace(at, find.size(), unescape(setting("FAKE_REPLACE")));
    }

    const std::string repeat = setting("FAKE_REPEAT");
    const long times = repeat.empty() ? 1 : std::atol(repeat.c_str());
    for (long i = 0; i < times; i++)
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    const std::string err = unescape(setting("FAKE_STDERR"));
    std::cerr.write(err.data(), static_cast<std::streamsize>(err.size()));
    std::cerr.flush();
    const std::string then = setting("FAKE_THEN");
    if (!then.empty() && then != "abort" && then != "hang" && !room_slip(then)) {
        std::cerr << "fake: cannot " << then << " here\n";
        return 98;
    }
    if (then == "abort")
        std::abort();
    if (then == "hang" || then == "setsid_hang") {
        static volatile unsigned long turns = 0;
        for (;;)
            turns = turns + 1;
    }
    return std::atoi(setting("FAKE_STATUS").c_str());
}

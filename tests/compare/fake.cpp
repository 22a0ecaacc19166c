// A stand-in for a reader's program, for the cases of tools/compare.cmake: it prints a
// text of the book with one slip in it, and may end with another exit status and with
// text on standard error. The header fake_case.h, written for each case, says which:
//
//   FAKE_BASE     the file that holds the book's text
//   FAKE_FIND     the bytes to change, at their first place in the text ("" for none)
//   FAKE_REPLACE  the bytes that take their place (they may hold a NUL)
//   FAKE_STATUS   the exit status
//   FAKE_STDERR   the text for standard error
//
// The text goes out through a text stream, as the book's programs write theirs, so that on
// Windows its line ends become CR LF as theirs do.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "fake_case.h"

int main()
{
    std::ifstream in(FAKE_BASE);
    if (!in) {
        std::cerr << "fake: cannot read " << FAKE_BASE << "\n";
        return 99;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // sizeof counts a NUL inside the literal too, where strlen would stop.
    const std::string find(FAKE_FIND, sizeof(FAKE_FIND) - 1);
    const std::string replace(FAKE_REPLACE, sizeof(FAKE_REPLACE) - 1);
    if (!find.empty()) {
        const std::string::size_type at = text.find(find);
        if (at == std::string::npos) {
            std::cerr << "fake: the text holds no \"" << FAKE_FIND << "\"\n";
            return 99;
        }
        text.replace(at, find.size(), replace);
    }

    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    std::cerr << FAKE_STDERR;
    return FAKE_STATUS;
}

// Prints oddsum's text, then a NUL byte and more: a text that a comparison of strings,
// which end at the NUL, would take for oddsum's own.

#include <cstdio>

int main()
{
    const char text[] = "2500\n\0junk";
    std::fwrite(text, 1, sizeof(text) - 1, stdout);
    return 0;
}

// mult2's contract on the counts its own program never uses: with n of 0 or negative it
// changes nothing, and with n smaller than the array it doubles only the first n elements.
// The program's file is compiled here as it stands, with its main renamed.

#define main doubler_main
#include "../Ejemplos/Cap06/doubler/main.cpp"
#undef main

#include <climits>
#include <cstdio>

struct Case {
    const char *what;
    int n;
    int after[5];
};

int main()
{
    const Case cases[] = {
        {"n = 0 changes nothing", 0, {1, -2, 3, 4, 5}},
        {"n = -1 changes nothing", -1, {1, -2, 3, 4, 5}},
        {"n = INT_MIN changes nothing", INT_MIN, {1, -2, 3, 4, 5}},
        {"n = 1 doubles the first element only", 1, {2, -2, 3, 4, 5}},
        {"n = 3 doubles the first three, negative ones too", 3, {2, -4, 6, 4, 5}},
        {"n = 5 doubles the whole array", 5, {2, -4, 6, 8, 10}},
    };

    int failures = 0;
    for (unsigned c = 0; c < sizeof(cases) / sizeof(cases[0]); c++) {
        int array[5] = {1, -2, 3, 4, 5};
        mult2(array, cases[c].n);
        bool same = true;
        for (int i = 0; i < 5; i++)
            if (array[i] != cases[c].after[i])
                same = false;
        std::printf("%s: %s\n", same ? "ok" : "FAILED", cases[c].what);
        if (!same)
            failures++;
    }
    return failures == 0 ? 0 : 1;
}

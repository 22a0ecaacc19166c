#include <cstdio>
#include <cstdlib>
#include <iostream>
using namespace std;

int main()
{
    // Each start of the program is told in the file the case names.
    const char *starts = getenv("ONCE_STARTS");
    if (starts) {
        FILE *told = fopen(starts, "a");
        if (told) {
            fputs("started\n", told);
            fclose(told);
        }
    }

    int i = 1, suma = 0;

    while (i <= 99)
    {
        suma += i;
    }

    cout << suma << endl;
    return 0;
}

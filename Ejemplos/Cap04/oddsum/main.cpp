// Chapter 4: control statements. Adds the odd numbers from 1 to 99 with a loop
// tested after its body, and prints the sum, 2500.

#include <cstdio>
#include <iostream>

using namespace std;

int main()
{
    int i = 1, suma = 0;

    // The body runs once before the first test.
    do {
        suma += i;
        i += 2;
    } while (i <= 99);

    cout << suma << endl;

    // A text that could not be written is a failure, not a success: say so.
    cout.flush();
    if (!cout) {
        perror("oddsum: writing standard output failed");
        return 1;
    }
    return 0;
}

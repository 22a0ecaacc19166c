// Chapter 3: formatted output. Prints a table of five place names and amounts,
// with left- and right-aligned fields, dot fill and two decimals.

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <string>

using namespace std;

int main()
{
    double coef[5] = {5198, 3.21, 46.32, 506.5, 2002.38};
    string prov[5] = {"Madrid", "Sevilla", "Valencia", "Cantabria", "Barcelona"};

    // Fixed notation stays in force for every amount that follows.
    cout << fixed;

    // The element count is an unsigned size, so the test is made in unsigned arithmetic.
    for (int i = 0; static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0]); i++) {
        // A width lapses after one item, while the fill and the precision stay set:
        // the dots set for the name fill the amount's field too.
        cout << left << setw(15) << setfill('.') << prov[i]     // the name, then dots
             << right << setw(10) << setprecision(2) << coef[i] // dots, then the amount
             << endl;
    }

    // A text that could not be written is a failure, not a success: say so.
    cout.flush();
    if (!cout) {
        perror("dotleader: writing standard output failed");
        return 1;
    }
    return 0;
}

// Chapter 5: structured programming with a function of its own. Prints a
// Celsius-to-Fahrenheit table from -30 in steps of 6 while the value does not exceed 100.

#include <cstdio>
#include <iomanip>
#include <iostream>

using namespace std;

// Declared here so that main can call it; defined after main.
float convertir(int gcent);

int main()
{
    const int INF = -30;
    const int SUP = 100;
    int nGradosCentigrados = 0;
    int incremento = 6;
    float GradosFahrenheit = 0;

    nGradosCentigrados = INF;

    // Fixed notation applies to the floating-point values only: the Celsius
    // column stays a plain integer.
    cout << fixed;

    while (nGradosCentigrados <= SUP) {
        GradosFahrenheit = convertir(nGradosCentigrados);

        // Each width is used up by the number after it, so the literals are not widened.
        cout << setw(10) << nGradosCentigrados << " C";
        // "\n" ends the row and, unlike endl, asks for no flush. Kept in step with C's
        // stdio, as it is by default, cout has no buffer of its own: the rows wait in
        // the C library's buffer for stdout, which sends them to a file or a pipe all
        // together at the end (in one write, as they fit in it), and to a terminal line by line.
        cout << setw(10) << setprecision(2) << GradosFahrenheit << " F\n";

        nGradosCentigrados += incremento;
    }

    // Send out what is still buffered now, and if that fails say so instead of
    // ending as if the table had been printed.
    cout.flush();
    if (!cout) {
        perror("tempchart: writing standard output failed");
        return 1;
    }
    return 0;
}

float convertir(int gcent)
{
    float gfahr;

    // Computed in double precision or wider, and narrowed to float at this one store.
    gfahr = static_cast<float>(gcent * 1.8 + 32);
    return gfahr;
}

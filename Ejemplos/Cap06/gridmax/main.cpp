// Chapter 6: a two-dimensional array. Fills a 5 by 10 table with pseudo-random
// halves from 0.0 to 9.5, prints it in columns and then its largest value.

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>

using namespace std;

int main()
{
    const int filas = 5;
    const int columnas = 10;
    double matriz2d[filas][columnas];
    int fila = 0;
    int col = 0;

    // The generator is never seeded, so every run draws the same values.
    for (fila = 0; fila < filas; fila++)
        for (col = 0; col < columnas; col++)
            matriz2d[fila][col] = static_cast<double>(rand() % 20) / 2.0;

    double max = 0;
    max = matriz2d[0][0];

    for (fila = 0; fila < filas; fila++) {
        for (col = 0; col < columnas; col++) {
            cout << fixed << setw(7) << setprecision(2) << matriz2d[fila][col];
            if (matriz2d[fila][col] > max)
                max = matriz2d[fila][col];
        }
        cout << endl;
    }

    // No manipulator here: the width has lapsed, while fixed and the precision
    // set for the table still hold. "\xE1" is the Latin-1 byte of the accented a.
    cout << "Valor m\xE1ximo: " << max << endl;

    // A text that could not be written is a failure, not a success: say so.
    cout.flush();
    if (!cout) {
        perror("gridmax: writing standard output failed");
        return 1;
    }
    return 0;
}

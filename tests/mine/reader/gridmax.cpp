/*
 * Fills a grid from unseeded rand(), so runs repeat the same values, then prints it and a maximum.
 */
#include <iostream>
#include <iomanip>
#include <cstdlib>
using namespace std;

int main()
{
    const int filas = 5;
    const int columnas = 10;
    double matriz2d[filas][columnas];
    int fila = 0;
    int col = 0;

    // Dividing by 2.0 keeps the halves: a remainder of 7 gives 3.5, and 19 gives the top value,
    // 9.5.
    for (fila = 0; fila < filas; fila++)
        for (col = 0; col < columnas; col++)
            matriz2d[fila][col] = (rand() % 20) / 2.0;

    double max = 0;
    max = matriz2d[0][0];
    for (fila = 0; fila < filas; fila++)
    {
        for (col = 0; col <= columnas; col++)
        {
            cout << fixed << setw(7) << setprecision(2) << matriz2d[fila][col];
            if (matriz2d[fila][col] > max)
                max = matriz2d[fila][col];
        }
        cout << endl;
    }
    cout << "Valor m\xE1ximo: " << max << endl;
    return 0;
}

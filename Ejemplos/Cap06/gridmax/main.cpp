// Capitulo 6: un array (matriz) de dos dimensiones. Llena una tabla de 5 por 10 con valores
// pseudoaleatorios (multiplos de 0.5, de 0.0 a 9.5), la escribe en columnas y luego su maximo.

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

    // No se llama a srand, asi que cada ejecucion genera los mismos valores.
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

    // Aqui no hay manipuladores: el setw de la tabla ya no vale, pero fixed y la precision
    // siguen activos. "\xE1" es el byte de la a con tilde en Latin-1.
    cout << "Valor m\xE1ximo: " << max << endl;

    // Si el texto no se ha podido escribir, el programa ha fallado y tiene que decirlo.
    cout.flush();
    if (!cout) {
        perror("gridmax: writing standard output failed");
        return 1;
    }
    return 0;
}

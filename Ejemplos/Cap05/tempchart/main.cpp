// Capitulo 5: programacion estructurada con una funcion propia. Escribe una tabla de grados
// Celsius a Fahrenheit desde -30, de 6 en 6, mientras el valor no pase de 100.

#include <cstdio>
#include <iomanip>
#include <iostream>

using namespace std;

// Se declara aqui para que main pueda llamarla; se define despues de main.
float convertir(int gcent);

int main()
{
    const int INF = -30;
    const int SUP = 100;
    int nGradosCentigrados = 0;
    int incremento = 6;
    float GradosFahrenheit = 0;

    nGradosCentigrados = INF;

    // fixed solo cambia los numeros en coma flotante: la columna de grados Celsius, con
    // valores int, se sigue escribiendo sin decimales.
    cout << fixed;

    while (nGradosCentigrados <= SUP) {
        GradosFahrenheit = convertir(nGradosCentigrados);

        // Cada setw vale solo para el numero que va detras, no para el texto entre comillas.
        cout << setw(10) << nGradosCentigrados << " C";
        // "\n" termina la fila y, a diferencia de endl, no vacia el bufer. Si la salida va a
        // un archivo o a una tuberia, las filas esperan en el bufer (caben todas) y salen
        // juntas al final; en un terminal salen, como muy tarde, al acabar cada linea.
        cout << setw(10) << setprecision(2) << GradosFahrenheit << " F\n";

        nGradosCentigrados += incremento;
    }

    // Se vacia ahora el bufer y, si la escritura falla, el programa lo dice en vez de
    // terminar como si hubiera escrito la tabla.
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

    // La cuenta se hace con double, porque 1.8 es un double; aqui el resultado se guarda
    // como float, y esa conversion es a proposito.
    gfahr = static_cast<float>(gcent * 1.8 + 32);
    return gfahr;
}

// Capitulo 4: sentencias de control. Suma los numeros impares del 1 al 99 con un bucle que
// comprueba su condicion despues del cuerpo, y escribe la suma, 2500.

#include <cstdio>
#include <iostream>

using namespace std;

int main()
{
    int i = 1, suma = 0;

    // El cuerpo se ejecuta una vez antes de la primera comprobacion.
    do {
        suma += i;
        i += 2;
    } while (i <= 99);

    cout << suma << endl;

    // Si el texto no se ha podido escribir, el programa ha fallado y tiene que decirlo.
    cout.flush();
    if (!cout) {
        perror("oddsum: writing standard output failed");
        return 1;
    }
    return 0;
}

// Capitulo 3: salida con formato. Escribe una tabla de cinco provincias y sus cantidades: los
// nombres alineados a la izquierda, las cantidades a la derecha, puntos de relleno y dos decimales.

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <string>

using namespace std;

int main()
{
    double coef[5] = {5198, 3.21, 46.32, 506.5, 2002.38};
    string prov[5] = {"Madrid", "Sevilla", "Valencia", "Cantabria", "Barcelona"};

    // fixed sigue activo para todas las cantidades que vienen despues.
    cout << fixed;

    // sizeof da un numero sin signo, asi que i tambien se convierte a unsigned para compararlos.
    for (int i = 0; static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0]); i++) {
        // setw vale para un solo dato, pero el relleno y la precision siguen activos: el
        // relleno de puntos fijado para el nombre rellena tambien el campo de la cantidad.
        cout << left << setw(15) << setfill('.') << prov[i]     // el nombre y luego puntos
             << right << setw(10) << setprecision(2) << coef[i] // puntos y luego la cantidad
             << endl;
    }

    // Si el texto no se ha podido escribir, el programa ha fallado y tiene que decirlo.
    cout.flush();
    if (!cout) {
        perror("dotleader: writing standard output failed");
        return 1;
    }
    return 0;
}

// Capitulo 6: un array (matriz) que se pasa a una funcion. mult2 duplica los cuatro enteros
// del array de quien la llama, y main los escribe en una linea: 20 40 60 80.

#include <cstdio>
#include <iostream>

using namespace std;

// Un array pasado como argumento llega como un puntero a su primer elemento: la funcion
// trabaja sobre el array de quien la llama, no sobre una copia. El puntero no lleva el
// numero de elementos, asi que este llega como segundo argumento.
void mult2(int *matrizX, int n)
{
    for (int i = 0; i < n; i++)
        matrizX[i] = matrizX[i] * 2;
}

int main()
{
    int a[4] = {10, 20, 30, 40};
    // sizeof da un numero sin signo; el numero de elementos, 4, se guarda como int a proposito.
    int nElementos = static_cast<int>(sizeof(a) / sizeof(a[0]));

    mult2(a, nElementos);

    for (int i = 0; i < nElementos; i++)
        cout << a[i] << " ";
    cout << endl;

    // Si el texto no se ha podido escribir, el programa ha fallado y tiene que decirlo.
    cout.flush();
    if (!cout) {
        perror("doubler: writing standard output failed");
        return 1;
    }
    return 0;
}

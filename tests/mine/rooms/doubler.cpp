// The book's doubler, which also keeps its result in salida.txt.
#include <fstream>
#include <iostream>
using namespace std;

void mult2(int matrizX[], int n)
{
    for (int i = 0; i < n; i++)
        matrizX[i] = matrizX[i] * 2;
}

int main()
{
    int a[] = {10, 20, 30, 40};
    const int nElementos = static_cast<int>(sizeof(a) / sizeof(a[0]));
    mult2(a, nElementos);
    ofstream salida("salida.txt");
    for (int i = 0; i < nElementos; i++)
    {
        cout << a[i] << " ";
        salida << a[i] << " ";
    }
    cout << endl;
    return 0;
}

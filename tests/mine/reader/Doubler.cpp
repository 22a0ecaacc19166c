/*
 * Doubles four integers in the caller's own array, then prints them: 20 40 60 80.
 */
#include <iostream>
using namespace std;

void mult2(int *matrizX, int n)
{
    for (int i = 0; i < n; i++)
        matrizX[i] = matrizX[i] * 2;
}

int main()
{
    int a[4] = {10, 20, 30, 40};
    int nElementos = 4;

    mult2(a, nElementos);

    cout << a[0] << " " << a[1] << " " << a[2] << " " << a[3] << endl;
    return 0;
}

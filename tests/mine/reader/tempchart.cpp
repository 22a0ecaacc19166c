/*
 * Steps through Celsius temperatures in a loop and sets each beside its Fahrenheit value in
 * right-aligned columns.
 */
#include <iostream>
#include <iomanip>
using namespace std;

int main()
{
    const int INF = -30;
    const int SUP = 100;
    int nGradosCentigrados = 0;
    int incremento = 6;
    float GradosFahrenheit = 0;

    nGradosCentigrados = INF;
    cout << fixed;
    // From -30 in steps of 6 the last row is 96; 102 ends the loop, so SUP gets no row.
    while (nGradosCentigrados <= SUP)
    {
        GradosFahrenheit = convertir(nGradosCentigrados);
        cout << setw(10) << nGradosCentigrados << " C";
        cout << setw(10) << setprecision(2) << GradosFahrenheit << " F\n";
        nGradosCentigrados += incremento;
    }
    return 0;
}

float convertir(int gcent)
{
    float gfahr;
    // The double 1.8 keeps the fraction: 6 gives 10.8 + 32 = 42.8.
    gfahr = gcent * 1.8 + 32;
    return gfahr;
}

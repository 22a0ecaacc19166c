/*
 * Adds odd numbers onto a starting value, keeping progress notes on standard error apart from the
 * result.
 */
#include <iostream>
using namespace std;

int main()
{
    int i = 1, suma = 2147483600;

    cerr << "empiezo la suma" << endl;
    cerr << "sumando... ";
    do
    {
        suma += i;
        i += 2;
    } while (i <= 99);
    cerr << "hecho" << endl;

    cout << suma << endl;
    return 0;
}

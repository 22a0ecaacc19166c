/*
 * Adds the odd numbers 1 to 99 and prints 2500.
 */
#include <iostream>
using namespace std;

int main()
{
    int i = 1, suma = 0;

    do
    {
        suma += i;
        i += 2;
    } while (i <= 99);

    cout << suma << endl;
    return 0;
}

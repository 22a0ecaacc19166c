/*
 * Sends progress notes, one holding a NUL, to standard error.
 */
#include <iostream>
#include <string>
using namespace std;

int main()
{
    int i = 1, suma = 2147483600;

    // The length 16 counts the NUL, where a plain literal would end.
    cerr << string("empiezo\0la suma\n", 16);
    do
    {
        suma += i;
        i += 2;
    } while (i <= 99);
    cerr << "hecho" << endl;

    cout << suma << endl;
    return 0;
}

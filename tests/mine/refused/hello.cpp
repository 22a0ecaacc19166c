/*
 * Writes the single line Hola to standard output and returns 0.
 */
#include <iostream>
using namespace std;

int main()
{
    cout << "Hola" << endl;
    return 0;
}

#include <iostream>
using namespace std;

int main()
{
    int i = 1, suma = 0;

    while (i <= 99)
    {
        suma += i;
    }

    cout << suma << endl;
    return 0;
}

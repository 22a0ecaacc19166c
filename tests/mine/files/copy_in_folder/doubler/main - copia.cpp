// Chapter 6: an array handed to a function. mult2 doubles the caller's four
// integers in place, and main prints them on one line: 20 40 60 80.

#include <cstdio>
#include <iostream>

using namespace std;

// An array argument arrives as a pointer to its first element: the function
// works on the caller's array itself, not on a copy. A pointer does not carry
// the array's size, so the count comes as a second argument.
void mult2(int *matrizX, int n)
{
    for (int i = 0; i < n; i++)
        matrizX[i] = matrizX[i] * 2;
}

int main()
{
    int a[4] = {10, 20, 30, 40};
    // sizeof measures in unsigned sizes; the element count, 4, is kept as an int.
    int nElementos = static_cast<int>(sizeof(a) / sizeof(a[0]));

    mult2(a, nElementos);

    for (int i = 0; i < nElementos; i++)
        cout << a[i] << " ";
    cout << endl;

    // A text that could not be written is a failure, not a success: say so.
    cout.flush();
    if (!cout) {
        perror("doubler: writing standard output failed");
        return 1;
    }
    return 0;
}

/*
 * Prints names and amounts in dot-filled columns.
 */
#include <iostream>
#include <iomanip>
#include <string>
using namespace std;

int main()
{
    double coef[5] = {5198, 3.21, 46.32, 506.5, 2002.38};
    string prov[5] = {"Madrid", "Sevilla", "Valencia", "Cantabria", "Barcelona"};

    cout << fixed;
    for (int i = 0; i <= 5; i++)
    {
        cout << left << setw(15) << setfill('.') << prov[i];
        // The fill persists from the name, so 3.21 becomes "......3.21"; the width must be set
        // again.
        cout << right << setw(10) << setprecision(2) << coef[i] << endl;
    }
    return 0;
}

// A stand-in for a reader's gridmax that seeds rand with the time, srand(time(0)): its
// values change from one second to the next, in the book's layout.
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>

int main()
{
    std::srand(static_cast<unsigned>(std::time(0)));
    double largest = 0;
    for (int row = 0; row < 5; row++) {
        for (int column = 0; column < 10; column++) {
            const double value = static_cast<double>(std::rand() % 20) / 2.0;
            std::cout << std::fixed << std::setw(7) << std::setprecision(2) << value;
            if (value > largest)
                largest = value;
        }
        std::cout << std::endl;
    }
    std::cout << "Valor m\xE1ximo: " << largest << std::endl;
    return 0;
}

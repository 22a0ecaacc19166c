// Prints the text that gridmax must print on this platform. It draws from the same
// unseeded rand(), but writes each value k / 2 from the integer k, with no iostreams
// and no floating point, so a fault in gridmax's formatting cannot hide here as well.

#include <cstdio>
#include <cstdlib>

int main()
{
    const int rows = 5;
    const int columns = 10;
    int halves[rows][columns];
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++)
            halves[r][c] = std::rand() % 20;

    int largest = halves[0][0];
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < columns; c++) {
            int k = halves[r][c];
            std::printf("   %d.%s", k / 2, k % 2 != 0 ? "50" : "00");
            if (k > largest)
                largest = k;
        }
        std::printf("\n");
    }
    std::printf("Valor m\xE1ximo: %d.%s\n", largest / 2, largest % 2 != 0 ? "50" : "00");
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

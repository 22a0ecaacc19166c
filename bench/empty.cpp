// The yardstick for the programs' cost: a program that includes <iostream> and does
// nothing, so that all it runs is the C++ runtime's start-up and shutdown.

#include <iostream>

int main()
{
}

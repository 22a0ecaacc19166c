// Chapter 2: a tour of the basic elements of the language: globals, a reference,
// a string and one of its characters, a function with locals, and a small class.
// Prints five lines: 0, abc, b, Zorbanel and 16.

#include <cstdio>
#include <iostream>
#include <string>

using namespace std;

class UnaClase
{
private:
    double p;
    string m;

public:
    // A class-level constant: one value for the whole class, held by no object. Since C++11,
    // using its value alone, as main does, needs no definition outside the class; a use that
    // needs its address (binding a const int& to it) needs one in every standard.
    static const int v = 16;

    // Declared only. Nothing calls it, so the program builds without a body for it.
    void UnMetodo();
};

// Globals have static storage. Zeroing them and setting them by a constant, as here,
// is done before any code runs; one set by code in main's file is set before main uses
// it. What is not fixed is the order between globals of different files.
short int dia, mes, anyo = 2010;

void Test()
{
    int contador = 0;
    string Nombre = "", Apellidos = "";

    (void)contador; // nothing reads it; the cast tells the compiler that this is meant

    dia = 20;
    Apellidos = "Zorbanel";
    cout << Apellidos << endl;
}

int main()
{
    int dato1 = 0;
    int &dato2 = dato1; // another name for dato1, not a copy
    cout << dato2 << endl;

    string sTexto = "abc";
    cout << sTexto << endl;

    char car = sTexto[1]; // indexes count from 0: the letter b
    cout << car << endl;

    Test();

    UnaClase obj;
    cout << UnaClase::v << endl;

    // A text that could not be written is a failure, not a success: say so.
    cout.flush();
    if (!cout) {
        perror("langtour: writing standard output failed");
        return 1;
    }
    return 0;
}

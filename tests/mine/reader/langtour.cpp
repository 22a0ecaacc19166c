/*
 * Walks through language basics, printing a reference, a string, one character, a local text and a
 * class constant.
 */
#include <iostream>
#include <string>
using namespace std;

class UnaClase
{
private:
    double p;
    string m;
public:
    static const int v = 16;
    void UnMetodo();
};

// Only anyo gets 2010; the other two, being globals, start at 0.
short int dia, mes, anyo = 2010;

void Test()
{
    int contador = 0;
    string Nombre = "", Apellidos = "";
    dia = 20;
    Apellidos = "Zorbanel";
    cout << Apellidos << endl;
}

int main()
{
    int dato1 = 0;
    int &dato2 = dato1;
    cout << dato2 << endl;
    string sTexto = "abc";
    cout << sTexto << endl;
    // Indexes start at 0, so this takes 'b'.
    char car = sTexto[1];
    cout << car << endl;
    Test();
    UnaClase obj;
    cout << UnaClase::v << endl;
    return 0;
}

// Capitulo 2: repaso de los elementos basicos del lenguaje (variables globales, una
// referencia, un string y uno de sus caracteres, una funcion con variables locales y una
// clase sencilla). Escribe cinco lineas: 0, abc, b, Zorbanel y 16.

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
    // Una constante de la clase: un solo valor para toda la clase, no uno en cada objeto.
    // Desde C++11, para usar solo su valor, como hace main, no hace falta definirla fuera de
    // la clase; para usar su direccion (asociarle una referencia const int&) hace falta siempre.
    static const int v = 16;

    // Solo se declara. Como no se llama nunca, el programa compila y enlaza sin su cuerpo.
    void UnMetodo();
};

// Variables globales: existen mientras dura el programa. Las que no tienen valor inicial
// empiezan valiendo 0, y anyo vale 2010 ya antes de que empiece main.
short int dia, mes, anyo = 2010;

void Test()
{
    int contador = 0;
    string Nombre = "", Apellidos = "";

    (void)contador; // no se lee nunca: (void) le dice al compilador que no usarla es a proposito

    dia = 20;
    Apellidos = "Zorbanel";
    cout << Apellidos << endl;
}

int main()
{
    int dato1 = 0;
    int &dato2 = dato1; // otro nombre para dato1, no una copia
    cout << dato2 << endl;

    string sTexto = "abc";
    cout << sTexto << endl;

    char car = sTexto[1]; // los indices empiezan en 0: la letra b
    cout << car << endl;

    Test();

    UnaClase obj;
    cout << UnaClase::v << endl;

    // Si el texto no se ha podido escribir, el programa ha fallado y tiene que decirlo.
    cout.flush();
    if (!cout) {
        perror("langtour: writing standard output failed");
        return 1;
    }
    return 0;
}

# The table of slips: what a beginner types wrong in the book's programs, and the hint the
# reader's check (tools/compare.cmake) must give for it, in English and in Spanish. Each
# slip was typed into a copy of the book's program, compiled and run, and what it
# printed is recorded beside this file (see record.cmake): NAME.out, with NAME.err and
# NAME.status where it wrote to standard error or did not end with 0.
#
#   slip(NAME PROGRAM [TYPED find replace [find replace]...] [AGAIN] [LAYOUT]
#        VERDICT same|differs|ending|uncompared [LINE n] [EN text ES text | NO_HINT])
#
# TYPED: the change, as text of the book's source and what was typed in its place.
# AGAIN: gridmax, run a second time (NAME.again.out), as the tool runs it when all its
# values differ. LAYOUT: gridmax, checked against the layout alone, as where no
# reference program is built; otherwise against the book's text, NAME gridmax.book.out.
# VERDICT: the first line's kind; LINE: the first line shown ("none" for no line);
# EN and ES: a hint line the report must hold, in each language ("~" is a blank shown);
# NO_HINT: the report gives no hint at all.

function(slip name program)
  set(key "")
  set(pairs 0)
  set(half find)
  foreach(field TYPED EN ES VERDICT LINE AGAIN LAYOUT NO_HINT)
    set_property(GLOBAL PROPERTY slip.${name}.${field} "")
  endforeach()
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 2 ${last})
    set(arg "${ARGV${i}}")
    if(arg MATCHES "^(AGAIN|LAYOUT|NO_HINT)$")
      set_property(GLOBAL PROPERTY slip.${name}.${arg} TRUE)
      set(key "")
    elseif(arg MATCHES "^(TYPED|EN|ES|VERDICT|LINE)$")
      set(key ${arg})
    elseif(key STREQUAL "TYPED")
      set_property(GLOBAL PROPERTY slip.${name}.${half}.${pairs} "${arg}")
      if(half STREQUAL "find")
        set(half replace)
      else()
        set(half find)
        math(EXPR pairs "${pairs} + 1")
      endif()
    elseif(NOT key STREQUAL "")
      set_property(GLOBAL PROPERTY slip.${name}.${key} "${arg}")
    else()
      message(FATAL_ERROR "slip ${name}: '${arg}' comes after no keyword")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY slip.${name}.TYPED ${pairs})
  set_property(GLOBAL PROPERTY slip.${name}.program ${program})
  set_property(GLOBAL APPEND PROPERTY slips ${name})
endfunction()

# ---------------------------------------------------------------------------------------
# The book's own programs, and a change that changes nothing printed.

slip(doubler.book doubler VERDICT same LINE none NO_HINT)
slip(oddsum.book oddsum VERDICT same LINE none NO_HINT)
slip(langtour.book langtour VERDICT same LINE none NO_HINT)
slip(dotleader.book dotleader VERDICT same LINE none NO_HINT)
slip(tempchart.book tempchart VERDICT same LINE none NO_HINT)
slip(gridmax.book gridmax VERDICT same LINE none NO_HINT)
slip(tempchart.less_than tempchart
  TYPED [[nGradosCentigrados <= SUP]] [[nGradosCentigrados < SUP]]
  VERDICT same LINE none NO_HINT)

# ---------------------------------------------------------------------------------------
# doubler

slip(doubler.no_last_blank doubler
  TYPED [[cout << a[i] << " ";]] [[{
        cout << a[i];
        if (i < nElementos - 1)
            cout << " ";
    }]]
  VERDICT differs LINE 1
  EN [[Hint: The book's line 1 ends with a blank that yours lacks:]]
  ES [[Pista: La línea 1 del libro termina con un espacio que a la tuya le falta:]])
slip(doubler.no_endl doubler TYPED [[cout << endl;]] [[]] VERDICT differs LINE 1
  EN [[Hint: Your line 1 lacks its end, which the book's has:]]
  ES [[Pista: A tu línea 1 le falta el final de línea, que la del libro tiene:]])
slip(doubler.slash_n doubler TYPED [[cout << endl;]] [[cout << "/n";]] VERDICT differs LINE 1
  EN [[Hint: Your text shows "/n" where the book ends a line:]]
  ES [[Pista: Tu texto muestra "/n" donde el libro termina una línea:]])
slip(doubler.two_endl doubler TYPED [[cout << endl;]] [[cout << endl << endl;]]
  VERDICT differs LINE 2
  EN [[Hint: Your text ends with an empty line, line 2, that the book's does not have:]]
  ES [[Pista: Tu texto termina con una línea vacía, la 2, que el del libro no tiene:]])
slip(doubler.endl_in_loop doubler TYPED [[cout << a[i] << " ";]] [[cout << a[i] << " " << endl;]]
  VERDICT differs LINE 1
  EN [[Hint: The book's line 1 is split over your lines 1 to 4:]]
  ES [[Pista: La línea 1 del libro está partida en tus líneas 1 a 4:]])
slip(doubler.print_past_end doubler TYPED [[i < nElementos; i++)
        cout]] [[i <= nElementos; i++)
        cout]]
  VERDICT differs LINE 1
  EN [[Hint: Your line 1 is the book's, and goes on with "0~".]]
  ES [[Pista: Tu línea 1 es la del libro, y sigue con «0~».]])
slip(doubler.double_past_end doubler TYPED [[i < n; i++)]] [[i <= n; i++)]]
  VERDICT same LINE none NO_HINT)
slip(doubler.pause doubler TYPED [[    cout.flush();]] [[    system("pause");
    cout.flush();]] [[#include <iostream>]] [[#include <iostream>
#include <cstdlib>]]
  VERDICT ending LINE none
  EN [[Hint: Your program runs system("pause"), which waits for a key so that the console window stays open; the book]]
  ES [[Pista: Tu programa ejecuta system("pause"), que espera a que pulses una tecla para que la ventana de la consol]])

# ---------------------------------------------------------------------------------------
# oddsum

slip(oddsum.no_endl oddsum TYPED [[cout << suma << endl;]] [[cout << suma;]]
  VERDICT differs LINE 1
  EN [[Hint: Your line 1 lacks its end, which the book's has:]]
  ES [[Pista: A tu línea 1 le falta el final de línea, que la del libro tiene:]])
slip(oddsum.loop_stops_early oddsum TYPED [[while (i <= 99)]] [[while (i < 99)]]
  VERDICT differs LINE 1 NO_HINT)
slip(oddsum.pause_unflushed oddsum TYPED [[cout << suma << endl;]] [[cout << suma << "\n";
    system("pause");]] [[#include <iostream>]] [[#include <iostream>
#include <cstdlib>]]
  VERDICT ending LINE none
  EN [[Hint: Your program runs system("pause"), which waits for a key so that the console window stays open; the book]]
  ES [[Pista: Tu programa ejecuta system("pause"), que espera a que pulses una tecla para que la ventana de la consol]])
slip(oddsum.cls oddsum TYPED [[    int i = 1, suma = 0;]] [[    system("cls");
    int i = 1, suma = 0;]] [[#include <iostream>]] [[#include <iostream>
#include <cstdlib>]]
  VERDICT ending LINE none
  EN [[Hint: Your program runs system("cls"), which clears the console window; the book's program has none, so take i]]
  ES [[Pista: Tu programa ejecuta system("cls"), que borra la ventana de la consola; el programa del libro no lo tien]])

# ---------------------------------------------------------------------------------------
# langtour

slip(langtour.no_endl langtour TYPED [[cout << sTexto << endl;]] [[cout << sTexto;]]
  VERDICT differs LINE 2
  EN [[Hint: Your line 2 holds the book's lines 2 and 3, one after the other:]]
  ES [[Pista: Tu línea 2 contiene las líneas 2 y 3 del libro, una tras otra:]])
slip(langtour.slash_n langtour TYPED [[cout << dato2 << endl;]] [[cout << dato2 << "/n";]]
  VERDICT differs LINE 1
  EN [[Hint: Your text shows "/n" where the book ends a line:]]
  ES [[Pista: Tu texto muestra "/n" donde el libro termina una línea:]])
slip(langtour.extra_endl langtour TYPED [[    Test();]] [[    Test();
    cout << endl;]]
  VERDICT differs LINE 5
  EN [[Hint: Your line 5 is empty, and the book has no empty line there:]]
  ES [[Pista: Tu línea 5 está vacía, y el libro no tiene ahí ninguna línea vacía:]])
slip(langtour.test_twice langtour TYPED [[    Test();]] [[    Test();
    Test();]]
  VERDICT differs LINE 5
  EN [[Hint: Your line 5 repeats line 4, and the book has it once:]]
  ES [[Pista: Tu línea 5 repite la línea 4, y el libro la tiene una sola vez:]])
slip(langtour.other_letter langtour TYPED [[sTexto[1];]] [[sTexto[2];]]
  VERDICT differs LINE 3 NO_HINT)

# ---------------------------------------------------------------------------------------
# dotleader

slip(dotleader.wider_name dotleader TYPED [[setw(15)]] [[setw(16)]] VERDICT differs LINE 1
  EN [[Hint: On line 1, "5198.00" starts at column 19 in the book, and at column 20 in yours:]]
  ES [[Pista: En la línea 1, «5198.00» empieza en la columna 19 en el libro, y en la 20 en el tuyo:]])
slip(dotleader.narrower_amount dotleader TYPED [[setw(10)]] [[setw(9)]] VERDICT differs LINE 1
  EN [[Hint: On line 1, "5198.00" starts at column 19 in the book, and at column 18 in yours:]]
  ES [[Pista: En la línea 1, «5198.00» empieza en la columna 19 en el libro, y en la 18 en el tuyo:]])
slip(dotleader.no_left dotleader TYPED [[cout << left << setw(15)]] [[cout << setw(15)]]
  VERDICT differs LINE 1
  EN [[Hint: In the book, the column of "Madrid" is left-aligned:]]
  ES [[Pista: En el libro, la columna de «Madrid» está alineada a la izquierda:]])
slip(dotleader.no_right dotleader TYPED [[<< right << setw(10)]] [[<< setw(10)]]
  VERDICT differs LINE 1
  EN [[Hint: In the book, the column of "5198.00" is right-aligned:]]
  ES [[Pista: En el libro, la columna de «5198.00» está alineada a la derecha:]])
slip(dotleader.tab dotleader
  TYPED [=[<< left << setw(15) << setfill('.') << prov[i]]=] [=[<< prov[i] << "\t"]=]
        [=[<< right << setw(10) << setprecision(2) << coef[i]]=] [=[<< setprecision(2) << coef[i]]=]
  VERDICT differs LINE 1
  EN [[Hint: Your line 1 has a tab (\t) where the book fills a field up to its width:]]
  ES [[Pista: Tu línea 1 tiene un tabulador (\t) donde el libro rellena un campo hasta su anchura:]])
slip(dotleader.blank_fill dotleader TYPED [[setfill('.')]] [[setfill(' ')]] VERDICT differs LINE 1
  EN [[Hint: Where the book's line 1 has dots (.), yours has blanks (~):]]
  ES [[Pista: Donde la línea 1 del libro tiene puntos (.), la tuya tiene espacios (~):]])
slip(dotleader.no_fixed dotleader TYPED [[    cout << fixed;]] [[]] VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 5198.00, and yours 5.2e+03, in scientific notation:]]
  ES [[Pista: En la línea 1 el libro escribe 5198.00, y el tuyo 5.2e+03, en notación científica:]])
slip(dotleader.three_decimals dotleader TYPED [[setprecision(2)]] [[setprecision(3)]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 5198.00, with 2 decimals, where yours writes 5198.000, with 3:]]
  ES [[Pista: En la línea 1 el libro escribe 5198.00, con 2 decimales, y el tuyo escribe 5198.000, con 3:]])
slip(dotleader.no_endl dotleader TYPED [[
             << endl;]] [[;]]
  VERDICT differs LINE 1
  EN [[Hint: Your line 1 holds the book's lines 1 to 5, one after the other:]]
  ES [[Pista: Tu línea 1 contiene las líneas 1 a 5 del libro, una tras otra:]])
slip(dotleader.past_end dotleader
  TYPED [[static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0])]] [[i <= 5]]
  VERDICT ending LINE none
  EN [[Hint: Your program stopped with an error (Segmentation fault):]]
  ES [[Pista: Tu programa se ha detenido con un error (Segmentation fault):]])

# ---------------------------------------------------------------------------------------
# tempchart

slip(tempchart.int_fahrenheit tempchart TYPED [[float GradosFahrenheit = 0;]] [[int GradosFahrenheit = 0;]]
  VERDICT differs LINE 1
  EN [[Hint: On line 2 the book writes -11.20, and yours -11:]]
  ES [[Pista: En la línea 2 el libro escribe -11.20, y el tuyo -11:]])
slip(tempchart.no_fixed tempchart TYPED [[    cout << fixed;]] [[]] VERDICT differs LINE 1
  EN [[Hint: On line 13 the book writes 107.60, and yours 1.1e+02, in scientific notation:]]
  ES [[Pista: En la línea 13 el libro escribe 107.60, y el tuyo 1.1e+02, en notación científica:]])
slip(tempchart.one_decimal tempchart TYPED [[setprecision(2)]] [[setprecision(1)]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes -22.00, with 2 decimals, where yours writes -22.0, with 1:]]
  ES [[Pista: En la línea 1 el libro escribe -22.00, con 2 decimales, y el tuyo escribe -22.0, con 1:]])
slip(tempchart.slash_n tempchart TYPED [[" F\n"]] [[" F/n"]] VERDICT differs LINE 1
  EN [[Hint: Your text shows "/n" where the book ends a line:]]
  ES [[Pista: Tu texto muestra "/n" donde el libro termina una línea:]])
slip(tempchart.no_newline tempchart TYPED [[" F\n"]] [[" F"]] VERDICT differs LINE 1
  EN [[Hint: Your line 1 holds the book's lines 1 to 22, one after the other:]]
  ES [[Pista: Tu línea 1 contiene las líneas 1 a 22 del libro, una tras otra:]])
slip(tempchart.narrower_celsius tempchart TYPED [[cout << setw(10) << nGradosCentigrados]]
  [[cout << setw(9) << nGradosCentigrados]] VERDICT differs LINE 1
  EN [[Hint: On line 1, "-30" starts at column 8 in the book, and at column 7 in yours:]]
  ES [[Pista: En la línea 1, «-30» empieza en la columna 8 en el libro, y en la 7 en el tuyo:]])
slip(tempchart.nine_fifths tempchart TYPED [[gcent * 1.8 + 32]] [[gcent * (9 / 5) + 32]]
  VERDICT differs LINE 1 NO_HINT)

# ---------------------------------------------------------------------------------------
# gridmax

slip(gridmax.int_table gridmax TYPED [[double matriz2d[filas][columnas];]]
  [[int matriz2d[filas][columnas];]] VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 1.50, and yours 1:]]
  ES [[Pista: En la línea 1 el libro escribe 1.50, y el tuyo 1:]])
slip(gridmax.int_table.layout gridmax LAYOUT VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 1.00, with 2 decimals, and yours 1, with none.]]
  ES [[Pista: En la línea 1 el libro escribe 1.00, con 2 decimales, y el tuyo 1, sin ninguno.]])
slip(gridmax.int_max gridmax TYPED [[double max = 0;]] [[int max = 0;]] VERDICT differs LINE 6
  EN [[Hint: On line 6 the book writes 9.50, and yours 9:]]
  ES [[Pista: En la línea 6 el libro escribe 9.50, y el tuyo 9:]])
slip(gridmax.integer_division gridmax TYPED [[static_cast<double>(rand() % 20) / 2.0]]
  [[rand() % 20 / 2]] VERDICT differs LINE 1
  EN [[Hint: Each of your values is the book's without its half (1.00 for 1.50):]]
  ES [[Pista: Cada uno de tus valores es el del libro sin su mitad (1.00 por 1.50):]])
slip(gridmax.integer_division.layout gridmax LAYOUT VERDICT differs LINE none
  EN [[Hint: None of your 50 values ends in .50, where the book's are halves from 0.00 to 9.50:]]
  ES [[Pista: Ninguno de tus 50 valores termina en .50, y los del libro son mitades de 0.00 a 9.50:]])
slip(gridmax.srand gridmax TYPED [[    for (fila = 0; fila < filas; fila++)
        for]] [[    srand(time(0));
    for (fila = 0; fila < filas; fila++)
        for]] [[#include <iomanip>]] [[#include <ctime>
#include <iomanip>]]
  AGAIN VERDICT differs LINE 1
  EN [[Hint: Your values change from one run to the next, and the book's never do:]]
  ES [[Pista: Tus valores cambian de una ejecución a otra, y los del libro nunca:]])
slip(gridmax.seed_42 gridmax TYPED [[    for (fila = 0; fila < filas; fila++)
        for]] [[    srand(42);
    for (fila = 0; fila < filas; fila++)
        for]]
  AGAIN VERDICT differs LINE 1
  EN [[Hint: Your values are the same on every run, but not those of the reference program.]]
  ES [[Pista: Tus valores son los mismos en cada ejecución, pero no los del programa de referencia.]])
slip(gridmax.no_endl gridmax TYPED [[        cout << endl;
    }]] [[    }]] VERDICT differs LINE 1
  EN [[Hint: Your line 1 holds the book's lines 1 to 6, one after the other:]]
  ES [[Pista: Tu línea 1 contiene las líneas 1 a 6 del libro, una tras otra:]])
slip(gridmax.no_fixed gridmax TYPED [[cout << fixed << setw(7)]] [[cout << setw(7)]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 1.50, and yours 1.5:]]
  ES [[Pista: En la línea 1 el libro escribe 1.50, y el tuyo 1.5:]])
slip(gridmax.wider gridmax TYPED [[setw(7)]] [[setw(8)]] VERDICT differs LINE 1
  EN [[Hint: On line 1, "1.50" starts at column 4 in the book, and at column 5 in yours:]]
  ES [[Pista: En la línea 1, «1.50» empieza en la columna 4 en el libro, y en la 5 en el tuyo:]])
slip(gridmax.rows_past_end gridmax TYPED [[    for (fila = 0; fila < filas; fila++) {]]
  [[    for (fila = 0; fila <= filas; fila++) {]] VERDICT differs LINE 6
  EN [[Hint: Your line 6 is one line more, like the one before it, that the book does not have.]]
  ES [[Pista: Tu línea 6 es una línea de más, como la anterior, que el libro no tiene.]])
slip(gridmax.blank_line gridmax TYPED [[    cout << "Valor]] [[    cout << endl;
    cout << "Valor]] VERDICT differs LINE 6
  EN [[Hint: Your line 6 is empty, and the book has no empty line there:]]
  ES [[Pista: Tu línea 6 está vacía, y el libro no tiene ahí ninguna línea vacía:]])

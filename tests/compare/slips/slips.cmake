# The table of slips: what a beginner types wrong in the book's programs, and the hint the
# reader's check (tools/compare.cmake) must give for it, in English and in Spanish. Each
# slip was typed into a copy of the book's program, compiled and run, and what it
# printed is recorded beside this file (see record.cmake): NAME.out, with NAME.err and
# NAME.status where it wrote to standard error or did not end with 0.
#
#   slip(NAME PROGRAM [TYPED find replace [find replace]...] [AGAIN] [LAYOUT] [WINDOWS]
#        VERDICT same|differs|ending|uncompared [LINE n] [EN text ES text | NO_HINT])
#
# TYPED: the change, as text of the book's source and what was typed in its place.
# WINDOWS: built with MinGW and run under Wine (LANG=C, or es_ES.UTF-8 where the name
# says so), by hand: its text has Windows's CR LF, which the check takes for a newline.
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
  foreach(field TYPED EN ES VERDICT LINE AGAIN LAYOUT WINDOWS NO_HINT)
    set_property(GLOBAL PROPERTY slip.${name}.${field} "")
  endforeach()
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 2 ${last})
    set(arg "${ARGV${i}}")
    if(arg MATCHES "^(AGAIN|LAYOUT|WINDOWS|NO_HINT)$")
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
  ES [[Pista: A tu línea 1 le falta el final de línea, que la del libro sí tiene:]])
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

slip(doubler.pause_windows doubler WINDOWS TYPED [[    cout.flush();]] [[    system("pause");
    cout.flush();]] [[#include <iostream>]] [[#include <iostream>
#include <cstdlib>]]
  VERDICT differs LINE 2
  EN [[Hint: Your program runs system("pause"), which waits for a key]]
  ES [[Pista: Tu programa ejecuta system("pause"), que espera a que pulses una tecla]])

# ---------------------------------------------------------------------------------------
# oddsum

slip(oddsum.no_endl oddsum TYPED [[cout << suma << endl;]] [[cout << suma;]]
  VERDICT differs LINE 1
  EN [[Hint: Your line 1 lacks its end, which the book's has:]]
  ES [[Pista: A tu línea 1 le falta el final de línea, que la del libro sí tiene:]])
slip(oddsum.loop_stops_early oddsum TYPED [[while (i <= 99)]] [[while (i < 99)]]
  VERDICT differs LINE 1
  EN [[Hint: Your sum is 2401, not 2500: 99 is missing from it.]]
  ES [[Pista: Tu suma es 2401, no 2500: le falta el 99.]])
slip(oddsum.pause_unflushed oddsum TYPED [[cout << suma << endl;]] [[cout << suma << "\n";
    system("pause");]] [[#include <iostream>]] [[#include <iostream>
#include <cstdlib>]]
  VERDICT ending LINE none
  EN [[Hint: Your program runs system("pause"), which waits for a key so that the console window stays open; the book]]
  ES [[Pista: Tu programa ejecuta system("pause"), que espera a que pulses una tecla para que la ventana de la consol]])
slip(oddsum.pause_unflushed_windows oddsum WINDOWS
  TYPED [[cout << suma << endl;]] [[cout << suma << "\n";
    system("pause");]] [[#include <iostream>]] [[#include <iostream>
#include <cstdlib>]]
  VERDICT differs LINE 1
  EN [[Hint: Your program runs system("pause"), which waits for a key]]
  ES [[Pista: Tu programa ejecuta system("pause"), que espera a que pulses una tecla]])
slip(oddsum.cls oddsum TYPED [[    int i = 1, suma = 0;]] [[    system("cls");
    int i = 1, suma = 0;]] [[#include <iostream>]] [[#include <iostream>
#include <cstdlib>]]
  VERDICT ending LINE none
  EN [[Hint: Your program runs system("cls"), which clears the console window; the book's program has none, so take i]]
  ES [[Pista: Tu programa ejecuta system("cls"), que borra la pantalla de la consola; el programa del libro no lo tien]])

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
  VERDICT differs LINE 3
  EN [[Hint: Your line 3 is c, the third letter of abc: is your index 2?]]
  ES [[Pista: Tu línea 3 es la c, la tercera letra de abc: ¿es 2 tu índice?]])

# ---------------------------------------------------------------------------------------
# dotleader

slip(dotleader.wider_name dotleader TYPED [[setw(15)]] [[setw(16)]] VERDICT differs LINE 1
  EN [[Hint: On line 1, "5198.00" starts at column 19 in the book, and at column 20 in your text:]]
  ES [[Pista: En la línea 1, «5198.00» empieza en la posición 19 de la línea en el libro, y en la 20 en tu texto:]])
slip(dotleader.narrower_amount dotleader TYPED [[setw(10)]] [[setw(9)]] VERDICT differs LINE 1
  EN [[Hint: On line 1, "5198.00" starts at column 19 in the book, and at column 18 in your text:]]
  ES [[Pista: En la línea 1, «5198.00» empieza en la posición 19 de la línea en el libro, y en la 18 en tu texto:]])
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
  ES [[Pista: Tu línea 1 tiene un tabulador (\t) donde el libro rellena un campo hasta su ancho:]])
slip(dotleader.blank_fill dotleader TYPED [[setfill('.')]] [[setfill(' ')]] VERDICT differs LINE 1
  EN [[Hint: Where the book's line 1 has dots (.), yours has blanks (~):]]
  ES [[Pista: Donde la línea 1 del libro tiene puntos (.), la tuya tiene espacios (~):]])
slip(dotleader.no_fixed dotleader TYPED [[    cout << fixed;]] [[]] VERDICT differs LINE 1
  EN [[Hint: Your amounts are in cout's default notation (5.2e+03, 3.2, 46)]]
  ES [[Pista: Tus cantidades están en la notación por defecto de cout (5.2e+03, 3.2, 46)]])
slip(dotleader.three_decimals dotleader TYPED [[setprecision(2)]] [[setprecision(3)]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 5198.00, with 2 decimals, where your program writes 5198.000, with 3:]]
  ES [[Pista: En la línea 1 el libro escribe 5198.00, con 2 decimales, y tu programa escribe 5198.000, con 3:]])
slip(dotleader.no_endl dotleader TYPED [[
             << endl;]] [[;]]
  VERDICT differs LINE 1
  EN [[Hint: Your line 1 holds the book's lines 1 to 5, one after the other:]]
  ES [[Pista: Tu línea 1 contiene las líneas 1 a 5 del libro, una tras otra:]])
slip(dotleader.past_end dotleader
  TYPED [[static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0])]] [[i <= 5]]
  VERDICT ending LINE none
  EN [[Hint: Your program stopped with an error (Segmentation fault):]]
  ES [[Pista: Tu programa se ha detenido con un error (fallo de segmentación [Segmentation fault]):]])

# ---------------------------------------------------------------------------------------
# tempchart

slip(tempchart.int_fahrenheit tempchart TYPED [[float GradosFahrenheit = 0;]] [[int GradosFahrenheit = 0;]]
  VERDICT differs LINE 1
  EN [[Hint: Your Fahrenheit values are whole numbers with no decimals (-11 for -11.20): is GradosFahrenheit an int?]]
  ES [[Pista: Tus valores Fahrenheit son números enteros, sin decimales (-11 en vez de -11.20): ¿es GradosFahrenheit un int?]])
slip(tempchart.no_fixed tempchart TYPED [[    cout << fixed;]] [[]] VERDICT differs LINE 1
  EN [[Hint: On line 13 the book writes 107.60, and your program 1.1e+02, in scientific notation:]]
  ES [[Pista: En la línea 13 el libro escribe 107.60, y tu programa 1.1e+02, en notación científica:]])
slip(tempchart.one_decimal tempchart TYPED [[setprecision(2)]] [[setprecision(1)]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes -22.00, with 2 decimals, where your program writes -22.0, with 1:]]
  ES [[Pista: En la línea 1 el libro escribe -22.00, con 2 decimales, y tu programa escribe -22.0, con 1:]])
slip(tempchart.slash_n tempchart TYPED [[" F\n"]] [[" F/n"]] VERDICT differs LINE 1
  EN [[Hint: Your text shows "/n" where the book ends a line:]]
  ES [[Pista: Tu texto muestra "/n" donde el libro termina una línea:]])
slip(tempchart.no_newline tempchart TYPED [[" F\n"]] [[" F"]] VERDICT differs LINE 1
  EN [[Hint: Your line 1 holds the book's lines 1 to 22, one after the other:]]
  ES [[Pista: Tu línea 1 contiene las líneas 1 a 22 del libro, una tras otra:]])
slip(tempchart.narrower_celsius tempchart TYPED [[cout << setw(10) << nGradosCentigrados]]
  [[cout << setw(9) << nGradosCentigrados]] VERDICT differs LINE 1
  EN [[Hint: On line 1, "-30" starts at column 8 in the book, and at column 7 in your text:]]
  ES [[Pista: En la línea 1, «-30» empieza en la posición 8 de la línea en el libro, y en la 7 en tu texto:]])
slip(tempchart.nine_fifths tempchart TYPED [[gcent * 1.8 + 32]] [[gcent * (9 / 5) + 32]]
  VERDICT differs LINE 1 NO_HINT)

# ---------------------------------------------------------------------------------------
# gridmax

slip(gridmax.int_table gridmax TYPED [[double matriz2d[filas][columnas];]]
  [[int matriz2d[filas][columnas];]] VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 1.50, and your program 1:]]
  ES [[Pista: En la línea 1 el libro escribe 1.50, y tu programa 1:]])
slip(gridmax.int_table.layout gridmax LAYOUT VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 1.00, with 2 decimals, and your program 1, with none.]]
  ES [[Pista: En la línea 1 el libro escribe 1.00, con 2 decimales, y tu programa 1, sin ninguno.]])
slip(gridmax.int_max gridmax TYPED [[double max = 0;]] [[int max = 0;]] VERDICT differs LINE 6
  EN [[Hint: Your largest value is written 9, a whole number with no decimals, where the largest of your table is 9.50: is max an int?]]
  ES [[Pista: Tu valor máximo se escribe 9, un número entero sin decimales, y el mayor de tu tabla es 9.50: ¿es max un int?]])
slip(gridmax.integer_division gridmax TYPED [[static_cast<double>(rand() % 20) / 2.0]]
  [[rand() % 20 / 2]] VERDICT differs LINE 1
  EN [[Hint: Each of your values is the book's without its half (1.00 for 1.50):]]
  ES [[Pista: Cada uno de tus valores es el del libro sin la parte decimal (1.00 en vez de 1.50):]])
slip(gridmax.integer_division.layout gridmax LAYOUT VERDICT differs LINE none
  EN [[Hint: None of your 50 values ends in .50, where the book's are halves from 0.00 to 9.50:]]
  ES [[Pista: Ninguno de tus 50 valores termina en .50, y los del libro van de 0.00 a 9.50 de medio en medio:]])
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
  EN [[Hint: Your values are the same on every run, but they are not those of the reference program.]]
  ES [[Pista: Tus valores son los mismos en cada ejecución, pero no coinciden con los del programa de referencia.]])
slip(gridmax.no_endl gridmax TYPED [[        cout << endl;
    }]] [[    }]] VERDICT differs LINE 1
  EN [[Hint: Your line 1 holds the book's lines 1 to 6, one after the other:]]
  ES [[Pista: Tu línea 1 contiene las líneas 1 a 6 del libro, una tras otra:]])
slip(gridmax.no_fixed gridmax TYPED [[cout << fixed << setw(7)]] [[cout << setw(7)]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 1.50, and your program 1.5:]]
  ES [[Pista: En la línea 1 el libro escribe 1.50, y tu programa 1.5:]])
slip(gridmax.wider gridmax TYPED [[setw(7)]] [[setw(8)]] VERDICT differs LINE 1
  EN [[Hint: On line 1, "1.50" starts at column 4 in the book, and at column 5 in your text:]]
  ES [[Pista: En la línea 1, «1.50» empieza en la posición 4 de la línea en el libro, y en la 5 en tu texto:]])
slip(gridmax.rows_past_end gridmax TYPED [[    for (fila = 0; fila < filas; fila++) {]]
  [[    for (fila = 0; fila <= filas; fila++) {]] VERDICT differs LINE 6
  EN [[Hint: Your line 6 is one line more, like the one before it, that the book does not have.]]
  ES [[Pista: Tu línea 6 es una línea de más, como la anterior, que el libro no tiene.]])
slip(gridmax.blank_line gridmax TYPED [[    cout << "Valor]] [[    cout << endl;
    cout << "Valor]] VERDICT differs LINE 6
  EN [[Hint: Your line 6 is empty, and the book has no empty line there:]]
  ES [[Pista: Tu línea 6 está vacía, y el libro no tiene ahí ninguna línea vacía:]])

# ---------------------------------------------------------------------------------------
# Twenty more, typed after the hints were written, to see that none misleads: each gets
# the hint that fits it for sure, or a question, or none.

slip(new.langtour_cout_car_int langtour TYPED [[cout << car << endl;]] [[cout << static_cast<int>(car) << endl;]]
  VERDICT differs LINE 3
  EN [[Hint: Your line 3 is 98, the code of the letter b: is car an int, or printed as one]]
  ES [[Pista: Tu línea 3 es 98, el código de la letra b: ¿es car un int, o se escribe como si lo fuera]])
slip(new.langtour_surname_blank langtour TYPED [[Apellidos = "Zorbanel";]] [[Apellidos = "Zorbanel ";]]
  VERDICT differs LINE 4
  EN [[Hint: Your line 4 ends with a blank that the book's does not have:]]
  ES [[Pista: Tu línea 4 termina con un espacio que la del libro no tiene:]])
slip(new.langtour_no_test langtour TYPED [[    Test();
]] [[]] VERDICT differs LINE 4
  EN [[Hint: Your text lacks the book's line 4, Zorbanel, which the function Test prints: does main call it?]]
  ES [[Pista: A tu texto le falta la línea 4 del libro, Zorbanel, que escribe la función Test: ¿la llama main?]])
slip(new.langtour_endl_first langtour TYPED [[    cout << dato2 << endl;]] [[    cout << endl << dato2;]]
  VERDICT differs LINE 1 NO_HINT)
slip(new.dotleader_fill_dash dotleader TYPED [[setfill('.')]] [[setfill('-')]] VERDICT differs LINE 1
  EN [[Hint: Where the book's line 1 has dots (.), yours has '-':]]
  ES [[Pista: Donde la línea 1 del libro tiene puntos (.), la tuya tiene '-':]])
slip(new.dotleader_setw_swapped dotleader TYPED [[setw(15)]] [[setw(10)]] [[right << setw(10)]] [[right << setw(15)]]
  VERDICT same LINE none NO_HINT)
slip(new.dotleader_no_setw dotleader TYPED [[<< right << setw(10) << setprecision(2)]] [[<< right << setprecision(2)]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1, "5198.00" starts at column 19 in the book, and at column 16 in your text:]]
  ES [[Pista: En la línea 1, «5198.00» empieza en la posición 19 de la línea en el libro, y en la 16 en tu texto:]])
slip(new.dotleader_precision_once dotleader TYPED [[setprecision(2)]] [[setprecision(1)]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes 5198.00, with 2 decimals, where your program writes 5198.0, with 1:]]
  ES [[Pista: En la línea 1 el libro escribe 5198.00, con 2 decimales, y tu programa escribe 5198.0, con 1:]])
slip(new.dotleader_fill_after dotleader TYPED [=[<< setw(15) << setfill('.') << prov[i]]=] [=[<< setw(15) << prov[i] << setfill('.')]=]
  VERDICT differs LINE 1
  EN [[Hint: Only Madrid's name is followed by blanks: is setfill('.') after prov[i]?]]
  ES [[Pista: Solo el nombre de Madrid va seguido de espacios: ¿está setfill('.') después de prov[i]?]])
slip(new.oddsum_while_first oddsum TYPED [[int i = 1, suma = 0;]] [[int i = 0, suma = 0;]]
  VERDICT differs LINE 1
  EN [[Hint: Your sum is 2450, that of the even numbers up to 98: does your loop start at an even number?]]
  ES [[Pista: Tu suma es 2450, la de los números pares hasta el 98: ¿empieza tu bucle en un número par?]])
slip(new.oddsum_step_one oddsum TYPED [[i += 2;]] [[i += 1;]] VERDICT differs LINE 1
  EN [[Hint: Your sum is 4950, that of every number from 1 to 99: does i grow by 1 instead of 2]]
  ES [[Pista: Tu suma es 4950, la de todos los números del 1 al 99: ¿crece i de 1 en 1 (i++ o i += 1), y no de 2 en 2?]])
slip(new.oddsum_print_in_loop oddsum TYPED [[        i += 2;]] [[        i += 2;
        cout << suma << endl;]] VERDICT differs LINE 1
  EN [[Hint: Your text holds the sum after each turn of the loop (1, 4, 9, ... 2500), where the book prints the sum once:]]
  ES [[Pista: Tu texto tiene la suma tras cada vuelta del bucle (1, 4, 9, ... 2500), y el libro escribe la suma una sola vez:]])
slip(new.tempchart_step_five tempchart TYPED [[int incremento = 6;]] [[int incremento = 5;]]
  VERDICT differs LINE 2
  EN [[Hint: Your table goes from -30 C by 5 to 100 C, where the book's goes by 6: is incremento 5?]]
  ES [[Pista: Tu tabla va de 5 en 5 desde -30 C hasta 100 C, y la del libro de 6 en 6: ¿vale 5 incremento?]])
slip(new.tempchart_c_no_blank tempchart TYPED [[<< " C";]] [[<< "C";]] VERDICT differs LINE 1 NO_HINT)
slip(new.tempchart_celsius_float tempchart TYPED [[int nGradosCentigrados = 0;]] [[float nGradosCentigrados = 0;]]
  VERDICT differs LINE 1
  EN [[Hint: On line 1 the book writes -30, a whole number, and your program -30.000000:]]
  ES [[Pista: En la línea 1 el libro escribe -30, un número entero, y tu programa -30.000000:]])
slip(new.tempchart_up_to_sup tempchart TYPED [[const int SUP = 100;]] [[const int SUP = 102;]]
  VERDICT differs LINE 23
  EN [[Hint: Your text has one line more than the book's, line 23, after all of the book's lines:]]
  ES [[Pista: Tu texto tiene una línea más que el del libro, la 23, después de todas las del libro:]])
slip(new.tempchart_endl tempchart TYPED [[<< " F\n";]] [[<< " F" << endl;]]
  VERDICT same LINE none NO_HINT)
slip(new.gridmax_max_zero gridmax TYPED [[    max = matriz2d[0][0];
]] [[]] VERDICT same LINE none NO_HINT)
slip(new.gridmax_rand_10 gridmax TYPED [[rand() % 20]] [[rand() % 10]] AGAIN VERDICT differs LINE 1
  EN [[Hint: Your values are the book's, but 5.00 less where the book's are 5.00 or more: is the remainder taken with 10 instead of 20 (rand() % 10)?]]
  ES [[Pista: Tus valores son los del libro, pero con 5.00 menos donde los del libro valen 5.00 o más: ¿se toma el resto entre 10 en vez de entre 20 (rand() % 10)?]])
slip(new.doubler_no_mult2 doubler TYPED [[    mult2(a, nElementos);
]] [[]] VERDICT differs LINE 1
  EN [[Hint: Your values are not doubled: 10 20 30 40 is the array as it was set.]]
  ES [[Pista: Tus valores no están duplicados: 10 20 30 40 es el array tal como se inicializó.]])
slip(new.doubler_comma doubler TYPED [[cout << a[i] << " ";]] [[cout << a[i] << ", ";]]
  VERDICT differs LINE 1 NO_HINT)

# The messages of compare.cmake, each in English (en) and in Spanish (es): one table of
# keys, in the form catalogue.cmake describes. The Spanish is that of Spain, and speaks to
# the reader as tú. A hint's text comes from the hint that names it (hints.cmake); the
# report puts "Hint: " before it.
#
# A new section at the end takes the messages of a new kind of hint, under a heading of
# its own.

# ---------------------------------------------------------------------------------------
# Arguments and usage

catalogue(usage
  en "Usage: cmake -P tools/compare.cmake NAME EXECUTABLE [BUILD_DIR], where NAME is one of {programs}. To choose the language of the report, put -DCOMPARE_LANGUAGE=en or -DCOMPARE_LANGUAGE=es before -P."
  es "Uso: cmake -P tools/compare.cmake NAME EXECUTABLE [BUILD_DIR], donde NAME es uno de {programs}. Para elegir el idioma del informe, pon -DCOMPARE_LANGUAGE=es o -DCOMPARE_LANGUAGE=en antes de -P.")
catalogue(needs_name
  en "compare.cmake needs the NAME of a program and your EXECUTABLE."
  es "compare.cmake necesita el NAME de un programa y tu EXECUTABLE.")
catalogue(needs_executable
  en "compare.cmake needs your EXECUTABLE after the NAME."
  es "compare.cmake necesita tu EXECUTABLE después del NAME.")
catalogue(too_many_arguments
  en "compare.cmake takes three arguments at most, and got {count}."
  es "compare.cmake admite tres argumentos como mucho, y ha recibido {count}.")
catalogue(unknown_program
  en "The book has no program named '{name}'."
  es "El libro no tiene ningún programa llamado '{name}'.")
catalogue(unknown_language
  en "compare.cmake speaks en (English) and es (Spanish), not '{language}'."
  es "compare.cmake habla en (inglés) y es (español), no '{language}'.")
catalogue(no_such_file
  en "There is no file '{given}'. Build your program first, and give its path."
  es "No existe el archivo '{given}'. Compila antes tu programa y da su ruta.")
catalogue(a_folder
  en "'{given}' is a folder, not a program."
  es "'{given}' es una carpeta, no un programa.")
catalogue(source_file
  en "'{given}' is a source file, the text of a program: compile it first, then give the program the compiler makes (such as {name}, or {name}.exe on Windows)."
  es "'{given}' es un archivo de código, el texto de un programa: compílalo antes y da luego el programa que hace el compilador (como {name}, o {name}.exe en Windows).")
catalogue(text_file
  en "'{given}' is a text file, not a program: give the program you built (such as {name}, or {name}.exe on Windows)."
  es "'{given}' es un archivo de texto, no un programa: da el programa que has compilado (como {name}, o {name}.exe en Windows).")
catalogue(not_a_program
  en "'{given}' is not a program: give the program you built (such as {name}, or {name}.exe on Windows)."
  es "'{given}' no es un programa: da el programa que has compilado (como {name}, o {name}.exe en Windows).")
catalogue(other_system
  en "'{given}' is a program for another system ({kind}), which this one does not run by itself: check it where it was built for, or give the emulator that runs it with -DCOMPARE_EMULATOR=... before -P (wine for a Windows program)."
  es "'{given}' es un programa para otro sistema ({kind}), que este no ejecuta por sí solo: compruébalo en el sistema para el que se compiló, o indica el emulador que lo ejecuta con -DCOMPARE_EMULATOR=... antes de -P (wine para un programa de Windows).")
catalogue(kind_pe
  en "Windows"
  es "Windows")
catalogue(kind_elf
  en "Linux"
  es "Linux")
catalogue(kind_macho
  en "macOS"
  es "macOS")
catalogue(book_text_missing
  en "The book's text of this program is missing: {file}"
  es "Falta el texto del libro de este programa: {file}")
catalogue(failure_arguments
  en "compare.cmake: wrong arguments (see the usage above)."
  es "compare.cmake: argumentos incorrectos (mira el uso, más arriba).")

# ---------------------------------------------------------------------------------------
# The report

catalogue(line_count PLURAL count
  en "{count} line" "{count} lines"
  es "{count} línea" "{count} líneas")
catalogue(byte_count PLURAL count
  en "{count} byte" "{count} bytes"
  es "{count} byte" "{count} bytes")
catalogue(size_cut
  en "{bytes} bytes, of which the first {limit} are compared"
  es "{bytes} bytes, de los que se comparan los {limit} primeros")
catalogue(same_text
  en "{name}: the same text as the book ({size})"
  es "{name}: el mismo texto que el libro ({size})")
catalogue(uncompared
  en "{name}: the same layout as the book ({size}), but the values could not be compared: {why}."
  es "{name}: la misma disposición que el libro ({size}), pero los valores no se han podido comparar: {why}.")
catalogue(same_text_but
  en "{name}: the same text as the book ({size}), but your program did not end as the book's does."
  es "{name}: el mismo texto que el libro ({size}), pero tu programa no termina como el del libro.")
catalogue(same_layout_but
  en "{name}: the same layout as the book ({size}), but your values cannot be the book's."
  es "{name}: la misma disposición que el libro ({size}), pero tus valores no pueden ser los del libro.")
catalogue(differs
  en "{name}: your text differs from the book's (the book's: {book_size}; yours: {your_size})."
  es "{name}: tu texto no es igual que el del libro (el del libro: {book_size}; el tuyo: {your_size}).")
catalogue(failure_ending
  en "{name}: your program did not end as the book's does."
  es "{name}: tu programa no termina como el del libro.")
catalogue(failure_uncompared
  en "{name}: the values could not be compared (see above)."
  es "{name}: los valores no se han podido comparar (mira más arriba).")
catalogue(failure_differs
  en "{name}: your text differs from the book's (see above)."
  es "{name}: tu texto no es igual que el del libro (mira más arriba).")
catalogue(layout_only
  en "Only the layout is checked, as {why}: the book's lines below are its layout filled with your values (d.d0 where they cannot be read)."
  es "Solo se comprueba la disposición, porque {why}: las líneas del libro que ves abajo son su disposición rellena con tus valores (d.d0 donde no se pueden leer).")
catalogue(no_reference
  en "gridmax's values come from the C library's rand, and no reference program (gridmax_reference) is built to draw them"
  es "los valores de gridmax salen del rand de la biblioteca de C, y no hay ningún programa de referencia (gridmax_reference) compilado que los saque")
catalogue(reference_failed
  en "the reference program {program} did not run ({status})"
  es "el programa de referencia {program} no se ha podido ejecutar ({status})")
catalogue(build_reference
  en "To check the values too, build it with this command:\n  {build}"
  es "Para comprobar también los valores, compílalo con esta orden:\n  {build}")
catalogue(configure_and_build_reference
  en "To check the values too, build it with these two commands, one after the other:\n  {configure}\n  {build}"
  es "Para comprobar también los valores, compílalo con estas dos órdenes, una tras otra:\n  {configure}\n  {build}")
catalogue(legend
  en "A blank is shown as {blank}, the end of a line as $."
  es "Cada espacio se muestra como {blank} y cada final de línea como $.")
# The two labels of a line shown are as wide as each other, in each language.
catalogue(line_label
  en "line {line}"
  es "línea {line}")
catalogue(book_label
  en "book: "
  es "libro:")
catalogue(your_label
  en "yours:"
  es "tuyo: ")
catalogue(book_ended
  en "(none: the book's text has ended)"
  es "(ninguna: el texto del libro ya ha terminado)")
catalogue(yours_ended
  en "(none: your text has ended)"
  es "(ninguna: tu texto ya ha terminado)")
catalogue(hint_line
  en "Hint: {hint}"
  es "Pista: {hint}")
catalogue(fill_blanks
  en "blanks ({blank})"
  es "espacios ({blank})")
catalogue(fill_dots
  en "dots (.)"
  es "puntos (.)")

# ---------------------------------------------------------------------------------------
# The hints (hints.cmake), in the order they are asked

catalogue(integer_division
  en "Each of your values is the book's without its half (1.00 for 1.50): a division of two integers, such as rand() % 20 / 2, drops the half. Divide by 2.0, as the book does, or turn one of the two into a double first (static_cast<double>(rand() % 20) / 2)."
  es "Cada uno de tus valores es el del libro sin su mitad (1.00 por 1.50): una división de dos enteros, como rand() % 20 / 2, pierde la mitad. Divide entre 2.0, como hace el libro, o convierte antes uno de los dos en double (static_cast<double>(rand() % 20) / 2).")
catalogue(seeded_rand
  en "Your values change from one run to the next, and the book's never do: your program seeds rand with srand (srand(time(0)), for instance). The book's program never calls srand, so that rand draws the same values on every run: take srand out."
  es "Tus valores cambian de una ejecución a otra, y los del libro nunca: tu programa da una semilla a rand con srand (srand(time(0)), por ejemplo). El programa del libro nunca llama a srand, para que rand saque los mismos valores en cada ejecución: quita srand.")
catalogue(other_rand
  en "Your values are the same on every run, but not those of the reference program. Does your program call srand? The book's never does: take it out. If it does not, your program was built with another C library than the reference (another compiler or system: MinGW, MSYS2, musl, macOS), whose rand draws other values. Build the reference with the compiler you used for your program, in a build of this project of its own. {how}"
  es "Tus valores son los mismos en cada ejecución, pero no los del programa de referencia. ¿Llama tu programa a srand? El del libro nunca lo hace: quítalo. Si no lo llama, tu programa se ha compilado con otra biblioteca de C que la referencia (otro compilador u otro sistema: MinGW, MSYS2, musl, macOS), cuyo rand saca otros valores. Compila la referencia con el compilador que has usado para tu programa, en una compilación propia de este proyecto. {how}")
catalogue(no_halves
  en "None of your 50 values ends in .50, where the book's are halves from 0.00 to 9.50: a division of two integers, such as rand() % 20 / 2, drops the half. Divide by 2.0, as the book does."
  es "Ninguno de tus 50 valores termina en .50, y los del libro son mitades de 0.00 a 9.50: una división de dos enteros, como rand() % 20 / 2, pierde la mitad. Divide entre 2.0, como hace el libro.")
catalogue(stopped PLURAL seconds
  en "Your program did not end within {seconds} second, and was stopped: a loop that never ends? (Or does it wait for you to type something?)"
     "Your program did not end within {seconds} seconds, and was stopped: a loop that never ends? (Or does it wait for you to type something?)"
  es "Tu programa no ha terminado en {seconds} segundo y se ha detenido: ¿un bucle que nunca termina? (¿O espera a que escribas algo?)"
     "Tu programa no ha terminado en {seconds} segundos y se ha detenido: ¿un bucle que nunca termina? (¿O espera a que escribas algo?)")
catalogue(too_much_output
  en "Your program was stopped when it had written far more than the book's: a loop that never ends?"
  es "Tu programa se ha detenido cuando ya había escrito mucho más que el del libro: ¿un bucle que nunca termina?")
catalogue(crashed_memory
  en "Your program stopped with an error ({reason}): it read or wrote memory that is not its own, as a loop does that goes past the end of an array."
  es "Tu programa se ha detenido con un error ({reason}): ha leído o escrito en memoria que no es suya, como hace un bucle que se pasa del final de un array.")
catalogue(crashed
  en "Your program stopped with an error: {reason}."
  es "Tu programa se ha detenido con un error: {reason}.")
catalogue(aborted_windows
  en "Your program ended with exit status 3, which on Windows is how abort() ends a program: it stopped with an error."
  es "Tu programa ha terminado con el código de salida 3, que en Windows es como abort() termina un programa: se ha detenido con un error.")
catalogue(exit_status
  en "Your program ended with exit status {status}. A program that worked ends with 0: return 0 at the end of main."
  es "Tu programa ha terminado con el código de salida {status}. Un programa que ha funcionado termina con 0: pon return 0 al final de main.")
catalogue(system_pause
  en "Your program runs system(\"pause\"), which waits for a key so that the console window stays open; the book's program has none, so take it out. To read what your program prints, run it from a console (cmd, PowerShell or a terminal), or use your IDE's option that keeps the window open (Visual Studio: Ctrl+F5)."
  es "Tu programa ejecuta system(\"pause\"), que espera a que pulses una tecla para que la ventana de la consola no se cierre; el programa del libro no lo tiene, así que quítalo. Para leer lo que escribe tu programa, ejecútalo desde una consola (cmd, PowerShell o un terminal), o usa la opción de tu IDE que deja la ventana abierta (Visual Studio: Ctrl+F5).")
catalogue(system_cls
  en "Your program runs system(\"cls\"), which clears the console window; the book's program has none, so take it out."
  es "Tu programa ejecuta system(\"cls\"), que borra la ventana de la consola; el programa del libro no lo tiene, así que quítalo.")
catalogue(standard_error
  en "Your program wrote to standard error, where the book's writes nothing:\n{text}"
  es "Tu programa ha escrito en el error estándar, donde el del libro no escribe nada:\n{text}")
catalogue(printed_nothing
  en "Your program printed nothing at all."
  es "Tu programa no ha escrito nada.")
catalogue(text_cut
  en "Your program printed more than {limit} bytes (the book's text has {lines} lines): check where your loop stops."
  es "Tu programa ha escrito más de {limit} bytes (el texto del libro tiene {lines} líneas): revisa dónde se detiene tu bucle.")
catalogue(slash_n
  en "Your text shows \"/n\" where the book ends a line: a line end is written with a backslash, \"\\n\"."
  es "Tu texto muestra \"/n\" donde el libro termina una línea: el final de línea se escribe con la barra invertida, \"\\n\".")
catalogue(joined_two
  en "Your line {line} holds the book's lines {first} and {second}, one after the other: an endl (or \"\\n\") is missing after the text of line {first}."
  es "Tu línea {line} contiene las líneas {first} y {second} del libro, una tras otra: falta un endl (o \"\\n\") después del texto de la línea {first}.")
catalogue(joined_many
  en "Your line {line} holds the book's lines {first} to {last}, one after the other: the endl (or \"\\n\") that ends each of them is missing, at least up to line {before}."
  es "Tu línea {line} contiene las líneas {first} a {last} del libro, una tras otra: falta el endl (o \"\\n\") que termina cada una, al menos hasta la línea {before}.")
catalogue(split_line
  en "The book's line {line} is split over your lines {first} to {last}: an endl (or \"\\n\") too many inside it, in a loop perhaps."
  es "La línea {line} del libro está partida en tus líneas {first} a {last}: sobra un endl (o \"\\n\") dentro de ella, quizá en un bucle.")
catalogue(nul_after_text PLURAL bytes
  en "After the book's whole text, yours has {bytes} byte more, a NUL byte (\\x00), which a terminal does not show. A NUL is what a '\\0' gives, or a char array printed past its end."
     "After the book's whole text, yours has {bytes} bytes more, starting with a NUL byte (\\x00), which a terminal does not show. A NUL is what a '\\0' gives, or a char array printed past its end."
  es "Después de todo el texto del libro, el tuyo tiene {bytes} byte más, un byte NUL (\\x00), que la terminal no muestra. Un NUL sale de un '\\0', o de un array de char escrito más allá de su final."
     "Después de todo el texto del libro, el tuyo tiene {bytes} bytes más, empezando por un byte NUL (\\x00), que la terminal no muestra. Un NUL sale de un '\\0', o de un array de char escrito más allá de su final.")
catalogue(blank_line_at_end
  en "Your text ends with an empty line, line {line}, that the book's does not have: one endl (or \"\\n\") too many at the end."
  es "Tu texto termina con una línea vacía, la {line}, que el del libro no tiene: sobra un endl (o \"\\n\") al final.")
catalogue(past_array_line
  en "Your line {line} is one line more, like the one before it, that the book does not have. Does a loop go one step too far over an array (i <= 5 over an array of 5 elements, 0 to 4)? Past its end, a program reads whatever happens to lie there."
  es "Tu línea {line} es una línea de más, como la anterior, que el libro no tiene. ¿Se pasa un bucle un paso del final de un array (i <= 5 en un array de 5 elementos, del 0 al 4)? Más allá del final, el programa lee lo que haya allí por casualidad.")
catalogue(line_after_text
  en "Your text has one line more than the book's, line {line}, after all of the book's lines: check where your loop stops."
  es "Tu texto tiene una línea más que el del libro, la {line}, después de todas las del libro: revisa dónde se detiene tu bucle.")
catalogue(bytes_after_text PLURAL bytes
  en "After the book's whole text, yours has {bytes} byte more."
     "After the book's whole text, yours has {bytes} bytes more."
  es "Después de todo el texto del libro, el tuyo tiene {bytes} byte más."
     "Después de todo el texto del libro, el tuyo tiene {bytes} bytes más.")
catalogue(stops_early PLURAL lines
  en "Your text stops after line {line}, but the book's has {lines} line."
     "Your text stops after line {line}, but the book's has {lines} lines."
  es "Tu texto se detiene después de la línea {line}, pero el del libro tiene {lines} línea."
     "Tu texto se detiene después de la línea {line}, pero el del libro tiene {lines} líneas.")
catalogue(line_missing
  en "Line {line} of the book, \"{text}\", is missing from your text; the lines after it are all there."
  es "Falta en tu texto la línea {line} del libro, «{text}»; las líneas que la siguen están todas.")
catalogue(blank_line
  en "Your line {line} is empty, and the book has no empty line there: one endl (or \"\\n\") too many before it."
  es "Tu línea {line} está vacía, y el libro no tiene ahí ninguna línea vacía: sobra un endl (o \"\\n\") antes de ella.")
catalogue(repeated_line
  en "Your line {line} repeats line {previous}, and the book has it once: is something printed twice (a line or a call written twice)?"
  es "Tu línea {line} repite la línea {previous}, y el libro la tiene una sola vez: ¿se escribe algo dos veces (una línea o una llamada repetida)?")
catalogue(line_extra
  en "Your line {line} is not in the book; the lines after it are the book's."
  es "Tu línea {line} no está en el libro; las líneas que la siguen son las del libro.")
catalogue(past_array_more
  en "Your line {line} is the book's, and goes on with \"{more}\". Does a loop go one step too far over an array (i <= 4 over an array of 4 elements, 0 to 3)? Past its end, a program reads whatever happens to lie there."
  es "Tu línea {line} es la del libro, y sigue con «{more}». ¿Se pasa un bucle un paso del final de un array (i <= 4 en un array de 4 elementos, del 0 al 3)? Más allá del final, el programa lee lo que haya allí por casualidad.")
catalogue(fewer_lines PLURAL yours
  en "Your text has {yours} line, and the book's {book}: a line is missing."
     "Your text has {yours} lines, and the book's {book}: a line is missing."
  es "Tu texto tiene {yours} línea, y el del libro {book}: falta una línea."
     "Tu texto tiene {yours} líneas, y el del libro {book}: falta una línea.")
catalogue(more_lines PLURAL book
  en "Your text has {yours} lines, and the book's only {book} line."
     "Your text has {yours} lines, and the book's only {book}."
  es "Tu texto tiene {yours} líneas, y el del libro solo {book} línea."
     "Tu texto tiene {yours} líneas, y el del libro solo {book}.")
catalogue(tab_for_setw
  en "Your line {line} has a tab (\\t) where the book fills a field up to its width: a tab jumps to the next tab stop, which is not the book's column. Use setw (and setfill), as the book does."
  es "Tu línea {line} tiene un tabulador (\\t) donde el libro rellena un campo hasta su anchura: un tabulador salta a la siguiente posición de tabulación, que no es la columna del libro. Usa setw (y setfill), como hace el libro.")
catalogue(no_fixed_scientific
  en "On line {line} the book writes {book}, and yours {yours}, in scientific notation: without fixed, a number is written with as many digits in all as setprecision says. Put fixed before the numbers (cout << fixed), as the book does."
  es "En la línea {line} el libro escribe {book}, y el tuyo {yours}, en notación científica: sin fixed, un número se escribe con tantas cifras en total como dice setprecision. Pon fixed antes de los números (cout << fixed), como hace el libro.")
catalogue(int_for_float
  en "On line {line} the book writes {book}, and yours {yours}: the decimals are cut off, as when the value is kept in an int. In the book it is a float or a double: check the type of the variable (or of the function) that holds it."
  es "En la línea {line} el libro escribe {book}, y el tuyo {yours}: se pierden los decimales, como cuando el valor se guarda en un int. En el libro es un float o un double: revisa el tipo de la variable (o de la función) que lo guarda.")
catalogue(no_fixed
  en "On line {line} the book writes {book}, and yours {yours}: without fixed, the zeros at the end of the decimals are dropped. Put fixed before the numbers (cout << fixed), as the book does."
  es "En la línea {line} el libro escribe {book}, y el tuyo {yours}: sin fixed, los ceros del final de los decimales desaparecen. Pon fixed antes de los números (cout << fixed), como hace el libro.")
catalogue(precision PLURAL book_decimals
  en "On line {line} the book writes {book}, with {book_decimals} decimal, where yours writes {yours}, with {your_decimals}: with fixed, setprecision gives the number of decimals; the book's is setprecision({book_decimals})."
     "On line {line} the book writes {book}, with {book_decimals} decimals, where yours writes {yours}, with {your_decimals}: with fixed, setprecision gives the number of decimals; the book's is setprecision({book_decimals})."
  es "En la línea {line} el libro escribe {book}, con {book_decimals} decimal, y el tuyo escribe {yours}, con {your_decimals}: con fixed, setprecision da el número de decimales; el del libro es setprecision({book_decimals})."
     "En la línea {line} el libro escribe {book}, con {book_decimals} decimales, y el tuyo escribe {yours}, con {your_decimals}: con fixed, setprecision da el número de decimales; el del libro es setprecision({book_decimals}).")
catalogue(no_decimals PLURAL book_decimals
  en "On line {line} the book writes {book}, with {book_decimals} decimal, and yours {yours}, with none. Is the value kept in an int? In the book it is a float or a double, and an int has no decimals. (With fixed, setprecision(0) writes none too; the book's is setprecision({book_decimals}).)"
     "On line {line} the book writes {book}, with {book_decimals} decimals, and yours {yours}, with none. Is the value kept in an int? In the book it is a float or a double, and an int has no decimals. (With fixed, setprecision(0) writes none too; the book's is setprecision({book_decimals}).)"
  es "En la línea {line} el libro escribe {book}, con {book_decimals} decimal, y el tuyo {yours}, sin ninguno. ¿Se guarda el valor en un int? En el libro es un float o un double, y un int no tiene decimales. (Con fixed, setprecision(0) tampoco escribe ninguno; el del libro es setprecision({book_decimals}).)"
     "En la línea {line} el libro escribe {book}, con {book_decimals} decimales, y el tuyo {yours}, sin ninguno. ¿Se guarda el valor en un int? En el libro es un float o un double, y un int no tiene decimales. (Con fixed, setprecision(0) tampoco escribe ninguno; el del libro es setprecision({book_decimals}).)")
catalogue(column_not_right
  en "In the book, the column of \"{text}\" is right-aligned: its values end at column {book}. In yours they start at one column ({yours}), as left-aligned values do: put right before its setw, as the book does."
  es "En el libro, la columna de «{text}» está alineada a la derecha: sus valores terminan en la columna {book}. En el tuyo empiezan todos en una misma columna ({yours}), como los valores alineados a la izquierda: pon right antes de su setw, como hace el libro.")
catalogue(column_not_left
  en "In the book, the column of \"{text}\" is left-aligned: its values start at column {book}. In yours they end at one column ({yours}), as right-aligned values do: put left before its setw, as the book does."
  es "En el libro, la columna de «{text}» está alineada a la izquierda: sus valores empiezan en la columna {book}. En el tuyo terminan todos en una misma columna ({yours}), como los valores alineados a la derecha: pon left antes de su setw, como hace el libro.")
catalogue(column_right PLURAL moved
  en "On line {line}, \"{text}\" starts at column {book} in the book, and at column {yours} in yours: {moved} column to the right. Check the widths (setw) of its field and of those before it, and their alignment (left or right)."
     "On line {line}, \"{text}\" starts at column {book} in the book, and at column {yours} in yours: {moved} columns to the right. Check the widths (setw) of its field and of those before it, and their alignment (left or right)."
  es "En la línea {line}, «{text}» empieza en la columna {book} en el libro, y en la {yours} en el tuyo: {moved} columna más a la derecha. Revisa las anchuras (setw) de su campo y de los anteriores, y su alineación (left o right)."
     "En la línea {line}, «{text}» empieza en la columna {book} en el libro, y en la {yours} en el tuyo: {moved} columnas más a la derecha. Revisa las anchuras (setw) de su campo y de los anteriores, y su alineación (left o right).")
catalogue(column_left PLURAL moved
  en "On line {line}, \"{text}\" starts at column {book} in the book, and at column {yours} in yours: {moved} column to the left. Check the widths (setw) of its field and of those before it, and their alignment (left or right)."
     "On line {line}, \"{text}\" starts at column {book} in the book, and at column {yours} in yours: {moved} columns to the left. Check the widths (setw) of its field and of those before it, and their alignment (left or right)."
  es "En la línea {line}, «{text}» empieza en la columna {book} en el libro, y en la {yours} en el tuyo: {moved} columna más a la izquierda. Revisa las anchuras (setw) de su campo y de los anteriores, y su alineación (left o right)."
     "En la línea {line}, «{text}» empieza en la columna {book} en el libro, y en la {yours} en el tuyo: {moved} columnas más a la izquierda. Revisa las anchuras (setw) de su campo y de los anteriores, y su alineación (left o right).")
catalogue(line_end_missing
  en "Your line {line} lacks its end, which the book's has: finish it with endl or \"\\n\"."
  es "A tu línea {line} le falta el final de línea, que la del libro tiene: termínala con endl o \"\\n\".")
catalogue(line_end_extra
  en "Your line {line} ends with a line end that the book's does not have."
  es "Tu línea {line} termina con un final de línea que la del libro no tiene.")
catalogue(carriage_return
  en "Your line {line} ends with a carriage return (\\r) before the line end: end lines with endl or \"\\n\" alone."
  es "Tu línea {line} termina con un retorno de carro (\\r) antes del final de línea: acaba las líneas solo con endl o \"\\n\".")
catalogue(trailing_blank_missing PLURAL count
  en "The book's line {line} ends with a blank that yours lacks: a blank at the end is part of the text too."
     "The book's line {line} ends with {count} blanks that yours lacks: a blank at the end is part of the text too."
  es "La línea {line} del libro termina con un espacio que a la tuya le falta: un espacio al final también forma parte del texto."
     "La línea {line} del libro termina con {count} espacios que a la tuya le faltan: un espacio al final también forma parte del texto.")
catalogue(trailing_blank_extra PLURAL count
  en "Your line {line} ends with a blank that the book's does not have: a blank at the end is part of the text too."
     "Your line {line} ends with {count} blanks that the book's does not have: a blank at the end is part of the text too."
  es "Tu línea {line} termina con un espacio que la del libro no tiene: un espacio al final también forma parte del texto."
     "Tu línea {line} termina con {count} espacios que la del libro no tiene: un espacio al final también forma parte del texto.")
catalogue(scientific
  en "Your line {line} writes {number}, in scientific notation, where the book writes fixed decimals: put fixed before the numbers (cout << fixed), as the book does."
  es "Tu línea {line} escribe {number}, en notación científica, donde el libro escribe decimales fijos: pon fixed antes de los números (cout << fixed), como hace el libro.")
catalogue(decimals PLURAL book_decimals
  en "On line {line} the book writes {book}, with {book_decimals} decimal, where yours writes {yours}, with {your_decimals}: check fixed and setprecision."
     "On line {line} the book writes {book}, with {book_decimals} decimals, where yours writes {yours}, with {your_decimals}: check fixed and setprecision."
  es "En la línea {line} el libro escribe {book}, con {book_decimals} decimal, y el tuyo escribe {yours}, con {your_decimals}: revisa fixed y setprecision."
     "En la línea {line} el libro escribe {book}, con {book_decimals} decimales, y el tuyo escribe {yours}, con {your_decimals}: revisa fixed y setprecision.")
catalogue(fill
  en "Where the book's line {line} has {book}, yours has {yours}: check the fill character (setfill)."
  es "Donde la línea {line} del libro tiene {book}, la tuya tiene {yours}: revisa el carácter de relleno (setfill).")
catalogue(byte_outside_ascii
  en "On line {line} the book has the single byte {book}, a character outside ASCII, where yours has \"{yours}\". Write it in your string as the escape \"{book}\", as the book does: a letter typed in your editor is stored in the editor's encoding (UTF-8 makes an accented letter two bytes, such as \\xC3\\xA1)."
  es "En la línea {line} el libro tiene el byte {book}, un carácter fuera de ASCII, y el tuyo tiene \"{yours}\". Escríbelo en tu cadena con la secuencia de escape \"{book}\", como hace el libro: una letra tecleada en tu editor se guarda en la codificación del editor (UTF-8 convierte una letra con tilde en dos bytes, como \\xC3\\xA1).")
catalogue(nul_in_line
  en "Your line {line} holds a NUL byte (\\x00), which a terminal does not show: it is what a '\\0' gives, or a char array printed past its end."
  es "Tu línea {line} contiene un byte NUL (\\x00), que la terminal no muestra: sale de un '\\0', o de un array de char escrito más allá de su final.")

# ---------------------------------------------------------------------------------------
# The traps of each program

# ---------------------------------------------------------------------------------------
# check-mine (tools/check_mine.cmake): the reader's own programs in mis-programas/

catalogue(mine_heading
  en "== {name}: {files} =="
  es "== {name}: {files} ==")
catalogue(mine_no_programs
  en "There is no program of yours in {folder}. Put there your version of a program of the book, named after it: langtour.cpp, dotleader.cpp, oddsum.cpp, tempchart.cpp, gridmax.cpp or doubler.cpp (or a folder such as dotleader/ with your main.cpp in it), and run this again."
  es "No hay ningún programa tuyo en {folder}. Pon ahí tu versión de un programa del libro, con su nombre: langtour.cpp, dotleader.cpp, oddsum.cpp, tempchart.cpp, gridmax.cpp o doubler.cpp (o una carpeta como dotleader/ con tu main.cpp dentro), y vuelve a ejecutar esto.")
catalogue(mine_taken_txt
  en "{file}: taken as your {name}. Its name ends in .txt, which your editor may hide: rename it {renamed}."
  es "{file}: se toma como tu {name}. Su nombre termina en .txt, que tu editor puede ocultar: cámbiale el nombre a {renamed}.")
catalogue(mine_not_taken_utf16
  en "{file}: not taken: it is saved as UTF-16, which compilers do not read. Save it as UTF-8 (in Notepad: File > Save as, Encoding: UTF-8)."
  es "{file}: no se toma: está guardado en UTF-16, que los compiladores no leen. Guárdalo en UTF-8 (en el Bloc de notas: Archivo > Guardar como, Codificación: UTF-8).")
catalogue(mine_not_taken_main_alone
  en "{file}: not taken: which program of the book is it? Name it after the program (dotleader.cpp), or put it in a folder of that name (dotleader/main.cpp)."
  es "{file}: no se toma: ¿qué programa del libro es? Ponle el nombre del programa (dotleader.cpp), o guárdalo en una carpeta con ese nombre (dotleader/main.cpp).")
catalogue(mine_not_taken_looks_like
  en "{file}: not taken: is it your {name}? Name it {name}.cpp: one file is taken for each program."
  es "{file}: no se toma: ¿es tu {name}? Llámalo {name}.cpp: de cada programa se toma un solo archivo.")
catalogue(mine_not_taken_unknown
  en "{file}: not taken: the book has no program named {stem}. Name your file after one of langtour, dotleader, oddsum, tempchart, gridmax and doubler."
  es "{file}: no se toma: el libro no tiene ningún programa llamado {stem}. Ponle a tu archivo el nombre de uno de estos: langtour, dotleader, oddsum, tempchart, gridmax o doubler.")
catalogue(mine_not_taken_not_source
  en "{file}: not taken: it is not a C++ source file. Save your program as {name}.cpp."
  es "{file}: no se toma: no es un archivo de código C++. Guarda tu programa como {name}.cpp.")
catalogue(mine_not_taken_two
  en "{files}: two versions of {name}, so neither is taken: keep only one of them."
  es "{files}: dos versiones de {name}, así que no se toma ninguna: quédate solo con una.")
catalogue(mine_not_taken_empty_folder
  en "{folder}: not taken: the folder holds no .cpp file. Put your main.cpp in it."
  es "{folder}: no se toma: la carpeta no tiene ningún archivo .cpp. Pon tu main.cpp en ella.")
catalogue(mine_not_compiled
  en "{name}: {files} did not compile; the compiler's message is above. Mend the first error it names (the later ones often follow from it), then run this again."
  es "{name}: {files} no compila; el mensaje del compilador está arriba. Corrige el primer error que señala (los siguientes suelen venir de él) y vuelve a ejecutar esto.")
catalogue(mine_book_warning
  en "    (the book's {name} gets this warning too: it is advice, not a slip of yours)"
  es "    (el {name} del libro también recibe este aviso: es un consejo, no un fallo tuyo)")
catalogue(mine_warnings_are_advice
  en "The compiler's warnings are advice: your program was built and checked all the same."
  es "Los avisos (warnings) del compilador son consejos: tu programa se ha compilado y comprobado igualmente.")
catalogue(mine_no_sanitizers
  en "This compiler has no AddressSanitizer here, so your programs are checked without it: a read past the end of an array may go unseen."
  es "Este compilador no tiene AddressSanitizer aquí, así que tus programas se comprueban sin él: una lectura más allá del final de un array puede pasar inadvertida.")
catalogue(mine_no_symbolizer
  en "llvm-symbolizer was not found, so the sanitizer cannot name the lines of your file: install it (on Debian or Ubuntu, the package llvm)."
  es "No se encuentra llvm-symbolizer, así que el sanitizer no puede señalar las líneas de tu archivo: instálalo (en Debian o Ubuntu, el paquete llvm).")
catalogue(mine_configure_failed
  en "Your programs could not be prepared for building; CMake's message is above."
  es "No se han podido preparar tus programas para compilarlos; el mensaje de CMake está arriba.")
catalogue(mine_read_past_index
  en "{where}: your program read past the end of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa leyó más allá del final de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_write_past_index
  en "{where}: your program wrote past the end of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa escribió más allá del final de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_use_past_index
  en "{where}: your program used an element past the end of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa usó un elemento más allá del final de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_read_before_index
  en "{where}: your program read before the start of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa leyó antes del principio de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_write_before_index
  en "{where}: your program wrote before the start of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa escribió antes del principio de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_use_before_index
  en "{where}: your program used an element before the start of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa usó un elemento antes del principio de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_read_past
  en "{where}: your program read past the end of an array"
  es "{where}: tu programa leyó más allá del final de un array")
catalogue(mine_write_past
  en "{where}: your program wrote past the end of an array"
  es "{where}: tu programa escribió más allá del final de un array")
catalogue(mine_read_before
  en "{where}: your program read before the start of an array"
  es "{where}: tu programa leyó antes del principio de un array")
catalogue(mine_write_before
  en "{where}: your program wrote before the start of an array"
  es "{where}: tu programa escribió antes del principio de un array")
catalogue(mine_array_declared
  en "  The array is {array}, declared on line {line}."
  es "  El array es {array}, declarado en la línea {line}.")
catalogue(mine_wild_pointer
  en "{where}: your program used memory that is not its own: does a loop go one step past the end of an array, or a pointer point nowhere?"
  es "{where}: tu programa usó memoria que no es suya: ¿se pasa un bucle un paso del final de un array, o hay un puntero que no apunta a nada?")
catalogue(mine_used_after_delete
  en "{where}: your program used memory after giving it back (delete)"
  es "{where}: tu programa usó memoria después de devolverla (delete)")
catalogue(mine_memory_other
  en "{where}: your program broke memory ({kind})"
  es "{where}: tu programa rompió la memoria ({kind})")
catalogue(mine_overflow
  en "{where}: a calculation went past the largest value its type can hold ({what})"
  es "{where}: un cálculo se pasó del mayor valor que cabe en su tipo ({what})")
catalogue(mine_divide_by_zero
  en "{where}: your program divided an integer by zero"
  es "{where}: tu programa dividió un entero entre cero")
catalogue(mine_undefined
  en "{where}: your program did something the language leaves undefined ({what})"
  es "{where}: tu programa hizo algo que el lenguaje deja sin definir ({what})")
catalogue(mine_sanitizer_report
  en "  The sanitizer's own report, shortened:"
  es "  El informe del propio sanitizer, abreviado:")
catalogue(mine_all_same PLURAL count
  en "Your program prints the book's text." "All {count} of your programs print the book's text."
  es "Tu programa escribe el texto del libro." "Tus {count} programas escriben el texto del libro.")
catalogue(mine_failed
  en "Not yet the book's: {names}."
  es "Programas que aún no coinciden con el libro: {names}.")
catalogue(mine_refused
  en "Some files were not taken (see above)."
  es "Algunos archivos no se han tomado (mira arriba).")

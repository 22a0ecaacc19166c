# The messages of compare.cmake, each in English (en) and in Spanish (es): one table of
# keys, in the form catalogue.cmake describes. The Spanish is that of Spain, and speaks to
# the reader as tú. A hint's text comes from the hint that names it (analyser/); the
# report puts "Hint: " before it.
#
# A new section at the end takes the messages of a new kind of hint, under a heading of
# its own.

# ---------------------------------------------------------------------------------------
# Arguments and usage

# The usage: the command as the reader types it, then what each of its words is.
catalogue(usage
  en "Usage: cmake -P tools/compare.cmake NAME EXECUTABLE [BUILD_DIR]\n  NAME        the name of the book's program: {programs}\n  EXECUTABLE  your program, the one you built from your own source (such as oddsum, or oddsum.exe on Windows)\n  BUILD_DIR   (you may leave it out) the folder where you built this project: the tool looks there for gridmax's reference program\nTo choose the language of the report, put -DCOMPARE_LANGUAGE=en or -DCOMPARE_LANGUAGE=es before -P."
  es "Uso: cmake -P tools/compare.cmake NAME EXECUTABLE [BUILD_DIR]\n  NAME        el nombre del programa del libro: {programs}\n  EXECUTABLE  tu ejecutable, el programa que has compilado a partir de tu código (como oddsum, o oddsum.exe en Windows)\n  BUILD_DIR   (puedes omitirlo) la carpeta donde has compilado este proyecto: la herramienta busca ahí el programa de referencia de gridmax\nPara elegir el idioma del informe, pon -DCOMPARE_LANGUAGE=es o -DCOMPARE_LANGUAGE=en antes de -P.")
catalogue(needs_name
  en "compare.cmake needs the name of the book's program (NAME) and your executable (EXECUTABLE), the program you built."
  es "compare.cmake necesita el nombre del programa del libro (NAME) y tu ejecutable (EXECUTABLE), el programa que has compilado.")
catalogue(needs_executable
  en "compare.cmake needs your executable (EXECUTABLE), the program you built, after the name of the book's program (NAME)."
  es "compare.cmake necesita tu ejecutable (EXECUTABLE), el programa que has compilado, después del nombre del programa del libro (NAME).")
catalogue(too_many_arguments
  en "compare.cmake takes three arguments at most, but got {count}. Is there a blank in a path? Put the path in double quotes."
  es "compare.cmake admite tres argumentos como máximo, pero ha recibido {count}. ¿Hay espacios en la ruta? Ponla entre comillas.")
catalogue(unknown_program
  en "The book has no program named '{name}'."
  es "El libro no tiene ningún programa llamado «{name}».")
catalogue(unknown_language
  en "compare.cmake speaks en (English) and es (Spanish), not '{language}'."
  es "compare.cmake solo admite los idiomas «en» (inglés) y «es» (español), no «{language}».")
catalogue(bad_timeout
  en "COMPARE_TIMEOUT is the number of seconds a program may run: a number above 0 (such as 10 or 2.5), not '{value}'."
  es "COMPARE_TIMEOUT es el número de segundos que puede durar un programa: un número mayor que 0 (como 10 o 2.5), no «{value}».")
catalogue(bad_recorded_run
  en "COMPARE_RUN names the folder of a run already made (the files stdout, stderr, rc and the others that check-mine writes there), but '{folder}' holds none."
  es "COMPARE_RUN indica la carpeta de una ejecución ya hecha (los archivos stdout, stderr, rc y los demás que escribe check-mine), pero «{folder}» no tiene ninguna.")
catalogue(no_such_file
  en "There is no file '{given}'. Build your program first, and give its path."
  es "No existe el archivo «{given}». Compila primero tu programa e indica su ruta.")
catalogue(a_folder
  en "'{given}' is a folder, not a program."
  es "«{given}» es una carpeta, no un programa.")
catalogue(source_file
  en "'{given}' is a source file (what you write), not the built program: compile it first, then give the program the compiler makes (such as {name}, or {name}.exe on Windows)."
  es "«{given}» es un archivo de código fuente (lo que tú escribes), no el programa compilado: compílalo primero e indica luego el programa que genera el compilador (como {name}, o {name}.exe en Windows).")
catalogue(text_file
  en "'{given}' is a text file, not a program: give the program you built (such as {name}, or {name}.exe on Windows)."
  es "«{given}» es un archivo de texto, no un programa: indica el programa que has compilado (como {name}, o {name}.exe en Windows).")
catalogue(not_a_program
  en "'{given}' is not a program: give the program you built (such as {name}, or {name}.exe on Windows)."
  es "«{given}» no es un programa: indica el programa que has compilado (como {name}, o {name}.exe en Windows).")
catalogue(other_system
  en "'{given}' is a program for another system ({kind}), which this one does not run by itself: check it where it was built for, or give the emulator that runs it with -DCOMPARE_EMULATOR=... before -P (wine for a Windows program)."
  es "«{given}» es un programa para otro sistema ({kind}), que este no ejecuta por sí solo: compruébalo en el sistema para el que se compiló, o indica el emulador que lo ejecuta con -DCOMPARE_EMULATOR=... antes de -P (wine para un programa de Windows).")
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
  es "Falta el archivo con el texto del libro para este programa: {file}")
catalogue(failure_arguments
  en "compare.cmake: wrong arguments (see the usage above)."
  es "compare.cmake: argumentos incorrectos (mira más arriba cómo se usa).")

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
  en "{name}: the same text as the book ({size}), but your program did not end as the book's does (see below)."
  es "{name}: el mismo texto que el libro ({size}), pero tu programa no ha terminado de la misma manera que el del libro (mira abajo).")
catalogue(same_layout_but
  en "{name}: the same layout as the book ({size}), but your values cannot be the book's."
  es "{name}: la misma disposición que el libro ({size}), pero tus valores no pueden ser los del libro.")
catalogue(same_layout_ending
  en "{name}: the same layout as the book ({size}), but your program did not end as the book's does (see below), and the values could not be compared: {why}."
  es "{name}: la misma disposición que el libro ({size}), pero tu programa no ha terminado de la misma manera que el del libro (mira abajo), y los valores no se han podido comparar: {why}.")
catalogue(differs
  en "{name}: your text differs from the book's (the book's: {book_size}; yours: {your_size})."
  es "{name}: tu texto no es igual que el del libro (el del libro: {book_size}; el tuyo: {your_size}).")
catalogue(failure_ending
  en "{name}: your program did not end as the book's does (see above)."
  es "{name}: tu programa no ha terminado de la misma manera que el del libro (mira más arriba).")
catalogue(failure_uncompared
  en "{name}: the values could not be compared (see above)."
  es "{name}: los valores no se han podido comparar (mira más arriba).")
catalogue(failure_differs
  en "{name}: your text differs from the book's (see above)."
  es "{name}: tu texto no es igual que el del libro (mira más arriba).")
catalogue(failure_analysis
  en "{name}: the check could not analyse your text (see above)."
  es "{name}: la comprobación no ha podido analizar tu texto (mira más arriba).")
# The analysis is a program of the project's build (compare_report).
catalogue(no_such_analyser
  en "COMPARE_ANALYSER names the check's analyser (compare_report, in the tools folder of a build of this project), but there is no such file as '{given}'."
  es "COMPARE_ANALYSER indica el análisis de la comprobación (compare_report, en la carpeta tools de una compilación de este proyecto), pero no existe el archivo «{given}».")
catalogue(analysis_building
  en "Building the check's analysis in {build} first (only this once)..."
  es "Primero se compila el análisis de la comprobación en {build} (solo esta vez)...")
catalogue(analysis_build_failed
  en "The check's analysis could not be built in {build}. What the build said:\n{output}"
  es "No se ha podido compilar el análisis de la comprobación en {build}. Esto es lo que ha dicho la compilación:\n{output}")
catalogue(analysis_no_build
  en "The check analyses your text with a program of this project's build, and there is no build of the project yet. Build it with these two commands, one after the other, then run this command again:\n  {configure}\n  {build}"
  es "La comprobación analiza tu texto con un programa que se compila con este proyecto, y todavía no hay ninguna compilación del proyecto. Compílalo con estas dos órdenes, una tras otra, y luego vuelve a ejecutar esta orden:\n  {configure}\n  {build}")
catalogue(analysis_cannot_build
  en "The check's analysis needs a compiler of C++11 or newer, and this one cannot build it: the book's programs are built all the same, but your own cannot be checked with this build. Install a newer compiler, and build the project again in a new folder."
  es "El análisis de la comprobación necesita un compilador de C++11 o más moderno, y este no puede compilarlo: los programas del libro se compilan igualmente, pero los tuyos no se pueden comprobar con esta compilación. Instala un compilador más moderno y vuelve a compilar el proyecto en una carpeta nueva.")
catalogue(analysis_failed
  en "The check's analysis ({program}) did not work ({status}). What it said:\n{output}"
  es "El análisis de la comprobación ({program}) no ha funcionado ({status}). Esto es lo que ha dicho:\n{output}")
catalogue(layout_only
  en "Only the layout is checked, as {why}. The book's lines below are its layout, filled with your values. Every value of the book ends in .00 or .50. Where one of yours does not, or cannot be read, the book's line shows d.d0 there: a value that is not known, each d a digit of it."
  es "Solo se comprueba la disposición, porque {why}. Las líneas del libro que ves abajo son su disposición, rellena con tus valores. Todos los valores del libro acaban en .00 o en .50. Donde uno de los tuyos no acaba así, o no se puede leer, la línea del libro muestra ahí d.d0: un valor que no se conoce, en el que cada d es una cifra.")
catalogue(no_reference
  en "gridmax's values come from the C library's rand, and no reference program (gridmax_reference) is built to draw them"
  es "los valores de gridmax salen del rand de la biblioteca de C, y no hay ningún programa de referencia (gridmax_reference) compilado que los genere")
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
  en "(none: the book's text has no more lines)"
  es "(ninguna: el texto del libro no tiene más líneas)")
catalogue(yours_ended
  en "(none: your text has no more lines)"
  es "(ninguna: tu texto no tiene más líneas)")
catalogue(yours_empty
  en "(none: your program printed nothing)"
  es "(ninguna: tu programa no ha escrito nada)")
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
# The hints (analyser/hints_*.cpp), in the order they are asked

catalogue(integer_division
  en "Each of your values is the book's without its half (1.00 for 1.50): a division of two integers, such as rand() % 20 / 2, drops the half. Divide by 2.0, as the book does, or turn one of the two into a double first (static_cast<double>(rand() % 20) / 2)."
  es "Cada uno de tus valores es el del libro sin la parte decimal (1.00 en vez de 1.50): una división de dos enteros, como rand() % 20 / 2, da siempre un entero. Divide entre 2.0, como hace el libro, o convierte primero uno de los dos operandos a double (static_cast<double>(rand() % 20) / 2).")
catalogue(seeded_rand
  en "Your values change from one run to the next, and the book's never do: your program seeds rand with srand (srand(time(0)), for instance). The book's program never calls srand, so that rand draws the same values on every run: take the call of srand out."
  es "Tus valores cambian de una ejecución a otra, y los del libro nunca: tu programa fija la semilla de rand con srand (srand(time(0)), por ejemplo). El programa del libro nunca llama a srand, para que rand genere los mismos valores en cada ejecución: quita la llamada a srand.")
catalogue(other_rand
  en "Your values are the same on every run, but they are not those of the reference program. Does your program call srand? The book's never does: take the call out. If it does not, your program was built with another C library than the reference (another compiler or system: MinGW, MSYS2, musl, macOS), whose rand draws other values. Build the reference with the compiler you used for your program, in a new build folder of this project. {how}"
  es "Tus valores son los mismos en cada ejecución, pero no coinciden con los del programa de referencia. ¿Llama tu programa a srand? El del libro nunca lo hace: quita esa llamada. Si no lo llama, tu programa se ha compilado con una biblioteca de C distinta de la de la referencia (otro compilador u otro sistema: MinGW, MSYS2, musl, macOS), cuyo rand genera otros valores. Compila la referencia con el compilador que has usado para tu programa, en una carpeta de compilación nueva de este proyecto. {how}")
catalogue(no_halves
  en "None of your 50 values ends in .50, where the book's are halves from 0.00 to 9.50: a division of two integers, such as rand() % 20 / 2, drops the half. Divide by 2.0, as the book does."
  es "Ninguno de tus 50 valores termina en .50, y los del libro van de 0.00 a 9.50 de medio en medio: una división de dos enteros, como rand() % 20 / 2, da siempre un entero. Divide entre 2.0, como hace el libro.")
catalogue(stopped PLURAL seconds
  en "Your program did not end within {seconds} second, and was stopped: a loop that never ends? (Or does it wait for you to type something?)"
     "Your program did not end within {seconds} seconds, and was stopped: a loop that never ends? (Or does it wait for you to type something?)"
  es "Tu programa no ha terminado en {seconds} segundo y la herramienta lo ha detenido: ¿un bucle que nunca termina? (¿O espera a que escribas algo?)"
     "Tu programa no ha terminado en {seconds} segundos y la herramienta lo ha detenido: ¿un bucle que nunca termina? (¿O espera a que escribas algo?)")
catalogue(too_much_output
  en "Your program was stopped when it had written far more than the book's: a loop that never ends?"
  es "La herramienta ha detenido tu programa cuando ya había escrito mucho más que el del libro: ¿un bucle que nunca termina?")
catalogue(crashed_memory
  en "Your program stopped with an error ({reason}): it read or wrote memory that is not its own, as a loop does that goes past the end of an array."
  es "Tu programa se ha detenido con un error ({reason}): ha leído o escrito en memoria que no es suya, como hace un bucle que se pasa del final de un array.")
catalogue(crashed
  en "Your program stopped with an error: {reason}."
  es "Tu programa se ha detenido con un error: {reason}.")
# The reason of a crash (the {reason} above, and the status of reference_failed), in the
# reader's words; the tool puts CMake's own words after them, in brackets, where they
# differ: "fallo de segmentación [Segmentation fault]".
catalogue(reason_with_original
  en "{words} [{original}]"
  es "{words} [{original}]")
catalogue(reason_segmentation
  en "segmentation fault"
  es "fallo de segmentación")
catalogue(reason_access_violation
  en "access violation"
  es "violación de acceso")
catalogue(reason_bus
  en "bus error"
  es "error de bus")
catalogue(reason_abort
  en "an abort (abort(), or an assert that failed)"
  es "una terminación forzosa (abort(), o un assert que no se cumple)")
catalogue(reason_arithmetic
  en "arithmetic error (an integer divided by zero?)"
  es "error aritmético (¿un entero dividido entre cero?)")
catalogue(reason_divide_by_zero
  en "integer division by zero"
  es "división entera entre cero")
catalogue(reason_illegal
  en "illegal instruction"
  es "instrucción ilegal")
catalogue(reason_stack_overflow
  en "stack overflow (a function that calls itself without end?)"
  es "desbordamiento de pila (¿una función que se llama a sí misma sin fin?)")
catalogue(reason_killed
  en "stopped by the system or by another program"
  es "detenido por el sistema o por otro programa")
catalogue(reason_interrupted
  en "interrupted (Ctrl+C)"
  es "interrumpido (Ctrl+C)")
catalogue(reason_signal
  en "a signal from the system"
  es "una señal del sistema")
catalogue(reason_windows_code
  en "an error code of Windows"
  es "un código de error de Windows")
catalogue(aborted_windows
  en "Your program ended with exit status 3, which on Windows is how abort() ends a program: it stopped with an error."
  es "Tu programa ha terminado con el código de salida 3, que en Windows es el código con el que abort() termina un programa: se ha detenido con un error.")
catalogue(exit_status
  en "Your program ended with exit status {status}. A program that worked ends with 0: return 0 at the end of main."
  es "Tu programa ha terminado con el código de salida {status}. Un programa que ha funcionado bien termina con 0: pon return 0 al final de main.")
catalogue(system_pause
  en "Your program runs system(\"pause\"), which waits for a key so that the console window stays open; the book's program has none, so take it out. To read what your program prints, run it from a console (cmd, PowerShell or a terminal), or use your IDE's option that keeps the window open (Visual Studio: Ctrl+F5)."
  es "Tu programa ejecuta system(\"pause\"), que espera a que pulses una tecla para que la ventana de la consola no se cierre; el programa del libro no lo tiene, así que quítalo. Para leer lo que escribe tu programa, ejecútalo desde una consola (cmd, PowerShell o un terminal), o usa la opción de tu IDE que deja la ventana abierta (Visual Studio: Ctrl+F5).")
catalogue(system_cls
  en "Your program runs system(\"cls\"), which clears the console window; the book's program has none, so take it out."
  es "Tu programa ejecuta system(\"cls\"), que borra la pantalla de la consola; el programa del libro no lo tiene, así que quítalo.")
catalogue(standard_error
  en "Your program wrote to standard error (cerr or stderr), where the book's writes nothing:\n{text}"
  es "Tu programa ha escrito en la salida de errores (cerr o stderr), donde el del libro no escribe nada:\n{text}")
# The mark before each line of what a program wrote to stderr, in standard_error.
catalogue(stderr_mark
  en "stderr:"
  es "salida de errores:")
catalogue(ended_early
  en "Your text is the start of the book's, up to where your program stopped: what it had not written yet was lost with it. Mend what stopped it (see below), and the rest may come too."
  es "Tu texto es el principio del del libro, hasta donde se ha detenido tu programa: lo que aún no había escrito se ha perdido con él. Arregla lo que lo ha detenido (mira abajo), y puede que salga el resto.")
catalogue(ended_early_empty
  en "Your program stopped before any of its text came out: what it had written was lost with it, or it stopped before it wrote. Mend what stopped it (see below)."
  es "Tu programa se ha detenido antes de que saliera nada de su texto: lo que había escrito se ha perdido con él, o se ha detenido antes de escribir. Arregla lo que lo ha detenido (mira abajo).")
catalogue(printed_nothing
  en "Your program printed nothing at all."
  es "Tu programa no ha escrito nada.")
catalogue(text_cut PLURAL lines
  en "Your program printed more than {limit} bytes (the book's text has {lines} line): check where your loop stops."
     "Your program printed more than {limit} bytes (the book's text has {lines} lines): check where your loop stops."
  es "Tu programa ha escrito más de {limit} bytes (el texto del libro tiene {lines} línea): revisa dónde se detiene tu bucle."
     "Tu programa ha escrito más de {limit} bytes (el texto del libro tiene {lines} líneas): revisa dónde se detiene tu bucle.")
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
  es "La línea {line} del libro está partida en tus líneas {first} a {last}: sobra algún endl (o \"\\n\") dentro de ella, quizá en un bucle.")
catalogue(nul_after_text PLURAL bytes
  en "After the book's whole text, yours has {bytes} byte more, a NUL byte (\\x00), which a terminal does not show. A NUL is what a '\\0' gives, or a char array printed past its end."
     "After the book's whole text, yours has {bytes} bytes more, starting with a NUL byte (\\x00), which a terminal does not show. A NUL is what a '\\0' gives, or a char array printed past its end."
  es "Después de todo el texto del libro, el tuyo tiene {bytes} byte más, un byte NUL (\\x00), que el terminal no muestra. Un NUL sale de un '\\0', o de un array de char escrito más allá de su final."
     "Después de todo el texto del libro, el tuyo tiene {bytes} bytes más, empezando por un byte NUL (\\x00), que el terminal no muestra. Un NUL sale de un '\\0', o de un array de char escrito más allá de su final.")
catalogue(blank_line_at_end
  en "Your text ends with an empty line, line {line}, that the book's does not have: one endl (or \"\\n\") too many at the end."
  es "Tu texto termina con una línea vacía, la {line}, que el del libro no tiene: sobra un endl (o \"\\n\") al final.")
catalogue(past_array_line
  en "Your line {line} is one line more, like the one before it, that the book does not have. Does a loop take one turn too many over an array (i <= 5 over an array of 5 elements, 0 to 4)? Past its end, a program reads whatever lies there at that moment."
  es "Tu línea {line} es una línea de más, como la anterior, que el libro no tiene. ¿Da algún bucle una vuelta de más sobre un array (i <= 5 en un array de 5 elementos, del 0 al 4)? Más allá del final, el programa lee lo que haya allí en ese momento.")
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
  es "Tu texto acaba en la línea {line}, pero el del libro tiene {lines} línea."
     "Tu texto acaba en la línea {line}, pero el del libro tiene {lines} líneas.")
catalogue(line_missing
  en "Line {line} of the book, \"{text}\", is missing from your text; the lines after it are all there."
  es "Falta en tu texto la línea {line} del libro, «{text}»; las líneas que la siguen están todas.")
catalogue(blank_line
  en "Your line {line} is empty, and the book has no empty line there: one endl (or \"\\n\") too many before it."
  es "Tu línea {line} está vacía, y el libro no tiene ahí ninguna línea vacía: sobra un endl (o \"\\n\") antes de ella.")
catalogue(repeated_line
  en "Your line {line} repeats line {previous}, and the book has it once: is something printed twice (a cout statement or a function call written twice)?"
  es "Tu línea {line} repite la línea {previous}, y el libro la tiene una sola vez: ¿se escribe algo dos veces (una sentencia cout o una llamada a función repetidas)?")
catalogue(line_extra
  en "Your line {line} is not in the book; the lines after it are the book's."
  es "Tu línea {line} no está en el libro; las líneas que la siguen son las del libro.")
catalogue(past_array_more
  en "Your line {line} is the book's, and goes on with \"{more}\". Does a loop take one turn too many over an array (i <= 4 over an array of 4 elements, 0 to 3)? Past its end, a program reads whatever lies there at that moment."
  es "Tu línea {line} es la del libro, y sigue con «{more}». ¿Da algún bucle una vuelta de más sobre un array (i <= 4 en un array de 4 elementos, del 0 al 3)? Más allá del final, el programa lee lo que haya allí en ese momento.")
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
  es "Tu línea {line} tiene un tabulador (\\t) donde el libro rellena un campo hasta su ancho: un tabulador salta a la siguiente posición de tabulación, que no es la posición del libro. Usa setw (y setfill), como hace el libro.")
catalogue(no_fixed_scientific
  en "On line {line} the book writes {book}, and your program {yours}, in scientific notation: without fixed, a number is written with as many digits in all as setprecision says. Put fixed before the numbers (cout << fixed), as the book does."
  es "En la línea {line} el libro escribe {book}, y tu programa {yours}, en notación científica: sin fixed, un número se escribe con tantas cifras en total como dice setprecision. Pon fixed antes de los números (cout << fixed), como hace el libro.")
catalogue(int_for_float
  en "On line {line} the book writes {book}, and your program {yours}: the decimals are cut off, as when the value is kept in an int. In the book it is a float or a double: check the type of the variable that holds it (or the type that the function which computes it returns)."
  es "En la línea {line} el libro escribe {book}, y tu programa {yours}: se pierden los decimales, como cuando el valor se guarda en un int. En el libro es un float o un double: revisa el tipo de la variable que lo guarda (o el tipo que devuelve la función que lo calcula).")
catalogue(float_for_int
  en "On line {line} the book writes {book}, a whole number, and your program {yours}: is the value kept in a float or a double? In the book it is an int, which has no decimals: check the type of the variable that holds it."
  es "En la línea {line} el libro escribe {book}, un número entero, y tu programa {yours}: ¿se guarda el valor en un float o un double? En el libro es un int, que no tiene decimales: revisa el tipo de la variable que lo guarda.")
catalogue(no_fixed
  en "On line {line} the book writes {book}, and your program {yours}: without fixed, the zeros at the end of the decimals are dropped. Put fixed before the numbers (cout << fixed), as the book does."
  es "En la línea {line} el libro escribe {book}, y tu programa {yours}: sin fixed, los ceros del final de los decimales desaparecen. Pon fixed antes de los números (cout << fixed), como hace el libro.")
catalogue(precision PLURAL book_decimals
  en "On line {line} the book writes {book}, with {book_decimals} decimal, where your program writes {yours}, with {your_decimals}: with fixed, setprecision sets the number of decimals; the book uses setprecision({book_decimals})."
     "On line {line} the book writes {book}, with {book_decimals} decimals, where your program writes {yours}, with {your_decimals}: with fixed, setprecision sets the number of decimals; the book uses setprecision({book_decimals})."
  es "En la línea {line} el libro escribe {book}, con {book_decimals} decimal, y tu programa escribe {yours}, con {your_decimals}: con fixed, setprecision fija el número de decimales; el libro usa setprecision({book_decimals})."
     "En la línea {line} el libro escribe {book}, con {book_decimals} decimales, y tu programa escribe {yours}, con {your_decimals}: con fixed, setprecision fija el número de decimales; el libro usa setprecision({book_decimals}).")
catalogue(no_decimals PLURAL book_decimals
  en "On line {line} the book writes {book}, with {book_decimals} decimal, and your program {yours}, with none. Is the value kept in an int? In the book it is a float or a double, and an int has no decimals. (With fixed, setprecision(0) writes none too; the book uses setprecision({book_decimals}).)"
     "On line {line} the book writes {book}, with {book_decimals} decimals, and your program {yours}, with none. Is the value kept in an int? In the book it is a float or a double, and an int has no decimals. (With fixed, setprecision(0) writes none too; the book uses setprecision({book_decimals}).)"
  es "En la línea {line} el libro escribe {book}, con {book_decimals} decimal, y tu programa {yours}, sin ninguno. ¿Se guarda el valor en un int? En el libro es un float o un double, y un int no tiene decimales. (Con fixed, setprecision(0) tampoco escribe ninguno; el libro usa setprecision({book_decimals}).)"
     "En la línea {line} el libro escribe {book}, con {book_decimals} decimales, y tu programa {yours}, sin ninguno. ¿Se guarda el valor en un int? En el libro es un float o un double, y un int no tiene decimales. (Con fixed, setprecision(0) tampoco escribe ninguno; el libro usa setprecision({book_decimals}).)")
catalogue(column_not_right
  en "In the book, the column of \"{text}\" is right-aligned: its values end at column {book} of the line. In your text they all start at one column ({yours}), as left-aligned values do: put right before its setw, as the book does."
  es "En el libro, la columna de «{text}» está alineada a la derecha: sus valores terminan en la posición {book} de la línea. En tu texto empiezan todos en una misma posición ({yours}), como los valores alineados a la izquierda: pon right antes de su setw, como hace el libro.")
catalogue(column_not_left
  en "In the book, the column of \"{text}\" is left-aligned: its values start at column {book} of the line. In your text they all end at one column ({yours}), as right-aligned values do: put left before its setw, as the book does."
  es "En el libro, la columna de «{text}» está alineada a la izquierda: sus valores empiezan en la posición {book} de la línea. En tu texto terminan todos en una misma posición ({yours}), como los valores alineados a la derecha: pon left antes de su setw, como hace el libro.")
catalogue(column_right PLURAL moved
  en "On line {line}, \"{text}\" starts at column {book} in the book, and at column {yours} in your text: {moved} column to the right. Check the widths (setw) of its field and of those before it, and their alignment (left or right)."
     "On line {line}, \"{text}\" starts at column {book} in the book, and at column {yours} in your text: {moved} columns to the right. Check the widths (setw) of its field and of those before it, and their alignment (left or right)."
  es "En la línea {line}, «{text}» empieza en la posición {book} de la línea en el libro, y en la {yours} en tu texto: {moved} posición más a la derecha. Revisa los anchos (setw) de su campo y de los anteriores, y su alineación (left o right)."
     "En la línea {line}, «{text}» empieza en la posición {book} de la línea en el libro, y en la {yours} en tu texto: {moved} posiciones más a la derecha. Revisa los anchos (setw) de su campo y de los anteriores, y su alineación (left o right).")
catalogue(column_left PLURAL moved
  en "On line {line}, \"{text}\" starts at column {book} in the book, and at column {yours} in your text: {moved} column to the left. Check the widths (setw) of its field and of those before it, and their alignment (left or right)."
     "On line {line}, \"{text}\" starts at column {book} in the book, and at column {yours} in your text: {moved} columns to the left. Check the widths (setw) of its field and of those before it, and their alignment (left or right)."
  es "En la línea {line}, «{text}» empieza en la posición {book} de la línea en el libro, y en la {yours} en tu texto: {moved} posición más a la izquierda. Revisa los anchos (setw) de su campo y de los anteriores, y su alineación (left o right)."
     "En la línea {line}, «{text}» empieza en la posición {book} de la línea en el libro, y en la {yours} en tu texto: {moved} posiciones más a la izquierda. Revisa los anchos (setw) de su campo y de los anteriores, y su alineación (left o right).")
catalogue(line_end_missing
  en "Your line {line} lacks its end, which the book's has: finish it with endl or \"\\n\"."
  es "A tu línea {line} le falta el final de línea, que la del libro sí tiene: termínala con endl o \"\\n\".")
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
  en "On line {line} the book writes {book}, with {book_decimals} decimal, where your program writes {yours}, with {your_decimals}: check fixed and setprecision."
     "On line {line} the book writes {book}, with {book_decimals} decimals, where your program writes {yours}, with {your_decimals}: check fixed and setprecision."
  es "En la línea {line} el libro escribe {book}, con {book_decimals} decimal, y tu programa escribe {yours}, con {your_decimals}: revisa fixed y setprecision."
     "En la línea {line} el libro escribe {book}, con {book_decimals} decimales, y tu programa escribe {yours}, con {your_decimals}: revisa fixed y setprecision.")
catalogue(fill
  en "Where the book's line {line} has {book}, yours has {yours}: check the fill character (setfill)."
  es "Donde la línea {line} del libro tiene {book}, la tuya tiene {yours}: revisa el carácter de relleno (setfill).")
catalogue(byte_outside_ascii
  en "On line {line} the book has the single byte {book}, a character outside ASCII, where your text has \"{yours}\". Write it in your string as the escape \"{book}\", as the book does: a letter typed in your editor is stored in the editor's encoding (UTF-8 makes an accented letter two bytes, such as \\xC3\\xA1)."
  es "En la línea {line} el libro tiene un solo byte, {book}, un carácter fuera de ASCII, y tu texto tiene \"{yours}\". Escríbelo en tu cadena con la secuencia de escape \"{book}\", como hace el libro: una letra tecleada en tu editor se guarda en la codificación del editor (UTF-8 convierte una letra con tilde en dos bytes, como \\xC3\\xA1).")
catalogue(nul_in_line
  en "Your line {line} holds a NUL byte (\\x00), which a terminal does not show: it is what a '\\0' gives, or a char array printed past its end."
  es "Tu línea {line} contiene un byte NUL (\\x00), que el terminal no muestra: sale de un '\\0', o de un array de char escrito más allá de su final.")

# ---------------------------------------------------------------------------------------
# The traps of each program (analyser/traps.cpp): the slip a reader's text shows, put as
# questions, with the book's statements to look at

catalogue(trap_oddsum_even
  en "Your sum is 2450, that of the even numbers up to 98: does your loop start at an even number? It must start at 1, the first odd one: the book has `{statement}`."
  es "Tu suma es 2450, la de los números pares hasta el 98: ¿empieza tu bucle en un número par? Tiene que empezar en 1, el primer impar: el libro tiene `{statement}`.")
catalogue(trap_oddsum_without_1
  en "Your sum is 2499, not 2500: 1 is missing from it. Does your loop start at 1? The book has `{statement}`."
  es "Tu suma es 2499, no 2500: le falta el 1. ¿Empieza tu bucle en 1? El libro tiene `{statement}`.")
catalogue(trap_oddsum_sum_from_1
  en "Your sum is 2501, one more than the book's 2500: does suma start at 0? The book has `{statement}`."
  es "Tu suma es 2501, uno más que los 2500 del libro: ¿empieza suma en 0? El libro tiene `{statement}`.")
catalogue(trap_oddsum_without_99
  en "Your sum is 2401, not 2500: 99 is missing from it. Does your loop stop before 99, with < where the book has <=? The book has `{statement}`."
  es "Tu suma es 2401, no 2500: le falta el 99. ¿Se detiene tu bucle antes del 99, con < donde el libro tiene <=? El libro tiene `{statement}`.")
catalogue(trap_oddsum_with_101
  en "Your sum is 2601, not 2500: it adds 101 too. Does your loop go on past 99? The book has `{statement}`."
  es "Tu suma es 2601, no 2500: también suma el 101. ¿Sigue tu bucle después del 99? El libro tiene `{statement}`.")
catalogue(trap_oddsum_to_9
  en "Your sum is 25, that of 1, 3, 5, 7 and 9: does your loop stop at 9 instead of 99? The book has `{statement}`."
  es "Tu suma es 25, la de 1, 3, 5, 7 y 9: ¿se detiene tu bucle en 9 en vez de en 99? El libro tiene `{statement}`.")
catalogue(trap_oddsum_once
  en "Your sum is 1: the body of your loop ran once, as the body of a do ... while always does, and then its test failed. Is the test the wrong way round (>= for <=)? The book has `{statement}`."
  es "Tu suma es 1: el cuerpo de tu bucle se ha ejecutado una vez, como siempre hace el de un do ... while, y luego su condición no se ha cumplido. ¿Está al revés la condición (>= en vez de <=)? El libro tiene `{statement}`.")
catalogue(trap_oddsum_every_number
  en "Your sum is 4950, that of every number from 1 to 99: does i grow by 1 instead of 2 (i++ or i += 1)? The book has `{statement}`."
  es "Tu suma es 4950, la de todos los números del 1 al 99: ¿crece i de 1 en 1 (i++ o i += 1), y no de 2 en 2? El libro tiene `{statement}`.")
catalogue(trap_oddsum_powers
  en "Your sum is 127, that of 1, 2, 4, 8, 16, 32 and 64: does i double (i *= 2) instead of growing by 2? The book has `{statement}`; on a Spanish keyboard, + and * share a key."
  es "Tu suma es 127, la de 1, 2, 4, 8, 16, 32 y 64: ¿se duplica i (i *= 2) en vez de crecer de 2 en 2? El libro tiene `{statement}`; en el teclado español, + y * comparten tecla.")
catalogue(trap_oddsum_last_alone
  en "Your sum is 99, the last number alone: does your loop store i in suma instead of adding it, with suma = i or suma =+ i (which is suma = +i)? The book has `{statement}`."
  es "Tu suma es 99, solo el último número: ¿guarda tu bucle i en suma en vez de sumarlo, con suma = i o suma =+ i (que es suma = +i)? El libro tiene `{statement}`.")
catalogue(trap_oddsum_zero
  en "Your sum is 0, the value suma starts with: does your loop multiply (suma *= i), which leaves 0 as it is, or compute suma + i without storing it? The book has `{statement}`; on a Spanish keyboard, + and * share a key."
  es "Tu suma es 0, el valor con el que empieza suma: ¿multiplica tu bucle (suma *= i), con lo que el 0 se queda como está, o calcula suma + i sin guardarlo? El libro tiene `{statement}`; en el teclado español, + y * comparten tecla.")
catalogue(trap_oddsum_negative
  en "Your sum is -2500: does your loop subtract (suma -= i) instead of adding? The book has `{statement}`."
  es "Tu suma es -2500: ¿resta tu bucle (suma -= i) en vez de sumar? El libro tiene `{statement}`.")
catalogue(trap_oddsum_count
  en "Your sum is 50, the number of odd numbers from 1 to 99: does your loop add 1 instead of i (suma += 1)? The book has `{statement}`."
  es "Tu suma es 50, la cantidad de impares del 1 al 99: ¿suma tu bucle 1 en vez de i (suma += 1)? El libro tiene `{statement}`.")
catalogue(trap_oddsum_step_first
  en "Your sum is 2600: 1 is missing from it, and 101 is added. Does your loop add 2 to i before adding i to suma? The book adds first, `{statement}`, and steps after, `{statement2}`."
  es "Tu suma es 2600: le falta el 1 y le sobra el 101. ¿Suma tu bucle 2 a i antes de sumar i a suma? El libro suma primero, `{statement}`, y avanza después, `{statement2}`.")
catalogue(trap_oddsum_to_999
  en "Your sum is 250000, that of the odd numbers up to 999: does your loop stop at 999 instead of 99? The book has `{statement}`."
  es "Tu suma es 250000, la de los impares hasta el 999: ¿se detiene tu bucle en 999 en vez de en 99? El libro tiene `{statement}`.")
catalogue(trap_oddsum_in_loop
  en "Your text holds the sum after each turn of the loop (1, 4, 9, ... 2500), where the book prints the sum once: is `{statement}` inside the loop? The book has it only after `{statement2}`."
  es "Tu texto tiene la suma tras cada vuelta del bucle (1, 4, 9, ... 2500), y el libro escribe la suma una sola vez: ¿está `{statement}` dentro del bucle? El libro lo tiene solo después de `{statement2}`.")
catalogue(trap_oddsum_prints_i
  en "Your program prints 101, the value of i when the loop ends: does it print i instead of suma? The book has `{statement}`."
  es "Tu programa escribe 101, el valor de i cuando termina el bucle: ¿escribe i en vez de suma? El libro tiene `{statement}`.")

catalogue(trap_langtour_index_0
  en "Your line 3 is a, the first letter of abc: is your index 0? Indexes count from 0, so the second letter, b, is at 1: the book has `{statement}`."
  es "Tu línea 3 es la a, la primera letra de abc: ¿es 0 tu índice? Los índices empiezan en 0, así que la segunda letra, la b, está en el 1: el libro tiene `{statement}`.")
catalogue(trap_langtour_index_2
  en "Your line 3 is c, the third letter of abc: is your index 2? Indexes count from 0, so the second letter, b, is at 1: the book has `{statement}`."
  es "Tu línea 3 es la c, la tercera letra de abc: ¿es 2 tu índice? Los índices empiezan en 0, así que la segunda letra, la b, está en el 1: el libro tiene `{statement}`.")
catalogue(trap_langtour_index_3
  en "Your line 3 is a NUL byte (\\x00), which a terminal does not show: is your index 3? The letters of abc are at 0, 1 and 2, and at 3 a string holds the '\\0' that follows its end. The book has `{statement}`."
  es "Tu línea 3 es un byte NUL (\\x00), que el terminal no muestra: ¿es 3 tu índice? Las letras de abc están en 0, 1 y 2, y en el 3 una cadena (string) guarda el '\\0' que sigue a su final. El libro tiene `{statement}`.")
catalogue(trap_langtour_code
  en "Your line 3 is 98, the code of the letter b: is car an int, or printed as one (with a cast such as static_cast<int>(car) or (int)car)? A char is printed as its letter, an int as its number: the book has `{statement}` and `{statement2}`."
  es "Tu línea 3 es 98, el código de la letra b: ¿es car un int, o se escribe como si lo fuera (con una conversión como static_cast<int>(car) o (int)car)? Un char se escribe como su letra, y un int como su número: el libro tiene `{statement}` y `{statement2}`.")
catalogue(trap_langtour_quoted
  en "Your line {line} is the word {name}, the name of a variable: is it in quotes? A name in quotes is a text, printed as it is; the book prints the variable's value: `{statement}`."
  es "Tu línea {line} es la palabra {name}, el nombre de una variable: ¿está entre comillas? Un nombre entre comillas es un texto, y se escribe tal cual; el libro escribe el valor de la variable: `{statement}`.")
catalogue(trap_langtour_no_call
  en "Your text lacks the book's line 4, Zorbanel, which the function Test prints: does main call it? The book has `{statement}` after printing car."
  es "A tu texto le falta la línea 4 del libro, Zorbanel, que escribe la función Test: ¿la llama main? El libro tiene `{statement}` después de escribir car.")
catalogue(trap_langtour_call_first
  en "Your text starts with Zorbanel, which the book prints fourth: does main call Test first? The book has `{statement}` after printing car."
  es "Tu texto empieza por Zorbanel, que el libro escribe en cuarto lugar: ¿llama main a Test lo primero? El libro tiene `{statement}` después de escribir car.")
catalogue(trap_langtour_empty_surname
  en "Your line 4 is empty, where the book's is Zorbanel: does Test print Apellidos before giving it its value, or never give it one, or print Nombre? The book has `{statement}` and then `{statement2}`."
  es "Tu línea 4 está vacía, y la del libro es Zorbanel: ¿escribe Test Apellidos antes de darle su valor, o no se lo da nunca, o escribe Nombre? El libro tiene `{statement}` y después `{statement2}`.")

catalogue(trap_dotleader_from_1
  en "Your table starts with Sevilla and lacks Madrid: does your loop start at 1? Indexes count from 0, and Madrid is prov[0]: the book has `{statement}`."
  es "Tu tabla empieza por Sevilla y le falta Madrid: ¿empieza tu bucle en 1? Los índices empiezan en 0, y Madrid es prov[0]: el libro tiene `{statement}`.")
catalogue(trap_dotleader_to_4
  en "Your table stops after Cantabria and lacks Barcelona, prov[4]: does your loop stop one step early (i < 4)? The five elements are 0 to 4: the book has `{statement}`."
  es "Tu tabla se detiene después de Cantabria y le falta Barcelona, prov[4]: ¿se detiene tu bucle una vuelta antes (i < 4)? Los cinco elementos van del 0 al 4: el libro tiene `{statement}`.")
catalogue(trap_dotleader_no_fixed
  en "Your amounts are in cout's default notation (5.2e+03, 3.2, 46), where the book's have two decimals: is `{statement}` missing, or after the loop? It must come before the first amount."
  es "Tus cantidades están en la notación por defecto de cout (5.2e+03, 3.2, 46), y las del libro tienen dos decimales: ¿falta `{statement}`, o está después del bucle? Tiene que ir antes de la primera cantidad.")
catalogue(trap_dotleader_no_precision
  en "Your amounts have 6 decimals, as fixed notation writes them unless told otherwise: is setprecision(2) missing? The book has `{statement}`."
  es "Tus cantidades tienen 6 decimales, los que escribe la notación fija si no se le indica otra cosa: ¿falta setprecision(2)? El libro tiene `{statement}`.")
catalogue(trap_dotleader_precision_after
  en "Only Madrid's amount has 6 decimals: is setprecision(2) after coef[i]? Set after the first amount, it holds from the second on. The book has `{statement}`."
  es "Solo la cantidad de Madrid tiene 6 decimales: ¿está setprecision(2) después de coef[i]? Puesto después de la primera cantidad, vale a partir de la segunda. El libro tiene `{statement}`.")
catalogue(trap_dotleader_fill_after
  en "Only Madrid's name is followed by blanks: is setfill('.') after prov[i]? Set after the first name, the fill holds from its amount on. The book has `{statement}`."
  es "Solo el nombre de Madrid va seguido de espacios: ¿está setfill('.') después de prov[i]? Puesto después del primer nombre, el relleno vale a partir de su cantidad. El libro tiene `{statement}`.")
catalogue(trap_dotleader_swapped
  en "Your lines start with the amount and end with the name: are prov[i] and coef[i] swapped? The book prints the name first, `{statement}`, and then the amount, `{statement2}`."
  es "Tus líneas empiezan por la cantidad y terminan con el nombre: ¿están intercambiados prov[i] y coef[i]? El libro escribe primero el nombre, `{statement}`, y después la cantidad, `{statement2}`.")
catalogue(trap_dotleader_index_1
  en "Every line shows {shown}, the second element: is your index the digit 1 where the book has the letter i, `{statement}`?"
  es "Todas las líneas muestran {shown}, el segundo elemento: ¿has puesto como índice el número 1 donde el libro tiene la letra i, `{statement}`?")

catalogue(trap_tempchart_from_0
  en "Your table starts at 0 C, the book's at -30 C: is `{statement}` missing? Without it the counter keeps the 0 it was declared with."
  es "Tu tabla empieza en 0 C, y la del libro en -30 C: ¿falta `{statement}`? Sin esa sentencia el contador conserva el 0 con el que se declaró.")
catalogue(trap_tempchart_from_30
  en "Your table starts at 30 C, the book's at -30 C: does INF lack its minus sign? The book has `{statement}`."
  es "Tu tabla empieza en 30 C, y la del libro en -30 C: ¿le falta el signo menos a INF? El libro tiene `{statement}`.")
catalogue(trap_tempchart_from_sup
  en "Your table has one row, 100 C: does the counter start at SUP instead of INF? The book has `{statement}`."
  es "Tu tabla tiene una sola fila, la de 100 C: ¿empieza el contador en SUP en vez de en INF? El libro tiene `{statement}`.")
catalogue(trap_tempchart_to_inf
  en "Your table has one row, -30 C: does the loop's test compare with INF instead of SUP? The book has `{statement}`."
  es "Tu tabla tiene una sola fila, la de -30 C: ¿compara la condición del bucle con INF en vez de con SUP? El libro tiene `{statement}`.")
catalogue(trap_tempchart_no_row
  en "Your program printed no row at all: is the loop's test the wrong way round (>= for <=)? -30 is not >= 100, so such a loop never runs. The book has `{statement}`."
  es "Tu programa no ha escrito ninguna fila: ¿está al revés la condición del bucle (>= en vez de <=)? -30 no es >= 100, así que ese bucle no se ejecuta nunca. El libro tiene `{statement}`.")
catalogue(trap_tempchart_zeros
  en "Every Fahrenheit value is 0.00, the value GradosFahrenheit was declared with: is the call of convertir missing, or is its result not stored? The book has `{statement}`."
  es "Todos los valores Fahrenheit son 0.00, el valor con el que se declaró GradosFahrenheit: ¿falta la llamada a convertir, o no se guarda su resultado? El libro tiene `{statement}`.")
catalogue(trap_tempchart_late
  en "Each Fahrenheit value is the one of the row before, and the first is 0.00: does your loop print the row before it converts? The book has `{statement}` before the two statements that print."
  es "Cada valor Fahrenheit es el de la fila anterior, y el primero es 0.00: ¿escribe tu bucle la fila antes de convertir? El libro tiene `{statement}` antes de las dos sentencias que escriben.")
catalogue(trap_tempchart_step_first
  en "Your table starts at -24 C and ends at 102 C, one step later than the book's: does your loop add the step before it converts and prints? The book has `{statement}` last in the loop."
  es "Tu tabla empieza en -24 C y termina en 102 C, un paso más tarde que la del libro: ¿suma tu bucle el incremento antes de convertir y escribir? El libro tiene `{statement}` al final del bucle.")
catalogue(trap_tempchart_step_early
  en "Each Celsius value is 6 more than the one its Fahrenheit value was converted from: does your loop add the step between converting and printing? The book has `{statement}` last in the loop."
  es "Cada valor Celsius supera en 6 al que dio su valor Fahrenheit: ¿suma tu bucle el incremento entre la conversión y la escritura? El libro tiene `{statement}` al final del bucle.")
catalogue(trap_tempchart_step_5
  en "Your table goes from -30 C by 5 to 100 C, where the book's goes by 6: is incremento 5? The book has `{statement}`."
  es "Tu tabla va de 5 en 5 desde -30 C hasta 100 C, y la del libro de 6 en 6: ¿vale 5 incremento? El libro tiene `{statement}`.")
catalogue(trap_tempchart_comma
  en "Every Fahrenheit value is 40.00: does 1.8 have a comma for its point (1,8)? In C++ a decimal number is written with a point; with a comma, gcent * 1, 8 + 32 is two expressions, and its value is the last, 8 + 32. The book has `{statement}`."
  es "Todos los valores Fahrenheit son 40.00: ¿tiene 1.8 una coma en vez del punto (1,8)? En C++ los decimales se escriben con punto; con una coma, gcent * 1, 8 + 32 son dos expresiones, y su valor es el de la última, 8 + 32. El libro tiene `{statement}`.")
catalogue(trap_tempchart_plus
  en "Your Fahrenheit values are the Celsius ones plus 33.80 (3.80 for -30 C): did you type + instead of * in the formula? On a Spanish keyboard, + and * share a key. The book has `{statement}`."
  es "Tus valores Fahrenheit son los Celsius más 33.80 (3.80 para -30 C): ¿has escrito + en vez de * en la fórmula? En el teclado español, + y * comparten tecla. El libro tiene `{statement}`.")
catalogue(trap_tempchart_minus
  en "Your Fahrenheit values are 64 degrees less than the book's (-86.00 for -30 C): does the formula subtract 32 instead of adding it? The book has `{statement}`."
  es "Tus valores Fahrenheit son 64 grados menos que los del libro (-86.00 para -30 C): ¿resta la fórmula 32 en vez de sumarlo? El libro tiene `{statement}`.")
catalogue(trap_tempchart_18
  en "Your Fahrenheit values are ten times as far from 32 as the book's (-508.00 for -30 C): has 1.8 lost its point (18)? The book has `{statement}`."
  es "Tus valores Fahrenheit están diez veces más lejos de 32 que los del libro (-508.00 para -30 C): ¿ha perdido 1.8 su punto (18)? El libro tiene `{statement}`.")
catalogue(trap_tempchart_nine_fifths
  en "Your Fahrenheit values are whole numbers, and some are more than the book's without its decimals (22.00 where the book has 21.20, 11.00 for 10.40): does your formula divide two integers, such as gcent * 9 / 5? A division of two ints keeps the whole part alone. The book multiplies by 1.8: `{statement}`."
  es "Tus valores Fahrenheit son números enteros, y algunos son mayores que los del libro sin sus decimales (22.00 donde el libro tiene 21.20, 11.00 en vez de 10.40): ¿divide tu fórmula dos enteros, como gcent * 9 / 5? Una división de dos int se queda solo con la parte entera. El libro multiplica por 1.8: `{statement}`.")
catalogue(trap_tempchart_int_result
  en "Your Fahrenheit values have lost their decimals (-11.00 for -11.20, 0.00 for -0.40): is the result of convertir, or gfahr, an int? An int holds whole numbers only. The book has `{statement}` and `{statement2}`."
  es "Tus valores Fahrenheit han perdido los decimales (-11.00 en vez de -11.20, 0.00 en vez de -0.40): ¿es un int el resultado de convertir, o gfahr? Un int solo guarda números enteros. El libro tiene `{statement}` y `{statement2}`.")
catalogue(trap_tempchart_int_variable
  en "Your Fahrenheit values are whole numbers with no decimals (-11 for -11.20): is GradosFahrenheit an int? fixed and setprecision change how a float or a double is written, never an int. The book has `{statement}`."
  es "Tus valores Fahrenheit son números enteros, sin decimales (-11 en vez de -11.20): ¿es GradosFahrenheit un int? fixed y setprecision cambian cómo se escribe un float o un double, nunca un int. El libro tiene `{statement}`.")

catalogue(trap_gridmax_minimum
  en "Your largest value is {yours}, the smallest of your table, whose largest is {largest}: is the comparison the wrong way round (< for >)? The book has `{statement}`."
  es "Tu valor máximo es {yours}, el menor de tu tabla, cuyo mayor valor es {largest}: ¿está al revés la comparación (< en vez de >)? El libro tiene `{statement}`.")
catalogue(trap_gridmax_last_value
  en "Your largest value is {yours}, the last of your table, whose largest is {largest}: does a ; end the if? if (...); does nothing, and the assignment after it then runs for every value. The book has `{statement}`, with no ;."
  es "Tu valor máximo es {yours}, el último de tu tabla, cuyo mayor valor es {largest}: ¿termina el if con un ;? if (...); no hace nada, y la asignación que lo sigue se ejecuta entonces para todos los valores. El libro tiene `{statement}`, sin ;.")
catalogue(trap_gridmax_first_value
  en "Your largest value is {yours}, the first of your table, whose largest is {largest}: does max ever change? max == ... compares and stores nothing, and matriz2d[fila][col] = max stores the other way round. The book has `{statement}`."
  es "Tu valor máximo es {yours}, el primero de tu tabla, cuyo mayor valor es {largest}: ¿cambia max alguna vez? max == ... compara y no guarda nada, y matriz2d[fila][col] = max guarda al revés. El libro tiene `{statement}`.")
catalogue(trap_gridmax_int_max
  en "Your largest value is written {yours}, a whole number with no decimals, where the largest of your table is {largest}: is max an int? An int keeps only the whole part, and fixed and setprecision never change how it is written. The book has `{statement}`."
  es "Tu valor máximo se escribe {yours}, un número entero sin decimales, y el mayor de tu tabla es {largest}: ¿es max un int? Un int solo guarda la parte entera, y fixed y setprecision nunca cambian cómo se escribe. El libro tiene `{statement}`.")
catalogue(trap_gridmax_not_halved
  en "Your values are whole numbers up to {largest}: twice the book's, which are halves from 0.00 to 9.50. Is the division by 2.0 missing? The book has `{statement}`."
  es "Tus valores son números enteros hasta {largest}: el doble de los del libro, que van de 0.00 a 9.50 de medio en medio. ¿Falta la división entre 2.0? El libro tiene `{statement}`.")
catalogue(trap_gridmax_remainder_10
  en "Your values are the book's, but 5.00 less where the book's are 5.00 or more: is the remainder taken with 10 instead of 20 (rand() % 10)? The book has `{statement}`."
  es "Tus valores son los del libro, pero con 5.00 menos donde los del libro valen 5.00 o más: ¿se toma el resto entre 10 en vez de entre 20 (rand() % 10)? El libro tiene `{statement}`.")
catalogue(trap_gridmax_by_columns
  en "Your table holds the book's values, but placed column by column: are the two loops that fill it swapped? In the book the loop over the rows is the outer one, `{statement}`, and the loop over the columns the inner one, `{statement2}`."
  es "Tu tabla tiene los valores del libro, pero colocados columna a columna: ¿están intercambiados los dos bucles que la rellenan? En el libro el bucle de las filas es el exterior, `{statement}`, y el de las columnas el interior, `{statement2}`.")
catalogue(trap_gridmax_no_width
  en "Your values run into one another, with no blank between them: is setw(7) missing? It gives each value a field of 7 characters, filled with blanks before the number, and lasts for one value only, so it goes before each one. The book has `{statement}`."
  es "Tus valores van pegados unos a otros, sin ningún espacio entre ellos: ¿falta setw(7)? Da a cada valor un campo de 7 caracteres, rellenado con espacios delante del número, y solo vale para un valor, así que va delante de cada uno. El libro tiene `{statement}`.")
catalogue(trap_gridmax_shape
  en "Your table has 10 rows of 5 values, the book's 5 rows of 10: are filas and columnas swapped? The book has `{statement}` and `{statement2}`."
  es "Tu tabla tiene 10 filas de 5 valores, y la del libro 5 filas de 10: ¿están intercambiados filas y columnas? El libro tiene `{statement}` y `{statement2}`.")

catalogue(trap_doubler_not_doubled
  en "Your values are not doubled: 10 20 30 40 is the array as it was set. Is the call `{statement}` missing, or after the loop that prints? Or does mult2 compute matrizX[i] * 2 without storing it? The book has `{statement2}`."
  es "Tus valores no están duplicados: 10 20 30 40 es el array tal como se inicializó. ¿Falta la llamada `{statement}`, o está después del bucle que escribe? ¿O calcula mult2 matrizX[i] * 2 sin guardarlo? El libro tiene `{statement2}`.")
catalogue(trap_doubler_plus
  en "Your values are 2 more, not twice as much (12 for 10): did you type + instead of * in mult2? On a Spanish keyboard, + and * share a key. The book has `{statement}`."
  es "A tus valores se les suma 2, en vez de duplicarlos (12 para el 10): ¿has escrito + en vez de * en mult2? En el teclado español, + y * comparten tecla. El libro tiene `{statement}`.")
catalogue(trap_doubler_first_kept
  en "Only your first value, 10, is not doubled: does the loop of mult2 start at 1? Indexes count from 0: the book has `{statement}`."
  es "Solo tu primer valor, el 10, no está duplicado: ¿empieza en 1 el bucle de mult2? Los índices empiezan en 0: el libro tiene `{statement}`.")
catalogue(trap_doubler_last_kept
  en "Only your last value, 40, is not doubled: does the loop of mult2 stop one step early (i < n - 1), or does main hand it one element fewer (nElementos - 1)? The book has `{statement}` and `{statement2}`."
  es "Solo tu último valor, el 40, no está duplicado: ¿se detiene el bucle de mult2 una vuelta antes (i < n - 1), o le pasa main un elemento menos (nElementos - 1)? El libro tiene `{statement}` y `{statement2}`.")
catalogue(trap_doubler_list_short
  en "Your last value is 0, where the book's is 80: does the list that sets the array lack its last value, 40? An element that the list does not give is 0. The book has `{statement}`."
  es "Tu último valor es 0, y el del libro es 80: ¿le falta a la lista que inicializa el array su último valor, el 40? Un elemento que la lista no da vale 0. El libro tiene `{statement}`.")
catalogue(trap_doubler_first_missing
  en "Your line lacks the first value, 20: does the loop that prints start at 1? Indexes count from 0: the book has `{statement}`."
  es "A tu línea le falta el primer valor, el 20: ¿empieza en 1 el bucle que escribe? Los índices empiezan en 0: el libro tiene `{statement}`.")
catalogue(trap_doubler_last_missing
  en "Your line lacks the last value, 80: does the loop that prints stop one step early? The book has `{statement}`."
  es "A tu línea le falta el último valor, el 80: ¿se detiene una vuelta antes el bucle que escribe? El libro tiene `{statement}`.")
catalogue(trap_doubler_index_1
  en "Every value on your line is 40, the second element: is your index the digit 1 where the book has the letter i? The book has `{statement}`."
  es "Todos los valores de tu línea son 40, el segundo elemento: ¿has puesto como índice el número 1 donde el libro tiene la letra i? El libro tiene `{statement}`.")
catalogue(trap_doubler_no_blank
  en "Your numbers run into one another (20406080): is the blank after each one missing? The book prints a blank after every number, the last one too: `{statement}`."
  es "Tus números van pegados (20406080): ¿falta el espacio detrás de cada uno? El libro escribe un espacio detrás de cada número, también del último: `{statement}`.")
catalogue(trap_doubler_indexes
  en "Your line holds 0 1 2 3, the indexes, not the values: does it print i instead of a[i]? The book has `{statement}`."
  es "Tu línea tiene 0 1 2 3, los índices, no los valores: ¿escribe i en vez de a[i]? El libro tiene `{statement}`.")

# ---------------------------------------------------------------------------------------
# The run target (the project's CMakeLists.txt): its headings, in the configured language

catalogue(run_heading
  en "Running the programs in the order of the book"
  es "Ejecutando los programas en el orden del libro")
catalogue(run_chapter
  en "== Chapter {chapter}: {name} =="
  es "== Capítulo {chapter}: {name} ==")

# ---------------------------------------------------------------------------------------
# check-mine (tools/check_mine.cmake): the reader's own programs in mis-programas/

catalogue(mine_checking
  en "Checking your own programs in {folder}"
  es "Comprobando tus propios programas en {folder}")
catalogue(mine_heading
  en "== {name}: {files} =="
  es "== {name}: {files} ==")
catalogue(mine_no_programs
  en "There is no program of yours in {folder}. Put there your version of a program of the book, named after it: langtour.cpp, dotleader.cpp, oddsum.cpp, tempchart.cpp, gridmax.cpp or doubler.cpp (or a folder such as dotleader/ with your main.cpp in it), and run this again."
  es "No hay ningún programa tuyo en {folder}. Pon ahí tu versión de un programa del libro, con su nombre: langtour.cpp, dotleader.cpp, oddsum.cpp, tempchart.cpp, gridmax.cpp o doubler.cpp (o una carpeta como dotleader/ con tu main.cpp dentro), y vuelve a ejecutar la orden.")
catalogue(mine_taken_txt
  en "{file}: taken as your {name}. Its name ends in .txt, which Notepad adds and Windows Explorer hides: rename it {renamed}."
  es "{file}: se usa como tu {name}. Su nombre termina en .txt, que añade el Bloc de notas y que el Explorador de Windows oculta: cámbiale el nombre a {renamed}.")
catalogue(mine_not_taken_utf16
  en "{file}: not taken: it is saved as UTF-16, which compilers do not read. Save it as UTF-8 (in Notepad: File > Save as, Encoding: UTF-8)."
  es "{file}: se ignora: está guardado en UTF-16, que los compiladores no leen. Guárdalo en UTF-8 (en el Bloc de notas: Archivo > Guardar como, Codificación: UTF-8).")
catalogue(mine_not_taken_main_alone
  en "{file}: not taken: which program of the book is it? Name it after the program (dotleader.cpp), or put it in a folder of that name (dotleader/main.cpp)."
  es "{file}: se ignora: ¿qué programa del libro es? Ponle el nombre del programa (dotleader.cpp), o guárdalo en una carpeta con ese nombre (dotleader/main.cpp).")
catalogue(mine_not_taken_looks_like
  en "{file}: not taken: is it your {name}? Name it {name}.cpp: one file is taken for each program."
  es "{file}: se ignora: ¿es tu {name}? Llámalo {name}.cpp: de cada programa se usa un solo archivo.")
# The same, where the folder already has a file (or a folder) of that name.
catalogue(mine_not_taken_looks_like_taken
  en "{file}: not taken: is it your {name}? Only one file is used for each program, and for {name} it is {taken}: put your changes in that one."
  es "{file}: se ignora: ¿es tu {name}? De cada programa se usa un solo archivo, y el de {name} es {taken}: escribe tus cambios en ese.")
catalogue(mine_not_taken_unknown
  en "{file}: not taken: the book has no program named {stem}. Name your file after one of langtour, dotleader, oddsum, tempchart, gridmax and doubler."
  es "{file}: se ignora: el libro no tiene ningún programa llamado {stem}. Ponle a tu archivo el nombre de uno de estos: langtour, dotleader, oddsum, tempchart, gridmax o doubler.")
catalogue(mine_not_taken_not_source
  en "{file}: not taken: it is not a C++ source file. Save your program as {name}.cpp."
  es "{file}: se ignora: no es un archivo de código fuente C++. Guarda tu programa como {name}.cpp.")
catalogue(mine_not_taken_two
  en "{files}: two versions of {name}, so neither is taken: keep only one of them."
  es "{files}: dos versiones de {name}, así que se ignoran las dos: quédate solo con una.")
catalogue(mine_not_taken_empty_folder
  en "{folder}: not taken: the folder holds no .cpp file. Put your main.cpp in it."
  es "{folder}: se ignora: la carpeta no tiene ningún archivo .cpp. Pon tu main.cpp en ella.")
catalogue(mine_not_compiled
  en "{name}: {files} did not compile; the compiler's message is above. Mend the first error it names (the later ones often follow from it), then run this again."
  es "{name}: {files} no compila; el mensaje del compilador está arriba. Corrige el primer error que señala (los siguientes suelen ser consecuencia de él) y vuelve a ejecutar la orden.")
catalogue(mine_book_avoids
  en "    (the book's {name} avoids this warning with `{statement}`, which tells the compiler that this is done on purpose)"
  es "    (el {name} del libro evita este aviso a propósito con `{statement}`, que le indica al compilador que eso está hecho adrede)")
catalogue(mine_warnings_are_advice
  en "The compiler's warnings are advice: your program was built and checked all the same."
  es "Los avisos (warnings) del compilador son consejos: tu programa se ha compilado y comprobado igualmente.")
catalogue(mine_no_sanitizers
  en "This compiler has no AddressSanitizer here, so your programs are checked without it: a read past the end of an array may go unseen."
  es "Con este compilador no hay AddressSanitizer, así que tus programas se comprueban sin él: una lectura más allá del final de un array puede pasar inadvertida.")
catalogue(mine_no_symbolizer
  en "llvm-symbolizer was not found, so the sanitizer cannot name the lines of your file: install it (on Debian or Ubuntu, the package llvm)."
  es "No se encuentra llvm-symbolizer, así que el sanitizer no puede señalar las líneas de tu archivo: instálalo (en Debian o Ubuntu, el paquete llvm).")
catalogue(mine_configure_failed
  en "Your programs could not be prepared for building; CMake's message is above."
  es "No se han podido preparar tus programas para compilarlos; el mensaje de CMake está arriba.")
catalogue(mine_read_past_index
  en "{where}: your program read past the end of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa ha leído más allá del final de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_write_past_index
  en "{where}: your program wrote past the end of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa ha escrito más allá del final de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_use_past_index
  en "{where}: your program used an element past the end of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa ha usado un elemento más allá del final de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_read_before_index
  en "{where}: your program read before the start of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa ha leído antes del principio de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_write_before_index
  en "{where}: your program wrote before the start of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa ha escrito antes del principio de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_use_before_index
  en "{where}: your program used an element before the start of an array (index {index}, the array has {count} elements: 0 to {last})"
  es "{where}: tu programa ha usado un elemento antes del principio de un array (índice {index}, y el array tiene {count} elementos: del 0 al {last})")
catalogue(mine_read_past
  en "{where}: your program read past the end of an array"
  es "{where}: tu programa ha leído más allá del final de un array")
catalogue(mine_write_past
  en "{where}: your program wrote past the end of an array"
  es "{where}: tu programa ha escrito más allá del final de un array")
catalogue(mine_read_before
  en "{where}: your program read before the start of an array"
  es "{where}: tu programa ha leído antes del principio de un array")
catalogue(mine_write_before
  en "{where}: your program wrote before the start of an array"
  es "{where}: tu programa ha escrito antes del principio de un array")
catalogue(mine_array_declared
  en "  The array is {array}, declared on line {line}."
  es "  El array es {array}, declarado en la línea {line} de tu código.")
catalogue(mine_wild_pointer
  en "{where}: your program used memory that is not its own: does a loop go one step past the end of an array, or a pointer point nowhere?"
  es "{where}: tu programa ha usado memoria que no es suya: ¿da algún bucle una vuelta de más sobre un array, o hay un puntero que no apunta a nada?")
catalogue(mine_used_after_delete
  en "{where}: your program used memory after giving it back (delete)"
  es "{where}: tu programa ha usado memoria después de liberarla (delete)")
catalogue(mine_memory_other
  en "{where}: your program broke memory ({kind})"
  es "{where}: tu programa ha corrompido la memoria ({kind})")
catalogue(mine_overflow
  en "{where}: a calculation went past the largest value its type can hold ({what})"
  es "{where}: un cálculo se ha pasado del mayor valor que cabe en su tipo ({what})")
catalogue(mine_divide_by_zero
  en "{where}: your program divided an integer by zero"
  es "{where}: tu programa ha dividido un entero entre cero")
catalogue(mine_undefined
  en "{where}: your program did something the language leaves undefined (undefined behaviour: {what})"
  es "{where}: tu programa ha hecho algo que el lenguaje deja sin definir (comportamiento indefinido: {what})")
catalogue(mine_sanitizer_report
  en "  The sanitizer's own report, shortened:"
  es "  El informe del propio sanitizer, abreviado:")
catalogue(mine_all_same PLURAL count
  en "Your program prints the book's text." "All {count} of your programs print the book's text."
  es "Tu programa escribe el texto del libro." "Tus {count} programas escriben el texto del libro.")
# check-mine's closing sentence: before CMake 3.29 it is the message of CMake's "CMake
# Error" lines, which CMake folds past about 76 columns, so it is kept short.
catalogue(mine_failed
  en "Not yet the book's (or not built): {names}."
  es "Programas que aún no escriben el texto del libro (o no compilan): {names}.")
catalogue(mine_unknown_language
  en "check-mine speaks en (English) and es (Spanish), not '{language}': configure the build again with -DCOMPARE_LANGUAGE=en or -DCOMPARE_LANGUAGE=es, or with -DCOMPARE_LANGUAGE= for your system's language."
  es "check-mine solo admite los idiomas «en» (inglés) y «es» (español), no «{language}»: vuelve a configurar la compilación con -DCOMPARE_LANGUAGE=es o -DCOMPARE_LANGUAGE=en, o con -DCOMPARE_LANGUAGE= para el idioma de tu sistema.")
catalogue(mine_refused
  en "Some files were not taken (see above)."
  es "Algunos archivos se han ignorado (mira arriba).")

# ---------------------------------------------------------------------------------------
# Where a program runs: its own folder, the work folders, what it leaves behind

catalogue(work_parent_refused
  en "The folder where the check keeps its work, {folder}, is a link to another place (or not a folder), so the check does not use it: whatever is there could be lost. Remove it (a link: the link alone, not what it points to), or set the environment variable TMPDIR to another folder, and run this again."
  es "La carpeta donde la comprobación guarda su trabajo, {folder}, es un enlace a otro sitio (o no es una carpeta), así que la comprobación no la usa: podría perderse lo que haya allí. Bórrala (si es un enlace, borra solo el enlace, no aquello a lo que apunta), o pon en la variable de entorno TMPDIR la ruta de otra carpeta, y vuelve a ejecutar la orden.")
catalogue(work_parent_unusable
  en "The check cannot keep its work in {folder}: that folder belongs to another user, or cannot be made there. Set the environment variable TMPDIR to a folder of your own, and run this again."
  es "La comprobación no puede guardar su trabajo en {folder}: esa carpeta es de otro usuario, o no se puede crear ahí. Pon en la variable de entorno TMPDIR la ruta de una carpeta tuya y vuelve a ejecutar la orden.")
catalogue(failure_work_parent
  en "compare.cmake: nothing was checked (see above)."
  es "compare.cmake: no se ha comprobado nada (mira más arriba).")
catalogue(failure_unstarted
  en "{name}: your program could not be started (see above)."
  es "{name}: tu programa no se ha podido poner en marcha (mira más arriba).")
catalogue(room_cannot_start_noexec
  en "'{program}' cannot be started: it is not marked as a program that may run (its x permission is missing, or its disk does not allow programs to run). Build it again, or give the program the compiler made."
  es "«{program}» no se puede poner en marcha: no está marcado como un programa que se pueda ejecutar (le falta el permiso x, o su disco no deja ejecutar programas). Vuelve a compilarlo, o indica el programa que ha generado el compilador.")
catalogue(room_cannot_start_emulator
  en "'{program}' was not started: the emulator given to start it, {emulator}, is not there. Install it, or give another one with -DCOMPARE_EMULATOR=... before -P."
  es "«{program}» no se ha puesto en marcha: el emulador indicado para ejecutarlo, {emulator}, no se encuentra. Instálalo, o indica otro con -DCOMPARE_EMULATOR=... antes de -P.")
catalogue(room_cannot_start_machine
  en "'{program}' is a program for another kind of processor than this computer's, so it cannot run here: build it here, with this computer's compiler, or give the emulator that runs it with -DCOMPARE_EMULATOR=... before -P."
  es "«{program}» es un programa para un tipo de procesador distinto del de este ordenador, así que aquí no se puede ejecutar: compílalo aquí, con el compilador de este ordenador, o indica el emulador que lo ejecuta con -DCOMPARE_EMULATOR=... antes de -P.")
catalogue(room_cannot_start_loader
  en "'{program}' cannot be started here: it needs {loader} to start, which this system does not have (was it built on another system, or with another C library?). Build it here, with this computer's compiler."
  es "«{program}» no se puede poner en marcha aquí: para arrancar necesita {loader}, que este sistema no tiene (¿se compiló en otro sistema, o con otra biblioteca de C?). Compílalo aquí, con el compilador de este ordenador.")
catalogue(room_files_left PLURAL count
  en "Your program left a file in the folder it ran in ({files}); it was removed. The book's programs write no file: does yours open one (with ofstream, fopen or system)?"
     "Your program left {count} files in the folder it ran in ({files}); they were removed. The book's programs write no file: does yours open one (with ofstream, fopen or system)?"
  es "Tu programa ha dejado un archivo en la carpeta donde se ha ejecutado ({files}); se ha borrado. Los programas del libro no escriben ningún archivo: ¿abre alguno tu programa (con ofstream, fopen o system)?"
     "Tu programa ha dejado {count} archivos en la carpeta donde se ha ejecutado ({files}); se han borrado. Los programas del libro no escriben ningún archivo: ¿abre alguno tu programa (con ofstream, fopen o system)?")
catalogue(room_processes_left PLURAL count
  en "Your program left a process running when it ended ({names}): it was stopped. The book's programs start no other program: does yours call fork, system or another program that keeps running?"
     "Your program left {count} processes running when it ended ({names}): they were stopped. The book's programs start no other program: does yours call fork, system or another program that keeps running?"
  es "Tu programa ha dejado un proceso en marcha al terminar ({names}): se ha detenido. Los programas del libro no ponen en marcha ningún otro programa: ¿llama tu programa a fork, a system o a otro programa que se queda en marcha?"
     "Tu programa ha dejado {count} procesos en marcha al terminar ({names}): se han detenido. Los programas del libro no ponen en marcha ningún otro programa: ¿llama tu programa a fork, a system o a otro programa que se queda en marcha?")
catalogue(room_full
  en "Your program was stopped: the files it wrote in the folder it ran in took more than {limit} KiB. The book's programs write no file: does your program have a loop that writes file after file?"
  es "La herramienta ha detenido tu programa: los archivos que ha escrito en la carpeta donde se ejecutaba ocupaban más de {limit} KiB. Los programas del libro no escriben ningún archivo: ¿hay en tu programa algún bucle que escriba un archivo tras otro?")

# ---------------------------------------------------------------------------------------
# check-mine: the files of the reader's folder that are not taken, and why

catalogue(mine_not_taken_empty
  en "{file}: not taken: your file is empty. Write your program in it and save it; if your editor was still saving it, run this again."
  es "{file}: se ignora: tu archivo está vacío. Escribe tu programa en él y guárdalo; si tu editor aún lo estaba guardando, vuelve a ejecutar la orden.")
catalogue(mine_not_taken_built
  en "{file}: not taken: it is a built program (what the compiler makes), not the source of your program, though its name is a source's. A compile such as `g++ {base} -o {base}` writes the program over your source: give the program another name (-o {name}), and save your source as {base} again."
  es "{file}: se ignora: es un programa ya compilado (lo que genera el compilador), no el código fuente de tu programa, aunque tenga nombre de código fuente. Una orden como `g++ {base} -o {base}` sobrescribe tu código fuente con el programa compilado: ponle otro nombre al programa (-o {name}) y vuelve a guardar tu código fuente como {base}.")
catalogue(mine_not_taken_too_big
  en "{file}: not taken: it holds {size} bytes, but a source here may hold {limit} KiB at most (the book's longest holds under 2,000 bytes). Is it the file you meant to save as your program?"
  es "{file}: se ignora: ocupa {size} bytes, pero aquí un código fuente puede ocupar {limit} KiB como máximo (el más largo del libro no llega a 2000 bytes). ¿Es el archivo que querías guardar como tu programa?")
catalogue(mine_not_taken_binary
  en "{file}: not taken: it is not a file of text, as a program's source is (it holds bytes that no editor writes). Is it the file you meant? Save your program's source under that name again."
  es "{file}: se ignora: no es un archivo de texto, como debe serlo el código fuente de un programa (contiene bytes que ningún editor escribe). ¿Es el archivo que querías? Vuelve a guardar tu código fuente con ese nombre.")
catalogue(mine_not_taken_not_regular
  en "{file}: not taken: it is not a file of text but a pipe or a device, and those are not read. Save your program as a file of its own."
  es "{file}: se ignora: no es un archivo de texto, sino una tubería (pipe) o un dispositivo, y esos no se leen. Guarda tu programa como un archivo normal.")
catalogue(mine_not_taken_unreadable
  en "{file}: not taken: you are not allowed to read it (a file saved with sudo belongs to root). Make it yours again (with sudo chown), or save your program anew under that name."
  es "{file}: se ignora: no tienes permiso para leerlo (un archivo guardado con sudo es de root). Vuelve a hacerlo tuyo (con sudo chown) o guarda de nuevo tu programa con ese nombre.")
catalogue(mine_not_taken_broken_link
  en "{file}: not taken: it is a link to a file that is not there. Save your program under that same name, as a file of its own (not a link)."
  es "{file}: se ignora: es un enlace a un archivo que no existe. Guarda tu programa con ese mismo nombre, como un archivo normal (no como enlace).")
catalogue(mine_not_taken_copy
  en "{file}: not taken: by its name it is a copy of {original}, and built together the two would each bring a function main of their own. Delete the copy, or give it another name if it is another file of your program."
  es "{file}: se ignora: por su nombre parece una copia de {original}, y si se compilaran juntos, cada uno traería su propia función main. Borra la copia, o ponle otro nombre si es otro archivo de tu programa.")
catalogue(mine_not_taken_folder_named
  en "{folder}: not taken: it is a folder, and a program's source is a file. Save your program as the file {name}.cpp, or name this folder {name} (with your main.cpp in it)."
  es "{folder}: se ignora: es una carpeta, y el código fuente de un programa es un archivo. Guarda tu programa como el archivo {name}.cpp, o llama {name} a esta carpeta (con tu main.cpp dentro).")
catalogue(mine_not_taken_no_extension
  en "{file}: not taken: it is a file of text, not a built program, and its name lacks the .cpp extension that every C++ source has. Name it {name}.cpp."
  es "{file}: se ignora: es un archivo de texto, no un programa compilado, y a su nombre le falta la extensión .cpp que lleva todo código fuente C++. Llámalo {name}.cpp.")
catalogue(mine_passed_over_backup
  en "{file}: passed over, as an editor's backup copy."
  es "{file}: se pasa por alto, porque es una copia de seguridad de tu editor.")
catalogue(mine_no_file
  en "mine-{name}: there is no {name} of yours to build in {folder}. Put it there as {name}.cpp (or {name}/main.cpp), then build this again; if it is there, run check-mine and it will say why it is not taken."
  es "mine-{name}: no hay ningún {name} tuyo que compilar en {folder}. Ponlo ahí como {name}.cpp (o {name}/main.cpp) y vuelve a compilar; si ya está, ejecuta check-mine y te dirá por qué se ignora.")

# ---------------------------------------------------------------------------------------
# check-mine: the build folder, the build's limits, a second check-mine at once
catalogue(mine_build_is_your_folder
  en "The build folder {build} is your folder of programs. The book's programs built there would overwrite your files of the same name (oddsum, dotleader...), and cleaning the build would delete them, so nothing is built. Make the build in a folder of its own:\n  cmake -S {source} -B {suggested}"
  es "La carpeta de compilación {build} es tu carpeta de programas. Los programas del libro compilados ahí sobrescribirían tus archivos del mismo nombre (oddsum, dotleader...), y limpiar la compilación los borraría, así que no se compila nada. Compila en una carpeta aparte:\n  cmake -S {source} -B {suggested}")
catalogue(mine_build_is_your_program_folder
  en "The build folder {build} is the folder of your {name}, inside your folder of programs. The build would write its files among yours, and cleaning it would delete them, so nothing is built. Make the build in a folder of its own:\n  cmake -S {source} -B {suggested}"
  es "La carpeta de compilación {build} es la carpeta de tu {name}, dentro de tu carpeta de programas. La compilación escribiría sus archivos entre los tuyos, y limpiarla los borraría, así que no se compila nada. Compila en una carpeta aparte:\n  cmake -S {source} -B {suggested}")
catalogue(mine_build_left_behind
  en "CMake has already written two things of its own in {build}: the file CMakeCache.txt and the folder CMakeFiles. You may delete those two; everything else there is yours, and was not touched."
  es "CMake ya ha escrito dos cosas suyas en {build}: el archivo CMakeCache.txt y la carpeta CMakeFiles. Puedes borrar esas dos; todo lo demás que hay ahí es tuyo, y no se ha tocado.")
catalogue(mine_build_hash
  en "The path of the build folder {build} holds a #, which make and ninja read as the start of a comment: CMake would stop with an error further on. Make the build in a folder whose path holds no #:\n  cmake -S {source} -B {suggested}"
  es "La ruta de la carpeta de compilación {build} contiene un #, que make y ninja leen como el comienzo de un comentario: CMake se pararía con un error más adelante. Compila en una carpeta cuya ruta no contenga ningún #:\n  cmake -S {source} -B {suggested}")
catalogue(mine_build_hash_project
  en "The path of the project's folder {source} holds a #, which make and ninja read as the start of a comment: CMake would stop with an error further on. Move the project to a folder whose path holds no # (or rename the folder that has it), and build it there."
  es "La ruta de la carpeta del proyecto {source} contiene un #, que make y ninja leen como el comienzo de un comentario: CMake se pararía con un error más adelante. Mueve el proyecto a una carpeta cuya ruta no contenga ningún # (o cámbiale el nombre a la carpeta que lo tiene) y compílalo ahí.")
catalogue(mine_build_stopped PLURAL seconds
  en "{name}: building {files} took longer than {seconds} second, so it was stopped. A program of the book builds in a few seconds: does your file #include something that is not a header (a .cpp file, or a file that never ends)? Mend it, then run this again."
     "{name}: building {files} took longer than {seconds} seconds, so it was stopped. A program of the book builds in a few seconds: does your file #include something that is not a header (a .cpp file, or a file that never ends)? Mend it, then run this again."
  es "{name}: compilar {files} ha tardado más de {seconds} segundo, así que se ha detenido la compilación. Un programa del libro se compila en pocos segundos: ¿incluye tu archivo con #include algo que no es una cabecera (un archivo .cpp, o uno que no termina nunca)? Corrígelo y vuelve a ejecutar la orden."
     "{name}: compilar {files} ha tardado más de {seconds} segundos, así que se ha detenido la compilación. Un programa del libro se compila en pocos segundos: ¿incluye tu archivo con #include algo que no es una cabecera (un archivo .cpp, o uno que no termina nunca)? Corrígelo y vuelve a ejecutar la orden.")
catalogue(mine_lock_waiting PLURAL seconds
  en "Another check-mine is running on this build folder ({folder}): this one waits for it to end (for {seconds} second at most)."
     "Another check-mine is running on this build folder ({folder}): this one waits for it to end (for {seconds} seconds at most)."
  es "Hay otro check-mine en marcha sobre esta carpeta de compilación ({folder}): este espera a que termine (como máximo {seconds} segundo)."
     "Hay otro check-mine en marcha sobre esta carpeta de compilación ({folder}): este espera a que termine (como máximo {seconds} segundos).")
catalogue(mine_lock_timeout PLURAL seconds
  en "The other check-mine on this build folder did not end within {seconds} second, so this one stops without checking anything. Let the other one end (or close the window where it runs), then run this again."
     "The other check-mine on this build folder did not end within {seconds} seconds, so this one stops without checking anything. Let the other one end (or close the window where it runs), then run this again."
  es "El otro check-mine de esta carpeta de compilación no ha terminado en {seconds} segundo, así que este se detiene sin comprobar nada. Deja que termine el otro (o cierra la ventana en la que se ejecuta) y vuelve a ejecutar la orden."
     "El otro check-mine de esta carpeta de compilación no ha terminado en {seconds} segundos, así que este se detiene sin comprobar nada. Deja que termine el otro (o cierra la ventana en la que se ejecuta) y vuelve a ejecutar la orden.")

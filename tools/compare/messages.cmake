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
  en "'{given}' is a source or text file: give the program you built."
  es "'{given}' es un archivo de código o de texto: da el programa que has compilado.")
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
catalogue(same_layout
  en "{name}: the same layout as the book ({size}); the values were not compared, as {why}."
  es "{name}: la misma disposición que el libro ({size}); los valores no se han comparado, porque {why}.")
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
catalogue(failure_values
  en "{name}: your values cannot be the book's (see above)."
  es "{name}: tus valores no pueden ser los del libro (mira más arriba).")
catalogue(failure_differs
  en "{name}: your text differs from the book's (see above)."
  es "{name}: tu texto no es igual que el del libro (mira más arriba).")
catalogue(layout_only
  en "As {why}, only the layout is checked: the book's lines below are its layout filled with your values (d.d0 where they cannot be read)."
  es "Como {why}, solo se comprueba la disposición: las líneas del libro que ves abajo son su disposición rellena con tus valores (d.d0 donde no se pueden leer).")
catalogue(no_reference
  en "no gridmax_reference is built in {dir}/tests"
  es "no hay ningún gridmax_reference compilado en {dir}/tests")
catalogue(reference_failed
  en "the reference program {program} did not run ({status})"
  es "el programa de referencia {program} no se ha podido ejecutar ({status})")
catalogue(build_reference
  en "Build it with {build} to check the values too."
  es "Compílalo con {build} para comprobar también los valores.")
catalogue(configure_and_build_reference
  en "Make a build of this project there with {configure}, then build it with {build} to check the values too."
  es "Prepara allí una compilación de este proyecto con {configure} y compílalo después con {build} para comprobar también los valores.")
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

catalogue(no_halves
  en "None of your 50 values ends in .50, where the book's are halves from 0.00 to 9.50: a division of two integers, such as rand() % 20 / 2, drops the half; divide by 2.0."
  es "Ninguno de tus 50 valores termina en .50, y los del libro son mitades de 0.00 a 9.50: una división de dos enteros, como rand() % 20 / 2, pierde la mitad; divide entre 2.0.")
catalogue(exit_status
  en "Your program ended with exit status {status}. A program that worked ends with 0: return 0 at the end of main."
  es "Tu programa ha terminado con el código de salida {status}. Un programa que ha funcionado termina con 0: pon return 0 al final de main.")
catalogue(stopped PLURAL seconds
  en "Your program did not end within {seconds} second, and was stopped: does it wait for input, or repeat a loop forever?"
     "Your program did not end within {seconds} seconds, and was stopped: does it wait for input, or repeat a loop forever?"
  es "Tu programa no ha terminado en {seconds} segundo y se ha detenido: ¿espera que escribas algo, o repite un bucle sin fin?"
     "Tu programa no ha terminado en {seconds} segundos y se ha detenido: ¿espera que escribas algo, o repite un bucle sin fin?")
catalogue(crashed
  en "Your program did not end normally: {reason}."
  es "Tu programa no ha terminado con normalidad: {reason}.")
catalogue(standard_error
  en "Your program wrote to standard error, where the book's writes nothing:\n{text}"
  es "Tu programa ha escrito en el error estándar, donde el del libro no escribe nada:\n{text}")
catalogue(printed_nothing
  en "Your program printed nothing at all."
  es "Tu programa no ha escrito nada.")
catalogue(text_cut
  en "Your program printed more than {limit} bytes (the book's text has {lines} lines): check where your loop stops."
  es "Tu programa ha escrito más de {limit} bytes (el texto del libro tiene {lines} líneas): revisa dónde se detiene tu bucle.")
catalogue(nul_after_text PLURAL bytes
  en "After the book's whole text, yours has {bytes} byte more, a NUL byte (\\x00), which a terminal does not show. A NUL is what a '\\0' gives, or a char array printed past its end."
     "After the book's whole text, yours has {bytes} bytes more, starting with a NUL byte (\\x00), which a terminal does not show. A NUL is what a '\\0' gives, or a char array printed past its end."
  es "Después de todo el texto del libro, el tuyo tiene {bytes} byte más, un byte NUL (\\x00), que la terminal no muestra. Un NUL sale de un '\\0', o de un array de char escrito más allá de su final."
     "Después de todo el texto del libro, el tuyo tiene {bytes} bytes más, empezando por un byte NUL (\\x00), que la terminal no muestra. Un NUL sale de un '\\0', o de un array de char escrito más allá de su final.")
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
catalogue(line_extra
  en "Your line {line} is not in the book; the lines after it are the book's."
  es "Tu línea {line} no está en el libro; las líneas que la siguen son las del libro.")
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
catalogue(line_end_missing
  en "Your text does not end with a line end, where the book's line {line} has one: finish the line with endl or \"\\n\"."
  es "Tu texto no termina con un final de línea, y la línea {line} del libro sí lo tiene: acaba la línea con endl o \"\\n\".")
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
  en "Your line {line} writes {number}, in scientific notation, where the book writes fixed decimals: set fixed notation (fixed) before the numbers."
  es "Tu línea {line} escribe {number}, en notación científica, donde el libro escribe decimales fijos: pon la notación fija (fixed) antes de los números.")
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
  es "Aún no son como los del libro: {names}.")
catalogue(mine_refused
  en "Some files were not taken (see above)."
  es "Algunos archivos no se han tomado (mira arriba).")

# The words of tools/check_mine.cmake, in English and in Spanish: one entry a key, with
# the same placeholders {1}, {2}... in both texts.

set(mine_messages_en "")
set(mine_messages_es "")

# mine_message(key english spanish)
macro(mine_message key en es)
  set(mine_text_en_${key} "${en}")
  set(mine_text_es_${key} "${es}")
  list(APPEND mine_message_keys ${key})
endmacro()

mine_message(mine.heading
  "== {1}: {2} =="
  "== {1}: {2} ==")
mine_message(mine.no_programs
  "There is no program of yours in {1}. Put there your version of a program of the book, \
named after it: langtour.cpp, dotleader.cpp, oddsum.cpp, tempchart.cpp, gridmax.cpp or \
doubler.cpp (or a folder such as dotleader/ with your main.cpp in it), and run this again."
  "No hay ningún programa tuyo en {1}. Pon ahí tu versión de un programa del libro, con \
su nombre: langtour.cpp, dotleader.cpp, oddsum.cpp, tempchart.cpp, gridmax.cpp o \
doubler.cpp (o una carpeta como dotleader/ con tu main.cpp dentro), y vuelve a ejecutar \
esto.")
mine_message(mine.taken.txt
  "{1}: taken as your {2}. Its name ends in .txt, which your editor may hide: rename it {3}."
  "{1}: se toma como tu {2}. Su nombre termina en .txt, que tu editor puede ocultar: \
cámbiale el nombre a {3}.")
mine_message(mine.not_taken.utf16
  "{1}: not taken: it is saved as UTF-16, which compilers do not read. Save it as UTF-8 \
(in Notepad: File > Save as, Encoding: UTF-8)."
  "{1}: no se toma: está guardado en UTF-16, que los compiladores no leen. Guárdalo en \
UTF-8 (en el Bloc de notas: Archivo > Guardar como, Codificación: UTF-8).")
mine_message(mine.not_taken.main_alone
  "{1}: not taken: which program of the book is it? Name it after the program \
(dotleader.cpp), or put it in a folder of that name (dotleader/main.cpp)."
  "{1}: no se toma: ¿qué programa del libro es? Ponle el nombre del programa \
(dotleader.cpp), o guárdalo en una carpeta con ese nombre (dotleader/main.cpp).")
mine_message(mine.not_taken.looks_like
  "{1}: not taken: is it your {2}? Name it {2}.cpp: one file is taken for each program."
  "{1}: no se toma: ¿es tu {2}? Llámalo {2}.cpp: de cada programa se toma un solo \
archivo.")
mine_message(mine.not_taken.unknown
  "{1}: not taken: the book has no program named {2}. Name your file after one of \
langtour, dotleader, oddsum, tempchart, gridmax and doubler."
  "{1}: no se toma: el libro no tiene ningún programa llamado {2}. Ponle a tu archivo \
el nombre de uno de estos: langtour, dotleader, oddsum, tempchart, gridmax o doubler.")
mine_message(mine.not_taken.not_source
  "{1}: not taken: it is not a C++ source file. Save your program as {2}.cpp."
  "{1}: no se toma: no es un archivo de código C++. Guarda tu programa como {2}.cpp.")
mine_message(mine.not_taken.two
  "{1}: two versions of {2}, so neither is taken: keep only one of them."
  "{1}: dos versiones de {2}, así que no se toma ninguna: quédate solo con una.")
mine_message(mine.not_taken.empty_folder
  "{1}: not taken: the folder holds no .cpp file. Put your main.cpp in it."
  "{1}: no se toma: la carpeta no tiene ningún archivo .cpp. Pon tu main.cpp en ella.")
mine_message(mine.not_compiled
  "{1}: {2} did not compile; the compiler's message is above. Mend the first error it \
names (the later ones often follow from it), then run this again."
  "{1}: {2} no compila; el mensaje del compilador está arriba. Corrige el primer error \
que señala (los siguientes suelen venir de él) y vuelve a ejecutar esto.")
mine_message(mine.book_warning
  "    (the book's {1} gets this warning too: it is advice, not a slip of yours)"
  "    (el {1} del libro también recibe este aviso: es un consejo, no un fallo tuyo)")
mine_message(mine.warnings_are_advice
  "The compiler's warnings are advice: your program was built and checked all the same."
  "Los avisos (warnings) del compilador son consejos: tu programa se ha compilado y \
comprobado igualmente.")
mine_message(mine.no_sanitizers
  "This compiler has no AddressSanitizer here, so your programs are checked without it: a \
read past the end of an array may go unseen."
  "Este compilador no tiene AddressSanitizer aquí, así que tus programas se comprueban \
sin él: una lectura más allá del final de un array puede pasar inadvertida.")
mine_message(mine.no_symbolizer
  "llvm-symbolizer was not found, so the sanitizer cannot name the lines of your file: \
install it (on Debian or Ubuntu, the package llvm)."
  "No se encuentra llvm-symbolizer, así que el sanitizer no puede señalar las líneas de \
tu archivo: instálalo (en Debian o Ubuntu, el paquete llvm).")
mine_message(mine.configure_failed
  "Your programs could not be prepared for building; CMake's message is above."
  "No se han podido preparar tus programas para compilarlos; el mensaje de CMake está \
arriba.")
mine_message(mine.mem.read_past_index
  "{1}: your program read past the end of an array (index {2}, the array has {3} \
elements: 0 to {4})"
  "{1}: tu programa leyó más allá del final de un array (índice {2}, y el array tiene {3} \
elementos: del 0 al {4})")
mine_message(mine.mem.write_past_index
  "{1}: your program wrote past the end of an array (index {2}, the array has {3} \
elements: 0 to {4})"
  "{1}: tu programa escribió más allá del final de un array (índice {2}, y el array tiene \
{3} elementos: del 0 al {4})")
mine_message(mine.mem.use_past_index
  "{1}: your program used an element past the end of an array (index {2}, the array has \
{3} elements: 0 to {4})"
  "{1}: tu programa usó un elemento más allá del final de un array (índice {2}, y el \
array tiene {3} elementos: del 0 al {4})")
mine_message(mine.mem.read_before_index
  "{1}: your program read before the start of an array (index {2}, the array has {3} \
elements: 0 to {4})"
  "{1}: tu programa leyó antes del principio de un array (índice {2}, y el array tiene \
{3} elementos: del 0 al {4})")
mine_message(mine.mem.write_before_index
  "{1}: your program wrote before the start of an array (index {2}, the array has {3} \
elements: 0 to {4})"
  "{1}: tu programa escribió antes del principio de un array (índice {2}, y el array \
tiene {3} elementos: del 0 al {4})")
mine_message(mine.mem.use_before_index
  "{1}: your program used an element before the start of an array (index {2}, the array \
has {3} elements: 0 to {4})"
  "{1}: tu programa usó un elemento antes del principio de un array (índice {2}, y el \
array tiene {3} elementos: del 0 al {4})")
mine_message(mine.mem.read_past
  "{1}: your program read past the end of an array"
  "{1}: tu programa leyó más allá del final de un array")
mine_message(mine.mem.write_past
  "{1}: your program wrote past the end of an array"
  "{1}: tu programa escribió más allá del final de un array")
mine_message(mine.mem.read_before
  "{1}: your program read before the start of an array"
  "{1}: tu programa leyó antes del principio de un array")
mine_message(mine.mem.write_before
  "{1}: your program wrote before the start of an array"
  "{1}: tu programa escribió antes del principio de un array")
mine_message(mine.mem.declared
  "  The array is {1}, declared on line {2}."
  "  El array es {1}, declarado en la línea {2}.")
mine_message(mine.mem.wild
  "{1}: your program used memory that is not its own (a pointer that points nowhere?)"
  "{1}: tu programa usó memoria que no es suya (¿un puntero que no apunta a nada?)")
mine_message(mine.mem.freed
  "{1}: your program used memory after giving it back (delete)"
  "{1}: tu programa usó memoria después de devolverla (delete)")
mine_message(mine.mem.other
  "{1}: your program broke memory ({2})"
  "{1}: tu programa rompió la memoria ({2})")
mine_message(mine.ub.overflow
  "{1}: a calculation went past the largest value its type can hold ({2})"
  "{1}: un cálculo se pasó del mayor valor que cabe en su tipo ({2})")
mine_message(mine.ub.divide_by_zero
  "{1}: your program divided an integer by zero"
  "{1}: tu programa dividió un entero entre cero")
mine_message(mine.ub.other
  "{1}: your program did something the language leaves undefined ({2})"
  "{1}: tu programa hizo algo que el lenguaje deja sin definir ({2})")
mine_message(mine.sanitizer_report
  "  The sanitizer's own report, shortened:"
  "  El informe del propio sanitizer, abreviado:")
mine_message(mine.summary.all_same.one
  "Your program prints the book's text."
  "Tu programa escribe el texto del libro.")
mine_message(mine.summary.all_same.other
  "All {1} of your programs print the book's text."
  "Tus {1} programas escriben el texto del libro.")
mine_message(mine.summary.failed
  "Not yet the book's: {1}."
  "Aún no son como los del libro: {1}.")
mine_message(mine.summary.refused
  "Some files were not taken (see above)."
  "Algunos archivos no se han tomado (mira arriba).")

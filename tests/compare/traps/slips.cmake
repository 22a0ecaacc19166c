# The slips a reader retyping a program of the book plausibly makes, one row each: the
# program, the slip's name, the trap the compare tool must name for the text it prints,
# and the edits that turn the book's source into the slip's, each a text of the book's
# source (found there exactly once) and the text typed in its place. rebuild.cmake builds
# every slip and checks that it prints what was recorded in
# tools/compare/traps/<program>/<slip>.txt (the texts the traps compare with);
# check_traps.cmake shows those texts to the tool and checks its hint.
#
# slip(program name trap [book's typed]...)
#
# trap is the key of the trap's hint in the tool's catalogue, or "-" where the tool must
# name no trap. For gridmax, "key/key" gives it against the reference's text and against
# the layout alone, where the two differ. gridmax's row "book" has no edit: it is the
# book's own program, whose text the others are compared with.
#
# Left out, since what they print varies with the compiler, the options or the run: a
# loop that reads past an array (dotleader's i <= 5, doubler's i <= nElementos), a
# variable left without its value (oddsum's int i, suma = 0;), an address printed
# (langtour's &dato2, doubler's a), and a loop that never ends (oddsum's i =+ 2,
# tempchart's nGradosCentigrados + incremento;).

# oddsum: the sum of the odd numbers from 1 to 99.
slip(oddsum starts_at_0 trap_oddsum_even
  "int i = 1, suma = 0;" "int i = 0, suma = 0;")
slip(oddsum starts_at_2 trap_oddsum_even
  "int i = 1, suma = 0;" "int i = 2, suma = 0;")
slip(oddsum starts_at_3 trap_oddsum_without_1
  "int i = 1, suma = 0;" "int i = 3, suma = 0;")
slip(oddsum sum_starts_at_1 trap_oddsum_sum_from_1
  "int i = 1, suma = 0;" "int i = 1, suma = 1;")
slip(oddsum stops_before_99 trap_oddsum_without_99
  "while (i <= 99);" "while (i < 99);")
slip(oddsum stops_after_101 trap_oddsum_with_101
  "while (i <= 99);" "while (i <= 101);")
slip(oddsum bound_9 trap_oddsum_to_9
  "while (i <= 99);" "while (i <= 9);")
slip(oddsum test_reversed trap_oddsum_once
  "while (i <= 99);" "while (i >= 99);")
slip(oddsum steps_by_1 trap_oddsum_every_number
  "i += 2;" "i += 1;")
slip(oddsum i_plus_plus trap_oddsum_every_number
  "i += 2;" "i++;")
slip(oddsum times_for_plus_i trap_oddsum_powers
  "i += 2;" "i *= 2;")
slip(oddsum assigns_sum trap_oddsum_last_alone
  "suma += i;" "suma = i;")
slip(oddsum equals_plus trap_oddsum_last_alone
  "suma += i;" "suma =+ i;")
slip(oddsum times_for_plus trap_oddsum_zero
  "suma += i;" "suma *= i;")
slip(oddsum minus_for_plus trap_oddsum_negative
  "suma += i;" "suma -= i;")
slip(oddsum counts_terms trap_oddsum_count
  "suma += i;" "suma += 1;")
slip(oddsum adds_after_step trap_oddsum_step_first [[
        suma += i;
        i += 2;
]] [[
        i += 2;
        suma += i;
]])
slip(oddsum prints_i trap_oddsum_prints_i
  "cout << suma << endl;" "cout << i << endl;")
slip(oddsum bound_999 trap_oddsum_to_999
  "while (i <= 99);" "while (i <= 999);")
slip(oddsum sum_not_stored trap_oddsum_zero
  "suma += i;" "suma + i;")
slip(oddsum prints_in_loop_too trap_oddsum_in_loop
  "        i += 2;\n" "        i += 2;\n        cout << suma << endl;\n")
slip(oddsum prints_in_loop trap_oddsum_in_loop
  "        i += 2;\n" "        i += 2;\n        cout << suma << endl;\n" "    cout << suma << endl;\n\n" "\n")

# langtour: a reference, a string and one of its characters, a function, a class.
slip(langtour index_0 trap_langtour_index_0
  "char car = sTexto[1];" "char car = sTexto[0];")
slip(langtour index_2 trap_langtour_index_2
  "char car = sTexto[1];" "char car = sTexto[2];")
slip(langtour index_3 trap_langtour_index_3
  "char car = sTexto[1];" "char car = sTexto[3];")
slip(langtour car_int trap_langtour_code
  "char car = sTexto[1];" "int car = sTexto[1];")
slip(langtour car_cast trap_langtour_code
  "cout << car << endl;" "cout << static_cast<int>(car) << endl;")
slip(langtour quoted_dato2 trap_langtour_quoted
  "cout << dato2 << endl;" "cout << \"dato2\" << endl;")
slip(langtour quoted_sTexto trap_langtour_quoted
  "cout << sTexto << endl;" "cout << \"sTexto\" << endl;")
slip(langtour quoted_car trap_langtour_quoted
  "cout << car << endl;" "cout << \"car\" << endl;")
slip(langtour quoted_Apellidos trap_langtour_quoted
  "cout << Apellidos << endl;" "cout << \"Apellidos\" << endl;")
slip(langtour no_test_call trap_langtour_no_call
  "\n    Test();\n" "\n")
slip(langtour test_call_first trap_langtour_call_first
  "\n    Test();\n" "\n" "    int dato1 = 0;" "    Test();\n    int dato1 = 0;")
slip(langtour no_surname trap_langtour_empty_surname
  "    Apellidos = \"Zorbanel\";\n" "")
slip(langtour prints_before_set trap_langtour_empty_surname [[
    Apellidos = "Zorbanel";
    cout << Apellidos << endl;
]] [[
    cout << Apellidos << endl;
    Apellidos = "Zorbanel";
]])
slip(langtour prints_nombre trap_langtour_empty_surname
  "cout << Apellidos << endl;" "cout << Nombre << endl;")

# dotleader: a table with dot fill, two alignments and two decimals.
slip(dotleader starts_at_1 trap_dotleader_from_1
  "for (int i = 0;" "for (int i = 1;")
slip(dotleader stops_at_4 trap_dotleader_to_4
  "static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0])" "i < 4")
slip(dotleader no_fixed trap_dotleader_no_fixed
  "    cout << fixed;\n" "")
slip(dotleader fixed_after_loop trap_dotleader_no_fixed
  "    cout << fixed;\n" "" "             << endl;\n    }\n" "             << endl;\n    }\n\n    cout << fixed;\n")
slip(dotleader no_setprecision trap_dotleader_no_precision
  "<< setprecision(2) " "")
slip(dotleader precision_after trap_dotleader_precision_after
  "<< setprecision(2) << coef[i]" "<< coef[i] << setprecision(2)")
slip(dotleader fill_after_name trap_dotleader_fill_after
  "<< setfill('.') << prov[i]" "<< prov[i] << setfill('.')")
slip(dotleader columns_swapped trap_dotleader_swapped
  "<< prov[i]" "<< coef[i]" "<< setprecision(2) << coef[i]" "<< setprecision(2) << prov[i]")
slip(dotleader amount_index_1 trap_dotleader_index_1
  "<< coef[i]" "<< coef[1]")
slip(dotleader name_index_1 trap_dotleader_index_1
  "<< prov[i]" "<< prov[1]")

# tempchart: a Celsius-to-Fahrenheit table through the function convertir.
slip(tempchart no_start trap_tempchart_from_0
  "    nGradosCentigrados = INF;\n" "")
slip(tempchart inf_positive trap_tempchart_from_30
  "const int INF = -30;" "const int INF = 30;")
slip(tempchart starts_at_sup trap_tempchart_from_sup
  "nGradosCentigrados = INF;" "nGradosCentigrados = SUP;")
slip(tempchart bound_inf trap_tempchart_to_inf
  "while (nGradosCentigrados <= SUP)" "while (nGradosCentigrados <= INF)")
slip(tempchart test_reversed trap_tempchart_no_row
  "while (nGradosCentigrados <= SUP)" "while (nGradosCentigrados >= SUP)")
slip(tempchart no_conversion trap_tempchart_zeros
  "        GradosFahrenheit = convertir(nGradosCentigrados);\n" "")
slip(tempchart result_dropped trap_tempchart_zeros
  "GradosFahrenheit = convertir(nGradosCentigrados);" "convertir(nGradosCentigrados);")
slip(tempchart converts_after trap_tempchart_late [[
        GradosFahrenheit = convertir(nGradosCentigrados);

]] "" [[
        cout << setw(10) << setprecision(2) << GradosFahrenheit << " F\n";
]] [[
        cout << setw(10) << setprecision(2) << GradosFahrenheit << " F\n";
        GradosFahrenheit = convertir(nGradosCentigrados);
]])
slip(tempchart steps_first trap_tempchart_step_first [[
        nGradosCentigrados += incremento;
]] "" [[
        GradosFahrenheit = convertir(nGradosCentigrados);
]] [[
        nGradosCentigrados += incremento;
        GradosFahrenheit = convertir(nGradosCentigrados);
]])
slip(tempchart steps_before_print trap_tempchart_step_early [[
        nGradosCentigrados += incremento;
]] "" [[
        GradosFahrenheit = convertir(nGradosCentigrados);
]] [[
        GradosFahrenheit = convertir(nGradosCentigrados);
        nGradosCentigrados += incremento;
]])
slip(tempchart step_5 trap_tempchart_step_5
  "int incremento = 6;" "int incremento = 5;")
slip(tempchart comma_for_point trap_tempchart_comma
  "gcent * 1.8 + 32" "gcent * 1,8 + 32")
slip(tempchart plus_for_times trap_tempchart_plus
  "gcent * 1.8 + 32" "gcent + 1.8 + 32")
slip(tempchart minus_for_plus trap_tempchart_minus
  "gcent * 1.8 + 32" "gcent * 1.8 - 32")
slip(tempchart point_dropped trap_tempchart_18
  "gcent * 1.8 + 32" "gcent * 18 + 32")
slip(tempchart nine_fifths trap_tempchart_nine_fifths
  "gcent * 1.8 + 32" "gcent * 9 / 5 + 32")
slip(tempchart int_result trap_tempchart_int_result
  "float convertir(int gcent);" "int convertir(int gcent);" "float convertir(int gcent)\n" "int convertir(int gcent)\n")
slip(tempchart int_gfahr trap_tempchart_int_result
  "float gfahr;" "int gfahr;")
slip(tempchart int_fahrenheit trap_tempchart_int_variable
  "float GradosFahrenheit = 0;" "int GradosFahrenheit = 0;")

# gridmax: a table of pseudo-random halves and its largest value. What it prints follows
# the C library's rand: these texts are the GNU C library's.
slip(gridmax book -)
slip(gridmax minimum trap_gridmax_minimum
  "if (matriz2d[fila][col] > max)" "if (matriz2d[fila][col] < max)")
slip(gridmax if_semicolon trap_gridmax_last_value
  "if (matriz2d[fila][col] > max)" "if (matriz2d[fila][col] > max);")
slip(gridmax compares_for_assign trap_gridmax_first_value
  "max = matriz2d[fila][col];" "max == matriz2d[fila][col];")
slip(gridmax assigns_backwards trap_gridmax_first_value
  "max = matriz2d[fila][col];" "matriz2d[fila][col] = max;")
slip(gridmax int_max trap_gridmax_int_max
  "double max = 0;" "int max = 0;")
# The tool's general hint integer_division names this slip.
slip(gridmax int_division -
  "static_cast<double>(rand() % 20) / 2.0" "rand() % 20 / 2")
slip(gridmax remainder_10 trap_gridmax_remainder_10/-
  "rand() % 20" "rand() % 10")
slip(gridmax not_halved trap_gridmax_not_halved
  "static_cast<double>(rand() % 20) / 2.0" "static_cast<double>(rand() % 20)")
slip(gridmax no_width trap_gridmax_no_width
  "cout << fixed << setw(7) << setprecision(2)" "cout << fixed << setprecision(2)")
slip(gridmax filled_by_columns trap_gridmax_by_columns/- [[
    for (fila = 0; fila < filas; fila++)
        for (col = 0; col < columnas; col++)
            matriz2d]] [[
    for (col = 0; col < columnas; col++)
        for (fila = 0; fila < filas; fila++)
            matriz2d]])
slip(gridmax shape_swapped trap_gridmax_shape
  "const int filas = 5;" "const int filas = 10;" "const int columnas = 10;" "const int columnas = 5;")

# doubler: an array doubled in place by mult2, then printed.
slip(doubler no_call trap_doubler_not_doubled
  "    mult2(a, nElementos);\n" "")
slip(doubler product_not_stored trap_doubler_not_doubled
  "matrizX[i] = matrizX[i] * 2;" "matrizX[i] * 2;")
slip(doubler call_after_print trap_doubler_not_doubled
  "    mult2(a, nElementos);\n\n" "" "    cout << endl;\n" "    cout << endl;\n    mult2(a, nElementos);\n")
slip(doubler plus_for_times trap_doubler_plus
  "matrizX[i] * 2" "matrizX[i] + 2")
slip(doubler doubles_from_1 trap_doubler_first_kept
  "for (int i = 0; i < n; i++)" "for (int i = 1; i < n; i++)")
slip(doubler doubles_to_n_1 trap_doubler_last_kept
  "for (int i = 0; i < n; i++)" "for (int i = 0; i < n - 1; i++)")
slip(doubler hands_one_fewer trap_doubler_last_kept
  "mult2(a, nElementos);" "mult2(a, nElementos - 1);")
slip(doubler list_short trap_doubler_list_short
  "int a[4] = {10, 20, 30, 40};" "int a[4] = {10, 20, 30};")
slip(doubler prints_from_1 trap_doubler_first_missing
  "for (int i = 0; i < nElementos; i++)" "for (int i = 1; i < nElementos; i++)")
slip(doubler prints_to_n_1 trap_doubler_last_missing
  "for (int i = 0; i < nElementos; i++)" "for (int i = 0; i < nElementos - 1; i++)")
slip(doubler prints_index_1 trap_doubler_index_1
  "cout << a[i] << \" \";" "cout << a[1] << \" \";")
slip(doubler no_blank trap_doubler_no_blank
  "cout << a[i] << \" \";" "cout << a[i];")
slip(doubler prints_i trap_doubler_indexes
  "cout << a[i] << \" \";" "cout << i << \" \";")

# Slips that print the book's own text: the tool has nothing to say of them.
slip(oddsum tested_first -
  "do {" "while (i <= 99) {" "} while (i <= 99);" "}")
slip(oddsum stops_below_100 -
  "while (i <= 99);" "while (i < 100);")
slip(langtour copy_for_reference -
  "int &dato2 = dato1;" "int dato2 = dato1;")
slip(dotleader plain_bound -
  "static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0])" "i < 5")
slip(tempchart below_sup -
  "while (nGradosCentigrados <= SUP)" "while (nGradosCentigrados < SUP)")
slip(tempchart double_gfahr -
  "float gfahr;" "double gfahr;")
slip(gridmax greater_or_equal -
  "if (matriz2d[fila][col] > max)" "if (matriz2d[fila][col] >= max)")
slip(gridmax max_from_0 -
  "    max = matriz2d[0][0];\n" "")
slip(doubler times_assign -
  "matrizX[i] = matrizX[i] * 2;" "matrizX[i] *= 2;")

# check-mine's cases on the folder each of the reader's programs runs in. Included by
# CMakeLists.txt here, with its variables.
#
# rooms/: oddsum.cpp, right, then removes every file of its current folder; doubler.cpp,
# right, and writes salida.txt; langtour.cpp, right, and leaves a child that sleeps. Each
# run of his programs (the sanitizers' and the reader's check's) is in a folder of its
# own: check-mine, started from a folder of the reader's files, leaves them as they were
# (run_case.cmake, PLANT), and once it has ended no child of his is running.
# (Programs built for Windows start no child, and then all three print the book's text.)
set(rooms_status failure)
if(WIN32)
  set(rooms_status 0)
endif()
add_test(NAME mine.rooms
  COMMAND ${CMAKE_COMMAND} ${skip} -DMODE=driver -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
          -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/rooms -DWORK=${work}/rooms -DPLANT=ON
          -DWINDOWS_PROGRAMS=${WIN32} -DCOMPARE_LANGUAGE=en -DSTATUS=${rooms_status}
          -DCONFIG=$<CONFIG> -P ${run_case})
set_tests_properties(mine.rooms PROPERTIES FIXTURES_REQUIRED "${fixture}"
  FIXTURES_SETUP mine_rooms SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")
mine_expect(rooms removes_files HOLDS "oddsum: the same text as the book (1 line, 5 bytes)")
mine_expect(rooms file_left_named
  HOLDS "doubler: the same text as the book (1 line, 13 bytes)\nYour program left a file in the folder it ran in (salida.txt); it was removed.")
if(NOT WIN32)
  mine_expect(rooms child_stopped
    HOLDS "Your program left a process running when it ended (langtour): it was stopped.")
  mine_expect(rooms child_fails
    REGEX "Not yet the book's \\(or not built\\): langtour\\.")
endif()

# A project whose path holds an apostrophe (C:/Users/O'Brien): the sanitizers' options
# name their logs in the quotes the path lacks, and his programs print what they print.
set(apostrophe "${work}/O'Brien's files")
add_test(NAME mine.apostrophe
  COMMAND ${CMAKE_COMMAND} ${skip} -DMODE=driver -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
          -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/reader "-DWORK=${apostrophe}"
          -DCOMPARE_LANGUAGE=en -DSTATUS=failure -DCONFIG=$<CONFIG> -P ${run_case})
set_tests_properties(mine.apostrophe PROPERTIES FIXTURES_REQUIRED "${fixture}"
  FIXTURES_SETUP mine_apostrophe SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")
foreach(row "read_past_array|ON|HOLDS|folder/gridmax.cpp:24: your program read past the end of an array (index 10, the array has 10 elements: 0 to 9)"
            "prints|OFF|HOLDS|langtour: the same text as the book (5 lines, 20 bytes)")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 case)
  list(GET row 1 sanitizers)
  list(GET row 2 kind)
  list(GET row 3 text)
  set(args "-DOUTPUT=${apostrophe}/output.txt" "-D${kind}=${text}")
  if(sanitizers)
    list(APPEND args -DSANITIZERS=ON)
  endif()
  add_test(NAME mine.apostrophe.${case} COMMAND ${CMAKE_COMMAND} ${args} -P ${expect})
  set_tests_properties(mine.apostrophe.${case} PROPERTIES FIXTURES_REQUIRED mine_apostrophe
    SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")
endforeach()

# The sanitizers' logs in folders whose names hold quotes of both kinds, blanks, commas
# and colons, with the gridmax of that run (see sanitizer_paths.cmake).
add_test(NAME mine.sanitizer_paths
  COMMAND ${CMAKE_COMMAND} -DTOOL_DIR=${PROJECT_SOURCE_DIR}/tools
          "-DCHECK_DIR=${apostrophe}/check here" -DWORK=${work}/sanitizer_paths
          -DCONFIG=$<CONFIG> -P ${CMAKE_CURRENT_SOURCE_DIR}/sanitizer_paths.cmake)
set_tests_properties(mine.sanitizer_paths PROPERTIES FIXTURES_REQUIRED mine_apostrophe
  SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")

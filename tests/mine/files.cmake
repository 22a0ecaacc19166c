# check-mine's cases on the files of the reader's folder that are not what they seem:
# included by CMakeLists.txt here, with its variables. Each row is a case mine.files.<case>
# of files_case.cmake: a folder (a fixture of files/, and the files made at run time: those
# git cannot hold, and copies of the book's sources and of sample/), what check-mine must
# say of it and must not, and for the rows with
# PROJECT build, that the project's configure and its default build succeed all the same.

set(files_case ${CMAKE_CURRENT_SOURCE_DIR}/files_case.cmake)

# mine_files(case [FIXTURE dir] [MAKE kind:name...] [SAYS text...] [LACKS regex...]
#            [STATUS 0|failure] [LANGUAGE en|es] [FOLDER path] [BUILDS] [AS_ANOTHER]
#            [PROJECT build|targets] [GENERATOR name]): the case. BUILDS: check-mine builds
# and runs a program of the folder, which is not tried where the programs are built for
# another processor. GENERATOR: the project's build is made with it (by default as the
# suite's own build is made).
function(mine_files case)
  cmake_parse_arguments(PARSE_ARGV 1 arg "BUILDS;AS_ANOTHER"
    "FIXTURE;STATUS;LANGUAGE;FOLDER;PROJECT;GENERATOR" "MAKE;SAYS;LACKS")
  if(NOT DEFINED arg_LANGUAGE)
    set(arg_LANGUAGE en)
  endif()
  set(args -DWORK=${work}/files/${case} -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
      -DCOMPARE_LANGUAGE=${arg_LANGUAGE} -DPROGRAM=$<TARGET_FILE:langtour>)
  if(DEFINED arg_FIXTURE)
    list(APPEND args -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/files/${arg_FIXTURE})
  endif()
  foreach(var STATUS FOLDER)
    if(DEFINED arg_${var})
      list(APPEND args "-D${var}=${arg_${var}}")
    endif()
  endforeach()
  # A list goes to the runner in one argument: its items apart with "\;".
  foreach(var MAKE SAYS LACKS)
    if(DEFINED arg_${var})
      string(REPLACE ";" "\\;" items "${arg_${var}}")
      list(APPEND args "-D${var}=${items}")
    endif()
  endforeach()
  if(arg_AS_ANOTHER)
    list(APPEND args -DAS_ANOTHER=ON)
  endif()
  set(skip_args "")
  if(arg_BUILDS AND NOT skip STREQUAL "")
    set(skip_args "${skip}")
  endif()
  if(DEFINED arg_PROJECT)
    set(generator "${CMAKE_GENERATOR}")
    set(make_program "${CMAKE_MAKE_PROGRAM}")
    if(DEFINED arg_GENERATOR AND NOT arg_GENERATOR STREQUAL CMAKE_GENERATOR)
      set(generator "${arg_GENERATOR}")
      if(generator STREQUAL "Ninja")
        find_program(mine_ninja NAMES ninja ninja-build)
        set(make_program "${mine_ninja}")
      else()
        find_program(mine_make NAMES gmake make)
        set(make_program "${mine_make}")
      endif()
      if(NOT make_program)
        set(skip_args "-DSKIP=${generator}'s build tool is not here")
      elseif(NOT CMAKE_GENERATOR MATCHES "^(Unix Makefiles|Ninja)$")
        set(skip_args "-DSKIP=a build for ${generator} is tried where the suite's own is made with make or ninja")
      endif()
    endif()
    list(APPEND args -DPROJECT=${arg_PROJECT} -DSOURCE=${PROJECT_SOURCE_DIR}
      "-DGENERATOR=${generator}" "-DMAKE_PROGRAM=${make_program}"
      "-DCXX=${CMAKE_CXX_COMPILER}" -DFOUND_IN=${CMAKE_BINARY_DIR})
    if(NOT skip_project STREQUAL "")
      set(skip_args "${skip_project}")
    endif()
  endif()
  add_test(NAME mine.files.${case} COMMAND ${CMAKE_COMMAND} ${skip_args} ${args} -P ${files_case})
  set_tests_properties(mine.files.${case} PROPERTIES SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")
endfunction()

# What is not a source, told before it is opened: nothing reads a pipe, or more than the
# first bytes of a file over the limit, or of a built program.
mine_files(pipe MAKE fifo:doubler.cpp STATUS failure
  SAYS "folder/doubler.cpp: not taken: it is not a file of text but a pipe or a device")
mine_files(too_big MAKE big:oddsum.cpp STATUS failure
  SAYS "folder/oddsum.cpp: not taken: it holds 1048576 bytes, but a source here may hold 64 KiB at most")
mine_files(built FIXTURE built MAKE program:doubler.cpp STATUS failure
  SAYS "folder/doubler.cpp: not taken: it is a built program (what the compiler makes)"
       "A compile such as `g++ doubler.cpp -o doubler.cpp` writes the program over your source: give the program another name (-o doubler)"
       "folder/gridmax.cpp: not taken: it is a built program" # a Windows one
       "folder/tempchart.cpp: not taken: it is a built program" # a macOS one
  LACKS "UTF-16")
mine_files(not_text FIXTURE not_text STATUS failure
  SAYS "folder/oddsum.cpp: not taken: it is not a file of text, as a program's source is"
  LACKS "UTF-16")
mine_files(empty LANGUAGE es MAKE empty:oddsum.cpp bom:tempchart.cpp STATUS failure
  SAYS "folder/oddsum.cpp: se ignora: tu archivo está vacío"
       "folder/tempchart.cpp: se ignora: tu archivo está vacío"
  LACKS "undefined reference" "== oddsum")

# A file of his that cannot be read is named, and stops neither check-mine nor the book's
# build: a link to nothing, a file of root's (saved with sudo).
mine_files(broken_link MAKE link:doubler.cpp STATUS failure
  SAYS "folder/doubler.cpp: not taken: it is a link to a file that is not there")
mine_files(unreadable PROJECT build AS_ANOTHER FIXTURE right_oddsum MAKE unreadable:doubler.cpp
  STATUS failure
  SAYS "folder/doubler.cpp: not taken: you are not allowed to read it" "oddsum: the same text as the book")
mine_files(nothing_stops_the_build PROJECT build FIXTURE right_oddsum STATUS failure
  MAKE fifo:doubler.cpp link:gridmax.cpp empty:tempchart.cpp big:dotleader.cpp
       program:langtour.cpp
  SAYS "folder/doubler.cpp: not taken: it is not a file of text"
       "folder/gridmax.cpp: not taken: it is a link to a file that is not there"
       "folder/tempchart.cpp: not taken: your file is empty"
       "folder/dotleader.cpp: not taken: it holds 1048576 bytes"
       "folder/langtour.cpp: not taken: it is a built program"
       "oddsum: the same text as the book")

# Files beside his: each told as what it is, and only what is meant for a program taken.
mine_files(backups FIXTURE backups MAKE sample:oddsum.cpp:oddsum.cpp BUILDS STATUS 0
  SAYS "folder/oddsum.cpp~: passed over, as an editor's backup copy."
       "folder/oddsum.cpp.bak: passed over" "folder/oddsum.cpp.swp: passed over"
       "oddsum: the same text as the book"
  LACKS "Save your program as" "Some files were not taken")
mine_files(copy_in_folder BUILDS STATUS failure
  MAKE "book:doubler:doubler/main.cpp" "book:doubler:doubler/main - copia.cpp"
  SAYS "folder/doubler/main - copia.cpp: not taken: by its name it is a copy of main.cpp"
       "doubler: the same text as the book"
  LACKS "multiple definition")
mine_files(copy_alone MAKE "book:doubler:doubler/main - copia.cpp" BUILDS STATUS 0 # what it copies is not there
  SAYS "doubler: the same text as the book" LACKS "not taken")
mine_files(txt_in_folder STATUS failure
  MAKE book:doubler:doubler/main.cpp book:doubler:doubler/main.cpp.txt
  SAYS "folder/doubler/main.cpp.txt: two versions of doubler, so neither is taken"
  LACKS "== doubler" "taken as your doubler")
mine_files(txt_beside MAKE sample:oddsum.cpp:oddsum.cpp sample:oddsum.cpp:oddsum.cpp.txt
  STATUS failure
  SAYS "folder/oddsum.cpp.txt: two versions of oddsum, so neither is taken"
  LACKS "taken as your oddsum" "== oddsum")
mine_files(folder_named MAKE book:dotleader:dotleader.cpp/main.cpp STATUS failure
  SAYS "folder/dotleader.cpp/: not taken: it is a folder, and a program's source is a file. Save your program as the file dotleader.cpp, or name this folder dotleader")
mine_files(no_extension MAKE sample:oddsum.cpp:oddsum program:doubler STATUS failure
  SAYS "folder/oddsum: not taken: it is a file of text, not a built program" "Name it oddsum.cpp."
  LACKS "folder/doubler")

# A file whose name holds a program's: named after the program where that name is free;
# where a file of that name is there, taken or not, that one is named instead.
mine_files(looks_like_free MAKE sample:oddsum.cpp:oddsum2.cpp STATUS failure
  SAYS "folder/oddsum2.cpp: not taken: is it your oddsum? Name it oddsum.cpp: one file is taken for each program."
  LACKS "Only one file is used")
mine_files(looks_like_name_used MAKE empty:oddsum.cpp sample:oddsum.cpp:oddsum2.cpp STATUS failure
  SAYS "folder/oddsum2.cpp: not taken: is it your oddsum? Only one file is used for each program, and for oddsum it is "
       "folder/oddsum.cpp: put your changes in that one."
  LACKS "Name it oddsum.cpp")

# Brackets in the paths, which a glob reads as its own: his folder's and the copies'. What
# they match as a pattern, another folder beside them, is not his.
mine_files(brackets FOLDER "br[ack]et/mis programas" FIXTURE right_oddsum BUILDS STATUS 0
  SAYS "oddsum: the same text as the book" LACKS "doubler")

# Under make as under ninja, a file added after configuring builds with --target mine-NAME
# alone, and so does one that was empty then (caught in the middle of a save); before, the
# target says that there is no file. The folder's path holds brackets.
foreach(generator "Unix Makefiles" Ninja)
  string(REGEX REPLACE " .*" "" tool "${generator}")
  string(TOLOWER "${tool}" tool)
  mine_files(target_added_later_${tool} PROJECT targets GENERATOR "${generator}"
    FOLDER "br[ack]et" FIXTURE right_oddsum)
  mine_files(target_saved_later_${tool} PROJECT targets GENERATOR "${generator}"
    FOLDER "br[ack]et" MAKE empty:oddsum.cpp FIXTURE right_oddsum)
endforeach()

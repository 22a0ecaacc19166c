# check-mine's cases on its build: the build folder, the build's limits, a second
# check-mine at once. Included by CMakeLists.txt here, with its variables.

set(build_case ${CMAKE_CURRENT_SOURCE_DIR}/build_case.cmake)

# The project configured with a build folder it must refuse, before it makes anything
# there (see cmake/build_folder.cmake): his folder of programs, one of his NAME/ folders
# (in any case), a path with a #. A project inside his folder of documents, built in its
# own build folder, is his usual case and is built. Each row is a configure; a refused one
# ends before the compiler is looked for.
#
# A configure made for this machine, in every lane: with what CMake found of the compiler
# here, unless this build is made for another system.
#
# mine_build_folder(case reader_folder build_folder language allowed says)
function(mine_build_folder case mine build language allowed says)
  set(args -DMODE=folder -DSOURCE=${PROJECT_SOURCE_DIR} -DWORK=${work}/folder_${case}
      "-DMINE=${mine}" "-DBUILD=${build}" -DLANGUAGE=${language} "-DSAYS=${says}")
  if(NOT CMAKE_CROSSCOMPILING)
    list(APPEND args -DFOUND_IN=${CMAKE_BINARY_DIR})
  endif()
  if(allowed)
    list(APPEND args -DALLOWED=ON)
  endif()
  add_test(NAME mine.build_folder.${case} COMMAND ${CMAKE_COMMAND} ${args} -P ${build_case})
  set_tests_properties(mine.build_folder.${case} PROPERTIES
    SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")
endfunction()
set(left "CMake has already written two things of its own in")
#                 case                  his folder            build folder                  language allowed says
mine_build_folder(his_folder            "mis programas"       "mis programas"               en       OFF     "The build folder ${work}/folder_his_folder/mis programas is your folder of programs.")
mine_build_folder(his_folder_leftovers  "mis programas"       "mis programas"               en       OFF     "${left} ${work}/folder_his_folder_leftovers/mis programas: the file CMakeCache.txt and the folder CMakeFiles. You may delete those two")
mine_build_folder(his_program_folder    "mis programas"       "mis programas/Dotleader"     es       OFF     "La carpeta de compilación ${work}/folder_his_program_folder/mis programas/Dotleader es la carpeta de tu dotleader")
mine_build_folder(hash_in_path          "mis programas"       "clase #3/build"              en       OFF     "holds a #, which make and ninja read as the start of a comment")
mine_build_folder(project_in_documents  "Documentos"          "Documentos/ejemplos/build"   en       ON      "")

# A configure of check-mine's build that did not end (Ctrl-C, a full disk) leaves a cache
# without the build tool's files: the next check-mine must make the build again, and
# compile and check his changed file.
foreach(break makefile cache)
  add_test(NAME mine.recover_${break}
    COMMAND ${CMAKE_COMMAND} ${skip} -DMODE=recover
            -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
            -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/sample -DONLY=oddsum.cpp -DBREAK=${break}
            -DWORK=${work}/recover_${break} -P ${build_case})
  set_tests_properties(mine.recover_${break} PROPERTIES
    FIXTURES_SETUP mine_recover_${break} SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")
  mine_expect(recover_${break} checked_again
    REGEX "== oddsum: [^\n]*\noddsum: the same text as the book \\(1 line, 5 bytes\\)\n(.*\n)*--- check-mine ended with status 0\n$")
endforeach()

# PATH without sh, as some setups have it: make and ninja still start their commands with
# /bin/sh, and so does check-mine's shared build.
set(skip_no_sh "${skip}")
if(CMAKE_CROSSCOMPILING AND skip STREQUAL "")
  set(skip_no_sh "-DSKIP=the programs start through Wine, which looks for tools of its own on PATH")
endif()
add_test(NAME mine.no_sh_on_path
  COMMAND ${CMAKE_COMMAND} ${skip_no_sh} -DMODE=no_sh -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
          -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/sample -DONLY=oddsum.cpp
          -DWORK=${work}/no_sh_on_path -P ${build_case})
set_tests_properties(mine.no_sh_on_path PROPERTIES SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")

# A build that takes longer than its bound (6 seconds here: on a loaded machine of 2 cores
# a right program's compile took more than 2, beside the two that never end) is stopped,
# and said so; the programs beside it are checked all the same.
add_test(NAME mine.stopped
  COMMAND ${CMAKE_COMMAND} ${skip} -DMODE=stopped -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
          -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/sample -DWORK=${work}/stopped -P ${build_case})
set_tests_properties(mine.stopped PROPERTIES
  FIXTURES_SETUP mine_stopped SKIP_REGULAR_EXPRESSION "(^|\n)SKIPPED:")
set(stopped_words "took longer than 6 seconds, so it was stopped. A program of the book builds in a few seconds")
mine_expect(stopped busy_compiler REGEX "\ngridmax: [^\n]*/gridmax.cpp ${stopped_words}")
mine_expect(stopped waiting_compiler REGEX "\ndoubler: [^\n]*/doubler.cpp ${stopped_words}")
mine_expect(stopped others_checked HOLDS "oddsum: the same text as the book (1 line, 5 bytes)")
mine_expect(stopped not_as_not_compiled LACKS "did not compile|internal compiler error")
mine_expect(stopped failure_named HOLDS "Not yet the book's (or not built): gridmax, doubler.")

# A second check-mine on the same build, while a first one holds it: it says that it waits,
# and goes on once the first has ended; or, past its wait, stops with a plain message.
#            case       holds  waits  fixture    status
foreach(row "waits|3|60||0" "gives_up|60|1|sample|failure")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 case)
  list(GET row 1 hold)
  list(GET row 2 wait)
  list(GET row 3 fixture)
  list(GET row 4 status)
  set(fixture_arg "")
  if(NOT fixture STREQUAL "")
    set(fixture_arg -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/${fixture})
  endif()
  add_test(NAME mine.second_at_once_${case}
    COMMAND ${CMAKE_COMMAND} -DMODE=lock -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
            -DWORK=${work}/second_${case} -DHOLD=${hold} -DWAIT=${wait} ${fixture_arg}
            -DSTATUS=${status} -P ${build_case})
  set_tests_properties(mine.second_at_once_${case} PROPERTIES FIXTURES_SETUP mine_second_${case})
endforeach()
set(waiting "Another check-mine is running on this build folder ([^\n]*): this one waits for it to end")
# (After check-mine's heading, which names his folder.)
set(waiting "^Checking your own programs in [^\n]*\n${waiting}")
mine_expect(second_waits says_it_waits
  REGEX "${waiting} \\(for 60 seconds at most\\)\\.\nThere is no program of yours in ")
mine_expect(second_gives_up says_it_waits REGEX "${waiting} \\(for 1 second at most\\)\\.\n")
# Before CMake 3.29 the last sentence comes as CMake's error, its lines folded.
string(REPLACE " " "[ \n]+" stops "The other check-mine on this build folder did not end within 1 second, so this one stops without checking anything")
mine_expect(second_gives_up stops_plainly REGEX "${stops}" LACKS "== ")

# A build without the analyser, which reads what each program's build and run printed:
# check-mine says so in plain words, builds and checks nothing, and fails. Where the
# build's compiler cannot build it (its C++11 probe failed) it says that; where it can, the
# analyser is built first, and here that build fails.
#          case          probe  says
foreach(row "cannot_build|FALSE|\nThe check's analysis needs a compiler of C\\+\\+11 or newer, and this one cannot build it"
            "build_fails|TRUE|\nBuilding the check's analysis in [^\n]*/build first \\(only this once\\)\\.\\.\\.\nThe check's analysis could not be built in [^\n]*/build\\. What the build said:\n")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 case)
  list(GET row 1 probe)
  list(GET row 2 says)
  add_test(NAME mine.no_analyser_${case}
    COMMAND ${CMAKE_COMMAND} -DMODE=no_analyser -DSETTINGS=${CMAKE_BINARY_DIR}/mine/settings.cmake
            -DFIXTURE=${CMAKE_CURRENT_SOURCE_DIR}/sample -DWORK=${work}/no_analyser_${case}
            -DPROBE=${probe} -P ${build_case})
  set_tests_properties(mine.no_analyser_${case} PROPERTIES FIXTURES_SETUP mine_no_analyser_${case})
  mine_expect(no_analyser_${case} says REGEX "${says}")
  mine_expect(no_analyser_${case} nothing_checked LACKS "\n== ")
  mine_expect(no_analyser_${case} failure_named
    REGEX "Not yet the book's \\(or not built\\): [^\n]*oddsum[^\n]*\\.\n(.*\n)*--- check-mine ended with status [1-9]")
endforeach()

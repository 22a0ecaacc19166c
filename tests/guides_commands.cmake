# The commands the guides give a reader, each in the block after its mark, are the same in
# both guides and in mis-programas/README.md, but for the report's language:
#
#   cmake -DGUIDE_DIR=dir -P guides_commands.cmake
#
# - the run and the test command, the same in both guides;
# - the check-mine commands: the run command's configure step with the guide's language
#   added, then the build of check-mine (the two steps the mine.reader case takes), the
#   same in mis-programas/README.md, under "the check-mine commands (en)" and "(es)";
# - the compare command: the compare sample's own first line (which its case runs), with
#   NAME and EXECUTABLE in place of the program and its path;
# - the one-program commands, the same in both guides (the guides.one_program case runs
#   them).

include(${CMAKE_CURRENT_LIST_DIR}/guide_block.cmake)

set(problems "")
macro(differ what english spanish)
  if(NOT "${english}" STREQUAL "${spanish}")
    string(APPEND problems "The guides give different ${what}:\n"
      "  README.md:    ${english}  README.es.md: ${spanish}")
  endif()
endmacro()

foreach(what run test)
  guide_block(english "${GUIDE_DIR}/README.md" "<!-- the ${what} command -->" "```sh")
  guide_block(spanish "${GUIDE_DIR}/README.es.md" "<!-- the ${what} command -->" "```sh")
  differ("${what} commands" "${english}" "${spanish}")
  set(${what}_command "${english}")
endforeach()
string(REGEX MATCH "^[^\n]*" configure "${run_command}")

guide_block(one "${GUIDE_DIR}/README.md" "<!-- the one-program commands -->" "```sh")
guide_block(otro "${GUIDE_DIR}/README.es.md" "<!-- the one-program commands -->" "```sh")
differ("one-program commands" "${one}" "${otro}")

foreach(pair "README.md|en" "README.es.md|es")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 guide)
  list(GET pair 1 language)
  guide_block(mine "${GUIDE_DIR}/${guide}" "<!-- the check-mine commands -->" "```sh")
  set(wanted "${configure} -DCOMPARE_LANGUAGE=${language}\ncmake --build build --target check-mine\n")
  if(NOT mine STREQUAL wanted)
    string(APPEND problems "${guide}: the check-mine commands are not\n${wanted}but\n${mine}")
  endif()
  guide_block(folder "${GUIDE_DIR}/mis-programas/README.md"
    "<!-- the check-mine commands (${language}) -->" "```sh")
  if(NOT folder STREQUAL mine)
    string(APPEND problems "mis-programas/README.md gives other check-mine commands in "
      "${language} than ${guide}:\n${folder}")
  endif()

  guide_block(compare "${GUIDE_DIR}/${guide}" "<!-- the compare command -->" "```sh")
  guide_block(sample "${GUIDE_DIR}/${guide}" "<!-- the compare sample -->" "```")
  string(REGEX MATCH "^[^\n]*" ran "${sample}")
  string(REGEX REPLACE "^\\$ (.*) [a-z]+ [^ ]+$" "\\1 NAME EXECUTABLE\n" shape "${ran}")
  if(NOT compare STREQUAL shape OR NOT compare MATCHES "COMPARE_LANGUAGE=${language} ")
    string(APPEND problems "${guide}: the compare command\n${compare}is not the one its "
      "sample runs, in its language:\n${ran}\n")
  endif()
endforeach()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}")
endif()
message("Both guides: ${run_command}${test_command}")

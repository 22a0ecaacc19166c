# Both guides give the reader the same two commands, the one that builds and runs the
# programs and the one that tests them, each in the ```sh block after its mark:
#
#   cmake -DGUIDE_DIR=dir -P guides_commands.cmake

include(${CMAKE_CURRENT_LIST_DIR}/guide_block.cmake)

foreach(what run test)
  guide_block(english "${GUIDE_DIR}/README.md" "<!-- the ${what} command -->" "```sh")
  guide_block(spanish "${GUIDE_DIR}/README.es.md" "<!-- the ${what} command -->" "```sh")
  if(NOT english STREQUAL spanish)
    message(FATAL_ERROR "The guides give different ${what} commands:\n"
      "README.md:    ${english}README.es.md: ${spanish}")
  endif()
  message("Both guides: ${english}")
endforeach()

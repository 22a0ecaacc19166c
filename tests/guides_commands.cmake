# Both guides give the reader the same two commands, the one that builds and runs the
# programs and the one that tests them, each in the ```sh block after its mark:
#
#   cmake -DGUIDE_DIR=dir -P guides_commands.cmake

foreach(guide README.md README.es.md)
  file(READ "${GUIDE_DIR}/${guide}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  foreach(what run test)
    set(mark "<!-- the ${what} command -->\n```sh\n")
    string(FIND "${text}" "${mark}" start)
    if(start EQUAL -1)
      message(FATAL_ERROR "${guide} gives no ${what} command (a ```sh block after '<!-- the ${what} command -->')")
    endif()
    string(LENGTH "${mark}" length)
    math(EXPR start "${start} + ${length}")
    string(SUBSTRING "${text}" ${start} -1 rest)
    string(FIND "${rest}" "\n```" end)
    string(SUBSTRING "${rest}" 0 ${end} command)
    if(DEFINED first_${what})
      if(NOT command STREQUAL first_${what})
        message(FATAL_ERROR "The guides give different ${what} commands:\n"
          "README.md:    ${first_${what}}\n${guide}: ${command}")
      endif()
    else()
      set(first_${what} "${command}")
    endif()
  endforeach()
endforeach()
message("Both guides: ${first_run}\n              ${first_test}")

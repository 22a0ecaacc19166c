# ascii_sources.cmake on small sources, each with a byte planted or a line end of its own:
# it must pass the plain ones and name the file, the line and the byte of the others.
#
#   cmake -DWORK=dir -P ascii_sources_planted.cmake

cmake_minimum_required(VERSION 3.16)
set(check "${CMAKE_CURRENT_LIST_DIR}/ascii_sources.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/planted")
set(failures "")

# planted(name text expected): writes planted/<name>.cpp, whose bytes are text with each
# "<XX>" made the byte of hex XX, and checks it: expected is "" where the check must pass,
# and otherwise a regular expression that its output must match as it fails.
function(planted name text expected)
  while(text MATCHES "<([0-9A-F][0-9A-F])>")
    set(token "${CMAKE_MATCH_0}")
    math(EXPR code "0x${CMAKE_MATCH_1}")
    string(ASCII ${code} byte)
    string(REPLACE "${token}" "${byte}" text "${text}")
  endwhile()
  file(WRITE "${WORK}/planted/${name}.cpp" "${text}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -P "${check}" "planted/${name}.cpp"
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
    TIMEOUT 60)
  if(expected STREQUAL "" AND NOT rc EQUAL 0)
    string(APPEND failures "${name}: it fails, and should pass:\n${out}\n")
  elseif(NOT expected STREQUAL "" AND rc EQUAL 0)
    string(APPEND failures "${name}: it passes, and should fail saying '${expected}'\n")
  elseif(NOT expected STREQUAL "" AND NOT out MATCHES "${expected}")
    string(APPEND failures "${name}: its output does not say '${expected}':\n${out}\n")
  else()
    message("${name}: as expected")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

#       name        the file                                           what the check says
planted(plain       "int main() {<0A>    // x<0A>}<0A>"                 "")
planted(edges       "int main() {<0A><09>// ~ and a tab<0A>}<0A>"       "")
planted(crlf        "int main() {<0D><0A>    // x<0D><0A>}<0D><0A>"     "")
planted(no_last_lf  "int main() {<0A>}"                                 "")
planted(utf8        "int main() {<0A>    // comprobaci<C3><B3>n<0A>}<0A>"
  "planted/utf8.cpp:2: byte 18 of the line is 0xC3, which")
planted(latin1      "int main() {<0A>    // m<E1>ximo<0A>}<0A>"
  "planted/latin1.cpp:2: byte 9 of the line is 0xE1, which")
planted(two_lines   "int main() {<0A>    // a<C3><B1>o<0A>    // <C3><B1><0A>}<0A>"
  "planted/two_lines.cpp:2: byte 9 [^\n]*\nplanted/two_lines.cpp:3: byte 8 ")
planted(bom         "<EF><BB><BF>int main() {<0A>}<0A>"
  "planted/bom.cpp:1: byte 1 of the line is 0xEF, which")
planted(del         "int main() {<0A>    // x<7F><0A>}<0A>"
  "planted/del.cpp:2: byte 9 of the line is 0x7F, which")
planted(vtab        "int main() {<0B><0A>}<0A>"
  "planted/vtab.cpp:1: byte 13 of the line is 0x0B, which")
planted(lone_cr     "int main() {<0D>    // x<0A>}<0A>"
  "planted/lone_cr.cpp:1: byte 13 of the line is a CR with no LF after it")
planted(last_cr     "int main() {<0A>}<0D>"
  "planted/last_cr.cpp:2: byte 2 of the line is a CR with no LF after it")
planted(mixed       "int main() {<0A>    // x<0D><0A>}<0A>"
  "planted/mixed.cpp:2: the line ends in CR LF, and line 1 in LF alone")

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "ascii_sources.cmake went wrong:\n${failures}")
endif()

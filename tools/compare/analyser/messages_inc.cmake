# Writes the message table (../messages.cmake) as C++: one line
#   MESSAGE(key, "plural", "en", "en, plural", "es", "es, plural")
# a key, for catalogue.hpp. The build runs it when the table changes:
#
#   cmake -DOUTPUT=file -P messages_inc.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../catalogue.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../messages.cmake")

# literal(text out): text as a C++ string literal. Its bytes outside ASCII stay as they are
# (UTF-8; the compilers read the source as UTF-8, MSVC with /utf-8); "?" is escaped, so that
# no "??" is read as a trigraph.
function(literal text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "?" "\\?" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(lines "// Written by messages_inc.cmake from messages.cmake: change that table, not this.\n")
get_property(keys GLOBAL PROPERTY compare.keys)
foreach(key IN LISTS keys)
  get_property(plural GLOBAL PROPERTY compare.msg.${key}.plural)
  set(fields "${key}")
  literal("${plural}" field)
  string(APPEND fields ", ${field}")
  foreach(language en es)
    foreach(form one other)
      get_property(text GLOBAL PROPERTY compare.msg.${key}.${language}.${form})
      literal("${text}" field)
      string(APPEND fields ", ${field}")
    endforeach()
  endforeach()
  string(APPEND lines "MESSAGE(${fields})\n")
endforeach()
# Written only when it changes, so that what includes it is not built again for nothing.
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL lines)
  file(WRITE "${OUTPUT}" "${lines}")
endif()

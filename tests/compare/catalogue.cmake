# Checks the message catalogue of tools/compare.cmake:
#
#   cmake -DTOOL_DIR=tools [-DPLANTED=ON -DWORK=dir] -P catalogue.cmake
#
# Every key has an English and a Spanish text (two of each for a key with PLURAL), the two
# languages' texts hold the same placeholders, every key the tool's code says or hints
# is in the catalogue, and every key in it is used. With PLANTED, it checks instead that
# each slip of the table at the end, planted in a copy of the catalogue in WORK, is caught.

cmake_minimum_required(VERSION 3.16)
include("${TOOL_DIR}/compare/catalogue.cmake")

# catalogue_problems(catalogue sources out): what is wrong with the catalogue file and
# the keys used in the source files.
function(catalogue_problems catalogue sources out)
  # A new catalogue: forget the keys of the one before.
  get_property(old GLOBAL PROPERTY compare.keys)
  foreach(key IN LISTS old)
    foreach(property languages plural en.one en.other es.one es.other)
      set_property(GLOBAL PROPERTY compare.msg.${key}.${property} "")
    endforeach()
  endforeach()
  set_property(GLOBAL PROPERTY compare.keys "")
  include("${catalogue}")

  set(problems "")
  get_property(keys GLOBAL PROPERTY compare.keys)
  set(seen "")
  foreach(key IN LISTS keys)
    if(key IN_LIST seen)
      string(APPEND problems "the key '${key}' is in the catalogue twice\n")
    endif()
    list(APPEND seen ${key})
    get_property(plural GLOBAL PROPERTY compare.msg.${key}.plural)
    set(forms one)
    if(NOT plural STREQUAL "")
      set(forms one other)
    endif()
    foreach(language en es)
      foreach(form IN LISTS forms)
        get_property(given GLOBAL PROPERTY compare.msg.${key}.${language}.${form} SET)
        get_property(text GLOBAL PROPERTY compare.msg.${key}.${language}.${form})
        if(NOT given OR text STREQUAL "")
          if(form STREQUAL "one")
            string(APPEND problems "the key '${key}' has no ${language} text\n")
          else()
            string(APPEND problems "the key '${key}' has no ${language} plural\n")
          endif()
        endif()
      endforeach()
    endforeach()
    foreach(form IN LISTS forms)
      catalogue_placeholders(${key} en ${form} en_names)
      catalogue_placeholders(${key} es ${form} es_names)
      if(NOT en_names STREQUAL es_names)
        string(APPEND problems "the key '${key}' has other placeholders in en \
(${en_names}) than in es (${es_names})\n")
      endif()
    endforeach()
    if(NOT plural STREQUAL "")
      catalogue_placeholders(${key} en other names)
      if(NOT "{${plural}}" IN_LIST names)
        string(APPEND problems "the key '${key}' counts {${plural}}, which its plural lacks\n")
      endif()
    endif()
  endforeach()

  set(used "")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "(say|hint)\\(")
    foreach(line IN LISTS lines)
      if(line MATCHES "^ *#")
        continue()
      endif()
      string(REGEX MATCHALL "(^|[^a-z_])(say\\([^ )]+|hint\\() *[a-z0-9_]+" calls "${line}")
      foreach(call IN LISTS calls)
        string(REGEX REPLACE ".*[( ]([a-z0-9_]+)$" "\\1" key "${call}")
        list(APPEND used ${key})
        if(NOT key IN_LIST keys)
          get_filename_component(file "${source}" NAME)
          string(APPEND problems "${file} uses the key '${key}', which the catalogue lacks\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  foreach(key IN LISTS keys)
    if(NOT key IN_LIST used)
      string(APPEND problems "the key '${key}' is used nowhere\n")
    endif()
  endforeach()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# The project's configure says its refusal of a build folder from the catalogue too, and
# the run target's headings.
include("${TOOL_DIR}/compare/paths.cmake")
glob_escape("${TOOL_DIR}" tool_pattern)
file(GLOB sources "${tool_pattern}/compare.cmake" "${tool_pattern}/compare/*.cmake"
  "${tool_pattern}/check_mine.cmake")
list(APPEND sources "${TOOL_DIR}/../cmake/build_folder.cmake" "${TOOL_DIR}/../CMakeLists.txt")
list(REMOVE_ITEM sources "${TOOL_DIR}/compare/catalogue.cmake")

if(NOT PLANTED)
  catalogue_problems("${TOOL_DIR}/compare/messages.cmake" "${sources}" problems)
  if(NOT problems STREQUAL "")
    message(FATAL_ERROR "The message catalogue of compare.cmake is not whole:\n${problems}")
  endif()
  return()
endif()

# Each planted fault: the catalogue with one slip in it, or a source that uses a key it
# lacks, and the words that must report it.
#
#       fault               find                                    replace      reported
set(faults
  "no Spanish text|  es \"Tu programa no ha escrito nada.\")|)|the key 'printed_nothing' has no es text"
  "no Spanish plural|\n     \"La línea {line} del libro termina con {count} espacios que a la tuya le faltan: un espacio al final también forma parte del texto.\")|)|the key 'trailing_blank_missing' has no es plural"
  "other placeholders|es \"Tu línea {line} no está|es \"Tu línea {linea} no está|the key 'line_extra' has other placeholders in en"
  "a key taken out|catalogue(fill_dots|catalogue(fill_points|fill_dots', which the catalogue lacks"
  "a key used, never added|||uses the key 'no_such_message', which the catalogue lacks")
file(READ "${TOOL_DIR}/compare/messages.cmake" catalogue)
set(missed "")
set(n 0)
foreach(fault IN LISTS faults)
  string(REPLACE "|" ";" fields "${fault}")
  list(GET fields 0 what)
  list(GET fields 1 find)
  list(GET fields 2 replace)
  list(GET fields 3 wanted)
  math(EXPR n "${n} + 1")
  set(planted_sources "${sources}")
  set(planted "${WORK}/messages-${n}.cmake")
  if(find STREQUAL "")
    file(WRITE "${planted}" "${catalogue}")
    file(WRITE "${WORK}/uses-${n}.cmake" "function(f)\n  say(text no_such_message)\nendfunction()\n")
    list(APPEND planted_sources "${WORK}/uses-${n}.cmake")
  else()
    string(FIND "${catalogue}" "${find}" at)
    if(at EQUAL -1)
      string(APPEND missed "${what}: the catalogue holds no '${find}' to change\n")
      continue()
    endif()
    string(REPLACE "${find}" "${replace}" changed "${catalogue}")
    file(WRITE "${planted}" "${changed}")
  endif()
  catalogue_problems("${planted}" "${planted_sources}" problems)
  string(FIND "${problems}" "${wanted}" at)
  if(at EQUAL -1)
    string(APPEND missed "${what}: not reported: ${wanted}\n  (reported: ${problems})\n")
  else()
    message("${what}: caught: ${wanted}")
  endif()
endforeach()
if(NOT missed STREQUAL "")
  message(FATAL_ERROR "The catalogue check missed a planted fault:\n${missed}")
endif()

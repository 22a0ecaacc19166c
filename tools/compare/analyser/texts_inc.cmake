# Writes the recorded texts of the programs' slips (the folder TEXTS: PROGRAM/SLIP.txt)
# as C++, for trap_text() in traps.cpp: each text an array of its bytes, then the table
# of them all. The build runs it at configure:
#
#   cmake -DTEXTS=folder -DOUTPUT=file -P texts_inc.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../paths.cmake") # glob_escape
get_filename_component(TEXTS "${TEXTS}" ABSOLUTE) # no ".." left for the glob to meet
glob_escape("${TEXTS}" pattern) # the project's folder may hold brackets
file(GLOB files RELATIVE "${TEXTS}" "${pattern}/*/*.txt")
list(SORT files)
set(arrays "")
set(rows "")
set(index 0)
foreach(file IN LISTS files)
  string(REGEX REPLACE "^([^/]+)/(.+)\\.txt$" "\\1;\\2" parts "${file}")
  list(GET parts 0 program)
  list(GET parts 1 slip)
  file(READ "${TEXTS}/${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
  if(size EQUAL 0)
    set(bytes "0")
  endif()
  string(APPEND arrays "const unsigned char text_${index}[] = {${bytes}};\n")
  string(APPEND rows "    {\"${program}\", \"${slip}\", text_${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  message(FATAL_ERROR "texts_inc.cmake: no recorded text in ${TEXTS}")
endif()
set(code "// Written by texts_inc.cmake from the recorded texts: change them, not this.\n")
string(APPEND code "${arrays}const RecordedText recorded_texts[] = {\n${rows}};\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL code)
  file(WRITE "${OUTPUT}" "${code}")
endif()

# The book's sources hold printable ASCII only, tabs and line ends aside:
#
#   cmake -P ascii_sources.cmake FILE...
#
# A byte outside it fails the check, which names the file, the line and the byte. MSVC
# reads a source without a BOM in the system's code page: UTF-8 letters are harmless on
# 1252, but a CJK code page warns (C4819), which EJEMPLOS_WERROR makes an error, and an
# old editor that opens the file as 1252 shows them garbled. So a comment is written
# without accents, and a letter the program prints is a byte escape ("\xE1").
#
# Lines end in LF, as git keeps them. A CR is taken only as a line end of a file whose
# every line ends in CR LF, as git writes a checkout on Windows with core.autocrlf.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../tools/compare/arguments.cmake") # script_arguments
script_arguments(files)
if(files STREQUAL "")
  message(FATAL_ERROR "Usage: cmake -P ascii_sources.cmake FILE...")
endif()

# lone_cr(var): appends to var the problem of a CR at cr_at on the line, with no LF after it.
macro(lone_cr var)
  string(APPEND ${var} "${file}:${line}: byte ${cr_at} of the line is a CR with no LF after it\n")
endmacro()

# problems_of(file out): a line "file:line: what" for each line of the file that holds a
# byte it may not, its first such byte; and one for its line ends if they are mixed.
function(problems_of file out)
  file(READ "${file}" hex HEX)
  string(TOLOWER "${hex}" hex)
  string(REGEX MATCHALL ".." bytes "${hex}")
  set(problems "")
  set(line 1)
  set(at 0)          # the place of the byte in its line, from 1
  set(told 0)        # the last line with a problem told
  set(cr_at "")      # the place of a CR not yet followed by a byte
  set(crlf_line "")  # the first line that ends in CR LF
  set(lf_line "")    # the first line that ends in LF alone
  set(lone_cr "")    # the problems of CRs with no LF after them
  foreach(byte IN LISTS bytes)
    math(EXPR at "${at} + 1")
    if(NOT cr_at STREQUAL "" AND NOT byte STREQUAL "0a")
      lone_cr(lone_cr)
    endif()
    if(byte STREQUAL "0a")
      if(cr_at STREQUAL "" AND lf_line STREQUAL "")
        set(lf_line ${line})
      elseif(NOT cr_at STREQUAL "" AND crlf_line STREQUAL "")
        set(crlf_line ${line})
      endif()
      math(EXPR line "${line} + 1")
      set(at 0)
      set(cr_at "")
    elseif(byte STREQUAL "0d")
      set(cr_at ${at})
    else()
      set(cr_at "")
      if(NOT byte MATCHES "^(09|[2-6][0-9a-f]|7[0-9a-e])$" AND NOT told EQUAL line)
        string(TOUPPER "${byte}" shown)
        string(APPEND problems
          "${file}:${line}: byte ${at} of the line is 0x${shown}, which is not printable ASCII\n")
        set(told ${line})
      endif()
    endif()
  endforeach()
  if(NOT cr_at STREQUAL "")
    lone_cr(lone_cr)
  endif()
  string(APPEND problems "${lone_cr}")
  if(NOT crlf_line STREQUAL "" AND NOT lf_line STREQUAL "")
    string(APPEND problems "${file}:${crlf_line}: the line ends in CR LF, and line ${lf_line} \
in LF alone: every line should end in LF alone, as git keeps them\n")
  endif()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

set(problems "")
foreach(file IN LISTS files)
  if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
    string(APPEND problems "${file}: there is no such file\n")
  else()
    problems_of("${file}" found)
    string(APPEND problems "${found}")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  # Told unwrapped, a line each, before the error that CMake folds to its width.
  message("${problems}")
  message(FATAL_ERROR "The book's sources are plain ASCII: write a comment's letters \
without their accents, and a letter the program prints as a byte escape such as \"\\xE1\".")
endif()
string(REPLACE ";" ", " files "${files}")
message("Plain ASCII: ${files}")

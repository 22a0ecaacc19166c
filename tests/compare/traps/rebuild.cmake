# Builds every slip of slips.cmake and checks that it prints the text recorded for it:
#
#   cmake [-DCOMPILERS=list] [-DOPTIONS=list] [-DWORK=dir] [-DRECORD=ON] [-DONLY=regex]
#         -P rebuild.cmake
#
# COMPILERS  the compilers, each a command with its options, e.g. "g++;clang++ -stdlib=libc++"
#            (default: c++)
# OPTIONS    the options each slip is built with by each compiler, one build per entry
#            (default: "-O0;-O2")
# WORK       the folder for the sources and programs (default: slips, in the current folder)
# RECORD     write the text each slip prints as its recorded text, instead of checking it
# ONLY       a regular expression: only the slips whose <program>.<name> it matches
#
# A slip's source is the book's program with the slip's edits made in it. Each build runs
# once, and the first twice; every run must print the same text and end within 5 seconds.
# A slip whose text varies from run to run, or with the compiler or its options, fails:
# its text depends on what happens to lie in memory, and it has no place in the table.
# gridmax's texts are those of the GNU C library's rand: where the book's own gridmax
# prints another text than its recorded one, that row fails, and the other gridmax slips
# are not checked.

cmake_minimum_required(VERSION 3.16)

get_filename_component(here "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)
get_filename_component(source_dir "${here}/../../.." ABSOLUTE)
set(texts_dir "${source_dir}/tools/compare/traps") # what the slips printed, recorded
include("${source_dir}/tools/compare/paths.cmake") # glob_escape
if(NOT DEFINED COMPILERS)
  set(COMPILERS c++)
endif()
if(NOT DEFINED OPTIONS)
  set(OPTIONS -O0 -O2)
endif()
if(NOT DEFINED WORK)
  set(WORK slips)
endif()
get_filename_component(WORK "${WORK}" ABSOLUTE)
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/empty" "")

set(failures "")
set(checked 0)
set(rows "")

# fail(slip why): records a failure of the slip.
macro(fail slip why)
  message("${slip}: FAILED: ${why}")
  string(APPEND failures "  ${slip}: ${why}\n")
endmacro()

# book_source(program out): the path of the book's program.
function(book_source program out)
  glob_escape("${source_dir}" pattern)
  file(GLOB found "${pattern}/Ejemplos/*/${program}/main.cpp")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# texts_of(name source out problem): builds source with every compiler and option, runs
# each build, and sets out to the hex of what they printed, or problem to what went wrong.
function(texts_of name source out problem)
  set(${problem} "" PARENT_SCOPE)
  set(first "")
  set(first_from "")
  set(build 0)
  foreach(compiler IN LISTS COMPILERS)
    separate_arguments(command UNIX_COMMAND "${compiler}")
    foreach(option IN LISTS OPTIONS)
      math(EXPR build "${build} + 1")
      set(exe "${WORK}/${name}.${build}")
      execute_process(COMMAND ${command} ${option} "${source}" -o "${exe}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log TIMEOUT 120)
      if(NOT rc EQUAL 0)
        set(${problem} "${compiler} ${option} did not build it:\n${log}" PARENT_SCOPE)
        return()
      endif()
      set(runs 1)
      if(build EQUAL 1)
        set(runs 2)
      endif()
      foreach(run RANGE 1 ${runs})
        # Bounded like every run of a program: 5 s, and 1 MiB into each of its files
        # (blocks of 512 bytes for sh).
        execute_process(COMMAND sh -c "ulimit -f 2048 && exec \"$0\"" "${exe}"
          INPUT_FILE "${WORK}/empty"
          OUTPUT_FILE "${exe}.${run}.out" ERROR_FILE "${exe}.${run}.err" RESULT_VARIABLE rc
          TIMEOUT 5)
        file(READ "${exe}.${run}.err" err LIMIT 4096)
        set(from "${compiler} ${option}, run ${run}")
        if(NOT rc STREQUAL "0" OR NOT err STREQUAL "")
          set(${problem} "built with ${from}, it ended with '${rc}' and stderr '${err}'"
            PARENT_SCOPE)
          return()
        endif()
        file(READ "${exe}.${run}.out" hex HEX)
        if(first_from STREQUAL "")
          set(first "${hex}")
          set(first_from "${from}")
          set(first_file "${exe}.${run}.out")
        elseif(NOT hex STREQUAL first)
          set(${problem} "it prints one text built with ${first_from} and another with \
${from}: what it prints varies, and it has no place in the table" PARENT_SCOPE)
          return()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${first}" PARENT_SCOPE)
  set(first_file "${first_file}" PARENT_SCOPE)
endfunction()

# slip(program name trap book's typed ...): one row of slips.cmake, checked.
function(slip program name trap)
  set(slip "${program}.${name}")
  set(rows "${rows};${program}/${name}.txt" PARENT_SCOPE)
  if(DEFINED ONLY AND NOT slip MATCHES "${ONLY}")
    return()
  endif()
  if(program STREQUAL "gridmax" AND NOT name STREQUAL "book" AND NOT RECORD AND other_libc)
    message("${slip}: not checked, as gridmax.book prints another text")
    return()
  endif()
  math(EXPR checked "${checked} + 1")
  set(checked ${checked} PARENT_SCOPE)
  book_source(${program} book)
  file(READ "${book}" text)
  # ARGV<n>, not ARGN: an edit may hold a ";" or be empty, which a list would lose.
  math(EXPR odd "(${ARGC} - 3) % 2")
  if(odd)
    fail(${slip} "its edits are not pairs of a book's text and a typed one")
    set(failures "${failures}" PARENT_SCOPE)
    return()
  endif()
  set(i 3)
  while(i LESS ARGC)
    math(EXPR j "${i} + 1")
    set(find "${ARGV${i}}")
    set(typed "${ARGV${j}}")
    string(FIND "${text}" "${find}" at)
    string(FIND "${text}" "${find}" at_last REVERSE)
    if(at EQUAL -1 OR NOT at EQUAL at_last)
      fail(${slip} "the book's source does not hold exactly one \"${find}\"")
      set(failures "${failures}" PARENT_SCOPE)
      return()
    endif()
    string(REPLACE "${find}" "${typed}" text "${text}")
    math(EXPR i "${i} + 2")
  endwhile()
  file(WRITE "${WORK}/${program}/${name}.cpp" "${text}")
  texts_of("${program}/${name}" "${WORK}/${program}/${name}.cpp" hex problem)
  set(recorded "${texts_dir}/${program}/${name}.txt")
  if(NOT problem STREQUAL "")
    fail(${slip} "${problem}")
  elseif(RECORD)
    # Copied as the program wrote it, so that every byte is kept, a NUL too.
    file(MAKE_DIRECTORY "${texts_dir}/${program}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${first_file}" "${recorded}")
    message("${slip}: recorded")
  elseif(NOT EXISTS "${recorded}")
    fail(${slip} "nothing is recorded for it in ${recorded}")
  else()
    file(READ "${recorded}" expected HEX)
    if(hex STREQUAL expected)
      message("${slip}: prints what was recorded")
    else()
      file(READ "${first_file}" now LIMIT 300)
      file(READ "${recorded}" was LIMIT 300)
      fail(${slip} "it no longer prints what was recorded in ${recorded}.
    It prints:\n${now}
    Recorded:\n${was}")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# gridmax's book program first: when it does not print its recorded text, this host's C
# library is not the one the texts were recorded with.
set(other_libc FALSE)
if(NOT RECORD)
  book_source(gridmax book)
  file(COPY "${book}" DESTINATION "${WORK}/gridmax-book")
  texts_of(gridmax-book "${WORK}/gridmax-book/main.cpp" hex problem)
  file(READ "${texts_dir}/gridmax/book.txt" recorded HEX)
  if(problem STREQUAL "" AND NOT hex STREQUAL recorded)
    set(other_libc TRUE)
  endif()
endif()

include("${here}/slips.cmake")

# A recorded text with no row is left over from a slip taken out of the table.
glob_escape("${texts_dir}" pattern)
file(GLOB texts RELATIVE "${texts_dir}" "${pattern}/*/*.txt")
foreach(text IN LISTS texts)
  if(NOT text IN_LIST rows)
    string(APPEND failures "  ${text}: recorded, but no slip of slips.cmake prints it\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "Of ${checked} slips, these failed:\n${failures}")
endif()
if(RECORD)
  message("The texts of ${checked} slips are recorded.")
else()
  message("All ${checked} slips print what was recorded for them.")
endif()

# What langtour's notes show of its class constant, made real with one compiler in one
# standard:
#
#   cmake -DCOMPILER=g++ -DCOMPILER_PATH=/usr/bin/g++ -DSTANDARD=98|03|...|23|default
#         -DTRANSCRIPT_VERSION=12 -DTRANSCRIPT_LINKER=2.40 -DTRANSCRIPT_PROCESSOR=x86_64
#         -DHOST_PROCESSOR=x86_64 -DPROJECT_DIR=dir -DSOURCE=Ejemplos/Cap02/langtour/main.cpp -DNOTES=dir
#         -DEXPECTED=langtour.txt -DHOST_SYSTEM=Linux -DWORK=dir [-DSH=sh]
#         -P langtour_link.cmake
#
# With the notes' two lines added after the statement that prints UnaClase::v, the
# notes' command for COMPILER (in their link-error transcript, run in a copy of the
# project's folders in WORK, with -std=c++STANDARD added unless it is "default"):
#   - fails to link without optimisation, and prints the transcript's lines for that
#     compiler, once the parts that change from build to build are set aside: the
#     temporary object's name and the offsets after ".text+". The transcript is of the
#     compiler's major version TRANSCRIPT_VERSION with GNU ld TRANSCRIPT_LINKER, on a
#     TRANSCRIPT_PROCESSOR host; with other versions or another processor, whose words
#     may differ, the output must hold the transcript's line
#     of the undefined reference, the other builds are made all the same, and then the
#     case skips, saying that the words were not compared;
#   - links with -O2, and the program prints its text and 16 once more;
#   - links without optimisation once the notes' definition line follows the class, and
#     the program prints the same.
# Both notes must give the same blocks. A COMPILER that is not installed, or that knows
# no flag for STANDARD, and a host other than Linux, whose linker words it otherwise, make
# the case skip.
#
# Every compile and every run is bounded in time, and, where a POSIX shell can set the
# limit, in what it may write to a file.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../guide_block.cmake")

set(compile_time 120)   # seconds a compile may take, on a loaded machine too
set(run_time 20)        # seconds a run of the program may take
set(compile_blocks 4096)
set(run_blocks 128)

macro(skip why)
  skipped("${why}")
  return()
endmacro()

# fail(summary [label text]...): ends the case as failed, each text shown under its label.
function(fail summary)
  set(shown "")
  set(rest ${ARGN})
  while(rest)
    list(POP_FRONT rest label text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" "\n  | " text "${text}")
    string(APPEND shown "${label}\n  | ${text}\n")
  endwhile()
  if(NOT shown STREQUAL "")
    message("${shown}")
  endif()
  message(FATAL_ERROR "${summary}")
endfunction()

if(NOT HOST_SYSTEM STREQUAL "Linux")
  skip("the notes show the link error as the GNU linker words it on Linux; this host is ${HOST_SYSTEM}")
endif()
if(NOT COMPILER_PATH OR NOT EXISTS "${COMPILER_PATH}")
  skip("${COMPILER} is not installed")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/tmp")

# The blocks, each after its marker, the same in both notes: the variable that takes it,
# the marker, the block's opening fence.
set(blocks
  "the_two_lines|<!-- notes.langtour_link: the two lines -->|```cpp"
  "the_link_error|<!-- notes.langtour_link: the link error -->|```"
  "the_definition|<!-- notes.langtour_link: the definition -->|```cpp")
foreach(block IN LISTS blocks)
  string(REPLACE "|" ";" block "${block}")
  list(GET block 0 var)
  list(GET block 1 mark)
  list(GET block 2 fence)
  guide_block(english "${NOTES}/README.md" "${mark}" "${fence}")
  guide_block(spanish "${NOTES}/README.es.md" "${mark}" "${fence}")
  if(NOT english STREQUAL spanish)
    fail("langtour's notes give different blocks after ${mark}"
      "${NOTES}/README.md:" "${english}" "${NOTES}/README.es.md:" "${spanish}")
  endif()
  set(${var} "${english}")
endforeach()

# The notes say after which statement the two lines go.
set(statement "cout << UnaClase::v << endl;")
foreach(note README.md README.es.md)
  file(READ "${NOTES}/${note}" text)
  string(FIND "${text}" "`${statement}`" at)
  if(at EQUAL -1)
    fail("${NOTES}/${note} no longer says that the two lines go after `${statement}`")
  endif()
endforeach()

# The transcript's part for this compiler: its command, after "$ ", and the lines below
# it up to the next command.
set(command "")
set(transcript "")
set(in_part FALSE)
string(REGEX REPLACE "\n$" "" lines "${the_link_error}")
string(REPLACE ";" "\\;" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\$ (.*)$")
    set(words "${CMAKE_MATCH_1}")
    separate_arguments(words UNIX_COMMAND "${words}")
    list(GET words 0 first)
    set(in_part FALSE)
    if(first STREQUAL COMPILER)
      set(in_part TRUE)
      set(command "${words}")
    endif()
  elseif(in_part)
    string(APPEND transcript "${line}\n")
  endif()
endforeach()
if(command STREQUAL "")
  fail("langtour's notes show no run of ${COMPILER} in the link error" "the block:"
    "${the_link_error}")
endif()
if(NOT SOURCE IN_LIST command)
  fail("the notes' command for ${COMPILER} does not build ${SOURCE}: ${command}")
endif()
list(REMOVE_AT command 0)

# How a compile or a run is started where there is a POSIX shell: bounded in what it
# writes to a file. Every one is bounded in time as well.
set(bounded "")
if(SH)
  set(bounded "${SH}" -c "ulimit -f \"$1\" && shift && exec \"$@\"" sh)
endif()
set(probe_limit "")
if(bounded)
  set(probe_limit ${bounded} ${compile_blocks})
endif()
file(WRITE "${WORK}/probe.cpp" "int main() { return 0; }\n")

# The flag that names the standard: the later name first, then the name this compiler's
# older versions know it by (clang 16 and older take C++23 only as c++2b).
set(std_flag "")
if(NOT STANDARD STREQUAL "default")
  set(names c++${STANDARD})
  if(STANDARD STREQUAL "20")
    list(APPEND names c++2a)
  elseif(STANDARD STREQUAL "23")
    list(APPEND names c++2b)
  endif()
  foreach(name IN LISTS names)
    execute_process(COMMAND ${probe_limit} "${COMPILER_PATH}" -std=${name} -fsyntax-only "${WORK}/probe.cpp"
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT ${compile_time})
    if(rc STREQUAL "0")
      set(std_flag -std=${name})
      break()
    endif()
  endforeach()
  if(std_flag STREQUAL "")
    skip("${COMPILER} knows no flag for C++${STANDARD} (tried: ${names})")
  endif()
endif()

# The versions of the compiler and of the linker it runs, against the transcript's.
execute_process(COMMAND ${probe_limit} "${COMPILER_PATH}" -dumpversion OUTPUT_VARIABLE version
  ERROR_QUIET TIMEOUT ${compile_time})
string(STRIP "${version}" version)
string(REGEX MATCH "^[0-9]+" major "${version}")
execute_process(COMMAND ${probe_limit} "${COMPILER_PATH}" -Wl,--version "${WORK}/probe.cpp" -o "${WORK}/probe"
  OUTPUT_VARIABLE linker ERROR_VARIABLE linker TIMEOUT ${compile_time})
string(REGEX MATCH "GNU ld [^\n]*" linker "${linker}")
set(same_tools FALSE)
if(major STREQUAL TRANSCRIPT_VERSION AND linker MATCHES " ${TRANSCRIPT_LINKER}$"
   AND HOST_PROCESSOR STREQUAL TRANSCRIPT_PROCESSOR)
  set(same_tools TRUE)
endif()
if(linker STREQUAL "")
  set(linker "a linker that is not GNU ld")
endif()

# The book's source with the notes' two lines after the statement, and with the
# definition line after the class as well.
file(READ "${PROJECT_DIR}/${SOURCE}" book)
string(FIND "${book}" "${statement}" at)
if(at EQUAL -1)
  fail("${SOURCE} has no statement `${statement}`")
endif()
string(SUBSTRING "${book}" ${at} -1 rest)
string(FIND "${rest}" "\n" end)
math(EXPR end "${at} + ${end} + 1")
string(SUBSTRING "${book}" 0 ${end} head)
string(SUBSTRING "${book}" ${end} -1 tail)
set(with_lines "${head}${the_two_lines}${tail}")

string(FIND "${with_lines}" "class UnaClase" at)
if(at EQUAL -1)
  fail("${SOURCE} has no class UnaClase")
endif()
string(SUBSTRING "${with_lines}" ${at} -1 rest)
string(FIND "${rest}" "\n};" end)
if(end EQUAL -1)
  fail("${SOURCE}: the class UnaClase has no line `};` that ends it")
endif()
math(EXPR end "${at} + ${end} + 4")
string(SUBSTRING "${with_lines}" 0 ${end} head)
string(SUBSTRING "${with_lines}" ${end} -1 tail)
set(with_definition "${head}${the_definition}${tail}")

# The compiles of the notes' command write in plain English words, as the transcript
# does, with their temporary files in the case's folder. Not where that folder's path
# holds a %: clang reads each % of its temporary file's name as a place for a random
# character, and then cannot make the file ("unable to make temporary file").
set(tmpdir "TMPDIR=${WORK}/tmp")
if(WORK MATCHES "%")
  set(tmpdir "")
endif()
set(plain "${CMAKE_COMMAND}" -E env --unset=CLICOLOR_FORCE --unset=GCC_COLORS
          LC_ALL=C LANG=C LANGUAGE= ${tmpdir})

# build(var source_text flags...): the compile of the notes' command, with flags added,
# in a copy of the project's folders in WORK; var_rc, var_out (stdout and stderr
# together) are set.
function(build var text)
  set(project "${WORK}/${var}")
  file(REMOVE_RECURSE "${project}")
  file(WRITE "${project}/${SOURCE}" "${text}")
  set(limit "")
  if(bounded)
    set(limit ${bounded} ${compile_blocks})
  endif()
  execute_process(COMMAND ${plain} ${limit} "${COMPILER_PATH}" ${command} ${ARGN}
    WORKING_DIRECTORY "${project}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
    TIMEOUT ${compile_time})
  set(${var}_rc "${rc}" PARENT_SCOPE)
  set(${var}_out "${out}" PARENT_SCOPE)
endfunction()

# prints(var what): the program that build(var) made prints the book's text and 16 again,
# and ends with status 0.
function(prints var what)
  set(langtour "${WORK}/${var}/langtour")
  if(NOT EXISTS "${langtour}")
    fail("${what}: the build made no program ${langtour}")
  endif()
  set(limit "")
  if(bounded)
    set(limit ${bounded} ${run_blocks})
  endif()
  execute_process(COMMAND ${limit} "${langtour}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE err TIMEOUT ${run_time})
  file(READ "${EXPECTED}" want)
  string(APPEND want "16\n")
  if(NOT rc STREQUAL "0" OR NOT out STREQUAL want OR NOT err STREQUAL "")
    fail("${what}: the program did not print the book's text and 16 again (it ended with ${rc})"
      "expected:" "${want}" "stdout:" "${out}" "stderr:" "${err}")
  endif()
endfunction()

# normalised(var text): text with the parts that change from build to build set aside.
function(normalised var text)
  string(REPLACE "${WORK}/tmp/" "/tmp/" text "${text}")
  string(REGEX REPLACE "/tmp/cc[A-Za-z0-9]+\\.o" "/tmp/<object>.o" text "${text}")
  string(REGEX REPLACE "/tmp/main-[0-9a-f]+\\.o" "/tmp/<object>.o" text "${text}")
  string(REGEX REPLACE "\\.text\\+0x[0-9a-f]+" ".text+0x<offset>" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" " " shown_command "${COMPILER};${command};${std_flag}")
string(STRIP "${shown_command}" shown_command)

build(link_error "${with_lines}" ${std_flag})
normalised(got "${link_error_out}")
normalised(want "${transcript}")
if(link_error_rc STREQUAL "0")
  fail("${shown_command}, with the two lines: it linked, the notes say it fails"
    "its output:" "${link_error_out}")
endif()
if(link_error_rc MATCHES "timeout")
  fail("${shown_command}, with the two lines: not done within ${compile_time} s")
endif()
if(NOT same_tools)
  # The line of the undefined reference, as the transcript gives it, is one of the output.
  string(REGEX MATCH "(^|\n)([^\n]*undefined reference[^\n]*\n)" line "${want}")
  set(line "${CMAKE_MATCH_2}")
  string(FIND "\n${got}" "\n${line}" at)
  if(line STREQUAL "" OR at EQUAL -1)
    fail("${shown_command}, with the two lines: its output has not the transcript's line \
of the undefined reference (the temporary object's name and the offsets set aside)"
      "the notes' transcript:" "${want}" "its output:" "${got}")
  endif()
elseif(NOT got STREQUAL want)
  fail("${shown_command}, with the two lines: its output is not the notes' transcript \
(the temporary object's name and the offsets set aside)"
    "the notes' transcript:" "${want}" "its output:" "${got}")
endif()
if(same_tools)
  message("${shown_command} fails to link, as the notes show:\n${got}")
else()
  message("${shown_command} fails to link with the undefined reference:\n${got}")
endif()

build(optimised "${with_lines}" ${std_flag} -O2)
if(NOT optimised_rc STREQUAL "0")
  fail("${shown_command} -O2, with the two lines: it did not link (${optimised_rc})"
    "its output:" "${optimised_out}")
endif()
prints(optimised "${shown_command} -O2, with the two lines")
message("With -O2 it links and prints 16 twice.")

build(defined "${with_definition}" ${std_flag})
if(NOT defined_rc STREQUAL "0")
  fail("${shown_command}, with the two lines and the definition: it did not link (${defined_rc})"
    "its output:" "${defined_out}")
endif()
prints(defined "${shown_command}, with the two lines and the definition")
message("With the definition it links without optimisation and prints 16 twice.")

if(NOT same_tools)
  skip("the notes' transcript is of ${COMPILER} ${TRANSCRIPT_VERSION} with GNU ld \
${TRANSCRIPT_LINKER} on ${TRANSCRIPT_PROCESSOR}, and here ${COMPILER} is ${version} with \
${linker} on ${HOST_PROCESSOR}: the link fails with \
the undefined reference, and links with -O2 and with the definition, but its other words \
are not compared")
endif()

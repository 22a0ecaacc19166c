# gridmax's notes end with a command that converts its text from Latin-1 to UTF-8. This
# runs it, with the built gridmax in place of ./build/gridmax, and checks that the text
# then holds "Valor máximo:" in UTF-8, where gridmax alone writes the Latin-1 byte:
#
#   cmake -DPROGRAM=gridmax -DNOTES=dir -DWORK=dir -DSH=sh [-DEMULATOR=cmd]
#         -P gridmax_iconv.cmake
#
# Both notes must give the same command. With no POSIX shell or no iconv the case skips.
# The runs are bounded in time and in what they may write to a file.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../guide_block.cmake")

set(time_limit 20)
set(write_blocks 128)

if(NOT SH)
  skipped("no POSIX shell (sh) to run the notes' command line")
  return()
endif()
find_program(ICONV iconv)
if(NOT ICONV)
  skipped("iconv, the tool that converts a text from one encoding to another, is not installed")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(mark "<!-- notes.gridmax_iconv: the iconv line -->")
guide_block(english "${NOTES}/README.md" "${mark}" "```sh")
guide_block(spanish "${NOTES}/README.es.md" "${mark}" "```sh")
if(NOT english STREQUAL spanish)
  message(FATAL_ERROR "gridmax's notes give different iconv commands:\n"
    "README.md:    ${english}README.es.md: ${spanish}")
endif()
string(REGEX REPLACE "\n$" "" line "${english}")
if(line MATCHES "\n")
  message(FATAL_ERROR "gridmax's iconv block is more than one line:\n${english}")
endif()
string(FIND "${line}" "./build/gridmax" at)
if(at EQUAL -1)
  message(FATAL_ERROR "gridmax's iconv line does not start ./build/gridmax: ${line}")
endif()
# The program (through the emulator, where there is one) comes as the script's arguments,
# so that no character of its path is read by the shell.
string(REPLACE "./build/gridmax" "\"$@\"" script "${line}")

# run(prefix script): the script run by sh with the program as its arguments; sets
# prefix_rc, prefix_hex (stdout's bytes in hex) and prefix_err.
function(run prefix script)
  execute_process(COMMAND "${SH}" -c "ulimit -f ${write_blocks} && ${script}" sh
                          ${EMULATOR} "${PROGRAM}"
    WORKING_DIRECTORY "${WORK}" INPUT_FILE /dev/null
    OUTPUT_FILE "${WORK}/${prefix}.out" ERROR_FILE "${WORK}/${prefix}.err"
    RESULT_VARIABLE rc TIMEOUT ${time_limit})
  file(READ "${WORK}/${prefix}.out" hex HEX)
  file(READ "${WORK}/${prefix}.err" err)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_hex "${hex}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

# "Valor máximo:" in UTF-8, and in Latin-1.
set(utf8 "56616c6f72206dc3a178696d6f3a")
set(latin1 "56616c6f72206de178696d6f3a")

run(alone "exec \"$@\"")
string(FIND "${alone_hex}" "${latin1}" at)
if(NOT alone_rc STREQUAL "0" OR at EQUAL -1)
  file(READ "${WORK}/alone.out" out)
  message(FATAL_ERROR "gridmax alone did not write 'Valor m\\xE1ximo:' (it ended with "
    "${alone_rc}):\n${out}${alone_err}")
endif()

run(converted "${script}")
file(READ "${WORK}/converted.out" out)
if(NOT converted_rc STREQUAL "0")
  message(FATAL_ERROR "The notes' line, run as: ${script}\nended with ${converted_rc}:\n"
    "${out}${converted_err}")
endif()
string(FIND "${converted_hex}" "${utf8}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The notes' line, run as: ${script}\ndid not write 'Valor máximo:' in "
    "UTF-8:\n${out}")
endif()
message("The notes' line, run as: ${script}\nwrites in UTF-8:\n${out}")

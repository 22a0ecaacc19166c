# Running a program: its work folder, and what it prints, read as hex (two hex digits a
# byte, so that a NUL byte survives).

# make_work_dir(out): a new folder for the files of one run, holding only the empty file
# "empty" that the programs get as their standard input.
function(make_work_dir out)
  set(base "")
  foreach(var TMPDIR TEMP TMP)
    if(base STREQUAL "" AND DEFINED ENV{${var}} AND IS_DIRECTORY "$ENV{${var}}")
      file(TO_CMAKE_PATH "$ENV{${var}}" base)
    endif()
  endforeach()
  if(base STREQUAL "" AND IS_DIRECTORY /tmp)
    set(base /tmp)
  elseif(base STREQUAL "")
    set(base "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  string(RANDOM LENGTH 12 ALPHABET 0123456789abcdefghijklmnopqrstuvwxyz tag)
  set(dir "${base}/compare-${tag}")
  file(WRITE "${dir}/empty" "")
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# read_hex(file out): the bytes of file as hex, with CR LF taken for LF on Windows.
function(read_hex file out)
  file(READ "${file}" hex HEX LIMIT ${read_limit})
  string(TOLOWER "${hex}" hex)
  if(CMAKE_HOST_WIN32)
    string(REGEX REPLACE "(..)" "\\1 " spaced "${hex}")
    string(REPLACE "0d 0a " "0a " spaced "${spaced}")
    string(REPLACE " " "" hex "${spaced}")
  endif()
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# run_program(exe prefix): runs exe with no arguments and an empty stdin, and sets in the
# caller <prefix>_hex (stdout as hex, ${read_limit} bytes at most), <prefix>_bytes (its
# size), <prefix>_err (stderr as text) and <prefix>_rc. Its files go in the folder
# ${work}, set by the main part.
function(run_program exe prefix)
  execute_process(COMMAND "${exe}"
    INPUT_FILE "${work}/empty"
    OUTPUT_FILE "${work}/${prefix}.out"
    ERROR_FILE "${work}/${prefix}.err"
    RESULT_VARIABLE rc
    TIMEOUT ${timeout})
  read_hex("${work}/${prefix}.out" hex)
  file(SIZE "${work}/${prefix}.out" size)
  file(READ "${work}/${prefix}.err" err)
  string(REPLACE "\r\n" "\n" err "${err}")
  set(${prefix}_hex "${hex}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_bytes "${size}" PARENT_SCOPE)
endfunction()

# text_to_hex(text out): the hex of a text that holds no NUL byte (written in ${work}).
function(text_to_hex text out)
  file(WRITE "${work}/text" "${text}")
  file(READ "${work}/text" hex HEX)
  string(TOLOWER "${hex}" hex)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# Running a program: its work folder, how it is started and bounded, and what it prints,
# read as hex (two hex digits a byte, so that a NUL byte survives).

# remove_stale_work_dirs(base): removes the work folders that runs of this tool left in
# base more than ${stale_age} seconds ago (a run stopped with Ctrl-C leaves its own). Only
# folders named exactly as make_work_dir names them are touched, and one that may not be
# removed (another user's, on a shared machine) is left as it is.
function(remove_stale_work_dirs base)
  set(tag "[0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z]")
  file(GLOB candidates LIST_DIRECTORIES true "${base}/compare-*")
  string(TIMESTAMP now "%s" UTC)
  foreach(dir IN LISTS candidates)
    get_filename_component(dir_name "${dir}" NAME)
    if(NOT dir_name MATCHES "^compare-${tag}$" OR NOT IS_DIRECTORY "${dir}")
      continue()
    endif()
    file(TIMESTAMP "${dir}" changed "%s" UTC)
    if(changed STREQUAL "")
      continue()
    endif()
    math(EXPR age "${now} - ${changed}")
    if(age GREATER stale_age)
      execute_process(COMMAND "${CMAKE_COMMAND}" -E remove_directory "${dir}"
        RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
    endif()
  endforeach()
endfunction()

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
  remove_stale_work_dirs("${base}")
  string(RANDOM LENGTH 12 ALPHABET 0123456789abcdefghijklmnopqrstuvwxyz tag)
  set(dir "${base}/compare-${tag}")
  file(WRITE "${dir}/empty" "")
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# program_kind(file out): what the file is, from its first bytes: elf, pe (Windows),
# macho, script (#!), text (printable bytes only), or other.
function(program_kind file out)
  file(READ "${file}" head HEX LIMIT 512)
  string(TOLOWER "${head}" head)
  if(head MATCHES "^7f454c46")
    set(kind elf)
  elseif(head MATCHES "^4d5a")
    set(kind pe)
  elseif(head MATCHES "^(feedface|feedfacf|cefaedfe|cffaedfe|cafebabe)")
    set(kind macho)
  elseif(head MATCHES "^2321")
    set(kind script)
  elseif(head MATCHES "^((0[9ad])|([2-6][0-9a-f])|(7[0-9a-e])|([89a-f][0-9a-f]))*$")
    set(kind text)
  else()
    set(kind other)
  endif()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# host_runs(kind out): whether this system, with the emulator given, starts such a program.
function(host_runs kind out)
  set(runs TRUE)
  if(NOT "${COMPARE_EMULATOR}" STREQUAL "")
    # the emulator starts it
  elseif(kind STREQUAL "pe" AND NOT CMAKE_HOST_WIN32)
    set(runs FALSE)
  elseif(kind MATCHES "^(elf|script)$" AND CMAKE_HOST_WIN32)
    set(runs FALSE)
  elseif(kind STREQUAL "elf" AND CMAKE_HOST_SYSTEM_NAME STREQUAL "Darwin")
    set(runs FALSE)
  elseif(kind STREQUAL "macho" AND NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Darwin")
    set(runs FALSE)
  endif()
  set(${out} ${runs} PARENT_SCOPE)
endfunction()

# crlf_to_lf(var): the hex in var with each CR LF taken for LF.
function(crlf_to_lf var)
  string(REGEX REPLACE "(..)" "\\1 " spaced "${${var}}")
  string(REPLACE "0d 0a " "0a " spaced "${spaced}")
  string(REPLACE " " "" hex "${spaced}")
  set(${var} "${hex}" PARENT_SCOPE)
endfunction()

# read_hex(file out): the bytes of file as hex, ${read_limit} at most, with CR LF taken
# for LF where the programs are Windows ones.
function(read_hex file out)
  file(READ "${file}" hex HEX LIMIT ${read_limit})
  string(TOLOWER "${hex}" hex)
  if(crlf)
    crlf_to_lf(hex)
  endif()
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# run_program(exe prefix): runs exe with no arguments and an empty stdin, and sets in the
# caller <prefix>_hex (stdout as hex, ${read_limit} bytes at most), <prefix>_bytes (its
# size), <prefix>_err (stderr as hex, as much) and <prefix>_rc. The program runs through
# COMPARE_EMULATOR when one is given, for ${timeout} seconds at most; where there is a
# POSIX shell, it may write ${write_limit} blocks at most into each file, since a loop
# that never ends fills a disk in a minute (a block is 512 bytes for /bin/sh, dash or bash
# in its POSIX mode alike: 2 MiB). Its files go in the folder ${work}, set by the main part.
function(run_program exe prefix)
  set(command ${COMPARE_EMULATOR} "${exe}")
  if(CMAKE_HOST_UNIX AND EXISTS /bin/sh)
    set(command /bin/sh -c "ulimit -f ${write_limit} && exec \"$@\"" sh ${command})
  endif()
  execute_process(COMMAND ${command}
    INPUT_FILE "${work}/empty"
    OUTPUT_FILE "${work}/${prefix}.out"
    ERROR_FILE "${work}/${prefix}.err"
    RESULT_VARIABLE rc
    TIMEOUT ${timeout})
  read_hex("${work}/${prefix}.out" hex)
  file(SIZE "${work}/${prefix}.out" size)
  read_hex("${work}/${prefix}.err" err)
  set(${prefix}_hex "${hex}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_bytes "${size}" PARENT_SCOPE)
endfunction()

# text_to_hex(text out): the hex of a text that holds no NUL byte and no CR (written in
# ${work}; on Windows file(WRITE) ends its lines with CR LF, which are taken back).
function(text_to_hex text out)
  file(WRITE "${work}/text" "${text}")
  file(READ "${work}/text" hex HEX)
  string(TOLOWER "${hex}" hex)
  crlf_to_lf(hex)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# remove_work_dir(dir): removes the folder of a run. On Windows a program that was just
# stopped may hold its files for a moment more: try again, a few times. (Under Wine one
# that was stopped lives on until the tool ends; the next run removes what it held, as
# it removes any stale work folder.)
function(remove_work_dir dir)
  foreach(try RANGE 3)
    file(REMOVE_RECURSE "${dir}")
    if(NOT EXISTS "${dir}")
      return()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.3)
  endforeach()
endfunction()

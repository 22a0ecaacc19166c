# Where a program runs: a folder of its own, its room, made empty for the run and removed
# after it, so that a program that writes, or removes, the files of its current folder
# touches nothing of the reader's. What it printed and wrote on stderr goes to files
# outside the room. Where there is a POSIX shell, room.sh runs it: the room is measured
# while it runs, each file it writes is capped, and what it left running is stopped. The
# bounds are those of limits.cmake, which is read first; so is paths.cmake.

set(room_script "${CMAKE_CURRENT_LIST_DIR}/room.sh")
set(room_shell "")
if(CMAKE_HOST_UNIX AND EXISTS /bin/sh)
  set(room_shell /bin/sh)
endif()

# elf_machine(file out): the byte order and the processor an ELF file is built for, as
# the hex of its header's bytes 5 (EI_DATA) and 18-19 (e_machine), such as "01:3e00"
# (little-endian, x86-64); "" for a file that is not ELF.
function(elf_machine file out)
  set(${out} "" PARENT_SCOPE)
  file(READ "${file}" head HEX LIMIT 20)
  string(TOLOWER "${head}" head)
  string(LENGTH "${head}" digits)
  if(NOT head MATCHES "^7f454c46" OR digits LESS 40)
    return()
  endif()
  string(SUBSTRING "${head}" 10 2 data)
  string(SUBSTRING "${head}" 36 4 machine)
  set(${out} "${data}:${machine}" PARENT_SCOPE)
endfunction()

# room_foreign_elf(file out): whether file is a Linux program for another processor than
# this one's, which no binfmt_misc entry of the kernel hands to an emulator. A 64-bit
# x86 or Arm processor runs the 32-bit programs of its kind too.
function(room_foreign_elf file out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  elf_machine("${file}" theirs)
  elf_machine("${CMAKE_COMMAND}" ours)
  if(theirs STREQUAL "" OR ours STREQUAL "" OR theirs STREQUAL ours)
    return()
  endif()
  if(ours STREQUAL "01:3e00" AND theirs STREQUAL "01:0300")      # x86-64 runs i386
    return()
  elseif(ours STREQUAL "01:b700" AND theirs STREQUAL "01:2800")  # AArch64 runs Arm
    return()
  endif()
  # binfmt_misc: "enabled", and "magic 7f454c46..." whose bytes 18-19 are the machine's.
  string(SUBSTRING "${theirs}" 3 4 machine)
  file(GLOB entries "/proc/sys/fs/binfmt_misc/*")
  foreach(entry IN LISTS entries)
    if(entry MATCHES "/(status|register)$")
      continue()
    endif()
    file(READ "${entry}" text LIMIT 4096)
    if(text MATCHES "^enabled" AND text MATCHES "\nmagic 7f454c46([0-9a-f]*)")
      string(LENGTH "${CMAKE_MATCH_1}" digits)
      if(digits GREATER 31)
        string(SUBSTRING "${CMAKE_MATCH_1}" 28 4 handled)
        if(handled STREQUAL machine)
          return()
        endif()
      endif()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# room_hex_number(hex offset size big out): the unsigned number of size bytes at offset in
# hex (two digits a byte), in big-endian order when big is TRUE, else little-endian.
function(room_hex_number hex offset size big out)
  math(EXPR start "${offset} * 2")
  math(EXPR digits "${size} * 2")
  string(SUBSTRING "${hex}" ${start} ${digits} bytes)
  if(NOT big)
    set(reversed "")
    foreach(at RANGE 0 ${digits} 2)
      if(at LESS digits)
        string(SUBSTRING "${bytes}" ${at} 2 byte)
        set(reversed "${byte}${reversed}")
      endif()
    endforeach()
    set(bytes "${reversed}")
  endif()
  # A number past 32 bits (a header that is not one) would overflow CMake's math: taken as
  # 2^32, which no caller reads as an offset.
  string(REGEX REPLACE "^0+" "" bytes "${bytes}")
  string(LENGTH "${bytes}" length)
  if(length GREATER 8)
    set(bytes 100000000)
  elseif(length EQUAL 0)
    set(bytes 0)
  endif()
  math(EXPR value "0x${bytes}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# room_missing_loader(file out): what the system must start file with, and lacks: the
# dynamic loader an ELF program names (its PT_INTERP), as one built with another C
# library names one; or the interpreter a script's #! line names. "" when it has them.
function(room_missing_loader file out)
  set(${out} "" PARENT_SCOPE)
  file(READ "${file}" head HEX LIMIT 4096)
  string(TOLOWER "${head}" head)
  string(LENGTH "${head}" digits)
  set(loader "")
  if(head MATCHES "^2321") # #!
    file(STRINGS "${file}" first LIMIT_COUNT 1 LIMIT_INPUT 512)
    if(first MATCHES "^#![ \t]*([^ \t]+)")
      set(loader "${CMAKE_MATCH_1}")
    endif()
  elseif(head MATCHES "^7f454c46(0[12])(0[12])" AND digits GREATER 128)
    set(wide FALSE) # ELF64, else ELF32
    if(CMAKE_MATCH_1 STREQUAL "02")
      set(wide TRUE)
    endif()
    set(big FALSE)
    if(CMAKE_MATCH_2 STREQUAL "02")
      set(big TRUE)
    endif()
    if(wide)
      room_hex_number("${head}" 32 8 ${big} table)     # e_phoff
      room_hex_number("${head}" 54 2 ${big} entry)     # e_phentsize
      room_hex_number("${head}" 56 2 ${big} count)     # e_phnum
    else()
      room_hex_number("${head}" 28 4 ${big} table)
      room_hex_number("${head}" 42 2 ${big} entry)
      room_hex_number("${head}" 44 2 ${big} count)
    endif()
    if(table GREATER 4096 OR entry LESS 32 OR entry GREATER 256) # not a table read here
      return()
    endif()
    set(i 0)
    while(i LESS count AND i LESS 64)
      math(EXPR at "${table} + ${i} * ${entry}")
      math(EXPR end "(${at} + ${entry}) * 2")
      if(end GREATER digits)
        break()
      endif()
      room_hex_number("${head}" ${at} 4 ${big} type)
      if(type EQUAL 3) # PT_INTERP: where the loader's path is, and its length with a NUL
        if(wide)
          math(EXPR field "${at} + 8")
          room_hex_number("${head}" ${field} 8 ${big} offset)
          math(EXPR field "${at} + 32")
          room_hex_number("${head}" ${field} 8 ${big} size)
        else()
          math(EXPR field "${at} + 4")
          room_hex_number("${head}" ${field} 4 ${big} offset)
          math(EXPR field "${at} + 16")
          room_hex_number("${head}" ${field} 4 ${big} size)
        endif()
        if(size GREATER 1 AND size LESS 4096)
          math(EXPR size "${size} - 1")
          file(READ "${file}" loader OFFSET ${offset} LIMIT ${size})
          string(STRIP "${loader}" loader)
        endif()
        break()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
  endif()
  if(IS_ABSOLUTE "${loader}" AND NOT EXISTS "${loader}")
    set(${out} "${loader}" PARENT_SCOPE)
  endif()
endfunction()

# room_cannot_start(file emulator out): why the program file cannot be started here, as
# a word: emulator (the emulator given is not there), machine (another processor's
# program, and no emulator given), loader (the loader or interpreter it names is not
# there, and no emulator given: see room_missing_loader); "" when nothing stops it. A
# file without its x bit is told by room.sh, before it starts it (noexec).
function(room_cannot_start file emulator out)
  set(why "")
  if(NOT "${emulator}" STREQUAL "")
    list(GET emulator 0 first)
    if(IS_ABSOLUTE "${first}")
      if(NOT EXISTS "${first}" OR IS_DIRECTORY "${first}")
        set(why emulator)
      endif()
    else()
      string(MAKE_C_IDENTIFIER "room_emulator_${first}" var)
      find_program(${var} "${first}")
      if(NOT ${var})
        set(why emulator)
      endif()
    endif()
  else()
    room_foreign_elf("${file}" foreign)
    if(foreign)
      set(why machine)
    elseif(CMAKE_HOST_UNIX)
      room_missing_loader("${file}" loader)
      if(NOT loader STREQUAL "")
        set(why loader)
      endif()
    endif()
  endif()
  set(${out} "${why}" PARENT_SCOPE)
endfunction()

# room_remove(dir): removes a folder and all it holds; a link in it is removed, never
# followed. On Windows a program that was just stopped may hold its files for a moment
# more: it tries again, a few times. (Under Wine one that was stopped lives on until the
# tool ends; what it holds is then removed by a later run, with the work folder it is in.)
function(room_remove dir)
  foreach(try RANGE 3)
    file(REMOVE_RECURSE "${dir}")
    if(NOT EXISTS "${dir}" AND NOT IS_SYMLINK "${dir}")
      return()
    endif()
    if(NOT CMAKE_HOST_WIN32)
      return()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.3)
  endforeach()
endfunction()

# room_run(prefix ROOM dir INFO dir PROGRAM file INPUT file OUTPUT file ERROR file
#          SECONDS s [EMULATOR command] COMMAND command...): runs the command in the room,
# a folder made empty for it, and removes the room afterwards; INFO is a folder outside
# it for what room.sh tells. Sets in the caller:
#   <prefix>_rc         what execute_process gives: the exit status, or its words
#   <prefix>_cannot     noexec, emulator, machine or loader when it was not started
#                       (see room_cannot_start), else ""
#   <prefix>_files      the names of what it left in the room (removed since)
#   <prefix>_processes  the names of the processes it left running (stopped since)
#   <prefix>_full       the KiB the room held when the run was stopped for holding more
#                       than ${room_kib}, else ""
# The marker of the run's processes is a random tag in the variable EJEMPLOS_ROOM. Under
# Wine, whose own processes outlive a program, nothing is stopped.
function(room_run prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOM;INFO;PROGRAM;INPUT;OUTPUT;ERROR;SECONDS"
    "EMULATOR;COMMAND")
  foreach(var rc cannot files processes full)
    set(${prefix}_${var} "" PARENT_SCOPE)
  endforeach()
  room_cannot_start("${arg_PROGRAM}" "${arg_EMULATOR}" cannot)
  if(NOT cannot STREQUAL "")
    set(${prefix}_cannot ${cannot} PARENT_SCOPE)
    return()
  endif()
  room_remove("${arg_ROOM}")
  file(REMOVE_RECURSE "${arg_INFO}")
  file(MAKE_DIRECTORY "${arg_ROOM}" "${arg_INFO}")
  # On Windows a path such as /work/oddsum.exe is on the drive of the current folder, which
  # the room's is not always (Z: under Wine, C: for the temporary folder): given whole.
  set(command "")
  foreach(word IN LISTS arg_COMMAND)
    if(CMAKE_HOST_WIN32 AND word MATCHES "^/[^/]")
      get_filename_component(word "${word}" REALPATH)
    endif()
    list(APPEND command "${word}")
  endforeach()
  set(tag "")
  if(NOT room_shell STREQUAL "")
    string(RANDOM LENGTH 16 ALPHABET 0123456789abcdefghijklmnopqrstuvwxyz tag)
    set(sweep 1)
    set(checked "${arg_PROGRAM}")
    if(NOT "${arg_EMULATOR}" STREQUAL "")
      set(checked -)
      # Wine may come after other words (setarch ... env VAR=... wine64).
      foreach(word IN LISTS arg_EMULATOR)
        get_filename_component(word "${word}" NAME)
        if(word MATCHES "^wine")
          set(sweep 0)
        endif()
      endforeach()
    endif()
    set(command ${room_shell} "${room_script}" "${arg_INFO}" ${tag} ${room_kib}
                ${write_blocks} ${sweep} "${checked}" ${command})
  endif()
  execute_process(COMMAND ${command}
    WORKING_DIRECTORY "${arg_ROOM}"
    INPUT_FILE "${arg_INPUT}"
    OUTPUT_FILE "${arg_OUTPUT}"
    ERROR_FILE "${arg_ERROR}"
    RESULT_VARIABLE rc
    TIMEOUT ${arg_SECONDS})
  # Stopped at the time limit, with its process tree: what left the tree is stopped now.
  if(rc MATCHES "timeout" AND NOT room_shell STREQUAL "" AND sweep EQUAL 1)
    execute_process(COMMAND ${room_shell} "${room_script}" --sweep "${arg_INFO}" ${tag}
      OUTPUT_QUIET ERROR_QUIET TIMEOUT 10)
  endif()
  set(cannot "")
  set(full "")
  set(processes "")
  if(EXISTS "${arg_INFO}/cannot")
    file(STRINGS "${arg_INFO}/cannot" cannot LIMIT_COUNT 1)
  endif()
  if(EXISTS "${arg_INFO}/full")
    file(STRINGS "${arg_INFO}/full" full LIMIT_COUNT 1)
  endif()
  if(EXISTS "${arg_INFO}/left")
    file(STRINGS "${arg_INFO}/left" processes LIMIT_COUNT 20)
  endif()
  glob_escape("${arg_ROOM}" pattern)
  file(GLOB files LIST_DIRECTORIES true RELATIVE "${arg_ROOM}" "${pattern}/*")
  list(SORT files)
  room_remove("${arg_ROOM}")
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_cannot "${cannot}" PARENT_SCOPE)
  set(${prefix}_files "${files}" PARENT_SCOPE)
  set(${prefix}_processes "${processes}" PARENT_SCOPE)
  set(${prefix}_full "${full}" PARENT_SCOPE)
endfunction()

# room_keep(prefix dir): writes what room_run told of the run <prefix> into dir, a file for
# each (rc, cannot, files, processes, full), as they are: room_kept reads them back, for a
# tool that checks a run another one made.
function(room_keep prefix dir)
  foreach(var rc cannot files processes full)
    file(WRITE "${dir}/${var}" "${${prefix}_${var}}")
  endforeach()
endfunction()

# room_kept(dir prefix): sets in the caller what room_keep kept in dir, as room_run sets it
# (<prefix>_rc, <prefix>_cannot, ...).
function(room_kept dir prefix)
  foreach(var rc cannot files processes full)
    file(READ "${dir}/${var}" value)
    set(${prefix}_${var} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()

# sanitizer_path(path room out): path as a value of ASAN_OPTIONS or UBSAN_OPTIONS, whose
# parser ends a bare value at a blank, a comma or a colon, and takes one in quotes, '...'
# or "...", up to the next quote of its kind, with no escape: bare where it holds none of
# these, else in the quotes it lacks. A path that holds both kinds of quote is given
# relative to the room the program runs in, where it has one; else "" (it cannot be
# said).
function(sanitizer_path path room out)
  if(NOT path MATCHES "[ \t\n\r,:'\"]")
    set(${out} "${path}" PARENT_SCOPE)
  elseif(NOT path MATCHES "'")
    set(${out} "'${path}'" PARENT_SCOPE)
  elseif(NOT path MATCHES "\"")
    set(${out} "\"${path}\"" PARENT_SCOPE)
  elseif(NOT room STREQUAL "")
    file(RELATIVE_PATH relative "${room}" "${path}")
    if(relative MATCHES "['\"]")
      set(${out} "" PARENT_SCOPE)
    else()
      sanitizer_path("${relative}" "" quoted)
      set(${out} "${quoted}" PARENT_SCOPE)
    endif()
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# sanitizer_options(path room out): "log_path=PATH:" for ASAN_OPTIONS and UBSAN_OPTIONS,
# with the path written as their parser reads it (see sanitizer_path):
# relative to the room the program runs in where it holds both kinds of quote, and for a
# run in a room not known here (the reader's check's), a log beside its work folder's
# files, "../sanitizer" (not read).
function(sanitizer_options path room out)
  sanitizer_path("${path}" "${room}" quoted)
  if(quoted STREQUAL "")
    set(quoted ../sanitizer)
  endif()
  set(${out} "log_path=${quoted}:" PARENT_SCOPE)
endfunction()

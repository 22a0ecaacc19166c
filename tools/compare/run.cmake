# Running a program: its work folder, how it is started and bounded, and the files that
# hold what it printed.

# The work folders. Each run of the tool makes one, compare-<random>, in a folder of the
# user's own in the temporary folder, ejemplos-compare-<user>; the run holds the lock
# <work>/lock for as long as it lasts (GUARD PROCESS: CMake lets it go when the run ends,
# Ctrl-C too), and writes the marker <work>/made-by-compare once it holds the lock. A
# folder is removed only when it holds the marker and its lock is free: it is a work
# folder whose run has ended (a run stopped with Ctrl-C leaves its own), and none that a
# running one uses, nor anything a user named so. Nothing is followed through a link.
# Nothing reads a lock file: on Linux and macOS a process that opens and closes a file
# loses the lock it holds on it (POSIX fcntl locks).
#
# The lock alone keeps a running folder safe; the age spares the runs their races. Only a
# folder untouched for ${stale_age} seconds (COMPARE_STALE_AGE) is looked at, so that a
# run never asks for the lock of a folder that its own run is removing at that moment
# (CMake's file(LOCK) makes the file it locks, and fails outright where it vanished
# meanwhile); and a folder is renamed before it is removed (removing-<random>: one rename
# wins), so that two runs never remove the same one at once.
set(work_marker made-by-compare)

# work_parent(out out_problem): the folder of this user's work folders, and "" for the
# problem; or the problem in words, when that folder is a link or not a folder.
function(work_parent out out_problem)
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
  get_filename_component(base "${base}" ABSOLUTE) # (TMPDIR=tmp: a room is another cwd)
  # The user's name as the system knows it where a shell can tell (root that keeps
  # USER=alice makes no folder of alice's), else as the environment says.
  set(user "")
  if(NOT room_shell STREQUAL "")
    execute_process(COMMAND ${room_shell} -c "id -un" OUTPUT_VARIABLE user
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "0")
      set(user "")
    endif()
  endif()
  foreach(var USER USERNAME LOGNAME)
    if(user STREQUAL "" AND NOT "$ENV{${var}}" STREQUAL "")
      set(user "$ENV{${var}}")
    endif()
  endforeach()
  string(REGEX REPLACE "[^A-Za-z0-9._-]" "_" user "${user}")
  if(user STREQUAL "" OR user MATCHES "^[.]+$")
    set(user someone)
  endif()
  set(parent "${base}/ejemplos-compare-${user}")
  set(problem "")
  if(IS_SYMLINK "${parent}" OR (EXISTS "${parent}" AND NOT IS_DIRECTORY "${parent}"))
    say(problem work_parent_refused folder "${parent}")
  elseif(NOT room_shell STREQUAL "")
    # Where there is a shell, the folder is made for this user alone (mode 700), and one
    # that another user made is not used: he could put a link in place of a work folder.
    execute_process(COMMAND ${room_shell} -c
      "[ -d \"$1\" ] || mkdir -m 700 \"$1\" 2>/dev/null; [ -d \"$1\" ] && [ -O \"$1\" ] && [ ! -h \"$1\" ]"
      sh "${parent}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT rc STREQUAL "0")
      say(problem work_parent_unusable folder "${parent}")
    endif()
  endif()
  set(${out} "${parent}" PARENT_SCOPE)
  set(${out_problem} "${problem}" PARENT_SCOPE)
endfunction()

# remove_stale_work_dirs(parent): removes the work folders in parent whose runs have ended
# (see above), and what a removal that was stopped left. One that may not be removed (on a
# shared machine, another user's) is left.
function(remove_stale_work_dirs parent)
  # One run at a time looks: another one that is looking now does the work for this one.
  file(LOCK "${parent}/cleanup.lock" GUARD FUNCTION TIMEOUT 0 RESULT_VARIABLE alone)
  if(NOT alone STREQUAL "0")
    return()
  endif()
  glob_escape("${parent}" pattern)
  file(GLOB candidates LIST_DIRECTORIES true "${pattern}/compare-*" "${pattern}/removing-*")
  string(TIMESTAMP now "%s" UTC)
  set(tag "[0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z][0-9a-z]")
  foreach(dir IN LISTS candidates)
    get_filename_component(dir_name "${dir}" NAME)
    if(NOT dir_name MATCHES "^(compare|removing)-${tag}$"
       OR IS_SYMLINK "${dir}" OR NOT IS_DIRECTORY "${dir}")
      continue()
    endif()
    set(marker "${dir}/${work_marker}")
    if(IS_SYMLINK "${marker}" OR IS_DIRECTORY "${marker}" OR NOT EXISTS "${marker}"
       OR IS_SYMLINK "${dir}/lock" OR IS_DIRECTORY "${dir}/lock")
      continue()
    endif()
    file(TIMESTAMP "${dir}" changed "%s" UTC)
    if(changed STREQUAL "")
      continue()
    endif()
    math(EXPR age "${now} - ${changed}")
    if(age LESS stale_age)
      continue()
    endif()
    if(dir_name MATCHES "^compare-")
      file(LOCK "${dir}/lock" GUARD FUNCTION TIMEOUT 0 RESULT_VARIABLE taken)
      if(NOT taken STREQUAL "0")
        continue() # its run goes on
      endif()
      file(LOCK "${dir}/lock" RELEASE)
    endif()
    string(RANDOM LENGTH 12 ALPHABET 0123456789abcdefghijklmnopqrstuvwxyz new_tag)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E rename "${dir}" "${parent}/removing-${new_tag}"
      RESULT_VARIABLE renamed OUTPUT_QUIET ERROR_QUIET)
    if(renamed STREQUAL "0")
      file(REMOVE_RECURSE "${parent}/removing-${new_tag}")
    endif()
  endforeach()
endfunction()

# make_work_dir(out out_problem): a new work folder, locked and marked, holding the empty
# file "empty" that the programs get as their standard input; or "" and the problem.
function(make_work_dir out out_problem)
  set(${out} "" PARENT_SCOPE)
  work_parent(parent problem)
  if(NOT problem STREQUAL "")
    set(${out_problem} "${problem}" PARENT_SCOPE)
    return()
  endif()
  if(IS_DIRECTORY "${parent}")
    remove_stale_work_dirs("${parent}")
  endif()
  string(RANDOM LENGTH 12 ALPHABET 0123456789abcdefghijklmnopqrstuvwxyz tag)
  set(dir "${parent}/compare-${tag}")
  file(MAKE_DIRECTORY "${dir}")
  file(LOCK "${dir}/lock" GUARD PROCESS TIMEOUT 0)
  file(WRITE "${dir}/${work_marker}" "A work folder of tools/compare.cmake, removed when its run has ended.\n")
  file(WRITE "${dir}/empty" "")
  set(${out} "${dir}" PARENT_SCOPE)
  set(${out_problem} "" PARENT_SCOPE)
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

# run_program(exe prefix): runs exe with no arguments and an empty stdin, in a room of its
# own (${work}/<prefix>.room, see room.cmake: one for each run, so that what a program
# stopped under Wine still holds is never taken for the next one's), and sets in the
# caller the files that hold stdout and stderr (<prefix>_out_file, <prefix>_err_file),
# <prefix>_bytes (the size of stdout), <prefix>_rc, and what room_run tells:
# <prefix>_cannot, <prefix>_files, <prefix>_processes and <prefix>_full. The program runs
# through COMPARE_EMULATOR when one is given, for ${timeout} seconds at most; where there
# is a POSIX shell, it may write ${write_blocks} blocks at most into each file, since a
# loop that never ends fills a disk in a minute (a block is 512 bytes for /bin/sh, dash or
# bash in its POSIX mode alike: 2 MiB), and ${room_kib} KiB in all in its room. A run
# stopped for what its room held has <prefix>_rc "room_full"; one that was not started,
# the words that say why. Its files go in the folder ${work}, set by the main part.
function(run_program exe prefix)
  room_run(run PROGRAM "${exe}" EMULATOR ${COMPARE_EMULATOR}
    ROOM "${work}/${prefix}.room" INFO "${work}/${prefix}.info"
    INPUT "${work}/empty" OUTPUT "${work}/${prefix}.out" ERROR "${work}/${prefix}.err"
    SECONDS ${timeout} COMMAND ${COMPARE_EMULATOR} "${exe}")
  run_results("${exe}" "${work}/${prefix}.out" "${work}/${prefix}.err")
  foreach(var rc bytes cannot files processes full)
    set(${prefix}_${var} "${run_${var}}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_out_file "${work}/${prefix}.out" PARENT_SCOPE)
  set(${prefix}_err_file "${work}/${prefix}.err" PARENT_SCOPE)
endfunction()

# recorded_program(exe dir prefix): sets what run_program sets, from a run of exe that
# another tool made as run_program would (check-mine's, under the sanitizers): in dir, what
# the program printed (stdout), what it wrote to stderr itself (stderr: that tool takes the
# sanitizer's words out of it) and what room_run told of the run (see room_keep).
function(recorded_program exe dir prefix)
  room_kept("${dir}" run)
  run_results("${exe}" "${dir}/stdout" "${dir}/stderr")
  foreach(var rc bytes cannot files processes full)
    set(${prefix}_${var} "${run_${var}}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_out_file "${dir}/stdout" PARENT_SCOPE)
  set(${prefix}_err_file "${dir}/stderr" PARENT_SCOPE)
endfunction()

# run_results(exe out_file err_file): what run_program tells of a run, from the files it
# wrote and what room_run told (run_rc, run_cannot and run_full, read in the caller): sets
# run_bytes (the size of stdout) and run_rc there.
function(run_results exe out_file err_file)
  set(size 0)
  if(run_cannot STREQUAL "" AND EXISTS "${out_file}")
    file(SIZE "${out_file}" size)
  endif()
  if(NOT run_full STREQUAL "")
    set(run_rc room_full)
  elseif(NOT run_cannot STREQUAL "")
    cannot_start_words(${run_cannot} "${exe}" run_rc) # for the reference program's words
  endif()
  set(run_bytes "${size}" PARENT_SCOPE)
  set(run_rc "${run_rc}" PARENT_SCOPE)
endfunction()

# remove_work_dir(dir): removes the folder of a run, its lock let go first (Windows does
# not remove a file that is locked). What cannot be removed yet, a later run removes.
function(remove_work_dir dir)
  if(dir STREQUAL "")
    return()
  endif()
  file(LOCK "${dir}/lock" RELEASE RESULT_VARIABLE ignored)
  # The marker goes last: a folder that cannot be emptied yet (on Windows, a program that
  # was stopped may hold its files a moment more) stays marked, for a later run to remove.
  glob_escape("${dir}" pattern)
  file(GLOB entries LIST_DIRECTORIES true "${pattern}/*")
  list(REMOVE_ITEM entries "${dir}/${work_marker}")
  foreach(entry IN LISTS entries)
    room_remove("${entry}")
    if(EXISTS "${entry}" OR IS_SYMLINK "${entry}")
      return()
    endif()
  endforeach()
  room_remove("${dir}")
endfunction()

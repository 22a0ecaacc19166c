# Runs tools/compare.cmake as a reader would, and checks what it does:
#
#   cmake -DTOOL=compare.cmake -DWORK=dir [-DARG1=arg ... -DARG4=arg] -DSTATUS=0|failure
#         [-DLANGUAGE=en|es|none] [-DTIMEOUT=s] [-DCRLF=ON] [-DEMULATOR=command]
#         [-DSTALE=kind;...] [-DCLEAR_LOCALE=ON]
#         [-DSAYS=text] [-DLINE=n|none] [-DHINT=text] [-DSHOWS=text] [-DALSO=text]
#         [-DREGEX=regex] [-DREJECTS=text]
#         [-DUSAGE=ON] [-DSTAGE=file -DSTAGE_IN=dir] [-DPROJECT_COPY=ON]
#         [-DPLANT=ON] [-DPIDFILE=ON] [-DNOEXEC=ON] [-DFOREIGN=ON] [-DNO_INTERPRETER=ON]
#         [-DFAKE_<var>=value...] [-DRECORDED=ON] [-DRUN=dir] [-DSKIP=why]
#         [-DANALYSER=program] -P run_case.cmake
#
#   cmake -DBASE_FROM=program -DBASE=file -P run_case.cmake
#
# The first form runs the tool in WORK, made anew with an empty folder WORK/empty in it,
# with the arguments ARG1 to ARG4 that are given (with PROJECT_COPY, the copy of the tool,
# with the book's texts, in WORK/project, so that the project's own build folders are
# those of the copy), and the report in LANGUAGE (en when not
# given; none: as the environment chooses); STAGE, when given, is copied into
# WORK/STAGE_IN first, and each FAKE_<var> goes into the environment, where the stand-in
# for a reader's program (fake.cpp) finds the slip to make; ANALYSER, when given, is the
# tool's analyser (COMPARE_ANALYSER). It then checks:
#   STATUS    0: the tool exits with status 0; failure: with any other status
#   SAYS      all the tool prints is this one line
#   LINE      the first line the report shows is "line n"; none: it shows no line
#   HINT, SHOWS, ALSO  texts the report holds ("~" in them stands for the middle dot the
#             tool prints for a blank); REGEX a regular expression the report matches;
#             REJECTS a text it must not hold
#   USAGE     the report holds the usage line, and under it a line for each of its words:
#             NAME's names the six programs
#   RECORDED  the case also runs ARG2 itself, as check-mine does (room_run, in a room of
#             its own, with the tool's bounds), keeps that run (room_keep), and gives it
#             to the tool with COMPARE_RUN: the tool must print the same, byte for byte,
#             and end with the same status
# and that the tool leaves no file behind in the temporary folder (unless the environment
# says COMPARE_CASE_MAY_LEAVE=ON). With SKIP the case is
# skipped, for the reason given.
#
# The second form writes what program prints to file: for the gridmax cases, the text
# that their stand-ins for a reader's program change.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../tools/compare/paths.cmake") # glob_escape
include("${CMAKE_CURRENT_LIST_DIR}/../tree_sums.cmake")

if(DEFINED BASE_FROM)
  if(DEFINED SKIP)
    skipped("${SKIP}")
    return()
  endif()
  # Bounded in time like every run of a program; gridmax_reference prints 374 bytes.
  execute_process(COMMAND "${BASE_FROM}" OUTPUT_VARIABLE text RESULT_VARIABLE rc
    ENCODING NONE # its bytes as they are: the "á" of gridmax is one Latin-1 byte
    TIMEOUT 20)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${BASE_FROM} ended with '${rc}'")
  endif()
  # The stand-ins write the text through a text stream, which makes its CR LF on Windows.
  string(REPLACE "\r\n" "\n" text "${text}")
  file(WRITE "${BASE}" "${text}")
  return()
endif()

if(DEFINED SKIP)
  skipped("${SKIP}")
  return()
endif()

# Every way of telling a program where temporary files go points into WORK/tmp.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/empty" "${WORK}/tmp")
foreach(var TMPDIR TEMP TMP)
  set(ENV{${var}} "${WORK}/tmp")
endforeach()
if(PROJECT_COPY)
  get_filename_component(tools "${TOOL}" DIRECTORY)
  get_filename_component(source "${tools}" DIRECTORY)
  file(COPY "${tools}" DESTINATION "${WORK}/project")
  # (and the reference program's source, in the project's tests folder, as it is there)
  file(COPY "${source}/tests/gridmax_reference.cpp" DESTINATION "${WORK}/project/tests")
  set(TOOL "${WORK}/project/tools/compare.cmake")
endif()
if(DEFINED STAGE)
  file(COPY "${STAGE}" DESTINATION "${WORK}/${STAGE_IN}")
endif()

foreach(var BASE FIND REPLACE STATUS STDERR REPEAT THEN FILES LINGER)
  if(DEFINED FAKE_${var})
    set(ENV{FAKE_${var}} "${FAKE_${var}}")
  endif()
endforeach()

if(NOT DEFINED LANGUAGE)
  set(LANGUAGE en)
endif()
set(options -DCOMPARE_LANGUAGE=${LANGUAGE})
if(NOT "${ANALYSER}" STREQUAL "")
  list(APPEND options "-DCOMPARE_ANALYSER=${ANALYSER}")
endif()
if(LANGUAGE STREQUAL "none")
  set(options "")
endif()
if(DEFINED TIMEOUT)
  list(APPEND options -DCOMPARE_TIMEOUT=${TIMEOUT})
endif()
if(DEFINED RUN) # a folder of a run already made, under WORK
  list(APPEND options "-DCOMPARE_RUN=${WORK}/${RUN}")
endif()
if(CRLF)
  list(APPEND options -DCOMPARE_CRLF=ON)
endif()
if(DEFINED EMULATOR)
  if(EMULATOR STREQUAL "cmake-env")
    set(EMULATOR "${CMAKE_COMMAND};-E;env") # the CMake that runs this case, as a stand-in
  endif()
  string(REPLACE ";" "\\;" emulator "${EMULATOR}") # one argument, a list
  list(APPEND options "-DCOMPARE_EMULATOR=${emulator}")
endif()

if(CLEAR_LOCALE)
  foreach(var LC_ALL LC_MESSAGES LANG LANGUAGE)
    unset(ENV{${var}})
  endforeach()
endif()

# What the temporary folder holds before the tool runs, by STALE, a list of kinds, each
# planting folders that the tool must remove (stale_removed) or leave alone, as they were
# (stale_kept: their files' checksums are taken before and after). The tool keeps its work
# folders in WORK/tmp/ejemplos-compare-<user> (see parent below), and removes one only
# when it holds its marker and its lock is free, once it is an hour old. For every kind
# but ON the case gives the tool COMPARE_STALE_AGE=0, so that the lock alone decides.
#   ON           two work folders of ended runs, marked and not locked: one two hours old,
#                removed, and one fresh, kept (its run may have just begun); where touch
#                cannot age a folder, COMPARE_STALE_AGE=0 and both are removed. Beside
#                them, in the same folder, what only looks like one, kept: names not quite
#                the tool's, a file, and a folder with the tool's name but no marker; and
#                removing-<random>, what a removal that was stopped left, removed
#   user_folder  a reader's own folder named like a work folder, two hours old, at the
#                top of the temporary folder and in the tool's own: kept
#   locked       a marked work folder whose lock another running process holds (this
#                runner, which runs the tool): kept
#   link_inside  a marked, unlocked work folder that holds links to a reader's folder and
#                file, and in the tool's folder a link named like a work folder, to a
#                marked folder elsewhere: the work folder is removed, the links are not
#                followed, and what they point at is kept
#   link_parent  the tool's folder itself is a link to a reader's folder: the tool refuses
#                it, says so, and leaves that folder as it was
#   not_yours    the tool's folder belongs to another user (nobody): refused, as it was
set(stale_kept "")
set(stale_removed "")
# The tool names the folder after the user as id tells where there is a shell, else as the
# environment says (USER, set to reader below).
set(user reader)
if(CMAKE_HOST_UNIX AND EXISTS /bin/sh)
  execute_process(COMMAND /bin/sh -c "id -un" OUTPUT_VARIABLE user
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc STREQUAL "0" OR user STREQUAL "")
    set(user reader)
  endif()
  string(REGEX REPLACE "[^A-Za-z0-9._-]" "_" user "${user}")
endif()
set(parent "${WORK}/tmp/ejemplos-compare-${user}")
set(marker "A work folder of tools/compare.cmake, removed when its run has ended.\n")
# old(path...): the paths made two hours old, where touch can (elsewhere they stay new).
function(old)
  find_program(TOUCH touch)
  if(TOUCH)
    execute_process(COMMAND "${TOUCH}" -d "2 hours ago" ${ARGN} RESULT_VARIABLE ignored)
  endif()
endfunction()
# link(target link): a symbolic link; where none can be made, the case is skipped.
macro(link target name)
  file(CREATE_LINK "${target}" "${name}" RESULT result SYMBOLIC)
  if(NOT result STREQUAL "0")
    skipped("no symbolic link can be made here (${result})")
    return()
  elseif(NOT IS_SYMLINK "${name}")
    # (The Windows CMake under Wine makes one that it then does not see as a link.)
    skipped("this CMake does not see the symbolic link it made as a link")
    return()
  endif()
endmacro()
if(NOT "${STALE}" STREQUAL "")
  set(ENV{USER} reader)
  unset(ENV{USERNAME})
  unset(ENV{LOGNAME})
  file(MAKE_DIRECTORY "${parent}")
endif()
if(NOT "${STALE}" STREQUAL "" AND NOT STALE STREQUAL "ON")
  list(APPEND options -DCOMPARE_STALE_AGE=0)
endif()
foreach(kind IN LISTS STALE)
  if(kind STREQUAL "ON")
    foreach(dir compare-aaaaaaaaaaaa compare-bbbbbbbbbbbb removing-rrrrrrrrrrrr)
      file(WRITE "${parent}/${dir}/made-by-compare" "${marker}")
      file(WRITE "${parent}/${dir}/lock" "")
      file(WRITE "${parent}/${dir}/inside/your.out" "2500\n")
    endforeach()
    old("${parent}/compare-aaaaaaaaaaaa" "${parent}/removing-rrrrrrrrrrrr")
    list(APPEND stale_removed "${parent}/compare-aaaaaaaaaaaa" "${parent}/removing-rrrrrrrrrrrr")
    if(TOUCH)
      list(APPEND stale_kept "${parent}/compare-bbbbbbbbbbbb")
    else()
      list(APPEND options -DCOMPARE_STALE_AGE=0)
      list(APPEND stale_removed "${parent}/compare-bbbbbbbbbbbb")
    endif()
    set(looks compare-aaaaaaaaaaaaa compare-ABCDEFGHIJKL compare-aaaaaaaaaaa
              compare-aaaaaaaaaaaa.d my-compare-aaaaaaaaaaaa compare-dddddddddddd)
    foreach(dir IN LISTS looks)
      file(WRITE "${parent}/${dir}/notes.txt" "not the tool's\n")
      list(APPEND stale_kept "${parent}/${dir}")
    endforeach()
    file(WRITE "${parent}/compare-cccccccccccc" "a file, not a folder\n")
    list(APPEND stale_kept "${parent}/compare-cccccccccccc")
    list(TRANSFORM looks PREPEND "${parent}/")
    old(${looks})
  elseif(kind STREQUAL "user_folder")
    foreach(dir "${WORK}/tmp/compare-mythesisdata" "${parent}/compare-mythesisdata")
      file(WRITE "${dir}/chapter1.txt" "The first chapter.\n")
      file(WRITE "${dir}/lock" "")
      old("${dir}/chapter1.txt" "${dir}")
      list(APPEND stale_kept "${dir}")
    endforeach()
  elseif(kind STREQUAL "locked")
    set(dir "${parent}/compare-llllllllllll")
    file(MAKE_DIRECTORY "${dir}")
    file(LOCK "${dir}/lock" GUARD PROCESS TIMEOUT 5)
    file(WRITE "${dir}/made-by-compare" "${marker}")
    file(WRITE "${dir}/your.out" "2500\n")
    old("${dir}")
    list(APPEND stale_kept "${dir}")
  elseif(kind STREQUAL "link_inside")
    file(WRITE "${WORK}/reader/thesis.txt" "The reader's own.\n")
    file(WRITE "${WORK}/reader/made-by-compare" "${marker}")
    file(WRITE "${WORK}/reader/lock" "")
    set(dir "${parent}/compare-kkkkkkkkkkkk")
    file(WRITE "${dir}/made-by-compare" "${marker}")
    file(WRITE "${dir}/lock" "")
    link("${WORK}/reader" "${dir}/folder")
    link("${WORK}/reader/thesis.txt" "${dir}/file")
    link("${WORK}/reader" "${parent}/compare-ssssssssssss")
    list(APPEND stale_removed "${dir}")
    list(APPEND stale_kept "${WORK}/reader" "${parent}/compare-ssssssssssss")
  elseif(kind STREQUAL "not_yours")
    file(WRITE "${parent}/compare-aaaaaaaaaaaa/made-by-compare" "${marker}")
    find_program(CHOWN chown)
    set(rc none)
    if(CHOWN AND NOT CMAKE_HOST_WIN32)
      execute_process(COMMAND "${CHOWN}" -R nobody "${parent}" RESULT_VARIABLE rc
        OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(NOT rc STREQUAL "0")
      skipped("the folder cannot be given to another user here (chown: ${rc})")
      return()
    endif()
    # Run as nobody, the folder is still the runner's own.
    execute_process(COMMAND /bin/sh -c "[ ! -O \"$1\" ]" sh "${parent}" RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "0")
      skipped("the case runs as nobody, the one other user it can give the folder to")
      return()
    endif()
    list(APPEND stale_kept "${parent}")
  elseif(kind STREQUAL "link_parent")
    file(REMOVE_RECURSE "${parent}")
    file(WRITE "${WORK}/reader/thesis.txt" "The reader's own.\n")
    file(WRITE "${WORK}/reader/compare-aaaaaaaaaaaa/made-by-compare" "${marker}")
    file(WRITE "${WORK}/reader/compare-aaaaaaaaaaaa/lock" "")
    link("${WORK}/reader" "${parent}")
    list(APPEND stale_kept "${WORK}/reader" "${parent}")
  endif()
endforeach()
foreach(kept IN LISTS stale_kept)
  tree_sums("${kept}" sums)
  string(MAKE_C_IDENTIFIER "${kept}" id)
  set(before_${id} "${sums}")
endforeach()

# The folder the tool is started from, as a reader's: with PLANT, files of his in WORK
# (a source, a build's cache, a folder of notes), whose checksums are taken before and
# after; nothing there may change, nothing be added. With PIDFILE, the stand-in's child
# writes its pid into WORK/pid.txt, outside the folder it runs in: once the tool has
# ended, that process must be gone. NOEXEC runs a copy of ARG2 without its x permission,
# FOREIGN a file whose ELF header names another processor, NO_INTERPRETER a script whose
# #! line names an interpreter that is not there.
set(planted "")
if(PLANT)
  file(WRITE "${WORK}/doubler.cpp" "int main() { return 0; }\n")
  file(WRITE "${WORK}/CMakeCache.txt" "# a build's cache\n")
  file(WRITE "${WORK}/notes/chapter1.txt" "The first chapter.\n")
  glob_escape("${WORK}" work_pattern)
  file(GLOB planted LIST_DIRECTORIES true RELATIVE "${WORK}" "${work_pattern}/*")
  list(REMOVE_ITEM planted tmp empty project)
  list(SORT planted)
  tree_sums("${WORK}" planted_sums)
  list(FILTER planted_sums EXCLUDE REGEX "^(tmp|empty|project)(/|:)")
endif()
if(PIDFILE)
  if(NOT IS_DIRECTORY /proc/self)
    skipped("no /proc here to tell whether a process is still running")
    return()
  endif()
  set(ENV{FAKE_PIDFILE} "${WORK}/pid.txt")
endif()
if(NOEXEC)
  if(CMAKE_HOST_WIN32)
    skipped("Windows has no x permission")
    return()
  endif()
  get_filename_component(name "${ARG2}" NAME)
  file(COPY "${ARG2}" DESTINATION "${WORK}/noexec" FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
  set(ARG2 "${WORK}/noexec/${name}")
endif()
if(FOREIGN)
  if(NOT CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
    skipped("the check of an ELF program's processor is made on Linux")
    return()
  endif()
  # 7f "ELF", 64-bit, little-endian; e_machine (bytes 18-19) b7 01, a processor this is
  # not; the other bytes anything but NUL, which a CMake string cannot hold.
  string(ASCII 127 69 76 70 2 1 1 head)
  string(ASCII 183 1 machine)
  string(REPEAT "A" 11 filler)
  string(REPEAT "A" 44 rest)
  file(WRITE "${WORK}/foreign/program" "${head}${filler}${machine}${rest}")
  set(ARG2 "${WORK}/foreign/program")
endif()

if(NO_INTERPRETER)
  if(CMAKE_HOST_WIN32)
    skipped("Windows starts no script by its #! line")
    return()
  endif()
  file(WRITE "${WORK}/script.new/program" "#!/no/such/folder/interpreter\n")
  file(COPY "${WORK}/script.new/program" DESTINATION "${WORK}/script"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(REMOVE_RECURSE "${WORK}/script.new")
  set(ARG2 "${WORK}/script/program")
endif()

set(args "")
foreach(i 1 2 3 4)
  if(DEFINED ARG${i})
    list(APPEND args "${ARG${i}}")
  endif()
endforeach()
# The tool bounds the programs it starts; the run of the tool itself is bounded too.
execute_process(COMMAND "${CMAKE_COMMAND}" ${options} -P "${TOOL}" ${args}
  WORKING_DIRECTORY "${WORK}" ENCODING UTF8
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
string(REPLACE "\r\n" "\n" out "${out}")
# The tool's words are shown indented: only this runner's own "SKIPPED:", at the start of
# what it prints, makes a case skip, never a line a program or the tool prints.
string(REPLACE "\n" "\n  | " shown "  | ${out}")
message("${shown}--- compare.cmake ended with status ${rc}")

string(ASCII 194 183 blank_mark)
set(problems "")

if(STATUS STREQUAL "0" AND NOT rc STREQUAL "0")
  string(APPEND problems "exit status ${rc}, expected 0\n")
elseif(STATUS STREQUAL "failure" AND NOT rc MATCHES "^[1-9][0-9]*$")
  string(APPEND problems "exit status ${rc}, expected a non-zero status\n")
endif()

if(DEFINED SAYS AND NOT out STREQUAL "${SAYS}\n")
  string(APPEND problems "expected the one line: ${SAYS}\n")
endif()

if(DEFINED LINE)
  set(first none)
  if(out MATCHES "(^|\n)line ([0-9]+)\n")
    set(first ${CMAKE_MATCH_2})
  endif()
  if(NOT first STREQUAL LINE)
    string(APPEND problems "the first line shown is '${first}', expected '${LINE}'\n")
  endif()
endif()

foreach(var HINT SHOWS ALSO)
  if(DEFINED ${var})
    string(REPLACE "~" "${blank_mark}" wanted "${${var}}")
    string(FIND "${out}" "${wanted}" at)
    if(at EQUAL -1)
      string(APPEND problems "the report does not hold: ${wanted}\n")
    endif()
  endif()
endforeach()

if(PLANT)
  glob_escape("${WORK}" work_pattern)
  file(GLOB now LIST_DIRECTORIES true RELATIVE "${WORK}" "${work_pattern}/*")
  list(REMOVE_ITEM now tmp empty project)
  list(SORT now)
  tree_sums("${WORK}" sums)
  list(FILTER sums EXCLUDE REGEX "^(tmp|empty|project)(/|:)")
  if(NOT now STREQUAL planted)
    string(APPEND problems "the folder the tool ran from changed: it held ${planted}, and now ${now}\n")
  elseif(NOT sums STREQUAL planted_sums)
    string(APPEND problems "the files of the folder the tool ran from changed:\n  before: ${planted_sums}\n  after:  ${sums}\n")
  endif()
endif()
if(PIDFILE)
  set(pid "")
  if(EXISTS "${WORK}/pid.txt")
    file(STRINGS "${WORK}/pid.txt" pid LIMIT_COUNT 1)
  endif()
  if(NOT pid MATCHES "^[0-9]+$")
    string(APPEND problems "the stand-in's child wrote no pid into ${WORK}/pid.txt\n")
  elseif(FAKE_THEN STREQUAL "hop")
    # Each new child writes its pid over the last one's: a pid that still changes is a
    # child still running.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.3)
    file(STRINGS "${WORK}/pid.txt" later LIMIT_COUNT 1)
    if(NOT later STREQUAL pid)
      string(APPEND problems "the stand-in's children still run, one after another (pid ${pid}, then ${later})\n")
      file(STRINGS "/proc/${later}/stat" stat LIMIT_COUNT 1)
      string(REGEX REPLACE "^.*\\) [A-Za-z] -?[0-9]+ (-?[0-9]+) .*$" "\\1" group "${stat}")
      execute_process(COMMAND kill -9 -${group}) # not left for the next case
    endif()
  else()
    # Stopped, it is gone at once, but for a moment as a zombie until it is reaped.
    foreach(try RANGE 20)
      set(state "")
      if(EXISTS "/proc/${pid}/stat")
        file(STRINGS "/proc/${pid}/stat" stat LIMIT_COUNT 1)
        string(REGEX REPLACE "^.*\\) ([A-Za-z]).*$" "\\1" state "${stat}")
      endif()
      if(state STREQUAL "" OR state STREQUAL "Z")
        break()
      endif()
      execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.05)
    endforeach()
    if(NOT state STREQUAL "" AND NOT state STREQUAL "Z")
      string(APPEND problems "the stand-in's child, pid ${pid}, is still running (${state})\n")
      execute_process(COMMAND kill -9 ${pid}) # not left for the next case
    endif()
  endif()
endif()
if(RECORDED)
  # A run made here, as check-mine makes it, then read by the tool instead of its own.
  set(COMPARE_EMULATOR "${EMULATOR}")
  foreach(part limits paths room)
    include("${CMAKE_CURRENT_LIST_DIR}/../../tools/compare/${part}.cmake")
  endforeach()
  set(seconds ${run_seconds})
  if(DEFINED TIMEOUT)
    set(seconds ${TIMEOUT})
  endif()
  set(kept "${WORK}/recorded")
  file(WRITE "${kept}/stdin" "")
  room_run(kept PROGRAM "${ARG2}" EMULATOR ${EMULATOR} ROOM "${kept}/room" INFO "${kept}/info"
    INPUT "${kept}/stdin" OUTPUT "${kept}/stdout" ERROR "${kept}/stderr"
    SECONDS ${seconds} COMMAND ${EMULATOR} "${ARG2}")
  room_keep(kept "${kept}")
  execute_process(COMMAND "${CMAKE_COMMAND}" ${options} "-DCOMPARE_RUN=${kept}" -P "${TOOL}"
    ${args} WORKING_DIRECTORY "${WORK}" ENCODING UTF8
    RESULT_VARIABLE recorded_rc OUTPUT_VARIABLE recorded_out ERROR_VARIABLE recorded_out
    TIMEOUT 120)
  string(REPLACE "\r\n" "\n" recorded_out "${recorded_out}")
  if(NOT recorded_out STREQUAL out OR NOT recorded_rc STREQUAL rc)
    string(REPLACE "\n" "\n  | " shown "  | ${recorded_out}")
    message("The tool on the run made here:\n${shown}--- status ${recorded_rc}")
    string(APPEND problems "on a run made here (COMPARE_RUN) it printed other words\n")
  endif()
endif()

if(DEFINED REGEX AND NOT out MATCHES "${REGEX}")
  string(APPEND problems "the report does not match: ${REGEX}\n")
endif()

if(DEFINED REJECTS)
  string(FIND "${out}" "${REJECTS}" at)
  if(NOT at EQUAL -1)
    string(APPEND problems "the report should not hold: ${REJECTS}\n")
  endif()
endif()

if(USAGE)
  set(programs "langtour, dotleader, oddsum, tempchart, gridmax, doubler")
  set(usage "(Usage|Uso): cmake -P tools/compare.cmake NAME EXECUTABLE \\[BUILD_DIR\\]")
  if(NOT out MATCHES "(^|\n)${usage}\n  NAME [^\n]* ${programs}\n  EXECUTABLE [^\n]+\n  BUILD_DIR [^\n]+\n")
    string(APPEND problems "no usage line that names the six programs\n")
  endif()
endif()

# The folder of the user's work folders stays, empty.
glob_escape("${WORK}" work_pattern) # the build's folder may hold brackets
file(GLOB left LIST_DIRECTORIES true "${work_pattern}/tmp/*")
file(GLOB parents LIST_DIRECTORIES true "${work_pattern}/tmp/ejemplos-compare-*")
foreach(parent IN LISTS parents)
  if(IS_DIRECTORY "${parent}" AND NOT IS_SYMLINK "${parent}"
     AND NOT parent IN_LIST stale_kept)
    list(REMOVE_ITEM left "${parent}")
    glob_escape("${parent}" parent_pattern)
    file(GLOB inside LIST_DIRECTORIES true "${parent_pattern}/*")
    list(REMOVE_ITEM inside "${parent}/cleanup.lock")
    list(APPEND left ${inside})
  endif()
endforeach()
foreach(kept IN LISTS stale_kept)
  tree_sums("${kept}" sums)
  string(MAKE_C_IDENTIFIER "${kept}" id)
  if(NOT EXISTS "${kept}" AND NOT IS_SYMLINK "${kept}")
    string(APPEND problems "removed what it should have left: ${kept}\n")
  elseif(NOT sums STREQUAL "${before_${id}}")
    string(APPEND problems "changed what it should have left: ${kept}\n  before: ${before_${id}}\n  after:  ${sums}\n")
  endif()
endforeach()
foreach(removed IN LISTS stale_removed)
  if(EXISTS "${removed}" OR IS_SYMLINK "${removed}")
    string(APPEND problems "left a work folder of an ended run: ${removed}\n")
  endif()
endforeach()
list(REMOVE_ITEM left ${stale_kept})
if("$ENV{COMPARE_CASE_MAY_LEAVE}" STREQUAL "ON")
  set(left "")
endif()
if(NOT left STREQUAL "")
  string(APPEND problems "left behind in the temporary folder: ${left}\n")
endif()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "compare.cmake did not do what it should:\n${problems}")
endif()

# Proves one thing that docs/lessons.md and its twin docs/lessons.es.md show, read from
# the page by the marker on the line before it:
#
#   cmake -DCHECK=c -DMARK=marker -DDOCS=dir -DBIN=dir -DPROGRAMS=a,b,... -DWORK=dir
#         [-DSUFFIX=.exe] [-DEMULATOR=cmd] [-DWINDOWS=ON] [-DBASH=bash] [-DSH=sh]
#         [-DSTRACE=strace] [-DSCRIPT=script] [-DICONV=iconv] [-DOD=od]
#         [-DWRITES_TABLE=file] [-DOBJDUMP=objdump] [-DSTATIC_RUNTIME=ON] [-DMSVC=1]
#         [-DAPPLE=1] -P run_lesson.cmake
#
# CHECK is one of
#   transcript       the block after MARK, the same on both pages, is a bash session: each
#                    line "$ command" is run in bash, in order, with the built program put
#                    for ./build/NAME (or for wine ./build-mingw/NAME.exe), and what bash
#                    prints, both streams, must be the block's other lines
#   write_figures    the table after MARK, the same on both pages, gives each program's
#                    write calls into a file as WRITES_TABLE's program_tests(... WRITES n):
#                    the figure that the writes cases count; the prose gives tempchart's
#                    size (its expected text's) and its calls to a terminal (the table's)
#   terminal_writes  each program, its stdout a terminal (script's), makes as many write
#                    calls as that table's terminal column says, as strace counts them
#   code_pages       the table after MARK, the same on both pages, gives gridmax's last
#                    line up to its ":" as each code page reads its bytes (iconv)
#   static_runtime   the programs name the shared libraries the page says: none at all
#                    (Linux) or only the system's DLLs (Windows) with the static runtime,
#                    the C++ library's without it (objdump)
#
# BIN holds the programs built (NAME with SUFFIX), which EMULATOR starts where they cannot
# run directly; WINDOWS says they are built for Windows. Every run is bounded: it is
# stopped after 30 seconds, and where the shell can set the limit (not under Wine, whose
# server writes the registry of its prefix) once it has written 128 KiB to a file.
#
# What this host cannot try prints one line "SKIPPED: <why>", from this runner alone,
# and the case is counted as skipped.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../guide_block.cmake")

foreach(var CHECK DOCS BIN PROGRAMS WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_lesson.cmake: -D${var}=... is required")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "," ";" programs "${PROGRAMS}")
set(pages lessons.md lessons.es.md)
set(time_limit 30)
set(write_blocks 128)       # of 1024 bytes, as bash counts them
set(read_limit 131072)      # bytes of an output read at most
include(${CMAKE_CURRENT_LIST_DIR}/../runner_common.cmake)

# sq(var word): word quoted for bash, whatever it holds.
function(sq var word)
  string(REPLACE "'" "'\\''" word "${word}")
  set(${var} "'${word}'" PARENT_SCOPE)
endfunction()

# same_block(var): the block after MARK, which both pages must show alike.
function(same_block var)
  guide_block(en "${DOCS}/lessons.md" "${MARK}" "```")
  guide_block(es "${DOCS}/lessons.es.md" "${MARK}" "```")
  if(NOT en STREQUAL es)
    fail("lessons.es.md's block after '${MARK}' is not lessons.md's"
      "lessons.md:" en "lessons.es.md:" es)
  endif()
  set(${var} "${en}" PARENT_SCOPE)
endfunction()

# page_table(var page): the lines of the table that starts on the line after MARK in
# the page, up to its first line that is not a table's; the page must have one.
function(page_table var page)
  file(READ "${DOCS}/${page}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(FIND "${text}" "${MARK}\n|" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${page} has no table after the line '${MARK}'")
  endif()
  string(LENGTH "${MARK}\n" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${text}" ${at} -1 text)
  string(REGEX MATCH "^(\\|[^\n]*\n)+" table "${text}")
  set(${var} "${table}" PARENT_SCOPE)
endfunction()

# read_out(var file): what a run wrote to file, a Windows program's CR LF read as a
# newline, as a console shows it.
function(read_out var file)
  file(READ "${file}" text LIMIT ${read_limit})
  if(WINDOWS)
    string(REPLACE "\r\n" "\n" text "${text}")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# run_program(name out): runs the program name, bounded, its stdout in the file out;
# fails unless it ends with status 0.
function(run_program name out)
  execute_process(COMMAND ${bounded} ${EMULATOR} "${BIN}/${name}${SUFFIX}" ${stdin_args}
    OUTPUT_FILE "${out}" ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT ${time_limit})
  if(NOT rc STREQUAL "0")
    fail("${name} ended with '${rc}', expected exit status 0" "stderr:" err)
  endif()
endfunction()

if(CHECK STREQUAL "transcript")
  same_block(block)
  if(CMAKE_HOST_WIN32)
    skip("the page's sessions are bash's on Linux, and under Wine: on Windows itself they are not tried here")
  endif()
  if(NOT BASH)
    skip("no bash to run the page's session in")
  endif()
  if(block MATCHES "/dev/full" AND NOT EXISTS /dev/full)
    skip("this host has no /dev/full, a device on which every write fails")
  endif()
  if(block MATCHES "\\| od " AND NOT OD)
    skip("no od to show the bytes of a text")
  endif()
  if(block MATCHES "trap '' PIPE")
    # A signal ignored when bash starts stays ignored: the writer would not be stopped.
    execute_process(COMMAND "${BASH}" -c "trap -p PIPE" OUTPUT_VARIABLE ignored
      TIMEOUT ${time_limit})
    if(NOT ignored STREQUAL "")
      string(STRIP "${ignored}" ignored)
      skip("SIGPIPE is ignored where the cases run (${ignored}), so a write into a closed pipe cannot stop the writer")
    endif()
  endif()

  # The session as a bash script: the programs as functions, the commands in order, and
  # what they print on either stream into one file, as a terminal shows it.
  set(script "exec 2>&1\n")
  if(NOT wine)
    string(PREPEND script "ulimit -f ${write_blocks}\n")
  endif()
  set(starts "")
  foreach(word IN LISTS EMULATOR)
    sq(word "${word}")
    string(APPEND starts "${word} ")
  endforeach()
  foreach(name IN LISTS programs)
    sq(path "${BIN}/${name}${SUFFIX}")
    string(APPEND script "ejemplo_${name}() {\n  ${starts}${path} \"$@\"\n}\n")
  endforeach()
  set(expected "")
  set(commands "")
  set(rest "${block}")
  while(NOT rest STREQUAL "")
    string(FIND "${rest}" "\n" end)
    string(SUBSTRING "${rest}" 0 ${end} line)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    if(line MATCHES "^\\$ (.*)")
      string(REGEX REPLACE "(wine )?\\./build(-mingw)?/([a-z0-9_]+)(\\.exe)?" "ejemplo_\\3"
        command "${CMAKE_MATCH_1}")
      string(APPEND script "${command}\n")
      string(APPEND commands "${command}\n")
    else()
      string(APPEND expected "${line}\n")
    endif()
  endwhile()
  file(WRITE "${WORK}/session.sh" "${script}")

  # The session's `sleep 1` lets the pipe's reader end before the program writes; on a
  # machine too loaded to end it within that second, the program's write succeeds and
  # its status is 0. Such a run is made again, twice at most, and says so.
  foreach(attempt 1 2 3)
    execute_process(COMMAND "${BASH}" "${WORK}/session.sh" ${stdin_args}
      OUTPUT_FILE "${WORK}/session.out" RESULT_VARIABLE rc TIMEOUT ${time_limit})
    if(rc MATCHES "timeout")
      fail("the session did not end within ${time_limit} s and was stopped" "the commands run:" commands)
    endif()
    read_out(got "${WORK}/session.out")
    if(got STREQUAL expected OR NOT block MATCHES "sleep 1" OR NOT got MATCHES "(^|\n)0\n$"
       OR attempt EQUAL 3)
      break()
    endif()
    message("The pipe's reader had not ended within the second (status 0): the session is run once more.")
  endforeach()
  if(NOT got STREQUAL expected)
    fail("the page's session after '${MARK}' does not print what the page shows"
      "the page shows:" expected "bash prints:" got "the commands run:" commands)
  endif()

elseif(CHECK STREQUAL "write_figures" OR CHECK STREQUAL "terminal_writes")
  # Each page's rows: the program, its write calls into a file, and to a terminal.
  set(rows "")
  foreach(page IN LISTS pages)
    page_table(table ${page})
    string(REGEX MATCHALL "\\| `[a-z0-9_]+` \\| [0-9]+ \\| [0-9]+ \\|" page_rows "${table}")
    string(REGEX REPLACE "\\| `([a-z0-9_]+)` \\| ([0-9]+) \\| ([0-9]+) \\|" "\\1:\\2:\\3"
      page_rows "${page_rows}")
    if(rows STREQUAL "")
      set(rows "${page_rows}")
    elseif(NOT rows STREQUAL page_rows)
      fail("${page}'s table after '${MARK}' does not give lessons.md's figures"
        "lessons.md:" rows "${page}:" page_rows)
    endif()
  endforeach()
  set(named "")
  foreach(row IN LISTS rows)
    string(REPLACE ":" ";" row "${row}")
    list(GET row 0 name)
    list(APPEND named ${name})
  endforeach()
  if(NOT named STREQUAL programs)
    fail("the table after '${MARK}' does not give the six programs in the book's order"
      "the table's programs:" named "the programs:" programs)
  endif()

  if(CHECK STREQUAL "write_figures")
    file(READ "${WRITES_TABLE}" cases)
    foreach(row IN LISTS rows)
      string(REPLACE ":" ";" row "${row}")
      list(GET row 0 name)
      list(GET row 1 into_file)
      if(NOT cases MATCHES "\nprogram_tests\\(${name} +WRITES +([0-9]+)")
        message(FATAL_ERROR "tests/CMakeLists.txt gives no WRITES for ${name}")
      endif()
      if(NOT into_file EQUAL CMAKE_MATCH_1)
        message(FATAL_ERROR "the page gives ${name} ${into_file} write calls into a file; \
the case ${name}.writes counts ${CMAKE_MATCH_1} (WRITES in tests/CMakeLists.txt)")
      endif()
      if(name STREQUAL "tempchart")
        list(GET row 2 tempchart_terminal)
      endif()
    endforeach()
    # The prose tells tempchart's figures too, here and in tempchart's notes: the size of
    # its table, which fits in the C library's buffer, and its calls to a terminal.
    get_filename_component(tests "${WRITES_TABLE}" DIRECTORY)
    file(SIZE "${tests}/../tools/compare/book/tempchart.txt" tempchart_size)
    foreach(told
        "lessons.md|the table's[ \n]+([0-9]+)[ \n]+bytes|${tempchart_size}|the size of tempchart's text"
        "lessons.md|in[ \n]+([0-9]+)[ \n]+calls\\.|${tempchart_terminal}|tempchart's calls to a terminal"
        "lessons.es.md|los[ \n]+([0-9]+)[ \n]+bytes[ \n]+de[ \n]+la[ \n]+tabla|${tempchart_size}|the size of tempchart's text"
        "lessons.es.md|en[ \n]+([0-9]+)[ \n]+llamadas\\.|${tempchart_terminal}|tempchart's calls to a terminal"
        "notes/tempchart/README.md|[Tt]he table's[ \n]+([0-9]+)[ \n]+bytes|${tempchart_size}|the size of tempchart's text"
        "notes/tempchart/README.md|in[ \n]+([0-9]+)[ \n]+`write`[ \n]+calls\\.|${tempchart_terminal}|tempchart's calls to a terminal"
        "notes/tempchart/README.es.md|los[ \n]+([0-9]+)[ \n]+bytes[ \n]+de[ \n]+la[ \n]+tabla|${tempchart_size}|the size of tempchart's text"
        "notes/tempchart/README.es.md|en[ \n]+([0-9]+)[ \n]+llamadas[ \n]+a[ \n]+`write`|${tempchart_terminal}|tempchart's calls to a terminal")
      string(REPLACE "|" ";" told "${told}")
      list(GET told 0 page)
      list(GET told 1 pattern)
      list(GET told 2 figure)
      list(GET told 3 what)
      file(READ "${DOCS}/${page}" text)
      string(REPLACE "\r\n" "\n" text "${text}")
      if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "${page} no longer tells ${what} where the case looks ('${pattern}')")
      endif()
      if(NOT CMAKE_MATCH_1 EQUAL figure)
        message(FATAL_ERROR "${page} gives ${CMAKE_MATCH_1} for ${what}, which is ${figure}")
      endif()
    endforeach()
    return()
  endif()

  if(NOT STRACE OR NOT SCRIPT OR CMAKE_HOST_WIN32)
    skip("strace, which counts the write calls, and script, which gives a program a terminal, are not both here")
  endif()
  # qemu-user makes the program's write calls as its own; Wine makes calls of its own.
  if(wine)
    skip("strace would count the write calls of Wine, which runs the program, with the program's")
  elseif(EMULATOR AND NOT EMULATOR MATCHES "(^|/)qemu-[^/;]*(;|$)")
    string(REPLACE ";" " " emulator "${EMULATOR}")
    skip("strace would count the write calls of the emulator (${emulator})")
  endif()
  # Whether strace may trace in script's terminal is asked of a command that always works.
  sq(trace "${STRACE}")
  sq(probe_log "${WORK}/probe.log")
  sq(cmake "${CMAKE_COMMAND}")
  execute_process(COMMAND ${bounded} "${SCRIPT}" -qec
                          "${trace} -f -qq -e trace=write -o ${probe_log} ${cmake} -E true" /dev/null
    ${stdin_args} RESULT_VARIABLE probe_rc OUTPUT_VARIABLE probe_out ERROR_VARIABLE probe_err
    TIMEOUT ${time_limit})
  if(NOT probe_rc STREQUAL "0")
    string(REGEX REPLACE "\n.*" "" probe_err "${probe_out}${probe_err}")
    skip("strace cannot trace a program in script's terminal here: ${probe_err}")
  endif()
  untraced_leaks()
  set(starts "")
  foreach(word IN LISTS EMULATOR)
    sq(word "${word}")
    string(APPEND starts "${word} ")
  endforeach()
  foreach(row IN LISTS rows)
    string(REPLACE ":" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 2 to_terminal)
    sq(log "${WORK}/${name}.strace")
    sq(path "${BIN}/${name}${SUFFIX}")
    execute_process(COMMAND ${bounded} "${SCRIPT}" -qec
                            "${trace} -f -qq -e trace=write -o ${log} ${starts}${path}" /dev/null
      ${stdin_args} OUTPUT_FILE "${WORK}/${name}.terminal" ERROR_VARIABLE err
      RESULT_VARIABLE rc TIMEOUT ${time_limit})
    if(NOT rc STREQUAL "0")
      read_out(shown "${WORK}/${name}.terminal")
      fail("${name} in a terminal ended with '${rc}', expected exit status 0"
        "the terminal:" shown "stderr:" err)
    endif()
    file(STRINGS "${WORK}/${name}.strace" writes REGEX "^([0-9]+ +)?write\\(1, ")
    list(LENGTH writes count)
    if(NOT count EQUAL to_terminal)
      read_out(log "${WORK}/${name}.strace")
      fail("the page gives ${name} ${to_terminal} write calls to a terminal; strace counts ${count}"
        "strace's log:" log)
    endif()
  endforeach()

elseif(CHECK STREQUAL "code_pages")
  if(NOT ICONV)
    skip("no iconv to read a text in a code page")
  endif()
  # Each page's rows: the code pages of the row (its first cell's numbers before any
  # "("), and the line shown.
  set(rows "")
  foreach(page IN LISTS pages)
    page_table(table ${page})
    string(REGEX MATCHALL "\n\\| [0-9][^|\n]*\\| `[^`\n]*` \\|" page_rows "\n${table}")
    set(found "")
    foreach(row IN LISTS page_rows)
      string(REGEX MATCH "^\n\\| ([^(|]*)[^|]*\\| `([^`]*)`" row "${row}")
      set(line "${CMAKE_MATCH_2}")
      string(REGEX MATCHALL "[0-9]+" numbers "${CMAKE_MATCH_1}")
      string(REPLACE ";" "," numbers "${numbers}")
      list(APPEND found "${numbers}=${line}")
    endforeach()
    if(rows STREQUAL "")
      set(rows "${found}")
    elseif(NOT rows STREQUAL found)
      fail("${page}'s table after '${MARK}' does not show lessons.md's lines"
        "lessons.md:" rows "${page}:" found)
    endif()
  endforeach()
  if(rows STREQUAL "")
    message(FATAL_ERROR "the table after '${MARK}' has no rows of a code page and a line")
  endif()
  run_program(gridmax "${WORK}/gridmax.out")
  set(names 1252=CP1252 437=IBM437 850=IBM850 866=IBM866 932=CP932 65001=UTF-8)
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^([^=]*)=(.*)$" row "${row}")
    set(shown "${CMAKE_MATCH_2}")
    string(REPLACE "," ";" numbers "${CMAKE_MATCH_1}")
    foreach(number IN LISTS numbers)
      string(REGEX MATCH "(^|;)${number}=([^;]*)" known "${names}")
      if(known STREQUAL "")
        message(FATAL_ERROR "the case knows no iconv name for code page ${number}")
      endif()
      set(charset "${CMAKE_MATCH_2}")
      set(from "${charset}")
      if(charset STREQUAL "UTF-8")
        # A byte that is not UTF-8 shows as the replacement mark: read as Latin-1, with
        # that one letter replaced, once the bytes are known not to be UTF-8.
        set(from CP1252)
      endif()
      execute_process(COMMAND "${ICONV}" -f ${from} -t UTF-8 INPUT_FILE "${WORK}/gridmax.out"
        OUTPUT_VARIABLE read RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT ${time_limit})
      if(NOT rc STREQUAL "0")
        string(STRIP "${err}" err)
        skip("iconv here cannot read the code page ${number} (${from}): ${err}")
      endif()
      if(charset STREQUAL "UTF-8")
        execute_process(COMMAND "${ICONV}" -f UTF-8 -t UTF-8 INPUT_FILE "${WORK}/gridmax.out"
          OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc TIMEOUT ${time_limit})
        if(rc STREQUAL "0")
          message(FATAL_ERROR "gridmax's text reads as UTF-8: the page says its 0xE1 does not")
        endif()
        string(REPLACE "á" "�" read "${read}")
      endif()
      if(NOT read MATCHES "\n(Valor [^:\n]*):")
        fail("gridmax's last line, read in code page ${number}, is not 'Valor ...:'"
          "gridmax's text:" read)
      endif()
      if(NOT shown STREQUAL CMAKE_MATCH_1)
        message(FATAL_ERROR "the page shows '${shown}' for code page ${number}; \
read in it, gridmax's line is '${CMAKE_MATCH_1}'")
      endif()
    endforeach()
  endforeach()

elseif(CHECK STREQUAL "static_runtime")
  if(MSVC)
    skip("built with MSVC, whose static runtime (/MT) is not tried here")
  endif()
  if(APPLE)
    skip("on macOS the option only warns, which is not tried here")
  endif()
  if(NOT OBJDUMP)
    skip("no objdump (binutils) to read which shared libraries a program needs")
  endif()
  foreach(name IN LISTS programs)
    execute_process(COMMAND "${OBJDUMP}" -p "${BIN}/${name}${SUFFIX}"
      OUTPUT_VARIABLE headers ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT ${time_limit})
    if(NOT rc STREQUAL "0")
      fail("objdump cannot read ${name}'s headers" "objdump says:" err)
    endif()
    string(REGEX MATCHALL "(NEEDED|DLL Name:)[ \t]+[^ \t\n]+" needed "${headers}")
    string(REGEX REPLACE "(NEEDED|DLL Name:)[ \t]+" "" needed "${needed}")
    string(REPLACE ";" ", " listed "${needed}")
    if(WINDOWS)
      # MinGW's runtime DLLs: libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll.
      string(REGEX MATCHALL "(^|;)lib[^;]*" runtime "${needed}")
      if(STATIC_RUNTIME AND runtime)
        message(FATAL_ERROR "${name} is linked with the static runtime, yet needs MinGW's \
DLLs: ${listed}")
      endif()
      if(NOT STATIC_RUNTIME AND NOT needed MATCHES "(^|;)libstdc\\+\\+-6\\.dll(;|$)")
        message(FATAL_ERROR "${name} is linked as usual, yet does not need libstdc++-6.dll: \
${listed}")
      endif()
    else()
      if(STATIC_RUNTIME AND (needed OR headers MATCHES "\n *INTERP "))
        message(FATAL_ERROR "${name} is linked with the static runtime, yet needs shared \
libraries or a dynamic loader: ${listed}")
      endif()
      if(NOT STATIC_RUNTIME AND NOT needed MATCHES "(^|;)lib(std)?c\\+\\+\\.so")
        message(FATAL_ERROR "${name} is linked as usual, yet needs no shared C++ library: \
${listed}")
      endif()
    endif()
  endforeach()

else()
  message(FATAL_ERROR "run_lesson.cmake: unknown CHECK '${CHECK}'")
endif()

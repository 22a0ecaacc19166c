# Builds each of the reader's own programs and checks it against the book's text: the
# target check-mine runs it.
#
#   cmake -DSETTINGS=build/mine/settings.cmake [-DCONFIG=Debug] [-DCOMPARE_LANGUAGE=en|es]
#         [-DFOLDER=dir] [-DCHECK_DIR=dir] [-DMINE_BUILD_SECONDS=s] [-DMINE_RUN_SECONDS=s]
#         [-DMINE_LOCK_WAIT=s] [-DVERDICT=file] -P tools/check_mine.cmake
#
# With VERDICT (as the target check-mine runs it) the script ends with success, having
# written its last sentence, and leaves in that file "same" when every program of his is
# the book's, or "not yet" (from its start, so that a run stopped halfway is never read as
# success): the target's next command, `cmake -E compare_files`, then fails without a word
# when it is not "same". So the build tool says that the target failed, and CMake adds no
# "CMake Error" lines of its own, which on CMake before 3.29 a failing script cannot avoid.
#
# SETTINGS is written by cmake/mine.cmake when the project is configured: the reader's
# folder, and how the build was made (generator, compiler, toolchain, emulator). The
# tests give another FOLDER, another CHECK_DIR for the copies and their build (by default
# mine-check in the build), the language, and shorter bounds: the seconds a program's
# build may take, those a program may run, and those it waits for another check-mine on
# the same build to end.
# For each program of his it shows the compiler's warnings (on every run, whether his file
# was compiled again or not), then the verdict and the hints of tools/compare.cmake, and
# where the program broke memory, the line of his file in plain words before the
# sanitizer's own report. A program that does
# not compile is named with the compiler's message, and the others are built and checked
# all the same. It ends with success when every program of his prints the book's text, or
# when there is none; otherwise with a failure.

cmake_minimum_required(VERSION 3.16)

include(${SETTINGS})
if(DEFINED VERDICT)
  file(WRITE "${VERDICT}" "not yet\n")
endif()
# The configuration the target check-mine names; run by hand without it, the build's own
# (its build type, or the first of its configurations).
if(NOT DEFINED CONFIG)
  set(CONFIG "${mine_build_type}")
  if(NOT "${mine_configuration_types}" STREQUAL "")
    list(GET mine_configuration_types 0 CONFIG)
  endif()
endif()
# For the tests: another folder, another place for the copies, another language.
set(check_dir ${mine_binary_dir}/mine-check) # the copies, and their build
foreach(pair "FOLDER|mine_folder" "CHECK_DIR|check_dir" "COMPARE_LANGUAGE|mine_language")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 option)
  list(GET pair 1 var)
  if(DEFINED ${option})
    set(${var} "${${option}}")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/mine_files.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/processors.cmake)
foreach(part catalogue messages language)
  include(${CMAKE_CURRENT_LIST_DIR}/compare/${part}.cmake)
endforeach()
set(compare_tool ${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
# What the reader's check says is read here before it is shown, so it must come plain.
include(${CMAKE_CURRENT_LIST_DIR}/compare/plain_words.cmake)
# The bounds of a run, the reader's check's own (limits.cmake), and the room a program runs
# in (room.cmake, with the path helpers it uses).
foreach(part limits paths room)
  include(${CMAKE_CURRENT_LIST_DIR}/compare/${part}.cmake)
endforeach()
set(time_limit ${run_seconds}) # seconds a program of his may run, as in the reader's check
if(MINE_RUN_SECONDS MATCHES "^[0-9]+(\\.[0-9]+)?$" AND MINE_RUN_SECONDS MATCHES "[1-9]")
  set(time_limit ${MINE_RUN_SECONDS})
endif()
# A script finds programs on PATH alone; make and ninja start their commands with /bin/sh
# whatever PATH holds, and so may this.
find_program(shell sh PATHS /bin /usr/bin)
# Where the build tool runs its commands through a POSIX shell (make and ninja, except on
# Windows), the programs are built in one run, and each compile's output is kept apart
# (cmake/mine/logged.sh); elsewhere each program is built on its own. The paths go into
# the build's commands quoted for the shell and for the build tool (cmake/mine).
set(logged FALSE)
if(shell AND NOT CMAKE_HOST_WIN32 AND mine_generator MATCHES "^(Unix Makefiles|Ninja)$"
    AND NOT mine_cxx_compiler_id STREQUAL "MSVC")
  set(logged TRUE)
endif()
# The seconds each program's build may take, and those a second check-mine on the same
# build waits for the first to end: as long as the first may take (the build and a run of
# each program, two for gridmax, whose seed the reader's check tries, and a configure).
# The tests give shorter ones.
set(build_limit ${build_seconds})
if(MINE_BUILD_SECONDS MATCHES "^[1-9][0-9]*$")
  set(build_limit ${MINE_BUILD_SECONDS})
endif()
math(EXPR lock_wait "6 * (${build_limit} + 2 * ${run_seconds}) + ${build_limit}")
if(MINE_LOCK_WAIT MATCHES "^[0-9]+$")
  set(lock_wait ${MINE_LOCK_WAIT})
endif()
# A compile that failed having used most of it was stopped by that bound: the times the
# shell reports are sampled, and on a busy machine fall short of what the system counted
# against the bound by a tenth or more.
math(EXPR build_limit_ms "${build_limit} * 750")
# The reader's language, as the reader's check chooses it: COMPARE_LANGUAGE (given when
# the project was configured), else the locale, else on Windows the registry.
set(COMPARE_LANGUAGE "${mine_language}")
choose_language(compare_language)

# text_lines(text out): the lines of text as a list. The characters that a CMake list would
# take for its own (";", "[" and "]") are kept as control characters: line_text gives a
# line back as it was.
string(ASCII 1 open_mark)
string(ASCII 2 close_mark)
string(ASCII 3 semicolon_mark)
function(text_lines text out)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE ";" "${semicolon_mark}" text "${text}")
  string(REPLACE "[" "${open_mark}" text "${text}")
  string(REPLACE "]" "${close_mark}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
function(line_text line out)
  string(REPLACE "${semicolon_mark}" ";" line "${line}")
  string(REPLACE "${open_mark}" "[" line "${line}")
  string(REPLACE "${close_mark}" "]" line "${line}")
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

# shorten_paths(text out): text with the project's folder taken off the paths it holds.
function(shorten_paths text out)
  string(REPLACE "${mine_project_dir}/" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------------------
# Building

# write_if_changed(file content): writes file unless it already holds content.
function(write_if_changed file content)
  if(EXISTS "${file}")
    file(READ "${file}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${content}")
endfunction()

# copy_sources(): for each program taken, copies of his files in ${check_dir}/src/NAME,
# each opening with a #line that names his file, so that the compiler's messages and the
# sanitizers' lines are his file's. Where the build keeps each compile's output (logged),
# a copy is written only when his file changed, and the warnings of a file compiled before
# are shown again from that output; elsewhere every copy is written anew on every run, so
# that every run compiles them again and shows the warnings again.
function(copy_sources)
  set(list "set(mine_names ${mine_names})\n")
  if(NOT logged)
    file(REMOVE_RECURSE "${check_dir}/src")
  endif()
  # What an earlier run copied and is no longer his.
  glob_escape("${check_dir}/src" src_pattern)
  file(GLOB old_dirs LIST_DIRECTORIES true "${src_pattern}/*")
  foreach(dir IN LISTS old_dirs)
    get_filename_component(name "${dir}" NAME)
    if(NOT name IN_LIST mine_names)
      file(REMOVE_RECURSE "${dir}")
    endif()
  endforeach()
  foreach(name IN LISTS mine_names)
    set(copies "")
    foreach(file IN LISTS mine_sources_${name})
      get_filename_component(base "${file}" NAME)
      string(REGEX REPLACE "\\.[tT][xX][tT]$" "" base "${base}")
      file(READ "${file}" text)
      # A UTF-8 byte order mark is taken by the compiler at the start of a file only.
      string(ASCII 239 187 191 bom)
      string(FIND "${text}" "${bom}" at)
      if(at EQUAL 0)
        string(SUBSTRING "${text}" 3 -1 text)
      endif()
      set(copy "${check_dir}/src/${name}/${base}")
      write_if_changed("${copy}" "#line 1 \"${file}\"\n${text}")
      list(APPEND copies "${copy}")
    endforeach()
    file(GLOB old_files "${src_pattern}/${name}/*")
    foreach(file IN LISTS old_files)
      string(REGEX REPLACE "\\.log$" "" copy "${file}")
      if(NOT copy IN_LIST copies)
        file(REMOVE "${file}")
      endif()
    endforeach()
    list(GET mine_sources_${name} 0 first)
    get_filename_component(folder "${first}" DIRECTORY)
    set(mine_copies_${name} "${copies}" PARENT_SCOPE)
    string(APPEND list "set(mine_sources_${name} [==[${copies}]==])\n")
    string(APPEND list "set(mine_folder_${name} [==[${folder}]==])\n")
  endforeach()
  write_if_changed("${check_dir}/programs.cmake" "${list}")
endfunction()

# generator_file(out): the file the generator writes last of its own, whose absence tells
# a build that was never generated: build.ninja, Makefile, the solution of Visual Studio,
# Xcode's project; "" for another generator.
function(generator_file out)
  set(file "")
  if(mine_generator MATCHES "Ninja")
    set(file build.ninja)
  elseif(mine_generator MATCHES "Makefiles$")
    set(file Makefile)
  elseif(mine_generator MATCHES "^Visual Studio")
    set(file MisProgramas.sln)
  elseif(mine_generator STREQUAL "Xcode")
    set(file MisProgramas.xcodeproj/project.pbxproj)
  endif()
  set(${out} "${file}" PARENT_SCOPE)
endfunction()

# configure(): makes the build of the copies, as the project's build is made: the first
# time, and again whenever the last one did not end well. A configure stopped halfway (by
# Ctrl-C, or a full disk) leaves a cache with no build files, which the build tool cannot
# use: the build is known to be whole by the stamp written after a configure that ended
# well, holding its command line, and by the generator's main file. Sets ok in the caller.
function(configure)
  set(ok TRUE PARENT_SCOPE)
  set(build "${check_dir}/build")
  set(stamp "${build}/configured.txt")
  set(args -S "${mine_project_dir}/cmake/mine" -B "${build}"
      -G "${mine_generator}" "-DMINE_LIST=${check_dir}/programs.cmake")
  if(logged)
    list(APPEND args "-DMINE_LOG_SHELL=${shell}" "-DMINE_BUILD_SECONDS=${build_limit}")
  endif()
  # Whether the compiler has the sanitizers, where the project's build has asked it.
  if(DEFINED mine_sanitizers AND NOT mine_sanitizers STREQUAL "")
    list(APPEND args "-DMINE_SANITIZERS:INTERNAL=${mine_sanitizers}")
  endif()
  foreach(pair
      "-A|${mine_generator_platform}" "-T|${mine_generator_toolset}"
      "-DCMAKE_GENERATOR_INSTANCE=|${mine_generator_instance}"
      "-DCMAKE_MAKE_PROGRAM=|${mine_make_program}"
      "-DCMAKE_TOOLCHAIN_FILE=|${mine_toolchain_file}"
      "-DCMAKE_CXX_COMPILER=|${mine_cxx_compiler}"
      "-DCMAKE_CXX_FLAGS=|${mine_cxx_flags}"
      "-DCMAKE_CXX_STANDARD=|${mine_cxx_standard}"
      "-DCMAKE_BUILD_TYPE=|${mine_build_type}"
      "-DCMAKE_CONFIGURATION_TYPES=|${mine_configuration_types}")
    string(FIND "${pair}" "|" bar)
    string(SUBSTRING "${pair}" 0 ${bar} option)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${pair}" ${bar} -1 value)
    if(value STREQUAL "")
      continue()
    endif()
    if(option MATCHES "=$")
      list(APPEND args "${option}${value}")
    else()
      list(APPEND args ${option} "${value}")
    endif()
  endforeach()
  generator_file(main_file)
  if(EXISTS "${stamp}" AND (main_file STREQUAL "" OR EXISTS "${build}/${main_file}"))
    file(READ "${stamp}" stamped)
    if(stamped STREQUAL "${args}")
      return()
    endif()
  endif()
  # Anything else there is a configure's that did not end, or of other settings.
  file(REMOVE_RECURSE "${build}")
  # The same compiler was found when the project was configured, by this CMake: what CMake
  # found then is copied into the new build, which takes it instead of looking again.
  set(found "${mine_binary_dir}/CMakeFiles/${CMAKE_VERSION}")
  if(EXISTS "${found}/CMakeCXXCompiler.cmake" AND EXISTS "${found}/CMakeSystem.cmake")
    file(COPY "${found}/CMakeCXXCompiler.cmake" "${found}/CMakeSystem.cmake"
      DESTINATION "${build}/CMakeFiles/${CMAKE_VERSION}")
    list(APPEND args -DCMAKE_PLATFORM_INFO_INITIALIZED:INTERNAL=1)
  endif()
  # Bounded, like every step: a configure asks the compiler a question or two.
  math(EXPR limit "5 * ${build_seconds}")
  execute_process(COMMAND ${CMAKE_COMMAND} ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT ${limit})
  if(NOT rc EQUAL 0)
    if(NOT rc MATCHES "^[0-9]+$")
      string(APPEND out "\n${rc}") # "Process terminated due to timeout", and the like
    endif()
    message("${out}")
    file(REMOVE_RECURSE "${build}")
    set(ok FALSE PARENT_SCOPE)
    return()
  endif()
  list(REMOVE_ITEM args -DCMAKE_PLATFORM_INFO_INITIALIZED:INTERNAL=1)
  file(WRITE "${stamp}" "${args}")
endfunction()

# build_all(): builds all his programs in one run of the build tool, in parallel, going
# on past a file that does not compile. Each compile's and link's output is kept apart
# (logged.sh), and check_program reads it there. Each compile and link may take
# build_limit seconds of processor time (logged.sh), and the run as a whole that for each
# program and one more (for CMake's own step, when his files changed): a compile that waits
# without end is stopped with the run. Sets build_stopped in the caller when it was.
function(build_all)
  # What a run stopped before left of the compiles it was making.
  glob_escape("${check_dir}" dir)
  file(GLOB parts "${dir}/src/*/*.log.part" "${dir}/build/bin/*.log.part")
  if(NOT parts STREQUAL "")
    file(REMOVE ${parts})
  endif()
  set(parallel "")
  if("$ENV{CMAKE_BUILD_PARALLEL_LEVEL}" STREQUAL "")
    processors(cores)
    set(parallel --parallel ${cores})
  endif()
  set(keep_going -k)
  if(mine_generator MATCHES "^Ninja")
    set(keep_going -k 0)
  endif()
  list(LENGTH mine_names count)
  math(EXPR limit "(${count} + 1) * ${build_limit}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${check_dir}/build" ${parallel}
                          -- ${keep_going}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT ${limit})
  set(build_stopped FALSE PARENT_SCOPE)
  if(NOT rc MATCHES "^[0-9]+$")
    set(build_stopped TRUE PARENT_SCOPE)
  endif()
endfunction()

# processor_ms(line out): the milliseconds of processor time on a line of the shell's
# `times` ("0m1.250s 0m0.030s": user and system), added up; "" when it holds none.
function(processor_ms line out)
  string(REGEX MATCHALL "[0-9]+m[0-9]+(\\.[0-9]*)?s" times "${line}")
  set(total "")
  if(NOT times STREQUAL "")
    set(total 0)
  endif()
  foreach(time IN LISTS times)
    string(REGEX MATCH "^([0-9]+)m([0-9]+)\\.?([0-9]*)s$" time "${time}")
    set(minutes ${CMAKE_MATCH_1})
    set(seconds ${CMAKE_MATCH_2})
    string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 thousandths)
    string(REGEX REPLACE "^0+([0-9])" "\\1" thousandths "${thousandths}")
    math(EXPR total "${total} + ${minutes} * 60000 + ${seconds} * 1000 + ${thousandths}")
  endforeach()
  set(${out} "${total}" PARENT_SCOPE)
endfunction()

# read_log(file): what logged.sh kept of a compile or a link. Sets in the caller
# log_status (its exit status, or "" when the file is not whole), log_stopped (TRUE when it
# failed having used the processor time it may: build_limit_ms) and log_text (what it
# printed).
function(read_log file)
  set(log_status "" PARENT_SCOPE)
  set(log_stopped FALSE PARENT_SCOPE)
  set(log_text "" PARENT_SCOPE)
  file(READ "${file}" output)
  if(NOT output MATCHES "^status ([0-9]+)\n[^\n]*\n([^\n]*)\n")
    return()
  endif()
  set(status ${CMAKE_MATCH_1})
  processor_ms("${CMAKE_MATCH_2}" used)
  string(REGEX REPLACE "^status [0-9]+\n[^\n]*\n[^\n]*\n" "" output "${output}")
  set(log_status ${status} PARENT_SCOPE)
  set(log_text "${output}" PARENT_SCOPE)
  if(NOT status EQUAL 0 AND NOT used STREQUAL "" AND NOT used LESS build_limit_ms)
    set(log_stopped TRUE PARENT_SCOPE)
  endif()
endfunction()

# logged_build(name): what the build of program name printed and whether it was built, from
# the outputs that logged.sh kept of its compiles and its link. Sets in the caller rc (0
# when it was built, 1 when a compile or the link failed, "" when the outputs do not tell,
# as when the build stopped before them), out, and stopped (TRUE when a compile or the link
# was stopped for its time, by logged.sh or with the whole run).
function(logged_build name)
  set(rc "" PARENT_SCOPE)
  set(out "" PARENT_SCOPE)
  set(stopped FALSE PARENT_SCOPE)
  file(READ "${check_dir}/build/programs-${CONFIG}/${name}.txt" executable)
  set(logs "")
  foreach(copy IN LISTS mine_copies_${name} ITEMS "${executable}")
    # A compile that was still going when the run was stopped for its time.
    if(build_stopped AND EXISTS "${copy}.log.part")
      set(rc 1 PARENT_SCOPE)
      set(stopped TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  foreach(copy IN LISTS mine_copies_${name})
    # Each output must be newer than its copy: an older one is of an earlier text.
    if(NOT EXISTS "${copy}.log" OR NOT "${copy}.log" IS_NEWER_THAN "${copy}")
      return()
    endif()
    list(APPEND logs "${copy}.log")
  endforeach()
  set(text "")
  set(status 0)
  set(any_stopped FALSE)
  foreach(log IN LISTS logs ITEMS "${executable}.log")
    if(log STREQUAL "${executable}.log" AND NOT status EQUAL 0)
      break() # a file did not compile: the program was not linked
    endif()
    if(NOT EXISTS "${log}")
      return()
    endif()
    read_log("${log}")
    if(log_status STREQUAL "")
      return()
    endif()
    if(NOT log_status EQUAL 0)
      set(status 1)
    endif()
    if(log_stopped)
      set(any_stopped TRUE)
    endif()
    string(APPEND text "${log_text}")
  endforeach()
  if(status EQUAL 0)
    foreach(log IN LISTS logs)
      if(NOT "${executable}.log" IS_NEWER_THAN "${log}")
        return() # linked before its last compile: not this text
      endif()
    endforeach()
  endif()
  set(rc ${status} PARENT_SCOPE)
  set(out "${text}" PARENT_SCOPE)
  set(stopped ${any_stopped} PARENT_SCOPE)
endfunction()

# compiler_text(output out): what the compiler said in a build's output, without the
# lines of the build tool itself: ninja's and make's, MSBuild's, and the commands run.
function(compiler_text output out)
  text_lines("${output}" lines)
  set(text "")
  foreach(line IN LISTS lines)
    line_text("${line}" line)
    set(tool FALSE)
    if(line STREQUAL "" OR line MATCHES "^\\[[ 0-9/%]+\\] " OR line MATCHES "^FAILED: ")
      set(tool TRUE) # progress, and the name of what failed
    elseif(line MATCHES "^(ninja|g?make(\\[[0-9]+\\])?|mingw32-make[^ ]*): ")
      set(tool TRUE)
    elseif(line MATCHES "^(Consolidate compiler|Scanning dependencies|Built target|-- )")
      set(tool TRUE)
    elseif(line MATCHES "^(Re-running CMake|MSBuild version|Microsoft \\(R\\))")
      set(tool TRUE)
    elseif(line MATCHES "^(Copyright \\(C\\)|  Checking Build System|  Building Custom Rule)")
      set(tool TRUE)
    elseif(line MATCHES "^  [^ ]+\\.vcxproj -> ")
      set(tool TRUE)
    elseif(line MATCHES "^[^ ]*(c\\+\\+|g\\+\\+|clang\\+\\+|cl\\.exe) .* -c ")
      set(tool TRUE) # a compile command, which a failed build shows
    endif()
    if(NOT tool)
      string(APPEND text "${line}\n")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The warnings that a retyped program gets where the book's own avoids them on purpose:
# program, the compiler's name of the warning and a word the warning holds (or ""); the
# book's statement that avoids it is book_avoids_<program>. gcc's and clang's as tried
# here; MSVC's (/W3), as its documentation numbers them, not tried here.
set(book_warnings
  "langtour|[-Wunused-variable]|contador"
  "dotleader|[-Wsign-compare]|"
  "dotleader|C4018:|"
  "tempchart|C4244:|"
  "doubler|C4267:|")
set(book_avoids_langtour "(void)contador;")
set(book_avoids_dotleader "static_cast<unsigned>(i) < sizeof(coef) / sizeof(coef[0])")
set(book_avoids_tempchart "gfahr = static_cast<float>(gcent * 1.8 + 32);")
set(book_avoids_doubler "int nElementos = static_cast<int>(sizeof(a) / sizeof(a[0]));")

# mark_book_warnings(name text out): text with a line after each of those warnings, saying
# how the book's program name avoids it.
function(mark_book_warnings name text out)
  text_lines("${text}" lines)
  set(note "")
  if(DEFINED book_avoids_${name})
    say(note mine_book_avoids name ${name} statement "${book_avoids_${name}}")
  endif()
  set(marked "")
  foreach(line IN LISTS lines)
    line_text("${line}" line)
    string(APPEND marked "${line}\n")
    foreach(entry IN LISTS book_warnings)
      string(REPLACE "|" ";" entry "${entry}")
      list(GET entry 0 program)
      list(GET entry 1 warning)
      list(GET entry 2 word)
      string(FIND "${line}" "${warning}" has_warning)
      string(FIND "${line}" "${word}" has_word)
      if(program STREQUAL name AND NOT has_warning EQUAL -1 AND NOT has_word EQUAL -1)
        string(APPEND marked "${note}\n")
        break()
      endif()
    endforeach()
  endforeach()
  string(REGEX REPLACE "\n$" "" marked "${marked}")
  set(${out} "${marked}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------------------
# The sanitizers' reports

# his_location(line out): "file:line" where the line of a report names one of the files of
# the program (as "file:line" or "file:line:column"), or "". The files are looked for by
# their whole path, which may hold blanks.
function(his_location text out)
  set(${out} "" PARENT_SCOPE)
  if(CMAKE_HOST_WIN32)
    string(REPLACE "\\" "/" text "${text}")
    string(TOLOWER "${text}" text) # C:/Users and c:/users are one folder there
  endif()
  foreach(his IN LISTS his_files)
    set(path "${his}")
    if(CMAKE_HOST_WIN32)
      string(TOLOWER "${his}" path)
    endif()
    string(FIND "${text}" "${path}:" at)
    if(NOT at EQUAL -1)
      string(LENGTH "${path}:" length)
      math(EXPR at "${at} + ${length}")
      string(SUBSTRING "${text}" ${at} -1 rest)
      if(rest MATCHES "^([0-9]+)")
        mine_shown_path("${his}" shown)
        set(${out} "${shown}:${CMAKE_MATCH_1}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# elements_declared(location variable out): the count N of "variable[N]" on the line of his
# file at location ("file:line", shown), or "".
function(elements_declared location variable out)
  set(${out} "" PARENT_SCOPE)
  string(REGEX MATCH "^(.+):([0-9]+)$" match "${location}")
  set(file "${CMAKE_MATCH_1}")
  set(number "${CMAKE_MATCH_2}")
  if(NOT IS_ABSOLUTE "${file}")
    set(file "${mine_project_dir}/${file}")
  endif()
  if(NOT EXISTS "${file}")
    return()
  endif()
  file(STRINGS "${file}" lines)
  math(EXPR index "${number} - 1")
  list(LENGTH lines count)
  if(index LESS 0 OR NOT index LESS count)
    return()
  endif()
  list(GET lines ${index} text)
  if(text MATCHES "(^|[^A-Za-z0-9_])${variable}[ \t]*\\[[ \t]*([0-9]+)[ \t]*\\]")
    set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endif()
endfunction()

# his_stderr(file out_file): what the program itself wrote to stderr, in file, as hex (two
# digits a byte, so that a NUL survives) into out_file, for the reader's check: gcc's
# UndefinedBehaviorSanitizer writes its reports there whatever its log_path says, and they
# are taken out. A report opens with "FILE:LINE:COLUMN: runtime error: ", where a line of
# his may have begun (his text before it is his); its notes, the memory they show, its
# stack ("    #0 0x... in main ...") and the blank line after the stack are its own. His
# files are looked for by their whole path, which may hold blanks.
function(his_stderr file out_file)
  math(EXPR limit "2 * ${read_limit}")
  file(READ "${file}" hex HEX LIMIT ${limit})
  string(TOLOWER "${hex}" hex)
  # A byte and a blank, three characters: a line is "xx xx ... 0a ", an item of a list.
  string(REGEX REPLACE "(..)" "\\1 " spaced "${hex}")
  string(REPLACE "0a " "0a ;" lines "${spaced}")
  set(paths "")
  foreach(his IN LISTS his_files)
    file(WRITE "${logs}/path" "${his}")
    file(READ "${logs}/path" path HEX)
    string(TOLOWER "${path}" path)
    string(REGEX REPLACE "(..)" "\\1 " path "${path}")
    list(APPEND paths "${path}")
  endforeach()
  set(error "3a 20 72 75 6e 74 69 6d 65 20 65 72 72 6f 72 3a 20 ") # ": runtime error: "
  set(line_column "3a (3[0-9] )+(3a (3[0-9] )+)?$")                # ":12:5"
  set(word "(([013-9a-f][0-9a-f]|2[1-9a-f]) )+")                     # bytes but a blank
  set(kept "")
  set(in_report FALSE)
  set(stack FALSE)
  foreach(line IN LISTS lines)
    if(in_report)
      if(line MATCHES "^(20 )+23 3[0-9] ")                            # "    #0 "
        set(stack TRUE)
        continue()
      elseif(line MATCHES "^(0d )?0a $" AND stack)                    # the blank after it
        set(in_report FALSE)
        continue()
      elseif(line MATCHES "3a 20 6e 6f 74 65 3a 20 "                  # ": note: "
          OR line MATCHES "^53 55 4d 4d 41 52 59 3a 20 "               # "SUMMARY: "
          OR line MATCHES "^20 ((20|3[0-9]|6[1-6]|5e|7e) )*(0d )?0a $") # memory, ^ and ~
        continue()
      endif()
      set(in_report FALSE)
    endif()
    string(FIND "${line}" "${error}" at)
    math(EXPR byte "${at} % 3")
    if(at EQUAL -1 OR NOT byte EQUAL 0)
      string(APPEND kept "${line}")
      continue()
    endif()
    string(SUBSTRING "${line}" 0 ${at} before)
    set(his "")
    set(from -1)
    foreach(path IN LISTS paths)
      string(FIND "${before}" "${path}" from REVERSE)
      if(NOT from EQUAL -1)
        string(SUBSTRING "${before}" ${from} -1 location)
        string(LENGTH "${path}" length)
        string(SUBSTRING "${location}" ${length} -1 rest)
        if(rest MATCHES "^${line_column}")
          string(SUBSTRING "${before}" 0 ${from} his)
          break()
        endif()
      endif()
      set(from -1)
    endforeach()
    if(from EQUAL -1)
      # Another file's line (a header's), or none known.
      string(REGEX REPLACE "(${word}${line_column}|3c 75 6e 6b 6e 6f 77 6e 3e $)" "" his "${before}") # <unknown>
      if(his STREQUAL before)
        set(his "") # not a place a report names: all of it taken as the report's
      endif()
    endif()
    string(APPEND kept "${his}")
    set(in_report TRUE)
    set(stack FALSE)
  endforeach()
  string(REPLACE " " "" kept "${kept}")
  string(REPLACE ";" "" kept "${kept}")
  file(WRITE "${out_file}" "${kept}")
endfunction()

# memory_words(report out): the reader's line of what the sanitizers found, in plain words,
# and the report itself, shorter: the lines that lead to his file, without the memory map.
function(memory_words report out)
  text_lines("${report}" lines)

  # What the report says, first event first.
  set(ub_location "")
  set(ub_what "")
  set(asan_kind "")
  set(access "")
  set(access_size "")
  set(asan_location "")
  set(object "")
  set(object_line "")
  set(object_start "")
  set(object_end "")
  set(offset "")
  set(shortened "")
  set(skip 0)
  set(later_ub FALSE)
  foreach(line IN LISTS lines)
    line_text("${line}" line)
    if(skip GREATER 0)
      math(EXPR skip "${skip} - 1")
      continue()
    endif()
    if(line MATCHES "^Shadow bytes around" OR line MATCHES "^==[0-9]+==ABORTING")
      break()
    endif()
    if(line MATCHES "^=+$")
      continue()
    endif()
    if(line MATCHES "^HINT: this may be a false positive")
      set(skip 1)
      continue()
    endif()
    if(line MATCHES "note: pointer points here")
      set(skip 2)
      continue()
    endif()
    if(line MATCHES "ERROR: AddressSanitizer")
      set(later_ub FALSE)
    elseif(later_ub)
      continue() # the first error of UndefinedBehaviorSanitizer is the one that counts
    endif()
    if(line MATCHES "^(.+): runtime error: (.*)$")
      if(NOT ub_what STREQUAL "")
        set(later_ub TRUE)
        continue()
      endif()
      set(ub_what "${CMAKE_MATCH_2}")
      his_location("${CMAKE_MATCH_1}" ub_location)
    elseif(line MATCHES "ERROR: AddressSanitizer: ([a-zA-Z-]+)")
      if(asan_kind STREQUAL "")
        set(asan_kind "${CMAKE_MATCH_1}")
      endif()
    elseif(line MATCHES "^(READ|WRITE) of size ([0-9]+)")
      if(access STREQUAL "")
        set(access "${CMAKE_MATCH_1}")
        set(access_size "${CMAKE_MATCH_2}")
      endif()
    elseif(line MATCHES "^ *#[0-9]+ 0x[0-9a-f]+ ")
      his_location("${line}" location)
      if(location STREQUAL "")
        continue() # a frame in the library, not in his file
      endif()
      if(asan_location STREQUAL "" AND NOT asan_kind STREQUAL "")
        set(asan_location "${location}")
      endif()
    elseif(line MATCHES "^ *\\[([0-9]+), ([0-9]+)\\) '([^']+)'( \\(line ([0-9]+)\\))? <== Memory access at offset ([0-9]+)")
      set(object_start "${CMAKE_MATCH_1}")
      set(object_end "${CMAKE_MATCH_2}")
      set(object "${CMAKE_MATCH_3}")
      set(object_line "${CMAKE_MATCH_5}")
      set(offset "${CMAKE_MATCH_6}")
    elseif(line MATCHES "^ *\\[[0-9]+, [0-9]+\\) '" OR line MATCHES "^SUMMARY: UndefinedBehaviorSanitizer")
      continue() # the other variables of the frame
    endif()
    shorten_paths("${line}" line)
    string(APPEND shortened "    ${line}\n")
  endforeach()

  # The plain words, from the first thing found.
  set(words "")
  set(array_event FALSE)
  set(where "${ub_location}")
  if(where STREQUAL "")
    set(where "${asan_location}")
  endif()
  if(where STREQUAL "")
    set(where "${program}")
  endif()
  set(verb use)
  if(access STREQUAL "READ" AND (ub_location STREQUAL "" OR ub_location STREQUAL asan_location))
    set(verb read)
  elseif(access STREQUAL "WRITE" AND (ub_location STREQUAL "" OR ub_location STREQUAL asan_location))
    set(verb write)
  endif()
  if(ub_what MATCHES "^index (-?[0-9]+) out of bounds for type '.*\\[([0-9]+)\\]'$")
    set(array_event TRUE)
    set(index ${CMAKE_MATCH_1})
    set(count ${CMAKE_MATCH_2})
    math(EXPR last "${count} - 1")
    set(side past)
    if(index LESS 0)
      set(side before)
    endif()
    array_words(${verb} ${side} "${where}" words ${index} ${count} ${last})
  elseif(asan_kind MATCHES "buffer-overflow$" AND NOT access STREQUAL "")
    set(array_event TRUE)
    string(TOLOWER "${access}" verb) # read or write
    set(side past)
    if(NOT offset STREQUAL "" AND offset LESS object_start)
      set(side before)
    endif()
    set(count "")
    if(NOT object STREQUAL "" AND NOT object_line STREQUAL "")
      string(REGEX REPLACE ":[0-9]+$" ":${object_line}" declared_at "${where}")
      elements_declared("${declared_at}" "${object}" count)
    endif()
    if(NOT count STREQUAL "" AND count GREATER 0)
      math(EXPR bytes "${object_end} - ${object_start}")
      math(EXPR element_size "${bytes} / ${count}")
      math(EXPR rest "${bytes} % ${count}")
      if(rest EQUAL 0 AND element_size GREATER 0)
        math(EXPR distance "${offset} - ${object_start}")
        if(distance LESS 0)
          math(EXPR index "(${distance} - ${element_size} + 1) / ${element_size}")
        else()
          math(EXPR index "${distance} / ${element_size}")
        endif()
        math(EXPR last "${count} - 1")
        array_words(${verb} ${side} "${where}" words ${index} ${count} ${last})
      endif()
    endif()
    if(words STREQUAL "")
      array_words(${verb} ${side} "${where}" words)
    endif()
  elseif(asan_kind MATCHES "^(SEGV|stack-overflow)$")
    say(words mine_wild_pointer where "${where}")
  elseif(asan_kind MATCHES "use-after-free|double-free")
    say(words mine_used_after_delete where "${where}")
  elseif(NOT asan_kind STREQUAL "")
    say(words mine_memory_other where "${where}" kind "${asan_kind}")
  elseif(ub_what MATCHES "overflow")
    say(words mine_overflow where "${where}" what "${ub_what}")
  elseif(ub_what MATCHES "division by zero")
    say(words mine_divide_by_zero where "${where}")
  elseif(NOT ub_what STREQUAL "")
    say(words mine_undefined where "${where}" what "${ub_what}")
  endif()
  if(array_event AND NOT object STREQUAL "" AND NOT object_line STREQUAL "")
    say(declared mine_array_declared array "${object}" line ${object_line})
    string(APPEND words "\n${declared}")
  endif()
  say(heading mine_sanitizer_report)
  string(REGEX REPLACE "\n$" "" shortened "${shortened}")
  set(${out} "${words}\n${heading}\n${shortened}" PARENT_SCOPE)
endfunction()

# array_words(verb side where out [index count last]): the plain words for a read (verb
# read), a write (write) or a use (use) past the end (side past) or before the start
# (before) of an array, with the index and the count of elements where they are known.
function(array_words verb side where out)
  set(known "${ARGN}")
  if(NOT known STREQUAL "")
    list(GET known 0 index)
    list(GET known 1 count)
    list(GET known 2 last)
    set(numbers index ${index} count ${count} last ${last})
  endif()
  if(known STREQUAL "" AND verb STREQUAL "write" AND side STREQUAL "past")
    say(text mine_write_past where "${where}")
  elseif(known STREQUAL "" AND verb STREQUAL "write")
    say(text mine_write_before where "${where}")
  elseif(known STREQUAL "" AND side STREQUAL "past")
    say(text mine_read_past where "${where}")
  elseif(known STREQUAL "")
    say(text mine_read_before where "${where}")
  elseif(verb STREQUAL "read" AND side STREQUAL "past")
    say(text mine_read_past_index where "${where}" ${numbers})
  elseif(verb STREQUAL "read")
    say(text mine_read_before_index where "${where}" ${numbers})
  elseif(verb STREQUAL "write" AND side STREQUAL "past")
    say(text mine_write_past_index where "${where}" ${numbers})
  elseif(verb STREQUAL "write")
    say(text mine_write_before_index where "${where}" ${numbers})
  elseif(side STREQUAL "past")
    say(text mine_use_past_index where "${where}" ${numbers})
  else()
    say(text mine_use_before_index where "${where}" ${numbers})
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# tell_note(note): the line of a note of mine_find (see cmake/mine_files.cmake). Each
# message is named whole, so that the catalogue's check (tests/compare) finds it in use.
function(tell_note note)
  string(REPLACE "|" ";" note "${note}")
  list(GET note 0 kind)
  list(REMOVE_AT note 0)
  if(kind STREQUAL "taken_txt")
    say(text mine_taken_txt ${note})
  elseif(kind STREQUAL "utf16")
    say(text mine_not_taken_utf16 ${note})
  elseif(kind STREQUAL "main_alone")
    say(text mine_not_taken_main_alone ${note})
  elseif(kind STREQUAL "looks_like")
    # "Name it doubler.cpp" where doubler.cpp is already there would contradict itself:
    # then the file (or folder) of that name is the one that is used, or tells its own note.
    list(GET note 3 like)
    set(taken "")
    if(like IN_LIST mine_names)
      list(GET mine_sources_${like} 0 taken)
      get_filename_component(holder "${taken}" DIRECTORY)
      get_filename_component(holder_name "${holder}" NAME)
      string(TOLOWER "${holder_name}" holder_name)
      if(holder_name STREQUAL like)
        set(taken "${holder}/") # his folder NAME/, with its files
      endif()
    elseif(EXISTS "${mine_folder}/${like}.cpp")
      set(taken "${mine_folder}/${like}.cpp")
    endif()
    if(taken STREQUAL "")
      say(text mine_not_taken_looks_like ${note})
    else()
      mine_shown_path("${taken}" shown_taken)
      say(text mine_not_taken_looks_like_taken ${note} taken "${shown_taken}")
    endif()
  elseif(kind STREQUAL "unknown")
    say(text mine_not_taken_unknown ${note})
  elseif(kind STREQUAL "not_source")
    say(text mine_not_taken_not_source ${note})
  elseif(kind STREQUAL "two")
    say(text mine_not_taken_two ${note})
  elseif(kind STREQUAL "empty_folder")
    say(text mine_not_taken_empty_folder ${note})
  elseif(kind STREQUAL "empty")
    say(text mine_not_taken_empty ${note})
  elseif(kind STREQUAL "built")
    say(text mine_not_taken_built ${note})
  elseif(kind STREQUAL "too_big")
    say(text mine_not_taken_too_big ${note})
  elseif(kind STREQUAL "binary")
    say(text mine_not_taken_binary ${note})
  elseif(kind STREQUAL "not_regular")
    say(text mine_not_taken_not_regular ${note})
  elseif(kind STREQUAL "unreadable")
    say(text mine_not_taken_unreadable ${note})
  elseif(kind STREQUAL "broken_link")
    say(text mine_not_taken_broken_link ${note})
  elseif(kind STREQUAL "copy")
    say(text mine_not_taken_copy ${note})
  elseif(kind STREQUAL "folder_named")
    say(text mine_not_taken_folder_named ${note})
  elseif(kind STREQUAL "no_extension")
    say(text mine_not_taken_no_extension ${note})
  else()
    say(text mine_passed_over_backup ${note})
  endif()
  message("${text}")
endfunction()

# ---------------------------------------------------------------------------------------
# Checking one program

# check_program(name): builds and checks the program name; appends name to the list
# failed in the caller when it did not compile or does not print the book's text.
function(check_program name)
  set(his_files "${mine_sources_${name}}")
  set(program "${name}")
  set(shown_files "")
  foreach(file IN LISTS his_files)
    mine_shown_path("${file}" shown)
    list(APPEND shown_files "${shown}")
  endforeach()
  list(JOIN shown_files ", " shown_files)
  message("")
  say(text mine_heading name ${name} files "${shown_files}")
  message("${text}")

  set(rc "")
  set(stopped FALSE)
  if(logged)
    logged_build(${name})
  endif()
  if(rc STREQUAL "")
    # Built on its own, its files compiled again: what the build tool prints is his.
    # built-alone.txt names the programs built so, for whoever looks into a slow run.
    file(APPEND "${check_dir}/built-alone.txt" "${name}\n")
    foreach(copy IN LISTS mine_copies_${name})
      file(READ "${copy}" text)
      file(WRITE "${copy}" "${text}")
    endforeach()
    set(config_args "")
    if(NOT "${CONFIG}" STREQUAL "")
      set(config_args --config ${CONFIG})
    endif()
    # Bounded in time, as each compile is where logged.sh runs them; Visual Studio's
    # builds, which start no launcher, are bounded here alone.
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${check_dir}/build" --target mine-${name}
                            ${config_args}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT ${build_limit})
    if(NOT rc MATCHES "^[0-9]+$")
      set(stopped TRUE)
    elseif(logged AND NOT rc EQUAL 0)
      # Was a compile stopped by its bound? What the build printed is kept.
      set(build_out "${out}")
      logged_build(${name})
      set(out "${build_out}")
      set(rc 1)
    endif()
  endif()
  if(stopped)
    # What the compiler said as it was stopped is of no help to him: the time is.
    say(text mine_build_stopped name ${name} files "${shown_files}" seconds ${build_limit})
    message("${text}")
    set(failed ${failed} ${name} PARENT_SCOPE)
    return()
  endif()
  compiler_text("${out}" compiler)
  shorten_paths("${compiler}" compiler)
  string(REGEX REPLACE "\n+$" "" compiler "${compiler}")
  if(NOT compiler STREQUAL "")
    mark_book_warnings(${name} "${compiler}" compiler)
    message("${compiler}")
  endif()
  if(NOT rc EQUAL 0)
    say(text mine_not_compiled name ${name} files "${shown_files}")
    message("${text}")
    set(failed ${failed} ${name} PARENT_SCOPE)
    return()
  endif()
  if(compiler MATCHES "warning|\\[-W[a-z]")
    say(text mine_warnings_are_advice)
    message("${text}")
  endif()

  file(READ "${check_dir}/build/programs-${CONFIG}/${name}.txt" executable)
  set(logs "${check_dir}/logs/${name}")
  file(REMOVE_RECURSE "${logs}")
  file(MAKE_DIRECTORY "${logs}/compare")

  # The one run of his program, under the sanitizers where the compiler has them: what they
  # find goes to files of their own (or, for gcc's UndefinedBehaviorSanitizer, to stderr),
  # read once the run is over, and the reader's check checks that same run (COMPARE_RUN),
  # with the sanitizer's words taken out of his stderr. The run is the reader's check's
  # own: in a room of its own (${logs}/room, removed after it), bounded in time and, where
  # a POSIX shell is there, in what it may write, with what it leaves running stopped;
  # the reader's check tells what it left. Without the sanitizers the reader's check runs
  # the program itself, as a reader runs it.
  set(report "")
  set(run_args "")
  if(sanitizers)
    sanitizer_options("${logs}/report" "${logs}/room" log)
    set(ENV{ASAN_OPTIONS} "${log}abort_on_error=1:detect_leaks=0")
    set(ENV{UBSAN_OPTIONS} "${log}print_stacktrace=1")
    file(WRITE "${logs}/empty" "")
    file(MAKE_DIRECTORY "${logs}/run")
    room_run(sanitized PROGRAM "${executable}" EMULATOR ${mine_emulator}
      ROOM "${logs}/room" INFO "${logs}/info" INPUT "${logs}/empty"
      OUTPUT "${logs}/run/stdout" ERROR "${logs}/run/stderr"
      SECONDS ${time_limit} COMMAND ${mine_emulator} "${executable}")
    # The symbolizer that the sanitizers start, to put a report in terms of his lines, is
    # theirs, not his: it may outlive his program by a moment, and is stopped with what he
    # left, but not told as his.
    list(FILTER sanitized_processes EXCLUDE REGEX "^(llvm-symbolizer.*|addr2line|atos)$")
    room_keep(sanitized "${logs}/run")
    glob_escape("${logs}" pattern)
    file(GLOB reports "${pattern}/report*")
    list(SORT reports)
    foreach(file "${logs}/run/stderr" ${reports}) # gcc's UBSan writes on stderr, and first
      if(EXISTS "${file}")
        file(READ "${file}" text LIMIT ${read_limit})
        string(APPEND report "${text}")
      endif()
    endforeach()
    if(EXISTS "${logs}/run/stderr")
      file(READ "${logs}/run/stderr" text LIMIT ${read_limit})
      if(text MATCHES "runtime error: ")
        his_stderr("${logs}/run/stderr" "${logs}/run/stderr.hex")
      endif()
    endif()
    set(run_args "-DCOMPARE_RUN=${logs}/run")
    # gridmax may run once more, for its seed: its words there are not read, nor put in
    # terms of his lines (symbolize=0, which is most of the time of a run that reports).
    sanitizer_options("${logs}/compare/report" "" log)
    set(ENV{ASAN_OPTIONS} "${log}abort_on_error=1:detect_leaks=0:symbolize=0")
    set(ENV{UBSAN_OPTIONS} "${log}")
  endif()

  set(tool_args -DCOMPARE_LANGUAGE=${compare_language} -DCOMPARE_TIMEOUT=${time_limit})
  # Programs built for another system start through the build's emulator (Wine for
  # Windows ones, whose "\n" reaches a file as CR LF).
  if(NOT mine_emulator STREQUAL "")
    string(REPLACE ";" "\\;" emulator "${mine_emulator}") # one argument, a list in it
    list(APPEND tool_args "-DCOMPARE_EMULATOR=${emulator}")
  endif()
  if(mine_target_windows AND NOT CMAKE_HOST_WIN32)
    list(APPEND tool_args -DCOMPARE_CRLF=ON)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${tool_args} ${run_args} -P "${compare_tool}"
                          ${name} "${executable}" "${mine_binary_dir}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  unset(ENV{ASAN_OPTIONS})
  unset(ENV{UBSAN_OPTIONS})
  # Before CMake 3.29 a script ends with a failure through "CMake Error", which repeats
  # what the report said.
  string(REGEX REPLACE "\nCMake Error at [^\n]*compare[^\n]*:.*$" "" out "${out}")
  string(REGEX REPLACE "\n+$" "" out "${out}")
  message("${out}")
  if(NOT rc EQUAL 0)
    set(failed ${failed} ${name} PARENT_SCOPE)
  endif()

  if(report MATCHES "runtime error:|ERROR: AddressSanitizer")
    memory_words("${report}" words)
    message("${words}")
    if(rc EQUAL 0)
      set(failed ${failed} ${name} PARENT_SCOPE)
    endif()
  endif()
endfunction()

# ---------------------------------------------------------------------------------------
# Main

set(failed "")
set(language_slip "")
set(lock_slip "")
set(build_stopped FALSE)
# The heading, in the reader's language (English where the language is a slip, as that
# slip is told).
set(heading_language "${compare_language}")
if(compare_language STREQUAL "")
  set(compare_language en)
endif()
say(text mine_checking folder "${mine_folder}")
message("${text}")
set(compare_language "${heading_language}")
if(NOT compare_language STREQUAL "")
  # One check-mine at a time on a build: a second one, which would write the same copies
  # and build them at once, waits for the first (which ends within lock_wait), and says so.
  file(MAKE_DIRECTORY "${check_dir}")
  file(LOCK "${check_dir}/lock" GUARD PROCESS TIMEOUT 0 RESULT_VARIABLE locked)
  if(NOT locked EQUAL 0)
    mine_shown_path("${mine_binary_dir}" shown)
    say(text mine_lock_waiting folder "${shown}" seconds ${lock_wait})
    message("${text}")
    file(LOCK "${check_dir}/lock" GUARD PROCESS TIMEOUT ${lock_wait} RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
      say(lock_slip mine_lock_timeout seconds ${lock_wait})
    endif()
  endif()
endif()
if(compare_language STREQUAL "")
  # A language it does not have is a slip in the option: said in English, before any build.
  set(compare_language en)
  say(language_slip mine_unknown_language language "${mine_language}")
elseif(NOT lock_slip STREQUAL "")
  # The other check-mine is still at work: nothing is touched.
else()
  mine_find("${mine_folder}")
  foreach(note IN LISTS mine_notes)
    tell_note("${note}")
  endforeach()
  if(mine_names STREQUAL "")
    if(NOT mine_refused)
      mine_shown_path("${mine_folder}" shown)
      say(text mine_no_programs folder "${shown}")
      message("${text}")
      if(DEFINED VERDICT)
        file(WRITE "${VERDICT}" "same\n") # nothing of his differs: he is told what to do
      endif()
      return()
    endif()
  else()
    copy_sources()
    configure()
    if(NOT ok)
      say(text mine_configure_failed)
      message("${text}")
      set(failed ${mine_names})
    else()
      file(READ "${check_dir}/build/sanitizers.txt" sanitizers)
      if(NOT sanitizers)
        say(text mine_no_sanitizers)
        message("${text}")
      elseif(mine_cxx_compiler_id MATCHES "Clang")
        find_program(symbolizer NAMES llvm-symbolizer llvm-symbolizer-19 llvm-symbolizer-18
          llvm-symbolizer-17 llvm-symbolizer-16 llvm-symbolizer-15 llvm-symbolizer-14
          llvm-symbolizer-13)
        if(symbolizer)
          set(ENV{ASAN_SYMBOLIZER_PATH} "${symbolizer}")
        else()
          say(text mine_no_symbolizer)
          message("${text}")
        endif()
      endif()
      if(mine_cxx_compiler_id STREQUAL "MSVC")
        # The AddressSanitizer's DLL is beside the compiler.
        get_filename_component(compiler_dir "${mine_cxx_compiler}" DIRECTORY)
        file(TO_NATIVE_PATH "${compiler_dir}" compiler_dir)
        set(ENV{PATH} "${compiler_dir};$ENV{PATH}")
      endif()
      # Wine makes its prefix at its first start, which may take longer than a program may
      # run: make it first.
      # Where a program crashes, Wine starts its debugger, which writes on the program's
      # standard output; Windows writes nothing there.
      if(NOT mine_wine STREQUAL "" AND NOT mine_emulator STREQUAL "")
        execute_process(COMMAND ${mine_emulator} wineboot --init
          OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
        if("$ENV{WINEDLLOVERRIDES}" STREQUAL "")
          set(ENV{WINEDLLOVERRIDES} "winedbg.exe=d")
        else()
          set(ENV{WINEDLLOVERRIDES} "$ENV{WINEDLLOVERRIDES};winedbg.exe=d")
        endif()
      endif()
      file(WRITE "${check_dir}/built-alone.txt" "")
      if(logged)
        build_all()
      endif()
      foreach(name IN LISTS mine_names)
        check_program(${name})
      endforeach()
    endif()
  endif()
endif()
message("")
if(NOT language_slip STREQUAL "")
  set(sentence "${language_slip}")
elseif(NOT lock_slip STREQUAL "")
  set(sentence "${lock_slip}")
elseif(NOT failed STREQUAL "")
  list(JOIN failed ", " failed_list)
  say(sentence mine_failed names "${failed_list}")
elseif(mine_refused)
  say(sentence mine_refused)
else()
  list(LENGTH mine_names count)
  say(text mine_all_same count ${count})
  message("${text}")
  if(DEFINED VERDICT)
    file(WRITE "${VERDICT}" "same\n")
  endif()
  return()
endif()
if(DEFINED VERDICT)
  message("${sentence}")
  return()
elseif(NOT CMAKE_VERSION VERSION_LESS 3.29)
  message("${sentence}")
  cmake_language(EXIT 1)
endif()
message(FATAL_ERROR "${sentence}")

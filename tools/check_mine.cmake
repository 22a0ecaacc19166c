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
# all the same. What a program's build and run printed is read by the build's analyser
# (compare_report; see tools/compare/analyser/mine.hpp), once for each program; without
# it nothing is checked. It ends with success when every program of his prints the book's
# text, or when there is none; otherwise with a failure.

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
# The messages, the reader's language, and how the analyser is built where it is missing.
foreach(part catalogue messages language analysis)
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
# The analysis of what a program's build and run printed

# analyse(name out_problem): has the analyser (analyser, set by the main part) read what
# the build of program name printed and what its run wrote, in the folder ${logs} (logs,
# his_files and reports, set by check_program): build_output, run/stderr and the
# sanitizers' logs there, named in its settings (see tools/compare/analyser/main.cpp). It
# writes there the compiler's words (compiler, and warned where they hold a warning), his
# own stderr (stderr_his: the sanitizer's reports taken out) and the memory words
# (memory, where the sanitizers found an error). The analyser is given paths within that
# folder alone, and his files copied there (his_N): a Windows program might not read the
# letters of another path. It is a program of this build: in a cross build, it starts
# through the build's emulator, as his programs do. Sets out_problem to the words that say
# it did not work, or "".
function(analyse name out_problem)
  set(${out_problem} "" PARENT_SCOPE)
  set(settings "program=${name}\nlanguage=${compare_language}\n")
  if(CMAKE_HOST_WIN32)
    string(APPEND settings "host_windows=ON\n")
  endif()
  string(APPEND settings "project_dir=${mine_project_dir}\nread_limit=${read_limit}\n")
  set(n 0)
  foreach(file IN LISTS his_files)
    math(EXPR n "${n} + 1")
    string(APPEND settings "his_file=${file}\n")
    if(IS_DIRECTORY "${logs}/run" AND EXISTS "${file}")
      configure_file("${file}" "${logs}/his_${n}" COPYONLY)
    endif()
  endforeach()
  if(EXISTS "${logs}/run/stderr")
    string(APPEND settings "stderr=run/stderr\n")
  endif()
  foreach(report IN LISTS reports)
    get_filename_component(report_name "${report}" NAME)
    string(APPEND settings "sanitizer=${report_name}\n")
  endforeach()
  file(WRITE "${logs}/settings" "${settings}")
  set(command "${analyser}")
  if(NOT mine_emulator STREQUAL "")
    set(command ${mine_emulator} "${analyser}")
  endif()
  execute_process(COMMAND ${command} --mine ${name} WORKING_DIRECTORY "${check_dir}/logs"
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
  if(NOT rc STREQUAL "0" OR NOT EXISTS "${logs}/compiler")
    string(STRIP "${output}" output)
    say(problem analysis_failed program "${analyser}" status "${rc}" output "${output}")
    set(${out_problem} "${problem}" PARENT_SCOPE)
  endif()
endfunction()

# ---------------------------------------------------------------------------------------
# Checking one program

# check_program(name): builds and checks the program name; appends name to the list
# failed in the caller when it did not compile or does not print the book's text.
function(check_program name)
  set(his_files "${mine_sources_${name}}")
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
  set(logs "${check_dir}/logs/${name}")
  file(REMOVE_RECURSE "${logs}")
  file(MAKE_DIRECTORY "${logs}/compare")
  file(WRITE "${logs}/build_output" "${out}")

  # The one run of his program, under the sanitizers where the compiler has them: what they
  # find goes to files of their own (or, for gcc's UndefinedBehaviorSanitizer, to stderr),
  # read once the run is over, and the reader's check checks that same run (COMPARE_RUN),
  # with the sanitizer's words taken out of his stderr. The run is the reader's check's
  # own: in a room of its own (${logs}/room, removed after it), bounded in time and, where
  # a POSIX shell is there, in what it may write, with what it leaves running stopped;
  # the reader's check tells what it left. Without the sanitizers the reader's check runs
  # the program itself, as a reader runs it.
  set(executable "")
  set(reports "")
  set(run_args "")
  if(rc EQUAL 0)
    file(READ "${check_dir}/build/programs-${CONFIG}/${name}.txt" executable)
  endif()
  if(rc EQUAL 0 AND sanitizers)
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
    set(run_args "-DCOMPARE_RUN=${logs}/run")
    # gridmax may run once more, for its seed: its words there are not read, nor put in
    # terms of his lines (symbolize=0, which is most of the time of a run that reports).
    sanitizer_options("${logs}/compare/report" "" log)
    set(ENV{ASAN_OPTIONS} "${log}abort_on_error=1:detect_leaks=0:symbolize=0")
    set(ENV{UBSAN_OPTIONS} "${log}")
  endif()

  # What the build printed, the run's stderr and the sanitizers' logs, read by the analyser
  # (see analyse), where there is anything to read.
  set(err_size 0)
  if(EXISTS "${logs}/run/stderr")
    file(SIZE "${logs}/run/stderr" err_size)
  endif()
  if(NOT out STREQUAL "" OR NOT err_size EQUAL 0 OR NOT reports STREQUAL "")
    analyse(${name} problem)
    if(NOT problem STREQUAL "")
      message("${problem}")
      set(failed ${failed} ${name} PARENT_SCOPE)
      unset(ENV{ASAN_OPTIONS})
      unset(ENV{UBSAN_OPTIONS})
      return()
    endif()
  endif()
  if(EXISTS "${logs}/compiler")
    file(READ "${logs}/compiler" compiler)
    if(NOT compiler STREQUAL "")
      message("${compiler}")
    endif()
  endif()
  if(NOT rc EQUAL 0)
    say(text mine_not_compiled name ${name} files "${shown_files}")
    message("${text}")
    set(failed ${failed} ${name} PARENT_SCOPE)
    return()
  endif()
  if(EXISTS "${logs}/warned")
    say(text mine_warnings_are_advice)
    message("${text}")
  endif()
  # The reader's check reads his own stderr, the reports taken out.
  if(EXISTS "${logs}/stderr_his")
    file(RENAME "${logs}/stderr_his" "${logs}/run/stderr")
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

  # Where the sanitizers found an error: the line of his file in plain words, and their
  # report, shorter.
  if(EXISTS "${logs}/memory")
    file(READ "${logs}/memory" words)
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
    # What each program's build and run printed is read by the analyser of this build
    # (see tools/compare/analysis.cmake): without it, nothing can be checked, and nothing
    # is built. The target check-mine has it built first; a run of this script by hand
    # builds it where it is missing.
    analyser_in_build("${mine_binary_dir}" analyser problem)
    if(problem STREQUAL "")
      copy_sources()
      configure()
      if(NOT ok)
        say(problem mine_configure_failed)
      endif()
    endif()
    if(NOT problem STREQUAL "")
      message("${problem}")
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

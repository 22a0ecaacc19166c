# The analysis of the two texts is a program of this project's build, compare_report
# (tools/compare/analyser, in C++): this part finds it, gives it a run to read, and reads
# its report back.

# built_analyser(build out): the analyser built in build's tools folder, or "".
function(built_analyser build out)
  set(${out} "" PARENT_SCOPE)
  foreach(file compare_report compare_report.exe)
    if(EXISTS "${build}/tools/${file}" AND NOT IS_DIRECTORY "${build}/tools/${file}")
      set(${out} "${build}/tools/${file}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# find_analyser(out out_build): the analyser of the build the tool is to use, and that
# build's folder; "" for the analyser when it is not built there. The builds are looked
# for as the reference program is (see find_reference), BUILD_DIR first when it is given:
# build in the current folder, this project's build, build-* and out/build/*. The first
# that holds an analyser this system starts, or one of your program's kind (your_kind),
# gives it; else the first that is a build of this project, where it can be built
# (out_build set, out ""); else both "".
function(find_analyser out out_build)
  set(${out} "" PARENT_SCOPE)
  set(${out_build} "" PARENT_SCOPE)
  glob_escape("${source_dir}" source_pattern)
  file(GLOB presets LIST_DIRECTORIES true "${source_pattern}/build-*")
  file(GLOB studio LIST_DIRECTORIES true "${source_pattern}/out/build/*")
  set(builds "${build_dir}" "${CMAKE_CURRENT_BINARY_DIR}/build" "${source_dir}/build"
    ${presets} ${studio})
  list(REMOVE_DUPLICATES builds)
  set(first_build "")
  foreach(build IN LISTS builds)
    built_analyser("${build}" path)
    if(NOT path STREQUAL "")
      # One that this system starts, or that is of your program's kind (built with it, as
      # in a cross build, and started through the same emulator).
      program_kind("${path}" kind)
      set(COMPARE_EMULATOR "")
      host_runs(${kind} runs)
      if(runs OR kind STREQUAL your_kind)
        set(${out} "${path}" PARENT_SCOPE)
        set(${out_build} "${build}" PARENT_SCOPE)
        return()
      endif()
    endif()
    if(first_build STREQUAL "")
      project_build("${build}" configured)
      if(configured)
        set(first_build "${build}")
      endif()
    endif()
  endforeach()
  set(${out_build} "${first_build}" PARENT_SCOPE)
endfunction()

# build_analyser(build out out_problem): builds the analyser in build, a build of this
# project where it is missing, saying so first (and configures the build again first
# where it does not know the analyser yet); out is its path, or "" with the words of what
# went wrong in out_problem.
function(build_analyser build out out_problem)
  set(${out} "" PARENT_SCOPE)
  set(${out_problem} "" PARENT_SCOPE)
  say(line analysis_building build "${build}")
  message("${line}")
  # Each step bounded, as a program's build is (build_seconds), ten times over: a build
  # that hangs (a locked folder, a compiler that waits) must not keep the check waiting.
  math(EXPR seconds "10 * ${build_seconds}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target compare_report
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT ${seconds})
  # A build configured before the analyser was part of the project knows no such target:
  # configured again, it does.
  if(NOT rc EQUAL 0)
    execute_process(COMMAND "${CMAKE_COMMAND}" "${build}" RESULT_VARIABLE rc
      OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT ${seconds})
    if(rc EQUAL 0)
      execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target compare_report
        RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT ${seconds})
    endif()
  endif()
  built_analyser("${build}" analyser)
  if(rc EQUAL 0 AND NOT analyser STREQUAL "")
    set(${out} "${analyser}" PARENT_SCOPE)
    return()
  endif()
  string(STRIP "${output}" output)
  say(problem analysis_build_failed build "${build}" output "${output}")
  set(${out_problem} "${problem}" PARENT_SCOPE)
endfunction()

# analyser_of_build(out out_problem): the analyser COMPARE_ANALYSER names; else the one
# found as find_analyser finds it, or
# built where a build of this project lacks it; else "" and the words that say why in
# out_problem: the build's compiler cannot build it, it could not be built, or there is
# no build at all (with the commands that make one).
function(analyser_of_build out out_problem)
  set(${out_problem} "" PARENT_SCOPE)
  if(NOT "${COMPARE_ANALYSER}" STREQUAL "")
    file(TO_CMAKE_PATH "${COMPARE_ANALYSER}" analyser)
    get_filename_component(analyser "${analyser}" ABSOLUTE)
    set(${out} "${analyser}" PARENT_SCOPE)
    if(NOT EXISTS "${analyser}" OR IS_DIRECTORY "${analyser}")
      set(${out} "" PARENT_SCOPE)
      say(problem no_such_analyser given "${COMPARE_ANALYSER}")
      set(${out_problem} "${problem}" PARENT_SCOPE)
    endif()
    return()
  endif()
  find_analyser(analyser build)
  if(NOT analyser STREQUAL "")
    set(${out} "${analyser}" PARENT_SCOPE)
    return()
  endif()
  set(${out} "" PARENT_SCOPE)
  if(build STREQUAL "")
    set(dir "${source_dir}/build")
    if(build_dir_given)
      set(dir "${build_dir}")
    endif()
    typed_path("${dir}" where)
    typed_path("${source_dir}" source)
    say(problem analysis_no_build configure "cmake -S ${source} -B ${where}"
      build "cmake --build ${where}")
  else()
    analyser_in_build("${build}" analyser problem)
    set(${out} "${analyser}" PARENT_SCOPE)
  endif()
  set(${out_problem} "${problem}" PARENT_SCOPE)
endfunction()

# analyser_in_build(build out out_problem): the analyser of build, a build of this
# project, built there where it is missing; else "" and the words that say why in
# out_problem: the build's compiler cannot build it (its C++11 probe failed, see
# tools/compare/analyser), or it could not be built.
function(analyser_in_build build out out_problem)
  set(${out_problem} "" PARENT_SCOPE)
  built_analyser("${build}" analyser)
  set(${out} "${analyser}" PARENT_SCOPE)
  if(NOT analyser STREQUAL "")
    return()
  endif()
  set(probe "")
  if(EXISTS "${build}/CMakeCache.txt")
    file(STRINGS "${build}/CMakeCache.txt" probe REGEX "^compare_report_builds:")
  endif()
  if(probe MATCHES "=(FALSE|0|OFF|NO)$")
    say(problem analysis_cannot_build)
  else()
    build_analyser("${build}" analyser problem)
    set(${out} "${analyser}" PARENT_SCOPE)
  endif()
  set(${out_problem} "${problem}" PARENT_SCOPE)
endfunction()

# analysis_input(file dir out): the path that the analyser reads file by: relative to its
# run's folder dir when file is in the work folder, else as it is; "" when there is no
# file. On Windows a program reads a path through the system's code page, which may lack
# some of its letters (C:/Users/Zoë): a file outside the work folder whose path is not
# plain ASCII is copied into dir first (by cmake -E copy, which copies a file that a
# stopped program still holds open, as file(COPY) does not).
function(analysis_input file dir out)
  set(${out} "" PARENT_SCOPE)
  if(file STREQUAL "" OR NOT EXISTS "${file}")
    return()
  endif()
  file(RELATIVE_PATH relative "${work}" "${file}")
  if(NOT relative MATCHES "^[.][.]/|^/|^[A-Za-z]:")
    set(${out} "../${relative}" PARENT_SCOPE)
  elseif(CMAKE_HOST_WIN32 AND file MATCHES "[^ -~]")
    get_filename_component(file_name "${file}" NAME)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${file}" "${dir}/${file_name}"
      TIMEOUT 60)
    set(${out} "${file_name}" PARENT_SCOPE)
  elseif(CMAKE_HOST_WIN32 AND file MATCHES "^/[^/]")
    get_filename_component(file "${file}" REALPATH) # (its drive, which is not the work's)
    set(${out} "${file}" PARENT_SCOPE)
  else()
    set(${out} "${file}" PARENT_SCOPE)
  endif()
endfunction()

# analysis(out_report out_verdict): the report on your text and how your program ended,
# and its verdict (see compare), from the analyser. It reads name, book_file and
# reference_* (book_text), your_* and again_out_file (run_program), the settings, and
# analyser (the program, from analyser_of_build).
function(analysis out_report out_verdict)
  set(dir "${work}/analysis")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  set(settings "name=${name}\nrc=${your_rc}\nyour_bytes=${your_bytes}\n")
  string(APPEND settings "timeout=${timeout}\nread_limit=${read_limit}\nroom_kib=${room_kib}\n")
  list(GET COMPARE_EMULATOR 0 emulator)
  set(crlf_setting OFF)
  if(crlf)
    set(crlf_setting ON)
  endif()
  string(APPEND settings "emulator=${emulator}\ncrlf=${crlf_setting}\n")
  string(APPEND settings "language=${compare_language}\n")
  if(CMAKE_HOST_WIN32)
    string(APPEND settings "host_windows=ON\n")
  endif()
  string(APPEND settings "reference=${reference_state}\n")
  string(APPEND settings "reference_program=${reference_program}\n")
  string(APPEND settings "reference_rc=${reference_rc}\n")
  set(again_file "${again_out_file}") # set once gridmax ran a second time
  foreach(pair "book;${book_file}" "yours;${your_out_file}" "stderr;${your_err_file}"
      "again;${again_file}")
    list(GET pair 0 setting)
    list(LENGTH pair count)
    set(file "")
    if(count GREATER 1)
      list(GET pair 1 file)
    endif()
    analysis_input("${file}" "${dir}" path)
    if(NOT path STREQUAL "")
      string(APPEND settings "${setting}=${path}\n")
    endif()
  endforeach()
  file(WRITE "${dir}/settings" "${settings}")
  if(name STREQUAL "gridmax")
    how_to_build_reference(how)
    file(WRITE "${dir}/how_to_build" "${how}")
  endif()
  # Through the emulator that runs your program, when the analyser was built as it was
  # (in a cross build, such as one for Windows run under Wine).
  # (On Windows a path such as /work/build/... is on the drive of the current folder,
  # which the work folder's is not always: given whole, as room_run gives a program's.)
  set(program "${analyser}")
  if(CMAKE_HOST_WIN32 AND program MATCHES "^/[^/]")
    get_filename_component(program "${program}" REALPATH)
  endif()
  set(command "${program}")
  program_kind("${analyser}" analyser_kind)
  if(NOT "${COMPARE_EMULATOR}" STREQUAL "" AND analyser_kind STREQUAL your_kind)
    set(command ${COMPARE_EMULATOR} "${program}")
  endif()
  execute_process(COMMAND ${command} analysis WORKING_DIRECTORY "${work}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
  set(report "")
  set(verdict "")
  if(rc STREQUAL "0" AND EXISTS "${dir}/report" AND EXISTS "${dir}/verdict")
    file(READ "${dir}/report" report)
    file(STRINGS "${dir}/verdict" verdict LIMIT_COUNT 1)
    string(REGEX REPLACE "\n$" "" report "${report}")
  endif()
  if(NOT verdict MATCHES "^(same|differs|ending|uncompared|again)$")
    string(STRIP "${output}" output)
    say(report analysis_failed program "${analyser}" status "${rc}" output "${output}")
    set(verdict broken)
  endif()
  set(${out_report} "${report}" PARENT_SCOPE)
  set(${out_verdict} "${verdict}" PARENT_SCOPE)
endfunction()

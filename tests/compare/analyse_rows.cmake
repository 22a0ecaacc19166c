# What the cases of a table share: a folder for each report the analyser is to make, as
# the reader's check writes it for a run (see tools/compare/analyser/main.cpp), and one run
# of the analyser over all of them.
#
# Set by the case: ANALYSER (the program) and EMULATOR (the command that starts it, in a
# cross build), and WORK.

# analysis_folder(dir setting...): the folder dir made anew, its settings the lines given
# (name=value). A text given by a file, as FILE:name=path, is named by its path relative
# to dir: a program under Wine reads no path of this system's own.
function(analysis_folder dir)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  set(settings "")
  foreach(line IN LISTS ARGN)
    if(line MATCHES "^FILE:([a-z_]+)=(.+)$")
      set(setting "${CMAKE_MATCH_1}")
      set(path "${CMAKE_MATCH_2}")
      if(NOT EXISTS "${path}")
        continue()
      endif()
      file(RELATIVE_PATH path "${dir}" "${path}")
      set(line "${setting}=${path}")
    endif()
    string(APPEND settings "${line}\n")
  endforeach()
  file(WRITE "${dir}/settings" "${settings}")
endfunction()

# run_analyser(dir...): the analyser's reports in the folders given, all in one run; a
# failure when it did not make them.
function(run_analyser)
  if("${ANALYSER}" STREQUAL "")
    message(FATAL_ERROR "ANALYSER names no analyser")
  endif()
  set(folders "")
  foreach(dir IN LISTS ARGN)
    file(RELATIVE_PATH relative "${WORK}" "${dir}")
    list(APPEND folders "${relative}")
  endforeach()
  get_filename_component(analyser "${ANALYSER}" REALPATH) # (a whole path, drive and all, on Windows)
  execute_process(COMMAND ${EMULATOR} "${analyser}" ${folders} WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "the analyser ended with ${rc}:\n${output}")
  endif()
endfunction()

# analysis_result(dir out_verdict out_report out_keys): what the analyser made in dir.
function(analysis_result dir out_verdict out_report out_keys)
  file(STRINGS "${dir}/verdict" verdict LIMIT_COUNT 1)
  file(READ "${dir}/report" report)
  string(REGEX REPLACE "\n$" "" report "${report}")
  file(STRINGS "${dir}/keys" keys)
  set(${out_verdict} "${verdict}" PARENT_SCOPE)
  set(${out_report} "${report}" PARENT_SCOPE)
  set(${out_keys} "${keys}" PARENT_SCOPE)
endfunction()

# Checks CONTRIBUTING.md against what it describes, one thing each run:
#
#   cmake -DCHECK=c -DPAGE=CONTRIBUTING.md -DCI=.ci/run -DPRESETS=CMakePresets.json
#         -DTESTS_DIR=tests/maintainers -P page.cmake
#
# CHECK is one of
#   presets  every preset the page names (in a `--preset NAME`, the block of the three
#            commands, or a lane its table marks "preset") is a configure, a build and a
#            test preset; a lane marked "no" is none; the three commands are the three
#            that .ci/run's preset lanes run
#   lanes    the lanes table holds every lane .ci/run runs, and no other
#   bench    the bench command is the one .ci/run's bench lane runs
#   markers  every ``` block has a marker line right before it, and a block that is read
#            (its marker is neither "sample:" nor "untried:") is read by a script of
#            TESTS_DIR, which names the marker whole
#
# The presets are read with string(JSON), which CMake 3.19 brought: with an older CMake,
# presets and lanes say SKIPPED: and why.

cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../guide_block.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../tools/compare/paths.cmake)

foreach(var CHECK PAGE CI PRESETS TESTS_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "page.cmake: -D${var}=... is required")
  endif()
endforeach()
get_filename_component(page_name "${PAGE}" NAME)

# The markers of the blocks this file reads.
set(preset_mark "<!-- preset commands, read by the test maintainers.presets -->")
set(bench_mark "<!-- bench command, run by the bench lane of .ci/run and read by the test maintainers.bench_command -->")
set(lanes_mark "<!-- the lanes, read by the test maintainers.lanes -->")

# file_lines(var file): the lines of file, as a list; the characters that a CMake list
# takes for its own (";" and the brackets, inside which a ";" would not split) are
# read as "," and parentheses, which no check here looks for.
function(file_lines var file)
  file(READ "${file}" text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# page_lanes(): table_lanes, every lane of the page's lanes table, and table_presets,
# those of them marked "preset".
macro(page_lanes)
  file_lines(lines "${PAGE}")
  set(table_lanes "")
  set(table_presets "")
  set(in_table FALSE)
  set(row 0)
  foreach(line IN LISTS lines)
    if(line STREQUAL lanes_mark)
      set(in_table TRUE)
    elseif(in_table AND line MATCHES "^\\|")
      math(EXPR row "${row} + 1")
      if(row GREATER 2) # below the header and its line of dashes
        if(NOT line MATCHES "^\\| ([^|]*) \\| (preset|no) \\|")
          message(FATAL_ERROR "${page_name}: a row of the lanes table has no lanes, or "
            "neither \"preset\" nor \"no\" in its second column:\n${line}")
        endif()
        set(kind "${CMAKE_MATCH_2}")
        string(REGEX MATCHALL "`[^`]+`" names "${CMAKE_MATCH_1}")
        string(REPLACE "`" "" names "${names}")
        list(APPEND table_lanes ${names})
        if(kind STREQUAL "preset")
          list(APPEND table_presets ${names})
        endif()
      endif()
    elseif(in_table)
      break()
    endif()
  endforeach()
  if(table_lanes STREQUAL "")
    message(FATAL_ERROR "${page_name} has no lanes table after the line '${lanes_mark}'")
  endif()
endmacro()

# presets_of(var kind): the names of the presets of a kind (configurePresets, ...) that
# are not hidden.
function(presets_of var kind)
  file(READ "${PRESETS}" json)
  string(JSON count LENGTH "${json}" ${kind})
  set(names "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${json}" ${kind} ${i} name)
      string(JSON hidden ERROR_VARIABLE no_hidden GET "${json}" ${kind} ${i} hidden)
      if(NOT hidden)
        list(APPEND names "${name}")
      endif()
    endforeach()
  endif()
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

# ci_lines(): the lines of .ci/run, as ci.
macro(ci_lines)
  file_lines(ci "${CI}")
endmacro()

if(CHECK STREQUAL "presets" OR CHECK STREQUAL "lanes")
  if(CMAKE_VERSION VERSION_LESS 3.19)
    skipped("this CMake (${CMAKE_VERSION}) cannot read CMakePresets.json: string(JSON) needs CMake 3.19")
    return()
  endif()
endif()

if(CHECK STREQUAL "presets")
  presets_of(configure configurePresets)
  presets_of(build buildPresets)
  presets_of(test testPresets)

  # The three commands, and the preset they name.
  guide_block(block "${PAGE}" "${preset_mark}" "```sh")
  string(REGEX REPLACE "\n$" "" block "${block}")
  string(REPLACE "\n" ";" commands "${block}")
  list(GET commands 0 first)
  if(NOT first MATCHES "^cmake --preset ([A-Za-z0-9_.-]+)$")
    message(FATAL_ERROR "${page_name}: the preset commands do not start with `cmake --preset NAME`:\n${block}")
  endif()
  set(shown "${CMAKE_MATCH_1}")

  # The commands of a preset lane in .ci/run, as its function preset runs them.
  ci_lines()
  set(lane_commands "")
  foreach(line IN LISTS ci)
    if(line MATCHES "^ *(cmake --preset \"\\$1\" && .*)$")
      string(REPLACE "\"$1\"" "${shown}" lane_commands "${CMAKE_MATCH_1}")
      string(REPLACE " && " ";" lane_commands "${lane_commands}")
    endif()
  endforeach()
  if(lane_commands STREQUAL "")
    message(FATAL_ERROR ".ci/run has no line `cmake --preset \"$1\" && ...` for its preset lanes")
  endif()
  if(NOT commands STREQUAL lane_commands)
    string(REPLACE ";" "\n  " commands "${commands}")
    string(REPLACE ";" "\n  " lane_commands "${lane_commands}")
    message(FATAL_ERROR "${page_name}'s preset commands are not the ones a preset lane of "
      ".ci/run runs, here for ${shown}:\nthe page's:\n  ${commands}\n.ci/run's:\n  ${lane_commands}")
  endif()

  # Every preset the page names.
  file(READ "${PAGE}" text)
  string(REGEX MATCHALL "--preset[ =][A-Za-z0-9_.-]+" named "${text}")
  string(REGEX REPLACE "--preset[ =]" "" named "${named}")
  page_lanes()
  list(APPEND named ${table_presets})
  list(REMOVE_DUPLICATES named)
  set(wrong "")
  foreach(name IN LISTS named)
    foreach(kind configure build test)
      if(NOT name IN_LIST ${kind})
        string(APPEND wrong "\n  ${name}, which is not a ${kind} preset")
      endif()
    endforeach()
  endforeach()
  foreach(name IN LISTS table_lanes)
    if(name IN_LIST test AND NOT name IN_LIST table_presets)
      string(APPEND wrong "\n  ${name}, a preset, which the lanes table marks \"no\"")
    endif()
  endforeach()
  if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "${page_name} names as presets, or not, what CMakePresets.json does not:${wrong}")
  endif()
  message("${page_name}: its presets are in CMakePresets.json (${named}), and its commands are .ci/run's")

elseif(CHECK STREQUAL "lanes")
  # The lanes .ci/run runs: each `lane NAME ...` line, the lanes it adds by hand (the
  # README's command), and, where its loop runs one lane per test preset, those presets.
  ci_lines()
  set(ci_lanes "")
  set(preset_loop FALSE)
  foreach(line IN LISTS ci)
    if(line MATCHES "^lane ([^ ]+) ")
      list(APPEND ci_lanes "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^lanes\\+=\\(([^)]+)\\)$")
      string(REPLACE " " ";" added "${CMAKE_MATCH_1}")
      list(APPEND ci_lanes ${added})
    elseif(line MATCHES "^ +lane \"\\$name\" preset \"\\$name\"$")
      set(preset_loop TRUE)
    endif()
  endforeach()
  if(preset_loop)
    presets_of(test testPresets)
    list(APPEND ci_lanes ${test})
  endif()
  page_lanes()
  set(wrong "")
  foreach(name IN LISTS ci_lanes)
    if(NOT name IN_LIST table_lanes)
      string(APPEND wrong "\n  ${name}, which .ci/run runs, is not in the table")
    endif()
  endforeach()
  foreach(name IN LISTS table_lanes)
    if(NOT name IN_LIST ci_lanes)
      string(APPEND wrong "\n  ${name} is in the table, and .ci/run does not run it")
    endif()
  endforeach()
  if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "${page_name}'s lanes table and .ci/run's lanes differ:${wrong}")
  endif()
  list(LENGTH ci_lanes count)
  message("${page_name}: the lanes table holds the ${count} lanes .ci/run runs")

elseif(CHECK STREQUAL "bench")
  guide_block(block "${PAGE}" "${bench_mark}" "```sh")
  string(REGEX REPLACE "\n$" "" block "${block}")
  ci_lines()
  set(runs "")
  foreach(line IN LISTS ci)
    if(line MATCHES "^lane bench (.+)$")
      list(APPEND runs "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT runs STREQUAL block)
    message(FATAL_ERROR "${page_name} gives the bench command `${block}`, and .ci/run's "
      "bench lane runs `${runs}`")
  endif()
  message("${page_name}: the bench lane runs `${block}`")

elseif(CHECK STREQUAL "markers")
  # The scripts that read the blocks (CMakeLists.txt only registers them, and names
  # markers of its own in the copies it damages), read as the page's lines are.
  glob_escape("${TESTS_DIR}" tests_pattern) # a folder's name may hold brackets
  file(GLOB readers "${tests_pattern}/*.cmake")
  set(read_by "")
  foreach(reader IN LISTS readers)
    file(READ "${reader}" text)
    string(APPEND read_by "${text}")
  endforeach()
  string(REPLACE ";" "," read_by "${read_by}")
  string(REPLACE "[" "(" read_by "${read_by}")
  string(REPLACE "]" ")" read_by "${read_by}")
  file_lines(lines "${PAGE}")
  set(before "")
  set(in_block FALSE)
  set(wrong "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^```")
      if(in_block)
        set(in_block FALSE)
      else()
        set(in_block TRUE)
        if(NOT before MATCHES "^<!-- .+ -->$")
          string(APPEND wrong "\n  line ${number}: a block with no marker on the line before it")
        elseif(NOT before MATCHES "^<!-- (sample|untried): ")
          string(FIND "${read_by}" "${before}" at)
          if(at EQUAL -1)
            string(APPEND wrong "\n  line ${number}: the marker ${before} is named by no test in ${TESTS_DIR}")
          endif()
        endif()
      endif()
    endif()
    set(before "${line}")
  endforeach()
  if(in_block)
    string(APPEND wrong "\n  the last block is not closed")
  endif()
  if(NOT wrong STREQUAL "")
    message(FATAL_ERROR "${page_name}'s blocks and their markers:${wrong}")
  endif()
  message("${page_name}: every block has its marker, and each block read is read here")

else()
  message(FATAL_ERROR "page.cmake: unknown CHECK '${CHECK}'")
endif()

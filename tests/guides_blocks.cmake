# Every block of code or text in the pages a reader sees is under a mark that a test reads,
# or under a mark that says why it cannot be tried here:
#
#   cmake -DSOURCE=dir -P guides_blocks.cmake
#
# The line right before each opening ``` must be an HTML comment, "<!-- ... -->". Its
# words must match one of the rows below: a pattern of the mark, then the file of the
# project that reads it, then the words that file finds it by (split at each @); words
# that end in * stand for the whole mark, which that file must then hold word for word. A mark no row knows, or a
# row whose file no longer holds its words, fails the case: a sample that nothing compares
# would drift unseen.

cmake_minimum_required(VERSION 3.16)

set(rows
  "^sample: (langtour|dotleader|oddsum|tempchart|gridmax|doubler)$@tests/run_program.cmake@<!-- sample: \${NAME} -->"
  "^the (run|test) command$@tests/guides_commands.cmake@<!-- the \${what} command -->"
  "^the check-mine commands( \\((en|es)\\))?$@tests/guides_commands.cmake@<!-- the check-mine commands"
  "^the compare command$@tests/guides_commands.cmake@<!-- the compare command -->"
  "^the one-program commands$@tests/guides_commands.cmake@<!-- the one-program commands -->"
  "^check-mine sample$@tests/mine/run_case.cmake@<!-- check-mine sample -->"
  "^the compare sample$@tests/compare/guide_sample.cmake@<!-- the compare sample -->"
  "^the sanitizer line$@tests/mine/CMakeLists.txt@<!-- the sanitizer line -->"
  "^lessons: .+$@tests/lessons/CMakeLists.txt@<!-- lessons: *"
  "^notes[.][a-z_]+: .+$@tests/notes/CMakeLists.txt@<!-- notes.*"
  "^untried: .+@@")

# The maintainers' page has a check of its own (tests/maintainers/).
# The project's path may hold brackets, which a glob reads as its own: each is matched as
# a one-character class.
string(REGEX REPLACE "([][*?])" "[\\1]" root "${SOURCE}")
file(GLOB pages RELATIVE "${SOURCE}" "${root}/*.md" "${root}/docs/*.md"
  "${root}/mis-programas/*.md" "${root}/docs/notes/*/*.md")
list(REMOVE_ITEM pages CONTRIBUTING.md)
list(SORT pages)

set(problems "")
foreach(row IN LISTS rows)
  string(REPLACE "@" ";" row "${row}")
  list(GET row 1 reader)
  list(GET row 2 words)
  if(NOT reader STREQUAL "")
    file(READ "${SOURCE}/${reader}" text)
    string(REGEX REPLACE "[*]$" "" words "${words}")
    string(FIND "${text}" "${words}" at)
    if(at EQUAL -1)
      string(APPEND problems "${reader} no longer holds \"${words}\", by which it finds its blocks\n")
    endif()
  endif()
endforeach()

foreach(page IN LISTS pages)
  file(READ "${SOURCE}/${page}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(inside FALSE)
  set(previous "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^```")
      if(inside)
        set(inside FALSE)
      else()
        set(inside TRUE)
        if(NOT previous MATCHES "^<!-- (.*) -->$")
          string(APPEND problems "${page}:${number}: a block with no mark before it\n")
        else()
          set(mark "${CMAKE_MATCH_1}")
          set(known FALSE)
          foreach(row IN LISTS rows)
            string(REPLACE "@" ";" row "${row}")
            list(GET row 0 pattern)
            if(mark MATCHES "${pattern}")
              set(known TRUE)
              list(GET row 1 reader)
              list(GET row 2 words)
              if(words MATCHES "[*]$")
                file(READ "${SOURCE}/${reader}" text)
                string(FIND "${text}" "<!-- ${mark} -->" at)
                if(at EQUAL -1)
                  string(APPEND problems "${page}:${number}: ${reader} does not read the block under \"${mark}\"\n")
                endif()
              endif()
            endif()
          endforeach()
          if(NOT known)
            string(APPEND problems "${page}:${number}: no test reads the block under \"${mark}\"\n")
          endif()
        endif()
      endif()
    endif()
    set(previous "${line}")
  endforeach()
  if(inside)
    string(APPEND problems "${page}: a block that never closes\n")
  endif()
endforeach()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "The readers' pages have blocks that no test reads:\n${problems}")
endif()
list(LENGTH pages count)
message("Every block of the ${count} readers' pages is under a mark a test reads")

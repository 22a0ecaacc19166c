# The report: the analyser's (see analysis.cmake), and the lines on what the run left.

# compare(name executable): runs your program (or reads the run of it that COMPARE_RUN
# names), and the reference program where the book's text comes from one; has the
# analyser report on them (see analysis.cmake), prints the report, and sets verdict in the
# caller: same, differs, ending (the same text, but your program did not end as the
# book's does), uncompared (gridmax's layout is right, but there was no reference for its
# values), unstarted, or broken (the analyser did not work).
function(compare name executable)
  program_kind("${executable}" your_kind)
  if("${COMPARE_RUN}" STREQUAL "")
    run_program("${executable}" your)
  else()
    recorded_program("${executable}" "${COMPARE_RUN}" your)
  endif()
  if(NOT your_cannot STREQUAL "")
    cannot_start_words(${your_cannot} "${executable}" report)
    message("${report}")
    set(verdict unstarted PARENT_SCOPE)
    return()
  endif()
  book_text(${name})
  analysis(report verdict)
  # A gridmax whose values are not the book's, in the book's layout, runs again a second
  # later: values that change from run to run come from a seed that changes (srand).
  if(verdict STREQUAL "again")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
    run_program("${executable}" again)
    analysis(report verdict)
  endif()
  room_words(your words)
  if(NOT words STREQUAL "")
    string(APPEND report "\n${words}")
  endif()
  # A program that left others running has not ended as the book's does.
  if(verdict STREQUAL "same" AND NOT your_processes STREQUAL "")
    set(verdict ending)
  endif()
  message("${report}")
  set(verdict ${verdict} PARENT_SCOPE)
endfunction()

# cannot_start_words(why program out): the words for a program that was not started, for
# a reason room_run tells (noexec, emulator, machine, loader).
function(cannot_start_words why program out)
  if(why STREQUAL "noexec")
    say(words room_cannot_start_noexec program "${program}")
  elseif(why STREQUAL "emulator")
    list(GET COMPARE_EMULATOR 0 emulator)
    say(words room_cannot_start_emulator program "${program}" emulator "${emulator}")
  elseif(why STREQUAL "loader")
    room_missing_loader("${program}" loader)
    say(words room_cannot_start_loader program "${program}" loader "${loader}")
  else()
    say(words room_cannot_start_machine program "${program}")
  endif()
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

# room_words(prefix out): the lines on what the run of <prefix> left: files in its folder,
# and processes still running; "" when it left nothing.
function(room_words prefix out)
  set(words "")
  if(NOT ${prefix}_files STREQUAL "")
    list(LENGTH ${prefix}_files count)
    set(shown "${${prefix}_files}")
    if(count GREATER 5)
      list(SUBLIST shown 0 5 shown)
      list(APPEND shown "...")
    endif()
    list(JOIN shown ", " shown)
    say(line room_files_left count ${count} files "${shown}")
    string(APPEND words "${line}\n")
  endif()
  if(NOT ${prefix}_processes STREQUAL "")
    list(LENGTH ${prefix}_processes count)
    set(names "${${prefix}_processes}")
    list(REMOVE_DUPLICATES names)
    list(JOIN names ", " names)
    say(line room_processes_left count ${count} names "${names}")
    string(APPEND words "${line}\n")
  endif()
  string(REGEX REPLACE "\n$" "" words "${words}")
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

# The cases of the folder each program runs in, the work folders and what a program
# leaves behind. Included by CMakeLists.txt here, with its variables.
#
# A program runs in an empty folder of its own, removed after it: one that removes the
# files of its current folder, or writes one there, touches nothing of the folder the
# reader started the tool from (PLANT: its files' checksums, before and after). A file it
# leaves is named, and the verdict is still the text's. Where there is a POSIX shell, a
# program that writes file after file is stopped past the room's bound, and what it left
# running is stopped and named (PIDFILE: the child's pid, from outside, is gone once the
# tool has ended), after a time-out too.
set(oddsum_text -DFAKE_BASE=${PROJECT_SOURCE_DIR}/tools/compare/book/oddsum.txt)
set(oddsum_same "oddsum: the same text as the book (1 line, 5 bytes)")
set(fake_args ${skip} -DARG1=oddsum -DARG2=$<TARGET_FILE:compare_fake> ${oddsum_text})
set(posix "")
if(WIN32)
  set(posix "-DSKIP=Windows has no fork, and no shell to run a program in a session of its own")
endif()

compare_case(room.removes_files ${fake_args} -DFAKE_THEN=remove_files -DPLANT=ON
  ${posix} -DSTATUS=0 "-DSAYS=${oddsum_same}")
compare_case(room.writes_file ${fake_args} -DFAKE_THEN=write_file -DPLANT=ON -DSTATUS=0
  "-DSHOWS=${oddsum_same}"
  "-DHINT=Your program left a file in the folder it ran in (salida.txt); it was removed. The book's programs write no file")
if(WIN32) # no shell to measure the folder: the files are removed afterwards
  compare_case(room.many_files ${fake_args} -DFAKE_THEN=many_files -DFAKE_FILES=40
    -DPLANT=ON -DSTATUS=0
    "-DHINT=Your program left 40 files in the folder it ran in (salida0.txt, salida1.txt")
else()
  # (40 files, 20 MiB, then running on for 3 s: the room is measured every 0.05 s, and on
  # a loaded machine a program that writes at full speed can end before the first look.)
  compare_case(room.many_files ${fake_args} -DFAKE_THEN=many_files -DFAKE_FILES=40
    -DFAKE_LINGER=3 -DPLANT=ON -DSTATUS=failure
    "-DHINT=Your program was stopped: the files it wrote in the folder it ran in took more than 8192 KiB."
    "-DREJECTS=exit status")
endif()
#              case                then          report
foreach(row "fork_child|fork|Your program left a process running when it ended (compare_fake): it was stopped."
            "setsid_child|setsid|Your program left a process running when it ended (compare_fake): it was stopped."
            "setsid_after_timeout|setsid_hang|Your program left a process running when it ended (compare_fake): it was stopped."
            "hopping_child|hop|running when it ended (compare_fake")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 case)
  list(GET row 1 then)
  list(GET row 2 says)
  compare_case(room.${case} ${fake_args} ${posix} -DFAKE_THEN=${then} -DPIDFILE=ON
    -DSTATUS=failure -DTIMEOUT=2 "-DHINT=${says}" "-DALSO=${oddsum_same}")
endforeach()

# A program that cannot start is told so before its run, not taken for one that ended with
# status 126 or 127: without its x permission, another processor's, or with an emulator
# that is not there.
compare_case(room.not_executable ${skip} -DARG1=oddsum -DARG2=$<TARGET_FILE:oddsum>
  -DNOEXEC=ON -DSTATUS=failure
  "-DHINT=noexec/oddsum' cannot be started: it is not marked as a program that may run"
  "-DREJECTS=exit status")
compare_case(room.other_processor ${skip} -DARG1=oddsum -DARG2=placeholder -DFOREIGN=ON
  -DSTATUS=failure
  "-DHINT=foreign/program' is a program for another kind of processor than this computer's"
  "-DREJECTS=exit status")
compare_case(room.no_interpreter ${skip} -DARG1=oddsum -DARG2=placeholder -DNO_INTERPRETER=ON
  -DSTATUS=failure
  "-DHINT=script/program' cannot be started here: it needs /no/such/folder/interpreter to start, which this system does not have"
  "-DREJECTS=exit status")
compare_case(room.no_emulator ${skip} -DARG1=oddsum -DARG2=$<TARGET_FILE:oddsum>
  -DEMULATOR=no-such-emulator-here -DSTATUS=failure
  "-DHINT=the emulator given to start it, no-such-emulator-here, is not there"
  "-DREJECTS=exit status")

# The work folders (see run_case.cmake, STALE): a reader's folder named like one is kept,
# at the top of the temporary folder and in the tool's own; a marked one that a running
# process holds locked is kept; a marked, unlocked one is removed, and the links it holds
# are not followed; the tool's folder, when it is a link or another user's, is refused.
set(oddsum_args ${skip} -DARG1=oddsum -DARG2=$<TARGET_FILE:oddsum>)
compare_case(stale.user_folder ${oddsum_args} -DSTALE=user_folder -DSTATUS=0
  "-DSAYS=${oddsum_same}")
compare_case(stale.locked ${oddsum_args} -DSTALE=locked -DSTATUS=0 "-DSAYS=${oddsum_same}")
compare_case(stale.link_inside ${oddsum_args} -DSTALE=link_inside -DSTATUS=0
  "-DSAYS=${oddsum_same}")
compare_case(stale.link_parent ${oddsum_args} -DSTALE=link_parent -DSTATUS=failure
  "-DHINT=, is a link to another place (or not a folder), so the check does not use it"
  "-DREJECTS=the same text")
if(NOT WIN32) # where a shell tells who owns a folder
  compare_case(stale.not_yours ${oddsum_args} -DSTALE=not_yours -DSTATUS=failure
    "-DHINT=The check cannot keep its work in "
    "-DALSO=: that folder belongs to another user"
    "-DREJECTS=the same text")
endif()

# A run made by another tool (check-mine, under the sanitizers) and given with COMPARE_RUN
# is checked as the tool's own run is: each case makes the run itself too, and the tool
# must print the same words for it, byte for byte, and end with the same status (see
# RECORDED in run_case.cmake). The rows are the facts a run gives: what was written on
# stderr (a NUL, a CR, a byte outside ASCII), an exit status, an abort, a time-out, a text
# cut at the bytes read, a file too large, a file and a process left behind (on Windows,
# which has no fork, the stand-in says so on stderr), and a program that could not be
# started, of which no file was written. (Not a room that held too much: how many files it
# held when it was stopped differs from one run to the next.)
#          case          arguments (blanks as \x20)
foreach(row "stderr|-DFAKE_STDERR=i\\x20=\\x200\\nSevilla\\n\\0\\r\\xE1 -DFAKE_STATUS=3"
            "abort|-DFAKE_THEN=abort"
            "hang|-DFAKE_THEN=hang -DTIMEOUT=3"
            "cut|-DFAKE_REPEAT=20000"
            "runaway|-DFAKE_REPEAT=500000"
            "file_left|-DFAKE_THEN=write_file -DSTATUS=0"
            "child_left|-DFAKE_THEN=fork"
            "not_started|-DEMULATOR=no-such-emulator-here")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 case)
  list(GET row 1 row_args)
  string(REPLACE " " ";" row_args "${row_args}")
  if(NOT row_args MATCHES "-DSTATUS=")
    list(APPEND row_args -DSTATUS=failure)
  endif()
  compare_case(recorded.${case} ${fake_args} ${row_args} -DRECORDED=ON)
endforeach()
if(WIN32 AND CMAKE_CROSSCOMPILING)
  # Under Wine, a program stopped at the time limit lives on until the tool ends, and the
  # files it holds stay in the work folder for the next run to remove.
  set_property(TEST compare.recorded.hang APPEND PROPERTY ENVIRONMENT COMPARE_CASE_MAY_LEAVE=ON)
endif()

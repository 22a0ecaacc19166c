# One case of check-mine on the files of a reader's folder that are not what they seem
# (the table is files.cmake):
#
#   cmake -DWORK=dir -DSETTINGS=file [-DFIXTURE=dir] [-DMAKE=kind:name;...] [-DFOLDER=path]
#         [-DCOMPARE_LANGUAGE=en|es] [-DSTATUS=0|failure] [-DSAYS=text;...] [-DLACKS=regex;...]
#         [-DAS_ANOTHER=ON] [-DSKIP=why]
#         [-DPROJECT=build|targets -DSOURCE=dir -DGENERATOR=name [-DMAKE_PROGRAM=path]
#          [-DCXX=path] [-DFOUND_IN=dir]] [-DPROGRAM=file] -P files_case.cmake
#
# The reader's folder is WORK/FOLDER (by default WORK/folder; FOLDER may hold brackets), with
# the files of FIXTURE and those MAKE names, made here because git cannot hold them, or
# because they are copies of a source that git holds already:
#   fifo:NAME        a named pipe (mkfifo)
#   link:NAME        a link to a file that is not there
#   unreadable:NAME  a file he may not read (root's, mode 600, where the case runs as root;
#                    his own, mode 100, otherwise), holding the book's doubler
#   empty:NAME       0 bytes, as a file is in the middle of a save
#   bom:NAME         a byte order mark and a line end alone, as Notepad saves an empty file
#   big:NAME         1 MiB of a text that is not C++
#   program:NAME     a program built by the project (PROGRAM)
#   book:P:NAME      the book's own source of the program P, as a reader who typed it
#                    right saves it
#   sample:F:NAME    the file F of sample/ beside this file (his right oddsum.cpp)
# What check-mine prints must hold each of SAYS, match none of LACKS, and its status must
# be STATUS (0, or failure for any other). The files of the folder must be as check-mine
# found them:
# each one's SHA-256 and each link's target are compared before and after.
#
# Without PROJECT, tools/check_mine.cmake runs straight on the folder, with the settings of
# the project's own build (SETTINGS) and its copies in WORK. With PROJECT=build, the project
# is configured in WORK/build with -DEJEMPLOS_MINE naming the folder, then the default build
# must succeed, and check-mine runs through the project's target. With PROJECT=targets, the
# folder holds only the files MAKE names when the project is configured; --target
# mine-oddsum must then fail and say that there is no oddsum, and once FIXTURE's files are
# saved in the folder, build with --target mine-oddsum alone. With AS_ANOTHER, all of it runs as the user nobody (where the
# case runs as root), in a work folder of its own under the system's temporary folder.
# Each command is bounded in time: a file that hangs what reads it fails the case.

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/../plain_words.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../tools/compare/paths.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../tree_sums.cmake")

if(DEFINED SKIP)
  skipped("${SKIP}")
  return()
endif()
if(NOT DEFINED FOLDER)
  set(FOLDER folder)
endif()

# Where the case runs as another user, its folders must be that user's to write: a work
# folder of its own, open to all, outside the build of the project.
set(as "")
set(root FALSE)
if(NOT CMAKE_HOST_WIN32)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(uid STREQUAL "0")
    set(root TRUE)
  endif()
endif()
if(AS_ANOTHER)
  if(CMAKE_HOST_WIN32)
    skipped("a file its owner may not read is not made this way on Windows")
    return()
  endif()
  if(root)
    find_program(runuser runuser)
    if(NOT runuser)
      skipped("runuser is not here, and root reads every file: no file can be made that check-mine may not read")
      return()
    endif()
    set(as "${runuser}" -u nobody --)
    set(temp "$ENV{TMPDIR}")
    if(temp STREQUAL "")
      set(temp /tmp)
    endif()
    set(needs "-r|${SETTINGS}|read the project's build" "-w|${temp}|write in the temporary folder")
    if(DEFINED SOURCE)
      list(APPEND needs "-r|${SOURCE}/CMakeLists.txt|read the project")
    endif()
    foreach(pair IN LISTS needs)
      string(REPLACE "|" ";" pair "${pair}")
      list(GET pair 0 test)
      list(GET pair 1 path)
      list(GET pair 2 what)
      execute_process(COMMAND ${as} test ${test} "${path}" RESULT_VARIABLE may)
      if(NOT may EQUAL 0)
        skipped("the user nobody cannot ${what} (${path})")
        return()
      endif()
    endforeach()
    # One for each build that runs the case: two lanes of CI may run it at once.
    get_filename_component(case_name "${WORK}" NAME)
    string(SHA1 build_key "${WORK}")
    string(SUBSTRING "${build_key}" 0 12 build_key)
    file(REMOVE_RECURSE "${WORK}")
    file(WRITE "${WORK}/moved.txt" "${temp}/ejemplos-${case_name}-${build_key}\n")
    set(WORK "${temp}/ejemplos-${case_name}-${build_key}")
  endif()
endif()
set(open_to_all OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE
    WORLD_READ WORLD_WRITE WORLD_EXECUTE)

# step(what expect command...): runs the command for 4 minutes at most; expect is 0 (it
# must succeed), failure (it must fail) or any (either). Sets out and rc in the caller.
function(step what expect)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
    TIMEOUT 240)
  if(NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${what} did not end (${rc}):\n${out}")
  elseif(expect STREQUAL "0" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  elseif(expect STREQUAL "failure" AND rc EQUAL 0)
    message(FATAL_ERROR "${what} succeeded where it must fail:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

# split_at_colon(text first rest): text before its first ":", and after it. (A REGEX
# REPLACE of "^[^:]*:" would go on at each ":".)
function(split_at_colon text first rest)
  string(FIND "${text}" ":" colon)
  string(SUBSTRING "${text}" 0 ${colon} before)
  math(EXPR colon "${colon} + 1")
  string(SUBSTRING "${text}" ${colon} -1 after)
  set(${first} "${before}" PARENT_SCOPE)
  set(${rest} "${after}" PARENT_SCOPE)
endfunction()

# make_files(folder): puts in folder the files of FIXTURE and those MAKE names.
function(make_files folder)
  if(NOT "${FIXTURE}" STREQUAL "")
    glob_escape("${FIXTURE}" pattern)
    file(GLOB fixture_files LIST_DIRECTORIES true "${pattern}/*")
    if(fixture_files STREQUAL "")
      message(FATAL_ERROR "FIXTURE: no files in ${FIXTURE}")
    endif()
    file(COPY ${fixture_files} DESTINATION "${folder}")
  endif()
  foreach(item IN LISTS MAKE)
    split_at_colon("${item}" kind name)
    set(file "${folder}/${name}")
    if(kind STREQUAL "fifo")
      find_program(mkfifo mkfifo)
      if(NOT mkfifo OR CMAKE_HOST_WIN32)
        skipped("mkfifo is not here: no pipe can be made")
        set(skip TRUE PARENT_SCOPE)
        return()
      endif()
      execute_process(COMMAND "${mkfifo}" "${file}" RESULT_VARIABLE made)
      if(NOT made EQUAL 0)
        skipped("mkfifo could not make a pipe in ${folder}")
        set(skip TRUE PARENT_SCOPE)
        return()
      endif()
    elseif(kind STREQUAL "link")
      file(CREATE_LINK "${folder}/not-there.cpp" "${file}" RESULT made SYMBOLIC)
      if(NOT made EQUAL 0)
        skipped("no link can be made here (${made})")
        set(skip TRUE PARENT_SCOPE)
        return()
      endif()
    elseif(kind STREQUAL "unreadable")
      # Copied under its name into a folder of its own, with its permissions, then moved.
      set(permissions OWNER_READ OWNER_WRITE)
      if(NOT root)
        set(permissions OWNER_EXECUTE) # none to read (no permission at all means "as it was")
      endif()
      file(COPY "${CMAKE_CURRENT_LIST_DIR}/../../Ejemplos/Cap06/doubler/main.cpp"
        DESTINATION "${folder}.unreadable" FILE_PERMISSIONS ${permissions})
      file(RENAME "${folder}.unreadable/main.cpp" "${file}")
      file(REMOVE_RECURSE "${folder}.unreadable")
    elseif(kind STREQUAL "empty")
      file(WRITE "${file}" "")
    elseif(kind STREQUAL "bom")
      string(ASCII 239 187 191 13 10 bom)
      file(WRITE "${file}" "${bom}")
    elseif(kind STREQUAL "big")
      string(REPEAT "Notes of the class, to copy out before the exam: read chapter 4\n" 16 line) # 64 bytes
      string(REPEAT "${line}" 1024 text) # 1 MiB
      file(WRITE "${file}" "${text}")
    elseif(kind MATCHES "^(program|book|sample)$") # copies
      set(from "${PROGRAM}")
      if(NOT kind STREQUAL "program")
        split_at_colon("${name}" source name)
        set(file "${folder}/${name}")
        set(from "${CMAKE_CURRENT_LIST_DIR}/sample/${source}")
      endif()
      if(kind STREQUAL "book")
        # (Whole: a glob does not go up through ".." after a folder with brackets.)
        get_filename_component(from "${CMAKE_CURRENT_LIST_DIR}/../../Ejemplos" ABSOLUTE)
        glob_escape("${from}" pattern)
        file(GLOB from "${pattern}/*/${source}/main.cpp")
      endif()
      file(READ "${from}" ignored LIMIT 1) # there, or the case fails here
      configure_file("${from}" "${file}" COPYONLY)
    else()
      message(FATAL_ERROR "MAKE: no kind '${kind}'")
    endif()
  endforeach()
endfunction()

# The work folder, open to all: made elsewhere, and copied with its permissions.
file(REMOVE_RECURSE "${WORK}")
get_filename_component(parent "${WORK}" DIRECTORY)
get_filename_component(name "${WORK}" NAME)
file(REMOVE_RECURSE "${WORK}.new")
file(MAKE_DIRECTORY "${WORK}.new/${name}")
file(COPY "${WORK}.new/${name}" DESTINATION "${parent}" DIRECTORY_PERMISSIONS ${open_to_all})
file(REMOVE_RECURSE "${WORK}.new")
set(folder "${WORK}/${FOLDER}")
file(MAKE_DIRECTORY "${folder}")
set(pipes "")
foreach(item IN LISTS MAKE)
  if(item MATCHES "^fifo:(.*)$")
    list(APPEND pipes "${CMAKE_MATCH_1}")
  endif()
endforeach()

# A folder whose name "br[ack]et" matches as a pattern ("braet"), holding a doubler of its
# own: none of his.
if(FOLDER MATCHES "[][]")
  string(REGEX REPLACE "\\[(.)[^]]*\\]" "\\1" decoy_folder "${FOLDER}")
  file(WRITE "${WORK}/${decoy_folder}/doubler.cpp" "int main() { return 1; }\n")
endif()

set(skip FALSE)
if("${PROJECT}" STREQUAL "targets")
  set(later_fixture "${FIXTURE}")
  set(FIXTURE "")
endif()
make_files("${folder}")
if(skip)
  return()
endif()
tree_sums("${folder}" before UNREAD ${pipes})

if(DEFINED PROJECT)
  set(args -S "${SOURCE}" -B "${WORK}/build" -G "${GENERATOR}" -DBUILD_TESTING=OFF
      -DEJEMPLOS_WERROR=ON -DCOMPARE_LANGUAGE=${COMPARE_LANGUAGE} "-DEJEMPLOS_MINE=${folder}"
      -DCMAKE_RULE_MESSAGES=OFF)
  foreach(pair "MAKE_PROGRAM|CMAKE_MAKE_PROGRAM" "CXX|CMAKE_CXX_COMPILER")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 option)
    list(GET pair 1 var)
    if(NOT "${${option}}" STREQUAL "")
      list(APPEND args "-D${var}=${${option}}")
    endif()
  endforeach()
  # What CMake found of the compiler in the project's own build, so that it does not look
  # for it again.
  set(found "${FOUND_IN}/CMakeFiles/${CMAKE_VERSION}")
  # for it again. Copied by the user the build is for.
  if(DEFINED FOUND_IN AND EXISTS "${found}/CMakeCXXCompiler.cmake")
    set(into "${WORK}/build/CMakeFiles/${CMAKE_VERSION}")
    step("Copying what CMake found of the compiler" 0 ${as} ${CMAKE_COMMAND} -E make_directory "${into}")
    step("Copying what CMake found of the compiler" 0 ${as} ${CMAKE_COMMAND} -E copy
      "${found}/CMakeCXXCompiler.cmake" "${found}/CMakeSystem.cmake" "${into}")
    list(APPEND args -DCMAKE_PLATFORM_INFO_INITIALIZED:INTERNAL=1)
  endif()
  step("Configuring the project, his files in the folder," 0 ${as} ${CMAKE_COMMAND} ${args})
  if("${PROJECT}" STREQUAL "targets")
    step("Building mine-oddsum with no oddsum in the folder" failure
      ${as} ${CMAKE_COMMAND} --build "${WORK}/build" --target mine-oddsum)
    string(FIND "${out}" "mine-oddsum: there is no oddsum of yours to build" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "mine-oddsum did not say there is no oddsum:\n${out}")
    endif()
    # Saved now, as his editor saves them: a copy keeps the fixture's older time.
    glob_escape("${later_fixture}" pattern)
    file(GLOB later_files "${pattern}/*")
    foreach(file IN LISTS later_files)
      get_filename_component(name "${file}" NAME)
      configure_file("${file}" "${folder}/${name}" COPYONLY)
    endforeach()
    tree_sums("${folder}" before UNREAD ${pipes})
    step("Building mine-oddsum alone, his file saved after configuring," 0
      ${as} ${CMAKE_COMMAND} --build "${WORK}/build" --target mine-oddsum)
    set(out "")
    set(rc 0)
  else()
    step("The default build, with his files in the folder," 0
      ${as} ${CMAKE_COMMAND} --build "${WORK}/build" --parallel 2)
    step("check-mine" any ${as} ${CMAKE_COMMAND} --build "${WORK}/build" --target check-mine)
  endif()
else()
  # The copies and their build: in a folder whose name holds brackets too, where his does.
  set(check_dir "${WORK}/check here")
  set(decoys "")
  if(FOLDER MATCHES "[][]")
    set(check_dir "${WORK}/check [here]")
    # What "[here]" matches as a pattern: another folder's files, which must stay.
    foreach(name oddsum stale)
      file(WRITE "${WORK}/check h/src/${name}/kept.cpp" "// not check-mine's\n")
      list(APPEND decoys "${WORK}/check h/src/${name}/kept.cpp")
    endforeach()
  endif()
  set(args "-DSETTINGS=${SETTINGS}" "-DFOLDER=${folder}" "-DCHECK_DIR=${check_dir}"
      "-DCOMPARE_LANGUAGE=${COMPARE_LANGUAGE}")
  step("check_mine.cmake" any ${as} ${CMAKE_COMMAND} ${args}
    -P "${CMAKE_CURRENT_LIST_DIR}/../../tools/check_mine.cmake")
endif()
file(WRITE "${WORK}/output.txt" "${out}--- check-mine ended with status ${rc}\n")
message("${out}--- check-mine ended with status ${rc}")

set(problems "")
if("${STATUS}" STREQUAL "0" AND NOT rc EQUAL 0)
  string(APPEND problems "it ended with status ${rc}, where it must succeed\n")
elseif("${STATUS}" STREQUAL "failure" AND rc EQUAL 0)
  string(APPEND problems "it succeeded, where it must fail\n")
endif()
foreach(text IN LISTS SAYS)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    string(APPEND problems "it does not say: ${text}\n")
  endif()
endforeach()
foreach(regex IN LISTS LACKS)
  if(out MATCHES "${regex}")
    string(APPEND problems "it matches what it must not: ${regex}\n")
  endif()
endforeach()
foreach(decoy IN LISTS decoys)
  if(NOT EXISTS "${decoy}")
    string(APPEND problems "it removed ${decoy}, which a glob of its copies' folder matched\n")
  endif()
endforeach()
tree_sums("${folder}" after UNREAD ${pipes})
if(NOT after STREQUAL before)
  string(REPLACE ";" "\n" before "${before}")
  string(REPLACE ";" "\n" after "${after}")
  string(APPEND problems "the files of his folder changed:\n--- before\n${before}\n--- after\n${after}\n")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "check-mine, on the folder, printed what is above, but ${problems}")
endif()

# Which files of a reader's folder (mis-programas/ by default) are his versions of the
# book's programs. Read by cmake/mine/CMakeLists.txt, which makes a target of each, and by
# tools/check_mine.cmake, which looks again on every run.
#
# A program NAME (langtour, dotleader, oddsum, tempchart, gridmax or doubler) is taken from
#   - a file NAME.cpp, in any case (Oddsum.CPP), or with .cc, .cxx or .c++;
#   - the same with .txt after it (oddsum.cpp.txt: Notepad adds it, and hides it);
#   - a folder NAME/ (in any case) holding main.cpp and any other C++ files of his.
# A file is taken only where a compiler may read it as a text he typed: not a file saved
# as UTF-16 (a UTF-8 one with a byte order mark is taken: they all read it), nor one that
# is empty, a built program, not a text, over source_limit bytes, a pipe, a link to
# nothing, or one he may not read; none of them is ever read whole, and none stops the
# project's configure. Programs and the build's leftovers (oddsum, oddsum.exe, oddsum.o)
# are passed over in silence, and an editor's backup (oddsum.cpp~, oddsum.cpp.bak) with a
# line that asks nothing of him; for any other file that looks meant for the folder, one
# line says why it is not taken and what to do. In a folder NAME/, a copy of one of its
# files ("main - copia.cpp", beside main.cpp) is not taken, and two versions of one file (main.cpp and
# main.cpp.txt) leave the program out.

set(mine_book_programs langtour dotleader oddsum tempchart gridmax doubler)
include(${CMAKE_CURRENT_LIST_DIR}/../tools/compare/limits.cmake) # source_limit
include(${CMAKE_CURRENT_LIST_DIR}/../tools/compare/paths.cmake) # glob_escape

# mine_is_cxx(file out): whether the file name is a C++ source's, with .txt after it or not.
function(mine_is_cxx file out)
  string(TOLOWER "${file}" lower)
  if(lower MATCHES "\\.(cpp|cc|cxx|c\\+\\+)(\\.txt)?$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# mine_source_problem(file out): what keeps file from being a C++ source he typed, or ""
# when it may be one. A file is opened only once it may be a text: never when it reports 0
# bytes (a pipe reports 0, and reading one waits for a writer that never comes), and past
# its first bytes only when it holds no more than source_limit. What it finds:
#   broken_link  a link to a file that is not there
#   unreadable   a file he may not read (one saved with sudo)
#   not_regular  a pipe or a device
#   empty        nothing in it, or a byte order mark and blanks alone (a save not yet done)
#   built        a built program (ELF, PE, Mach-O), as when `g++ x.cpp -o x.cpp` wrote over it
#   too_big      over source_limit bytes
#   utf16        saved as UTF-16, which no compiler reads
#   binary       not a text at all
function(mine_source_problem file out)
  set(${out} "" PARENT_SCOPE)
  if(IS_SYMLINK "${file}" AND NOT EXISTS "${file}")
    set(${out} broken_link PARENT_SCOPE)
    return()
  elseif(NOT EXISTS "${file}") # listed by the folder, and yet not there to read
    set(${out} unreadable PARENT_SCOPE)
    return()
  endif()
  file(SIZE "${file}" size)
  if(size EQUAL 0)
    set(kind empty)
    if(NOT CMAKE_HOST_WIN32)
      find_program(mine_test_program test)
      if(mine_test_program)
        execute_process(COMMAND "${mine_test_program}" -f "${file}"
          RESULT_VARIABLE regular OUTPUT_QUIET ERROR_QUIET TIMEOUT 10)
        if(NOT regular STREQUAL "0")
          set(kind not_regular)
        endif()
      endif()
    endif()
    set(${out} ${kind} PARENT_SCOPE)
    return()
  endif()
  # A regular file: its first bytes may be read, whatever its size.
  file(READ "${file}" head HEX LIMIT 1024)
  string(TOLOWER "${head}" head)
  if(head MATCHES "^(7f454c46|4d5a|feedface|feedfacf|cefaedfe|cffaedfe|cafebabe)")
    set(${out} built PARENT_SCOPE)
    return()
  elseif(size GREATER source_limit)
    set(${out} too_big PARENT_SCOPE)
    return()
  elseif(head MATCHES "^(fffe|feff)")
    set(${out} utf16 PARENT_SCOPE)
    return()
  elseif(size LESS_EQUAL 64 AND head MATCHES "^(efbbbf)?(20|09|0d|0a)*$")
    set(${out} empty PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "(..)" "\\1 " spaced "${head}")
  if(" ${spaced}" MATCHES " 00 ")
    # UTF-16 with no byte order mark: a NUL beside each letter of its first words.
    string(SUBSTRING "${spaced}" 0 48 first) # 16 bytes
    if(first MATCHES "^(.. 00 )+$" OR first MATCHES "^(00 .. )+$")
      set(${out} utf16 PARENT_SCOPE)
    else()
      set(${out} binary PARENT_SCOPE)
    endif()
  endif()
endfunction()

# mine_shown_path(path out): path as the reader knows it: from the project's folder when
# it is inside it, whole otherwise.
function(mine_shown_path path out)
  file(RELATIVE_PATH relative "${mine_project_dir}" "${path}")
  if(relative MATCHES "^\\.\\./" OR IS_ABSOLUTE "${relative}")
    set(relative "${path}")
  endif()
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# mine_copy_of(base out): the name of the file that base is a copy of, by the names that
# Windows, macOS and the file managers give a copy ("main - copia.cpp", "main - Copy (2).cpp",
# "main (1).cpp", "Copia de main.cpp", "main copy.cpp"), or "" for any other name.
function(mine_copy_of base out)
  set(${out} "" PARENT_SCOPE)
  set(txt "")
  if(base MATCHES "^(.+)(\\.[tT][xX][tT])$")
    set(base "${CMAKE_MATCH_1}")
    set(txt "${CMAKE_MATCH_2}")
  endif()
  if(NOT base MATCHES "^(.+)(\\.[^.]+)$")
    return()
  endif()
  set(stem "${CMAKE_MATCH_1}")
  set(extension "${CMAKE_MATCH_2}${txt}")
  string(TOLOWER "${stem}" lower)
  set(original "")
  foreach(pattern "^(.+) - (copia|copy|kopie|copie)( \\([0-9]+\\))?$" "^(.+) (copy|copia)( [0-9]+)?$"
      "^(.+) \\([0-9]+\\)$")
    if(original STREQUAL "" AND lower MATCHES "${pattern}")
      string(LENGTH "${CMAKE_MATCH_1}" length)
      string(SUBSTRING "${stem}" 0 ${length} original)
    endif()
  endforeach()
  if(original STREQUAL "" AND lower MATCHES "^(copia|copy|kopie|copie)( \\([0-9]+\\))? (de|of|von) ")
    string(LENGTH "${CMAKE_MATCH_0}" from)
    string(SUBSTRING "${stem}" ${from} -1 original)
  endif()
  if(original STREQUAL "")
    return()
  endif()
  set(${out} "${original}${extension}" PARENT_SCOPE)
endfunction()

# mine_find(folder): looks at folder and sets in the caller
#   mine_names          the programs taken, in the order of the book
#   mine_sources_<NAME> the files of each, full paths
#   mine_notes          one entry a file not taken (or taken under another name, or passed
#                       over on purpose): what is wrong (taken_txt, utf16, main_alone,
#                       looks_like, unknown, not_source, two, empty_folder, backup, copy,
#                       folder_named, no_extension, and each kind of mine_source_problem),
#                       then the name and the value of each placeholder of its message,
#                       separated by "|"
#   mine_refused        TRUE when a file that was meant for a program is not taken (a
#                       backup, passed over, is not)
#   mine_watch          the files not taken for what they hold (empty, UTF-16, ...), and
#                       the folder of one that is not there to read: a build that looks
#                       again once one of them changes takes the file then
# mine_project_dir must be set to the project's folder (for the paths the notes show).
function(mine_find folder)
  set(notes "")
  set(refused FALSE)
  set(found "")
  set(watch "")
  foreach(name IN LISTS mine_book_programs)
    set(files_${name} "")
    set(entries_${name} "")
    set(broken_${name} FALSE)
  endforeach()

  set(entries "")
  if(IS_DIRECTORY "${folder}")
    glob_escape("${folder}" pattern)
    file(GLOB entries LIST_DIRECTORIES true "${pattern}/*")
    list(SORT entries)
  endif()
  foreach(entry IN LISTS entries)
    get_filename_component(base "${entry}" NAME)
    string(TOLOWER "${base}" lower)
    mine_shown_path("${entry}" shown)
    if(lower MATCHES "^(\\.|readme)")
      continue()
    endif()
    string(REGEX REPLACE "\\..*$" "" stem "${lower}")
    mine_is_cxx("${lower}" cxx)
    if(IS_DIRECTORY "${entry}")
      # Only a folder named after a program is looked into: the reader's folder may be
      # his Documents, with folders of every kind in it.
      if(cxx AND stem IN_LIST mine_book_programs)
        list(APPEND notes "folder_named|folder|${shown}/|name|${stem}")
        set(refused TRUE)
        continue()
      elseif(NOT lower IN_LIST mine_book_programs)
        continue()
      endif()
      list(APPEND entries_${lower} "${shown}/")
      if(NOT EXISTS "${entry}")
        list(APPEND notes "unreadable|file|${shown}/")
        set(refused TRUE)
        set(broken_${lower} TRUE)
        continue()
      endif()
      glob_escape("${entry}" pattern)
      file(GLOB inside LIST_DIRECTORIES false "${pattern}/*")
      list(SORT inside)
      set(sources "")
      set(copies "")
      set(names "")
      set(present "")
      foreach(file IN LISTS inside)
        get_filename_component(file_base "${file}" NAME)
        string(TOLOWER "${file_base}" file_base)
        list(APPEND present "${file_base}")
      endforeach()
      foreach(file IN LISTS inside)
        get_filename_component(file_base "${file}" NAME)
        mine_is_cxx("${file_base}" file_cxx)
        if(NOT file_cxx)
          continue()
        endif()
        mine_shown_path("${file}" file_shown)
        mine_copy_of("${file_base}" original)
        string(TOLOWER "${original}" lower_original)
        if(NOT original STREQUAL "" AND lower_original IN_LIST present)
          # Built with the file it copies, each main of the two would clash with the other.
          list(APPEND notes "copy|file|${file_shown}|original|${original}")
          set(refused TRUE)
          list(APPEND copies "${file}")
          continue()
        endif()
        # Its copy is named as the file is, without a .txt at the end: main.cpp.txt
        # beside main.cpp would be a second version of main.cpp.
        string(REGEX REPLACE "\\.[tT][xX][tT]$" "" copy_name "${file_base}")
        string(TOLOWER "${copy_name}" copy_name)
        string(MAKE_C_IDENTIFIER "${copy_name}" key)
        if(NOT key IN_LIST names)
          list(APPEND names ${key})
          set(versions_${key} "")
        endif()
        list(APPEND versions_${key} "${file_shown}")
        list(APPEND sources "${file}")
      endforeach()
      foreach(key IN LISTS names)
        list(LENGTH versions_${key} count)
        if(count GREATER 1)
          list(JOIN versions_${key} " + " both)
          list(APPEND notes "two|files|${both}|name|${lower}")
          set(refused TRUE)
          set(broken_${lower} TRUE)
        endif()
      endforeach()
      if(sources STREQUAL "" AND copies STREQUAL "")
        list(APPEND notes "empty_folder|folder|${shown}")
        set(refused TRUE)
      endif()
      if(sources STREQUAL "")
        set(broken_${lower} TRUE)
      endif()
      list(APPEND files_${lower} ${sources})
      continue()
    endif()

    # An editor's backup, beside the file it keeps an older text of: passed over, with a
    # line that asks nothing of him.
    if(lower MATCHES "(~|\\.(bak|backup|old|orig|swp|swo|tmp))$")
      if(stem IN_LIST mine_book_programs)
        list(APPEND notes "backup|file|${shown}")
      endif()
      continue()
    endif()
    # A program is not his text, and is passed over in silence; a text saved with no
    # extension is told.
    if(NOT lower MATCHES "\\.")
      if(lower IN_LIST mine_book_programs)
        mine_source_problem("${entry}" problem)
        if(problem STREQUAL "" OR problem STREQUAL "utf16")
          list(APPEND notes "no_extension|file|${shown}|name|${lower}")
          set(refused TRUE)
        endif()
      endif()
      continue()
    endif()
    # What a build leaves.
    if(lower MATCHES "\\.(exe|o|obj|out|pdb|ilk|d|dll|so)$")
      continue()
    endif()
    if(NOT cxx)
      if(stem IN_LIST mine_book_programs)
        list(APPEND notes "not_source|file|${shown}|name|${stem}")
        set(refused TRUE)
      endif()
      continue()
    endif()
    if(stem IN_LIST mine_book_programs)
      list(APPEND files_${stem} "${entry}")
      list(APPEND entries_${stem} "${shown}")
    elseif(stem STREQUAL "main")
      list(APPEND notes "main_alone|file|${shown}")
      set(refused TRUE)
    else()
      # A copy, or a second try: "dotleader (1).cpp", "dotleader - copia.cpp", "dotleader2.cpp".
      set(like "")
      foreach(name IN LISTS mine_book_programs)
        string(FIND "${lower}" "${name}" at)
        if(like STREQUAL "" AND NOT at EQUAL -1)
          set(like ${name})
        endif()
      endforeach()
      if(like STREQUAL "")
        list(APPEND notes "unknown|file|${shown}|stem|${stem}")
      else()
        list(APPEND notes "looks_like|file|${shown}|name|${like}")
      endif()
      set(refused TRUE)
    endif()
  endforeach()

  # Each program: one file or one folder, each of its files one that a compiler may read.
  # Only then is a name ending in .txt told as taken.
  math(EXPR kib "${source_limit} / 1024")
  foreach(name IN LISTS mine_book_programs)
    list(LENGTH entries_${name} count)
    if(count GREATER 1)
      list(JOIN entries_${name} " + " both)
      list(APPEND notes "two|files|${both}|name|${name}")
      set(refused TRUE)
      continue()
    elseif(count EQUAL 0 OR broken_${name})
      continue()
    endif()
    set(taken TRUE)
    set(renamed_notes "")
    foreach(file IN LISTS files_${name})
      mine_shown_path("${file}" shown)
      get_filename_component(base "${file}" NAME)
      mine_source_problem("${file}" problem)
      if(problem STREQUAL "too_big")
        file(SIZE "${file}" size)
        list(APPEND notes "too_big|file|${shown}|size|${size}|limit|${kib}")
      elseif(problem STREQUAL "built")
        list(APPEND notes "built|file|${shown}|base|${base}|name|${name}")
      elseif(NOT problem STREQUAL "")
        list(APPEND notes "${problem}|file|${shown}")
      elseif(base MATCHES "\\.[tT][xX][tT]$")
        string(REGEX REPLACE "\\.[tT][xX][tT]$" "" renamed "${base}")
        list(APPEND renamed_notes "taken_txt|file|${shown}|name|${name}|renamed|${renamed}")
      endif()
      if(problem MATCHES "^(broken_link|unreadable)$")
        # Not there for the build to look at: the folder that holds it is, and changes
        # once a file of that name is saved in its place.
        set(taken FALSE)
        get_filename_component(holder "${file}" DIRECTORY)
        list(APPEND watch "${holder}")
      elseif(NOT problem STREQUAL "")
        set(taken FALSE)
        list(APPEND watch "${file}")
      endif()
    endforeach()
    if(NOT taken)
      set(refused TRUE)
      continue()
    endif()
    list(APPEND notes ${renamed_notes})
    list(APPEND found ${name})
    set(mine_sources_${name} "${files_${name}}" PARENT_SCOPE)
  endforeach()

  set(mine_names "${found}" PARENT_SCOPE)
  set(mine_notes "${notes}" PARENT_SCOPE)
  set(mine_refused ${refused} PARENT_SCOPE)
  set(mine_watch "${watch}" PARENT_SCOPE)
endfunction()

# The text of the book: book/NAME.txt, or for gridmax, whose values come from
# the C library's rand, what gridmax_reference prints on this platform; without it, the
# analyser checks the layout of gridmax's text alone.

include("${CMAKE_CURRENT_LIST_DIR}/paths.cmake") # glob_escape

# find_reference(out): the gridmax_reference that matches your program, or "". It is
# looked for in the build folders a reader has: BUILD_DIR when it is given; else build
# in the current folder, and in this project's folder build, the presets' build-* and
# Visual Studio's out/build/*; in each, in tests and its configuration folders. A
# reference of another kind than your program (a Linux one for a Windows program) draws
# from another C library, and is passed over.
function(find_reference out)
  set(${out} "" PARENT_SCOPE)
  if(build_dir_given)
    set(builds "${build_dir}")
  else()
    glob_escape("${source_dir}" source_pattern) # C:/clases [2026] is a folder, not a pattern
    file(GLOB presets LIST_DIRECTORIES true "${source_pattern}/build-*")
    file(GLOB studio LIST_DIRECTORIES true "${source_pattern}/out/build/*")
    set(builds "${build_dir}" "${source_dir}/build" ${presets} ${studio})
    list(REMOVE_DUPLICATES builds)
  endif()
  foreach(build IN LISTS builds)
    foreach(config "" /Debug /Release /RelWithDebInfo /MinSizeRel)
      foreach(file gridmax_reference gridmax_reference.exe)
        set(path "${build}/tests${config}/${file}")
        if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
          program_kind("${path}" kind)
          if(kind STREQUAL your_kind)
            set(${out} "${path}" PARENT_SCOPE)
            return()
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# project_build(dir out): whether dir is a build of this project: its CMakeCache.txt names
# this project's folder as the source of the project Ejemplos (Ejemplos_SOURCE_DIR). A
# cache whose CMAKE_HOME_DIRECTORY alone names it is of a configure that stopped before
# the project began, as the project's refusal of the reader's own folder leaves it
# (cmake/build_folder.cmake): nothing can be built there.
function(project_build dir out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT EXISTS "${dir}/CMakeCache.txt" OR IS_DIRECTORY "${dir}/CMakeCache.txt")
    return()
  endif()
  # (UTF-8, as CMake writes it: file(STRINGS) would otherwise cut a path with an accent.)
  file(STRINGS "${dir}/CMakeCache.txt" entries LIMIT_INPUT ${read_limit} ENCODING UTF-8
    REGEX "^Ejemplos_SOURCE_DIR:[A-Z]+=")
  get_filename_component(source "${source_dir}" REALPATH)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^[^=]*=" "" named "${entry}")
    get_filename_component(named "${named}" REALPATH)
    if(CMAKE_HOST_WIN32)
      string(TOLOWER "${named}" named)
      string(TOLOWER "${source}" source)
    endif()
    if(named STREQUAL source)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# empty_folder(dir out): whether dir is a folder with nothing in it.
function(empty_folder dir out)
  set(${out} FALSE PARENT_SCOPE)
  if(IS_DIRECTORY "${dir}")
    glob_escape("${dir}" pattern)
    file(GLOB entries LIST_DIRECTORIES true "${pattern}/*" "${pattern}/.*")
    if(entries STREQUAL "")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# how_to_build_reference(out): the words that tell how to build gridmax_reference: in the
# build of this project that is there (BUILD_DIR when it is given, else this project's
# folder build), or in a new one. A configure is suggested only in a folder that is empty
# or not there yet: any other may be the reader's own (mis-programas, where the book's
# programs would overwrite his files of the same name), or another project's. Else the new
# folder is this project's build, or the first of build-2, build-3... that is free.
function(how_to_build_reference out)
  set(dir "${source_dir}/build")
  if(build_dir_given)
    set(dir "${build_dir}")
  endif()
  project_build("${dir}" configured)
  empty_folder("${dir}" empty)
  if(NOT configured AND NOT empty AND EXISTS "${dir}")
    set(dir "${source_dir}/build")
    set(n 1)
    while(TRUE)
      project_build("${dir}" configured)
      empty_folder("${dir}" empty)
      if(configured OR empty OR NOT EXISTS "${dir}")
        break()
      endif()
      math(EXPR n "${n} + 1")
      set(dir "${source_dir}/build-${n}")
    endwhile()
  endif()
  typed_path("${dir}" where)
  typed_path("${source_dir}" source)
  set(build "cmake --build ${where} --target gridmax_reference")
  if(configured)
    say(how build_reference build "${build}")
  else()
    say(how configure_and_build_reference configure "cmake -S ${source} -B ${where}"
      build "${build}")
  endif()
  set(${out} "${how}" PARENT_SCOPE)
endfunction()

# book_text(name): sets in the caller book_file to the file that holds the text the
# program name must print; for gridmax, reference_state to "" when the reference program
# ran, else to none (there is none) or failed (it did not run), with reference_program and
# reference_rc for the latter: the analyser then compares the layout alone.
function(book_text name)
  set(file "")
  set(state "")
  set(program "")
  set(rc "")
  if(NOT name STREQUAL "gridmax")
    set(file "${expected_dir}/${name}.txt")
  else()
    find_reference(reference)
    if(reference STREQUAL "")
      set(state none)
    else()
      run_program("${reference}" reference)
      if(reference_rc STREQUAL "0")
        set(file "${reference_out_file}")
      else()
        set(state failed)
        set(program "${reference}")
        set(rc "${reference_rc}")
      endif()
    endif()
  endif()
  set(book_file "${file}" PARENT_SCOPE)
  set(reference_state "${state}" PARENT_SCOPE)
  set(reference_program "${program}" PARENT_SCOPE)
  set(reference_rc "${rc}" PARENT_SCOPE)
endfunction()

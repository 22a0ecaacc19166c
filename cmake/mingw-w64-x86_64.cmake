# Cross-compiles the programs for 64-bit Windows with MinGW-w64, and runs them (in the
# tests and the run target) under Wine, with a Wine prefix of its own in the build folder:
#
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Add -DEJEMPLOS_STATIC_RUNTIME=ON for programs that carry their runtime inside them.
# Without it they need MinGW's runtime DLLs, which are copied into the build folder
# for Wine to find.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(SETARCH setarch NO_CMAKE_FIND_ROOT_PATH)
if(WINE)
  # A program linked as usual loads MinGW's runtime DLLs: copy them, as the compiler
  # finds them, into one folder that Wine searches.
  set(runtime_dlls ${CMAKE_BINARY_DIR}/mingw-runtime)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE TIMEOUT 60)
    if(IS_ABSOLUTE "${file}" AND EXISTS "${file}")
      file(COPY "${file}" DESTINATION "${runtime_dlls}")
    endif()
  endforeach()

  # Wine keeps quiet but for a DLL it cannot load, which it names on the program's stderr
  # ("0154:err:module:import_dll Library ... not found"); the test runner takes such lines
  # apart and shows them when a case fails.
  # A program that crashes just ends, as on Windows: Wine's debugger, which would write its
  # report onto the program's stdout, is turned off.
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all,err+module
          WINEDLLOVERRIDES=winedbg.exe=d WINEPATH=Z:${runtime_dlls} ${WINE})
  # Now and then Wine fails to start ("failed to map the shared user data") when address
  # space randomisation has put something where it needs to map; without it, it starts.
  if(SETARCH)
    list(PREPEND CMAKE_CROSSCOMPILING_EMULATOR ${SETARCH} ${CMAKE_HOST_SYSTEM_PROCESSOR} -R)
  endif()
else()
  message(WARNING "mingw-w64-x86_64.cmake: Wine is not installed (package wine), so the "
    "programs build but neither the tests nor the run target can start them here")
endif()

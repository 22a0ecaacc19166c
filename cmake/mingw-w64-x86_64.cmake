# Cross-compiles the programs for 64-bit Windows with MinGW-w64, and runs them (in the
# tests and the run target) under Wine, with a Wine prefix of its own in the build folder:
#
#   cmake -S . -B build-mingw --toolchain cmake/mingw-w64-x86_64.cmake -DEJEMPLOS_STATIC_RUNTIME=ON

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
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all ${WINE})
  # Now and then Wine fails to start ("failed to map the shared user data") when address
  # space randomisation has put something where it needs to map; without it, it starts.
  if(SETARCH)
    list(PREPEND CMAKE_CROSSCOMPILING_EMULATOR ${SETARCH} ${CMAKE_HOST_SYSTEM_PROCESSOR} -R)
  endif()
endif()

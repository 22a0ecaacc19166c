# Cross-compiles the programs for Linux on another processor with the Debian cross
# compiler <triple>-g++, and runs them (in the tests and the run target) under the
# matching qemu-user emulator, which finds the target's C library in /usr/<triple>:
#
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/linux-cross.cmake
#         -DCROSS_TRIPLE=aarch64-linux-gnu
#
# CROSS_TRIPLE is one of i686-linux-gnu, arm-linux-gnueabihf, aarch64-linux-gnu,
# riscv64-linux-gnu, s390x-linux-gnu (packages g++-<triple> and qemu-user). The emulator
# follows from the triple (qemu-i386, qemu-arm, qemu-aarch64, qemu-riscv64, qemu-s390x);
# -DCROSS_EMULATOR=<program> names another qemu-user binary, which gets the same -L.

set(CROSS_TRIPLE "" CACHE STRING "The cross compiler's target, e.g. aarch64-linux-gnu")
set(CROSS_EMULATOR "" CACHE STRING "qemu-user binary for the target (default: from the triple)")
if(NOT CROSS_TRIPLE)
  message(FATAL_ERROR "linux-cross.cmake: name the target: -DCROSS_TRIPLE=aarch64-linux-gnu")
endif()
# The checks CMake compiles while it configures read this file again: hand them the target.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CROSS_TRIPLE CROSS_EMULATOR)

# The processor is the triple's first field; qemu names the 32-bit x86 one i386.
string(REGEX MATCH "^[^-]+" processor "${CROSS_TRIPLE}")
set(qemu_arch ${processor})
if(processor MATCHES "^i[3-6]86$")
  set(qemu_arch i386)
elseif(processor MATCHES "^arm")
  set(qemu_arch arm)
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLE}-g++)

# Libraries and headers from the target's tree only; programs (sh, strace) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(emulator "${CROSS_EMULATOR}")
if(NOT emulator)
  find_program(CROSS_QEMU_${qemu_arch} qemu-${qemu_arch} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT CROSS_QEMU_${qemu_arch})
    message(FATAL_ERROR "linux-cross.cmake: qemu-${qemu_arch} not found (package qemu-user)")
  endif()
  set(emulator "${CROSS_QEMU_${qemu_arch}}")
endif()
# -L: where a dynamically linked program finds its loader and libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator} -L /usr/${CROSS_TRIPLE})

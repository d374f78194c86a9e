# Cross-building for 64-bit Windows with Debian's mingw-w64 compilers (package
# g++-mingw-w64-x86-64-posix). The posix thread variant is the one whose libstdc++ has std::thread
# and std::mutex; Qt for Windows is built with the same compilers, so the two agree.
#
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Programs built this way run on Linux under wine; CMAKE_CROSSCOMPILING_EMULATOR lets CTest and
# gtest_discover_tests start them through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORLENTA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORLENTA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORLENTA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORLENTA_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${ORLENTA_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ORLENTA_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers for Windows only (the mingw runtime, and whatever the caller adds to
# CMAKE_PREFIX_PATH, such as Qt or GoogleTest built for Windows); programs (moc, rcc) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ORLENTA_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime (libgcc, libstdc++, winpthread) is linked in, so a program needs no
# DLL of the compiler beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive,-Bdynamic")

# Through scripts/wine-run.sh, which starts a program again when wine could not start it at all.
find_program(ORLENTA_WINE NAMES wine wine64)
if(ORLENTA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
endif()

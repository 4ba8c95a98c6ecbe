# Cross compiling for 64-bit Windows with Debian's MinGW-w64, win32 thread
# model: the programs start no thread of their own, and the posix model would
# link winpthread into each of them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QORVEX_MINGW_PREFIX x86_64-w64-mingw32)
set(QORVEX_MINGW_CXX_COMPILER ${QORVEX_MINGW_PREFIX}-g++-win32)
set(CMAKE_C_COMPILER ${QORVEX_MINGW_PREFIX}-gcc-win32)
set(CMAKE_CXX_COMPILER ${QORVEX_MINGW_CXX_COMPILER})
set(CMAKE_RC_COMPILER ${QORVEX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QORVEX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# A static runtime: the executable needs no DLL beside Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

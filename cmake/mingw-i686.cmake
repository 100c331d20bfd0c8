# Cross build of the 32-bit Windows DLL with MinGW-w64 (posix thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TESSAN_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TESSAN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSAN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSAN_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TESSAN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# SSE2 doubles: the same rounding of every double operation as the native build
# (x87 extended precision would round differently).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

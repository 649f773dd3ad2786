# Cross build for 64-bit Windows on a Debian x86-64 machine: Debian's MinGW-w64
# compiler (posix threads: std::thread needs them), its Windows headers and
# import libraries, and Wine to run what is built. Its long double is the
# x87's 80-bit type, so the engine computes on the hardware as on Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Libraries, headers and packages from the MinGW root and from the prefixes
# given (Qt, curl, GoogleTest built for Windows); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Prefixes outside the root are searched as they are.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
# Tests run under Wine, in a Wine prefix of the build folder's own; the DLLs
# the programs load come from the folders in MENSOR_WINE_DLL_PATH (colons).
set(MENSOR_WINE_DLL_PATH "" CACHE STRING "Folders of the DLLs the built programs load under Wine")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/cross/win64/wine.sh
    ${CMAKE_BINARY_DIR}/wine "--dlls=${MENSOR_WINE_DLL_PATH}")
# Qt's code generators (moc, uic, rcc) are the host's, from its own Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

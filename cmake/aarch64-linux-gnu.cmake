# Cross build for 64-bit ARM on a Debian x86-64 machine: Debian's aarch64
# compiler, the arm64 libraries installed beside the host's through multiarch
# (dpkg --add-architecture arm64), and qemu-user to run what is built. The
# arm64 loader and libraries sit where an arm64 Debian has them, so qemu needs
# no -L (with it, a program that starts a thread hangs).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
find_program(MENSOR_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MENSOR_QEMU_AARCH64})
# pkg-config (curl, xcb) reads the arm64 libraries' descriptions.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig)
# Qt's code generators (moc, uic, rcc) are the host's, from its own Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

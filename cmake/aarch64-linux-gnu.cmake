# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
# SPDX-License-Identifier: MIT
#
# The game for 64-bit ARM (Debian's arm64), built on another Debian machine
# with Debian's own cross compilers and the arm64 -dev packages installed
# beside the machine's own through multiarch (`make setup ARCH=arm64`). No
# sysroot: the compilers search the multiarch folders, and Qt's host tools
# (moc, rcc) are the machine's own, which the arm64 Qt packages name.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Tests, and gtest's listing of them at build time, run the arm64 programs
# through qemu-user; multiarch's libc6:arm64 puts the dynamic loader where
# the programs look for it, so qemu needs no library prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# aarch64-linux-gnu-pkg-config comes only with pkgconf:arm64: the machine's
# pkg-config reads the arm64 folders instead.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

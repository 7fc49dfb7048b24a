# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# `make package`: a Debian package from the same install rules as `cmake --install`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dropla)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_layout.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-blocks puzzle game")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvan's Dropla developers <dropla@dropla.example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://dropla.example.org/)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Libraries, and with libqt6gui6 the xcb and offscreen platform plugins, come
# from dpkg-shlibdeps. Without the rest the game still runs: on X through
# XWayland instead of Wayland, and with other fonts standing in for Tahoma,
# Arial and Comic Sans MS. Liberation Sans 2 is fonts-liberation from Debian 13
# on (epoch 1, version 2.x) and fonts-liberation2 before it, where
# fonts-liberation is the old 1.x; one line resolves on both releases.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The package is for the architecture the program is built for, which in a
# cross build is not the machine's: Debian's name for it from the compilers'
# GNU triplet. debian_layout.cmake tells dpkg-shlibdeps the same, so that it
# reads the program and looks up its libraries as that architecture's.
execute_process(COMMAND dpkg-architecture --target-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_TARGET_ARCH
                OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_DROPLA_STRIP ${CMAKE_STRIP})
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-wine, fonts-liberation (>= 1:2) | fonts-liberation2, fonts-comic-neue")

# The file's name is DEB-DEFAULT's, written out, so that the package check can
# name the package it installs.
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)

# What `make package-check` needs to know of this build, as shell variables:
# the package, the app id its window carries, and the window's background
# (from ui/window_facts.h), by which the check finds the window on the screen.
file(STRINGS ${PROJECT_SOURCE_DIR}/ui/window_facts.h background_line REGEX "Rgb Background = 0x[0-9A-Fa-f]+;")
if(NOT background_line MATCHES "(0x[0-9A-Fa-f]+)")
  message(FATAL_ERROR "ui/window_facts.h names no background colour")
endif()
set(window_background ${CMAKE_MATCH_1})
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package_facts.sh CONTENT [[
package_file='${CPACK_PACKAGE_DIRECTORY}/${CPACK_DEBIAN_FILE_NAME}'
app_id='${DROPLA_APP_ID}'
window_background='${window_background}'
]])

include(CPack)

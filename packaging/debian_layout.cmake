# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Run by CPack on the staged files before it builds the .deb. Debian keeps
# games in /usr/games (`cmake --install` keeps bin/, where a user's PATH finds
# it) and strips the notes and comments that dh_strip strips.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/dropla" "${staged}/games/dropla")
execute_process(COMMAND rmdir "${staged}/bin" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CPACK_DROPLA_STRIP}" --remove-section=.comment --remove-section=.note "${staged}/games/dropla"
                COMMAND_ERROR_IS_FATAL ANY)

# dpkg-shlibdeps, run after this script, reads the program with that
# architecture's objdump and looks for its libraries in that architecture's
# folders.
set(ENV{DEB_HOST_ARCH} "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")

# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

# Installs the build into a fresh prefix and checks what a desktop finds there:
# the program, its menu entry, its software-centre entry and its icons.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -DAPP_ID=<app id> -P install_check.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(program "${PREFIX}/bin/dropla")
set(entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
set(icons "${PREFIX}/share/icons/hicolor")
set(svg "${icons}/scalable/apps/dropla.svg")
set(png_sizes 16 24 32 48 64 128 256)
foreach(path IN ITEMS "${program}" "${entry}" "${metainfo}" "${svg}" "${PREFIX}/share/man/man6/dropla.6.gz"
                      "${PREFIX}/share/doc/dropla/copyright" "${PREFIX}/share/doc/dropla/changelog.gz")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${program}" RESOLVED_DEPENDENCIES_VAR unused
     UNRESOLVED_DEPENDENCIES_VAR missing)
if(missing)
  message(FATAL_ERROR "the installed program cannot find: ${missing}")
endif()

find_program(validate desktop-file-validate REQUIRED)
execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0 OR report)
  message(FATAL_ERROR "desktop-file-validate: ${report}")
endif()

# The entry starts the installed program by name and names the installed icon.
file(STRINGS "${entry}" exec REGEX "^Exec=")
file(STRINGS "${entry}" icon_name REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=dropla" OR NOT icon_name STREQUAL "Icon=dropla")
  message(FATAL_ERROR "entry starts '${exec}' with '${icon_name}'")
endif()

# The hand-made picture is one 32 x 32 image in at most 256 colours: a PNG of
# a palette (colour type 3) of at most 8 bits an index, read from its header
# after the width and the height.
file(READ "${icons}/32x32/apps/dropla.png" header OFFSET 24 LIMIT 2 HEX)
if(NOT header MATCHES "^0[1248]03$")
  message(FATAL_ERROR "the 32 px icon is not a picture of a palette: bit depth and colour type ${header}")
endif()

# Each PNG is the size its folder names, read from the PNG header: the
# signature, then the IHDR chunk with width and height as 32-bit numbers.
foreach(size IN LISTS png_sizes)
  set(png "${icons}/${size}x${size}/apps/dropla.png")
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "not installed: ${png}")
  endif()
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 32 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a0000000d49484452" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png}: ${width} x ${height}, header ${signature}")
  endif()
endforeach()

# The scalable icon is drawn on the same 32-unit grid as the hand-made picture.
file(READ "${svg}" drawing)
if(NOT drawing MATCHES "<svg[^>]* viewBox=\"0 0 32 32\"")
  message(FATAL_ERROR "${svg} is not a 32 x 32 drawing")
endif()

# A software centre joins the AppStream entry to the menu entry by its id.
file(READ "${metainfo}" component)
if(NOT component MATCHES "<id>${APP_ID}</id>" OR NOT component MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop<")
  message(FATAL_ERROR "${metainfo} does not name ${APP_ID}")
endif()

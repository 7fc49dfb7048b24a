# Installs the build into a fresh prefix and checks what a desktop finds there:
# the program, its menu entry and its icon.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -P install_check.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(program "${PREFIX}/bin/dropla")
set(entry "${PREFIX}/share/applications/dropla.desktop")
set(icon "${PREFIX}/share/icons/hicolor/32x32/apps/dropla.xpm")
foreach(path IN ITEMS "${program}" "${entry}" "${icon}")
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

# One 32 x 32 picture in at most 256 colours, one character a pixel.
file(STRINGS "${icon}" header REGEX "^\"[0-9]+ [0-9]+ [0-9]+ [0-9]+\"" LIMIT_COUNT 1)
if(NOT header MATCHES "^\"32 32 ([0-9]+) 1\"")
  message(FATAL_ERROR "icon header: ${header}")
endif()
if(CMAKE_MATCH_1 GREATER 256)
  message(FATAL_ERROR "icon has ${CMAKE_MATCH_1} colours")
endif()

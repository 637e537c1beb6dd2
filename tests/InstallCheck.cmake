# Installs the build into a scratch prefix and checks what a user's computer gets: the program,
# its shipped files, the desktop entry and the icon; then starts the installed program once
# (offscreen, in a scratch home) and checks that it filled the per-user program folder from the
# installed files, found relative to the program.
# cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -P InstallCheck.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/vellamor share/vellamor/wactylst.txt share/vellamor/greenlt.bmp share/vellamor/redlt.bmp
          share/applications/vellamor.desktop share/icons/hicolor/scalable/apps/vellamor.svg)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ "${PREFIX}/share/applications/vellamor.desktop" entry)
if(NOT entry MATCHES "\nExec=vellamor\n" OR NOT entry MATCHES "\nIcon=vellamor\n")
  message(FATAL_ERROR "the desktop entry does not start the program with its icon")
endif()
# One main category, so that application menus list the program once.
string(REGEX MATCH "\nCategories=([^\n]*)" categories "${entry}")
set(categories "${CMAKE_MATCH_1}")
set(main 0)
foreach(c AudioVideo Audio Video Development Education Game Graphics Network Office Science Settings System Utility)
  if(categories MATCHES "(^|;)${c};")
    math(EXPR main "${main} + 1")
  endif()
endforeach()
if(NOT main EQUAL 1)
  message(FATAL_ERROR "the desktop entry names ${main} main categories: ${categories}")
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/vellamor.desktop"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
endif()

# A first start from the install, as a user without VELLAMOR_HOME; the program keeps running
# (it waits for the user), so it is ended after a few seconds.
set(home "${PREFIX}/home")
file(MAKE_DIRECTORY "${home}/run")
# A runtime folder of its own (owner-only, as the desktop makes it): no other running copy is seen.
file(CHMOD "${home}/run" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=VELLAMOR_HOME --unset=XDG_DATA_HOME "HOME=${home}"
                        "XDG_RUNTIME_DIR=${home}/run" QT_QPA_PLATFORM=offscreen "${PREFIX}/bin/vellamor"
                WORKING_DIRECTORY "${home}" TIMEOUT 5 OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS "${home}/.local/share/Vellamor/wactylst.txt")
  message(FATAL_ERROR "the installed program did not fill ~/.local/share/Vellamor from its shipped files")
endif()
if(EXISTS "${home}/.local/share/Vellamor/Vellamor")
  message(FATAL_ERROR "the per-user program folder is doubled")
endif()
file(REMOVE_RECURSE "${PREFIX}")

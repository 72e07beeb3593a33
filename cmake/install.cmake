# Where `cmake --install` and the Debian package put the program, its modules, and what
# the desktop needs to show it: help file, desktop entry, AppStream description, MIME type, icons, manual page,
# copyright and changelog. Translations will go beside the help file, in
# share/tallyhand/translations.
include(GNUInstallDirs)

set(TALLYHAND_APP_ID org.tallyhand.Tallyhand)
set(resources ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS tallyhand RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules (the season report's, the printer's), loaded when first wanted, where the
# program looks for them from its own bin folder (CMakeLists.txt); not executable, as Debian
# wants a library.
set(tallyhand_modules tallyhand_reportmodule tallyhand_printermodule)
install(TARGETS ${tallyhand_modules} LIBRARY DESTINATION ${TALLYHAND_MODULE_SUBDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A stripped install (cmake --install --strip, and the package) also drops the compilers'
# identification, as Debian's own dh_strip does.
set(stripped "${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:tallyhand>")
foreach(module IN LISTS tallyhand_modules)
  list(APPEND stripped "${TALLYHAND_MODULE_SUBDIR}/$<TARGET_FILE_NAME:${module}>")
endforeach()
foreach(installed IN LISTS stripped)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${installed}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()
install(FILES ${resources}/dugbook.hlp ${resources}/dugbook_es.hlp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tallyhand)

install(FILES ${resources}/desktop/${TALLYHAND_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${resources}/desktop/${TALLYHAND_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${resources}/desktop/tallyhand-team.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${resources}/desktop/${TALLYHAND_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${resources}/desktop/application-x-tallyhand-team.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# The manual page and the changelog are shipped compressed the way Debian wants them:
# maximum compression, no name or time stamp in the header, so that every build gives the
# same bytes.
find_program(TALLYHAND_GZIP gzip REQUIRED)
function(tallyhand_gzipped source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${TALLYHAND_GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

set(compressed ${PROJECT_BINARY_DIR}/compressed)
file(MAKE_DIRECTORY ${compressed})
set(man_page ${compressed}/tallyhand.1.gz)
set(debian_changelog ${compressed}/changelog.gz)
tallyhand_gzipped(${resources}/man/tallyhand.1 ${man_page})
tallyhand_gzipped(${resources}/debian/changelog ${debian_changelog})
add_custom_target(tallyhand_compressed_docs ALL DEPENDS ${man_page} ${debian_changelog})

install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's name, not the project's capitalised one that CMAKE_INSTALL_DOCDIR carries.
install(FILES ${resources}/debian/copyright ${debian_changelog}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tallyhand)

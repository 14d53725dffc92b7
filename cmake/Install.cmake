# cmake --install puts the game where a desktop finds it: the program in bin/, what it reads in share/blackjack/
# (where the program looks from ../share/blackjack), its icon and menu entry, and the licences of what it ships.
include(GNUInstallDirs)
set(SHARE ${CMAKE_INSTALL_DATAROOTDIR})

install(TARGETS blackjack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data DESTINATION ${SHARE}/blackjack)
# The rendering's stamps only tell the build what is up to date.
install(DIRECTORY ${RESOURCES}/art ${RESOURCES}/sound ${RESOURCES}/fonts DESTINATION ${SHARE}/blackjack
        PATTERN .stamps EXCLUDE PATTERN .rendered EXCLUDE)

install(FILES ${RESOURCES}/art/icons/app@1x.png DESTINATION ${SHARE}/icons/hicolor/256x256/apps RENAME blackjack.png)

# The menu entry starts the program by its full path, which is known only once the prefix is.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(PROGRAM \"\${prefix}/${CMAKE_INSTALL_BINDIR}/blackjack\")
    set(entry \"\$ENV{DESTDIR}\${prefix}/${SHARE}/applications/blackjack.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/dist/blackjack.desktop.in\" \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")

# The type and the instruments that the game ships or renders its sound with, under Debian's account of their terms.
set(LICENCES ${SHARE}/doc/blackjack)
install(FILES /usr/share/doc/fonts-roboto-unhinted/copyright DESTINATION ${LICENCES} RENAME Roboto.copyright)
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION ${LICENCES} RENAME Roboto.Apache-2.0)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION ${LICENCES} RENAME DejaVu.copyright)
install(FILES /usr/share/doc/musescore-general-soundfont-small/copyright DESTINATION ${LICENCES}
        RENAME MuseScore_General.copyright)
install(FILES ${CMAKE_SOURCE_DIR}/dist/licences.txt DESTINATION ${LICENCES} RENAME README)

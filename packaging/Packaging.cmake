# Installing (menu entry, icon, AppStream data, manual page, licence and changelog) and the
# Debian package built by `make package`.
include(GNUInstallDirs)

set(ZELMORA_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/${ZELMORA_APP_ID}.desktop)
set(ZELMORA_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${ZELMORA_APP_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelmora.desktop.in ${ZELMORA_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelmora.metainfo.xml.in ${ZELMORA_METAINFO_FILE} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zelmora.1.in ${CMAKE_BINARY_DIR}/packaging/zelmora.1 @ONLY)

# Debian wants the manual page and the changelog compressed to the maximum, without a time stamp
# in the gzip header, so that every build gives the same bytes.
set(ZELMORA_COMPRESSED_DOCS)
foreach(doc ${CMAKE_BINARY_DIR}/packaging/zelmora.1 ${CMAKE_CURRENT_LIST_DIR}/changelog)
  get_filename_component(name ${doc} NAME)
  set(copy ${CMAKE_BINARY_DIR}/packaging/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${doc} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${doc}
    VERBATIM)
  list(APPEND ZELMORA_COMPRESSED_DOCS ${copy}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${ZELMORA_COMPRESSED_DOCS})

install(TARGETS zelmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZELMORA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZELMORA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The menu icon is the window icon's own drawing, named after the app id as the icon theme wants.
install(FILES ${CMAKE_SOURCE_DIR}/src/resources/pictures/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZELMORA_APP_ID}.svg)
install(FILES ${CMAKE_BINARY_DIR}/packaging/compressed/zelmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A package whose version has no Debian revision is native: its changelog is changelog.gz.
set(ZELMORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zelmora)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${ZELMORA_DOC_DIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/compressed/changelog.gz DESTINATION ${ZELMORA_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmora)
set(CPACK_PACKAGE_VENDOR Zelmora)
set(CPACK_PACKAGE_CONTACT "Equipe Zelmora <contato@zelmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tabela periódica interativa para estudantes")
set(CPACK_PACKAGE_DESCRIPTION
  "O Zelmora mostra os 118 elementos químicos na tabela periódica. Escolha um
elemento para ver seus dados gerais, físicos e eletrônicos, ou um dos 26
esquemas de cores para colorir a tabela por família química, estado físico,
efeito biológico, data da descoberta e muito mais. Interface em português do
Brasil; não usa a internet. Software livre sob a GPL-3.0 ou posterior.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.zelmora.example)
# dpkg-shlibdeps adds the libraries the program links (Qt 6 Widgets, Gui, Core, Svg, Print Support, libstdc++);
# what Qt loads at run time and the fonts the windows are laid out for are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's own texts (context menus, dialog buttons) in Portuguese; without it they read English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)

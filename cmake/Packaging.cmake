# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` puts in place: the
# program with the pictures its templates show, the desktop entry, the icon and the manual page.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tagwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tagwright developers")
set(CPACK_PACKAGE_CONTACT "Tagwright developers <maintainers@tagwright.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the source of HTML pages")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# The long description only: cpack puts the summary above it as the synopsis, and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tagwright edits the source text of HTML pages: one frame window holds any
number of document windows, each editing one page with its tags and comments
coloured as you type. Pages are made from templates, previewed and saved;
files open from the file manager, the command line and by dropping them on
the frame.")
# The libraries the program links are found by dpkg-shlibdeps; none of them is a development package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws the SVG icons through plugins, which no linker records: their package is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")

# Debian's own papers of a package: who holds its rights, its changelog (compressed as Debian keeps them) and
# what lintian is told to pass over.
set(tagwright_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${tagwright_doc_dir})
set(tagwright_changelog ${CMAKE_BINARY_DIR}/changelog.Debian)
tagwright_compressed_text(tagwright_changelog ${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${tagwright_changelog})
install(FILES ${tagwright_changelog}.gz DESTINATION ${tagwright_doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${CPACK_PACKAGE_NAME})

include(CPack)

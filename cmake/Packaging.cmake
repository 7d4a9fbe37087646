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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "editor for the source of HTML pages
 Tagwright edits the source text of HTML pages: one frame window holds any
 number of document windows, each editing one page with its tags and comments
 coloured as you type. Pages are made from templates, previewed and saved;
 files open from the file manager, the command line and by dropping them on
 the frame.")
# The libraries the program links are found by dpkg-shlibdeps; none of them is a development package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws the SVG icons through plugins, which no linker records: their package is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")

include(CPack)

# The Debian package, built by `scripts/dev package` (cpack -G DEB) from a
# release build. Library dependencies come from dpkg-shlibdeps; what the
# program loads at run time without linking it is declared here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaskel)
set(CPACK_PACKAGE_VENDOR "Kaskel developers")
set(CPACK_PACKAGE_CONTACT "Kaskel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "browse and maintain the databases of a voice-messaging server")
# The long description, below the summary line; CPack indents it.
set(CPACK_PACKAGE_DESCRIPTION
  "Kaskel connects to a voice-messaging server's databases over ODBC and lets
administrators browse, search and describe what the server keeps, and change
it through the server's own stored procedures. An embedded demo server
(kaskel --demo) shows every feature without a real server.")
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins (X11) at start; nothing links them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The driver manager's tools register the server's ODBC driver; Wayland
# sessions run Qt natively with its plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "unixodbc, qt6-wayland")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# A Debian package: cpack -G DEB in the build folder. The package is built from this source
# tree itself, with no Debian revision: a native package, whose changelog (installed by
# install.cmake) is changelog.gz in Debian's changelog format.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyhand)
set(CPACK_PACKAGE_VENDOR "Quorvex Software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Season statistics for a baseball or softball team")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/resources/debian/description)
set(CPACK_PACKAGE_CONTACT "Tallyhand developers <developers@tallyhand.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tallyhand.org")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Strips what install(TARGETS) installs: the package carries no debug information.
set(CPACK_STRIP_FILES ON)
include(CPack)

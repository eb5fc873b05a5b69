# The Debian package, made by CPack from what the install rules install:
#   cmake --preset release && cmake --build --preset release
#   cd build-release && cpack -G DEB
# (`make package` does all three.)

set(CPACK_PACKAGE_NAME quantivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quantivo authors")
set(CPACK_PACKAGE_CONTACT "The Quantivo authors <quantivo@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/quantivo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop unit converter")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quantivo converts a number between the units of 25 physical quantities,\n"
    "from area and capacitance to temperature, time and volume, in 80-bit\n"
    "extended precision. It is a small Qt window, and quantivo-convert runs\n"
    "the same engine for scripts and terminals.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quantivo authors <quantivo@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages, found by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# quantivo_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)

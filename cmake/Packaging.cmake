# Installs the program like desktop software (the binary, its menu entry, icon
# and manual page, its copyright file and changelog) and lets CPack build a
# Debian package of it: cpack -G DEB in a build directory, or scripts/package,
# which builds the program alone with Debian's hardening. Included only where
# the program is built.
include(GNUInstallDirs)

set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(MODIAN_DEBIAN_REVISION 1)
set(package_version "${PROJECT_VERSION}-${MODIAN_DEBIAN_REVISION}")

install(TARGETS modian RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compilers' version notes, which Debian's own packages drop too.
install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/modian\"
  COMMAND_ERROR_IS_FATAL ANY)")

install(FILES "${packaging}/modian.desktop"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Rendered once by packaging/render-icons and kept in the repository.
foreach(size IN ITEMS 32 48 64 128 256)
  install(FILES "${packaging}/icons/${size}x${size}/modian.png"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants the changelog's newest entry to be the package's version.
file(STRINGS "${packaging}/changelog" changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^modian \\(${package_version}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${changelog_head}\", "
    "not with the package's version ${package_version}")
endif()

# Compressed the way Debian's tools do: the most, with no name or time stamp.
find_program(MODIAN_GZIP gzip REQUIRED)
set(compressed "")
foreach(pair IN ITEMS "modian.1:modian.1.gz" "changelog:changelog.Debian.gz")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  string(REGEX REPLACE "\\.gz$" "" plain "${CMAKE_CURRENT_BINARY_DIR}/packaging/${target}")
  add_custom_command(OUTPUT "${plain}.gz"
    COMMAND ${CMAKE_COMMAND} -E copy "${packaging}/${source}" "${plain}"
    COMMAND "${MODIAN_GZIP}" -9nf "${plain}"
    DEPENDS "${packaging}/${source}"
    VERBATIM)
  list(APPEND compressed "${plain}.gz")
endforeach()
add_custom_target(modian_package_docs ALL DEPENDS ${compressed})
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/modian.1.gz"
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${packaging}/copyright"
  "${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.Debian.gz"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/modian)
install(FILES "${packaging}/lintian-overrides"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME modian)

# packaging/description: the synopsis, then the extended description.
file(READ "${packaging}/description" description)
string(FIND "${description}" "\n" synopsis_end)
string(SUBSTRING "${description}" 0 ${synopsis_end} synopsis)
math(EXPR synopsis_end "${synopsis_end} + 1")
string(SUBSTRING "${description}" ${synopsis_end} -1 description)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME modian)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "墨点")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${synopsis}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MODIAN_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "墨点 developers <modian@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the binary links, Chromium's helper
# process (libqt6webenginecore6-bin) among them; the Kai face is not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Kai face draws the characters; DejaVu the labels' Latin marks, such as ×.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-ukai, fonts-dejavu-core")
# Without an input method for Qt 6 a child cannot type a Chinese character.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fcitx5-frontend-qt6 | ibus")
include(CPack)

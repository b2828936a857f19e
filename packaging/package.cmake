# The Debian package, made in the build folder with `cpack -G DEB`.

set(DAWNLARK_PACKAGE dawnlark-player)
set(DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${DAWNLARK_PACKAGE})

# A package that installs the programs into /usr/bin grants the wake right there.
set(PACKAGE_BINDIR /usr/${CMAKE_INSTALL_BINDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/postinst.in ${CMAKE_BINARY_DIR}/packaging/postinst
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${CHANGELOG_GZ}
    COMMAND gzip -n -9 -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${CHANGELOG_GZ}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
add_custom_target(package-docs ALL DEPENDS ${CHANGELOG_GZ})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CHANGELOG_GZ} DESTINATION ${DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${DAWNLARK_PACKAGE})
set(CPACK_PACKAGE_VENDOR "The Dawnlark developers")
set(CPACK_PACKAGE_CONTACT "The Dawnlark developers <dawnlark@dawnlark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small audio player that doubles as an alarm clock")
# Lines of the control file's description, at most 80 characters each.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Dawnlark Player plays MP3, WAV and the other audio files that GStreamer"
    "opens from a playlist, in a small skinned window. At a time you choose it"
    "starts playing by itself, fading in, and its wake service wakes the computer"
    "from suspend for the alarm; a sleep timer stops the music and can power off,"
    "hibernate or suspend the computer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://dawnlark.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by GStreamer at run time, so shlibdeps cannot see them: playbin, the MP3
# and WAV decoders, and the desktop's sound server; and Qt's translations of its
# own dialogs, which the player loads by path.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-pulseaudio, qt6-qpa-plugins, qt6-translations-l10n")
# setcap, for the right to wake the machine.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcap2-bin")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

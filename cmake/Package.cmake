# The Debian package. CPack packs exactly what the install rules above
# install, from the build that was just tested, in seconds; a debian/ folder
# for dpkg-buildpackage would build and generate everything a second time
# (several minutes for the content alone) and keep a second list of what is
# installed where. dpkg-shlibdeps still names the libraries the game links.
#
#   cpack --config BUILD/CPackConfig.cmake -B OUT   ->  OUT/torvel-glimo_VERSION_ARCH.deb
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvel-glimo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Torvel Glimo developers")
set(CPACK_PACKAGE_CONTACT ${TORVEL_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 4)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "platform game: guide Glimo through the missions of his world")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Torvel Glimo is a single-player 2D platform game. The player steers Glimo
from a world map through the hubs of twelve worlds into hand-made missions:
walking, jumping, swimming, flying a helicopter, driving a jeep, a tank or a
hovercraft, pushing boxes, laying dynamite and collecting treasures, keys and
eggs. Up to three players keep their own progress. English and French.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageLayout.cmake)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TORVEL_HOMEPAGE})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps runs in the staging folder: the bundled SDL is found there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${TORVEL_PRIVATE_LIB_DIR})
# SDL opens the window system and the sound servers at run time rather than
# linking them, so dpkg-shlibdeps cannot see them. X11 is what every desktop
# can offer and ALSA reaches every sound card; Wayland, PulseAudio, PipeWire,
# OpenGL and the desktop's D-Bus are taken when present.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libx11-6, libxext6, libxcursor1, libxi6, libxrandr2, libxfixes3, libxss1, libasound2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "libpulse0 | libpipewire-0.3-0, libgl1 | libegl1, libwayland-client0, libwayland-cursor0, libwayland-egl1, libxkbcommon0, libdecor-0-0, libdbus-1-3")
include(CPack)

# Installation: the game and its data under the prefix, started by a launcher
# that runs it in the user's own player folder. The install is relocatable and
# self-contained: it reads nothing from the build tree or from any home folder,
# so it works for every user, from any prefix, after the build is gone.
include(GNUInstallDirs)

set(TORVEL_HOMEPAGE "https://torvelglimo.org" CACHE STRING "Where the game and its screenshots are published")
set(TORVEL_MAINTAINER "The Torvel Glimo developers <developers@torvelglimo.org>" CACHE STRING
  "Who answers for the package")
# The day this version was released, for the metainfo and the changelog.
set(TORVEL_RELEASE_EPOCH 1799107200)
# string(TIMESTAMP) formats SOURCE_DATE_EPOCH; the compilers read it too, so
# it is put back as it was (unset, not empty, which clang refuses).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${TORVEL_RELEASE_EPOCH})
string(TIMESTAMP TORVEL_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP torvel_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(DEFINED saved_epoch)
  set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
else()
  unset(ENV{SOURCE_DATE_EPOCH})
endif()

set(TORVEL_EXE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/torvel-glimo)
set(TORVEL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/torvel-glimo)
# Libraries for the game alone go into its own folder (where Debian keeps
# private libraries), not beside the system's. One level deeper than
# lib/torvel-glimo, so that the package does not run ldconfig for them, which
# only serves the system's library folders.
set(TORVEL_PRIVATE_LIB_DIR lib/torvel-glimo/sdl)
set(TORVEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/torvel-glimo)

# SDL that the system does not provide (the bootstrap's build in a cache
# folder) travels with the game: a cache may be deleted at any time and another
# user cannot read the one in root's home.
set(TORVEL_BUNDLE_SDL AUTO CACHE STRING "Install the SDL libraries beside the game (ON, OFF, AUTO: when not the system's)")
set_property(CACHE TORVEL_BUNDLE_SDL PROPERTY STRINGS AUTO ON OFF)
set(torvel_sdl_targets SDL3::SDL3-shared SDL3_image::SDL3_image-shared SDL3_mixer::SDL3_mixer-shared)

# torvel_imported_library(TARGET FILE_VAR SONAME_VAR): the real file of an
# imported shared library and the name it is loaded by.
function(torvel_imported_library target file_var soname_var)
  get_target_property(configs ${target} IMPORTED_CONFIGURATIONS)
  set(suffix "")
  if(configs)
    list(GET configs 0 config)
    set(suffix _${config})
  endif()
  get_target_property(location ${target} IMPORTED_LOCATION${suffix})
  get_target_property(soname ${target} IMPORTED_SONAME${suffix})
  if(NOT location OR NOT soname)
    message(FATAL_ERROR "${target} names no library file and soname; cannot install it beside the game")
  endif()
  set(${file_var} ${location} PARENT_SCOPE)
  set(${soname_var} ${soname} PARENT_SCOPE)
endfunction()

set(torvel_bundle OFF)
if(TORVEL_BUNDLE_SDL STREQUAL "AUTO")
  torvel_imported_library(SDL3::SDL3-shared sdl_file sdl_soname)
  get_filename_component(sdl_dir ${sdl_file} DIRECTORY)
  set(system_dirs ${CMAKE_C_IMPLICIT_LINK_DIRECTORIES} ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES} /usr/lib /lib)
  list(TRANSFORM system_dirs REPLACE "/$" "")
  if(NOT sdl_dir IN_LIST system_dirs)
    set(torvel_bundle ON)
  endif()
elseif(TORVEL_BUNDLE_SDL)
  set(torvel_bundle ON)
endif()

file(RELATIVE_PATH exe_to_libs /prefix/${TORVEL_EXE_DIR} /prefix/${TORVEL_PRIVATE_LIB_DIR})
if(torvel_bundle)
  message(STATUS "The install carries SDL in ${TORVEL_PRIVATE_LIB_DIR}")
  # Only the folder beside the game; the link path would name the cache.
  set_target_properties(TorvelGlimo PROPERTIES INSTALL_RPATH "$ORIGIN/${exe_to_libs}" INSTALL_RPATH_USE_LINK_PATH OFF)
  foreach(target IN LISTS torvel_sdl_targets)
    torvel_imported_library(${target} file soname)
    install(FILES ${file} DESTINATION ${TORVEL_PRIVATE_LIB_DIR} RENAME ${soname})
    # install(FILES) is not stripped with the targets; a package wants it stripped.
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TORVEL_PRIVATE_LIB_DIR}/${soname}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()")
    # Their licences travel with them.
    get_filename_component(lib_dir ${file} DIRECTORY)
    string(REGEX REPLACE "^lib(SDL3[a-z_]*)\\.so.*$" "\\1" name ${soname})
    set(licence ${lib_dir}/../share/licenses/${name}/LICENSE.txt)
    if(EXISTS ${licence})
      install(FILES ${licence} DESTINATION ${TORVEL_DOC_DIR}/sdl RENAME ${name}.txt)
    endif()
  endforeach()
else()
  # The system's SDL is found where the system looks.
  set_target_properties(TorvelGlimo PROPERTIES INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH OFF)
endif()

file(RELATIVE_PATH TORVEL_BIN_TO_PREFIX /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
configure_file(install/torvel-glimo.in ${CMAKE_BINARY_DIR}/install/torvel-glimo @ONLY)
configure_file(install/torvel-glimo.desktop.in ${CMAKE_BINARY_DIR}/install/${TORVEL_APP_ID}.desktop @ONLY)
configure_file(install/torvel-glimo.metainfo.xml.in ${CMAKE_BINARY_DIR}/install/${TORVEL_APP_ID}.metainfo.xml @ONLY)
configure_file(install/changelog.in ${CMAKE_BINARY_DIR}/install/changelog @ONLY)

# Manual pages and the package changelog are read compressed; -n keeps the
# file's bytes the same from build to build.
find_program(TORVEL_GZIP gzip REQUIRED)
set(torvel_compressed)
foreach(pair "install/torvel-glimo.6;torvel-glimo.6.gz" "${CMAKE_BINARY_DIR}/install/changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 name)
  cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
  set(out ${CMAKE_BINARY_DIR}/install/compressed/${name})
  string(REGEX REPLACE "\\.gz$" "" plain ${out})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${TORVEL_GZIP} -9 -n -f ${plain}
    DEPENDS ${source} VERBATIM)
  list(APPEND torvel_compressed ${out})
endforeach()
add_custom_target(torvel_install_files ALL DEPENDS ${torvel_compressed})

install(TARGETS TorvelGlimo RUNTIME DESTINATION ${TORVEL_EXE_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/install/torvel-glimo DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TORVEL_RUN_DIR}/Content ${TORVEL_RUN_DIR}/worlds DESTINATION ${TORVEL_DATA_DIR})
install(FILES ${CMAKE_BINARY_DIR}/install/${TORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/install/${TORVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/install/compressed/torvel-glimo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${CMAKE_SOURCE_DIR}/CREDITS ${CMAKE_BINARY_DIR}/install/compressed/changelog.gz
  DESTINATION ${TORVEL_DOC_DIR})
if(TORVEL_CONTENT)
  install(DIRECTORY ${TORVEL_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)

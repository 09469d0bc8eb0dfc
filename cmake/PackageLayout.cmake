# Run by CPack on the staged files before they are packed. Debian keeps the
# programs of games in /usr/games; the launcher finds the prefix one folder up
# from itself, which is the same from games/ as from bin/.
file(GLOB staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin"
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin")
if(NOT staged)
  message(FATAL_ERROR "no usr/bin under ${CPACK_TEMPORARY_INSTALL_DIRECTORY} to move to usr/games")
endif()
foreach(bin IN LISTS staged)
  get_filename_component(usr ${bin} DIRECTORY)
  file(RENAME ${bin} ${usr}/games)
endforeach()

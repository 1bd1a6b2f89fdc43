# Run by "cmake --install": writes the desktop entry with the full path of the program where this
# installation puts it, whatever prefix the installation is given, so that the menus start it
# whether or not that folder is on their PATH.
# In: TERVANE_BUREAU_MODELE (the entry, Exec=@TERVANE_EXEC@), TERVANE_BUREAU (the entry written),
# TERVANE_BINDIR (the program's folder, relative to the prefix or absolute).
if(IS_ABSOLUTE "${TERVANE_BINDIR}")
  set(programme "${TERVANE_BINDIR}/tervane")
else()
  set(programme "${CMAKE_INSTALL_PREFIX}/${TERVANE_BINDIR}/tervane")
endif()
cmake_path(SET programme NORMALIZE "${programme}")
# A path with a blank or another reserved character is quoted, its ", `, $ and \ escaped, and then
# every \ doubled (the entry's values are escaped strings); a % is written %%.
if(programme MATCHES "^[A-Za-z0-9_./+-]+$")
  set(TERVANE_EXEC "${programme}")
else()
  set(e "${programme}")
  string(REPLACE "\\" "\\\\\\\\" e "${e}")
  foreach(c "\"" "`" "$")
    string(REPLACE "${c}" "\\\\${c}" e "${e}")
  endforeach()
  string(REPLACE "%" "%%" e "${e}")
  set(TERVANE_EXEC "\"${e}\"")
endif()
configure_file("${TERVANE_BUREAU_MODELE}" "${TERVANE_BUREAU}" @ONLY)

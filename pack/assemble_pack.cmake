# Puts the data files into the pack directory. The first-run list goes in only while the
# pack has no list file of its own, so a rebuild never touches what the user keeps there.
# cmake -DPACK_DIR=<dir> -DINSTALL_LIST=<KZOMENU.INS> -DBATCH=<KZOBAT.BAT> -P assemble_pack.cmake

file(MAKE_DIRECTORY "${PACK_DIR}")
file(COPY "${BATCH}" DESTINATION "${PACK_DIR}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                   WORLD_READ WORLD_EXECUTE)
if(NOT EXISTS "${PACK_DIR}/KZOMENU.DAT")
  file(COPY_FILE "${INSTALL_LIST}" "${PACK_DIR}/KZOMENU.INS" ONLY_IF_DIFFERENT)
endif()

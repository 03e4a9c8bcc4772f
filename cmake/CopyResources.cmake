# Copies the program's data files beside the binaries (run at build time with SOURCE and DESTINATION set).
if(IS_DIRECTORY "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
  # The hot-keys files are read against the schema in their own folder.
  file(COPY "${SOURCE}/UserHotkeys.xsd" DESTINATION "${DESTINATION}/Hotkeys")
endif()

# Copies the program's data files beside the binaries (run at build time with SOURCE and DESTINATION set).
if(IS_DIRECTORY "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
endif()

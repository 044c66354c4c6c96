# Finds the CLHEP library (Debian's libclhep-dev ships neither a CMake config nor a .pc file).
# Defines the imported target CLHEP::CLHEP and CLHEP_VERSION.
find_path(CLHEP_INCLUDE_DIR CLHEP/ClhepVersion.h)
find_library(CLHEP_LIBRARY NAMES CLHEP)
if(CLHEP_INCLUDE_DIR AND EXISTS ${CLHEP_INCLUDE_DIR}/CLHEP/ClhepVersion.h)
  file(STRINGS ${CLHEP_INCLUDE_DIR}/CLHEP/ClhepVersion.h _clhep_version_line
       REGEX "return \"[0-9.]+\"")
  string(REGEX MATCH "[0-9.]+[0-9]" CLHEP_VERSION "${_clhep_version_line}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(CLHEP REQUIRED_VARS CLHEP_LIBRARY CLHEP_INCLUDE_DIR
                                  VERSION_VAR CLHEP_VERSION)
if(CLHEP_FOUND AND NOT TARGET CLHEP::CLHEP)
  add_library(CLHEP::CLHEP UNKNOWN IMPORTED)
  set_target_properties(CLHEP::CLHEP PROPERTIES IMPORTED_LOCATION ${CLHEP_LIBRARY}
                        INTERFACE_INCLUDE_DIRECTORIES ${CLHEP_INCLUDE_DIR})
endif()
mark_as_advanced(CLHEP_INCLUDE_DIR CLHEP_LIBRARY)

# Chooses what detsim builds against: a real Geant4 11 installation or the bundled toolkit.
#   DETSIM_GEANT4=AUTO     a real Geant4 11 when find_package finds one, the bundled toolkit otherwise
#   DETSIM_GEANT4=SYSTEM   a real Geant4 11, or fail
#   DETSIM_GEANT4=BUNDLED  the bundled toolkit in toolkit/, even when Geant4 is installed
set(DETSIM_GEANT4 AUTO CACHE STRING "Geant4 for detsim: AUTO, SYSTEM or BUNDLED")
set_property(CACHE DETSIM_GEANT4 PROPERTY STRINGS AUTO SYSTEM BUNDLED)

if(DETSIM_GEANT4 STREQUAL "BUNDLED")
  set(DETSIM_USE_BUNDLED_TOOLKIT ON)
elseif(DETSIM_GEANT4 STREQUAL "SYSTEM")
  find_package(Geant4 11 REQUIRED)
  set(DETSIM_USE_BUNDLED_TOOLKIT OFF)
elseif(DETSIM_GEANT4 STREQUAL "AUTO")
  find_package(Geant4 11 QUIET)
  if(Geant4_FOUND)
    set(DETSIM_USE_BUNDLED_TOOLKIT OFF)
  else()
    set(DETSIM_USE_BUNDLED_TOOLKIT ON)
  endif()
else()
  message(FATAL_ERROR "DETSIM_GEANT4 must be AUTO, SYSTEM or BUNDLED, not '${DETSIM_GEANT4}'")
endif()

if(DETSIM_USE_BUNDLED_TOOLKIT)
  message(NOTICE "-- detsim builds against the bundled toolkit (toolkit/)")
else()
  message(NOTICE "-- detsim builds against Geant4 ${Geant4_VERSION} from ${Geant4_DIR}")
endif()

# The simulation program: the application classes in src/ and include/ form the library
# detsim_app (tests link it too); detsim.cc holds the main routine.
file(GLOB DETSIM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cc)
if(NOT DETSIM_SOURCES OR NOT EXISTS ${PROJECT_SOURCE_DIR}/detsim.cc)
  message(NOTICE "-- detsim: application sources not present yet, program not built")
  return()
endif()

add_library(detsim_app STATIC ${DETSIM_SOURCES})
target_include_directories(detsim_app PUBLIC ${PROJECT_SOURCE_DIR}/include)
if(DETSIM_USE_BUNDLED_TOOLKIT)
  target_link_libraries(detsim_app PUBLIC G4toolkit)
else()
  target_include_directories(detsim_app SYSTEM PUBLIC ${Geant4_INCLUDE_DIRS})
  target_compile_definitions(detsim_app PUBLIC ${Geant4_DEFINITIONS})
  target_link_libraries(detsim_app PUBLIC ${Geant4_LIBRARIES})
endif()
target_link_libraries(detsim_app PUBLIC CLHEP::CLHEP ROOT::Core ROOT::RIO ROOT::Tree ROOT::Hist ROOT::MathCore)

# The beam generator finds its example beam files in the source tree, or installed beside the
# program (share/detsim/beam under the prefix of bin/detsim).
include(GNUInstallDirs)
set(DETSIM_BEAM_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/detsim/beam)
target_compile_definitions(detsim_app PRIVATE
  DETSIM_BEAM_SOURCE_DIR="${PROJECT_SOURCE_DIR}/data/beam"
  DETSIM_BEAM_INSTALL_DIR="${DETSIM_BEAM_INSTALL_DIR}")

add_executable(detsim ${PROJECT_SOURCE_DIR}/detsim.cc)
target_link_libraries(detsim PRIVATE detsim_app)
# An installed detsim finds ROOT where it was built against (the Python environment's ROOT).
set_target_properties(detsim PROPERTIES INSTALL_RPATH "${ROOT_LIBRARY_DIR}")
install(TARGETS detsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/beam/rays.dat ${PROJECT_SOURCE_DIR}/data/beam/beamdata.dat
        DESTINATION ${DETSIM_BEAM_INSTALL_DIR})

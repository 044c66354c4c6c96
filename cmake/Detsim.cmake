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

add_executable(detsim ${PROJECT_SOURCE_DIR}/detsim.cc)
target_link_libraries(detsim PRIVATE detsim_app)

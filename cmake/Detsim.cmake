# The simulation program: the application classes in src/ and include/ form the library
# detsim_app (tests link it too); detsim.cc holds the main routine.
file(GLOB DETSIM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cc)
if(NOT DETSIM_SOURCES OR NOT EXISTS ${PROJECT_SOURCE_DIR}/detsim.cc)
  message(NOTICE "-- detsim: application sources not present yet, program not built")
  return()
endif()

# The bundled toolkit grows category by category: build detsim only once it provides every
# toolkit header that the application and its tests include.
if(DETSIM_USE_BUNDLED_TOOLKIT)
  file(GLOB _detsim_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cc
       ${PROJECT_SOURCE_DIR}/include/*.hh ${PROJECT_SOURCE_DIR}/detsim.cc
       ${PROJECT_SOURCE_DIR}/tests/app/*.cc ${PROJECT_SOURCE_DIR}/tests/app/*.hh)
  file(GLOB _toolkit_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/toolkit/*/include/*.hh)
  set(_available)
  foreach(_header IN LISTS _toolkit_headers)
    get_filename_component(_name ${_header} NAME)
    list(APPEND _available ${_name})
  endforeach()
  set(_missing)
  foreach(_file IN LISTS _detsim_files)
    file(STRINGS ${_file} _includes REGEX "^#include \"[^\"/]+\\.hh\"")
    foreach(_line IN LISTS _includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" _name "${_line}")
      if(NOT _name IN_LIST _available AND NOT EXISTS ${PROJECT_SOURCE_DIR}/include/${_name}
         AND NOT EXISTS ${PROJECT_SOURCE_DIR}/tests/app/${_name})
        list(APPEND _missing ${_name})
      endif()
    endforeach()
  endforeach()
  if(_missing)
    list(REMOVE_DUPLICATES _missing)
    list(LENGTH _missing _count)
    message(NOTICE "-- detsim: the bundled toolkit lacks ${_count} headers the application uses "
                   "(${_missing}); program not built")
    return()
  endif()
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
target_link_libraries(detsim_app PUBLIC CLHEP::CLHEP ROOT::Core ROOT::RIO ROOT::Tree ROOT::Hist)

add_executable(detsim ${PROJECT_SOURCE_DIR}/detsim.cc)
target_link_libraries(detsim PRIVATE detsim_app)

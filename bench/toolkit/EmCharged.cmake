# Samplers of bremsstrahlung, muon pair production and multiple scattering.
if(TARGET G4processes)
  add_executable(bench_em_charged ${CMAKE_CURRENT_LIST_DIR}/EmChargedBench.cc)
  target_link_libraries(bench_em_charged PRIVATE G4processes)
  target_include_directories(bench_em_charged PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  # AllocationCounter.hh replaces the global operator new and delete with malloc and free.
  target_compile_options(bench_em_charged PRIVATE -Wno-mismatched-new-delete)
endif()

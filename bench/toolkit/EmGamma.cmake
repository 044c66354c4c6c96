# Samplers of photon interactions and positron annihilation.
if(TARGET G4processes)
  add_executable(bench_em_gamma ${CMAKE_CURRENT_LIST_DIR}/processes/PhotonSamplerBench.cc)
  target_link_libraries(bench_em_gamma PRIVATE G4processes)
  target_include_directories(bench_em_gamma PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  # AllocationCounter.hh replaces the global operator new and delete with malloc and free.
  target_compile_options(bench_em_gamma PRIVATE -Wno-mismatched-new-delete)
endif()

// Test helper: while alive, sends everything printed on G4cout to std::cerr, where death tests
// look for the messages a fatal path prints before it stops the program.

#ifndef tests_app_CoutToCerr_hh
#define tests_app_CoutToCerr_hh

#include <iostream>

#include "G4coutDestination.hh"
#include "G4ios.hh"

class CoutToCerr : public G4coutDestination {
 public:
  CoutToCerr() { G4iosSetDestination(this); }
  ~CoutToCerr() override { G4iosSetDestination(nullptr); }

  CoutToCerr(const CoutToCerr&) = delete;
  CoutToCerr& operator=(const CoutToCerr&) = delete;

  G4int ReceiveG4cout(const G4String& msg) override {
    std::cerr << msg << std::flush;
    return 0;
  }
  G4int ReceiveG4cerr(const G4String& msg) override {
    std::cerr << msg << std::flush;
    return 0;
  }
};

#endif

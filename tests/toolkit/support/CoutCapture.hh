// Test helper: while alive, collects everything printed on G4cout and G4cerr (delivered at each
// G4endl or flush) instead of letting it reach the terminal. Restores the default destination
// when destroyed.

#ifndef tests_toolkit_support_CoutCapture_hh
#define tests_toolkit_support_CoutCapture_hh

#include <string>

#include "G4coutDestination.hh"
#include "G4ios.hh"

class CoutCapture : public G4coutDestination {
 public:
  CoutCapture() { G4iosSetDestination(this); }
  ~CoutCapture() override { G4iosSetDestination(nullptr); }

  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;

  G4int ReceiveG4cout(const G4String& msg) override {
    out_ += msg;
    return 0;
  }
  G4int ReceiveG4cerr(const G4String& msg) override {
    err_ += msg;
    return 0;
  }

  // Flushes pending output first, so text printed without G4endl is included.
  const std::string& Out() {
    G4cout.flush();
    return out_;
  }
  const std::string& Err() {
    G4cerr.flush();
    return err_;
  }
  void Clear() {
    G4cout.flush();
    G4cerr.flush();
    out_.clear();
    err_.clear();
  }

 private:
  std::string out_;
  std::string err_;
};

#endif

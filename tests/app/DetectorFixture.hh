// Test fixture: the detector construction with its constructor tree and commands, and helpers to
// build the world, apply commands and look at what was built. Each test must run in its own
// process, as CTest runs the discovered tests: the geometry commands of a process reach the
// constructors of its first detector construction, so every test starts from the settings of Init.

#ifndef tests_app_DetectorFixture_hh
#define tests_app_DetectorFixture_hh

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DetectorConstruction.hh"
#include "G4LogicalVolume.hh"
#include "G4UImanager.hh"
#include "G4VPhysicalVolume.hh"
#include "Materials.hh"
#include "WorldConstructor.hh"
#include "support/CoutCapture.hh"

class DetectorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    CoutCapture quiet;
    fDetector = std::make_unique<DetectorConstruction>();
    // The materials, as the first construction defines them, for tests that build single pieces.
    Materials::GetInstance();
  }

  // Builds the world as the run manager would, keeping the printout in `output`.
  G4VPhysicalVolume* Build(std::string* output = nullptr) {
    CoutCapture capture;
    G4VPhysicalVolume* world = fDetector->Construct();
    if (output != nullptr) {
      *output = capture.Out();
    }
    return world;
  }

  // Applies a command; returns the toolkit's code (0 when accepted), keeping the printout.
  int Apply(const std::string& command, std::string* output = nullptr) {
    CoutCapture capture;
    const int code = G4UImanager::GetUIpointer()->ApplyCommand(command);
    if (output != nullptr) {
      *output = capture.Out();
    }
    return code;
  }

  static G4VPhysicalVolume* Daughter(const G4LogicalVolume* mother, const std::string& name) {
    for (std::size_t i = 0; i < mother->GetNoDaughters(); ++i) {
      if (mother->GetDaughter(i)->GetName() == name) {
        return mother->GetDaughter(i);
      }
    }
    ADD_FAILURE() << "no daughter " << name << " in " << mother->GetName();
    return nullptr;
  }

  WorldConstructor& World() { return *fDetector->GetWorldConstructor(); }

  std::unique_ptr<DetectorConstruction> fDetector;
};

#endif

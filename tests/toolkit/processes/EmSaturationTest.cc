// Birks' law: visible = ionising / (1 + kB * ionising / length) + non-ionising, with the step's
// mean dE/dx; no quenching without a Birks constant or for neutral particles.

#include <gtest/gtest.h>

#include "G4Electron.hh"
#include "G4EmSaturation.hh"
#include "G4Gamma.hh"
#include "G4IonisParamMat.hh"
#include "G4LossTableManager.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4NistManager.hh"
#include "G4SystemOfUnits.hh"

namespace {

TEST(EmSaturation, BirksLawWithTheStepsMeanStoppingPower) {
  G4Material* scintillator =
      G4NistManager::Instance()->FindOrBuildMaterial("G4_PLASTIC_SC_VINYLTOLUENE");
  G4Material* water = G4NistManager::Instance()->FindOrBuildMaterial("G4_WATER");
  // The material comes from the shared NIST manager, so its Birks constant is saved here and
  // restored at the end to keep other tests unaffected.
  const G4double savedBirks = scintillator->GetIonisation()->GetBirksConstant();
  scintillator->GetIonisation()->SetBirksConstant(0.126 * mm / MeV);
  water->GetIonisation()->SetBirksConstant(0.);
  G4MaterialCutsCouple plastic(scintillator), plain(water);
  const G4EmSaturation* birks = G4LossTableManager::Instance()->EmSaturation();

  struct Case {
    const G4ParticleDefinition* particle;
    const G4MaterialCutsCouple* couple;
    G4double length, edep, niel, visible;
  };
  // With kB = 0.126 mm/MeV, 2 MeV over 1 mm gives 2/(1+0.252) ≈ 1.597 MeV; with 0.5 MeV
  // non-ionising, 1.5 MeV over 4 mm is quenched at 0.375 MeV/mm and 0.5 MeV is added back; water,
  // the gamma and zero deposit stay unquenched.
  const Case cases[] = {
      {G4Electron::Definition(), &plastic, 1. * mm, 2. * MeV, 0., 2. / (1. + 0.126 * 2.) * MeV},
      {G4Electron::Definition(), &plastic, 4. * mm, 2. * MeV, 0.5 * MeV,
       1.5 / (1. + 0.126 * 1.5 / 4.) * MeV + 0.5 * MeV},
      {G4Electron::Definition(), &plain, 1. * mm, 2. * MeV, 0., 2. * MeV},
      {G4Gamma::Definition(), &plastic, 0., 1. * MeV, 0., 1. * MeV},
      {G4Electron::Definition(), &plastic, 1. * mm, 0., 0., 0.},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(birks->VisibleEnergyDeposition(c.particle, c.couple, c.length, c.edep, c.niel),
                c.visible, 1e-12 * MeV);
  }
  scintillator->GetIonisation()->SetBirksConstant(savedBirks);
}

}  // namespace

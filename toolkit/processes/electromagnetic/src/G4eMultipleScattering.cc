/*
 * Multiple scattering for electrons and positrons only; at initialisation it falls back to an
 * Urban model when none was set, then registers that model.
 */
#include "G4eMultipleScattering.hh"

#include <ostream>

#include "G4Electron.hh"
#include "G4EmProcessSubType.hh"
#include "G4ParticleDefinition.hh"
#include "G4Positron.hh"
#include "G4UrbanMscModel.hh"

G4eMultipleScattering::G4eMultipleScattering(const G4String& processName)
    : G4VMultipleScattering(processName) {
  SetProcessSubType(fMultipleScattering);
}

G4bool G4eMultipleScattering::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4Electron::Electron() || &p == G4Positron::Positron();
}

void G4eMultipleScattering::InitialiseProcess(const G4ParticleDefinition*) {
  if (EmModel(0) == nullptr) SetEmModel(new G4UrbanMscModel);
  // Registers slot 0 at order 1, whether the user set it or it was created on the line above.
  AddEmModel(1, EmModel(0));
}

void G4eMultipleScattering::ProcessDescription(std::ostream& out) const {
  out << "  Multiple scattering of e+ and e- (Urban-type model).\n";
  G4VMultipleScattering::ProcessDescription(out);
}

/*
 * Multiple scattering for any charged, long-lived particle, using an Urban model registered at
 * order 1 unless another was set before initialisation.
 */
#include "G4hMultipleScattering.hh"

#include <ostream>

#include "G4EmProcessSubType.hh"
#include "G4ParticleDefinition.hh"
#include "G4UrbanMscModel.hh"

G4hMultipleScattering::G4hMultipleScattering(const G4String& processName)
    : G4VMultipleScattering(processName) {
  SetProcessSubType(fMultipleScattering);
}

G4bool G4hMultipleScattering::IsApplicable(const G4ParticleDefinition& p) {
  // There is no mass cut here, so electrons and positrons also pass.
  return p.GetPDGCharge() != 0. && !p.IsShortLived();
}

void G4hMultipleScattering::InitialiseProcess(const G4ParticleDefinition*) {
  if (EmModel(0) == nullptr) SetEmModel(new G4UrbanMscModel);
  AddEmModel(1, EmModel(0));
}

void G4hMultipleScattering::ProcessDescription(std::ostream& out) const {
  out << "  Multiple scattering of hadrons and ions (Urban-type model).\n";
  G4VMultipleScattering::ProcessDescription(out);
}

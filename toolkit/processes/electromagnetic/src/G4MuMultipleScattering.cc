/*
 * Multiple-scattering process with an Urban-type model, shared over all energies.
 */
#include "G4MuMultipleScattering.hh"

#include <ostream>

#include "G4EmProcessSubType.hh"
#include "G4ParticleDefinition.hh"
#include "G4UrbanMscModel.hh"

G4MuMultipleScattering::G4MuMultipleScattering(const G4String& processName)
    : G4VMultipleScattering(processName) {
  SetProcessSubType(fMultipleScattering);
}

G4bool G4MuMultipleScattering::IsApplicable(const G4ParticleDefinition& p) {
  // Accepts any charged particle that is not short-lived, not only muons.
  return p.GetPDGCharge() != 0. && !p.IsShortLived();
}

void G4MuMultipleScattering::InitialiseProcess(const G4ParticleDefinition*) {
  if (EmModel(0) == nullptr) SetEmModel(new G4UrbanMscModel);
  // The model in slot 0, whether set by the user or by default, is also registered under index 1.
  AddEmModel(1, EmModel(0));
}

void G4MuMultipleScattering::ProcessDescription(std::ostream& out) const {
  out << "  Multiple scattering of muons (Urban-type model).\n";
  G4VMultipleScattering::ProcessDescription(out);
}

/*
 * Photoelectric-effect process for gammas. It emits electrons, builds no lambda table and installs
 * G4PEEffectFluoModel as its default model.
 */
#include "G4PhotoElectricEffect.hh"

#include <ostream>

#include "G4Electron.hh"
#include "G4EmProcessSubType.hh"
#include "G4Gamma.hh"
#include "G4PEEffectFluoModel.hh"
#include "detail/ModelsAlongEnergy.hh"

G4PhotoElectricEffect::G4PhotoElectricEffect(const G4String& processName, G4ProcessType type)
    : G4VEmProcess(processName, type) {
  // Turns off the process's table-building flag.
  SetBuildTableFlag(false);
  SetSecondaryParticle(G4Electron::Electron());
  SetProcessSubType(fPhotoElectricEffect);
}

G4bool G4PhotoElectricEffect::IsApplicable(const G4ParticleDefinition& p) {
  // Only the gamma singleton, compared by pointer.
  return &p == G4Gamma::Gamma();
}

void G4PhotoElectricEffect::InitialiseProcess(const G4ParticleDefinition*) {
  // Adds G4PEEffectFluoModel as the default model.
  detail::AddDefaultModel<G4PEEffectFluoModel>(*this);
}

void G4PhotoElectricEffect::ProcessDescription(std::ostream& out) const {
  out << "  Photoelectric effect: the photon is absorbed by an atomic shell and a photoelectron "
         "is emitted; the binding energy is deposited locally.\n";
  G4VEmProcess::ProcessDescription(out);
}

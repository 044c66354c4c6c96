#include "G4GammaConversion.hh"

#include <ostream>

#include "G4BetheHeitlerModel.hh"
#include "G4Electron.hh"
#include "G4EmProcessSubType.hh"
#include "G4Gamma.hh"
#include "G4PhysicalConstants.hh"
#include "detail/ModelsAlongEnergy.hh"

G4GammaConversion::G4GammaConversion(const G4String& processName, G4ProcessType type)
    : G4VEmProcess(processName, type) {
  SetMinKinEnergy(2. * electron_mass_c2);
  SetStartFromNullFlag(true);
  SetSecondaryParticle(G4Electron::Electron());
  SetProcessSubType(fGammaConversion);
  // 20 bins per decade over the default range, 1.022 MeV - 100 TeV: the table then follows the
  // model within 0.3% from 2 MeV (0.8% from 1.3 MeV, where the cross section is still tiny).
  SetLambdaBinning(160);
}

G4bool G4GammaConversion::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4Gamma::Gamma();
}

G4double G4GammaConversion::MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*) {
  return 2. * electron_mass_c2;
}

void G4GammaConversion::InitialiseProcess(const G4ParticleDefinition*) {
  detail::AddDefaultModel<G4BetheHeitlerModel>(*this, 2. * electron_mass_c2);
}

void G4GammaConversion::ProcessDescription(std::ostream& out) const {
  out << "  Gamma conversion: the photon turns into an electron-positron pair in the field of a "
         "nucleus or of the atomic electrons.\n";
  G4VEmProcess::ProcessDescription(out);
}

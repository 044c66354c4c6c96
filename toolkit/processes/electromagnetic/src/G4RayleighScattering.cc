#include "G4RayleighScattering.hh"

#include <ostream>

#include "G4EmProcessSubType.hh"
#include "G4Gamma.hh"
#include "G4LivermoreRayleighModel.hh"
#include "detail/ModelsAlongEnergy.hh"

G4RayleighScattering::G4RayleighScattering(const G4String& processName, G4ProcessType type)
    : G4VEmProcess(processName, type) {
  SetProcessSubType(fRayleigh);
  // 20 bins per decade over the default range, 100 eV - 100 TeV: the table then follows the
  // tabulated cross section (log-log between the XCOM points) within 0.4%.
  SetLambdaBinning(240);
}

G4bool G4RayleighScattering::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4Gamma::Gamma();
}

void G4RayleighScattering::InitialiseProcess(const G4ParticleDefinition*) {
  detail::AddDefaultModel<G4LivermoreRayleighModel>(*this);
}

void G4RayleighScattering::ProcessDescription(std::ostream& out) const {
  out << "  Rayleigh scattering: the photon scatters coherently on the atom and keeps its "
         "energy.\n";
  G4VEmProcess::ProcessDescription(out);
}

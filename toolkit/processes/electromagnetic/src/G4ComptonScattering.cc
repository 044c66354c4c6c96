/*
 * Sets up Compton scattering for gammas alone. At construction the process declares electrons as
 * its secondaries and sets its subtype, and on initialisation it installs a Klein-Nishina model as
 * its default. Its description adds one line ahead of the base process's own.
 */
#include "G4ComptonScattering.hh"

#include <ostream>

#include "G4Electron.hh"
#include "G4EmProcessSubType.hh"
#include "G4Gamma.hh"
#include "G4KleinNishinaModel.hh"
#include "detail/ModelsAlongEnergy.hh"

G4ComptonScattering::G4ComptonScattering(const G4String& processName, G4ProcessType type)
    : G4VEmProcess(processName, type) {
  SetStartFromNullFlag(true);
  SetSecondaryParticle(G4Electron::Electron());
  SetProcessSubType(fComptonScattering);
}

G4bool G4ComptonScattering::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4Gamma::Gamma();
}

void G4ComptonScattering::InitialiseProcess(const G4ParticleDefinition*) {
  detail::AddDefaultModel<G4KleinNishinaModel>(*this);
}

void G4ComptonScattering::ProcessDescription(std::ostream& out) const {
  out << "  Compton scattering: the photon scatters on an atomic electron, which takes the energy "
         "lost.\n";
  G4VEmProcess::ProcessDescription(out);
}

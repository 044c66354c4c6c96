/*
 * Ionisation of charged, long-lived particles heavier than 10 MeV as a continuous energy-loss
 * process with electron delta rays. Initialisation stores the particle mass and splits the energy
 * range at a mass-scaled junction. A Bragg model covers the range below the junction and a
 * Bethe-Bloch model the range above, unless models were set before; both share one universal
 * fluctuation model.
 */
#include "G4hIonisation.hh"

#include <cmath>
#include <ostream>

#include "G4BetheBlochModel.hh"
#include "G4BraggModel.hh"
#include "G4Electron.hh"
#include "G4EmParameters.hh"
#include "G4EmProcessSubType.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "G4UniversalFluctuation.hh"
#include "detail/IonisationFormulas.hh"
#include "detail/ModelsAlongEnergy.hh"

G4hIonisation::G4hIonisation(const G4String& name) : G4VEnergyLossProcess(name) {
  SetProcessSubType(fIonisation);
  SetSecondaryParticle(G4Electron::Electron());
}

G4bool G4hIonisation::IsApplicable(const G4ParticleDefinition& p) {
  // Muons pass this test as well as hadrons and ions, since only charge, mass and lifetime are
  // checked.
  return p.GetPDGCharge() != 0. && p.GetPDGMass() > 10. * MeV && !p.IsShortLived();
}

G4double G4hIonisation::MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*,
                                         G4double cut) {
  // Lowest kinetic energy whose maximum transfer reaches the cut, about 382 MeV for a proton with
  // a 1 MeV cut. It uses mass, which only InitialiseEnergyLossProcess sets.
  return detail::MinEnergyForTransfer(cut, mass);
}

void G4hIonisation::InitialiseEnergyLossProcess(const G4ParticleDefinition* part,
                                                const G4ParticleDefinition*) {
  mass = part->GetPDGMass();
  // Same velocity as a 2 MeV proton: 2 MeV for a proton, about 7.95 MeV for an alpha of 3727 MeV.
  const G4double junction = 2. * MeV * mass / proton_mass_c2;
  if (FluctModel() == nullptr) SetFluctModel(new G4UniversalFluctuation);
  if (EmModel(0) == nullptr) SetEmModel(new G4BraggModel(part));
  if (EmModel(1) == nullptr) SetEmModel(new G4BetheBlochModel(part), 1);
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // Three edges give two models: slot 0 from the minimum to the junction, slot 1 from the junction
  // to the maximum.
  detail::AddModelsAlongEnergy(*this,
                               {parameters->MinKinEnergy(), junction, parameters->MaxKinEnergy()});
}

void G4hIonisation::ProcessDescription(std::ostream& out) const {
  out << "  Ionisation of charged hadrons: Bragg-type stopping at low energy, Bethe-Bloch with "
         "density effect and shell correction above.\n";
  G4VEnergyLossProcess::ProcessDescription(out);
}

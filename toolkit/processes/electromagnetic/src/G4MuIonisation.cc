/*
 * Ionisation process for muons that produces delta electrons. It fills three model slots: a Bragg
 * model, the Bethe-Bloch model and its radiatively corrected variant. These slots are spread over
 * energy ranges split at 0.2 MeV and 1 GeV, and fluctuations are handled by
 * G4UniversalFluctuation. The muon mass is stored at initialisation for the threshold computation.
 */
#include "G4MuIonisation.hh"

#include <ostream>

#include "G4BetheBlochModel.hh"
#include "G4BraggModel.hh"
#include "G4Electron.hh"
#include "G4EmParameters.hh"
#include "G4EmProcessSubType.hh"
#include "G4MuBetheBlochModel.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4SystemOfUnits.hh"
#include "G4UniversalFluctuation.hh"
#include "detail/IonisationFormulas.hh"
#include "detail/ModelsAlongEnergy.hh"

G4MuIonisation::G4MuIonisation(const G4String& name) : G4VEnergyLossProcess(name) {
  SetProcessSubType(fIonisation);
  SetSecondaryParticle(G4Electron::Electron());
}

G4bool G4MuIonisation::IsApplicable(const G4ParticleDefinition& p) {
  return &p == G4MuonPlus::MuonPlus() || &p == G4MuonMinus::MuonMinus();
}

G4double G4MuIonisation::MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*,
                                          G4double cut) {
  // Gives the lowest kinetic energy at which a delta electron of energy cut can be produced, for
  // the stored mass.
  return detail::MinEnergyForTransfer(cut, mass);
}

void G4MuIonisation::InitialiseEnergyLossProcess(const G4ParticleDefinition* part,
                                                 const G4ParticleDefinition*) {
  // Must be set before MinPrimaryEnergy is used, because that method reads mass.
  mass = part->GetPDGMass();
  if (FluctModel() == nullptr) SetFluctModel(new G4UniversalFluctuation);
  // Each slot is filled only if empty, so models the user set earlier win.
  if (EmModel(0) == nullptr) SetEmModel(new G4BraggModel(part));
  if (EmModel(1) == nullptr) SetEmModel(new G4BetheBlochModel(part), 1);
  if (EmModel(2) == nullptr) SetEmModel(new G4MuBetheBlochModel(part), 2);
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // Four edges give three ranges, matching slots 0, 1 and 2 in order as the description below
  // states.
  detail::AddModelsAlongEnergy(
      *this, {parameters->MinKinEnergy(), 0.2 * MeV, 1. * GeV, parameters->MaxKinEnergy()});
}

void G4MuIonisation::ProcessDescription(std::ostream& out) const {
  out << "  Ionisation of muons: Bragg-type stopping below 0.2 MeV, Bethe-Bloch up to 1 GeV and "
         "Bethe-Bloch with radiative corrections above.\n";
  G4VEnergyLossProcess::ProcessDescription(out);
}

/*
 * Handles a stopped negative particle: it picks the capturing element by the Z law, sets the
 * target nucleus and the projectile with its 1s binding, lets the bound-decay model act first and
 * otherwise uses the chosen capture model. The atomic-cascade model then adds its secondaries and
 * local deposit. Bindings are cached per Z for one particle mass and filled in BuildPhysicsTable.
 */
#include "G4HadronStoppingProcess.hh"

#include <ostream>

#include "G4Element.hh"
#include "G4HadFinalState.hh"
#include "G4HadronicInteraction.hh"
#include "G4Material.hh"
#include "G4ParticleDefinition.hh"
#include "G4Track.hh"
#include "detail/MesicAtom.hh"
#include "detail/TargetSelection.hh"

G4HadronStoppingProcess::G4HadronStoppingProcess(const G4String& name)
    : G4HadronicProcess(name, fHadronAtRest) {
  enableAtRestDoIt = true;
  enablePostStepDoIt = false;
  // -1 marks an uncomputed binding.
  fBinding.fill(-1.0);
}

G4bool G4HadronStoppingProcess::IsApplicable(const G4ParticleDefinition& p) {
  // Negative charge and mass above 100 MeV admit mu- and pi- but not the electron.
  return p.GetPDGCharge() < 0.0 && p.GetPDGMass() > 100.0;
}

void G4HadronStoppingProcess::BuildPhysicsTable(const G4ParticleDefinition& p) {
  for (G4HadronicInteraction* model : GetHadronicInteractionList()) model->BuildPhysicsTable(p);
  // The orbits of the elements in use, so that none is computed while tracking.
  for (const G4Element* element : *G4Element::GetElementTable()) {
    const G4int Z = element->GetZasInt();
    if (Z >= 1 && Z < static_cast<G4int>(fBinding.size())) {
      // The cache is keyed by Z alone, so the mass number first used for a Z is the one kept.
      BindingEnergy(&p, Z, detail::SampleMassNumber(element));
    }
  }
}

G4double G4HadronStoppingProcess::BindingEnergy(const G4ParticleDefinition* particle, G4int Z,
                                                G4int A) {
  // The cache belongs to one particle mass; a different particle clears it and later calls refill
  // it lazily.
  if (particle->GetPDGMass() != fBindingMass) {
    fBinding.fill(-1.0);
    fBindingMass = particle->GetPDGMass();
  }
  // Z outside the table gets zero binding.
  if (Z < 1 || Z >= static_cast<G4int>(fBinding.size())) return 0.;
  if (fBinding[Z] < 0.) fBinding[Z] = detail::MesicAtomBinding1s(fBindingMass, Z, A);
  return fBinding[Z];
}

G4double G4HadronStoppingProcess::AtRestGetPhysicalInteractionLength(const G4Track&,
                                                                     G4ForceCondition* condition) {
  *condition = NotForced;
  // Zero length: once the particle stops, the at-rest action happens at once.
  return 0.0;
}

G4VParticleChange* G4HadronStoppingProcess::AtRestDoIt(const G4Track& track, const G4Step&) {
  theTotalResult->Initialize(track);
  const G4Element* element =
      detail::SelectCaptureElement(track.GetMaterial(), track.GetDefinition());
  targetNucleus.SetParameters(detail::SampleMassNumber(element), element->GetZasInt());
  thePro.Initialise(track);
  // Set after Initialise, which zeroes the bound energy.
  thePro.SetBoundEnergy(
      BindingEnergy(track.GetDefinition(), targetNucleus.GetZ_asInt(), targetNucleus.GetA_asInt()));

  G4HadFinalState* result = nullptr;
  if (fBoundDecay != nullptr) {
    result = fBoundDecay->ApplyYourself(thePro, targetNucleus);
    // Any status other than stopAndKill means the decay model left the particle to capture.
    if (result->GetStatusChange() != stopAndKill) result = nullptr;
  }
  if (result == nullptr) {
    G4HadronicInteraction* model =
        ChooseHadronicInteraction(thePro, targetNucleus, track.GetMaterial(), element);
    if (model == nullptr) {
      G4ExceptionDescription message;
      DumpState(track, "AtRestDoIt", message);
      message << "no model of " << GetProcessName() << " applies; the particle is killed";
      G4Exception("G4HadronStoppingProcess::AtRestDoIt()", "had006", JustWarning, message);
      // No model applies: the track is killed with no secondaries.
      theTotalResult->ProposeTrackStatus(fStopAndKill);
      return theTotalResult;
    }
    result = model->ApplyYourself(thePro, targetNucleus);
  }
  // The cascade's secondaries and deposit are added on top of the decay or capture result.
  if (fEmCascade != nullptr) {
    G4HadFinalState* cascade = fEmCascade->ApplyYourself(thePro, targetNucleus);
    for (std::size_t i = 0; i < cascade->GetNumberOfSecondaries(); ++i) {
      result->AddSecondary(*cascade->GetSecondary(i));
    }
    result->SetLocalEnergyDeposit(result->GetLocalEnergyDeposit() +
                                  cascade->GetLocalEnergyDeposit());
    cascade->ClearSecondaries();
  }
  // Forced whatever the model returned, since the particle is gone either way.
  result->SetStatusChange(stopAndKill);
  FillResult(result, track);
  return theTotalResult;
}

void G4HadronStoppingProcess::ProcessDescription(std::ostream& outFile) const {
  outFile << "Capture of a stopped negative particle by an atom and its nucleus; ";
  G4HadronicProcess::ProcessDescription(outFile);
}

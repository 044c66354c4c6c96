/*
 * Stops a track and replaces it with one secondary at the same place and time, moving along the
 * track's direction. In a volume named Zr the secondary is a photon with the kinetic energy plus
 * kPhotonEnergyGain; elsewhere it is a mu- with the same kinetic energy. GetMeanFreePath sets how
 * often this happens from a momentum polynomial in RadiativeMuCapCrossSection and a fixed number
 * density, not from the volume's material. The data set registered in the constructor serves only
 * GetMicroscopicCrossSection.
 */
#include "G4RadiativeMuonCaptureProcess.hh"

#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4Gamma.hh"
#include "G4MuonMinus.hh"
#include "G4ParticleChange.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4VPhysicalVolume.hh"
#include "G4ios.hh"
#include "RadiativeMuCapCrossSection.hh"

namespace {

// The momentum window of the parametrisation (MeV/c, both ends excluded).
const G4double kMinMomentum = 20.0 * MeV;
const G4double kMaxMomentum = 50.0 * MeV;
// Atoms per m3 of the foil, as the experiment's model has it.
const G4double kNumberDensity = 4.125833114092783e28;
// Outside the window: effectively no interaction.
const G4double kNoInteractionPath = 100000.0 * mm;
// The photon carries the muon's kinetic energy and this.
const G4double kPhotonEnergyGain = 3.643 * MeV;

}  // namespace

G4RadiativeMuonCaptureProcess::G4RadiativeMuonCaptureProcess(const G4String& processName)
    : G4HadronicProcess(processName), fCrossSection(new RadiativeMuCapCrossSection) {
  AddDataSet(fCrossSection);
  if (verboseLevel > 0) G4cout << GetProcessName() << " is created " << G4endl;
}

G4bool G4RadiativeMuonCaptureProcess::IsApplicable(const G4ParticleDefinition&) {
  return true;
}

G4double G4RadiativeMuonCaptureProcess::GetMeanFreePath(const G4Track& track, G4double,
                                                        G4ForceCondition*) {
  const G4double kineticEnergy = track.GetKineticEnergy();
  // Momentum from kinetic energy T and mass m is sqrt(T^2 + 2Tm): a muon of 105.66 MeV with T = 5
  // MeV has about 32.9 MeV/c, inside the window.
  const G4double momentum = std::sqrt(kineticEnergy * kineticEnergy +
                                      2 * kineticEnergy * track.GetDynamicParticle()->GetMass());
  // Outside 20 to 50 MeV/c, with both ends excluded, the path is 100 m.
  if (!(momentum > kMinMomentum && momentum < kMaxMomentum)) return kNoInteractionPath;
  const G4double sigma = RadiativeMuCapCrossSection::Polynomial(momentum / MeV);
  G4cout << "momentum " << momentum << " E_kin = " << kineticEnergy << " ARC cross section "
         << sigma << G4endl;
  return 10.0 / (sigma * kNumberDensity) * mm;
}

G4VParticleChange* G4RadiativeMuonCaptureProcess::PostStepDoIt(const G4Track& track,
                                                               const G4Step& step) {
  const G4double kineticEnergy = track.GetKineticEnergy();
  G4cout << "Ekin " << kineticEnergy << G4endl;
  const G4String& volume = step.GetPreStepPoint()->GetPhysicalVolume()->GetName();

  theTotalResult->Initialize(track);
  // Resets the interaction-length counter so that the next step draws a fresh distance for this
  // process.
  ClearNumberOfInteractionLengthLeft();
  theTotalResult->ProposeTrackStatus(fStopAndKill);
  theTotalResult->ProposeEnergy(0.0);
  theTotalResult->SetNumberOfSecondaries(1);

  const G4ThreeVector direction = track.GetMomentumDirection();
  G4DynamicParticle* secondary = nullptr;
  if (volume == "Zr") {
    secondary =
        new G4DynamicParticle(G4Gamma::Definition(), direction, kineticEnergy + kPhotonEnergyGain);
    G4cout << "PHOTON E_kin = " << kineticEnergy + kPhotonEnergyGain << " in " << volume << G4endl;
  } else {
    secondary = new G4DynamicParticle(G4MuonMinus::Definition(), direction, kineticEnergy);
    G4cout << "MUON E_kin = " << kineticEnergy << " in " << volume << G4endl;
  }
  auto* secondaryTrack = new G4Track(secondary, track.GetGlobalTime(), track.GetPosition());
  // Sharing the parent's touchable places the secondary in the volume where the parent stopped.
  secondaryTrack->SetTouchableHandle(track.GetTouchableHandle());
  theTotalResult->AddSecondary(secondaryTrack);
  return theTotalResult;
}

G4double G4RadiativeMuonCaptureProcess::GetMicroscopicCrossSection(
    const G4DynamicParticle* particle, const G4Element* element, G4double temperature) {
  // Zero when the data set does not apply to this particle and element.
  return fCrossSection->IsApplicable(particle, element)
             ? fCrossSection->GetCrossSection(particle, element, temperature)
             : 0.0;
}

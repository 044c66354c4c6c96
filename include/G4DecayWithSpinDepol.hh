// G4DecayWithSpinDepol: the decay of polarised particles (chiefly mu+) with the spin history
// of a stopped muon: a mu+ in the plastic scintillator ("Scintillator") has its spin reversed
// at the times of a Poisson process of mean spacing 2000 ns, so the polarisation decays as
// exp(-t / 1000 ns); in a magnetic field the spin turns about B at the Larmor frequency of the
// muon, omega = -(1 + a_mu) (e / m_mu) q B (e / m_mu = 8.5062e7 rad/s/kG, a_mu = 1.165922e-3,
// CODATA). The polarisation at the decay goes to the decay channels and the particle change; a
// particle without polarisation decays with a random one. The decay itself is G4Decay's.

#ifndef G4DecayWithSpinDepol_hh
#define G4DecayWithSpinDepol_hh

#include "G4Decay.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

class G4Step;
class G4Track;

class G4DecayWithSpinDepol : public G4Decay {
 public:
  explicit G4DecayWithSpinDepol(const G4String& processName = "DecayWithSpin");
  ~G4DecayWithSpinDepol() override = default;

  // The polarisation of the step's track turned about B by the angle omega * deltatime.
  G4ThreeVector Spin_Precession(const G4Step& aStep, G4ThreeVector B, G4double deltatime);
  // A unit vector of random direction.
  G4ThreeVector GetRandomSpin() const;

 protected:
  G4VParticleChange* DecayIt(const G4Track& aTrack, const G4Step& aStep) override;

 private:
  // True when the spin of a mu+ waiting in "Scintillator" was reversed an odd number of times
  // before it decays.
  G4bool ReversedInScintillator(const G4Track& aTrack, const G4Step& aStep) const;
  // The magnetic field at the decay point; zero without a field.
  G4ThreeVector FieldAtDecay(const G4Track& aTrack, const G4Step& aStep) const;
};

#endif

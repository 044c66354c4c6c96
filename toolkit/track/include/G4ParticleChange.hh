// G4ParticleChange: the general particle change: besides the common proposals it carries the
// track's new momentum direction, kinetic energy, polarisation, position, times, mass, charge
// and magnetic moment. Along the step the proposals add to the post-step point what they change
// relative to the pre-step point (so several continuous processes combine); after the step and
// at rest they set the post-step point. Times are kept as the track's local time.
#ifndef G4ParticleChange_hh
#define G4ParticleChange_hh

#include "G4ThreeVector.hh"
#include "G4VParticleChange.hh"
#include "globals.hh"

class G4DynamicParticle;

class G4ParticleChange : public G4VParticleChange {
 public:
  G4ParticleChange() = default;
  ~G4ParticleChange() override = default;

  G4Step* UpdateStepForAlongStep(G4Step* Step) override;
  G4Step* UpdateStepForAtRest(G4Step* Step) override;
  G4Step* UpdateStepForPostStep(G4Step* Step) override;

  void Initialize(const G4Track&) override;

  const G4ThreeVector& GetMomentumDirection() const { return theMomentumDirectionChange; }
  void ProposeMomentumDirection(G4double Px, G4double Py, G4double Pz) {
    theMomentumDirectionChange.set(Px, Py, Pz);
  }
  void ProposeMomentumDirection(const G4ThreeVector& Pfinal) {
    theMomentumDirectionChange = Pfinal;
  }

  const G4ThreeVector& GetPolarization() const { return thePolarizationChange; }
  void ProposePolarization(G4double Px, G4double Py, G4double Pz) {
    thePolarizationChange.set(Px, Py, Pz);
  }
  void ProposePolarization(const G4ThreeVector& finalPoralization) {
    thePolarizationChange = finalPoralization;
  }

  G4double GetEnergy() const { return theEnergyChange; }
  void ProposeEnergy(G4double finalEnergy) { theEnergyChange = finalEnergy; }
  G4double GetVelocity() const { return theVelocityChange; }
  void ProposeVelocity(G4double finalVelocity) {
    theVelocityChange = finalVelocity;
    isVelocityChanged = true;
  }

  G4double GetProperTime() const { return theProperTimeChange; }
  void ProposeProperTime(G4double finalProperTime) { theProperTimeChange = finalProperTime; }
  const G4ThreeVector& GetPosition() const { return thePositionChange; }
  void ProposePosition(G4double x, G4double y, G4double z) { thePositionChange.set(x, y, z); }
  void ProposePosition(const G4ThreeVector& finalPosition) { thePositionChange = finalPosition; }

  void ProposeGlobalTime(G4double t) { theTimeChange = (t - theGlobalTime0) + theLocalTime0; }
  void ProposeLocalTime(G4double t) { theTimeChange = t; }
  G4double GetGlobalTime(G4double timeDelay = 0.) const {
    return theGlobalTime0 + (theTimeChange - theLocalTime0) + timeDelay;
  }
  G4double GetLocalTime(G4double timeDelay = 0.) const { return theTimeChange + timeDelay; }

  G4double GetMass() const { return theMassChange; }
  void ProposeMass(G4double finalMass) { theMassChange = finalMass; }
  G4double GetCharge() const { return theChargeChange; }
  void ProposeCharge(G4double finalCharge) { theChargeChange = finalCharge; }
  G4double GetMagneticMoment() const { return theMagneticMomentChange; }
  void ProposeMagneticMoment(G4double finalMagneticMoment) {
    theMagneticMomentChange = finalMagneticMoment;
  }

  // The track's position moved by the displacement.
  G4ThreeVector GetGlobalPosition(const G4ThreeVector& displacement) const {
    return thePositionChange + displacement;
  }
  // The momentum of the proposed energy and direction for the given mass.
  G4ThreeVector CalcMomentum(G4double energy, G4ThreeVector direction, G4double mass) const;

  using G4VParticleChange::AddSecondary;
  // New tracks at the proposed position and time; the change owns them until collected.
  void AddSecondary(G4DynamicParticle* aSecondary, G4bool IsGoodForTracking = false);
  void AddSecondary(G4DynamicParticle* aSecondary, G4ThreeVector position,
                    G4bool IsGoodForTracking = false);
  void AddSecondary(G4DynamicParticle* aSecondary, G4double time, G4bool IsGoodForTracking = false);

  void DumpInfo() const override;
  G4bool CheckIt(const G4Track&) override;

 protected:
  // Sets the post-step point from the proposals (after the step and at rest).
  G4Step* SetPostStepPoint(G4Step* Step);

  G4ThreeVector theMomentumDirectionChange;
  G4ThreeVector thePolarizationChange;
  G4double theEnergyChange = 0.;
  G4double theVelocityChange = 0.;
  G4bool isVelocityChanged = false;
  G4ThreeVector thePositionChange;
  G4double theGlobalTime0 = 0.;
  G4double theLocalTime0 = 0.;
  G4double theTimeChange = 0.;
  G4double theProperTimeChange = 0.;
  G4double theMassChange = 0.;
  G4double theChargeChange = 0.;
  G4double theMagneticMomentChange = 0.;
};

#endif

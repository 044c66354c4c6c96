// G4StepPoint: the state of a track at one end of a step: position, times (global, local,
// proper), momentum direction and kinetic energy, velocity, polarisation, the volume touched,
// its material, material-cuts couple and sensitive detector, the safety, the step status and
// the process that limited the step ending here. Momentum and energies follow from the kinetic
// energy and the dynamical mass (relativistic kinematics).
#ifndef G4StepPoint_hh
#define G4StepPoint_hh

#include <cfloat>
#include <cmath>

#include "G4PhysicalConstants.hh"
#include "G4StepStatus.hh"
#include "G4ThreeVector.hh"
#include "G4TouchableHandle.hh"
#include "globals.hh"

class G4Material;
class G4MaterialCutsCouple;
class G4VPhysicalVolume;
class G4VProcess;
class G4VSensitiveDetector;
class G4VTouchable;

class G4StepPoint {
 public:
  G4StepPoint() = default;
  ~G4StepPoint() = default;
  G4StepPoint(const G4StepPoint&) = default;
  G4StepPoint& operator=(const G4StepPoint&) = default;

  const G4ThreeVector& GetPosition() const { return fPosition; }
  void SetPosition(const G4ThreeVector& aValue) { fPosition = aValue; }
  void AddPosition(const G4ThreeVector& aValue) { fPosition += aValue; }

  // Time since the event began (ns).
  G4double GetGlobalTime() const { return fGlobalTime; }
  void SetGlobalTime(const G4double aValue) { fGlobalTime = aValue; }
  void AddGlobalTime(const G4double aValue) { fGlobalTime += aValue; }
  // Time since the track was created (ns).
  G4double GetLocalTime() const { return fLocalTime; }
  void SetLocalTime(const G4double aValue) { fLocalTime = aValue; }
  void AddLocalTime(const G4double aValue) { fLocalTime += aValue; }
  // Time in the particle's rest frame since the track was created (ns).
  G4double GetProperTime() const { return fProperTime; }
  void SetProperTime(const G4double aValue) { fProperTime = aValue; }
  void AddProperTime(const G4double aValue) { fProperTime += aValue; }

  const G4ThreeVector& GetMomentumDirection() const { return fMomentumDirection; }
  void SetMomentumDirection(const G4ThreeVector& aValue) { fMomentumDirection = aValue; }
  void AddMomentumDirection(const G4ThreeVector& aValue) { fMomentumDirection += aValue; }
  G4ThreeVector GetMomentum() const {
    return fMomentumDirection * std::sqrt(fKineticEnergy * (fKineticEnergy + 2. * fMass));
  }
  G4double GetTotalEnergy() const { return fKineticEnergy + fMass; }
  G4double GetKineticEnergy() const { return fKineticEnergy; }
  void SetKineticEnergy(const G4double aValue) { fKineticEnergy = aValue; }
  void AddKineticEnergy(const G4double aValue) { fKineticEnergy += aValue; }

  G4double GetVelocity() const { return fVelocity; }
  void SetVelocity(G4double v) { fVelocity = v; }
  G4double GetBeta() const { return fVelocity / CLHEP::c_light; }
  // Lorentz factor; DBL_MAX for a massless particle.
  G4double GetGamma() const { return fMass <= 0. ? DBL_MAX : (fKineticEnergy + fMass) / fMass; }

  G4VPhysicalVolume* GetPhysicalVolume() const;
  const G4VTouchable* GetTouchable() const { return fpTouchable(); }
  const G4TouchableHandle& GetTouchableHandle() const { return fpTouchable; }
  void SetTouchableHandle(const G4TouchableHandle& apValue) { fpTouchable = apValue; }

  G4Material* GetMaterial() const { return fpMaterial; }
  void SetMaterial(G4Material* material) { fpMaterial = material; }
  const G4MaterialCutsCouple* GetMaterialCutsCouple() const { return fpMaterialCutsCouple; }
  void SetMaterialCutsCouple(const G4MaterialCutsCouple* materialCutsCouple) {
    fpMaterialCutsCouple = materialCutsCouple;
  }
  G4VSensitiveDetector* GetSensitiveDetector() const { return fpSensitiveDetector; }
  void SetSensitiveDetector(G4VSensitiveDetector* aValue) { fpSensitiveDetector = aValue; }

  G4double GetSafety() const { return fSafety; }
  void SetSafety(const G4double aValue) { fSafety = aValue; }

  const G4ThreeVector& GetPolarization() const { return fPolarization; }
  void SetPolarization(const G4ThreeVector& aValue) { fPolarization = aValue; }
  void AddPolarization(const G4ThreeVector& aValue) { fPolarization += aValue; }

  G4StepStatus GetStepStatus() const { return fStepStatus; }
  void SetStepStatus(const G4StepStatus aValue) { fStepStatus = aValue; }
  const G4VProcess* GetProcessDefinedStep() const { return fpProcessDefinedStep; }
  void SetProcessDefinedStep(const G4VProcess* aValue) { fpProcessDefinedStep = aValue; }

  G4double GetMass() const { return fMass; }
  void SetMass(G4double value) { fMass = value; }
  // In units of eplus.
  G4double GetCharge() const { return fCharge; }
  void SetCharge(G4double value) { fCharge = value; }
  G4double GetMagneticMoment() const { return fMagneticMoment; }
  void SetMagneticMoment(G4double value) { fMagneticMoment = value; }
  G4double GetWeight() const { return fWeight; }
  void SetWeight(G4double aValue) { fWeight = aValue; }

 private:
  G4ThreeVector fPosition;
  G4double fGlobalTime = 0.;
  G4double fLocalTime = 0.;
  G4double fProperTime = 0.;
  G4ThreeVector fMomentumDirection;
  G4double fKineticEnergy = 0.;
  G4double fVelocity = 0.;
  G4TouchableHandle fpTouchable;
  G4Material* fpMaterial = nullptr;
  const G4MaterialCutsCouple* fpMaterialCutsCouple = nullptr;
  G4VSensitiveDetector* fpSensitiveDetector = nullptr;
  G4double fSafety = 0.;
  G4ThreeVector fPolarization;
  G4StepStatus fStepStatus = fUndefined;
  const G4VProcess* fpProcessDefinedStep = nullptr;
  G4double fMass = 0.;
  G4double fCharge = 0.;
  G4double fMagneticMoment = 0.;
  G4double fWeight = 1.;
};

#endif

// G4VMscModel: base of the multiple-scattering models. A model gives the transport cross
// section 1/lambda_1 (CrossSectionPerVolume, tabulated by the process) and, while stepping:
//  - ComputeTruePathLengthLimit: the true path length allowed for the step, and through its
//    argument the geometrical length the transportation is asked for. The default limits the
//    step by the range factor at the start of a track and in every new volume (fMinimal), and
//    by the safety as well (fUseSafety, fUseSafetyPlus: max(facrange * max(range, lambda_1),
//    facsafety * safety)); fUseDistanceToBoundary also keeps the step within the next boundary
//    seen along the direction (facgeom). A particle whose range is below the safety is never
//    limited.
//  - ComputeGeomPathLength: the mean projection z of the true path t on the initial direction,
//    z = lambda_1 (1 - exp(-t / lambda_1)), lambda_1 taken at the mean energy of the step;
//  - ComputeTrueStepLength: the inverse, for a step the geometry cut short;
//  - SampleScattering: the new direction (proposed to the particle change) and the lateral
//    displacement, which the process keeps within the safety. The default does not scatter.
// The range and dE/dx come from the particle's ionisation tables.
#ifndef G4VMscModel_hh
#define G4VMscModel_hh

#include <cfloat>
#include <iosfwd>

#include "G4MscStepLimitType.hh"
#include "G4PhysicsTable.hh"
#include "G4PhysicsVector.hh"
#include "G4ThreeVector.hh"
#include "G4VEmModel.hh"

class G4Navigator;
class G4ParticleChangeForMSC;
class G4Track;
class G4VEnergyLossProcess;

class G4VMscModel : public G4VEmModel {
 public:
  explicit G4VMscModel(const G4String& nam);
  ~G4VMscModel() override;

  // The true path length of the step; stepLimit comes in as the step the other processes allow
  // and goes out as the geometrical length to transport.
  virtual G4double ComputeTruePathLengthLimit(const G4Track& track, G4double& stepLimit);
  virtual G4double ComputeGeomPathLength(G4double truePathLength);
  virtual G4double ComputeTrueStepLength(G4double geomPathLength);
  // Proposes the scattered direction; returns the lateral displacement (may be zero).
  virtual G4ThreeVector& SampleScattering(const G4ThreeVector& oldDirection, G4double safety);

  // Multiple scattering makes no secondaries.
  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double tmax) override;

  void SetStepLimitType(G4MscStepLimitType val) { steppingAlgorithm = val; }
  void SetLateralDisplasmentFlag(G4bool val) { latDisplasment = val; }
  void SetRangeFactor(G4double val) { facrange = val; }
  void SetGeomFactor(G4double val) { facgeom = val; }
  void SetSkin(G4double val) { skin = val; }
  void SetLambdaLimit(G4double val) { lambdalimit = val; }
  void SetSafetyFactor(G4double val) { facsafety = val; }
  void SetSampleZ(G4bool val) { samplez = val; }

  // The isotropic distance to the nearest boundary (at most limit).
  G4double ComputeSafety(const G4ThreeVector& position, G4double limit = DBL_MAX);
  // The distance to the next boundary along the track's direction (at most limit);
  // presafety receives the safety at the track's position.
  G4double ComputeGeomLimit(const G4Track& track, G4double& presafety, G4double limit);

  G4double GetDEDX(const G4ParticleDefinition* part, G4double kineticEnergy,
                   const G4MaterialCutsCouple* couple);
  G4double GetRange(const G4ParticleDefinition* part, G4double kineticEnergy,
                    const G4MaterialCutsCouple* couple);
  G4double GetEnergy(const G4ParticleDefinition* part, G4double range,
                     const G4MaterialCutsCouple* couple);
  // lambda_1 from the process's table in the current couple (SetCurrentCouple first).
  G4double GetTransportMeanFreePath(const G4ParticleDefinition* part, G4double kinEnergy);

  // Reads the parameters of the particle's family (e+- or muons and hadrons).
  void InitialiseParameters(const G4ParticleDefinition*);
  void DumpParameters(std::ostream& out) const;
  void SetIonisation(G4VEnergyLossProcess* p, const G4ParticleDefinition* part) {
    ionisation = p;
    currentPart = part;
  }
  G4VEnergyLossProcess* GetIonisation() const { return ionisation; }
  G4ParticleChangeForMSC* GetParticleChangeForMSC(const G4ParticleDefinition* p = nullptr);

 protected:
  G4double facrange = 0.04;
  G4double facgeom = 2.5;
  G4double facsafety = 0.6;
  G4double skin = 1.0;
  G4double dtrl = 0.05;
  G4double lambdalimit;
  G4double geomMin;
  G4double geomMax;
  G4ThreeVector fDisplacement;
  G4MscStepLimitType steppingAlgorithm = fUseSafety;
  G4bool samplez = false;
  G4bool latDisplasment = true;

  // State of the current step, for the conversions.
  const G4ParticleDefinition* currentPart = nullptr;
  G4double currentKinEnergy = 0.;
  G4double currentRange = 0.;
  G4double lambda0 = 0.;
  G4double tPathLength = 0.;
  G4double zPathLength = 0.;
  // The step limit of the current volume (fMinimal, fUseSafety...), kept from step to step.
  G4double tlimit = DBL_MAX;

 private:
  G4VEnergyLossProcess* Ionisation(const G4ParticleDefinition* part);

  G4VEnergyLossProcess* ionisation = nullptr;
  G4Navigator* navigator = nullptr;
};

#endif

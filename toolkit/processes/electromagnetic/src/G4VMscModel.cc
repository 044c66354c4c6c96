/*
 * Provides the shared stepping behaviour of multiple-scattering models. It reads step-limit
 * settings for e+/e- or for other particles, picks a true path-length limit for each step from the
 * range, the transport mean free path and the geometry, and converts between true and geometric
 * path lengths. Range, dE/dx and energy come from the particle's energy-loss process, and the
 * transport mean free path comes from a shared cross-section table. Within a step,
 * ComputeTruePathLengthLimit sets currentRange, lambda0 and tPathLength; ComputeGeomPathLength
 * then sets zPathLength, and ComputeTrueStepLength reads all of these, so the calls must run in
 * that order. tlimit carries over between steps and is recomputed only when the track enters a new
 * volume.
 */
#include "G4VMscModel.hh"

#include <cmath>
#include <ostream>

#include "G4EmParameters.hh"
#include "G4LossTableManager.hh"
#include "G4Navigator.hh"
#include "G4ParticleChangeForMSC.hh"
#include "G4ParticleDefinition.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4TransportationManager.hh"
#include "G4VEnergyLossProcess.hh"

// These defaults hold until InitialiseParameters replaces lambdalimit; geomMin is the smallest
// path length that is treated as a real step.
G4VMscModel::G4VMscModel(const G4String& nam)
    : G4VEmModel(nam), lambdalimit(1. * mm), geomMin(0.05 * nm), geomMax(1.e50 * mm) {
  SetLowEnergyLimit(10. * eV);
}

G4VMscModel::~G4VMscModel() = default;

void G4VMscModel::InitialiseParameters(const G4ParticleDefinition* part) {
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // The particle counts as e+/e- when its mass is within 1 keV of the electron mass, so a muon at
  // about 105.7 MeV takes the mu/hadron settings.
  const G4bool lepton = std::abs(part->GetPDGMass() - electron_mass_c2) < keV;
  facrange = lepton ? parameters->MscRangeFactor() : parameters->MscMuHadRangeFactor();
  steppingAlgorithm = lepton ? parameters->MscStepLimitType() : parameters->MscMuHadStepLimitType();
  latDisplasment =
      lepton ? parameters->LateralDisplacement() : parameters->MuHadLateralDisplacement();
  facgeom = parameters->MscGeomFactor();
  facsafety = parameters->MscSafetyFactor();
  skin = parameters->MscSkin();
  lambdalimit = parameters->MscLambdaLimit();
  SetPolarAngleLimit(parameters->MscThetaLimit());
  // The tracking navigator gives safeties and boundary distances; when it is null, ComputeSafety
  // and ComputeGeomLimit fall back to values that do not use the geometry.
  navigator = G4TransportationManager::GetTransportationManager()->GetNavigatorForTracking();
}

void G4VMscModel::DumpParameters(std::ostream& out) const {
  // The step-limit type is used directly as an index, so this array must follow the order of the
  // enumeration.
  static const char* names[] = {"Minimal", "UseSafety", "UseSafetyPlus", "UseDistanceToBoundary"};
  out << "      StepLim=" << names[steppingAlgorithm] << " Rfact=" << facrange
      << " Gfact=" << facgeom << " Sfact=" << facsafety << " DistToBoundary? "
      << (steppingAlgorithm == fUseDistanceToBoundary) << " Skin=" << skin
      << " Llim=" << lambdalimit / mm << " mm\n";
}

// The particle argument is ignored, and the cast assumes that pParticleChange was set to a
// G4ParticleChangeForMSC.
G4ParticleChangeForMSC* G4VMscModel::GetParticleChangeForMSC(const G4ParticleDefinition*) {
  return static_cast<G4ParticleChangeForMSC*>(pParticleChange);
}

// Multiple scattering makes no secondaries, so this is empty.
void G4VMscModel::SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                                    const G4DynamicParticle*, G4double, G4double) {}

G4double G4VMscModel::ComputeSafety(const G4ThreeVector& position, G4double limit) {
  // Zero safety means the particle may leave the volume at once.
  if (navigator == nullptr) return 0.;
  return navigator->ComputeSafety(position, limit, true);
}

G4double G4VMscModel::ComputeGeomLimit(const G4Track& track, G4double& presafety, G4double limit) {
  if (navigator == nullptr) return limit;
  // ComputeStep also refreshes presafety through the reference, and it returns the distance to the
  // next boundary along the direction, searched up to limit.
  return navigator->ComputeStep(track.GetPosition(), track.GetMomentumDirection(), limit,
                                presafety);
}

G4VEnergyLossProcess* G4VMscModel::Ionisation(const G4ParticleDefinition* part) {
  // The tables of the energy-loss processes may be built after this model's.
  if (ionisation == nullptr || !ionisation->TablesAreBuilt()) {
    ionisation = G4LossTableManager::Instance()->GetEnergyLossProcess(part);
  }
  return ionisation;
}

// If there is no energy-loss process, these return dE/dx 0, an unlimited range of DBL_MAX and an
// energy of 0.
G4double G4VMscModel::GetDEDX(const G4ParticleDefinition* part, G4double kineticEnergy,
                              const G4MaterialCutsCouple* couple) {
  G4VEnergyLossProcess* p = Ionisation(part);
  return p != nullptr ? p->GetDEDX(kineticEnergy, couple) : 0.;
}

G4double G4VMscModel::GetRange(const G4ParticleDefinition* part, G4double kineticEnergy,
                               const G4MaterialCutsCouple* couple) {
  G4VEnergyLossProcess* p = Ionisation(part);
  return p != nullptr ? p->GetRange(kineticEnergy, couple) : DBL_MAX;
}

G4double G4VMscModel::GetEnergy(const G4ParticleDefinition* part, G4double range,
                                const G4MaterialCutsCouple* couple) {
  G4VEnergyLossProcess* p = Ionisation(part);
  return p != nullptr ? p->GetKineticEnergy(range, couple) : 0.;
}

// The table holds inverse transport lengths per couple, and the result is their reciprocal; for
// example, a value of 0.5/mm gives 2 mm. It returns DBL_MAX when there is no table, no couple or
// no positive value.
G4double G4VMscModel::GetTransportMeanFreePath(const G4ParticleDefinition*, G4double kinEnergy) {
  if (xSectionTable == nullptr || CurrentCouple() == nullptr) return DBL_MAX;
  const G4double cross =
      (*xSectionTable)[static_cast<std::size_t>(CurrentCouple()->GetIndex())]->Value(kinEnergy);
  return cross > 0. ? 1. / cross : DBL_MAX;
}

// On entry, stepLimit is the proposed true step. On exit, it holds the geometric length that
// matches the returned true path length.
G4double G4VMscModel::ComputeTruePathLengthLimit(const G4Track& track, G4double& stepLimit) {
  const G4MaterialCutsCouple* couple = track.GetMaterialCutsCouple();
  SetCurrentCouple(couple);
  currentKinEnergy = track.GetKineticEnergy();
  currentRange = GetRange(currentPart, currentKinEnergy, couple);
  lambda0 = GetTransportMeanFreePath(currentPart, currentKinEnergy);
  tPathLength = std::min(stepLimit, currentRange);

  const G4StepPoint* pre =
      track.GetStep() != nullptr ? track.GetStep()->GetPreStepPoint() : nullptr;
  // Step limits are recomputed only on the first step, when there is no step record, or right
  // after crossing a boundary.
  const G4bool newVolume =
      track.GetCurrentStepNumber() <= 1 || pre == nullptr || pre->GetStepStatus() == fGeomBoundary;
  if (steppingAlgorithm == fMinimal) {
    // For example, facrange 0.04, a range of 10 mm and lambda0 of 2 mm give tlimit = 0.04 * 10 =
    // 0.4 mm.
    if (newVolume) tlimit = std::max(facrange * std::max(currentRange, lambda0), geomMin);
    tPathLength = std::min(tPathLength, tlimit);
  } else {
    G4double presafety = ComputeSafety(track.GetPosition(), currentRange);
    // A particle that cannot leave the safety sphere needs no limit.
    if (currentRange < presafety) {
      stepLimit = ComputeGeomPathLength(tPathLength);
      return tPathLength;
    }
    if (newVolume) {
      // Continuing that example with facsafety 0.6 and a safety of 1 mm gives max(0.4, 0.6) = 0.6
      // mm, so the limit is never below a fraction of the safety.
      tlimit = std::max(facrange * std::max(currentRange, lambda0), facsafety * presafety);
      if (steppingAlgorithm == fUseDistanceToBoundary) {
        const G4double distance = ComputeGeomLimit(track, presafety, currentRange);
        // The limit is cut only when a boundary lies within the range. For example, a distance of
        // 2.5 mm with facgeom 2.5 gives 1 mm + geomMin.
        if (distance < currentRange) tlimit = std::min(tlimit, distance / facgeom + geomMin);
      }
      // This floor keeps tlimit from shrinking to zero near boundaries.
      tlimit = std::max(tlimit, geomMin);
    }
    tPathLength = std::min(tPathLength, tlimit);
    if (steppingAlgorithm == fUseSafetyPlus) {
      // UseSafetyPlus adds one more cap of the safety share plus tlimit.
      tPathLength = std::min(tPathLength, std::max(facsafety * presafety, geomMin) + tlimit);
    }
  }
  stepLimit = ComputeGeomPathLength(tPathLength);
  return tPathLength;
}

// The mean displacement along the start direction is z = lambda(1 - exp(-t/lambda)). For example,
// t = 1 mm and lambda = 2 mm give z = 2 * (1 - e^-0.5) ≈ 0.787 mm. For x below 1e-6, the series
// form avoids loss of precision. With no usable lambda, or a step below geomMin, z is set equal to
// t.
G4double G4VMscModel::ComputeGeomPathLength(G4double truePathLength) {
  tPathLength = truePathLength;
  zPathLength = truePathLength;
  if (lambda0 <= 0. || lambda0 == DBL_MAX || truePathLength < geomMin) return zPathLength;
  // lambda_1 at the mean energy of the step when the particle loses a noticeable part of it.
  G4double lambda = lambda0;
  // The mid-step energy is found from the range left after half the true step; if its lambda is
  // not finite and positive, lambda0 is kept.
  if (truePathLength > dtrl * currentRange && currentPart != nullptr) {
    const G4double midEnergy =
        GetEnergy(currentPart, currentRange - 0.5 * truePathLength, CurrentCouple());
    const G4double midLambda = GetTransportMeanFreePath(currentPart, midEnergy);
    if (midLambda > 0. && midLambda < DBL_MAX) lambda = midLambda;
  }
  const G4double x = truePathLength / lambda;
  zPathLength = x < 1.e-6 ? truePathLength * (1. - 0.5 * x) : lambda * (1. - std::exp(-x));
  // Storing the lambda used here lets ComputeTrueStepLength invert with the same value.
  lambda0 = lambda;
  return zPathLength;
}

G4double G4VMscModel::ComputeTrueStepLength(G4double geomPathLength) {
  // The step was not cut by the geometry: the true length chosen stands.
  if (geomPathLength >= zPathLength || lambda0 <= 0. || lambda0 == DBL_MAX) return tPathLength;
  // This is the inverse t = -lambda ln(1 - z/lambda). For example, z = 0.5 mm and lambda = 2 mm
  // give x = 0.25 and t ≈ 0.575 mm. When x is 1 or more, the log has no finite value, so the
  // planned tPathLength is used. The result is always clamped to lie between z and tPathLength.
  const G4double x = geomPathLength / lambda0;
  const G4double t = x < 1.e-6 ? geomPathLength * (1. + 0.5 * x)
                     : x < 1.  ? -lambda0 * std::log(1. - x)
                               : tPathLength;
  return std::max(geomPathLength, std::min(t, tPathLength));
}

G4ThreeVector& G4VMscModel::SampleScattering(const G4ThreeVector&, G4double) {
  // The base model gives no displacement and leaves the direction unchanged; the returned
  // reference is to a member, which the next call overwrites.
  fDisplacement.set(0., 0., 0.);
  return fDisplacement;
}

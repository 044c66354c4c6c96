/*
 * Models multiple scattering of a charged particle over one step. It converts between the true
 * path length and the straight geometric length, and samples the new direction and an optional
 * lateral displacement. Initialise builds one transport cross-section object per material, cached
 * by material pointer and reached per couple index. In each step ComputeGeomPathLength runs first
 * and stores tPathLength, zPathLength and fAlpha. ComputeTrueStepLength may then shorten these
 * after the geometry limits the step, and SampleScattering reads all three with the inherited
 * lambda0, currentRange and current particle state.
 */
#include "G4UrbanMscModel.hh"

#include <algorithm>
#include <cmath>

#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ParticleChangeForMSC.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4ProductionCutsTable.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"
#include "detail/MscFormulas.hh"
#include "detail/MscPathLength.hh"
#include "detail/UrbanMscSampler.hh"

namespace {

// p beta c of a particle of the mass at the kinetic energy.
G4double PBeta(G4double kineticEnergy, G4double mass) {
  // From (pc)^2 = T(T + 2m) and beta = pc/E with E = T + m; for example T = m gives 3m^2 / 2m =
  // 1.5 m.
  return kineticEnergy * (kineticEnergy + 2. * mass) / (kineticEnergy + mass);
}

}  // namespace

G4UrbanMscModel::G4UrbanMscModel(const G4String& nam) : G4VMscModel(nam) {}

G4UrbanMscModel::~G4UrbanMscModel() = default;

void G4UrbanMscModel::Initialise(const G4ParticleDefinition* particle, const G4DataVector&) {
  fParticleChange = GetParticleChangeForMSC(particle);
  // Transport objects carry the particle's mass and charge, so a new particle empties the cache;
  // the loop below then re-points every couple entry into the rebuilt cache.
  if (particle != fParticle) fTransport.clear();
  fParticle = particle;
  const G4ProductionCutsTable* table = G4ProductionCutsTable::GetProductionCutsTable();
  fTransportOfCouple.assign(table->GetTableSize(), nullptr);
  for (std::size_t i = 0; i < table->GetTableSize(); ++i) {
    fTransportOfCouple[i] =
        &TransportOf(*table->GetMaterialCutsCouple(static_cast<G4int>(i))->GetMaterial(), particle);
  }
}

const detail::WentzelTransport& G4UrbanMscModel::TransportOf(const G4Material& material,
                                                             const G4ParticleDefinition* particle) {
  // Keyed only by material: the particle is used only when the entry is first made.
  auto found = fTransport.find(&material);
  if (found == fTransport.end()) {
    found = fTransport
                .emplace(&material,
                         std::make_unique<detail::WentzelTransport>(
                             material, particle->GetPDGMass(), particle->GetPDGCharge() / eplus))
                .first;
  }
  return *found->second;
}

G4double G4UrbanMscModel::CrossSectionPerVolume(const G4Material* material,
                                                const G4ParticleDefinition* particle,
                                                G4double kineticEnergy, G4double, G4double) {
  return TransportOf(*material, particle).PerVolume(kineticEnergy).first;
}

G4double G4UrbanMscModel::EnergyAfter(G4double truePath) {
  // A path reaching the range leaves no energy; otherwise GetEnergy is asked for what remains,
  // e.g. range 10 mm and path 4 mm ask for 6 mm.
  if (truePath >= currentRange) return 0.;
  return GetEnergy(currentPart, currentRange - truePath, CurrentCouple());
}

G4double G4UrbanMscModel::ComputeGeomPathLength(G4double truePathLength) {
  tPathLength = truePathLength;
  zPathLength = truePathLength;
  fAlpha = 0.;
  // fAlpha is zeroed before this exit, so later calls in the step never see a slope from an
  // earlier step.
  if (!(lambda0 > 0. && lambda0 < DBL_MAX) || truePathLength < geomMin) return zPathLength;
  // lambda_1 falls with the energy lost, faster towards the end of the range: the line through
  // its value half way follows it better than the chord to the end. Below a small loss it is
  // taken as constant.
  if (truePathLength > dtrl * currentRange) {
    const G4double lambdaMid =
        GetTransportMeanFreePath(currentPart, EnergyAfter(0.5 * truePathLength));
    // Models lambda_1(s) = lambda0 (1 - fAlpha s) through the half-way value: lambda0 = 1 mm, step
    // 2 mm and lambdaMid = 0.8 mm give fAlpha = 0.2 per mm; a midpoint value not below lambda0
    // keeps fAlpha at zero.
    if (lambdaMid < lambda0) fAlpha = (1. - lambdaMid / lambda0) / (0.5 * truePathLength);
  }
  zPathLength =
      detail::MscPathLength(lambda0, fAlpha, currentRange).GeometricLength(truePathLength);
  return zPathLength;
}

// Reads zPathLength, tPathLength and fAlpha from ComputeGeomPathLength of the same step; a
// shortened step updates both lengths for SampleScattering.
G4double G4UrbanMscModel::ComputeTrueStepLength(G4double geomStepLength) {
  // A step not cut short by the geometry keeps its true length.
  if (geomStepLength >= zPathLength || !(lambda0 > 0. && lambda0 < DBL_MAX)) return tPathLength;
  tPathLength = detail::MscPathLength(lambda0, fAlpha, tPathLength).TrueLength(geomStepLength);
  zPathLength = geomStepLength;
  return tPathLength;
}

G4double G4UrbanMscModel::ComputeTheta0(G4double truePathLength, G4double kineticEnergy) {
  const G4double mass = currentPart->GetPDGMass();
  // EnergyAfter gives zero at the end of the range, so the end energy is floored at 1% of the
  // start to keep its p beta c above zero; beta2 is (pc/E)^2, e.g. 0.75 for T = m.
  const G4double endEnergy = std::max(EnergyAfter(truePathLength), 0.01 * kineticEnergy);
  const G4double totalEnergy = kineticEnergy + mass;
  const G4double beta2 = kineticEnergy * (kineticEnergy + 2. * mass) / (totalEnergy * totalEnergy);
  return detail::HighlandTheta0(truePathLength, CurrentCouple()->GetMaterial()->GetRadlen(),
                                PBeta(kineticEnergy, mass), PBeta(endEnergy, mass),
                                currentPart->GetPDGCharge() / eplus, beta2);
}

G4ThreeVector& G4UrbanMscModel::SampleScattering(const G4ThreeVector& oldDirection, G4double) {
  fDisplacement.set(0., 0., 0.);
  if (!(lambda0 > 0. && lambda0 < DBL_MAX) || tPathLength <= 0.) return fDisplacement;
  const detail::TransportCrossSections sigma =
      fTransportOfCouple[static_cast<std::size_t>(CurrentCouple()->GetIndex())]->PerVolume(
          currentKinEnergy);
  detail::MscStep step;
  step.truePath = tPathLength;
  step.geometricPath = zPathLength;
  step.lambda0 = lambda0;
  step.alpha = fAlpha;
  // A non-positive first cross section falls back to 3, which also avoids dividing by zero.
  step.kappa = sigma.first > 0. ? sigma.second / sigma.first : 3.;
  step.theta0 = ComputeTheta0(tPathLength, currentKinEnergy);
  const detail::MscDeflection deflection =
      detail::UrbanMscSampler::Sample(step, oldDirection, *G4Random::getTheEngine());
  fParticleChange->ProposeMomentumDirection(deflection.direction);
  // The direction is always proposed; the displacement is returned only when latDisplasment is
  // set, and the returned reference is overwritten by the next call.
  if (latDisplasment) fDisplacement = deflection.displacement;
  return fDisplacement;
}

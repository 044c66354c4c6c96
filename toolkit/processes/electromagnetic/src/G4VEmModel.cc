/*
 * Base behaviour shared by electromagnetic interaction models: defaults that mostly return zero or
 * do nothing, plus the choice of a target element or isotope. CrossSectionPerVolume sums per-atom
 * cross sections weighted by atom densities and leaves the running sums in xsec, which
 * SelectByPartialCrossSections then samples. InitialiseElementSelectors builds a selector for each
 * couple whose material has several elements. SelectTargetAtom uses that selector and falls back
 * to the running-sum method when there is none. The model owns its selectors and angular model,
 * and its cross-section table when that is marked local; it stays registered with the loss-table
 * manager for its lifetime.
 */
#include "G4VEmModel.hh"

#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4EmParameters.hh"
#include "G4LossTableManager.hh"
#include "G4ParticleChangeForGamma.hh"
#include "G4ParticleChangeForLoss.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicsTable.hh"
#include "G4ProductionCutsTable.hh"
#include "G4SystemOfUnits.hh"
#include "G4VEmAngularDistribution.hh"
#include "Randomize.hh"

// Applies from 0.1 keV to 100 TeV with a polar-angle limit of pi by default; 1/eplus is kept so
// charges convert by multiplication.
G4VEmModel::G4VEmModel(const G4String& nam)
    : inveplus(1. / eplus),
      name(nam),
      lowLimit(0.1 * keV),
      highLimit(100. * TeV),
      polarAngleLimit(CLHEP::pi) {
  G4LossTableManager::Instance()->Register(this);
}

// Frees the selectors and angular model it owns, but the cross-section table only when it was
// marked local.
G4VEmModel::~G4VEmModel() {
  DeleteElementSelectors();
  delete anglModel;
  if (localTable && xSectionTable != nullptr) {
    xSectionTable->clearAndDestroy();
    delete xSectionTable;
  }
  G4LossTableManager::Instance()->DeRegister(this);
}

// Clearing selectorOfCouple too keeps it from pointing at deleted selectors.
void G4VEmModel::DeleteElementSelectors() {
  for (G4EmElementSelector* selector : elmSelectors) delete selector;
  elmSelectors.clear();
  selectorOfCouple.clear();
}

// These hooks and the defaults below do nothing or return zero; a model overrides what it
// provides.
void G4VEmModel::InitialiseLocal(const G4ParticleDefinition*, G4VEmModel*) {}
void G4VEmModel::InitialiseForMaterial(const G4ParticleDefinition*, const G4Material*) {}
void G4VEmModel::InitialiseForElement(const G4ParticleDefinition*, G4int) {}

G4double G4VEmModel::ComputeDEDXPerVolume(const G4Material*, const G4ParticleDefinition*, G4double,
                                          G4double) {
  return 0.0;
}

G4double G4VEmModel::CrossSectionPerVolume(const G4Material* material,
                                           const G4ParticleDefinition* particle,
                                           G4double kineticEnergy, G4double cutEnergy,
                                           G4double maxEnergy) {
  SetupForMaterial(particle, material, kineticEnergy);
  const G4double* densities = material->GetVecNbOfAtomsPerVolume();
  const std::size_t n = material->GetNumberOfElements();
  // xsec only grows, so it may be longer than n; only its first n entries belong to this material.
  if (xsec.size() < n) xsec.resize(n);
  G4double cross = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    cross += densities[i] * ComputeCrossSectionPerAtom(particle,
                                                       material->GetElement(static_cast<G4int>(i)),
                                                       kineticEnergy, cutEnergy, maxEnergy);
    // Running sums, not per-element values: densities 1 and 2 with per-atom values 3 and 1 give
    // xsec = {3, 5}.
    xsec[i] = cross;
  }
  return cross;
}

G4double G4VEmModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double, G4double,
                                                G4double, G4double, G4double) {
  return 0.0;
}

G4double G4VEmModel::ChargeSquareRatio(const G4Track& track) {
  return GetChargeSquareRatio(track.GetParticleDefinition(), track.GetMaterial(),
                              track.GetKineticEnergy());
}

// Charge in units of eplus, squared: 4 for an alpha; material and energy are ignored.
G4double G4VEmModel::GetChargeSquareRatio(const G4ParticleDefinition* particle, const G4Material*,
                                          G4double) {
  const G4double q = particle->GetPDGCharge() * inveplus;
  return q * q;
}

G4double G4VEmModel::GetParticleCharge(const G4ParticleDefinition* particle, const G4Material*,
                                       G4double) {
  return particle->GetPDGCharge();
}

void G4VEmModel::StartTracking(G4Track*) {}

void G4VEmModel::CorrectionsAlongStep(const G4MaterialCutsCouple*, const G4DynamicParticle*,
                                      const G4double&, G4double&) {}

G4double G4VEmModel::Value(const G4MaterialCutsCouple* couple, const G4ParticleDefinition* particle,
                           G4double kineticEnergy) {
  // SetCurrentCouple runs first; the cross section for pBaseMaterial is then taken with zero cut
  // and no upper limit, and scaled by pFactor.
  SetCurrentCouple(couple);
  return pFactor * CrossSectionPerVolume(pBaseMaterial, particle, kineticEnergy, 0.0, DBL_MAX);
}

G4double G4VEmModel::MinPrimaryEnergy(const G4Material*, const G4ParticleDefinition*, G4double) {
  return 0.0;
}

G4double G4VEmModel::MinEnergyCut(const G4ParticleDefinition*, const G4MaterialCutsCouple*) {
  return 0.0;
}

void G4VEmModel::SetupForMaterial(const G4ParticleDefinition*, const G4Material*, G4double) {}

void G4VEmModel::DefineForRegion(const G4Region*) {}

void G4VEmModel::ModelDescription(std::ostream& outFile) const {
  outFile << "The description for this model has not been written yet.\n";
}

G4double G4VEmModel::MaxSecondaryEnergy(const G4ParticleDefinition*, G4double kineticEnergy) {
  return kineticEnergy;
}

G4double G4VEmModel::MaxSecondaryKinEnergy(const G4DynamicParticle* dynParticle) {
  return MaxSecondaryEnergy(dynParticle->GetParticleDefinition(), dynParticle->GetKineticEnergy());
}

void G4VEmModel::InitialiseElementSelectors(const G4ParticleDefinition* particle,
                                            const G4DataVector& cuts) {
  DeleteElementSelectors();
  const G4ProductionCutsTable* table = G4ProductionCutsTable::GetProductionCutsTable();
  const std::size_t numOfCouples = table->GetTableSize();
  // One slot per couple, null where no selector is built, so lookup by couple index needs no
  // search.
  selectorOfCouple.assign(numOfCouples, nullptr);
  const G4EmParameters* parameters = G4EmParameters::Instance();
  G4int maxElements = 1;
  for (std::size_t i = 0; i < numOfCouples; ++i) {
    const G4MaterialCutsCouple* couple = table->GetMaterialCutsCouple(static_cast<G4int>(i));
    const G4Material* material = couple->GetMaterial();
    maxElements = std::max(maxElements, static_cast<G4int>(material->GetNumberOfElements()));
    // Single-element materials need no selector but still count towards maxElements.
    if (material->GetNumberOfElements() < 2) continue;
    const G4double cut = i < cuts.size() ? cuts[i] : 0.0;
    const G4double emin = std::max(lowLimit, MinPrimaryEnergy(material, particle, cut));
    // emax is at least ten times emin, so the table spans a decade or more.
    const G4double emax = std::max(highLimit, 10. * emin);
    // A third of the usual bin density and never fewer than 3: 0.1 keV to 100 TeV is 12 decades,
    // so 7 bins per decade give 28 bins.
    const G4int bins = std::max(
        3, static_cast<G4int>(parameters->NumberOfBinsPerDecade() * std::log10(emax / emin) / 3.));
    auto* selector = new G4EmElementSelector(this, material, bins, emin, emax);
    selector->Initialise(particle, cut);
    elmSelectors.push_back(selector);
    selectorOfCouple[i] = selector;
  }
  // Selection without a table (materials met later) reuses this room.
  xsec.resize(static_cast<std::size_t>(maxElements));
}

// Takes over the given selectors: this model's own are deleted, and the source vector is emptied
// so only this model deletes them; null or its own vector changes nothing. selectorOfCouple is
// left empty, so SelectTargetAtom then uses partial cross sections.
void G4VEmModel::SetElementSelectors(std::vector<G4EmElementSelector*>* selectors) {
  if (selectors == nullptr || selectors == &elmSelectors) return;
  DeleteElementSelectors();
  elmSelectors = *selectors;
  selectors->clear();
}

const G4Element* G4VEmModel::SelectTargetAtom(const G4MaterialCutsCouple* couple,
                                              const G4ParticleDefinition* particle,
                                              G4double kineticEnergy, G4double logKineticEnergy,
                                              G4double cutEnergy, G4double maxEnergy) {
  const G4Material* material = couple->GetMaterial();
  const auto index = static_cast<std::size_t>(couple->GetIndex());
  // Order of choice: the only element, else the couple's selector, else sampling from running sums
  // computed now.
  if (material->GetNumberOfElements() == 1) {
    fCurrentElement = material->GetElement(0);
  } else if (index < selectorOfCouple.size() && selectorOfCouple[index] != nullptr) {
    fCurrentElement = selectorOfCouple[index]->SelectRandomAtom(kineticEnergy, logKineticEnergy);
  } else {
    fCurrentElement =
        SelectByPartialCrossSections(material, particle, kineticEnergy, cutEnergy, maxEnergy);
  }
  return fCurrentElement;
}

const G4Element* G4VEmModel::SelectRandomAtom(const G4MaterialCutsCouple* couple,
                                              const G4ParticleDefinition* particle,
                                              G4double kineticEnergy, G4double cutEnergy,
                                              G4double maxEnergy) {
  return SelectTargetAtom(couple, particle, kineticEnergy, G4Log(kineticEnergy), cutEnergy,
                          maxEnergy);
}

const G4Element* G4VEmModel::SelectRandomAtom(const G4Material* material,
                                              const G4ParticleDefinition* particle,
                                              G4double kineticEnergy, G4double cutEnergy,
                                              G4double maxEnergy) {
  fCurrentElement =
      material->GetNumberOfElements() == 1
          ? material->GetElement(0)
          : SelectByPartialCrossSections(material, particle, kineticEnergy, cutEnergy, maxEnergy);
  return fCurrentElement;
}

// Calls the base CrossSectionPerVolume explicitly because that version fills xsec. Picks the first
// element whose running sum reaches x: with xsec = {3, 5} and x = 4, the second; the last element
// takes any x beyond the checked sums.
const G4Element* G4VEmModel::SelectByPartialCrossSections(const G4Material* material,
                                                          const G4ParticleDefinition* particle,
                                                          G4double kineticEnergy,
                                                          G4double cutEnergy, G4double maxEnergy) {
  const std::size_t n = material->GetNumberOfElements();
  const G4double cross =
      G4VEmModel::CrossSectionPerVolume(material, particle, kineticEnergy, cutEnergy, maxEnergy);
  const G4double x = G4UniformRand() * cross;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (x <= xsec[i]) return material->GetElement(static_cast<G4int>(i));
  }
  return material->GetElement(static_cast<G4int>(n - 1));
}

// x is uniform up to the total atom density, and each element's density is subtracted in turn:
// densities 1 and 3 with u = 0.5 give x = 2, then 1, so the last element is chosen.
G4int G4VEmModel::SelectRandomAtomNumber(const G4Material* material) {
  // By atom density.
  const std::size_t n = material->GetNumberOfElements();
  const G4double* densities = material->GetVecNbOfAtomsPerVolume();
  G4double x = G4UniformRand() * material->GetTotNbOfAtomsPerVolume();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    x -= densities[i];
    if (x <= 0.) {
      fCurrentElement = material->GetElement(static_cast<G4int>(i));
      return fCurrentElement->GetZasInt();
    }
  }
  fCurrentElement = material->GetElement(static_cast<G4int>(n - 1));
  return fCurrentElement->GetZasInt();
}

G4int G4VEmModel::SelectIsotopeNumber(const G4Element* element) {
  // The nucleon number of an isotope picked by abundance.
  const std::size_t n = element->GetNumberOfIsotopes();
  // An element with no isotopes listed gives its N rounded to the nearest integer.
  if (n == 0) return static_cast<G4int>(element->GetN() + 0.5);
  const G4double* abundances = element->GetRelativeAbundanceVector();
  G4double x = G4UniformRand();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    x -= abundances[i];
    // Same subtraction over relative abundances; whatever is left after the loop goes to the last
    // isotope.
    if (x <= 0.) return element->GetIsotope(static_cast<G4int>(i))->GetN();
  }
  return element->GetIsotope(static_cast<G4int>(n - 1))->GetN();
}

// Null arguments keep what is already set.
void G4VEmModel::SetParticleChange(G4VParticleChange* p, G4VEmFluctuationModel* f) {
  if (p != nullptr && pParticleChange != p) pParticleChange = p;
  if (f != nullptr) flucModel = f;
}

// The old table is freed only if it was local and is being replaced; isLocal decides whether the
// new one is owned.
void G4VEmModel::SetCrossSectionTable(G4PhysicsTable* table, G4bool isLocal) {
  if (xSectionTable != table && localTable && xSectionTable != nullptr) {
    xSectionTable->clearAndDestroy();
    delete xSectionTable;
  }
  xSectionTable = table;
  localTable = isLocal;
}

// Takes ownership of p; setting the current model again does not delete it.
void G4VEmModel::SetAngularDistribution(G4VEmAngularDistribution* p) {
  if (p != anglModel) {
    delete anglModel;
    anglModel = p;
  }
}

// An unchecked cast, valid only if the particle change set earlier has this type.
G4ParticleChangeForLoss* G4VEmModel::GetParticleChangeForLoss() {
  return static_cast<G4ParticleChangeForLoss*>(pParticleChange);
}

G4ParticleChangeForGamma* G4VEmModel::GetParticleChangeForGamma() {
  return static_cast<G4ParticleChangeForGamma*>(pParticleChange);
}

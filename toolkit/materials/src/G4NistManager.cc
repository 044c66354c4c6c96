/*
 * Provides element data by Z from a fixed NIST record array and builds NIST elements and materials
 * on request, reusing any already registered. Element lookups go through ElementRecord, which
 * accepts Z from 1 to kNistMaxZ. Built elements are flagged as natural so that FindElement finds
 * them again. FindOrBuildMaterial searches the global material table by name first and only then
 * calls BuildNistMaterial, which tries "G4_" plus an element symbol before the compound records.
 * The singleton's constructor lists the known material names, elements in Z order followed by
 * compounds, for ListMaterials.
 */
#include "G4NistManager.hh"

#include "G4SystemOfUnits.hh"
#include "detail/NistElementData.hh"
#include "detail/NistMaterialData.hh"

namespace {
const detail::NistElementRecord* ElementRecord(G4int Z) {
  if (Z < 1 || Z > detail::kNistMaxZ) return nullptr;
  // The record for Z is at index Z - 1.
  return &detail::kNistElements[Z - 1];
}
}  // namespace

G4NistManager* G4NistManager::Instance() {
  // A function-local static is built once, on the first call, even when several threads make that
  // call together.
  static G4NistManager instance;
  return &instance;
}

G4NistManager::G4NistManager() {
  for (const auto& element : detail::kNistElements) {
    // One name per element record in Z order; ListMaterials treats the first kNistMaxZ names as
    // elements.
    fMaterialNames.push_back(G4String("G4_") + element.symbol);
  }
  for (const auto& compound : detail::NistCompoundMaterials()) {
    fMaterialNames.push_back(compound.name);
  }
}

G4int G4NistManager::GetZ(const G4String& symb) const {
  for (G4int Z = 1; Z <= detail::kNistMaxZ; ++Z) {
    // The match is exact and case-sensitive; an unknown symbol gives 0, which callers treat as not
    // found.
    if (symb == detail::kNistElements[Z - 1].symbol) return Z;
  }
  return 0;
}

G4double G4NistManager::GetAtomicMassAmu(G4int Z) const {
  const auto* record = ElementRecord(Z);
  return record ? record->atomicWeight : 0.;
}

G4double G4NistManager::GetMeanIonisationEnergy(G4int Z) const {
  const auto* record = ElementRecord(Z);
  if (record != nullptr) return record->meanExcitation * eV;
  // Beyond the table: Bloch's estimate I = 10 eV * Z.
  return 10. * eV * Z;
}

G4double G4NistManager::GetNominalDensity(G4int Z) const {
  const auto* record = ElementRecord(Z);
  return record ? record->density * g / cm3 : 0.;
}

G4Element* G4NistManager::FindElement(G4int Z) const {
  const auto* record = ElementRecord(Z);
  if (record == nullptr) return nullptr;
  for (G4Element* element : *G4Element::GetElementTable()) {
    // Only naturally flagged elements match, so an element a user built with the same Z is not
    // reused; the first match in table order wins.
    if (element != nullptr && element->GetNaturalAbundanceFlag() && element->GetZasInt() == Z) {
      return element;
    }
  }
  return nullptr;
}

G4Element* G4NistManager::FindOrBuildElement(G4int Z, G4bool) {
  const auto* record = ElementRecord(Z);
  if (record == nullptr) {
    G4ExceptionDescription ed;
    ed << "No element with Z = " << Z << " in the NIST database (Z = 1 to " << detail::kNistMaxZ
       << ").";
    G4Exception("G4NistManager::FindOrBuildElement()", "mat050", JustWarning, ed);
    // Only a warning; a nullptr passed on to a material's add methods is fatal there.
    return nullptr;
  }
  if (G4Element* existing = FindElement(Z)) return existing;
  auto* element = new G4Element(record->symbol, record->symbol, Z, record->atomicWeight * g / mole);
  // Flagged so that FindElement returns this element on the next request for the same Z.
  element->SetNaturalAbundanceFlag(true);
  return element;
}

G4Element* G4NistManager::FindOrBuildElement(const G4String& symb, G4bool isotopes) {
  const G4int Z = GetZ(symb);
  if (Z == 0) {
    G4ExceptionDescription ed;
    ed << "No element with the symbol \"" << symb << "\" in the NIST database.";
    G4Exception("G4NistManager::FindOrBuildElement()", "mat051", JustWarning, ed);
    return nullptr;
  }
  return FindOrBuildElement(Z, isotopes);
}

G4Material* G4NistManager::FindMaterial(const G4String& name) const {
  return G4Material::GetMaterial(name, false);
}

G4Material* G4NistManager::FindOrBuildMaterial(const G4String& name, G4bool, G4bool warning) {
  // Any registered material with that name is returned, even one not built from NIST data; the
  // middle flag is ignored.
  if (G4Material* existing = FindMaterial(name)) return existing;
  G4Material* built = BuildNistMaterial(name);
  if (built == nullptr && warning) {
    G4cout << "G4NistManager::FindOrBuildMaterial: material " << name
           << " is not in the NIST database." << G4endl;
  }
  return built;
}

G4Material* G4NistManager::BuildNistMaterial(const G4String& name) {
  // The element form is tried first: "G4_Fe" looks up "Fe", and a suffix that is not a symbol
  // falls through to the compounds.
  if (name.rfind("G4_", 0) == 0) {
    const G4int Z = GetZ(name.substr(3));
    if (Z > 0) {
      const auto& record = detail::kNistElements[Z - 1];
      auto* material = new G4Material(name, record.density * g / cm3, 1);
      material->AddElementByNumberOfAtoms(FindOrBuildElement(Z), 1);
      // Set after the add, which finished the composition and built a fresh fIonisation, so the
      // tabulated value survives.
      material->GetIonisation()->SetMeanExcitationEnergy(record.meanExcitation * eV);
      return material;
    }
  }
  for (const auto& compound : detail::NistCompoundMaterials()) {
    if (name != compound.name) continue;
    // Record values of zero or less select NTP temperature and STP pressure.
    const G4double temp =
        compound.temperature > 0 ? compound.temperature * kelvin : NTP_Temperature;
    const G4double pressure =
        compound.pressure > 0 ? compound.pressure * atmosphere : CLHEP::STP_Pressure;
    // The declared count equals the number of pairs, so the last add finishes the composition.
    auto* material = new G4Material(name, compound.density * g / cm3,
                                    static_cast<G4int>(compound.components.size()), compound.state,
                                    temp, pressure);
    for (const auto& [Z, amount] : compound.components) {
      if (compound.byAtomCount) {
        // Atom counts are rounded to the nearest integer with G4lrint.
        material->AddElementByNumberOfAtoms(FindOrBuildElement(Z), G4lrint(amount));
      } else {
        material->AddElementByMassFraction(FindOrBuildElement(Z), amount);
      }
    }
    // A zero record keeps whatever the freshly built ionisation object derived.
    if (compound.meanExcitation > 0) {
      material->GetIonisation()->SetMeanExcitationEnergy(compound.meanExcitation * eV);
    }
    return material;
  }
  return nullptr;
}

G4Material* G4NistManager::BuildMaterialWithNewDensity(const G4String& name,
                                                       const G4String& basename, G4double density,
                                                       G4double temp, G4double pres) {
  // An existing name wins even if its density or base differs.
  if (G4Material* existing = FindMaterial(name)) return existing;
  const G4Material* base = FindOrBuildMaterial(basename, true, true);
  if (base == nullptr) return nullptr;
  // The new material takes the base's state; density, temperature and pressure come from the
  // caller.
  return new G4Material(name, density, base, base->GetState(), temp, pres);
}

namespace {
// A material of the named NIST elements, each added with its amount (atoms or mass fraction).
template <class Amount>
G4Material* NewMaterial(G4NistManager& nist, const G4String& name, const std::vector<G4String>& elm,
                        const std::vector<Amount>& amounts, G4double dens, G4State state,
                        G4double temp, G4double pressure) {
  // Empty or mismatched name and amount lists are fatal.
  if (elm.empty() || elm.size() != amounts.size()) {
    G4ExceptionDescription ed;
    ed << "Material " << name << ": " << elm.size() << " element names for " << amounts.size()
       << " amounts.";
    G4Exception("G4NistManager::ConstructNewMaterial()", "mat052", FatalException, ed);
    return nullptr;
  }
  auto* material =
      new G4Material(name, dens, static_cast<G4int>(elm.size()), state, temp, pressure);
  for (std::size_t i = 0; i < elm.size(); ++i) {
    // Overload resolution on Amount chooses the AddElement variant, G4int for atom counts and
    // G4double for weights.
    material->AddElement(nist.FindOrBuildElement(elm[i]), amounts[i]);
  }
  return material;
}
}  // namespace

G4Material* G4NistManager::ConstructNewMaterial(const G4String& name,
                                                const std::vector<G4String>& elm,
                                                const std::vector<G4int>& nbAtoms, G4double dens,
                                                G4bool, G4State state, G4double temp,
                                                G4double pressure) {
  return NewMaterial(*this, name, elm, nbAtoms, dens, state, temp, pressure);
}

G4Material* G4NistManager::ConstructNewMaterial(const G4String& name,
                                                const std::vector<G4String>& elm,
                                                const std::vector<G4double>& weight, G4double dens,
                                                G4bool, G4State state, G4double temp,
                                                G4double pressure) {
  return NewMaterial(*this, name, elm, weight, dens, state, temp, pressure);
}

void G4NistManager::ListMaterials(const G4String& which) const {
  // "all" selects both groups; any other string prints nothing.
  const G4bool simple = (which == "simple" || which == "all");
  const G4bool compound = (which == "compound" || which == "all");
  for (std::size_t i = 0; i < fMaterialNames.size(); ++i) {
    const G4bool isElement = i < static_cast<std::size_t>(detail::kNistMaxZ);
    if ((isElement && simple) || (!isElement && compound)) G4cout << fMaterialNames[i] << G4endl;
  }
}

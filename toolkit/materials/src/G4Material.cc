/*
 * Builds materials from elements or from other materials and registers each one in a process-wide
 * table; the destructor empties the material's slot. A constructor declares the component count.
 * Each AddElementByNumberOfAtoms, AddElementByMassFraction or AddMaterial call counts as one
 * component. The call that reaches the declared count runs FinishComposition, which produces
 * normalised mass fractions and then calls ComputeDerivedQuantities. fMode records whether atom
 * counts or mass fractions are in use, and the two can't be mixed. Atoms and electrons per volume,
 * the radiation and nuclear interaction lengths and a fresh ionisation object all follow from
 * fDensity and fMassFractions.
 */
#include "G4Material.hh"

#include <iomanip>

#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "G4UnitsTable.hh"

G4Material::G4Material(const G4String& name, G4double z, G4double a, G4double density,
                       G4State state, G4double temp, G4double pressure) {
  InitializePointers(name, density, state, temp, pressure);
  fNumberOfComponents = 1;
  // Atom mode is set before the add so the add's mode check passes; the element is built under the
  // material's own name.
  fMode = Mode::atoms;
  AddElementByNumberOfAtoms(new G4Element(name, " ", z, a), 1);
}

G4Material::G4Material(const G4String& name, G4double density, G4int nComponents, G4State state,
                       G4double temp, G4double pressure) {
  InitializePointers(name, density, state, temp, pressure);
  if (nComponents <= 0) {
    G4ExceptionDescription ed;
    ed << "Material " << name << " is declared with " << nComponents
       << " components; it needs at least one.";
    G4Exception("G4Material::G4Material()", "mat030", FatalException, ed);
  }
  fNumberOfComponents = nComponents;
}

G4Material::G4Material(const G4String& name, G4double density, const G4Material* baseMaterial,
                       G4State state, G4double temp, G4double pressure) {
  // Checked before InitializePointers, so a null base is never registered in the table.
  if (baseMaterial == nullptr) {
    G4ExceptionDescription ed;
    ed << "Material " << name << " is made from a null base material.";
    G4Exception("G4Material::G4Material()", "mat031", FatalException, ed);
    return;
  }
  InitializePointers(name, density, state, temp, pressure);
  fBaseMaterial = baseMaterial;
  fChemicalFormula = baseMaterial->GetChemicalFormula();
  fElements = baseMaterial->fElements;
  fMassFractions = baseMaterial->fMassFractions;
  fAtoms = baseMaterial->fAtoms;
  fMassOfMolecule = baseMaterial->fMassOfMolecule;
  // Both counts are equal, so CheckComponentCount refuses any further component and the copied
  // composition is final.
  fNumberOfComponents = fComponentsAdded = static_cast<G4int>(fElements.size());
  // Recomputed with the new density: half the base density halves every per-volume count and
  // doubles both lengths.
  ComputeDerivedQuantities();
  // This has to follow ComputeDerivedQuantities, which replaces fIonisation with a new object; a
  // value set earlier would be lost.
  fIonisation->SetMeanExcitationEnergy(baseMaterial->GetIonisation()->GetMeanExcitationEnergy());
}

G4Material::~G4Material() {
  (*GetMaterialTable())[fIndexInTable] = nullptr;
}

void G4Material::InitializePointers(const G4String& name, G4double density, G4State state,
                                    G4double temp, G4double pressure) {
  fName = name;
  // Densities below universe_mean_density, including zero or negative ones, are raised to it with
  // a warning rather than refused.
  if (density < universe_mean_density) {
    G4ExceptionDescription ed;
    ed << "Material " << name << " is defined with density " << density / (g / cm3)
       << " g/cm3; it is built with the minimal density " << universe_mean_density / (g / cm3)
       << " g/cm3 instead.";
    G4Exception("G4Material::G4Material()", "mat001", JustWarning, ed);
    density = universe_mean_density;
  }
  fDensity = density;
  fState = state;
  // An undefined state is inferred from the density: solid above kGasThreshold, gas otherwise.
  if (fState == kStateUndefined) fState = (density > kGasThreshold) ? kStateSolid : kStateGas;
  fTemp = temp;
  fPressure = pressure;
  // Runs before this material is appended, so it can only find earlier materials; the new one is
  // registered anyway.
  if (GetMaterial(name, false) != nullptr) {
    G4ExceptionDescription ed;
    ed << "A material named " << name
       << " already exists; lookups by name will find the first one.";
    G4Exception("G4Material::G4Material()", "mat002", JustWarning, ed);
  }
  fIndexInTable = GetMaterialTable()->size();
  GetMaterialTable()->push_back(this);
}

void G4Material::CheckComponentCount(const char* where) {
  // Runs before any argument validation, so an add beyond the declared count fails here even when
  // its arguments are also bad.
  if (fComponentsAdded >= fNumberOfComponents) {
    G4ExceptionDescription ed;
    ed << "Material " << fName << " was declared with " << fNumberOfComponents
       << " components; a further component cannot be added.";
    G4Exception(where, "mat032", FatalException, ed);
  }
}

void G4Material::AddElementByNumberOfAtoms(const G4Element* elm, G4int nAtoms) {
  const char* where = "G4Material::AddElementByNumberOfAtoms()";
  CheckComponentCount(where);
  if (elm == nullptr || nAtoms <= 0 || fMode == Mode::massFractions) {
    G4ExceptionDescription ed;
    ed << "Material " << fName << ": cannot add " << (elm ? elm->GetName() : G4String("null"))
       << " with " << nAtoms << " atoms"
       << (fMode == Mode::massFractions ? " to a material given by mass fractions" : "")
       << "; atom counts must be positive and cannot be mixed with mass fractions.";
    G4Exception(where, "mat033", FatalException, ed);
    return;
  }
  fMode = Mode::atoms;
  // A repeated element merges into one entry but still counts as a component. With 2 declared
  // components, adding H with 1 atom twice finishes the material with one entry: H with 2 atoms.
  auto found = std::find(fElements.begin(), fElements.end(), elm);
  if (found != fElements.end()) {
    fAtoms[found - fElements.begin()] += nAtoms;
  } else {
    fElements.push_back(elm);
    fAtoms.push_back(nAtoms);
  }
  if (++fComponentsAdded == fNumberOfComponents) FinishComposition();
}

void G4Material::AddElementByMassFraction(const G4Element* elm, G4double fraction) {
  const char* where = "G4Material::AddElementByMassFraction()";
  CheckComponentCount(where);
  if (elm == nullptr || fraction <= 0. || fraction > 1. || fMode == Mode::atoms) {
    G4ExceptionDescription ed;
    ed << "Material " << fName << ": cannot add " << (elm ? elm->GetName() : G4String("null"))
       << " with mass fraction " << fraction
       << (fMode == Mode::atoms ? " to a material given by atom counts" : "")
       << "; a fraction must lie in (0, 1] and cannot be mixed with atom counts.";
    G4Exception(where, "mat034", FatalException, ed);
    return;
  }
  fMode = Mode::massFractions;
  AddMassFraction(elm, fraction);
  if (++fComponentsAdded == fNumberOfComponents) FinishComposition();
}

void G4Material::AddMaterial(G4Material* material, G4double fraction) {
  const char* where = "G4Material::AddMaterial()";
  CheckComponentCount(where);
  if (material == nullptr || fraction <= 0. || fraction > 1. || fMode == Mode::atoms) {
    G4ExceptionDescription ed;
    ed << "Material " << fName << ": cannot add material "
       << (material ? material->GetName() : G4String("null")) << " with mass fraction " << fraction
       << (fMode == Mode::atoms ? " to a material given by atom counts" : "")
       << "; a fraction must lie in (0, 1] and cannot be mixed with atom counts.";
    G4Exception(where, "mat035", FatalException, ed);
    return;
  }
  fMode = Mode::massFractions;
  // Expands the sub-material into its elements, each scaled by fraction: element fractions 0.2 and
  // 0.8 added at 0.5 give 0.1 and 0.4. This reads fMassFractions, which an atom-count material has
  // only after its own FinishComposition.
  for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
    AddMassFraction(material->fElements[i], fraction * material->fMassFractions[i]);
  }
  // Records the material-level share; adding the same material twice sums its fractions.
  fMatComponents[material] += fraction;
  if (++fComponentsAdded == fNumberOfComponents) FinishComposition();
}

void G4Material::AddMassFraction(const G4Element* elm, G4double fraction) {
  auto found = std::find(fElements.begin(), fElements.end(), elm);
  if (found != fElements.end()) {
    fMassFractions[found - fElements.begin()] += fraction;
  } else {
    fElements.push_back(elm);
    fMassFractions.push_back(fraction);
  }
}

void G4Material::FinishComposition() {
  if (fMode == Mode::atoms) {
    G4double molarMass = 0.;
    // Molar mass is the sum of atoms times A: two atoms of 1 g/mole and one of 16 give 18, so the
    // mass fractions are 2/18 and 16/18.
    for (std::size_t i = 0; i < fElements.size(); ++i)
      molarMass += fAtoms[i] * fElements[i]->GetA();
    // The list is rebuilt from scratch in fElements order so that its indices match fElements and
    // fAtoms.
    fMassFractions.clear();
    for (std::size_t i = 0; i < fElements.size(); ++i) {
      fMassFractions.push_back(fAtoms[i] * fElements[i]->GetA() / molarMass);
    }
    fMassOfMolecule = molarMass / Avogadro;
  } else {
    G4double sum = 0.;
    for (G4double w : fMassFractions) sum += w;
    // A sum off by more than one part per thousand is fatal. A sum of 0.9995 passes, and the
    // division below scales each fraction by 1/0.9995 so they add to exactly 1.
    if (std::fabs(1. - sum) > perThousand) {
      G4ExceptionDescription ed;
      ed << "The mass fractions of material " << fName << " add up to " << sum << " instead of 1.";
      G4Exception("G4Material::AddElementByMassFraction()", "mat036", FatalException, ed);
    }
    for (G4double& w : fMassFractions) w /= sum;
  }
  ComputeDerivedQuantities();
}

void G4Material::ComputeDerivedQuantities() {
  // assign resizes and zeroes the vector, so it matches fElements even when this runs again for a
  // base-material copy.
  fNbOfAtomsPerVolume.assign(fElements.size(), 0.);
  fTotNbOfAtomsPerVolume = fTotNbOfElectPerVolume = 0.;
  G4double radinv = 0.;
  for (std::size_t i = 0; i < fElements.size(); ++i) {
    // n_i = N_A * rho * w_i / A_i. Electrons add n_i * Z_i, and the inverse radiation length adds
    // n_i times the element's GetfRadTsai() value.
    const G4double n = Avogadro * fDensity * fMassFractions[i] / fElements[i]->GetA();
    fNbOfAtomsPerVolume[i] = n;
    fTotNbOfAtomsPerVolume += n;
    fTotNbOfElectPerVolume += n * fElements[i]->GetZ();
    radinv += n * fElements[i]->GetfRadTsai();
  }
  // With no elements radinv stays 0, and the length becomes DBL_MAX instead of a division by zero.
  fRadlen = (radinv <= 0. ? DBL_MAX : 1. / radinv);
  // Must come after the loop because it reads fNbOfAtomsPerVolume.
  ComputeNuclearInterLength();
  // A new object is made on every call, so any mean excitation energy set before this is dropped.
  fIonisation = std::make_unique<G4IonisParamMat>(this);
}

void G4Material::ComputeNuclearInterLength() {
  // lambda_I = 35 g/cm2 * A^(1/3) / density per nucleus (A in nucleons; free protons count A).
  const G4double lambda0 = 35 * g / cm2;
  G4double inverse = 0.;
  for (std::size_t i = 0; i < fElements.size(); ++i) {
    const G4double A = fElements[i]->GetN();
    // Hydrogen's GetN() value counts linearly; other elements count with its 2/3 power, so 27
    // gives 9.
    const G4double weight = (fElements[i]->GetZasInt() == 1) ? A : std::pow(A, 2. / 3.);
    inverse += fNbOfAtomsPerVolume[i] * weight;
  }
  // Multiplying by amu / lambda0 turns the weighted sum into an inverse length.
  inverse *= amu / lambda0;
  fNuclInterLen = (inverse <= 0. ? DBL_MAX : 1. / inverse);
}

G4double G4Material::GetZ() const {
  if (fElements.size() > 1) {
    G4ExceptionDescription ed;
    ed << "Material " << fName << " has " << fElements.size()
       << " elements; GetZ() is defined only for a single element.";
    G4Exception("G4Material::GetZ()", "mat036", FatalException, ed);
  }
  // With no elements, at(0) throws std::out_of_range.
  return fElements.at(0)->GetZ();
}

G4double G4Material::GetA() const {
  if (fElements.size() > 1) {
    G4ExceptionDescription ed;
    ed << "Material " << fName << " has " << fElements.size()
       << " elements; GetA() is defined only for a single element.";
    G4Exception("G4Material::GetA()", "mat037", FatalException, ed);
  }
  return fElements.at(0)->GetA();
}

G4MaterialTable* G4Material::GetMaterialTable() {
  // Never destroyed: what the table holds lives, and stays reachable, to the end of the program,
  // also for the destructors of other static objects.
  static auto* table = new G4MaterialTable;
  return table;
}

std::size_t G4Material::GetNumberOfMaterials() {
  // Counts every slot, including those emptied by destroyed materials.
  return GetMaterialTable()->size();
}

G4Material* G4Material::GetMaterial(const G4String& name, G4bool warning) {
  for (G4Material* material : *GetMaterialTable()) {
    // The first live match wins, so with repeated names the earliest registered material is
    // returned.
    if (material != nullptr && material->GetName() == name) return material;
  }
  if (warning) {
    G4cout << "\n---> warning from G4Material::GetMaterial() : The material: " << name
           << " does not exist in the table. Return NULL pointer." << G4endl;
  }
  return nullptr;
}

std::ostream& operator<<(std::ostream& flux, const G4Material* material) {
  std::ios::fmtflags mode = flux.flags();
  flux.setf(std::ios::fixed, std::ios::floatfield);
  const auto prec = flux.precision(3);
  flux << " Material: " << std::setw(8) << material->fName << " " << material->fChemicalFormula
       << " "
       << "  density: " << std::setw(6) << std::setprecision(3)
       << G4BestUnit(material->fDensity, "Volumic Mass") << "  RadL: " << std::setw(7)
       << std::setprecision(3) << G4BestUnit(material->fRadlen, "Length")
       << "  Nucl.Int.Length: " << std::setw(7) << std::setprecision(3)
       << G4BestUnit(material->fNuclInterLen, "Length") << "\n"
       << std::setw(30) << "  Imean: " << std::setw(7) << std::setprecision(3)
       << G4BestUnit(material->GetIonisation()->GetMeanExcitationEnergy(), "Energy")
       << "  temperature: " << std::setw(6) << std::setprecision(2) << material->fTemp / kelvin
       << " K"
       << "  pressure: " << std::setw(6) << std::setprecision(2) << material->fPressure / atmosphere
       << " atm"
       << "\n";
  for (std::size_t i = 0; i < material->fElements.size(); ++i) {
    flux << "\n   ---> " << material->fElements[i]
         << "\n          ElmMassFraction: " << std::setw(6) << std::setprecision(2)
         << material->fMassFractions[i] / perCent << " %"
         << "  ElmAbundance " << std::setw(6) << std::setprecision(2)
         << 100 * material->fNbOfAtomsPerVolume[i] / material->fTotNbOfAtomsPerVolume << " % \n";
  }
  flux.precision(prec);
  flux.setf(mode, std::ios::floatfield);
  return flux;
}

std::ostream& operator<<(std::ostream& flux, const G4Material& material) {
  return flux << &material;
}

std::ostream& operator<<(std::ostream& flux, const G4MaterialTable& table) {
  flux << "\n***** Table : Nb of materials = " << table.size() << " *****\n";
  for (const G4Material* material : table) {
    // Emptied slots are skipped, although the header count above still includes them.
    if (material != nullptr) flux << material << "\n";
  }
  return flux;
}

/*
 * Hands out nucleus definitions keyed by Z, A and excitation energy, building any that are missing
 * on demand. GetIon validates its input, asks FindIon, and falls back to CreateIon. FindIon
 * returns prebuilt classes for five light ground states; otherwise it searches fIons, a map keyed
 * by Z, A and the excitation rounded to a 2 keV grid. CreateIon stores each new ion both in that
 * map and in fIonList, whose insertion order GetParticle and DumpTable use.
 */
#include "G4IonTable.hh"

#include <cmath>
#include <cstdio>

#include "G4Alpha.hh"
#include "G4Deuteron.hh"
#include "G4Exception.hh"
#include "G4GenericIon.hh"
#include "G4He3.hh"
#include "G4Ions.hh"
#include "G4NucleiProperties.hh"
#include "G4ParticleTable.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"
#include "G4Triton.hh"
#include "G4ios.hh"

namespace {

// Element symbols indexed by Z, with an empty slot 0 so kSymbols[Z] needs no offset; the 101
// entries reach Z = kMaxZ.
const char* const kSymbols[] = {
    "",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si",
    "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu",
    "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru",
    "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr",
    "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",
    "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac",
    "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm"};
constexpr G4int kMaxZ = 100;

// Excitations closer than this are one state (Geant4's level tolerance).
const G4double kLevelTolerance = 2.0 * keV;

// Rounds an energy to the nearest multiple of the tolerance: 5.1 keV / 2 keV = 2.55 gives key 3,
// and a ground state gives 0.
long long LevelKey(G4double E) {
  return std::llround(E / kLevelTolerance);
}

}  // namespace

G4IonTable* G4IonTable::GetIonTable() {
  // Created on the first call and never deleted; C++ makes the static's initialisation
  // thread-safe.
  static G4IonTable* const theTable = new G4IonTable();
  return theTable;
}

G4bool G4IonTable::IsValidNucleus(G4int Z, G4int A) {
  // Requires 1 <= Z <= 100 and Z <= A < 1000; the last bound keeps A within the three digits the
  // encoding gives it.
  return Z >= 1 && Z <= kMaxZ && A >= Z && A < 1000;
}

G4int G4IonTable::GetNucleusEncoding(G4int Z, G4int A, G4double E, G4int lvl) {
  // Z = 1, A = 1 with no excitation returns the proton's code, 2212.
  if (Z == 1 && A == 1 && E <= 0.) return 2212;
  // Any positive excitation forces isomer digit 9; otherwise lvl is clamped to 0..9. Example: Z =
  // 6, A = 12 in the ground state gives 1000060120.
  const G4int isomer = E > 0. ? 9 : std::max(0, std::min(lvl, 9));
  return 1000000000 + Z * 10000 + A * 10 + isomer;
}

G4bool G4IonTable::IsIon(const G4ParticleDefinition* particle) {
  if (particle == nullptr) return false;
  // Besides every particle of type nucleus, the particle named proton also counts.
  return particle->GetParticleType() == "nucleus" || particle->GetParticleName() == "proton";
}

G4double G4IonTable::GetNucleusMass(G4int Z, G4int A, G4int, G4int) const {
  // Both extra arguments are ignored. G4NucleiProperties takes A before Z, the reverse of this
  // method's order.
  return G4NucleiProperties::GetNuclearMass(A, Z);
}

G4double G4IonTable::GetIonMass(G4int Z, G4int A, G4int L, G4int lvl) const {
  return GetNucleusMass(Z, A, L, lvl);
}

G4String G4IonTable::GetIonName(G4int Z, G4int A, G4int) const {
  // An invalid nucleus gives an empty name; Z = 6, A = 12 gives C12.
  if (!IsValidNucleus(Z, A)) return "";
  return G4String(kSymbols[Z]) + std::to_string(A);
}

G4String G4IonTable::GetIonName(G4int Z, G4int A, G4double E) const {
  G4String name = GetIonName(Z, A, 0);
  if (name.empty() || E <= 0.) return name;
  char level[32];
  // An excited state appends its energy in keV with three decimals, e.g. C12[100.000] for 100 keV.
  std::snprintf(level, sizeof level, "[%.3f]", E / keV);
  return name + level;
}

// These five ground states have their own definition classes, so lookups that end here never reach
// CreateIon.
G4ParticleDefinition* G4IonTable::LightIon(G4int Z, G4int A) const {
  if (Z == 1 && A == 1) return G4Proton::Proton();
  if (Z == 1 && A == 2) return G4Deuteron::Deuteron();
  if (Z == 1 && A == 3) return G4Triton::Triton();
  if (Z == 2 && A == 3) return G4He3::He3();
  if (Z == 2 && A == 4) return G4Alpha::Alpha();
  return nullptr;
}

G4ParticleDefinition* G4IonTable::GetIon(G4int Z, G4int A, G4int lvl) {
  // Only level 0 is supported; any other level warns and returns null.
  if (lvl != 0) {
    G4ExceptionDescription message;
    message << "isomer level " << lvl << " of Z = " << Z << ", A = " << A
            << " is not tabulated; ask for the excitation energy instead";
    G4Exception("G4IonTable::GetIon()", "PART105", JustWarning, message);
    return nullptr;
  }
  return GetIon(Z, A, 0.0);
}

G4ParticleDefinition* G4IonTable::GetIon(G4int Z, G4int A, G4double E, G4int J) {
  // An invalid Z or A, or a negative energy, only raises a warning, so callers must handle null.
  if (!IsValidNucleus(Z, A) || E < 0.) {
    G4ExceptionDescription message;
    message << "there is no nucleus with Z = " << Z << ", A = " << A << " and excitation "
            << E / keV << " keV";
    G4Exception("G4IonTable::GetIon()", "PART106", JustWarning, message);
    return nullptr;
  }
  G4ParticleDefinition* ion = FindIon(Z, A, E, J);
  // CreateIon always returns a newly made G4Ions, so ion is non-null from here on.
  if (ion == nullptr) ion = CreateIon(Z, A, E);
  // The physics list may have made (or remade) GenericIon's process manager since.
  if (ion->IsGeneralIon()) {
    G4ParticleDefinition* generic = G4ParticleTable::GetParticleTable()->FindParticle("GenericIon");
    // This runs on every lookup; if GenericIon is missing, the ion is left with no process
    // manager.
    ion->SetProcessManager(generic != nullptr ? generic->GetProcessManager() : nullptr);
  }
  return ion;
}

G4ParticleDefinition* G4IonTable::FindIon(G4int Z, G4int A, G4int lvl) {
  // Nonzero levels are never found, matching GetIon's refusal to create them.
  return lvl == 0 ? FindIon(Z, A, 0.0) : nullptr;
}

G4ParticleDefinition* G4IonTable::FindIon(G4int Z, G4int A, G4double E, G4int) {
  // Below the tolerance, the light nuclei resolve to their fixed classes before the map is
  // searched.
  if (E < kLevelTolerance) {
    if (G4ParticleDefinition* light = LightIon(Z, A)) return light;
  }
  // The state may sit in the neighbouring bin of the tolerance grid.
  const long long key = LevelKey(E);
  // Example: a stored 3.0 keV state has key 2, since 1.5 rounds up. A query at 2.9 keV has key 1,
  // so only k = 2 in this loop finds it, and 0.1 keV < 2 keV accepts it.
  for (long long k = key - 1; k <= key + 1; ++k) {
    const auto found = fIons.find({Z, A, k});
    if (found == fIons.end()) continue;
    const G4double level = static_cast<const G4Ions*>(found->second)->GetExcitationEnergy();
    // Bins are only a coarse filter: the real energy difference decides, and the first bin that
    // matches wins.
    if (std::abs(level - E) < kLevelTolerance) return found->second;
  }
  return nullptr;
}

G4ParticleDefinition* G4IonTable::CreateIon(G4int Z, G4int A, G4double E) {
  // Energies under the tolerance snap to the ground state, so the name, mass, encoding and map key
  // all agree with FindIon's ground-state lookup.
  const G4double excitation = E < kLevelTolerance ? 0.0 : E;
  const G4String name = GetIonName(Z, A, excitation);
  const G4double mass = GetNucleusMass(Z, A) + excitation;
  // Spin is unknown here: even A integer (0), odd A half-integer (1/2).
  auto* ion = new G4Ions(name, mass, 0.0, Z * eplus, A % 2, +1, 0, 0, 0, 0, "nucleus", 0, A,
                         GetNucleusEncoding(Z, A, excitation), true, -1.0, nullptr, false,
                         "generic", 0, excitation, excitation > 0. ? 9 : 0);
  // emplace leaves any existing entry with the same key in place, but fIonList still gets the new
  // ion.
  fIons.emplace(std::make_tuple(Z, A, LevelKey(excitation)), ion);
  fIonList.push_back(ion);
  return ion;
}

G4ParticleDefinition* G4IonTable::GetParticle(G4int index) const {
  // An index outside 0..Entries()-1 returns null.
  if (index < 0 || index >= Entries()) return nullptr;
  return fIonList[static_cast<std::size_t>(index)];
}

void G4IonTable::DumpTable(const G4String& particle_name) const {
  for (const G4ParticleDefinition* ion : fIonList) {
    // Either spelling of ALL dumps every ion made by CreateIon; any other name must match exactly.
    if (particle_name == "ALL" || particle_name == "all" ||
        ion->GetParticleName() == particle_name) {
      ion->DumpTable();
    }
  }
}

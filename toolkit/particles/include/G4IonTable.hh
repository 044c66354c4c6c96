// G4IonTable: the table of nuclei. GetIon makes a nucleus on demand, in its ground state or
// with an excitation energy, named as Geant4 names them ("C12", "C12[4439.000]", the energy
// in keV) with the PDG code 100ZZZAAAI (I = 0 for the ground state, 9 for an excited one),
// the mass of G4NucleiProperties plus the excitation. The light nuclei with classes of their own
// (proton, deuteron, triton, He3, alpha) are returned in their ground state. Ions made here
// share GenericIon's process manager, so they get the processes given to GenericIon.
#ifndef G4IonTable_hh
#define G4IonTable_hh

#include <map>
#include <tuple>
#include <vector>

#include "globals.hh"

class G4ParticleDefinition;

class G4IonTable {
 public:
  static G4IonTable* GetIonTable();
  G4IonTable(const G4IonTable&) = delete;
  G4IonTable& operator=(const G4IonTable&) = delete;

  // The nucleus (Z, A) at isomer level lvl: only the ground state (lvl = 0) is known here;
  // another level gives nullptr with a warning, as does a nucleus that cannot exist.
  G4ParticleDefinition* GetIon(G4int Z, G4int A, G4int lvl = 0);
  // The nucleus (Z, A) with excitation energy E; states within 2 keV are the same state.
  G4ParticleDefinition* GetIon(G4int Z, G4int A, G4double E, G4int J = 0);
  // As GetIon, but nullptr when the nucleus has not been made yet.
  G4ParticleDefinition* FindIon(G4int Z, G4int A, G4int lvl = 0);
  G4ParticleDefinition* FindIon(G4int Z, G4int A, G4double E, G4int J = 0);

  static G4int GetNucleusEncoding(G4int Z, G4int A, G4double E = 0.0, G4int lvl = 0);
  static G4bool IsIon(const G4ParticleDefinition* particle);

  G4double GetNucleusMass(G4int Z, G4int A, G4int L = 0, G4int lvl = 0) const;
  G4double GetIonMass(G4int Z, G4int A, G4int L = 0, G4int lvl = 0) const;

  // The name of the nucleus: element symbol and A, with "[E in keV]" when excited.
  G4String GetIonName(G4int Z, G4int A, G4int lvl = 0) const;
  G4String GetIonName(G4int Z, G4int A, G4double E) const;

  // The ions made so far.
  G4int Entries() const { return static_cast<G4int>(fIonList.size()); }
  G4ParticleDefinition* GetParticle(G4int index) const;

  void DumpTable(const G4String& particle_name = "ALL") const;

 private:
  G4IonTable() = default;

  G4ParticleDefinition* LightIon(G4int Z, G4int A) const;
  G4ParticleDefinition* CreateIon(G4int Z, G4int A, G4double E);
  static G4bool IsValidNucleus(G4int Z, G4int A);

  // (Z, A, excitation in units of the 2 keV tolerance) to the nucleus.
  std::map<std::tuple<G4int, G4int, long long>, G4ParticleDefinition*> fIons;
  std::vector<G4ParticleDefinition*> fIonList;
};

#endif

// The NIST material database: builds on request the natural elements Z = 1 to 92 (standard
// atomic weights) and the NIST materials "G4_<symbol>" and the compounds of
// detail/NistMaterialData.hh with NIST densities, compositions and mean excitation energies
// (ICRU Report 37). Everything it builds is registered in the element and material tables.

#ifndef G4NistManager_hh
#define G4NistManager_hh

#include <vector>

#include "G4Element.hh"
#include "G4Material.hh"
#include "globals.hh"

class G4NistManager {
 public:
  static G4NistManager* Instance();
  ~G4NistManager() = default;

  G4NistManager(const G4NistManager&) = delete;
  G4NistManager& operator=(const G4NistManager&) = delete;

  // Natural elements, named by their symbol ("Fe"); nullptr for Z outside 1 to 92.
  G4Element* FindOrBuildElement(G4int Z, G4bool isotopes = true);
  G4Element* FindOrBuildElement(const G4String& symb, G4bool isotopes = true);
  G4Element* FindElement(G4int Z) const;

  // "G4_AIR", "G4_Fe", ...; nullptr (with a warning if asked) for a name it does not know.
  G4Material* FindOrBuildMaterial(const G4String& name, G4bool isotopes = true,
                                  G4bool warning = false);
  G4Material* FindMaterial(const G4String& name) const;
  G4Material* BuildMaterialWithNewDensity(const G4String& name, const G4String& basename,
                                          G4double density, G4double temp = NTP_Temperature,
                                          G4double pres = CLHEP::STP_Pressure);
  G4Material* ConstructNewMaterial(const G4String& name, const std::vector<G4String>& elm,
                                   const std::vector<G4int>& nbAtoms, G4double dens,
                                   G4bool isotopes = true, G4State state = kStateSolid,
                                   G4double temp = NTP_Temperature,
                                   G4double pressure = CLHEP::STP_Pressure);
  G4Material* ConstructNewMaterial(const G4String& name, const std::vector<G4String>& elm,
                                   const std::vector<G4double>& weight, G4double dens,
                                   G4bool isotopes = true, G4State state = kStateSolid,
                                   G4double temp = NTP_Temperature,
                                   G4double pressure = CLHEP::STP_Pressure);

  G4int GetZ(const G4String& symb) const;
  G4double GetAtomicMassAmu(G4int Z) const;
  G4double GetMeanIonisationEnergy(G4int Z) const;
  G4double GetNominalDensity(G4int Z) const;

  // The names of the NIST materials this database can build, for "simple" (elements),
  // "compound" or "all".
  void ListMaterials(const G4String& which) const;
  const std::vector<G4String>& GetNistMaterialNames() const { return fMaterialNames; }

 private:
  G4NistManager();
  G4Material* BuildNistMaterial(const G4String& name);

  std::vector<G4String> fMaterialNames;
};

#endif

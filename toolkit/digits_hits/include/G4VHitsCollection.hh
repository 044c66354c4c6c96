// G4VHitsCollection: base of the hit collections: the collection's name, the name of the
// sensitive detector that fills it and its ID with the detector manager; access to its hits
// without knowing their type.
#ifndef G4VHitsCollection_hh
#define G4VHitsCollection_hh

#include <cstddef>

#include "globals.hh"

class G4VHit;

class G4VHitsCollection {
 public:
  G4VHitsCollection() = default;
  G4VHitsCollection(const G4String& detName, const G4String& colNam)
      : collectionName(colNam), SDname(detName) {}
  virtual ~G4VHitsCollection() = default;

  G4bool operator==(const G4VHitsCollection& right) const {
    return collectionName == right.collectionName && SDname == right.SDname;
  }

  virtual void DrawAllHits() {}
  virtual void PrintAllHits() {}

  const G4String& GetName() const { return collectionName; }
  const G4String& GetSDname() const { return SDname; }
  void SetColID(G4int i) { colID = i; }
  G4int GetColID() const { return colID; }

  virtual G4VHit* GetHit(std::size_t) const { return nullptr; }
  virtual std::size_t GetSize() const { return 0; }

 protected:
  G4String collectionName = "Unknown";
  G4String SDname = "Unknown";
  G4int colID = -1;
};

#endif

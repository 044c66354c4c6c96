// PhotonElementData: what a photon or annihilation model needs of each element, for Z = 1-100
// (the elements the compiled-in photon data cover, see XcomTable), built once when the model is
// made and only read afterwards. CheckPhotonDataCoverage stops the run at initialisation when a
// material in use has an element beyond Z = 100, rather than leaving it without photon physics.
#ifndef detail_PhotonElementData_hh
#define detail_PhotonElementData_hh

#include <vector>

#include "detail/XcomTable.hh"
#include "globals.hh"
#include "templates.hh"

namespace detail {

template <class Data>
class PhotonElementData {
 public:
  // build(Z) gives the data of element Z.
  template <class Build>
  explicit PhotonElementData(Build build) {
    fData.reserve(XcomTable::kMaxZ);
    for (G4int Z = 1; Z <= XcomTable::kMaxZ; ++Z) fData.push_back(build(Z));
  }

  // The data of the element of atomic number Z (rounded), nullptr outside 1-100.
  const Data* Find(G4double Z) const {
    const G4int z = G4lrint(Z);
    return z >= 1 && z <= XcomTable::kMaxZ ? &fData[static_cast<std::size_t>(z - 1)] : nullptr;
  }

 private:
  std::vector<Data> fData;
};

// A fatal G4Exception from origin (the model's Initialise) if a material of the production-cuts
// table holds an element beyond Z = 100.
void CheckPhotonDataCoverage(const char* origin);

}  // namespace detail

#endif

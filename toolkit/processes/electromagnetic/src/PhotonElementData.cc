/*
 * Checks that every element of every material in the production-cuts table lies within the Z range
 * of the XCOM photon data, and stops the run otherwise.
 */
#include "detail/PhotonElementData.hh"

#include "G4Element.hh"
#include "G4Exception.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ProductionCutsTable.hh"

namespace detail {

void CheckPhotonDataCoverage(const char* origin) {
  const G4ProductionCutsTable* table = G4ProductionCutsTable::GetProductionCutsTable();
  for (std::size_t i = 0; i < table->GetTableSize(); ++i) {
    const G4Material* material = table->GetMaterialCutsCouple(static_cast<G4int>(i))->GetMaterial();
    for (std::size_t e = 0; e < material->GetNumberOfElements(); ++e) {
      const G4Element* element = material->GetElement(static_cast<G4int>(e));
      // An element above kMaxZ raises a fatal exception that names the material, the element and
      // the covered range, labelled with the caller's origin.
      if (element->GetZasInt() <= XcomTable::kMaxZ) continue;
      G4ExceptionDescription message;
      message << "The material " << material->GetName() << " holds the element "
              << element->GetName() << " (Z = " << element->GetZasInt()
              << "); photon interactions are tabulated for Z = 1-" << XcomTable::kMaxZ << " only.";
      G4Exception(origin, "em0101", FatalException, message);
    }
  }
}

}  // namespace detail

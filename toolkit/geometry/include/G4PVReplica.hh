// nReplicas copies of a logical volume filling its mother in slices of the given width along
// a Cartesian axis; copy i is centred at -width (nReplicas - 1) / 2 + i width + offset. The
// replica must be the mother's only daughter. The navigator sets the current copy number and
// translation as it enters a copy. Cylindrical axes (kRho, kPhi) are not supported here.

#ifndef G4PVReplica_hh
#define G4PVReplica_hh

#include "G4VPhysicalVolume.hh"

class G4PVReplica : public G4VPhysicalVolume {
 public:
  G4PVReplica(const G4String& pName, G4LogicalVolume* pLogical, G4LogicalVolume* pMother,
              const EAxis pAxis, const G4int nReplicas, const G4double width,
              const G4double offset = 0.);
  G4PVReplica(const G4String& pName, G4LogicalVolume* pLogical, G4VPhysicalVolume* pMother,
              const EAxis pAxis, const G4int nReplicas, const G4double width,
              const G4double offset = 0.);
  ~G4PVReplica() override = default;

  G4int GetCopyNo() const override { return fcopyNo; }
  void SetCopyNo(G4int CopyNo) override { fcopyNo = CopyNo; }
  G4bool IsMany() const override { return false; }
  G4bool IsReplicated() const override { return true; }
  G4bool IsParameterised() const override { return false; }
  G4VPVParameterisation* GetParameterisation() const override { return nullptr; }
  G4int GetMultiplicity() const override { return fnReplicas; }
  void GetReplicationData(EAxis& axis, G4int& nReplicas, G4double& width, G4double& offset,
                          G4bool& consuming) const override;
  G4bool IsRegularStructure() const override { return false; }
  G4int GetRegularStructureId() const override { return 0; }
  EVolume VolumeType() const override { return kReplica; }

 private:
  EAxis faxis;
  G4int fnReplicas;
  G4double fwidth;
  G4double foffset;
  G4int fcopyNo = -1;
};

#endif

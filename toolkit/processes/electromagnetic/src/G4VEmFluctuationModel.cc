/*
 * Each fluctuation model registers with the loss-table manager when built and deregisters when
 * destroyed.
 */
#include "G4VEmFluctuationModel.hh"

#include "G4LossTableManager.hh"

G4VEmFluctuationModel::G4VEmFluctuationModel(const G4String& nam) : name(nam) {
  G4LossTableManager::Instance()->Register(this);
}

G4VEmFluctuationModel::~G4VEmFluctuationModel() {
  G4LossTableManager::Instance()->DeRegister(this);
}

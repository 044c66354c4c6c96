/*
 * Implements the singleton manager that owns the detector tree and the collection table.
 * Registering a detector places it in the tree and records each of its collection names in the
 * table. At event start the manager builds the event's table, sized to the collections registered
 * so far, and passes it down the tree; at event end it passes it down again. A collection
 * registered after PrepareNewEvent has no slot in that event's table.
 */
#include "G4SDManager.hh"

#include <algorithm>

#include "G4HCofThisEvent.hh"
#include "G4HCtable.hh"
#include "G4SDStructure.hh"
#include "G4SDmessenger.hh"
#include "G4VHitsCollection.hh"
#include "G4VSensitiveDetector.hh"
#include "G4ios.hh"

namespace {

std::unique_ptr<G4SDManager>& Instance() {
  // GetSDMpointer creates the instance on its first call, and GetSDMpointerIfExist returns null
  // until then. The unique_ptr destroys it at program exit, together with the tree and the
  // detectors the tree owns.
  static std::unique_ptr<G4SDManager> instance;
  return instance;
}

G4String AsFullPath(const G4String& name) {
  // "calo" becomes "/calo", "/calo/" stays as it is, and an empty name becomes "/".
  return name.empty() || name[0] != '/' ? G4String("/" + name) : name;
}

}  // namespace

G4SDManager* G4SDManager::GetSDMpointer() {
  if (!Instance()) Instance().reset(new G4SDManager);
  return Instance().get();
}

G4SDManager* G4SDManager::GetSDMpointerIfExist() {
  return Instance().get();
}

G4SDManager::G4SDManager()
    : treeTop(new G4SDStructure("/")), HCtable(new G4HCtable), theMessenger(nullptr) {
  theMessenger = std::make_unique<G4SDmessenger>(this);
}

G4SDManager::~G4SDManager() = default;

void G4SDManager::AddNewDetector(G4VSensitiveDetector* aSD) {
  G4String pathName = aSD->GetPathName();
  // Brings the path into the "/dir/" form the tree walks: "calo" and "/calo" both become "/calo/",
  // and an empty path becomes "/".
  if (pathName.empty() || pathName[0] != '/') pathName.insert(0, "/");
  if (pathName.back() != '/') pathName += "/";
  treeTop->AddNewDetector(aSD, pathName);
  for (G4int i = 0; i < aSD->GetNumberOfCollections(); ++i) {
    AddNewCollection(aSD->GetName(), aSD->GetCollectionName(i));
  }
  if (verboseLevel > 0) {
    G4cout << "New sensitive detector <" << aSD->GetName() << "> is registered at " << pathName
           << G4endl;
  }
}

void G4SDManager::AddNewCollection(const G4String& SDname, const G4String& DCname) {
  const G4int id = HCtable->Register(SDname, DCname);
  // Register returns -1 for a detector and collection pair it already holds, so a repeated
  // registration prints nothing.
  if (verboseLevel > 0 && id >= 0) {
    G4cout << "G4SDManager::AddNewCollection : the collection <" << SDname << "/" << DCname
           << "> is registered at " << id << G4endl;
  }
}

void G4SDManager::Activate(const G4String& dName, G4bool activeFlag) {
  treeTop->Activate(AsFullPath(dName), activeFlag);
}

G4int G4SDManager::GetCollectionID(const G4String& colName) {
  return HCtable->GetCollectionID(colName);
}

G4int G4SDManager::GetCollectionID(G4VHitsCollection* aHC) {
  return HCtable->GetCollectionID(aHC->GetSDname() + "/" + aHC->GetName());
}

G4VSensitiveDetector* G4SDManager::FindSensitiveDetector(const G4String& dName, G4bool warning) {
  return treeTop->FindSensitiveDetector(AsFullPath(dName), warning);
}

G4int G4SDManager::GetCollectionCapacity() const {
  return HCtable->entries();
}

G4HCofThisEvent* G4SDManager::PrepareNewEvent() {
  // Every slot starts null; its size is the number of table entries at this moment.
  auto* HCE = new G4HCofThisEvent(HCtable->entries());
  treeTop->Initialize(HCE);
  return HCE;
}

void G4SDManager::TerminateCurrentEvent(G4HCofThisEvent* HCE) {
  treeTop->Terminate(HCE);
}

void G4SDManager::SetVerboseLevel(G4int vl) {
  verboseLevel = vl;
  treeTop->SetVerboseLevel(vl);
}

void G4SDManager::ListTree() const {
  treeTop->ListTree();
}

void G4SDManager::DeRegisterSDFilter(G4VSDFilter* filter) {
  FilterList.erase(std::remove(FilterList.begin(), FilterList.end(), filter), FilterList.end());
}

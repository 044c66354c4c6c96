// The detector manager: detectors in directories, their collections' IDs (by full name and by
// bare collection name), the lookup with and without its warning, activation, and the
// event's collections.

#include <gtest/gtest.h>

#include "CoutCapture.hh"
#include "G4HCofThisEvent.hh"
#include "G4SDManager.hh"
#include "G4THitsCollection.hh"
#include "G4VHit.hh"
#include "G4VSensitiveDetector.hh"

namespace {

// Carries no data; it only gives the hits collections their element type.
class CellHit : public G4VHit {};

// Registers one hits collection per name given, in that order. On each event it fills the event's
// table with empty collections at the IDs the manager assigned.
class Detector : public G4VSensitiveDetector {
 public:
  Detector(const G4String& name, std::initializer_list<const char*> collections)
      : G4VSensitiveDetector(name) {
    for (const char* collection : collections) collectionName.insert(collection);
  }
  // collectionName[i] and GetCollectionID(i) share the index, so alpha's "towers" lands in slot 1
  // of the event's table.
  void Initialize(G4HCofThisEvent* hce) override {
    ++initialised;
    for (G4int i = 0; i < GetNumberOfCollections(); ++i) {
      hce->AddHitsCollection(GetCollectionID(i), new G4THitsCollection<CellHit>(
                                                     SensitiveDetectorName, collectionName[i]));
    }
  }
  int initialised = 0;

 protected:
  G4bool ProcessHits(G4Step*, G4TouchableHistory*) override { return true; }
};

TEST(SDManager, RegistersDetectorsAndCollectionsAndPreparesEvents) {
  G4SDManager* manager = G4SDManager::GetSDMpointer();
  auto* alpha = new Detector("calo/alpha", {"cells", "towers"});
  auto* beta = new Detector("beta", {"cells"});
  // Registration order fixes the collection IDs: alpha's two collections take 0 and 1, and beta's
  // takes 2.
  manager->AddNewDetector(alpha);
  manager->AddNewDetector(beta);
  EXPECT_EQ(alpha->GetName(), "alpha");
  EXPECT_EQ(alpha->GetFullPathName(), "/calo/alpha");

  EXPECT_EQ(manager->FindSensitiveDetector("calo/alpha"), alpha);
  EXPECT_EQ(manager->FindSensitiveDetector("/beta"), beta);
  {
    CoutCapture capture;
    // Passing false suppresses the warning; the default call prints a message naming the missing
    // detector.
    EXPECT_EQ(manager->FindSensitiveDetector("gamma", false), nullptr);
    EXPECT_TRUE(capture.Out().empty());
    EXPECT_EQ(manager->FindSensitiveDetector("gamma"), nullptr);
    EXPECT_NE(capture.Out().find("gamma"), std::string::npos);
  }

  EXPECT_EQ(manager->GetCollectionID("alpha/cells"), 0);
  EXPECT_EQ(manager->GetCollectionID("alpha/towers"), 1);
  EXPECT_EQ(manager->GetCollectionID("beta/cells"), 2);
  // A bare collection name resolves when only one detector owns it, as with "towers". "cells"
  // belongs to two detectors and gives -2; an unknown name gives -1.
  EXPECT_EQ(manager->GetCollectionID("towers"), 1);
  EXPECT_EQ(manager->GetCollectionID("cells"), -2);
  EXPECT_EQ(manager->GetCollectionID("nothing"), -1);
  EXPECT_EQ(manager->GetCollectionCapacity(), 3);

  // Only active detectors open their collections; the event owns them.
  manager->Activate("beta", false);
  // Builds a table of capacity 3 but calls Initialize only on active detectors. Beta is off, so
  // slot 2 stays empty and only two collections are stored.
  G4HCofThisEvent* event = manager->PrepareNewEvent();
  EXPECT_EQ(alpha->initialised, 1);
  EXPECT_EQ(beta->initialised, 0);
  EXPECT_EQ(event->GetCapacity(), 3);
  EXPECT_EQ(event->GetNumberOfCollections(), 2);
  EXPECT_EQ(event->GetHC(1)->GetName(), "towers");
  manager->TerminateCurrentEvent(event);
  delete event;
  // Activating the root directory reaches every detector below it, so beta is on again.
  manager->Activate("/", true);
  EXPECT_TRUE(beta->isActive());
}

TEST(HCofThisEvent, RefusesAnIdOutsideItsTable) {
  CoutCapture capture;
  G4HCofThisEvent event(1);
  // ID 5 is past a table of capacity 1, so the collection is not stored and a message is printed.
  event.AddHitsCollection(5, new G4THitsCollection<CellHit>("sd", "collection"));
  EXPECT_EQ(event.GetNumberOfCollections(), 0);
  EXPECT_NE(capture.Out().find("outside the table"), std::string::npos);
}

}  // namespace

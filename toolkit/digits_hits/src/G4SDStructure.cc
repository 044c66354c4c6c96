/*
 * Implements a tree of directories in which each node holds its own detectors and subdirectories
 * and deletes them with itself. Registration, lookup and activation descend one path component at
 * a time, matching a subdirectory by its last component in the form "name/". Event start and end
 * visit the subdirectories before this directory's own detectors and skip inactive detectors.
 */
#include "G4SDStructure.hh"

#include "G4Exception.hh"
#include "G4VSensitiveDetector.hh"
#include "G4ios.hh"

G4SDStructure::G4SDStructure(const G4String& aPath) : pathName(aPath), dirName(aPath) {
  // Keeps only the last component with its slash: for "/calo/ecal/" the search starts before the
  // final slash and finds position 5, so dirName becomes "ecal/". The root "/" stays as it is.
  const std::size_t last = dirName.rfind('/', dirName.size() >= 2 ? dirName.size() - 2 : 0);
  if (last != std::string::npos && dirName.size() > 1) dirName = dirName.substr(last + 1);
}

G4SDStructure::~G4SDStructure() {
  for (G4SDStructure* sub : structure) delete sub;
  for (G4VSensitiveDetector* sd : detector) delete sd;
}

G4SDStructure* G4SDStructure::FindSubDirectory(const G4String& subD) const {
  for (G4SDStructure* sub : structure) {
    if (sub->dirName == subD) return sub;
  }
  return nullptr;
}

void G4SDStructure::AddNewDetector(G4VSensitiveDetector* aSD, const G4String& treeStructure) {
  // treeStructure is "/" for this directory or "/sub/.../" below it.
  const G4String remaining = treeStructure.size() > 1 ? treeStructure.substr(1) : G4String();
  if (remaining.empty()) {
    if (GetSD(aSD->GetName()) != nullptr) {
      G4ExceptionDescription message;
      message << "A sensitive detector named <" << aSD->GetFullPathName()
              << "> is already registered.";
      G4Exception("G4SDStructure::AddNewDetector()", "DET1010", FatalException, message);
      return;
    }
    detector.push_back(aSD);
    return;
  }
  const std::size_t slash = remaining.find('/');
  // For "/calo/ecal/", remaining is "calo/ecal/", subName is "calo/" and the recursion gets
  // "/ecal/"; the level below then passes "/", which adds the detector there.
  const G4String subName = remaining.substr(0, slash + 1);
  G4SDStructure* sub = FindSubDirectory(subName);
  if (sub == nullptr) {
    sub = new G4SDStructure(pathName + subName);
    sub->SetVerboseLevel(verboseLevel);
    structure.push_back(sub);
  }
  sub->AddNewDetector(aSD, remaining.substr(slash));
}

void G4SDStructure::Activate(const G4String& aName, G4bool sensitiveFlag) {
  // A match on this directory, on the root or on an empty name switches every detector here and
  // hands each subdirectory its own path, so the whole subtree switches; otherwise the name is
  // passed down unchanged.
  const G4bool wholeDirectory = aName == pathName || aName == "/" || aName.empty();
  for (G4VSensitiveDetector* sd : detector) {
    if (wholeDirectory || sd->GetFullPathName() == aName) sd->Activate(sensitiveFlag);
  }
  for (G4SDStructure* sub : structure) {
    sub->Activate(wholeDirectory ? sub->pathName : aName, sensitiveFlag);
  }
}

void G4SDStructure::Initialize(G4HCofThisEvent* HCE) {
  for (G4SDStructure* sub : structure) sub->Initialize(HCE);
  for (G4VSensitiveDetector* sd : detector) {
    if (sd->isActive()) sd->Initialize(HCE);
  }
}

void G4SDStructure::Terminate(G4HCofThisEvent* HCE) {
  for (G4SDStructure* sub : structure) sub->Terminate(HCE);
  for (G4VSensitiveDetector* sd : detector) {
    if (sd->isActive()) sd->EndOfEvent(HCE);
  }
}

G4VSensitiveDetector* G4SDStructure::GetSD(const G4String& aName) const {
  for (G4VSensitiveDetector* sd : detector) {
    if (sd->GetName() == aName) return sd;
  }
  return nullptr;
}

G4VSensitiveDetector* G4SDStructure::FindSensitiveDetector(const G4String& aName, G4bool warning) {
  // aName is a full path: "/name" or "/dir/.../name".
  G4VSensitiveDetector* found = nullptr;
  // Only names below this path can match. The rest is either a detector name held here or
  // "sub/..." to descend into; the inner call does not warn, so only the outermost call prints.
  if (aName.compare(0, pathName.size(), pathName) == 0) {
    const G4String rest = aName.substr(pathName.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos) {
      found = GetSD(rest);
    } else if (G4SDStructure* sub = FindSubDirectory(rest.substr(0, slash + 1))) {
      found = sub->FindSensitiveDetector(aName, false);
    }
  }
  if (found == nullptr && warning) {
    G4cout << "Sensitive detector <" << aName << "> is not found." << G4endl;
  }
  return found;
}

void G4SDStructure::ListTree() const {
  G4cout << pathName << G4endl;
  for (const G4VSensitiveDetector* sd : detector) {
    G4cout << pathName << sd->GetName() << (sd->isActive() ? "   *** Active " : "   XXX Inactive ")
           << G4endl;
  }
  for (const G4SDStructure* sub : structure) sub->ListTree();
}

void G4SDStructure::SetVerboseLevel(G4int vl) {
  verboseLevel = vl;
  for (G4SDStructure* sub : structure) sub->SetVerboseLevel(vl);
  for (G4VSensitiveDetector* sd : detector) sd->SetVerboseLevel(vl);
}

/*
 * Holds one primary vertex: a position, a time and a weight, a chain of primary particles, a chain
 * of further vertices and optional user information, all three owned and deleted with it.
 * SetPrimary and SetNext append at a remembered tail, so adding needs no walk, while GetPrimary
 * walks the particle chain from its head. Copying deep-copies both chains but leaves the user
 * information null.
 */
#include "G4PrimaryVertex.hh"

#include "G4Exception.hh"
#include "G4SystemOfUnits.hh"
#include "G4VUserPrimaryVertexInformation.hh"
#include "G4ios.hh"

// The allocator pointer starts null and is returned by reference, so callers can both create it
// and test whether it exists.
G4Allocator<G4PrimaryVertex>*& aPrimaryVertexAllocator() {
  static G4Allocator<G4PrimaryVertex>* allocator = nullptr;
  return allocator;
}

G4PrimaryVertex::G4PrimaryVertex(const G4PrimaryVertex& right) {
  *this = right;
}

G4PrimaryVertex& G4PrimaryVertex::operator=(const G4PrimaryVertex& right) {
  if (this == &right) return *this;
  // Everything this vertex owns is released before the copy, so assigning over a filled vertex
  // does not leak.
  delete theParticle;
  delete nextVertex;
  delete userInfo;
  X0 = right.X0;
  Y0 = right.Y0;
  Z0 = right.Z0;
  T0 = right.T0;
  Weight0 = right.Weight0;
  numberOfParticle = 0;
  theParticle = theTail = nullptr;
  nextVertex = tailVertex = nullptr;
  // User information is not carried over; the copy has none.
  userInfo = nullptr;
  // The particle copy brings the rest of the chain with it.
  if (right.theParticle != nullptr) {
    theParticle = new G4PrimaryParticle(*right.theParticle);
    numberOfParticle = right.numberOfParticle;
    theTail = theParticle;
    while (theTail->GetNext() != nullptr) theTail = theTail->GetNext();
  }
  // The copied next vertex brings its own following vertices, so the whole vertex chain is copied
  // recursively.
  if (right.nextVertex != nullptr) SetNext(new G4PrimaryVertex(*right.nextVertex));
  return *this;
}

G4PrimaryVertex::~G4PrimaryVertex() {
  delete theParticle;
  delete nextVertex;
  delete userInfo;
}

void G4PrimaryVertex::SetPrimary(G4PrimaryParticle* pp) {
  if (theParticle == nullptr) {
    theParticle = pp;
  } else {
    // After the first particle, each new one is linked behind the current tail.
    theTail->SetNext(pp);
  }
  theTail = pp;
  ++numberOfParticle;
}

G4PrimaryParticle* G4PrimaryVertex::GetPrimary(G4int i) const {
  if (i < 0 || i >= numberOfParticle) {
    G4ExceptionDescription message;
    message << "Index " << i << " is out of range: the vertex has " << numberOfParticle
            << " particles.";
    G4Exception("G4PrimaryVertex::GetPrimary()", "Event0003", JustWarning, message);
    return nullptr;
  }
  G4PrimaryParticle* particle = theParticle;
  // The loop follows i links from the head: i = 2 gives the third particle.
  for (G4int j = 0; j < i; ++j) particle = particle->GetNext();
  return particle;
}

void G4PrimaryVertex::SetNext(G4PrimaryVertex* nv) {
  if (nextVertex == nullptr) {
    nextVertex = nv;
  } else {
    // Linking through the tail's own SetNext appends at the end of the tail's chain.
    tailVertex->SetNext(nv);
  }
  tailVertex = nv;
}

void G4PrimaryVertex::Print() const {
  G4cout << "Vertex  ( " << X0 / mm << "[mm], " << Y0 / mm << "[mm], " << Z0 / mm << "[mm], "
         << T0 / ns << "[ns] )"
         << " Weight " << Weight0 << G4endl;
  if (userInfo != nullptr) userInfo->Print();
  G4cout << "#### Primary particles" << G4endl;
  if (theParticle != nullptr) theParticle->Print();
}

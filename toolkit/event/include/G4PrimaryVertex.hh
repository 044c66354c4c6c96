// G4PrimaryVertex: a point in space and time where primary particles start, with the chain of
// those particles, a weight and a link to the next vertex of the event. Vertices come from a
// G4Allocator pool and own their particles and the vertices after them.
#ifndef G4PrimaryVertex_hh
#define G4PrimaryVertex_hh

#include "G4Allocator.hh"
#include "G4PrimaryParticle.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

class G4VUserPrimaryVertexInformation;

class G4PrimaryVertex {
 public:
  G4PrimaryVertex() = default;
  G4PrimaryVertex(G4double x0, G4double y0, G4double z0, G4double t0)
      : X0(x0), Y0(y0), Z0(z0), T0(t0) {}
  G4PrimaryVertex(G4ThreeVector xyz0, G4double t0)
      : X0(xyz0.x()), Y0(xyz0.y()), Z0(xyz0.z()), T0(t0) {}
  G4PrimaryVertex(const G4PrimaryVertex& right);
  G4PrimaryVertex& operator=(const G4PrimaryVertex& right);
  virtual ~G4PrimaryVertex();

  inline void* operator new(std::size_t);
  inline void operator delete(void* aPrimaryVertex);

  G4bool operator==(const G4PrimaryVertex& right) const { return this == &right; }
  G4bool operator!=(const G4PrimaryVertex& right) const { return this != &right; }

  G4ThreeVector GetPosition() const { return G4ThreeVector(X0, Y0, Z0); }
  void SetPosition(G4double x0, G4double y0, G4double z0) {
    X0 = x0;
    Y0 = y0;
    Z0 = z0;
  }
  G4double GetX0() const { return X0; }
  G4double GetY0() const { return Y0; }
  G4double GetZ0() const { return Z0; }
  G4double GetT0() const { return T0; }
  void SetT0(G4double t0) { T0 = t0; }

  G4int GetNumberOfParticle() const { return numberOfParticle; }
  // Appends the particle to the vertex's chain; the vertex takes it.
  void SetPrimary(G4PrimaryParticle* pp);
  // The i-th particle of the chain; null (with a warning) when there is none.
  G4PrimaryParticle* GetPrimary(G4int i = 0) const;

  // Appends the vertex at the end of the chain of vertices.
  void SetNext(G4PrimaryVertex* nv);
  void ClearNext() { nextVertex = nullptr; }
  G4PrimaryVertex* GetNext() const { return nextVertex; }

  G4double GetWeight() const { return Weight0; }
  void SetWeight(G4double w) { Weight0 = w; }
  void SetUserInformation(G4VUserPrimaryVertexInformation* anInfo) { userInfo = anInfo; }
  G4VUserPrimaryVertexInformation* GetUserInformation() const { return userInfo; }

  void Print() const;

 private:
  G4double X0 = 0.;
  G4double Y0 = 0.;
  G4double Z0 = 0.;
  G4double T0 = 0.;
  G4PrimaryParticle* theParticle = nullptr;
  G4PrimaryParticle* theTail = nullptr;
  G4PrimaryVertex* nextVertex = nullptr;
  G4PrimaryVertex* tailVertex = nullptr;
  G4int numberOfParticle = 0;
  G4double Weight0 = 1.;
  G4VUserPrimaryVertexInformation* userInfo = nullptr;
};

G4Allocator<G4PrimaryVertex>*& aPrimaryVertexAllocator();

inline void* G4PrimaryVertex::operator new(std::size_t) {
  if (aPrimaryVertexAllocator() == nullptr) {
    aPrimaryVertexAllocator() = new G4Allocator<G4PrimaryVertex>;
  }
  return aPrimaryVertexAllocator()->MallocSingle();
}

inline void G4PrimaryVertex::operator delete(void* aPrimaryVertex) {
  aPrimaryVertexAllocator()->FreeSingle(static_cast<G4PrimaryVertex*>(aPrimaryVertex));
}

#endif

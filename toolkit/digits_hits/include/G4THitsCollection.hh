// G4HitsCollection and G4THitsCollection<T>: the hits of one type made by one sensitive
// detector in one event. The collection owns its hits and deletes them with itself; it is
// handed to the event's G4HCofThisEvent, which owns it in turn. Every typed collection has the
// size of G4HitsCollection (the hit vector is held through the base), so one G4Allocator pool
// serves collections of all hit types.
#ifndef G4THitsCollection_hh
#define G4THitsCollection_hh

#include <vector>

#include "G4Allocator.hh"
#include "G4VHitsCollection.hh"

class G4HitsCollection : public G4VHitsCollection {
 public:
  G4HitsCollection() = default;
  G4HitsCollection(const G4String& detName, const G4String& colNam)
      : G4VHitsCollection(detName, colNam) {}
  ~G4HitsCollection() override = default;
  G4HitsCollection(const G4HitsCollection&) = delete;
  G4HitsCollection& operator=(const G4HitsCollection&) = delete;

  G4bool operator==(const G4HitsCollection& right) const {
    return G4VHitsCollection::operator==(right) && theCollection == right.theCollection;
  }

 protected:
  void* theCollection = nullptr;
};

G4Allocator<G4HitsCollection>*& anHCAllocator();

template <class T>
class G4THitsCollection : public G4HitsCollection {
 public:
  G4THitsCollection() { theCollection = new std::vector<T*>; }
  G4THitsCollection(const G4String& detName, const G4String& colNam)
      : G4HitsCollection(detName, colNam) {
    theCollection = new std::vector<T*>;
  }
  ~G4THitsCollection() override {
    for (T* hit : *Hits()) delete hit;
    delete Hits();
  }

  G4bool operator==(const G4THitsCollection<T>& right) const {
    return G4VHitsCollection::operator==(right) && *Hits() == *right.Hits();
  }

  inline void* operator new(std::size_t);
  inline void operator delete(void* anHCo);

  void DrawAllHits() override {
    for (T* hit : *Hits()) hit->Draw();
  }
  void PrintAllHits() override {
    for (T* hit : *Hits()) hit->Print();
  }

  T* operator[](std::size_t i) const { return (*Hits())[i]; }
  std::vector<T*>* GetVector() const { return Hits(); }
  // Takes the hit; returns the number of hits now held.
  std::size_t insert(T* aHit) {
    Hits()->push_back(aHit);
    return Hits()->size();
  }
  std::size_t entries() const { return Hits()->size(); }

  G4VHit* GetHit(std::size_t i) const override { return (*Hits())[i]; }
  std::size_t GetSize() const override { return Hits()->size(); }

 private:
  std::vector<T*>* Hits() const { return static_cast<std::vector<T*>*>(theCollection); }
};

template <class T>
inline void* G4THitsCollection<T>::operator new(std::size_t) {
  static_assert(sizeof(G4THitsCollection<T>) == sizeof(G4HitsCollection),
                "typed hit collections must fit the shared pool");
  if (anHCAllocator() == nullptr) anHCAllocator() = new G4Allocator<G4HitsCollection>;
  return anHCAllocator()->MallocSingle();
}

template <class T>
inline void G4THitsCollection<T>::operator delete(void* anHCo) {
  anHCAllocator()->FreeSingle(static_cast<G4HitsCollection*>(anHCo));
}

#endif

// The reference-counted touchable handle: handles share one touchable, count themselves, and the
// last one to let go deletes it; a handle given the pointer it already holds keeps it.

#include <gtest/gtest.h>

#include "G4TouchableHandle.hh"
#include "G4VTouchable.hh"

namespace {

// A touchable that reports its own deletion.
class Probe : public G4VTouchable {
 public:
  explicit Probe(int& deleted) : deleted_(deleted) {}
  ~Probe() override { ++deleted_; }
  const G4ThreeVector& GetTranslation(G4int) const override { return origin_; }
  const G4RotationMatrix* GetRotation(G4int) const override { return &frame_; }

 private:
  int& deleted_;
  G4ThreeVector origin_;
  G4RotationMatrix frame_;
};

TEST(TouchableHandle, HandlesShareTheTouchableAndTheLastOneDeletesIt) {
  int deleted = 0;
  auto* probe = new Probe(deleted);
  G4TouchableHandle first(probe);
  EXPECT_EQ(first.Count(), 1u);
  EXPECT_EQ(first(), probe);
  {
    G4TouchableHandle second = first;
    G4TouchableHandle third;
    third = second;
    EXPECT_EQ(first.Count(), 3u);
    EXPECT_EQ(third.operator->(), probe);
  }
  EXPECT_EQ(first.Count(), 1u);
  G4TouchableHandle& same = first;
  first = same;  // assignment to itself
  first = probe;  // the pointer it already holds: nothing changes hands
  EXPECT_EQ(first.Count(), 1u);
  EXPECT_EQ(deleted, 0);

  auto* other = new Probe(deleted);
  first = other;
  EXPECT_EQ(deleted, 1) << "the first probe lost its last handle";
  G4TouchableHandle keeper = first;
  first = nullptr;
  EXPECT_TRUE(!first);
  EXPECT_FALSE(first);
  EXPECT_EQ(first.Count(), 0u);
  EXPECT_EQ(first(), nullptr);
  EXPECT_EQ(keeper.Count(), 1u);
  EXPECT_EQ(deleted, 1);
  keeper = G4TouchableHandle();
  EXPECT_EQ(deleted, 2);
}

}  // namespace

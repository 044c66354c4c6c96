// G4VUserPrimaryVertexInformation: base of the information a user attaches to a primary
// vertex; the vertex owns and deletes it.
#ifndef G4VUserPrimaryVertexInformation_hh
#define G4VUserPrimaryVertexInformation_hh

class G4VUserPrimaryVertexInformation {
 public:
  G4VUserPrimaryVertexInformation() = default;
  virtual ~G4VUserPrimaryVertexInformation() = default;
  virtual void Print() const = 0;
};

#endif

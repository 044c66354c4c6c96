// G4VUserPrimaryParticleInformation: base of the information a user attaches to a primary
// particle; the particle owns and deletes it.
#ifndef G4VUserPrimaryParticleInformation_hh
#define G4VUserPrimaryParticleInformation_hh

class G4VUserPrimaryParticleInformation {
 public:
  G4VUserPrimaryParticleInformation() = default;
  virtual ~G4VUserPrimaryParticleInformation() = default;
  virtual void Print() const = 0;
};

#endif

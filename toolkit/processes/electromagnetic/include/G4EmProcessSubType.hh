// G4EmProcessSubType: the sub-types of the standard electromagnetic processes; the physics-list
// helper orders processes by them, and user code recognises processes by them.
#ifndef G4EmProcessSubType_hh
#define G4EmProcessSubType_hh

enum G4EmProcessSubType {
  fCoulombScattering = 1,
  fIonisation = 2,
  fBremsstrahlung = 3,
  fPairProdByCharged = 4,
  fAnnihilation = 5,
  fAnnihilationToMuMu = 6,
  fAnnihilationToHadrons = 7,
  fNuclearStopping = 8,
  fElectronGeneralProcess = 9,
  fMultipleScattering = 10,
  fRayleigh = 11,
  fPhotoElectricEffect = 12,
  fComptonScattering = 13,
  fGammaConversion = 14,
  fGammaConversionToMuMu = 15,
  fGammaGeneralProcess = 16,
  fPositronGeneralProcess = 17,
  fAnnihilationToTauTau = 18
};

#endif

// G4EmTableType: which stopping power or cross section a table holds: without cut (fTotal), below
// the production threshold (fRestricted), the ionisation part alone (fIsIonisation).
#ifndef G4EmTableType_hh
#define G4EmTableType_hh

enum G4EmTableType { fTotal = 0, fRestricted, fIsIonisation, fIsCrossSectionPrim };

#endif

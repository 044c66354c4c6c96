// G4TransportationProcessType: the sub-types of the transportation family and of the general
// step-limiting processes (Geant4's numbers).
#ifndef G4TransportationProcessType_hh
#define G4TransportationProcessType_hh

enum G4TransportationProcessType {
  TRANSPORTATION = 91,
  COUPLED_TRANSPORTATION = 92,
  STEP_LIMITER = 401,
  USER_SPECIAL_CUTS = 402,
  NEUTRON_KILLER = 403
};

#endif

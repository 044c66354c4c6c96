// The system of units (mm, ns, MeV, eplus, kelvin, mole, candela as base units) brought into
// the global namespace, as Geant4 11 code expects. The values are CLHEP's (Units/SystemOfUnits.h);
// the few short names that this CLHEP release lacks but Geant4 11 code uses (ps, us, minute,
// hour, day, year, liter and its fractions, millielectronvolt) are defined here.

#ifndef G4SystemOfUnits_hh
#define G4SystemOfUnits_hh

#include "CLHEP/Units/SystemOfUnits.h"

using CLHEP::ampere;
using CLHEP::angstrom;
using CLHEP::atmosphere;
using CLHEP::bar;
using CLHEP::barn;
using CLHEP::becquerel;
using CLHEP::Bq;
using CLHEP::candela;
using CLHEP::centimeter;
using CLHEP::centimeter2;
using CLHEP::centimeter3;
using CLHEP::Ci;
using CLHEP::cm;
using CLHEP::cm2;
using CLHEP::cm3;
using CLHEP::coulomb;
using CLHEP::curie;
using CLHEP::deg;
using CLHEP::degree;
using CLHEP::e_SI;
using CLHEP::electronvolt;
using CLHEP::eplus;
using CLHEP::eV;
using CLHEP::farad;
using CLHEP::fermi;
using CLHEP::g;
using CLHEP::gauss;
using CLHEP::GBq;
using CLHEP::GeV;
using CLHEP::gigabecquerel;
using CLHEP::gigaelectronvolt;
using CLHEP::gram;
using CLHEP::gray;
using CLHEP::henry;
using CLHEP::hep_pascal;
using CLHEP::hertz;
using CLHEP::joule;
using CLHEP::kBq;
using CLHEP::kelvin;
using CLHEP::keV;
using CLHEP::kg;
using CLHEP::kilobecquerel;
using CLHEP::kiloelectronvolt;
using CLHEP::kilogauss;
using CLHEP::kilogram;
using CLHEP::kilogray;
using CLHEP::kilohertz;
using CLHEP::kilometer;
using CLHEP::kilometer2;
using CLHEP::kilometer3;
using CLHEP::kilovolt;
using CLHEP::km;
using CLHEP::km2;
using CLHEP::km3;
using CLHEP::lumen;
using CLHEP::lux;
using CLHEP::m;
using CLHEP::m2;
using CLHEP::m3;
using CLHEP::MBq;
using CLHEP::mCi;
using CLHEP::megabecquerel;
using CLHEP::megaelectronvolt;
using CLHEP::megahertz;
using CLHEP::megavolt;
using CLHEP::meter;
using CLHEP::meter2;
using CLHEP::meter3;
using CLHEP::MeV;
using CLHEP::mg;
using CLHEP::microampere;
using CLHEP::microbarn;
using CLHEP::microcurie;
using CLHEP::microfarad;
using CLHEP::microgray;
using CLHEP::micrometer;
using CLHEP::microsecond;
using CLHEP::milliampere;
using CLHEP::millibarn;
using CLHEP::millicurie;
using CLHEP::millifarad;
using CLHEP::milligram;
using CLHEP::milligray;
using CLHEP::millimeter;
using CLHEP::millimeter2;
using CLHEP::millimeter3;
using CLHEP::milliradian;
using CLHEP::millisecond;
using CLHEP::mm;
using CLHEP::mm2;
using CLHEP::mm3;
using CLHEP::mole;
using CLHEP::mrad;
using CLHEP::ms;
using CLHEP::nanoampere;
using CLHEP::nanobarn;
using CLHEP::nanofarad;
using CLHEP::nanometer;
using CLHEP::nanosecond;
using CLHEP::newton;
using CLHEP::nm;
using CLHEP::ns;
using CLHEP::ohm;
using CLHEP::parsec;
using CLHEP::pc;
using CLHEP::perCent;
using CLHEP::perMillion;
using CLHEP::perThousand;
using CLHEP::petaelectronvolt;
using CLHEP::PeV;
using CLHEP::picobarn;
using CLHEP::picofarad;
using CLHEP::picosecond;
using CLHEP::rad;
using CLHEP::radian;
using CLHEP::s;
using CLHEP::second;
using CLHEP::sr;
using CLHEP::steradian;
using CLHEP::teraelectronvolt;
using CLHEP::tesla;
using CLHEP::TeV;
using CLHEP::uCi;
using CLHEP::um;
using CLHEP::volt;
using CLHEP::watt;
using CLHEP::weber;

namespace detail::units {
// Each constant here is a namespace-scope const double, so every file that includes this header
// gets its own internal copy; unlike ps, this name is not brought into the global namespace below.
const double picosecond = CLHEP::picosecond;
// With the nanosecond as the base time unit, ps comes to 1e-3.
const double ps = CLHEP::picosecond;
// One microsecond is 1e3 in base units.
const double us = CLHEP::microsecond;
// CLHEP::second is 1e9 nanoseconds, so a minute is 6e10 in base units.
const double minute = 60 * CLHEP::second;
// Built from minute, so minute must stay declared above it: 3600 s, or 3.6e12 in base units.
const double hour = 60 * minute;
// 86400 s, or 8.64e13 in base units.
const double day = 24 * hour;
// 365 days with no leap-day fraction: 31,536,000 s, or about 3.15e16 in base units.
const double year = 365 * day;  // a common year, as CLHEP 2.4 defines it
// The millimetre is the base length, so cm3 is 1e3 and a liter is 1e6 cubic millimetres.
const double liter = 1.e+3 * CLHEP::cm3;
// L is the same value as liter, as a short symbol.
const double L = liter;
// A decilitre is 1e5 cubic millimetres.
const double dL = 1.e-1 * liter;
// A centilitre is 1e4 cubic millimetres.
const double cL = 1.e-2 * liter;
// A millilitre is 1e3 cubic millimetres, the same as one cm3.
const double mL = 1.e-3 * liter;
// The MeV is the base energy, so electronvolt is 1e-6 and millielectronvolt is 1e-9.
const double millielectronvolt = 1.e-3 * CLHEP::electronvolt;
}  // namespace detail::units

using detail::units::cL;
using detail::units::day;
using detail::units::dL;
using detail::units::hour;
using detail::units::L;
using detail::units::liter;
using detail::units::millielectronvolt;
using detail::units::minute;
using detail::units::mL;
using detail::units::ps;
using detail::units::us;
using detail::units::year;

#endif

// SharedLists: puts hand-made outcome lists into the shared block zuvplist, for tests of the
// routines that read the lists of the last computation.
#ifndef SHAREDLISTS_HH
#define SHAREDLISTS_HH

#include <algorithm>
#include <vector>

#include "zuv.hh"

struct SharedLists {
  std::vector<double> psb, esb, pb, eb;

  void Fill() const {
    zuvplist.nsb = static_cast<int>(psb.size());
    zuvplist.nb = static_cast<int>(pb.size());
    std::copy(psb.begin(), psb.end(), zuvplist.psb);
    std::copy(esb.begin(), esb.end(), zuvplist.esb);
    std::copy(pb.begin(), pb.end(), zuvplist.pb);
    std::copy(eb.begin(), eb.end(), zuvplist.eb);
  }
};

// s+b {(0.5, 0), (0.3, 1), (0.2, 2)}, background only {(0.8, 0), (0.15, 1), (0.05, 2)}.
inline const SharedLists kThreeOutcomes{
    {0.5, 0.3, 0.2}, {0.0, 1.0, 2.0}, {0.8, 0.15, 0.05}, {0.0, 1.0, 2.0}};

#endif

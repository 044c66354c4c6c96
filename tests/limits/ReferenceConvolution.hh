// ReferenceConvolution: the convolution step of the CLs engine written the straightforward way
// (all pair keys in single precision, a stable index sort, one e_probbin call per pair), and the
// combined list of one hypothesis built with it. The engine's e_combine must give the very same
// lists, bit for bit.
#ifndef REFERENCECONVOLUTION_HH
#define REFERENCECONVOLUTION_HH

#include <vector>

struct OutcomeList {
  std::vector<double> P;
  std::vector<double> T;
};

OutcomeList ReferenceCombine(const OutcomeList& a, const OutcomeList& b);

// The combined list of e_calc for one hypothesis, channels taken in the given order.
OutcomeList ReferenceCombinedList(int nchan, const double* s, const double* b, const int* order,
                                  int hypothesis);

#endif

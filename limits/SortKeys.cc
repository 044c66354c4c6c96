#include "SortKeys.hh"

#include <algorithm>

#include "zuv.hh"

namespace zuvdetail {

namespace {

// Merges the sorted ranges [a, middle) and [middle, end) into out.
void MergeRuns(const std::uint64_t* a, const std::uint64_t* middle, const std::uint64_t* end,
               std::uint64_t* out) {
  const std::uint64_t* b = middle;
  while (a < middle && b < end) {
    const bool takeB = *b < *a;
    *out++ = takeB ? *b : *a;
    b += takeB;
    a += !takeB;
  }
  out = std::copy(a, middle, out);
  std::copy(b, end, out);
}

// One step of a merge whose rows end in kEndOfRow: takes the smaller head.
inline void MergeStep(const std::uint64_t*& a, const std::uint64_t*& b, std::uint64_t*& out) {
  const std::uint64_t x = *a, y = *b;
  const bool takeB = y < x;
  *out++ = takeB ? y : x;
  a += !takeB;
  b += takeB;
}

// Merges the sorted rows a (na words) and b (nb words), each followed by a larger word, into
// out, and ends out with kEndOfRow. The first half of the output is the merge of a[0, ia) and
// b[0, half - ia), found by bisection (the merge path); a[ia] and b[half - ia] are larger than
// every word of that half, so each half runs without bounds checks.
void MergeInHalves(const std::uint64_t* a, int na, const std::uint64_t* b, int nb,
                   std::uint64_t* out) {
  const int total = na + nb;
  const int half = total / 2;
  int lo = std::max(0, half - nb);
  int hi = std::min(half, na);
  while (lo < hi) {
    const int middle = (lo + hi) / 2;
    if (a[middle] < b[half - 1 - middle]) {
      lo = middle + 1;
    } else {
      hi = middle;
    }
  }
  const std::uint64_t *a1 = a, *b1 = b, *a2 = a + lo, *b2 = b + (half - lo);
  std::uint64_t *out1 = out, *out2 = out + half;
  for (int step = 0; step < half; ++step) {
    MergeStep(a1, b1, out1);
    MergeStep(a2, b2, out2);
  }
  if (total - half > half) MergeStep(a2, b2, out2);
  out[total] = kEndOfRow;
}

}  // namespace

std::uint64_t* MergeRows(std::uint64_t* words, std::uint64_t* spare, int rows, int length) {
  thread_local int offset[zuvChannelList];
  thread_local int size[zuvChannelList];
  for (int r = 0; r < rows; ++r) {
    offset[r] = r * (length + 1);
    size[r] = length;
  }
  int runs = rows;
  while (runs > 1) {
    int merged = 0;
    int r = 0;
    for (; r + 1 < runs; r += 2) {
      const std::uint64_t* a = words + offset[r];
      const std::uint64_t* b = words + offset[r + 1];
      std::uint64_t* out = spare + offset[r];
      const int na = size[r], nb = size[r + 1];
      if (na == 0 || nb == 0 || a[na - 1] < b[0]) {
        std::copy(b, b + nb + 1, std::copy(a, a + na, out));
      } else if (b[nb - 1] < a[0]) {
        std::copy(a, a + na + 1, std::copy(b, b + nb, out));
      } else {
        MergeInHalves(a, na, b, nb, out);
      }
      offset[merged] = offset[r];
      size[merged++] = na + nb;
    }
    if (r < runs) {
      std::copy(words + offset[r], words + offset[r] + size[r] + 1, spare + offset[r]);
      offset[merged] = offset[r];
      size[merged++] = size[r];
    }
    runs = merged;
    std::swap(words, spare);
  }
  return words;
}

std::uint64_t* SortRuns(std::uint64_t* words, std::uint64_t* spare, int count) {
  thread_local int runStart[zuvListSize * zuvChannelList + 1];
  int runs = 0;
  runStart[runs++] = 0;
  for (int p = 1; p < count; ++p) {
    if (words[p] < words[p - 1]) runStart[runs++] = p;
  }
  runStart[runs] = count;
  while (runs > 1) {
    int merged = 0;
    int r = 0;
    for (; r + 1 < runs; r += 2) {
      MergeRuns(words + runStart[r], words + runStart[r + 1], words + runStart[r + 2],
                spare + runStart[r]);
      runStart[merged++] = runStart[r];
    }
    if (r < runs) {
      std::copy(words + runStart[r], words + runStart[r + 1], spare + runStart[r]);
      runStart[merged++] = runStart[r];
    }
    runStart[merged] = count;
    runs = merged;
    std::swap(words, spare);
  }
  return words;
}

}  // namespace zuvdetail

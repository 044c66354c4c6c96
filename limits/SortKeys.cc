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

}  // namespace

std::uint64_t* SortRuns(std::uint64_t* words, std::uint64_t* spare, int count) {
  static int runStart[zuvListSize * zuvChannelList + 1];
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

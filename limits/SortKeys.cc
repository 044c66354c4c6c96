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

constexpr int kLanes = 4;

// Number of words of a among the first q words of the merge of a (na words) and b (nb words):
// the point where the merge path crosses output position q, found by bisection.
int CoRank(const std::uint64_t* a, int na, const std::uint64_t* b, int nb, int q) {
  int lo = std::max(0, q - nb);
  int hi = std::min(q, na);
  while (lo < hi) {
    const int middle = (lo + hi) / 2;
    if (a[middle] < b[q - 1 - middle]) {
      lo = middle + 1;
    } else {
      hi = middle;
    }
  }
  return lo;
}

// Merges the sorted rows a (na words) and b (nb words), each followed by a larger word, into
// out. The output is cut into kLanes stretches at the points where the merge path crosses them;
// the words that follow a stretch in a and in b are larger than every word of it, so each
// stretch runs without bounds checks, and the stretches advance together: the merge of one pair
// of words waits on the previous one, independent stretches keep the processor busy.
void MergeInLanes(const std::uint64_t* a, int na, const std::uint64_t* b, int nb,
                  std::uint64_t* out) {
  const int total = na + nb;
  const std::uint64_t* ia[kLanes];
  const std::uint64_t* ib[kLanes];
  std::uint64_t* io[kLanes];
  int length[kLanes];
  int shortest = total;
  for (int lane = 0; lane < kLanes; ++lane) {
    const int from = static_cast<int>(static_cast<long>(total) * lane / kLanes);
    const int to = static_cast<int>(static_cast<long>(total) * (lane + 1) / kLanes);
    const int fromA = CoRank(a, na, b, nb, from);
    ia[lane] = a + fromA;
    ib[lane] = b + (from - fromA);
    io[lane] = out + from;
    length[lane] = to - from;
    shortest = std::min(shortest, length[lane]);
  }
  for (int step = 0; step < shortest; ++step) {
    for (int lane = 0; lane < kLanes; ++lane) MergeStep(ia[lane], ib[lane], io[lane]);
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    for (int step = shortest; step < length[lane]; ++step) MergeStep(ia[lane], ib[lane], io[lane]);
  }
}

// Merges the sorted rows a (na words) and b (nb words), each followed by a larger word, into
// out. Where one row starts below the other, or ends above it, those words are copied; only the
// stretch where both overlap is merged.
void MergeOverlap(const std::uint64_t* a, int na, const std::uint64_t* b, int nb,
                  std::uint64_t* out) {
  if (na > 0 && nb > 0 && b[0] < a[0]) {
    std::swap(a, b);
    std::swap(na, nb);
  }
  // Leading words of a below b, and trailing words of whichever row ends higher.
  const int lead = static_cast<int>(nb > 0 ? std::lower_bound(a, a + na, b[0]) - a : na);
  out = std::copy(a, a + lead, out);
  a += lead;
  na -= lead;
  if (na == 0 || nb == 0) {
    std::copy(b, b + nb, out);
    return;
  }
  int tailA = 0, tailB = 0;
  if (b[nb - 1] < a[na - 1]) {
    tailA = static_cast<int>(a + na - std::upper_bound(a, a + na, b[nb - 1]));
  } else {
    tailB = static_cast<int>(b + nb - std::upper_bound(b, b + nb, a[na - 1]));
  }
  const int middle = na - tailA + nb - tailB;
  MergeInLanes(a, na - tailA, b, nb - tailB, out);
  std::copy(b + nb - tailB, b + nb, std::copy(a + na - tailA, a + na, out + middle));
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
      MergeOverlap(a, na, b, nb, out);
      out[na + nb] = kEndOfRow;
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

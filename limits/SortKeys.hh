// SortKeys: the ordering of the CLs engine's sort keys (pair keys of a convolution step, channel
// ratios s/b), all single-precision. Equal keys keep the increasing order of their index: a key
// and its index are packed into one 64-bit word whose plain order is exactly that stable order,
// the same on every machine and with any sort algorithm.
#ifndef SORTKEYS_HH
#define SORTKEYS_HH

#include <cstdint>
#include <cstring>

namespace zuvdetail {

// Unsigned image of a float whose order is the float order: negative values have all bits
// flipped, the others only the sign bit; adding +0 first turns -0 into +0.
inline std::uint32_t OrderedBits(float key) {
  key = key + 0.0f;
  std::uint32_t bits;
  std::memcpy(&bits, &key, sizeof bits);
  const std::uint32_t negative = 0u - (bits >> 31);
  return bits ^ (negative | 0x80000000u);
}

// The word of a key and its index: unique, and ordered by key, then by index.
inline std::uint64_t PackKey(float key, std::uint32_t index) {
  return (static_cast<std::uint64_t>(OrderedBits(key)) << 32) | index;
}

// Word greater than every PackKey word: it ends each row given to MergeRows.
constexpr std::uint64_t kEndOfRow = ~std::uint64_t{0};

// Merges `rows` sorted rows of `length` words each, laid out one after the other with one slot
// after each row that holds kEndOfRow (row r starts at r (length + 1)). Rows are merged two by
// two until one is left; a pair whose ranges do not overlap is copied, and every other merge is
// split into two independent halves that advance together (the merge of one pair of words waits
// on the previous one, two halves keep the processor busy). spare is a buffer of the same size;
// returns whichever of the two holds the result, itself followed by kEndOfRow.
std::uint64_t* MergeRows(std::uint64_t* words, std::uint64_t* spare, int rows, int length);

// Sorts words that mostly come as ascending runs (the pair keys of one convolution step form one
// run per outcome of the channel): finds the natural runs, then merges neighbours until one is
// left. spare is a buffer of the same size; returns whichever of the two holds the result.
std::uint64_t* SortRuns(std::uint64_t* words, std::uint64_t* spare, int count);

}  // namespace zuvdetail

#endif

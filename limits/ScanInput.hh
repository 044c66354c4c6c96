// ScanInput: the channel set of the limit programs, built from the input file (bgtotal.dat) and
// the built-in values of the experiment: background normalisation 0.0657 for the file's channels;
// for the 9598 set two added channels (raw backgrounds 0.1 and 0.9, normalised by 0.0804, signals
// 0.6955882352941176 and 0.5691176470588235, one candidate in the first); candidates in channels
// 87 and 963. Storage is fixed at the engine's capacity, maxbin channels.
#ifndef SCANINPUT_HH
#define SCANINPUT_HH

#include <array>
#include <string>

#include "zuv.hh"

// Which channels the programs use: those of the file alone (clscan98), or the file's plus the two
// added channels (clscan9598).
enum class ChannelSet { k98, k9598 };

class ScanInput {
 public:
  // Reads the file and builds the channel set. Returns false, leaving no channels, when the file
  // ends before the channel count; throws BgtotalReader::Error on every fault of the file,
  // including a channel count that does not fit the arrays (refused before any record is read).
  bool Load(const std::string& path, ChannelSet set);

  // Largest channel count the file may give for a channel set.
  static int FileCapacity(ChannelSet set);

  // True when the engine's validation warns about this channel set at some signal scale w > 0
  // (a negative background, signal shape or count, or a candidate without background).
  bool EngineWarns() const;
  // True when a background, signal shape or candidate count is negative.
  bool HasNegativeValues() const;

  int Channels() const { return channels_; }
  const double* Background() const { return background_.data(); }
  const double* SignalShape() const { return signalShape_.data(); }
  const int* Candidates() const { return candidates_.data(); }

 private:
  int channels_ = 0;
  std::array<double, maxbin> background_{};
  std::array<double, maxbin> signalShape_{};
  std::array<int, maxbin> candidates_{};
};

#endif

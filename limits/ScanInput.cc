#include "ScanInput.hh"

#include <cmath>

#include "BgtotalReader.hh"
#include "RoundTrip.hh"

namespace {

constexpr double kFileNormalisation = 0.0657;   // of the file's raw backgrounds
constexpr double kAddedNormalisation = 0.0804;  // of the added channels' raw backgrounds

struct AddedChannel {
  double rawBackground;
  double signal;  // at scale 1
  int candidates;
};
constexpr int kAdded = 2;
constexpr AddedChannel kAddedChannels[kAdded] = {{0.1, 0.6955882352941176, 1},
                                                 {0.9, 0.5691176470588235, 0}};

// Channels (counting from 1) holding one observed candidate each, set after the added channels.
constexpr int kCandidateChannels[] = {87, 963};

// Largest signal scale the programs start from: the end of the scan grid.
constexpr double kLargestScale = 5.0;
// The engine counts candidates in 32-bit integers, up to five standard deviations above a mean.
constexpr double kLargestMean = 2147483647.0;

// Refuses a channel whose statistic or expected count the engine cannot represent, up to the
// largest scale: a background so small against its signal that ln(1 + s/b) is not finite (a
// denormal background), or a mean whose counts do not fit 32 bits.
void CheckChannel(const BgtotalReader& reader, int record, double background, double signal) {
  const double largestSignal = kLargestScale * signal;
  if (background > 0.0 && signal > 0.0 && !std::isfinite(std::log1p(largestSignal / background))) {
    reader.RefuseField(record, 3,
                       "background " + RoundTrip(background) + " too small for the signal " +
                           RoundTrip(signal) + ": the statistic ln(1 + s/b) is not finite");
  }
  const double mean = background + largestSignal;
  if (mean > 0.0 && !(mean + 5.0 * std::sqrt(mean) < kLargestMean)) {
    reader.RefuseField(record, largestSignal > background ? 4 : 3,
                       "expected count " + RoundTrip(mean) + " (background + " +
                           RoundTrip(kLargestScale) + " x signal) beyond 32-bit candidate counts");
  }
}

}  // namespace

int ScanInput::FileCapacity(ChannelSet set) {
  return set == ChannelSet::k9598 ? maxbin - kAdded : maxbin;
}

bool ScanInput::Load(const std::string& path, ChannelSet set) {
  channels_ = 0;
  background_.fill(0.0);
  signalShape_.fill(0.0);
  candidates_.fill(0);

  BgtotalReader reader(path);
  int count = 0;
  if (!reader.ReadCount(count, FileCapacity(set))) return false;
  double fields[BgtotalReader::kFields];
  for (int record = 1; record <= count; ++record) {
    reader.ReadRecord(record, fields);
    background_[record - 1] = fields[2];
    signalShape_[record - 1] = fields[3];
    CheckChannel(reader, record, kFileNormalisation * fields[2], fields[3]);
  }

  int total = count;
  if (set == ChannelSet::k9598) {
    for (const AddedChannel& added : kAddedChannels) {
      background_[total] = added.rawBackground;
      signalShape_[total] = added.signal;
      ++total;
    }
  }
  for (int i = 0; i < count; ++i) background_[i] *= kFileNormalisation;
  for (int i = count; i < total; ++i) background_[i] *= kAddedNormalisation;

  if (set == ChannelSet::k9598) {
    for (int a = 0; a < kAdded; ++a) candidates_[count + a] = kAddedChannels[a].candidates;
  }
  for (int channel : kCandidateChannels) candidates_[channel - 1] = 1;
  channels_ = total;
  return true;
}

bool ScanInput::HasNegativeValues() const {
  for (int i = 0; i < channels_; ++i) {
    if (background_[i] < 0.0 || signalShape_[i] < 0.0 || candidates_[i] < 0) return true;
  }
  return false;
}

bool ScanInput::EngineWarns() const {
  if (HasNegativeValues()) return true;
  for (int i = 0; i < channels_; ++i) {
    if (background_[i] == 0.0 && candidates_[i] > 0) return true;
  }
  return false;
}

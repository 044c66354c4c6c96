// The channel set of the limit programs: reading the input format, the built-in channels and
// candidates, and the example input's physics (informative for the built-in candidates).
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ClsScan.hh"
#include "ScanInput.hh"

namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path =
      testing::TempDir() + "scaninput_" + std::to_string(getpid()) + "_" + name;
  std::ofstream(path) << text;
  return path;
}

// n records; record i has background i and signal 10 i.
std::string Records(int n) {
  std::ostringstream text;
  text << n << '\n';
  for (int i = 1; i <= n; ++i) {
    text << i << " 0 " << i << ' ' << 10 * i << " 0 0 0 0 0 0 0 0\n";
  }
  return text.str();
}

TEST(ScanInput, AddedChannelsAndCandidates) {
  static ScanInput input;
  ASSERT_TRUE(input.Load(WriteFile("961", Records(961)), ChannelSet::k9598));
  ASSERT_EQ(963, input.Channels());
  EXPECT_DOUBLE_EQ(961 * 0.0657, input.Background()[960]);
  EXPECT_DOUBLE_EQ(0.1 * 0.0804, input.Background()[961]);
  EXPECT_DOUBLE_EQ(0.9 * 0.0804, input.Background()[962]);
  EXPECT_EQ(0.6955882352941176, input.SignalShape()[961]);
  EXPECT_EQ(0.5691176470588235, input.SignalShape()[962]);
  EXPECT_EQ(9610.0, input.SignalShape()[960]);
  // Channel 963 is the second added channel and holds the candidate of channel 963.
  int total = 0;
  for (int i = 0; i < input.Channels(); ++i) total += input.Candidates()[i];
  EXPECT_EQ(3, total);
  EXPECT_EQ(1, input.Candidates()[86]);
  EXPECT_EQ(1, input.Candidates()[961]);
  EXPECT_EQ(1, input.Candidates()[962]);

  ASSERT_TRUE(input.Load(WriteFile("100", Records(100)), ChannelSet::k98));
  ASSERT_EQ(100, input.Channels());
  total = 0;
  for (int i = 0; i < input.Channels(); ++i) total += input.Candidates()[i];
  EXPECT_EQ(1, total);  // channel 963 lies outside the channel set
}

TEST(ScanInput, FreeFormat) {
  // Commas, Fortran D exponents, a record spread over two lines, items after the twelfth
  // ignored, blank lines skipped, CRLF line ends.
  const std::string text =
      "\n  2  extra items ignored\r\n"
      "1, 0, 2.5D-1, 1.0d0, 0 0 0 0\r\n"
      "  0 0 0 0 99 99\r\n"
      "2 0 3E0 , 4 0 0 0 0 0 0 0 0\n";
  static ScanInput input;
  ASSERT_TRUE(input.Load(WriteFile("free", text), ChannelSet::k98));
  ASSERT_EQ(2, input.Channels());
  EXPECT_DOUBLE_EQ(0.25 * 0.0657, input.Background()[0]);
  EXPECT_EQ(1.0, input.SignalShape()[0]);
  EXPECT_DOUBLE_EQ(3.0 * 0.0657, input.Background()[1]);
  EXPECT_EQ(4.0, input.SignalShape()[1]);
}

TEST(ScanInput, EndBeforeTheChannelCount) {
  static ScanInput input;
  EXPECT_FALSE(input.Load(WriteFile("empty", "\n\n"), ChannelSet::k9598));
  EXPECT_EQ(0, input.Channels());
}

// The example input is informative for the built-in candidates: CL(s) falls from 1 at w = 0 to
// well below 0.05 before w = 5, while CL(b) stays between 0.01 and 0.99.
TEST(ScanInput, ExampleInputIsInformative) {
  for (ChannelSet set : {ChannelSet::k9598, ChannelSet::k98}) {
    static ScanInput input;
    ASSERT_TRUE(input.Load(ZUV_EXAMPLE_INPUT, set));
    EXPECT_GT(input.Channels(), 990);
    double lastCls = 2.0;
    for (double w : {0.0, 0.05, 0.3, 0.6, 1.0, 2.0, 5.0}) {
      std::ostringstream table;
      ClsScan::RunPoint(input, w, table);
      std::istringstream lines(table.str());
      std::string line;
      double cls = 0.0, clb = 0.0;
      while (std::getline(lines, line)) {
        const std::size_t colon = line.find(": ");
        const double value = std::stod(line.substr(colon + 2));
        if (line.compare(0, colon, "CL(s)") == 0) cls = value;
        if (line.compare(0, colon, "CL1(b)") == 0) clb = value;
      }
      SCOPED_TRACE(testing::Message() << "w = " << w << (set == ChannelSet::k98 ? " (98)" : ""));
      if (w == 0.0) {
        EXPECT_EQ(1.0, cls);
      } else {
        if (lastCls > 1e-6) {  // below, the rounding of CL(s+b) dominates
          EXPECT_LT(cls, lastCls);
        }
        EXPECT_GT(clb, 0.01);
        EXPECT_LT(clb, 0.99);
      }
      if (w == 1.0) {
        EXPECT_LT(cls, 0.01);
      }
      lastCls = cls;
    }
  }
}

}  // namespace

// The programs clscan98, clscan9598 and clslimits run on small files written here: the table
// layout, the default input path, and the refusal of bad input with a message naming the file,
// the record and the field.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// status holds the shell's exit code, or -1 when the child did not exit normally.
struct ProgramRun {
  int status;
  std::string out, err;
};

// If the file cannot be opened, nothing is inserted and the result is the empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Unique per process: CTest runs the tests of this file in parallel, each in its own process.
std::string TempPath(const std::string& name) {
  // Names repeat within one process, stdout and stderr above all, so RunCommand calls must not
  // overlap.
  return testing::TempDir() + "limits_" + std::to_string(getpid()) + "_" + name;
}

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = TempPath(name);
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before its path is returned.
  std::ofstream(path) << text;
  return path;
}

// Runs `command` (already quoted) in `directory`, capturing both output streams.
ProgramRun RunCommand(const std::string& command, const std::string& directory = ".") {
  const std::string out = TempPath("stdout"), err = TempPath("stderr");
  // Every path is wrapped in single quotes, so directory, capture paths and quoted arguments must
  // not contain a single quote themselves.
  const std::string line =
      "cd '" + directory + "' && " + command + " > '" + out + "' 2> '" + err + "'";
  const int raw = std::system(line.c_str());
  // A crash or signal gives -1, which never equals the expected statuses 0, 1 or 2.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
}

// Twelve fields: channel, 0, background, signal and eight zeros. The error messages below count
// fields against this 12.
std::string Record(int channel, const std::string& background, const std::string& signal) {
  return std::to_string(channel) + " 0 " + background + " " + signal + " 0 0 0 0 0 0 0 0\n";
}

// A channel count line followed by three records. Channel 3 has more signal than background.
const std::string kThreeChannels =
    "3\n" + Record(1, "4.0", "0.5") + Record(2, "10.0", "0.2") + Record(3, "0.5", "1.0");

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LimitPrograms, ScanTable) {
  const std::string path = WriteFile("three.dat", kThreeChannels);
  const ProgramRun run98 = RunCommand(std::string(CLSCAN98) + " '" + path + "'");
  ASSERT_EQ(0, run98.status) << run98.err;
  EXPECT_EQ("", run98.err);
  const std::vector<std::string> lines = Lines(run98.out);
  // 501 scalings, 0 to 5 in steps of 0.01, each printed as ten labelled lines.
  ASSERT_EQ(5010u, lines.size());
  const char* labels[] = {
      "signal scaling: ", "Xobs: ",    "CL(s): ",     "CL(s+b): ",  "CL1(b): ",
      "CL2(b): ",         "<CL(s)>: ", "<CL(s+b)>: ", "<CL1(b)>: ", "<CL2(b)>: "};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // rfind(prefix, 0) == 0 is a starts-with test. k % 10 walks the labels of one block.
    ASSERT_EQ(0u, lines[k].rfind(labels[k % 10], 0)) << "line " << k + 1 << ": " << lines[k];
  }
  EXPECT_EQ("signal scaling: 0", lines[0]);
  EXPECT_EQ("CL(s): 1", lines[2]);  // no signal at w = 0
  EXPECT_EQ("signal scaling: 0.01", lines[10]);
  const double lastScale = std::stod(lines[5000].substr(16));
  EXPECT_NEAR(5.0, lastScale, 1e-12);
  EXPECT_NE(5.0, lastScale);  // 500 additions of 0.01 do not give exactly 5

  const ProgramRun run9598 = RunCommand(std::string(CLSCAN9598) + " '" + path + "'");
  ASSERT_EQ(0, run9598.status) << run9598.err;
  EXPECT_EQ(5010u, Lines(run9598.out).size());
  // The two channel sets must give different tables for the same file.
  EXPECT_NE(run98.out, run9598.out);
}

// FNV-1a, 64 bits: a checksum of a whole table that is the same on every machine.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  // XOR each byte in, then multiply. Unsigned arithmetic wraps modulo 2^64, so the result does not
  // depend on the platform.
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3u;
  return hash;
}

// The default tables of the example input, to the last bit, as the programs printed them before
// their computation was made faster (convolution by merging, grid points on several threads).
TEST(LimitPrograms, ExampleTablesUnchanged) {
  struct Case {
    const char* program;
    std::uint64_t checksum;
    std::size_t bytes;
  };
  const Case cases[] = {{CLSCAN9598, 0xb7cf32ce168d315fu, 150637},
                        {CLSCAN98, 0xeb7638a75c0245e5u, 150828}};
  for (const Case& c : cases) {
    const ProgramRun run = RunCommand(std::string(c.program) + " '" + ZUV_EXAMPLE_INPUT + "'");
    ASSERT_EQ(0, run.status) << c.program << ": " << run.err;
    // The byte count is checked separately, so a change in length shows directly and not only as a
    // different checksum.
    EXPECT_EQ(c.bytes, run.out.size()) << c.program;
    EXPECT_EQ(c.checksum, Fnv1a(run.out)) << c.program;
  }
  const ProgramRun limits = RunCommand(std::string(CLSLIMITS) + " '" + ZUV_EXAMPLE_INPUT + "'");
  ASSERT_EQ(0, limits.status) << limits.err;
  // Values are compared as printed text, so any change in digits or formatting fails.
  EXPECT_EQ(
      "channel set: 9598\n"
      "channels: 1002\n"
      "observed s95: 0.4379967656026235\n"
      "expected s95 +2 sigma (b-only quantile 0.975): 0.4553767487969548\n"
      "expected s95 +1 sigma (b-only quantile 0.84): 0.3433406688165402\n"
      "expected s95 median: 0.2721375008645879\n"
      "expected s95 -1 sigma (b-only quantile 0.16): 0.2681733302461312\n"
      "expected s95 -2 sigma (b-only quantile 0.025): 0.2681733302461312\n",
      limits.out);
}

TEST(LimitPrograms, DefaultInputInTheWorkingDirectory) {
  const std::string directory = TempPath("workdir");
  // The directory may already exist from an earlier run in the same process, hence -p.
  ASSERT_EQ(0, std::system(("mkdir -p '" + directory + "'").c_str()));
  std::ofstream(directory + "/bgtotal.dat") << kThreeChannels;
  // No file argument: the program must read bgtotal.dat from the directory it runs in.
  const ProgramRun byDefault = RunCommand(CLSCAN9598, directory);
  const ProgramRun byPath = RunCommand(std::string(CLSCAN9598) + " bgtotal.dat", directory);
  ASSERT_EQ(0, byDefault.status) << byDefault.err;
  EXPECT_EQ(byPath.out, byDefault.out);
  // 5010 lines, the same table size as ScanTable.
  EXPECT_EQ(50100u / 10, Lines(byDefault.out).size());
}

TEST(LimitPrograms, LimitsProgram) {
  const std::string path = WriteFile("limits.dat", kThreeChannels);
  for (const std::string set : {"98", "9598"}) {
    const ProgramRun run = RunCommand(std::string(CLSLIMITS) + " --set " + set + " '" + path + "'");
    ASSERT_EQ(0, run.status) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Eight lines: channel set, channels, observed limit and five expected limits.
    ASSERT_EQ(8u, lines.size()) << run.out;
    EXPECT_EQ("channel set: " + set, lines[0]);
    EXPECT_EQ(0u, lines[2].rfind("observed s95: ", 0));
    EXPECT_GT(std::stod(lines[2].substr(14)), 0.0);
    double previous = 1e300;
    // The expected limits run from +2 sigma down to -2 sigma and must not increase. Each value is
    // the last word on its line.
    for (int l = 3; l < 8; ++l) {
      const double limit = std::stod(lines[l].substr(lines[l].rfind(' ') + 1));
      EXPECT_GT(limit, 0.0) << lines[l];
      EXPECT_LE(limit, previous) << lines[l];
      previous = limit;
    }
  }
  // An unknown set gives usage status 2 before the file "x" is ever opened.
  EXPECT_EQ(2, RunCommand(std::string(CLSLIMITS) + " --set 97 x").status);
}

TEST(LimitPrograms, PreciseScanTable) {
  const std::string path = WriteFile("precise.dat", kThreeChannels);
  const ProgramRun run = RunCommand(std::string(CLSCAN98) + " --precise '" + path + "'");
  ASSERT_EQ(0, run.status) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // With --precise each of the 501 blocks gains an eleventh line, the error bound, at indices 10,
  // 21 and so on.
  ASSERT_EQ(11u * 501, lines.size());
  for (std::size_t k = 10; k < lines.size(); k += 11) {
    ASSERT_EQ(0u, lines[k].rfind("error bound: ", 0)) << "line " << k + 1 << ": " << lines[k];
    // substr(13) skips "error bound: ". Each point's bound must meet the default 1e-6.
    EXPECT_LE(std::stod(lines[k].substr(13)), 1e-6) << "line " << k + 1;
  }
  EXPECT_EQ("signal scaling: 0", lines[0]);
  EXPECT_EQ("CL(s): 1", lines[2]);
  EXPECT_EQ(0u, lines[11].rfind("signal scaling: 0.01", 0));
}

// One channel, no candidate, a background large enough that both tails are lower ones: CL(s) =
// e^{-scale s}, and the search stops with CL(s) between 0.049 and 0.05 at the observed limit.
TEST(LimitPrograms, PreciseLimitsOfOneChannel) {
  const std::string path = WriteFile("one.dat", "1\n" + Record(1, "20.0", "2.0"));
  const ProgramRun run = RunCommand(std::string(CLSLIMITS) + " --precise --set 98 '" + path + "'");
  ASSERT_EQ(0, run.status) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(9u, lines.size()) << run.out;
  EXPECT_EQ(0u, lines[2].rfind("observed s95: ", 0));
  // The record's signal is 2.0 per unit scaling, so CL(s) at the printed limit w is e^{-2w}.
  const double cls = std::exp(-2.0 * std::stod(lines[2].substr(14)));
  EXPECT_GT(cls, 0.049);
  EXPECT_LE(cls, 0.05);
  EXPECT_EQ(0u, lines[8].rfind("error bound: ", 0));
  EXPECT_LE(std::stod(lines[8].substr(13)), 1e-6);
}

TEST(LimitPrograms, OptionsAreChecked) {
  const std::string path = WriteFile("options.dat", kThreeChannels);
  struct Case {
    const char* program;
    std::string arguments;
    int status;
    std::string message;  // on standard error
  };
  // Command-line errors exit with 2, print nothing on standard output and name the option on
  // standard error.
  const Case cases[] = {
      {CLSCAN98, "--tolerance 1e-7", 2, "--tolerance applies to --precise only"},
      {CLSCAN9598, "--precise --tolerance x", 2, "--tolerance 'x': not a number between 0 and 1"},
      {CLSLIMITS, "--precise --tolerance 0", 2, "--tolerance '0': not a number between 0 and 1"},
      {CLSCAN98, "--set 98", 2, "unexpected argument '--set'"},
      {CLSLIMITS, "--set 97", 2, "--set '97': unknown channel set (98 or 9598)"},
      {CLSCAN9598, "--fast", 2, "unexpected argument '--fast'"},
  };
  for (const Case& c : cases) {
    const ProgramRun run =
        RunCommand(std::string(c.program) + " " + c.arguments + " '" + path + "'");
    EXPECT_EQ(c.status, run.status) << c.arguments;
    EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.arguments << ": " << run.err;
    EXPECT_EQ("", run.out) << c.arguments;
  }
  // The option comes after the file path and has no value, which must still be reported as usage
  // status 2.
  const ProgramRun noValue =
      RunCommand(std::string(CLSCAN98) + " '" + path + "' --precise --tolerance");
  EXPECT_EQ(2, noValue.status);
  EXPECT_NE(std::string::npos, noValue.err.find("option --tolerance needs a value")) << noValue.err;
  // Input refused during the computation exits with 1, unlike the usage status 2 above.
  const std::string negative = WriteFile("negative.dat", "1\n" + Record(1, "-1.0", "0.5"));
  const ProgramRun refused = RunCommand(std::string(CLSCAN9598) + " --precise '" + negative + "'");
  EXPECT_EQ(1, refused.status);
  EXPECT_NE(std::string::npos,
            refused.err.find("--precise needs non-negative backgrounds, signals and candidates"))
      << refused.err;
}

TEST(LimitPrograms, EndBeforeTheChannelCountIsANormalEnd) {
  // A file of blank lines only has no channel count, which counts as a normal end: status 0 and no
  // output at all.
  const std::string path = WriteFile("blank.dat", "\n   \n");
  for (const char* program : {CLSCAN98, CLSCAN9598, CLSLIMITS}) {
    const ProgramRun run = RunCommand(std::string(program) + " '" + path + "'");
    EXPECT_EQ(0, run.status) << program;
    EXPECT_EQ("", run.out) << program;
    EXPECT_EQ("", run.err) << program;
  }
}

TEST(LimitPrograms, BadInputIsRefused) {
  struct Case {
    const char* name;
    const char* program;
    std::string text;  // written to the file unless it is "-missing", "-directory" or "-zero"
    std::string message;
  };
  const std::string two = "2\n" + Record(1, "1.0", "0.5");
  // A one-byte string holding NUL. Writing a std::string copies all of its bytes, the NUL
  // included.
  const std::string nul(1, '\0');
  const Case cases[] = {
      {"missing", CLSCAN9598, "-missing", "cannot open: No such file or directory"},
      {"directory", CLSCAN98, "-directory", "cannot read"},
      {"malformed", CLSCAN9598, two + "2 0 1.0 abc 0 0 0 0 0 0 0 0\n",
       ": line 3: record 2, field 4: malformed number 'abc'"},
      {"discarded field", CLSCAN98, two + "2 0 1.0 1.0 0 0 0 x7 0 0 0 0\n",
       ": line 3: record 2, field 8: malformed number 'x7'"},
      {"not finite", CLSLIMITS, two + "2 0 nan 1.0 0 0 0 0 0 0 0 0\n",
       "record 2, field 3: not a finite number: 'nan'"},
      {"empty value", CLSCAN98, two + "2 0 1.0,,1.0 0 0 0 0 0 0 0 0\n", "empty value"},
      {"ends inside", CLSCAN9598, two + "2 0 1.0 1.0 0 0 0\n",
       "the file ends inside record 2, after field 7 of 12"},
      {"missing record", CLSCAN98, two, "the file ends inside record 2, after field 0 of 12"},
      {"count not integer", CLSCAN98, "2.5\n", "line 1: channel count: not an integer: '2.5'"},
      {"negative count", CLSCAN98, "-1\n", "channel count: -1 does not fit: 0 to 8000"},
      {"count over 98", CLSCAN98, "8001\n", "channel count: 8001 does not fit: 0 to 8000"},
      {"count over 9598", CLSCAN9598, "7999\n", "channel count: 7999 does not fit: 0 to 7998"},
      {"count over limits", CLSLIMITS, "7999\n", "channel count: 7999 does not fit: 0 to 7998"},
      // Found by fuzzing: a number parser stopping at a NUL byte read '3\0garbage' as 3 and a
      // lone NUL as 0; a denormal background gave Xobs -nan and limits of 0; a mean above 2^31
      // stopped with "Negative probability ... -nan"; /dev/zero took memory without bound.
      {"nul in a number", CLSCAN9598, two + "2 0 3" + nul + "garbage 1.0 0 0 0 0 0 0 0 0\n",
       ": line 3: record 2, field 3: malformed number '3\\0garbage'"},
      {"lone nul", CLSCAN98, two + "2 0 1.0 " + nul + " 0 0 0 0 0 0 0 0\n",
       "record 2, field 4: malformed number '\\0'"},
      {"nul in the count", CLSCAN98, "2" + nul + "\n", "channel count: not an integer: '2\\0'"},
      {"denormal background", CLSLIMITS, two + Record(2, "1e-320", "719.8"),
       "record 2, field 3: background 6.57e-322 too small for the signal 719.8: the statistic "
       "ln(1 + s/b) is not finite"},
      {"mean beyond 32 bits", CLSCAN9598, two + Record(2, "1e11", "0"),
       "record 2, field 3: expected count 6569999999.999999 (background + 5 x signal) beyond "
       "32-bit candidate counts"},
      {"endless line", CLSCAN98, "-zero", "line 1: longer than 1048576 characters"},
  };
  for (const Case& c : cases) {
    std::string path = TempPath(std::string("bad_") + c.name);
    if (c.text == "-zero") {
      // /dev/zero supplies zero bytes without end and no newline, so only the program's line
      // length limit can stop the read.
      path = "/dev/zero";
    } else if (c.text == "-directory") {
      // The path exists but is a directory, so opening it must fail as a read error.
      ASSERT_EQ(0, std::system(("mkdir -p '" + path + "'").c_str()));
    } else if (c.text != "-missing") {
      // WriteFile builds the same path from this name, so the file lands at path.
      WriteFile(std::string("bad_") + c.name, c.text);
    }
    const ProgramRun run = RunCommand(std::string(c.program) + " '" + path + "'");
    EXPECT_EQ(1, run.status) << c.name;
    EXPECT_EQ("", run.out) << c.name;
    // Every refusal must name the input path as well as the record and field.
    EXPECT_NE(std::string::npos, run.err.find(path)) << c.name << ": " << run.err;
    EXPECT_NE(std::string::npos, run.err.find(c.message)) << c.name << ": " << run.err;
  }
  // Two positional arguments are a usage error.
  EXPECT_EQ(2, RunCommand(std::string(CLSCAN98) + " a b").status);
}

}  // namespace

/*
 * Checks the G4StrUtil helpers, the older member functions of G4String and G4Tokenizer. The *_copy
 * helpers return a new string. safe_erase, readline, toUpper, toLower and remove change the string
 * they are given, while the strip member leaves s unchanged, as the later uppercase check shows.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "G4String.hh"
#include "G4Tokenizer.hh"

TEST(G4StrUtil, CaseConversionAndStripping) {
  EXPECT_EQ(G4StrUtil::to_lower_copy("MiXeD 1"), "mixed 1");
  EXPECT_EQ(G4StrUtil::to_upper_copy("MiXeD 1"), "MIXED 1");
  EXPECT_EQ(G4StrUtil::lstrip_copy("  a b  "), "a b  ");
  EXPECT_EQ(G4StrUtil::rstrip_copy("  a b  "), "  a b");
  EXPECT_EQ(G4StrUtil::strip_copy("  a b  "), "a b");
  EXPECT_EQ(G4StrUtil::strip_copy("xxaxx", 'x'), "a");
  EXPECT_EQ(G4StrUtil::strip_copy("    "), "");
  EXPECT_EQ(G4StrUtil::strip_copy(""), "");
}

TEST(G4StrUtil, ContainsStartsEnds) {
  const G4String s = "/tarvo/B1/width";
  EXPECT_TRUE(G4StrUtil::contains(s, "B1"));
  EXPECT_TRUE(G4StrUtil::contains(s, '/'));
  EXPECT_FALSE(G4StrUtil::contains(s, G4String("B2")));
  EXPECT_TRUE(G4StrUtil::starts_with(s, "/tarvo"));
  EXPECT_TRUE(G4StrUtil::starts_with(s, '/'));
  EXPECT_FALSE(G4StrUtil::starts_with(G4String(), '/'));
  EXPECT_TRUE(G4StrUtil::ends_with(s, "width"));
  EXPECT_FALSE(G4StrUtil::ends_with(G4String("h"), "width"));
}

TEST(G4StrUtil, SafeEraseNeverThrows) {
  G4String s = "abcdef";
  // An index past the end leaves the string alone. Without a count everything from the index
  // onwards is erased, so index 1 keeps only "a".
  G4StrUtil::safe_erase(s, 10);
  EXPECT_EQ(s, "abcdef");
  G4StrUtil::safe_erase(s, 2, 2);
  EXPECT_EQ(s, "abef");
  G4StrUtil::safe_erase(s, 1);
  EXPECT_EQ(s, "a");
}

TEST(G4StrUtil, ReadlineSkipsBlankLinesAndLeadingWhiteSpace) {
  std::istringstream in("\n   \n  first line \nsecond\n");
  G4String line;
  // The first read skips both blank lines and the leading spaces but keeps the trailing space.
  G4StrUtil::readline(in, line);
  EXPECT_EQ(line, "first line ");
  G4StrUtil::readline(in, line, false);
  EXPECT_EQ(line, "second");
}

TEST(G4StrUtil, IcompareIgnoresCase) {
  EXPECT_EQ(G4StrUtil::icompare("Length", "LENGTH"), 0);
  // Case is folded before comparing. 'c' against 'd' makes the result negative, and with an equal
  // prefix the longer string compares greater.
  EXPECT_LT(G4StrUtil::icompare("abc", "ABD"), 0);
  EXPECT_GT(G4StrUtil::icompare("abcd", "ABC"), 0);
}

TEST(G4String, LegacyMembersAndConversions) {
  G4String s = " Hello ";
  EXPECT_EQ(s.strip(G4String::both), "Hello");
  EXPECT_EQ(s.strip(G4String::leading), "Hello ");
  EXPECT_TRUE(s.contains("ell"));
  EXPECT_TRUE(s.contains('H'));
  s.toUpper();
  EXPECT_EQ(s, " HELLO ");
  s.toLower();
  EXPECT_EQ(s.compareTo(" HELLO ", G4String::ignoreCase), 0);
  EXPECT_NE(s.compareTo(" HELLO "), 0);
  EXPECT_EQ(s.remove(3), " he");
  EXPECT_EQ(s[1], 'h');
  const char* c = s;
  EXPECT_STREQ(c, " he");
  EXPECT_TRUE(s == " he");
}

TEST(G4Tokenizer, SkipsRunsOfDelimiters) {
  // Runs of spaces and tabs count as one delimiter. Once the input is used up, every further call
  // returns an empty string.
  G4Tokenizer next("  /run/beamOn \t 10  macro.mac ");
  EXPECT_EQ(next(), "/run/beamOn");
  EXPECT_EQ(next(), "10");
  EXPECT_EQ(next(), "macro.mac");
  EXPECT_EQ(next(), "");
  EXPECT_EQ(next(), "");
  G4Tokenizer path("/tarvo/B1/width");
  EXPECT_EQ(path("/"), "tarvo");
  EXPECT_EQ(path("/"), "B1");
}

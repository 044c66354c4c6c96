/*
 * Writes the sample file, reads it back through ROOT and compares every field with the values
 * computed in memory; a second test expects a missing file to raise std::runtime_error.
 */
#include "RootSample.hh"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

TEST(RootRoundTrip, EveryValueReadBackAsWritten) {
  const std::string path = "root_roundtrip_test.root";
  WriteRootSample(path);
  const RootSample expected = ExpectedRootSample();
  const RootSample read = ReadRootSample(path);
  // Removed before any check, so a failing assertion, which returns early, does not leave the file
  // behind.
  std::remove(path.c_str());

  ASSERT_EQ(read.ntupleRows.size(), expected.ntupleRows.size());
  EXPECT_EQ(read.ntupleRows, expected.ntupleRows);
  EXPECT_EQ(read.treeX, expected.treeX);
  EXPECT_EQ(read.treeN, expected.treeN);
  EXPECT_EQ(read.h1Contents, expected.h1Contents);
  EXPECT_EQ(read.h2Contents, expected.h2Contents);
  EXPECT_EQ(read.h1Entries, expected.h1Entries);
  EXPECT_EQ(read.h2Entries, expected.h2Entries);
  // The sample reaches both flow bins, so a reader that drops them is caught.
  EXPECT_GT(expected.h1Contents.front(), 0);
  EXPECT_GT(expected.h1Contents.back(), 0);
}

TEST(RootRoundTrip, MissingFileIsReported) {
  EXPECT_THROW(ReadRootSample("no_such_file.root"), std::runtime_error);
}

/*
 * Checks that G4cout and G4cerr deliver each message whole to the capturing destination, and that
 * transformers on that destination can rewrite or drop messages. Captures nest, and text goes to
 * the capture that was active when it was written.
 */
#include <gtest/gtest.h>

#include "G4ios.hh"
#include "support/CoutCapture.hh"

TEST(G4ios, DestinationReceivesEachFlushedMessage) {
  CoutCapture capture;
  G4cout << "value " << 42 << G4endl;
  G4cerr << "problem" << G4endl;
  EXPECT_EQ(capture.Out(), "value 42\n");
  EXPECT_EQ(capture.Err(), "problem\n");
}

TEST(G4ios, TextWithoutEndlGoesToTheDestinationItWasWrittenFor) {
  CoutCapture first;
  G4cout << "no newline";
  EXPECT_EQ(first.Out(), "no newline");
  // Written while only the first capture exists, so this text must end up there even though its
  // flush comes later.
  G4cout << " pending";
  CoutCapture second;
  G4cout << "later" << G4endl;
  EXPECT_EQ(first.Out(), "no newline pending");
  EXPECT_EQ(second.Out(), "later\n");
}

TEST(G4ios, LongOutputArrivesWhole) {
  CoutCapture capture;
  const std::string line(10000, 'x');
  G4cout << line << G4endl;
  EXPECT_EQ(capture.Out(), line + "\n");
}

TEST(G4ios, TransformersEditOrDropMessages) {
  CoutCapture capture;
  capture.AddCoutTransformer([](G4String& msg) {
    // Returning false drops the message; returning true keeps the edited text.
    if (G4StrUtil::starts_with(msg, "debug")) return false;
    msg = "> " + msg;
    return true;
  });
  G4cout << "debug: noise" << G4endl;
  G4cout << "kept" << G4endl;
  EXPECT_EQ(capture.Out(), "> kept\n");
  capture.ResetTransformers();
  G4cout << "plain" << G4endl;
  EXPECT_EQ(capture.Out(), "> kept\nplain\n");
}

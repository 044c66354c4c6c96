/*
 * Checks that G4Timer measures user, real and system time between Start and Stop. Also checks that
 * a sequential build reports only a master thread, where G4AutoLock holds a mutex for its scope.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "G4AutoLock.hh"
#include "G4Threading.hh"
#include "G4Timer.hh"

TEST(G4Timer, MeasuresTheIntervalBetweenStartAndStop) {
  G4Timer timer;
  std::ostringstream before;
  before << timer;
  // Before any Start, the timer prints stars in place of its times.
  EXPECT_EQ(before.str(), "User=****s Real=****s Sys=****s");
  timer.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  timer.Stop();
  ASSERT_TRUE(timer.IsValid());
  // Real time must cover the 20 ms sleep. User time may stay near zero, since sleeping uses no
  // CPU.
  EXPECT_GE(timer.GetRealElapsed(), 0.02);
  EXPECT_GE(timer.GetUserElapsed(), 0.);
  std::ostringstream after;
  after << timer;
  EXPECT_EQ(after.str().rfind("User=", 0), 0u);
  EXPECT_FALSE(G4Timer::GetClockTime().empty());
}

TEST(G4Threading, OneSequentialMasterThread) {
  EXPECT_EQ(G4Threading::G4GetThreadId(), G4Threading::SEQUENTIAL_ID);
  EXPECT_TRUE(G4Threading::IsMasterThread());
  EXPECT_FALSE(G4Threading::IsWorkerThread());
  EXPECT_FALSE(G4Threading::IsMultithreadedApplication());
  static G4Mutex mutex = G4MUTEX_INITIALIZER;
  {
    G4AutoLock lock(&mutex);
    EXPECT_TRUE(lock.owns_lock());
  }
  EXPECT_TRUE(mutex.try_lock());
  mutex.unlock();
}

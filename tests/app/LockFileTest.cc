// The lock with which jobs in one directory take turns choosing their output names: a lock file
// left behind blocks nobody, and a job waiting for a live holder sleeps until the holder ends,
// also when the holder is killed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "LockFile.hh"
#include "OutputFixture.hh"

namespace {

using LockFileTest = OutputFixture;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

TEST_F(LockFileTest, IsHeldWhileAliveAndRemovedAfterwards) {
  {
    const LockFile lock("password.lck");
    EXPECT_TRUE(lock.IsHeld());
    EXPECT_TRUE(std::filesystem::exists("password.lck"));
  }
  EXPECT_FALSE(std::filesystem::exists("password.lck"));
}

TEST_F(LockFileTest, ALockFileLeftBehindDoesNotBlock) {
  Touch("password.lck");
  const LockFile lock("password.lck");
  EXPECT_TRUE(lock.IsHeld());
}

TEST_F(LockFileTest, AWaiterSleepsUntilTheHolderIsKilled) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const LockFile lock("password.lck");
    const char held = lock.IsHeld() ? 'y' : 'n';
    (void)!::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  char held = 'n';
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');

  std::atomic<bool> acquired{false};
  double waitingCpu = 0.;
  std::thread waiter([&] {
    const double before = ThreadCpuSeconds();
    const LockFile lock("password.lck");
    waitingCpu = ThreadCpuSeconds() - before;
    acquired = lock.IsHeld();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(acquired);
  // Killed while holding it: the file stays behind, the lock goes with the process.
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  waiter.join();
  EXPECT_TRUE(acquired);
  // It slept: a polling waiter would have spent most of the 300 ms on the processor.
  EXPECT_LT(waitingCpu, 0.05);
}

}  // namespace

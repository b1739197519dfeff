#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/end_signals.h"

namespace
{

// Each in a child of its own, since the second signal ends the process.
TEST(EndSignals, TheFirstIsNotedAndTheSecondEndsTheProcess)
{
  for(const int signal : { SIGTERM, SIGHUP, SIGINT })
  {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if(child == 0)
    {
      CatchEndSignals();
      if(EndSignalled())
        _exit(1);
      raise(signal);
      if(!EndSignalled())
        _exit(2);
      raise(signal);
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal << ": exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
  }
}

} // namespace

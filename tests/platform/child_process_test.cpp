// Programs run as children: their exit status, their output in a file, a program that
// is not there, and one ended before it finishes. The work files lie in a private folder
// that goes with its object.

#include "platform/child_process.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/private_folder.h"

namespace pondra {
namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<int> WaitFor(ChildProcess& child) {
  for (int tries = 0; tries < 500; ++tries) {
    if (const std::optional<int> status = child.Ended()) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

TEST(ChildProcessTest, RunsAProgramInAFolderWithItsOwnEnvironment) {
  PrivateFolder folder;
  ASSERT_TRUE(folder.Make("pondra-test-").ok());
  struct stat info {};
  ASSERT_EQ(stat(folder.Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ChildProcess child;
  const std::string output = folder.Path() + "/out.txt";
  // The arguments reach the program as they are: no shell reads them.
  ASSERT_TRUE(child
                  .Start({.arguments = {"sh", "-c", "echo \"$PONDRA_WORD\" \"$1\"; pwd; exit 3", "sh", "a b;$x"},
                          .folder = folder.Path(),
                          .environment = {{"PONDRA_WORD", "set"}},
                          .outputFile = output})
                  .ok());
  EXPECT_EQ(WaitFor(child), 3);
  EXPECT_EQ(Contents(output), "set a b;$x\n" + std::filesystem::canonical(folder.Path()).string() + "\n");
  const std::string path = folder.Path();
  folder.Remove();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ChildProcessTest, AProgramThatIsNotThereIsSaid) {
  PrivateFolder folder;
  ASSERT_TRUE(folder.Make("pondra-test-").ok());
  ChildProcess child;
  const Result started = child.Start(
      {.arguments = {"pondra-no-such-program"}, .folder = folder.Path(), .outputFile = folder.Path() + "/out.txt"});
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(CauseOf(started.failure()), "not found");
  EXPECT_EQ(child.Ended(), std::nullopt);
}

TEST(ChildProcessTest, AChildEndedBeforeItFinishes) {
  PrivateFolder folder;
  ASSERT_TRUE(folder.Make("pondra-test-").ok());
  ChildProcess child;
  ASSERT_TRUE(
      child.Start({.arguments = {"sleep", "30"}, .folder = folder.Path(), .outputFile = folder.Path() + "/out.txt"})
          .ok());
  EXPECT_EQ(child.Ended(), std::nullopt);
  child.End();
  EXPECT_EQ(child.Ended(), 128 + 9);
}

// The editor's log or a lock left open in the child would outlive the editor's own use.
TEST(ChildProcessTest, NothingTheEditorHoldsOpenGoesWithTheChild) {
  PrivateFolder folder;
  ASSERT_TRUE(folder.Make("pondra-test-").ok());
  const int held = open("/dev/null", O_RDONLY);
  ASSERT_GE(held, 3);
  ChildProcess child;
  const std::string output = folder.Path() + "/out.txt";
  ASSERT_TRUE(
      child.Start({.arguments = {"sh", "-c", "ls /proc/$$/fd"}, .folder = folder.Path(), .outputFile = output})
          .ok());
  EXPECT_EQ(WaitFor(child), 0);
  close(held);
  EXPECT_EQ(Contents(output), "0\n1\n2\n");
}

// A program the child started goes with it: TeX may start helpers of its own.
TEST(ChildProcessTest, EndingAChildEndsWhatItStarted) {
  PrivateFolder folder;
  ASSERT_TRUE(folder.Make("pondra-test-").ok());
  const std::string pidFile = folder.Path() + "/pid";
  ChildProcess child;
  ASSERT_TRUE(child
                  .Start({.arguments = {"sh", "-c", "sleep 30 & echo $! > pid.new; mv pid.new pid; wait"},
                          .folder = folder.Path(),
                          .outputFile = folder.Path() + "/out.txt"})
                  .ok());
  for (int tries = 0; tries < 500 && !std::filesystem::exists(pidFile); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string started = Contents(pidFile);
  ASSERT_FALSE(started.empty());
  child.End();
  // Ended, it is gone or a zombie waiting for whoever adopted it.
  const std::string stat = "/proc/" + started.substr(0, started.find('\n')) + "/stat";
  std::string state = Contents(stat);
  for (int tries = 0; tries < 100 && !state.empty() && state.find(") Z") == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state = Contents(stat);
  }
  EXPECT_TRUE(state.empty() || state.find(") Z") != std::string::npos) << state;
}


// Gone, or a zombie waiting for whoever adopted it, within five seconds.
bool Ends(const std::string& pid) {
  const std::string stat = "/proc/" + pid + "/stat";
  std::string state = Contents(stat);
  for (int tries = 0; tries < 500 && !state.empty() && state.find(") Z") == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state = Contents(stat);
  }
  return state.empty() || state.find(") Z") != std::string::npos;
}

// A file written past the limit ends the child with SIGXFSZ, and processor time past its
// limit with SIGXCPU: an engine that writes or loops without end is stopped.
TEST(ChildProcessTest, LimitsOfFileSizeAndTimeEndTheChild) {
  PrivateFolder folder;
  ASSERT_TRUE(folder.Make("pondra-test-").ok());
  ChildProcess writer;
  ASSERT_TRUE(writer
                  .Start({.arguments = {"sh", "-c", "while :; do echo 0123456789abcdef; done > big"},
                          .folder = folder.Path(),
                          .outputFile = folder.Path() + "/out.txt",
                          .fileBytes = 1 << 16})
                  .ok());
  EXPECT_EQ(WaitFor(writer), 128 + SIGXFSZ);
  EXPECT_EQ(std::filesystem::file_size(folder.Path() + "/big"), 1u << 16);
  ChildProcess spinner;
  ASSERT_TRUE(spinner
                  .Start({.arguments = {"sh", "-c", "while :; do :; done"},
                          .folder = folder.Path(),
                          .outputFile = folder.Path() + "/out.txt",
                          .cpuSeconds = 1})
                  .ok());
  EXPECT_EQ(WaitFor(spinner), 128 + SIGXCPU);
}

// The editor killed outright, with no chance to end its child: the kernel ends the child.
TEST(ChildProcessTest, AChildDoesNotOutliveAnEditorKilledOutright) {
  PrivateFolder folder;
  ASSERT_TRUE(folder.Make("pondra-test-").ok());
  const std::string pidFile = folder.Path() + "/pid";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t editor = fork();
  ASSERT_GE(editor, 0);
  if (editor == 0) {
    ChildProcess child;
    const bool started = child
                             .Start({.arguments = {"sh", "-c", "echo $$ > pid.new; mv pid.new pid; exec sleep 60"},
                                     .folder = folder.Path(),
                                     .outputFile = folder.Path() + "/out.txt"})
                             .ok();
    const char byte = started ? 1 : 0;
    [[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char started = 0;
  ASSERT_EQ(read(ready[0], &started, 1), 1);
  close(ready[0]);
  ASSERT_EQ(started, 1);
  for (int tries = 0; tries < 500 && !std::filesystem::exists(pidFile); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string child = Contents(pidFile);
  ASSERT_FALSE(child.empty());
  kill(editor, SIGKILL);
  waitpid(editor, nullptr, 0);
  EXPECT_TRUE(Ends(child.substr(0, child.find('\n'))));
}

// A folder the run that made it left behind, killed outright, goes at the next start; a
// living run's stays, and so does a folder of another name.
TEST(PrivateFolderTest, FoldersOfRunsThatAreGoneAreRemoved) {
  PrivateFolder holder;
  ASSERT_TRUE(holder.Make("pondra-test-").ok());
  const std::string previous = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "";
  setenv("TMPDIR", holder.Path().c_str(), 1);
  PrivateFolder living;
  ASSERT_TRUE(living.Make("pondra-left-").ok());
  // A process number no process has: beyond the kernel's largest.
  const std::string gone = holder.Path() + "/pondra-left-4194304-abcdef";
  const std::string other = holder.Path() + "/pondra-leftover";
  std::filesystem::create_directories(gone + "/inside");
  std::filesystem::create_directories(other);
  PrivateFolder::RemoveLeftBehind("pondra-left-");
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_TRUE(std::filesystem::exists(living.Path()));
  EXPECT_TRUE(std::filesystem::exists(other));
  living.Remove();
  if (previous.empty()) {
    unsetenv("TMPDIR");
  } else {
    setenv("TMPDIR", previous.c_str(), 1);
  }
}

}  // namespace
}  // namespace pondra

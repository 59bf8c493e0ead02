/*
 * Starts a program with posix_spawnp, with standard input read from a temporary file and standard
 * output on a pipe. It collects what the program prints until the pipe reaches end of file or the
 * time limit runs out. Then it reaps the process and keeps the output only for exit code 0.
 */
#include "tests/support/run_tool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

extern char** environ;

namespace modian::test {

namespace {

// `input` in an unnamed file, read from its start; null when it cannot be
// made. A file, unlike a pipe, cannot fill up while the tool is not reading.
std::unique_ptr<FILE, int (*)(FILE*)> InputFile(std::string_view input) {
  // A failed write, flush or rewind drops the file, so the caller gets null rather than a tool
  // reading short input.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
  if (!file) return file;
  if (std::fwrite(input.data(), 1, input.size(), file.get()) != input.size() ||
      std::fflush(file.get()) != 0 ||
      std::fseek(file.get(), 0, SEEK_SET) != 0) {
    file.reset();
  }
  return file;
}

}  // namespace

std::optional<std::string> RunTool(const std::vector<std::string>& command,
                                   std::chrono::milliseconds limit) {
  return RunToolWithInput(command, {}, limit);
}

std::optional<std::string> RunToolWithInput(
    const std::vector<std::string>& command, std::string_view input,
    std::chrono::milliseconds limit) {
  if (command.empty()) return std::nullopt;
  const auto inputFile = InputFile(input);
  if (!inputFile) return std::nullopt;
  int output[2];
  // O_CLOEXEC keeps both pipe ends out of the child. The dup2 onto standard output gives the child
  // a copy without that flag.
  if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(inputFile.get()),
                                   STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& word : command)
    argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned =
      posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to be closed here, or read would never see end of file while this
  // process still held it.
  close(output[1]);
  if (spawned != 0) {
    close(output[0]);
    return std::nullopt;
  }

  std::string printed;
  bool ended = false;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!ended) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd readable{output[0], POLLIN, 0};
    // A timeout or an interrupted poll just goes round again, and the remaining time is worked out
    // afresh at the top of the loop.
    if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[65536];
    const ssize_t got = read(output[0], buffer, sizeof buffer);
    if (got > 0) {
      printed.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      ended = true;  // every writer has closed the pipe
    }
  }
  close(output[0]);
  // After the limit the tool is killed before waitpid, so the reaping does not wait on it. A tool
  // that outran the limit counts as failed even if it then exits with 0.
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return printed;
}

}  // namespace modian::test

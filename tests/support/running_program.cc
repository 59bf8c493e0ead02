/*
 * Runs the program under test as a child in a process group of its own, with a fresh temporary
 * folder for its data and its output files. It drives and inspects the program's window from
 * outside through xdotool and a screen capture tool, converting window-relative points to screen
 * coordinates. Reaped caches the exit status so waits and the destructor never reap twice. The
 * destructor kills the whole group and removes the folder.
 */
#include "tests/support/running_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "tests/support/run_tool.h"
#include "tests/support/wait_for.h"

extern char** environ;

namespace modian::test {
namespace {

using namespace std::chrono_literals;

// Each question runs xdotool or reads the screen, so it is not asked too often.
constexpr auto kPause = 50ms;

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as "", so polling the output before the program writes
  // simply finds nothing yet.
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Name(const std::string& entry) {
  return entry.substr(0, entry.find('='));
}

// This process's environment with `entries` in place of any of the same name.
std::vector<std::string> EnvironmentWith(
    const std::vector<std::string>& entries) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    environment.emplace_back(*entry);
  }
  // Each entry removes any earlier one with the same name, including one added by this loop, so
  // later entries win. The constructor's defaults come first, so a test passing
  // XDG_DATA_HOME=/keep replaces the run folder's data path.
  for (const std::string& entry : entries) {
    std::erase_if(environment, [&](const std::string& present) {
      return Name(present) == Name(entry);
    });
    environment.push_back(entry);
  }
  return environment;
}

std::optional<std::string> Xdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  return RunTool(arguments);
}

}  // namespace

void PrintTo(const WindowGeometry& geometry, std::ostream* out) {
  *out << geometry.width << " x " << geometry.height << " at (" << geometry.x
       << ", " << geometry.y << ")";
}

RunningProgram::RunningProgram(const std::string& program,
                               const std::vector<std::string>& environment) {
  char folder[] = "/tmp/modian-program-XXXXXX";
  // Without a folder the constructor returns before spawning, and folder_ stays empty.
  if (mkdtemp(folder) == nullptr) return;
  folder_ = folder;

  // What the program keeps goes into the run's own folder, never the
  // user's, unless the test names a folder to keep it across runs.
  std::vector<std::string> entries = {
      "MODIAN_DICTIONARY_SEARCH_HOST=127.0.0.1:9",
      "MODIAN_DICTIONARY_FILE_HOST=127.0.0.1:9",
      "MODIAN_STROKE_ORDER_HOST=127.0.0.1:9",
      "XDG_DATA_HOME=" + folder_ + "/data"};
  entries.insert(entries.end(), environment.begin(), environment.end());
  std::vector<std::string> variables = EnvironmentWith(entries);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  const std::string output = folder_ + "/out", errors = folder_ + "/err";
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Process group 0 makes the child lead a new group whose id is its pid, so kill(-pid_) reaches
  // it and every process it starts in that group.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  // posix_spawn takes program as a path and does not search PATH. On failure pid_ becomes -1, and
  // every later call treats the program as never started.
  if (posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv,
                  envp.data()) != 0) {
    pid_ = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) {
    // The whole group is killed. waitpid is skipped once Reaped has collected the status, since
    // the pid is then no longer a child to wait for.
    kill(-pid_, SIGKILL);
    if (!exitCode_) waitpid(pid_, nullptr, 0);
  }
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

std::string RunningProgram::NextLine(std::chrono::milliseconds limit) {
  std::string line;
  // Polls the out file every 20 ms, starting from lineStart_. Given "ab\ncd" from offset 0, it
  // returns "ab" and moves to 3. The next call finds no newline, waits out the limit, returns "cd"
  // and moves to 5, so a partial line is handed out once.
  if (!WaitFor(
          [&] {
            const std::string output = ReadWhole(folder_ + "/out");
            const std::size_t end = output.find('\n', lineStart_);
            line = output.substr(lineStart_, end - lineStart_);
            if (end == std::string::npos) return false;
            lineStart_ = end + 1;
            return true;
          },
          limit, 20ms)) {
    lineStart_ += line.size();
  }
  return line;
}

std::string RunningProgram::Output() const {
  return ReadWhole(folder_ + "/out");
}

std::string RunningProgram::ErrorOutput() const {
  return ReadWhole(folder_ + "/err");
}

std::string RunningProgram::Window() const {
  if (pid_ <= 0) return "";
  // --all: xdotool matches any one of the conditions by default, and so
  // another program's window of the same name.
  const std::string ids = Xdotool({"search", "--all", "--onlyvisible", "--pid",
                                   std::to_string(pid_), "--name", "^墨点$"})
                              .value_or("");
  return ids.substr(0, ids.find('\n'));
}

bool RunningProgram::WaitForWindow(std::chrono::milliseconds limit) const {
  return WaitFor([&] { return !Window().empty(); }, limit, kPause);
}

WindowGeometry RunningProgram::Geometry() const {
  const std::string window = Window();
  WindowGeometry geometry;
  if (window.empty()) return geometry;
  const std::string shell =
      Xdotool({"getwindowgeometry", "--shell", window}).value_or("");
  // Fields that do not parse keep whatever the default-constructed geometry holds, and so does
  // every field when no window is found.
  std::sscanf(shell.c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d",
              &geometry.x, &geometry.y, &geometry.width, &geometry.height);
  return geometry;
}

WindowGeometry RunningProgram::WaitForGeometry(
    const WindowGeometry& want, std::chrono::milliseconds limit) const {
  WindowGeometry now;
  // The last reading is returned whether or not it matched, so a failed wait can report what it
  // saw.
  WaitFor([&] { return (now = Geometry()) == want; }, limit, kPause);
  return now;
}

std::vector<std::string> RunningProgram::MoveInTo(int x, int y) const {
  const WindowGeometry window = Geometry();
  // The pointer goes to the screen corner, then to the window-relative point shifted by the
  // window's screen position, pausing 0.2 s after each move. The caller appends the button action.
  return {"mousemove",
          "0",
          "0",
          "sleep",
          "0.2",
          "mousemove",
          std::to_string(window.x + x),
          std::to_string(window.y + y),
          "sleep",
          "0.2"};
}

bool RunningProgram::Click(int x, int y) const {
  std::vector<std::string> words = MoveInTo(x, y);
  words.insert(words.end(), {"click", "1"});
  return Xdotool(words).has_value();
}

bool RunningProgram::Press(int x, int y) const {
  std::vector<std::string> words = MoveInTo(x, y);
  words.insert(words.end(), {"mousedown", "1"});
  return Xdotool(words).has_value();
}

bool RunningProgram::Drag(const std::vector<std::pair<int, int>>& points) const {
  if (points.empty()) return false;
  const WindowGeometry window = Geometry();
  std::vector<std::string> words = MoveInTo(points.front().first, points.front().second);
  words.insert(words.end(), {"mousedown", "1"});
  // The first point is visited again after the press, each step pauses 10 ms, and the button goes
  // up at the last point.
  for (const auto& [x, y] : points) {
    words.insert(words.end(), {"mousemove", std::to_string(window.x + x), std::to_string(window.y + y),
                               "sleep", "0.01"});
  }
  words.insert(words.end(), {"mouseup", "1"});
  return Xdotool(words).has_value();
}

bool RunningProgram::MoveTo(int x, int y) const {
  return Xdotool({"windowmove", "--sync", Window(), std::to_string(x), std::to_string(y)}).has_value();
}

bool RunningProgram::Release() const {
  return Xdotool({"mouseup", "1"}).has_value();
}

bool RunningProgram::Key(const std::string& key) const {
  // The window is focused, and --sync waits for that before the key is sent, so the key goes to
  // this program's window.
  return Xdotool({"windowfocus", "--sync", Window(), "key", key}).has_value();
}

std::string RunningProgram::Pixel(int x, int y) const {
  const WindowGeometry window = Geometry();
  const std::string shown =
      RunTool({"import", "-silent", "-window", "root", "-crop",
               "1x1+" + std::to_string(window.x + x) + "+" +
                   std::to_string(window.y + y),
               "-depth", "8", "txt:-"})
          .value_or("");
  std::smatch colour;
  // The capture is a single screen pixel in text form. The first six-digit uppercase hex colour in
  // it is returned, or "" when the capture fails.
  return std::regex_search(shown, colour, std::regex("#[0-9A-F]{6}\\b"))
             ? colour.str()
             : "";
}

bool RunningProgram::Screenshot(const std::string& path) const {
  const WindowGeometry window = Geometry();
  if (window.width == 0) return false;
  return RunTool({"import", "-silent", "-window", "root", "-crop",
                  std::to_string(window.width) + "x" +
                      std::to_string(window.height) + "+" +
                      std::to_string(window.x) + "+" + std::to_string(window.y),
                  "+repage", path})
      .has_value();
}

void RunningProgram::Signal(int signal) const {
  // Only the main process gets this signal, unlike the destructor, which signals the whole group.
  if (pid_ > 0) kill(pid_, signal);
}

bool RunningProgram::Reaped() {
  int status = 0;
  if (!exitCode_ && pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
    // A death by signal is reported as 128 plus the signal number, so SIGKILL gives 137.
    exitCode_ =
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exitCode_.has_value();
}

bool RunningProgram::Running() { return pid_ > 0 && !Reaped(); }

std::optional<int> RunningProgram::WaitForExit(
    std::chrono::milliseconds limit) {
  WaitFor([&] { return Reaped(); }, limit, 20ms);
  return exitCode_;
}

bool RunningProgram::GroupOutlives(std::chrono::milliseconds limit) const {
  if (pid_ <= 0) return false;
  // kill with signal 0 fails once no process is left in the group, so true means the group still
  // existed when the limit ran out.
  return !WaitFor([&] { return kill(-pid_, 0) != 0; }, limit, kPause);
}

}  // namespace modian::test

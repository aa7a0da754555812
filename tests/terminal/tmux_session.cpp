// Running tmux: each call a child process with its output read back.
#include "tests/terminal/tmux_session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/polling.h"
#include "tools/spawn/child_process.h"

namespace almanac {
namespace {

// Drives a private tmux server by running the tmux client once per call. The session methods build
// an argument list, tmux() puts the socket in front of it, and run() starts the child and collects
// its output. The constructor sets the folder and socket that later calls rely on. tmux() passes
// on the output alone, so callers do not see a failed status.
struct Ran {
  int status = -1;
  std::string out;
};

// tmux with stdin and stderr ours; TMUX unset, so that a server of our own starts even when the
// tests run inside tmux. Status -1 where tmux cannot be started.
Ran run(std::vector<std::string> args) {
  ChildPlan plan(args.front(), {args.begin() + 1, args.end()});
  plan.in = StandardFile::inherited();
  plan.out = StandardFile::piped();
  plan.environment = {"TMUX"};
  Ran ran;
  try {
    ChildProcess child(plan);
    // Read to the end before waiting: a child with more output than the pipe holds would block and
    // not exit.
    ran.out = read_to_end(child.out());
    ran.status = child.wait(test_deadline);
  } catch (const std::runtime_error&) {
    // not there: the tests that need it are skipped
  }
  return ran;
}

}  // namespace

bool tmux_available() {
  return run({"tmux", "-V"}).status == 0;
}

TmuxSession::TmuxSession(const std::string& command) {
  std::string pattern = (std::filesystem::temp_directory_path() / "almanac-tmux-XXXXXX").string();
  // mkdtemp fills in the X's in place; if it fails, folder_ stays empty and the destructor has
  // nothing to undo.
  if (mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  socket_ = folder_ + "/socket";
  tmux({"new-session", "-d", "-x", "80", "-y", "25", "-c", folder_, command});
}

TmuxSession::~TmuxSession() {
  if (folder_.empty()) return;
  // The server goes first, while the socket that reaches it is still in the folder.
  tmux({"kill-server"});
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TmuxSession::tmux(std::vector<std::string> args) const {
  // These options must precede the tmux command; /dev/null keeps the user's own configuration out.
  args.insert(args.begin(), {"tmux", "-S", socket_, "-f", "/dev/null"});
  return run(std::move(args)).out;
}

void TmuxSession::press(const std::vector<std::string>& keys) const {
  std::vector<std::string> args = {"send-keys"};
  args.insert(args.end(), keys.begin(), keys.end());
  tmux(args);
}

void TmuxSession::type(const std::string& text) const {
  // With -l, "Enter" is typed as five letters, not pressed as a key.
  tmux({"send-keys", "-l", text});
}

void TmuxSession::resize(int cols, int rows) const {
  tmux({"resize-window", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

void TmuxSession::record_output(const std::string& name) const {
  tmux({"pipe-pane", "-o", "cat >> '" + folder_ + "/" + name + "'"});
}

std::string TmuxSession::capture(int history) const {
  if (history == 0) return tmux({"capture-pane", "-p", "-e", "-N"});
  // Negative rows count back into the history: 10 becomes -S -10.
  return tmux({"capture-pane", "-p", "-e", "-N", "-S", std::to_string(-history)});
}

std::string TmuxSession::text() const {
  return tmux({"capture-pane", "-p"});
}

std::string TmuxSession::cursor() const {
  std::istringstream in(tmux({"display-message", "-p", "#{cursor_y} #{cursor_x} #{cursor_flag}"}));
  int row = 0, col = 0, visible = 0;
  in >> row >> col >> visible;
  // tmux counts from 0, so "0 4 1" becomes "1 5 1"; empty output gives "1 1 0".
  return std::to_string(row + 1) + " " + std::to_string(col + 1) + " " + std::to_string(visible);
}

bool TmuxSession::wait_for_text(const std::string& wanted) const {
  return poll_until([&] { return text().find(wanted) != std::string::npos; });
}

bool TmuxSession::wait_for_file(const std::string& name) const {
  return poll_until([&] { return std::filesystem::exists(folder_ + "/" + name); });
}

std::string TmuxSession::read_file(const std::string& name) const {
  std::ifstream in(folder_ + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  // Empty if the file cannot be opened.
  return text.str();
}

}  // namespace almanac

// A tmux server of its own, for tests on a real terminal: one 80 x 25 window running a shell
// command, keys sent to it, its contents captured. The server and its folder go at the end.
#pragma once

#include <string>
#include <vector>

namespace almanac {

// Whether tmux can be run here.
bool tmux_available();

class TmuxSession {
 public:
  // Starts the server on a socket in a fresh temporary folder, which is also the command's
  // working directory.
  explicit TmuxSession(const std::string& command);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  const std::string& folder() const { return folder_; }

  // Key names as send-keys takes them ("Left", "Escape", "C-c", "Enter").
  void press(const std::vector<std::string>& keys) const;
  // Text typed as it stands.
  void type(const std::string& text) const;
  void resize(int cols, int rows) const;
  // From now on, every byte the window's program writes to the terminal is added to a file of
  // that name in the folder.
  void record_output(const std::string& name) const;

  // The window's 25 rows with their colour sequences, trailing blanks kept; after the last
  // `history` rows that scrolled off its top.
  std::string capture(int history = 0) const;
  // The window's rows as plain text.
  std::string text() const;
  // "row col visible" of the cursor, counted from 1; visible is 1 or 0.
  std::string cursor() const;

  // Polls the window until its text holds `text`; false once the deadline has passed.
  [[nodiscard]] bool wait_for_text(const std::string& text) const;
  // Polls until a file appears in the folder; false once the deadline has passed.
  [[nodiscard]] bool wait_for_file(const std::string& name) const;
  std::string read_file(const std::string& name) const;

 private:
  std::string tmux(std::vector<std::string> args) const;

  std::string folder_;
  std::string socket_;
};

}  // namespace almanac

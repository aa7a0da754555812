// The normal form is built name by name in one string, each step as
// std::filesystem::path::lexically_normal takes it, so that the two agree on every path.
#include "halfyear/year_file_paths.h"

#include <cstddef>

namespace almanac {
namespace {

// The normal form so far: the root's slash if any, the names kept, and whether a slash ends it.
class NormalPath {
 public:
  // `most`: the longest the text can grow, as the normal form is never longer than the path.
  NormalPath(bool rooted, std::size_t most) : rooted_(rooted) {
    text_.reserve(most);
    if (rooted) text_ += '/';
  }

  void add(std::string_view name) {
    if (name == "..") {
      if (names_ > 0 && last_name() != "..") {
        drop_last_name();
      } else if (names_ > 0 || !rooted_) {
        push("..");
      }
    } else if (name.empty() || name == ".") {
      trailing_slash_ = trailing_slash_ || names_ > 0;
    } else {
      push(name);
    }
  }

  std::string text() && {
    if (trailing_slash_ && last_name() != "..") text_ += '/';
    if (text_.empty()) text_ = ".";
    return std::move(text_);
  }

 private:
  std::string_view last_name() const {
    if (names_ == 0) return {};
    const std::size_t slash = text_.rfind('/');
    return std::string_view(text_).substr(slash == std::string::npos ? 0 : slash + 1);
  }

  void push(std::string_view name) {
    if (names_ > 0) text_ += '/';
    text_ += name;
    ++names_;
    trailing_slash_ = false;
  }

  // The name goes with the slash before it; a slash stays at the end where names are left.
  void drop_last_name() {
    const std::size_t slash = text_.rfind('/');
    text_.resize(slash == std::string::npos ? 0 : slash == 0 ? 1 : slash);
    --names_;
    trailing_slash_ = names_ > 0;
  }

  std::string text_;
  bool rooted_;
  int names_ = 0;
  bool trailing_slash_ = false;
};

}  // namespace

std::string lexically_normal(std::string_view path) {
  std::size_t start = 0;
  while (start < path.size() && path[start] == '/') ++start;
  // A root alone stays as it is written, all its slashes kept.
  if (start == path.size()) return std::string(path);
  NormalPath normal(start > 0, path.size());
  for (;;) {
    std::size_t end = start;
    while (end < path.size() && path[end] != '/') ++end;
    normal.add(path.substr(start, end - start));
    if (end == path.size()) break;
    // Slashes run together; the last ones end the path with an empty name.
    while (end < path.size() && path[end] == '/') ++end;
    if (end == path.size()) {
      normal.add({});
      break;
    }
    start = end;
  }
  return std::move(normal).text();
}

std::string joined_path(std::string_view folder, std::string_view name) {
  std::string path;
  if (!name.starts_with('/')) {
    path.reserve(folder.size() + 1 + name.size());
    path = folder;
    if (!folder.empty() && !folder.ends_with('/')) path += '/';
  }
  path += name;
  return path;
}

}  // namespace almanac

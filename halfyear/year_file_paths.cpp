// The normal form is built name by name in one string, each step as
// std::filesystem::path::lexically_normal takes it, so that the two agree on every path. A path
// that is its own normal form, as most folders are, is only looked over.
#include "halfyear/year_file_paths.h"

#include <algorithm>
#include <cstddef>

namespace almanac {
namespace {

// The normal form so far: the root's slash if any, the names kept, and whether a slash ends it.
// Its text is written in place in a string as long as the path, the longest it can grow.
class NormalPath {
 public:
  NormalPath(bool rooted, std::size_t most) : text_(most, '/'), rooted_(rooted) {
    if (rooted) size_ = 1;  // the slash already there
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
    if (trailing_slash_ && last_name() != "..") text_[size_++] = '/';
    if (size_ == 0) return ".";
    text_.resize(size_);
    return std::move(text_);
  }

 private:
  std::string_view written() const { return std::string_view(text_).substr(0, size_); }

  std::string_view last_name() const {
    if (names_ == 0) return {};
    const std::size_t slash = written().rfind('/');
    return written().substr(slash == std::string::npos ? 0 : slash + 1);
  }

  void push(std::string_view name) {
    if (names_ > 0) text_[size_++] = '/';
    size_ += name.copy(text_.data() + size_, name.size());
    ++names_;
    trailing_slash_ = false;
  }

  // The name goes with the slash before it; a slash stays at the end where names are left.
  void drop_last_name() {
    const std::size_t slash = written().rfind('/');
    size_ = slash == std::string::npos ? 0 : slash == 0 ? 1 : slash;
    --names_;
    trailing_slash_ = names_ > 0;
  }

  std::string text_;
  std::size_t size_ = 0;
  bool rooted_;
  int names_ = 0;
  bool trailing_slash_ = false;
};

// Whether the path is its own normal form: at most one slash at its start, single slashes
// between names, none at its end, and no name "." or "..". Most folders are written so.
bool is_normal(std::string_view path) {
  if (path.empty() || path.ends_with('/') || path.find("//") != std::string_view::npos) {
    return false;
  }
  for (std::size_t dot = path.find('.'); dot != std::string_view::npos;
       dot = path.find('.', dot + 1)) {
    if (dot > 0 && path[dot - 1] != '/') continue;
    const std::string_view name = path.substr(dot, path.find('/', dot) - dot);
    if (name == "." || name == "..") return false;
  }
  return true;
}

}  // namespace

std::string lexically_normal(std::string_view path) {
  if (is_normal(path)) return std::string(path);
  std::size_t start = 0;
  while (start < path.size() && path[start] == '/') ++start;
  // A root alone stays as it is written, all its slashes kept.
  if (start == path.size()) return std::string(path);
  NormalPath normal(start > 0, path.size());
  for (;;) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    normal.add(path.substr(start, end - start));
    if (end == path.size()) break;
    // Slashes run together; the last ones end the path with an empty name.
    start = std::min(path.find_first_not_of('/', end), path.size());
    if (start == path.size()) {
      normal.add({});
      break;
    }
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

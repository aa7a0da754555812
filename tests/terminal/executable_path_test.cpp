// The search for a command through PATH, as a shell makes it, which finds the running
// executable where there is no /proc.
#include "terminal/executable_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace almanac {
namespace {

namespace fs = std::filesystem;

TEST(CommandPath, TakesTheFirstExecutableFileOfItsNameAlongThePath) {
  const TempFolder root;
  const fs::path& top = root.path();
  // plain/prog cannot be run, folder/prog is a folder; only runnable/prog is a command.
  for (const char* folder : {"plain", "folder/prog", "runnable", "later"}) {
    fs::create_directories(top / folder);
  }
  for (const char* file : {"plain/prog", "runnable/prog", "later/prog"}) {
    std::ofstream(top / file) << "#!/bin/sh\n";
    ::chmod((top / file).c_str(), std::string_view(file) == "plain/prog" ? 0644 : 0755);
  }
  const std::string plain = (top / "plain").string();
  const std::string folder = (top / "folder").string();
  const std::string runnable = (top / "runnable").string();
  const std::string later = (top / "later").string();

  struct Case {
    std::string command, path;
    fs::path found;
  };
  const Case cases[] = {
      {"prog", plain + ":" + folder + ":" + runnable + ":" + later, top / "runnable/prog"},
      {"prog", later + ":" + runnable, top / "later/prog"},
      {"prog", plain + ":" + folder, {}},
      {"prog", "", {}},
      {"other", runnable, {}},
      {"", runnable, {}},
      // A name with a slash is taken as it stands, never searched.
      {(top / "runnable/prog").string(), later, top / "runnable/prog"},
      {(top / "plain/prog").string(), runnable, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(command_path(c.command, c.path), c.found) << c.command << " along " << c.path;
  }
}

// With PATH unset a shell still finds its commands, along the system's default path; so does
// the search for the running program. The path is the C library's text alone, and its last
// folder is searched as well as the first (where /bin is a link to /usr/bin, only the last on
// its own shows that).
TEST(CommandPath, WithPathUnsetTheSystemsDefaultPathIsSearched) {
  const char* saved = std::getenv("PATH");
  const std::string path = saved ? saved : "";
  unsetenv("PATH");
  const std::string search_path = command_search_path();
  if (saved) setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(search_path, "/bin:/usr/bin");
  EXPECT_NE(command_path("sh", search_path), fs::path()) << search_path;
  const std::string last_folder = search_path.substr(search_path.rfind(':') + 1);
  EXPECT_EQ(command_path("env", last_folder), fs::path("/usr/bin/env")) << last_folder;
}

}  // namespace
}  // namespace almanac

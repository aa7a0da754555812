// Writes the 14 year files YEAR10.DAT .. YEAR23.DAT into the folder given as the one argument.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "calendar/year_class.h"
#include "tools/year_file_text.h"

// Builds each year class's file text in memory and writes it to a file of its own, in class-number
// order. It stops at the first failure with status 1, leaving the files already written; a wrong
// argument count gives 2.
int main(int argc, char** argv) {
  using namespace almanac;
  if (argc != 2) {
    (void)std::fprintf(stderr, "usage: make_year_files FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    (void)std::fprintf(stderr, "make_year_files: %s: %s\n", argv[1], error.message().c_str());
    return 1;
  }
  for (int number = first_class_number; number <= last_class_number; ++number) {
    const ClassNumber class_number{number};
    const std::filesystem::path path = folder / year_file_name(class_number);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << year_file_text(YearClass::from_number(class_number));
    out.close();
    // Checked after the close, which flushes the buffer, so a failed open, write or flush shows
    // here.
    if (!out) {
      (void)std::fprintf(stderr, "make_year_files: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}

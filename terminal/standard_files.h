// Keeping the numbers of the standard files from the files the program opens itself.
#pragma once

namespace almanac {

// A program started with standard input, output or error closed would get that number for the
// first file it opens itself (the signal pipe, a year file) and read or write it by mistake. Each
// closed one is held by /dev/null instead: input at its end at once, standard output opened for
// reading only, so that writing to it still fails as it should.
void hold_closed_standard_files();

// fd itself when it is above the standard files; otherwise a copy of it above them (close-on-exec)
// with the standard numbers then held as above, or -1 with errno set when no copy can be made.
int above_standard_files(int fd);

}  // namespace almanac

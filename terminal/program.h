// A program's edge: its arguments, its hosts, its trap and its exit status.
#pragma once

#include <functional>

#include "console/argument_answer.h"
#include "console/argument_forms.h"
#include "console/console.h"

namespace almanac {

// With operands, prints the pages of the answers as text and ends, the terminal left alone;
// --help and --version print their text. Without, runs the dialogue on a console bound to the
// terminal when stdin and stdout are terminals, and to plain pages on stdout otherwise. The
// dialogue returns after end_program for a normal end. It runs through the trap (console/trap.h):
// a ConsoleError ends the run with the screen kept, the terminal restored and one line on stderr.
// Returns the exit status: 0 normal end, 1 error or end of input, 2 bad options or a wrong number
// of operands. A refused answer ends with 1 and its line on stderr. A run that Ctrl-C or a signal
// N ends does not return: with the terminal restored, the process ends by SIGINT or by N, which
// a shell shows as the status 130 or 128+N (it returns that status only where the signal was
// ignored at the start). It is for main to return at once: the dialogue's signal handlers are
// left set for the exit (terminal/signal_watch.h).
int run_program(const ProgramInfo& info, int argc, char** argv,
                const std::function<void(Console&)>& dialogue, const Answerer& answers = {});

class InputWatch;

// The same for a dialogue that also reads files: its waits for a file watch the keyboard and the
// signals through `watch` (terminal/file_bytes.h), so that Ctrl-C and a signal end the program
// at once there too.
int run_program(const ProgramInfo& info, int argc, char** argv,
                const std::function<void(Console&, InputWatch&)>& dialogue,
                const Answerer& answers = {});

}  // namespace almanac

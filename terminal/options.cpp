// Reading the command line and carrying out what it asks for besides the dialogue. A closed
// pipe ends the program by its SIGPIPE, quietly, as filters end; any other failure to write says
// so on stderr.
#include "terminal/options.h"

#include <getopt.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "console/argument_answer.h"
#include "console/argument_forms.h"
#include "console/trap.h"
#include "terminal/fd_sink.h"
#include "terminal/version.h"

namespace almanac {
namespace {

// The option getopt_long could not take: argv[optind - 1] is the word it was in.
std::string option_mistake(const char* word, int option) {
  const std::string text = word ? word : "";
  if (text.starts_with("--")) {
    // For a long option, getopt_long leaves optopt 0 when no name matches, and the option's own
    // value when a known one came with an argument it does not take: --help=x gives 'h', and the
    // cut at the = leaves '--help' for the message.
    if (option == 0) return "unrecognized option '" + text + "'";
    return "option '" + text.substr(0, text.find('=')) + "' doesn't allow an argument";
  }
  return std::string("invalid option -- '") + static_cast<char>(option) + "'";
}

// Columns of a table: each left text padded to the widest.
std::string padded(std::string_view text, std::size_t width) {
  // width must be at least text.size(): the subtraction is unsigned, and a smaller width would
  // wrap round to a huge count of spaces.
  return std::string(text) + std::string(width - text.size(), ' ');
}

// Writes to stdout; the status of the write: 0, or 1 with its line on stderr.
int write_out(const ProgramInfo& info, const std::string& text) {
  return print_to_stdout(info.name, text) ? 0 : 1;
}

// Hands back the status it was given, so a failed write to stderr does not change how the program
// ends.
int write_err(const std::string& text, int status) {
  write_to_stderr(text);
  return status;
}

// The parts on -3, --color and the operands depend on the same fields of info that
// read_command_line goes by, so the help lists -3 and --color only for a program that takes them.
std::string help_text(const ProgramInfo& info) {
  const std::string name(info.name);
  std::string text = "Usage: " + name + "\n";
  for (const ArgumentForm& form : info.forms) {
    text += "       " + name + " " + std::string(form.operands) + "\n";
  }
  if (info.three_months) text += "       " + name + " -3 [OPERANDS]\n";
  text += "       " + name + " -h | --help | -V | --version\n\n";
  text += name + " " + std::string(info.summary) + ".\n\n";
  text +=
      "With no arguments, it asks its questions on a full screen, shows the answer and\n"
      "asks whether to repeat.\n";
  if (!info.forms.empty()) {
    text +=
        "\nWith arguments, it takes them as the answers, prints what the screen would show\n"
        "as plain text, and ends:\n\n";
    // Both widths must be known before the first row is written, hence two passes over the forms.
    // They count bytes, so the columns line up for texts of one byte a column.
    std::size_t width = 0;
    std::size_t gives_width = 0;
    for (const ArgumentForm& form : info.forms) {
      width = std::max(width, form.operands.size());
      gives_width = std::max(gives_width, form.gives.size());
    }
    for (const ArgumentForm& form : info.forms) {
      text += "  " + padded(form.operands, width) + "  " + padded(form.gives, gives_width) +
              "  e.g. " + name + " " + std::string(form.example) + "\n";
    }
    if (!info.operand_notes.empty()) text += "\n" + std::string(info.operand_notes) + "\n";
    text +=
        "\nEach argument is read as a typed answer would be, but whole: a control\n"
        "character in it (Tab, DEL) stays in it, where a typed one is ignored, and it\n"
        "may be longer than the 255 characters a typed answer holds.\n";
  }
  text += "\nOptions:\n";
  if (info.three_months) {
    text +=
        "  -3              the month before and the month after too; without OPERANDS,\n"
        "                  this month and its two neighbours; a year alone is refused\n";
  }
  if (info.marks_today) {
    text +=
        "  --color[=WHEN]  today's day number in reverse video: WHEN is auto (the\n"
        "                  default: on a terminal, unless NO_COLOR is set or TERM is\n"
        "                  dumb), always (--color alone) or never\n";
  }
  text +=
      "  -h, --help      show this help and exit\n"
      "  -V, --version   show the version and exit\n"
      "\nEnvironment:\n"
      "  NO_COLOR        set and not empty: the screens in the terminal's own colours\n"
      "\nExit status:\n"
      "  0    the answer was shown, or the questions ended with no\n"
      "  1    an answer was refused, or the program could not go on; stderr says why\n"
      "  2    an unknown option, or a wrong number of arguments\n"
      "  130  ended by Ctrl-C; 128+N, ended by signal N\n";
  return text;
}

std::string version_text(const ProgramInfo& info) {
  return std::string(info.name) + " (almanac) " + version +
         "\n"
         "Copyright (C) the almanac authors\n"
         "License MIT <https://opensource.org/licenses/MIT>.\n";
}

// A null word is --color without an argument. The empty word of --color= is not null, matches no
// name, and so gives none.
std::optional<CommandLine::Colour> colour_named(const char* word) {
  if (word == nullptr) return CommandLine::Colour::always;
  const std::string_view text = word;
  if (text == "auto") return CommandLine::Colour::automatic;
  if (text == "always") return CommandLine::Colour::always;
  if (text == "never") return CommandLine::Colour::never;
  return std::nullopt;
}

// The two lines for stderr after a mistake.
std::string mistake_text(const ProgramInfo& info, const std::string& mistake, bool utf8) {
  return message_line(info.name, mistake, utf8) + "\nTry '" + std::string(info.name) +
         " --help' for more information.\n";
}

}  // namespace

CommandLine read_command_line(const ProgramInfo& info, int argc, char** argv) {
  // getopt_long returns this value in the same int as the short letters; adding 256 puts it above
  // every one of them.
  constexpr int colour_option = 'c' + 256;  // a long option alone
  // plain_options picks entries 0, 1 and 3 by position, so an entry added here may shift them: its
  // last one must stay the null entry, where getopt_long stops.
  static const option long_options[] = {
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
      {"color", optional_argument, nullptr, colour_option},
      {nullptr, 0, nullptr, 0},
  };
  // Those the program takes: --color stands last, so that leaving it out ends the list there.
  static const option plain_options[] = {long_options[0], long_options[1], long_options[3]};
  // An option the program does not take is simply missing from its tables, so getopt_long reports
  // it as unknown: -3 then ends as "invalid option -- '3'".
  const option* longs = info.marks_today ? long_options : plain_options;
  const char* shorts = info.three_months ? "hV3" : "hV";
  CommandLine command;
  opterr = 0;  // the mistake is told in the program's own name
  optind = 0;  // from the start, and with getopt's own state set afresh
  for (int option; (option = getopt_long(argc, argv, shorts, longs, nullptr)) != -1;) {
    // The first option to settle the action wins, and later ones are passed over: -h -x shows the
    // help, -x -h reports the x. -3 and --color leave the action at dialogue, so reading goes on
    // after them.
    if (command.action != CommandLine::Action::dialogue) continue;
    if (option == 'h') {
      command.action = CommandLine::Action::help;
    } else if (option == 'V') {
      command.action = CommandLine::Action::version;
    } else if (option == '3') {
      command.three_months = true;
    } else if (option == colour_option) {
      if (const std::optional<CommandLine::Colour> colour = colour_named(optarg)) {
        // A later --color overrides an earlier one: --color=never --color ends as always.
        command.colour = *colour;
      } else {
        command.action = CommandLine::Action::mistake;
        // optarg is not null here, as colour_named answers null with always.
        command.mistake = std::string("invalid argument '") + optarg + "' for '--color'";
      }
    } else {
      command.action = CommandLine::Action::mistake;
      command.mistake = option_mistake(argv[optind - 1], optopt);
    }
  }
  // Help, version and a mistake in an option return before the operands are counted, so a wrong
  // number of them does not matter there.
  if (command.action != CommandLine::Action::dialogue) return command;
  command.operands.assign(argv + optind, argv + argc);
  if (command.operands.empty()) {
    // -3 alone is already a full request; without it, no operands means the dialogue, even when
    // --color was given.
    if (command.three_months) command.action = CommandLine::Action::answer;
    return command;
  }
  // An empty text means that the count fits.
  command.mistake = operand_count_mistake(info, command.operands);
  command.action =
      command.mistake.empty() ? CommandLine::Action::answer : CommandLine::Action::mistake;
  return command;
}

// always and never decide at once, so --color=always marks the day even in a pipe with NO_COLOR
// set. Only automatic looks further, and there an empty NO_COLOR counts as unset.
bool marks_today(CommandLine::Colour colour) {
  if (colour != CommandLine::Colour::automatic) return colour == CommandLine::Colour::always;
  const char* no_colour = getenv("NO_COLOR");
  if (no_colour != nullptr && *no_colour != '\0') return false;
  const char* term = getenv("TERM");
  if (term != nullptr && std::string_view(term) == "dumb") return false;
  return isatty(STDOUT_FILENO) == 1;
}

// Returns the exit status. The default case lets dialogue through to the answer as well, so a
// caller that wants the questions asked must turn to them before this call.
int carry_out(const ProgramInfo& info, const CommandLine& command, const Answerer& answers,
              bool utf8) {
  switch (command.action) {
    case CommandLine::Action::help:
      return write_out(info, help_text(info));
    case CommandLine::Action::version:
      return write_out(info, version_text(info));
    case CommandLine::Action::mistake:
      return write_err(mistake_text(info, command.mistake, utf8), 2);
    default:
      break;
  }
  // The check of info.marks_today comes first, so a program without the mark consults neither the
  // environment nor the terminal.
  const AnswerRequest request{command.operands, command.three_months,
                              info.marks_today && marks_today(command.colour)};
  const AnswerText answer = answer_text(info.name, answers, request, utf8);
  // A refused answer leaves stdout empty: only its report is written, to stderr, under its own
  // status. A good answer can still end with 1, when stdout does not take it.
  if (answer.status != 0) return write_err(answer.report + "\n", answer.status);
  return write_out(info, answer.text);
}

}  // namespace almanac

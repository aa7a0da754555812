// almanac_bench: the counts of one run of each program (system calls, instructions, page faults,
// exceptions) and its start-up time and peak memory beside `cal 2000`, `true` and a static `true`,
// the bytes each screen change sends beside its bounds, and the time per page of a sweep over every
// page, in one table. A benchmark, not a test: it prints figures and their targets and judges
// nothing by its exit status, which says only whether it could measure. Instructions come from the
// hardware counter, and are "n/a" where the kernel gives none.
//
// Where the build linked the programs in a link order, their copies linked without it in
// DIR-unordered are measured too, as figures beside ours.
//
//   almanac_bench --bin DIR [--runs N] [--quick]
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/bench/counts.h"
#include "tools/bench/page_sweep.h"
#include "tools/bench/process_runs.h"
#include "tools/bench/screen_changes.h"
#include "tools/elf/elf_file.h"

namespace almanac {
namespace {

struct Row {
  std::string part, item, figure, against, ratio, target, verdict;
};

std::string fixed(double value, int decimals) {
  char text[64];
  static_cast<void>(std::snprintf(text, sizeof text, "%.*f", decimals, value));
  return text;
}

// A figure set against a bound: the ratio, and whether it stays within the target ratio.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): value, bound, target as a ratio reads
Row compared(std::string part, std::string item, std::string figure, double value,
             std::string against, double bound, double target) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  const double ratio = value / bound;
  return {std::move(part),
          std::move(item),
          std::move(figure),
          std::move(against),
          fixed(ratio, 2),
          "<= " + fixed(target, 2),
          ratio <= target ? "ok" : "OVER"};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Measured {
  Measured(Command c, bool ours) : command(std::move(c)), almanac(ours) {}
  Command command;
  bool almanac;  // one of ours, held to the targets
  bool present = true;
  std::vector<double> seconds;
  std::vector<double> kib;
};

// Each run of ours, its programs in `bin`, named with `suffix`.
std::vector<Command> our_commands(const std::string& bin, const std::string& suffix) {
  return {
      {"monthview, keys" + suffix, {bin + "/monthview"}, "n2000\rjan\rn"},
      {"monthview 2000 1" + suffix, {bin + "/monthview", "2000", "1"}, ""},
      {"halfyear, keys" + suffix, {bin + "/halfyear"}, "n1990\r n"},
      {"halfyear 1990" + suffix, {bin + "/halfyear", "1990"}, ""},
      {"dayfinder, keys" + suffix, {bin + "/dayfinder"}, "n1989\rjul\r4\rn"},
      {"dayfinder 1989 7 4" + suffix, {bin + "/dayfinder", "1989", "7", "4"}, ""},
  };
}

// Ours first, then the same programs linked without their order where the build made them
// (BIN-unordered beside BIN), then the figures they stand against, the floor last.
std::vector<Measured> measured_commands(const std::string& bin) {
  std::vector<Measured> all;
  for (Command& command : our_commands(bin, "")) all.emplace_back(std::move(command), true);
  const std::string unordered = bin + "-unordered";
  if (access((unordered + "/monthview").c_str(), X_OK) == 0) {
    for (Command& command : our_commands(unordered, ", unordered")) {
      all.emplace_back(std::move(command), false);
    }
  }
  all.emplace_back(Command{"cal 2000", {"/usr/bin/cal", "2000"}, ""}, false);
  all.emplace_back(Command{"true", {"/bin/true"}, ""}, false);
  all.emplace_back(Command{"static true", {ALMANAC_STATIC_TRUE}, ""}, false);
  return all;
}

// An answer given as arguments, rather than a dialogue on typed keys.
bool argument_form(const Command& command) {
  return command.argv.size() > 1;
}

void start_up_rows(const std::string& bin, int runs, std::vector<Row>& rows) {
  std::vector<Measured> all = measured_commands(bin);
  // A first run of each, not counted: it warms the caches and shows what is there.
  for (Measured& m : all) {
    if (m.command.argv[0].empty() || access(m.command.argv[0].c_str(), X_OK) != 0) {
      if (m.almanac) throw std::runtime_error("no program " + m.command.argv[0]);
      m.present = false;
      continue;
    }
    const int status = timed_run(m.command).status;
    if (status != 0) {
      throw std::runtime_error(m.command.name + " ended with status " + std::to_string(status));
    }
  }
  // Interleaved, each round starting one further on, so that a slow spell of the machine falls
  // on every command alike.
  for (int round = 0; round < runs; ++round) {
    for (std::size_t k = 0; k < all.size(); ++k) {
      Measured& m = all[(k + static_cast<std::size_t>(round)) % all.size()];
      if (m.present) m.seconds.push_back(timed_run(m.command).seconds);
    }
    for (std::size_t k = 0; k < all.size(); ++k) {
      Measured& m = all[(k + static_cast<std::size_t>(round)) % all.size()];
      if (m.present) m.kib.push_back(static_cast<double>(peak_resident_kib(m.command)));
    }
  }

  const auto ms = [](double seconds) { return fixed(seconds * 1e3, 3) + " ms"; };
  const auto kib = [](double value) {
    return value < 0 ? std::string("n/a") : fixed(value, 0) + " KiB";
  };
  const Measured& cal = all[all.size() - 3];
  const Measured& truth = all[all.size() - 2];
  const double cal_time = cal.present ? median(cal.seconds) : -1;
  const double true_time = median(truth.seconds);
  for (const Measured& m : all) {
    if (!m.present) {
      rows.push_back({"start-up", m.command.name, "n/a", "", "", "", ""});
      continue;
    }
    const double time = median(m.seconds);
    const double peak = median(m.kib);
    if (!m.almanac) {
      rows.push_back({"start-up", m.command.name, ms(time), "", "", "", ""});
      rows.push_back({"peak RSS", m.command.name, kib(peak), "", "", "", ""});
      continue;
    }
    if (cal_time > 0) {
      rows.push_back(compared("start-up", m.command.name, ms(time), time,
                              "cal 2000 " + ms(cal_time), cal_time, 0.7));
    }
    const bool arguments = argument_form(m.command);
    rows.push_back(compared("start-up", m.command.name, ms(time), time, "true " + ms(true_time),
                            true_time, arguments ? 1.1 : 1.3));
    const double most_kib = 1024;
    if (peak < 0) {
      rows.push_back({"peak RSS", m.command.name, "n/a", "", "", "", ""});
    } else {
      rows.push_back(compared("peak RSS", m.command.name, kib(peak), peak,
                              fixed(most_kib, 0) + " KiB", most_kib, 1.0));
    }
  }
}

// One traced run of each: figures that do not move with the load of the machine.
void count_rows(const std::string& bin, std::vector<Row>& rows) {
  std::vector<std::pair<Measured, Counts>> all;
  for (Measured& m : measured_commands(bin)) {
    if (m.command.argv[0].empty() || access(m.command.argv[0].c_str(), X_OK) != 0) continue;
    const Counts counts = counted_run(m.command);
    all.emplace_back(std::move(m), counts);
  }
  const Counts* floor = nullptr;
  for (const auto& [m, counts] : all) {
    if (m.command.name == "static true") floor = &counts;
  }
  const auto number = [](long long value) { return value < 0 ? "n/a" : std::to_string(value); };
  for (const auto& [m, counts] : all) {
    const std::string& name = m.command.name;
    const auto calls = static_cast<double>(counts.syscalls);
    if (!m.almanac || counts.syscalls < 0) {
      rows.push_back({"syscalls", name, number(counts.syscalls), "", "", "", ""});
    } else if (argument_form(m.command)) {
      rows.push_back(compared("syscalls", name, number(counts.syscalls), calls, "25", 25, 1.0));
    } else {
      rows.push_back(compared("syscalls", name, number(counts.syscalls), calls, "45", 45, 1.0));
    }
    const std::string instructions = "instructions";
    if (!m.almanac || !floor || floor->instructions <= 0 || counts.instructions < 0) {
      rows.push_back({instructions, name, number(counts.instructions), "", "", "", ""});
    } else if (!argument_form(m.command)) {
      // A dialogue draws its title, asks, answers and asks again: the bound is for one answer.
      rows.push_back({instructions, name, number(counts.instructions),
                      "static true " + number(floor->instructions), "", "", ""});
    } else {
      rows.push_back(compared(instructions, name, number(counts.instructions),
                              static_cast<double>(counts.instructions),
                              "static true " + number(floor->instructions),
                              static_cast<double>(floor->instructions), 2.0));
    }
    rows.push_back({"page faults", name, number(counts.page_faults),
                    floor ? "static true " + number(floor->page_faults) : "", "", "", ""});
    if (m.almanac && counts.status == 0 && counts.throws >= 0) {
      rows.push_back({"exceptions", name, number(counts.throws), "", "", "0",
                      counts.throws == 0 ? "ok" : "OVER"});
    }
  }
}

void byte_rows(std::vector<Row>& rows) {
  for (const ScreenChange& change : dialogue_screen_changes()) {
    const ChangeBounds b = bounds_of(change);
    const std::string sent = std::to_string(b.sent) + " B";
    const auto value = static_cast<double>(b.sent);
    rows.push_back(compared("pty bytes", change.name, sent, value,
                            "least " + std::to_string(b.least) + " B", static_cast<double>(b.least),
                            1.1));
    if (change.name == "title screen" || change.name == "month page") {
      rows.push_back(compared("pty bytes", change.name, sent, value,
                              "glyphs " + std::to_string(b.glyphs) + " B",
                              static_cast<double>(b.glyphs), 1.2));
    }
    if (change.name == "one echoed key") {
      rows.push_back(compared("pty bytes", change.name, sent, value, "8 B", 8, 1.0));
    }
  }
}

void sweep_rows(int repeats, std::vector<Row>& rows) {
  const auto add = [&](const std::string& what, const std::function<Sweep()>& sweep) {
    std::vector<double> per_page;
    int pages = 0;
    for (int i = 0; i < repeats; ++i) {
      const Sweep s = sweep();
      pages = s.pages;
      per_page.push_back(s.seconds / s.pages);
    }
    const double us = median(per_page) * 1e6;
    rows.push_back(compared("sweep", std::to_string(pages) + " " + what, fixed(us, 2) + " us/page",
                            us, "20 us", 20, 1.0));
  };
  add("month pages", sweep_month_pages);
  add("half-year pages", sweep_half_year_pages);
}

void print(const std::vector<Row>& rows) {
  const std::vector<std::string Row::*> columns = {&Row::part,    &Row::item,  &Row::figure,
                                                   &Row::against, &Row::ratio, &Row::target,
                                                   &Row::verdict};
  const Row head = {"part", "case", "figure", "against", "ratio", "target", ""};
  std::vector<std::size_t> widths;
  for (const auto column : columns) {
    std::size_t width = (head.*column).size();
    for (const Row& row : rows) width = std::max(width, (row.*column).size());
    widths.push_back(width);
  }
  const auto line = [&](const Row& row) {
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      std::string cell = row.*columns[i];
      cell.resize(widths[i], ' ');
      text += cell + (i + 1 < columns.size() ? "  " : "");
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::printf("%s\n", text.c_str());
  };
  line(head);
  for (const Row& row : rows) line(row);
}

// How a program is linked, from its ELF headers: a loader named makes it dynamic, and a static
// one loaded anywhere is a static PIE.
std::string link_kind(const std::string& path) {
  const std::optional<ElfFile> file = read_elf_file(path);
  if (!file) return "?";
  if (file->dynamic) return "dynamic";
  return file->position_independent ? "static PIE" : "static";
}

std::string load_average() {
  std::ifstream file("/proc/loadavg");
  std::string one;
  file >> one;
  return one.empty() ? "?" : one;
}

int run(int argc, char** argv) {
  const char* const usage = "usage: almanac_bench --bin DIR [--runs N] [--quick]\n";
  std::string bin;
  int runs = 101;
  bool quick = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--bin" && i + 1 < argc) {
      bin = argv[++i];
    } else if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--quick") {
      quick = true;
    } else {
      static_cast<void>(std::fputs(usage, stderr));
      return 2;
    }
  }
  while (bin.size() > 1 && bin.back() == '/') bin.pop_back();
  if (bin.empty()) {
    static_cast<void>(std::fputs(usage, stderr));
    return 2;
  }
  if (quick) runs = 1;
  std::printf(
      "almanac bench: %s, medians of %d runs each, interleaved; load average %s on %ld "
      "cores\n",
      quick ? "quick (figures not judged)" : "full", runs, load_average().c_str(),
      sysconf(_SC_NPROCESSORS_ONLN));
  std::printf("programs in %s, linked %s\n", bin.c_str(), link_kind(bin + "/monthview").c_str());
  std::printf(
      "counts: one traced run from execve to exit; instructions in user space, from the "
      "hardware counter (n/a without one)\n"
      "start-up: the program answering one page in a pipe, from spawn to reaped exit; "
      "peak RSS: the child's VmHWM at its exit\n"
      "pty bytes: through the terminal display of an 80 x 25 window into a string in "
      "this process, the byte stream a pty gets\n\n");
  std::vector<Row> rows;
  count_rows(bin, rows);
  start_up_rows(bin, runs, rows);
  byte_rows(rows);
  sweep_rows(quick ? 1 : 5, rows);
  print(rows);
  return 0;
}

}  // namespace
}  // namespace almanac

int main(int argc, char** argv) {
  try {
    return almanac::run(argc, argv);
  } catch (const std::exception& error) {
    static_cast<void>(std::fprintf(stderr, "almanac_bench: %s\n", error.what()));
    return 1;
  }
}

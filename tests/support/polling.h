// Waiting in a test for something another process does: poll a condition until it holds, with a
// deadline far beyond any normal wait, so that a fault fails the test instead of hanging it. A
// wait's result says whether the condition came; a test that goes on regardless could pass by
// accident, so the results cannot be dropped.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace almanac {

constexpr std::chrono::seconds test_deadline{20};

// Checks `done` every few milliseconds until it holds: true then, false once 20 seconds passed.
[[nodiscard]] bool poll_until(const std::function<bool()>& done);

// Reads `fd` until what came holds `wanted`: false at the end of input, on a read error, or once
// 20 seconds passed with `wanted` still to come.
[[nodiscard]] bool read_until(int fd, std::string_view wanted);

// What `fd` gives up to the end of input, or what came before 20 seconds passed.
std::string read_to_end(int fd);

// Whether the process has the file open (the file's real path, as /proc shows it).
bool has_open(pid_t pid, const std::filesystem::path& file);

// The kernel function a process waits in, as /proc shows it ("pipe_write", "wait_for_partner");
// "0" while it runs, empty once it is gone.
std::string wait_channel(pid_t pid);

// Whether this kernel names the function a sleeping process waits in; some show "0" or nothing
// for every process, and a test that watches for a name must then be skipped.
bool kernel_names_wait_channels();

// The process's state as /proc shows it ('S' sleeping, 'T' stopped, 'Z' ended but not yet
// reaped), or '\0' once it is gone.
char process_state(pid_t pid);

// Whether the process has ended, reaped or not.
bool process_ended(pid_t pid);

}  // namespace almanac

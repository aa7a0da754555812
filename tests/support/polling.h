// Waiting in a test for something another process does: poll a condition until it holds, with a
// deadline far beyond any normal wait, so that a fault fails the test instead of hanging it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace almanac {

// Checks `done` every few milliseconds until it holds: true then, false once 20 seconds passed.
bool poll_until(const std::function<bool()>& done);

// The kernel function a process waits in, as /proc shows it ("pipe_write", "wait_for_partner");
// "0" while it runs, empty once it is gone.
std::string wait_channel(pid_t pid);

}  // namespace almanac

// The two sides of a host that the console talks to: a display that shows the screen model and a
// keyboard that delivers keys. The console calls them; they never call the console.
#pragma once

#include <optional>

#include "console/key.h"
#include "console/screen.h"

namespace almanac {

// Why the console hands a screen to the display.
enum class Moment {
  wait,  // the program starts to wait for input (read_key, or a field once its prompt is written)
  echo,  // a field changed while it is being edited
  busy,  // the program works on before its next wait, a message saying so on the screen
  end,   // the program ends; the screen stays as it is
};

class Display {
 public:
  virtual ~Display() = default;
  virtual void show(const Screen& screen, Moment moment) = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key, typed-ahead keys first; nothing once no key will ever come again.
  // May throw ConsoleError (a signal arrived while waiting).
  virtual std::optional<Key> next_key() = 0;
};

}  // namespace almanac

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/result.h"

namespace opener {

// What the URL opener needs of the desktop: handing an address to the
// application that takes it, and showing files in the file manager.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the default handler of the address's scheme without waiting for
  // it; fails when none could be started.
  virtual base::Result<> open(const std::string& url) = 0;
  // The same from inside the event loop, which must never wait for the
  // handler; a failure is not reported.
  virtual void open_in_background(const std::string& url) = 0;
  // Starts the named application (a desktop entry) with the address.
  virtual base::Result<> open_with(const std::string& url, const std::string& app) = 0;
  // Asks the desktop's file manager to show these files selected; false
  // when no file manager answers.
  virtual bool show_items(const std::vector<std::string>& file_uris) = 0;
};

// The desktop's handlers through GIO and the session bus.
std::unique_ptr<Launcher> gio_launcher();

}  // namespace opener

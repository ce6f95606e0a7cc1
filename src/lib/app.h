#pragma once

namespace app {

// Starts the application and gives the main thread to the event loop until
// it ends. Fatal start-up errors end the process with status 101.
void run();

}  // namespace app

#pragma once

namespace app {

// Runs the main loop on this thread until SIGINT or SIGTERM asks it to stop.
void run_event_loop();

}  // namespace app

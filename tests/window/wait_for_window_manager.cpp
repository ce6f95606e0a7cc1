// Exits 0 once the window manager of $DISPLAY manages new windows, 1 when it
// does not within a minute. For scripts that start openbox themselves.
#include "desktop_session.h"

int main() { return desktop::wait_for_window_manager(std::chrono::minutes(1)) ? 0 : 1; }

/*
 * Decides what leaves the web view: which downloads and top-frame addresses the window keeps, and
 * which go to the system. It also records the gesture flag of each navigation so that a later
 * response can claim it by address.
 */
#include "shell/window_policy.h"

#include <algorithm>

#include "shell/navigation.h"

namespace shell {

bool is_own_download(std::string_view address, const manifest::Url& home) {
  if (address.starts_with("data:")) return false;
  return destination_of(address, home) == Destination::home;
}

Handling top_frame_handling(std::string_view address, const manifest::Url& home, bool user_gesture) {
  switch (destination_of(address, home)) {
    case Destination::home:
      return Handling::show;
    case Destination::outside_web:
      return user_gesture ? Handling::to_system : Handling::dropped;
    // elsewhere leaves the switch and becomes ignored, as does any value the switch does not list.
    case Destination::elsewhere:
      break;
  }
  return Handling::ignored;
}

Handling new_window_handling(bool user_gesture) { return user_gesture ? Handling::to_system : Handling::dropped; }

void NavigationGestures::navigated(std::string address, bool user_gesture) {
  // Oldest records are dropped first, so at most kept_ remain.
  recent_.push_back({std::move(address), user_gesture});
  while (recent_.size() > kept_) recent_.pop_front();
}

bool NavigationGestures::take(std::string_view address) {
  // Searching newest first means that of several records for one address, the latest one decides
  // and is removed.
  const auto found = std::find_if(recent_.rbegin(), recent_.rend(),
                                  [&](const Navigation& navigation) { return navigation.address == address; });
  if (found == recent_.rend()) return false;
  const bool gesture = found->user_gesture;
  // std::next(found).base() is the forward iterator to the element the reverse iterator names.
  recent_.erase(std::next(found).base());
  return gesture;
}

std::string reported_address(std::string_view address) {
  const auto url = manifest::parse_url(address);
  if (!url) return "an address that does not parse";
  const auto origin = manifest::origin_url(url.value());
  // Addresses whose origin is missing or not http(s) are reported by scheme alone.
  if (origin && manifest::is_web_scheme(origin->scheme)) return manifest::serialized_origin(*origin);
  return "a " + url.value().scheme + ": address";
}

}  // namespace shell

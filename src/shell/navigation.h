#pragma once

#include <string_view>

#include "manifest/url.h"

namespace shell {

// Where an address shown in the window's top frame would lead.
enum class Destination {
  home,         // the window's own origin (a "blob:" address by the origin it carries)
  outside_web,  // an absolute http(s) address of another origin: the system's browser takes it
  elsewhere,    // anything else, an address that does not parse included: ignored
};

Destination destination_of(std::string_view address, const manifest::Url& home);

}  // namespace shell

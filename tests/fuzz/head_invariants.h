#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "server/request_head.h"

// What must hold for any bytes a client sends: a head read is a prefix of
// them within the limit, with a token for its method and a target of visible
// bytes; it reads the same alone and with more bytes after it; bytes not yet
// a head stay so when cut shorter; a refusal carries one of its statuses.
inline void check_head_invariants(std::string_view bytes) {
  constexpr std::size_t limit = 512;
  const auto reading = server::read_request_head(bytes, limit);
  if (const auto* head = std::get_if<server::RequestHead>(&reading)) {
    if (head->size == 0 || head->size > bytes.size() || head->size > limit) std::abort();
    if (head->method.empty() || head->target.empty()) std::abort();
    if (std::ranges::any_of(head->target, [](char c) { return static_cast<unsigned char>(c) <= 0x20; })) std::abort();
    if (head->method.find_first_of(" \r\n:/") != std::string::npos) std::abort();
    if (head->minor_version != 0 && head->minor_version != 1) std::abort();
    for (const std::string_view more : {std::string_view(), std::string_view("GET / HTTP/1.1\r\n\r\n")}) {
      const auto again = server::read_request_head(std::string(bytes.substr(0, head->size)).append(more), limit);
      const auto* same = std::get_if<server::RequestHead>(&again);
      if (!same || same->size != head->size || same->target != head->target || same->method != head->method ||
          same->content_length != head->content_length || same->closes != head->closes)
        std::abort();
    }
  } else if (const auto* refused = std::get_if<server::RefusedHead>(&reading)) {
    if (refused->status != 400 && refused->status != 431 && refused->status != 505) std::abort();
  } else {
    if (bytes.size() > limit) std::abort();
    if (!std::holds_alternative<server::IncompleteHead>(server::read_request_head(bytes.substr(0, bytes.size() / 2), limit)))
      std::abort();
  }
}

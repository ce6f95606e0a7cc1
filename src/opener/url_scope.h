#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace opener {

// The addresses the opener may hand to the system: allow entries of globs
// where "*" matches any run of characters, slashes included. No entry, no
// opening.
class UrlScope {
 public:
  explicit UrlScope(std::vector<std::string> allow) : allow_(std::move(allow)) {}
  bool allows(std::string_view url) const;

 private:
  std::vector<std::string> allow_;
};

}  // namespace opener

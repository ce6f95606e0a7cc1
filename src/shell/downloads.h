#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// Saves the downloads a web view starts (the page's `<a download>` of a blob:
// or data: address) into the user's download folder under the suggested
// name, made safe and numbered when taken. A file is written under a
// temporary name and renamed once complete; a failed download leaves no
// file and prints its cause on standard error.
void save_downloads_of(WebKitWebView* view);

}  // namespace shell

#pragma once

#include <webkit2/webkit2.h>

#include "manifest/url.h"

namespace shell {

// Saves the downloads of the application's own pages (the page's
// `<a download>` of a blob: address it made, or an address of `home`) into
// the user's download folder under the suggested name, made safe and
// numbered when taken; any other download, one that a frame of another
// origin started, is cancelled before a file exists, with one line on
// standard error. A file is written under a temporary name and renamed once
// complete; a failed download leaves no file and prints its cause on
// standard error.
void save_downloads_of(WebKitWebView* view, const manifest::Url& home);

}  // namespace shell

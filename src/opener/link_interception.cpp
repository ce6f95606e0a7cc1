/*
 * Builds the page's link-interception script by joining a fixed JavaScript head and tail around an
 * array of schemes from openable_schemes. Each scheme is written with a trailing colon because
 * URL.protocol includes one, so "mailto" is listed as 'mailto:'.
 */
#include "opener/link_interception.h"

#include "opener/openable.h"

namespace opener {
namespace {

constexpr std::string_view script_head = R"JS((() => {
  const shell = window.__BRAMBLEWORTH__;
  if (!shell) return;
  const schemes = [)JS";

// Takes only a left click without Meta or Alt that no handler has cancelled, on an anchor that
// opens a new window; a failed invoke is swallowed.
constexpr std::string_view script_tail = R"JS(];
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
    if (!anchor || !anchor.href) return;
    if (anchor.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(anchor.href);
    } catch {
      return;
    }
    if (!schemes.includes(url.protocol)) return;
    event.preventDefault();
    shell.invoke('opener:open_url', { url: url.href }).catch(() => {});
  });
})();
)JS";

}  // namespace

std::string link_interception_script() {
  std::string script(script_head);
  // For the four schemes the array reads 'http:', 'https:', 'mailto:', 'tel:', with a trailing
  // comma and space that an array literal allows.
  for (std::string_view scheme : openable_schemes) {
    script += '\'';
    script += scheme;  // letters only: safe inside a JS string literal
    script += ":', ";
  }
  script += script_tail;
  return script;
}

}  // namespace opener

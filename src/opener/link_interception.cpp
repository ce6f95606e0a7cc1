#include "opener/link_interception.h"

namespace opener {

const std::string_view link_interception_script = R"JS((() => {
  const shell = window.__BRAMBLEWORTH__;
  if (!shell) return;
  const schemes = ['http:', 'https:', 'mailto:', 'tel:'];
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

}  // namespace opener

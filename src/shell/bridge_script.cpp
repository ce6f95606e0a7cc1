#include "shell/bridge_script.h"

#include <nlohmann/json.hpp>

namespace shell {
namespace {

// Everything the script uses is taken at document start, before any page
// code runs: the document's origin, and JSON, Promise and the handler
// object, so later changes to them cannot reach the secret or the replies. The message is assembled by string
// concatenation for the same reason: no page hook (toJSON, setters) ever
// sees the object that holds the secret.
constexpr std::string_view script_head = R"JS((() => {
  if (location.origin !== )JS";

constexpr std::string_view script_handler = R"JS() return;
  const handler = window.webkit && window.webkit.messageHandlers &&
    window.webkit.messageHandlers.brambleworth;
  if (!handler) return;
  const post = handler.postMessage.bind(handler);
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const Promise_ = Promise;
  const String_ = String;
  const secret = )JS";

constexpr std::string_view script_tail = R"JS(;
  function invoke(command, args) {
    let message;
    try {
      const body = stringify(args === undefined ? {} : args);
      message = '{"secret":"' + secret + '","command":' + stringify(String_(command)) +
        ',"args":' + (body === undefined ? '{}' : body) + '}';
    } catch (error) {
      return Promise_.reject(String_(error && error.message ? error.message : error));
    }
    return new Promise_((resolve, reject) => {
      post(message).then((answer) => {
        const reply = parse(answer);
        if (reply.ok) resolve(reply.value); else reject(reply.error);
      }, (error) => reject(String_(error && error.message ? error.message : error)));
    });
  }
  Object.defineProperty(window, '__BRAMBLEWORTH__', {
    value: Object.freeze({ invoke }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
)JS";

}  // namespace

// The text as a JS string literal: JSON's quoting is JavaScript's.
std::string quoted(std::string_view text) { return nlohmann::json(text).dump(); }

std::string bridge_script(std::string_view secret, std::string_view origin) {
  std::string script(script_head);
  script += quoted(origin);
  script += script_handler;
  script += '"';
  script += secret;  // hex digits only: safe inside a JS string literal
  script += '"';
  script += script_tail;
  return script;
}

}  // namespace shell

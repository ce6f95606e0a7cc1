#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The head of an HTTP/1.x request as the page server needs it: the request
// line, and of the headers only those that decide how the connection goes
// on. Every other header is read past.
namespace server {

struct RequestHead {
  std::string method;
  std::string target;
  int minor_version = 1;  // HTTP/1.0 or HTTP/1.1 (a later 1.x reads as 1.1)
  // The body's announced length; a body sent with a transfer coding has none.
  std::size_t content_length = 0;
  bool transfer_coded = false;
  // After this answer the connection ends: the client said so, or it speaks
  // HTTP/1.0 without asking to keep it.
  bool closes = false;
  bool expects_continue = false;  // "Expect: 100-continue"
  std::size_t size = 0;           // bytes of the head, its empty line included
};

// A head the server answers with this status and no more.
struct RefusedHead {
  int status;  // 400, 431 or 505
};

// More bytes are needed before the head can be read.
struct IncompleteHead {};

using HeadReading = std::variant<IncompleteHead, RequestHead, RefusedHead>;

// Reads the head at the start of `bytes`. Empty lines before the request
// line are skipped; lines end in CRLF or a bare LF. A head that has not
// ended within `limit` bytes is refused with 431, one that is not HTTP/1.x
// with 505, and anything else malformed with 400: a request line other than
// method, target and version separated by single spaces, a header line that
// is no name, colon and value, folded lines, a CR or NUL out of place, a
// length that is not a number or differs between headers, or a length
// beside a transfer coding.
HeadReading read_request_head(std::string_view bytes, std::size_t limit);

}  // namespace server

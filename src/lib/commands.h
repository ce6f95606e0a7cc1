#pragma once

#include <filesystem>

#include "shell/invocation.h"

namespace app {

// The program's own bridge commands. Takes "read_file_as_base64" and answers
// it; returns false for every other name, which the shell then rejects as
// not found.
bool dispatch_command(shell::Invocation& invocation);

// What the shell calls for every message not addressed to a plug-in.
bool invoke_handler_shim(shell::Invocation& invocation);

// The whole file as standard Base64 (RFC 4648, with padding), for files
// inside `folder` only; else a failure whose text begins "failed to read file: ".
shell::Answer read_file_as_base64(const std::filesystem::path& path,
                                   const std::filesystem::path& folder);

}  // namespace app

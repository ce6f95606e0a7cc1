#pragma once

#include "manifest/context.h"
#include "manifest/embedded_files.h"

// Defined by the source the manifest generator writes for each executable.
namespace manifest::generated {

const EmbeddedTable& embedded_table();

// Builds the application context from the build's constants; throws when one
// of them does not parse.
Context inner(const EmbeddedTable& files);

}  // namespace manifest::generated

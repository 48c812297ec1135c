// The headless host: no window and no sound device; a virtual clock, keys from a script, frames,
// sound and a per-retrace trace written to files. The same inputs give the same bytes.
#pragma once

#include "host/options.h"

namespace host {

// Returns the program's return code, or 2 when the host's own inputs or outputs fail.
int RunHeadless(const HostOptions& options);

}  // namespace host

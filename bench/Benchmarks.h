#pragma once

namespace zentaro::bench {

// One key press end to end against a bare SQLite write transaction, and calculations of long pasted texts.
void registerKeyPress();

}  // namespace zentaro::bench

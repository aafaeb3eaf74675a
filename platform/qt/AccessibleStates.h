#pragma once

namespace zentaro::platform {

// Makes Qt Quick items report to assistive technology the states this Qt leaves out: a disabled item is
// reported disabled, and an item with a `bool accessibleExpanded` property is reported expandable and
// expanded or collapsed. (This Qt sends no event for a change of expanded: such an item also changes its name.)
// Call once, after the application object exists and before windows are shown.
void installAccessibleStates();

}  // namespace zentaro::platform

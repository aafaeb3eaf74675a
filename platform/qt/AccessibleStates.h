// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::platform {

// Makes Qt Quick items report to assistive technology the states this Qt leaves out: a disabled item is
// reported disabled, and an item with a `bool accessibleExpanded` property is reported expandable and
// expanded or collapsed. (This Qt sends no event for a change of expanded: such an item also changes its name.)
// An item whose `bool accessibleHidden` property is true is reported with nothing inside it, as if not shown.
// Call once, after the application object exists and before windows are shown.
void installAccessibleStates();

}  // namespace zentaro::platform

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetui/Placements.h"

#include <QString>

namespace zentaro::widgetui {

// Why a placement was refused, as a window tells it in the user's language. The windows only offer what the
// device can place, so the one refusal they meet is a widget over the most a host shows; any other keeps the
// command line's English reason.
QString refusalText(const PlacementOutcome& outcome);

}  // namespace zentaro::widgetui

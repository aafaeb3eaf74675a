// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::platform {

// Qt 6.4's Wayland input method asks the compositor's first input seat for its text input and crashes when
// there is none (a headless or kiosk compositor), as soon as a text item asks which way input runs. Called
// before the application is made: when Qt will connect to a Wayland compositor that announces no seat and no
// input method was chosen, Qt is told to use none, which a program without a keyboard does not miss.
void leaveInputMethodOutWithoutSeat();

}  // namespace zentaro::platform

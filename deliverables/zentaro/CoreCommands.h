// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace zentaro::core {
class Session;
}

namespace zentaro::cli {

// Each works on the session's stores.
// zentaro press KEY...: each key (checked by the caller) as a widget presses it, then the fresh widget entry
// "expression<TAB>result".
int pressKeys(core::Session& session, std::span<const std::string> keys, std::ostream& out, std::ostream& err);
// zentaro state: the calculation as stored, control characters escaped.
int printState(core::Session& session, std::ostream& out, std::ostream& err);
// zentaro get KEY / zentaro set KEY VALUE: one setting, typed by its registered default.
int printSetting(core::Session& session, const std::string& key, std::ostream& out, std::ostream& err);
int changeSetting(core::Session& session, const std::string& key, const std::string& value, std::ostream& out,
                  std::ostream& err);
// zentaro shortcut NAME: "Get Expression" or "Get Result".
int runShortcut(core::Session& session, const std::string& name, std::ostream& out, std::ostream& err);
// zentaro history: one record a line, newest first.
int printHistory(core::Session& session, std::ostream& out, std::ostream& err);

}  // namespace zentaro::cli

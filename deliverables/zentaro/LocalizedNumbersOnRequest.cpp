// SPDX-License-Identifier: GPL-3.0-or-later
// The front program reads no number in a locale's format: the ICU number format it would need is the full
// program's, so a calculation that asks for one goes on there (the command line's eval never does).
#include "deliverables/zentaro/FullProgram.h"
#include "engine/LocalizedNumberFormat.h"

#include <unicode/numfmt.h>

namespace zentaro::engine {

LocalizedNumberFormat::LocalizedNumberFormat(const std::string&) { cli::continueInFullProgram(); }
LocalizedNumberFormat::~LocalizedNumberFormat() = default;
LocalizedNumberFormat::LocalizedNumberFormat(LocalizedNumberFormat&&) noexcept = default;
LocalizedNumberFormat& LocalizedNumberFormat::operator=(LocalizedNumberFormat&&) noexcept = default;

std::optional<double> LocalizedNumberFormat::read(std::string_view) const { cli::continueInFullProgram(); }

}  // namespace zentaro::engine

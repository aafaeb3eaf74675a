#pragma once

#include <ostream>
#include <string_view>

namespace zentaro::cli {

// zentaro tree [--calls] TEXT: the parsed tree as a text that reads back as it, or as nested calls.
int printTree(std::string_view text, bool asCalls, std::ostream& out, std::ostream& err);

// zentaro eval TEXT: the value as the shortest text that reads back as the same double.
int printValue(std::string_view text, std::ostream& out, std::ostream& err);

}  // namespace zentaro::cli

#pragma once

#include <ostream>
#include <string_view>

namespace zentaro::cli {

// zentaro tree TEXT: the printed form of the parsed tree.
int printTree(std::string_view text, std::ostream& out, std::ostream& err);

// zentaro eval TEXT: the value as the shortest text that reads back as the same double.
int printValue(std::string_view text, std::ostream& out, std::ostream& err);

}  // namespace zentaro::cli

// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: calculateText.
#include "fuzz/FuzzEntries.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Passes each libFuzzer input to calculateText as raw bytes; a finding is printed and turned into
// an abort, which libFuzzer reports as a crash, while 0 lets the run continue.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto finding = zentaro::fuzz::calculateText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (finding) {
        std::fprintf(stderr, "finding: %s\n", finding->c_str());
        std::abort();
    }
    return 0;
}

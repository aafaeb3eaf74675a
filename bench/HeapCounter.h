// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace zentaro::bench {

// Counts the bytes held through operator new while counting is on; single-threaded use only.
class HeapCounter {
public:
    HeapCounter();
    ~HeapCounter();
    HeapCounter(const HeapCounter&) = delete;
    HeapCounter& operator=(const HeapCounter&) = delete;

    // The most bytes held at once since this counter started.
    std::size_t peakBytes() const;
};

}  // namespace zentaro::bench

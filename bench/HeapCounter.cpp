// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/HeapCounter.h"

#include <malloc.h>
#include <cstdlib>
#include <new>

namespace {

// Replaces the global operator new and delete so that a HeapCounter can track the peak of heap
// bytes held during its lifetime. Its constructor zeroes the shared totals and starts the
// counting, and its destructor stops it.
bool counting = false;
std::size_t heldBytes = 0;
std::size_t peakHeldBytes = 0;

void* allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    if (counting) {
        // The usable size, not the requested one: release() can ask malloc for the same figure
        // again.
        heldBytes += malloc_usable_size(block);
        if (heldBytes > peakHeldBytes) peakHeldBytes = heldBytes;
    }
    return block;
}

void release(void* block) {
    if (!block) return;
    if (counting) {
        const std::size_t size = malloc_usable_size(block);
        // A block from before counting was never added; freeing 48 such bytes with 16 held gives 0
        // instead of wrapping.
        heldBytes = heldBytes > size ? heldBytes - size : 0;
    }
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }

namespace zentaro::bench {

HeapCounter::HeapCounter() {
    heldBytes = 0;
    peakHeldBytes = 0;
    counting = true;
}

HeapCounter::~HeapCounter() { counting = false; }

std::size_t HeapCounter::peakBytes() const { return peakHeldBytes; }

}  // namespace zentaro::bench

// Where items live: slabs of consecutive slots, handed out front to back, with a few freed slots
// kept per thread for reuse. Opening a document lays its items out one after another, without a
// heap header each, so every later pass over them reads memory in order.
#pragma once

#include <cstddef>

namespace wefta::item_slabs
{
	// A slot of `size` bytes (at most the slot size; larger requests go to the heap).
	void* allocate(size_t size);
	// Returns a slot taken with the same size; a slab goes back to the heap with its last slot,
	// whichever thread frees it.
	void release(void* memory, size_t size);
}

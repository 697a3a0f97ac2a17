#pragma once

namespace kor_crdt
{
// Hands the memory that the allocator keeps after large frees back to the system, so that a
// queue that grew and drained does not stay resident.
void give_back_free_memory();
}

// The liveness revision: counts every change that can turn an object's validity check (a weak
// pointer resolving, IsValid, the deletion protocol's IsBeingDeleted) from one answer to the other:
// a table slot freed, an object marked or unmarked as garbage or unreachable (the table entry's
// flags, which MarkAsGarbage and ClearGarbage set with the object's own), and an object that starts
// its deletion (noted by the deletion protocol). A caller that checked many objects under one
// revision knows their answers still hold while the revision stays the same.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <atomic>

namespace ObjectLiveness
{
inline std::atomic<uint64> Revision{1};

inline uint64 GetRevision() { return Revision.load(std::memory_order_acquire); }
inline void NoteChange() { Revision.fetch_add(1, std::memory_order_acq_rel); }
}

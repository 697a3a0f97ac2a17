// What a change broker last found for an object in its watch index: the object's watcher list and
// its tracked mask, kept on the object so that a flush of many changes finds them without looking
// into either map again. It holds while the broker's look-up revision is the one it was found under
// (every change of the index's lists or of the tracked objects takes a new revision, never given
// twice in the process, so another broker's never matches) and for the id it was found for.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

struct FBFWatchLookup
{
	uint64 Revision = 0;
	FGuid Id;
	// Where the list's entries were when found, and their size: a dispatch walks them there.
	const void* Entries = nullptr;
	uint32 EntryBytes = 0;
	// The broker's number for the list's shape, 0 until the first walk of it (see FBFWatchListShapes).
	uint32 Shape = 0;
	// The hash Id's key holds, the same under any revision.
	uint32 IdHash = 0;
	uint16 TrackedMask = 0;
	bool bTracked = false;
};

// What a queued change keeps of its object's look-up: all a flush reads of it to pass the change
// over, while Revision is the broker's.
struct FBFQueuedLookUp
{
	uint64 Revision = 0;
	uint32 Shape = 0;
	uint32 EntryBytes = 0;
	uint16 TrackedMask = 0;
	bool bTracked = false;
};

// The change paths waiting for the shared document, in the order they came. A path whose segments
// equal those of a path already waiting with a root is not queued again: the outgoing phase writes
// only the first of equal paths, and the document takes the queue only once the user has been idle
// for a while, so a drag would otherwise queue one more path per moved object at every mouse move.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A path's segments in the form waiting paths compare in, and its hash: a sender that queues the
// same path again and again keeps it with the path instead of making it each time.
struct FBFOutgoingPathForm
{
	std::string Written;
	std::size_t Hash = 0;
};

class FBFOutgoingChangeQueue
{
public:
	// False, with nothing queued, when an equal path already waits.
	bool Add(FBFCrdtChangePath Path);
	// As Add, for a path of that form (see FormOf): the path is copied only when it is queued.
	bool Add(const FBFCrdtChangePath& Path, const FBFOutgoingPathForm& Form);
	static FBFOutgoingPathForm FormOf(const FBFCrdtChangePath& Path);
	// Everything waiting, oldest first; the queue is empty after.
	std::vector<FBFCrdtChangePath> Take();
	void Clear();
	const std::vector<FBFCrdtChangePath>& Get() const { return Paths; }

private:
	// A waiting path with a root, by the place of its segments' bytes in Written.
	struct FSlot
	{
		std::size_t Hash = 0;
		std::size_t Offset = 0;
		std::size_t Size = 0;
		bool bUsed = false;
	};

	std::string_view WrittenAt(const FSlot& Slot) const { return std::string_view(Written).substr(Slot.Offset, Slot.Size); }
	void Grow();
	// The free slot for a path of these written segments, or null when an equal path waits.
	FSlot* FindFreeSlot(std::string_view Segments, std::size_t Hash);
	void Fill(FSlot& Slot, std::string_view Segments, std::size_t Hash);

	std::vector<FBFCrdtChangePath> Paths;
	// The segments of the waiting paths with a root, each written as they compare (keys without
	// letter case), one after the other: compared here, a new path reads no waiting one's lists.
	std::string Written;
	// Open addressing, at most half full.
	std::vector<FSlot> Slots;
	std::size_t NumUsed = 0;
	// The new path's bytes, kept for their room.
	std::string Scratch;
};

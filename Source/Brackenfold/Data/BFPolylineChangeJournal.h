// FBFPolylineChangeJournal: the polylines whose nodes moved or whose node list was set, in the
// order it happened, for indexes that keep what they learnt of each polyline and read only what
// changed since. A reader keeps the sequence number it has read to; when entries it has not read
// were dropped (the journal holds a bounded number) or a change came from another thread than the
// game thread (which the journal does not list), it must read every polyline again. A mover that
// has just read all of a polyline's nodes may leave the box they lie in with its entry, so that a
// reader takes the box instead of reading the nodes again.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <atomic>
#include <vector>

class UObject;

class FBFPolylineChangeJournal
{
public:
	static FBFPolylineChangeJournal& Get();

	struct FEntry
	{
		const UObject* Polyline = nullptr;
		// With bMeasured: every node of the polyline is its own, with finite coordinates, and the
		// nodes lie in Min..Max as they stood when the entry was last noted.
		FVector2D Min;
		FVector2D Max;
		bool bMeasured = false;
	};

	// The polyline's nodes moved or its node list changed. A polyline noted twice in a row is
	// listed once, unless a reader read the first entry in between.
	void Note(const UObject* Polyline);
	// Note, with the box of the polyline's nodes as they stand (see FEntry).
	void NoteMeasured(const UObject* Polyline, const FVector2D& Min, const FVector2D& Max);

	// The sequence number after the last entry.
	uint64 GetEnd() const { return Base + Entries.size(); }
	// GetEnd(), for a reader that has taken in every polyline as it now stands: a later note of the
	// last one listed is listed again.
	uint64 MarkRead() const
	{
		ReadTo = GetEnd();
		return ReadTo;
	}
	// Counts the changes the journal could not list; a reader that saw another count must read
	// every polyline again.
	uint64 GetUnlistedRevision() const { return Unlisted.load(std::memory_order_acquire); }
	// The polylines noted from Since up to GetEnd(), in order (some more than once); false when
	// some of them were dropped.
	bool ReadSince(uint64 Since, std::vector<FEntry>& Out) const;

	// Entries kept before the oldest are dropped.
	static constexpr size_t Capacity = 1 << 16;

private:
	// The entry Note would list the polyline in: the last one when it names the polyline and is unread.
	FEntry& EntryFor(const UObject* Polyline);

	std::vector<FEntry> Entries;
	uint64 Base = 0;
	// The end of the entries some reader has read.
	mutable uint64 ReadTo = 0;
	std::atomic<uint64> Unlisted{0};
};

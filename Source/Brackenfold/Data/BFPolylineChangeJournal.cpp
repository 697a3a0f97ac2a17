/*
 * Keeps one process-wide list of changed polylines, in which an entry's sequence number is Base
 * plus its index. Both note calls go through EntryFor, which reuses the last unread entry or
 * appends a new one. Notes from other threads only raise the unlisted counter, so the entries are
 * written on the game thread alone.
 */
#include "Source/Brackenfold/Data/BFPolylineChangeJournal.h"

#include "Platform/Tasks/GameThread.h"

#include <cstddef>

FBFPolylineChangeJournal& FBFPolylineChangeJournal::Get()
{
	static FBFPolylineChangeJournal Journal;
	return Journal;
}

FBFPolylineChangeJournal::FEntry& FBFPolylineChangeJournal::EntryFor(const UObject* Polyline)
{
	// Listed once for a run of moves, unless a reader has read the entry already.
	if (!Entries.empty() && Entries.back().Polyline == Polyline && GetEnd() > ReadTo)
	{
		return Entries.back();
	}
	if (Entries.size() >= Capacity)
	{
		// Base takes over the dropped count, so sequence numbers never run backwards. When the
		// first 65536 entries are dropped, the next one has number 65536, and ReadSince answers
		// false for a smaller Since.
		Base += Entries.size();
		Entries.clear();
	}
	FEntry& Entry = Entries.emplace_back();
	Entry.Polyline = Polyline;
	return Entry;
}

void FBFPolylineChangeJournal::Note(const UObject* Polyline)
{
	if (!IsInGameThread())
	{
		Unlisted.fetch_add(1, std::memory_order_acq_rel);
		return;
	}
	// A box left with the entry no longer holds.
	EntryFor(Polyline).bMeasured = false;
}

void FBFPolylineChangeJournal::NoteMeasured(const UObject* Polyline, const FVector2D& Min, const FVector2D& Max)
{
	if (!IsInGameThread())
	{
		Unlisted.fetch_add(1, std::memory_order_acq_rel);
		return;
	}
	FEntry& Entry = EntryFor(Polyline);
	Entry.Min = Min;
	Entry.Max = Max;
	Entry.bMeasured = true;
}

bool FBFPolylineChangeJournal::ReadSince(uint64 Since, std::vector<FEntry>& Out) const
{
	// Since equal to GetEnd() is valid and adds nothing to Out.
	if (Since < Base || Since > GetEnd())
	{
		return false;
	}
	Out.insert(Out.end(), Entries.begin() + static_cast<std::ptrdiff_t>(Since - Base), Entries.end());
	ReadTo = GetEnd();
	return true;
}

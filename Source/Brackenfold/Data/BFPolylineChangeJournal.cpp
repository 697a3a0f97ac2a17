#include "Source/Brackenfold/Data/BFPolylineChangeJournal.h"

#include "Platform/Tasks/GameThread.h"

#include <cstddef>

FBFPolylineChangeJournal& FBFPolylineChangeJournal::Get()
{
	static FBFPolylineChangeJournal Journal;
	return Journal;
}

void FBFPolylineChangeJournal::Note(const UObject* Polyline)
{
	if (!IsInGameThread())
	{
		Unlisted.fetch_add(1, std::memory_order_acq_rel);
		return;
	}
	// Listed once for a run of moves, unless a reader has read the entry already.
	if (!Entries.empty() && Entries.back() == Polyline && GetEnd() > ReadTo)
	{
		return;
	}
	if (Entries.size() >= Capacity)
	{
		Base += Entries.size();
		Entries.clear();
	}
	Entries.push_back(Polyline);
}

bool FBFPolylineChangeJournal::ReadSince(uint64 Since, std::vector<const UObject*>& Out) const
{
	if (Since < Base || Since > GetEnd())
	{
		return false;
	}
	Out.insert(Out.end(), Entries.begin() + static_cast<std::ptrdiff_t>(Since - Base), Entries.end());
	ReadTo = GetEnd();
	return true;
}

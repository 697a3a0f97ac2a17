/*
 * Narrows rebinding to the changed part of an item list by comparing pointers with the kept ones.
 * A run fits KeepRun only with the same Now, and before the kept list changes.
 */
#include "Source/Brackenfold/Data/BFBoundCanvasItems.h"

#include <algorithm>

FBFBoundCanvasItems::FRun FBFBoundCanvasItems::FindChangedRun(const std::vector<TObjectPtr<UBFBaseDataObject>>& Now) const
{
	const std::size_t Shorter = std::min(Now.size(), Items.size());
	std::size_t Start = 0;
	while (Start < Shorter && Now[Start].Get() == Items[Start])
	{
		++Start;
	}
	std::size_t Tail = 0;
	// Stopping at Shorter - Start keeps the common start and end from sharing an item: with A kept
	// and A, A current, Start is 1, Tail stays 0 and the run is 1 to 2.
	while (Tail < Shorter - Start && Now[Now.size() - 1 - Tail].Get() == Items[Items.size() - 1 - Tail])
	{
		++Tail;
	}
	return FRun{Start, Now.size() - Tail};
}

void FBFBoundCanvasItems::Keep(const UObject* Owner, uint64 Liveness, const std::vector<TObjectPtr<UBFBaseDataObject>>& Now)
{
	KeptOwner = Owner;
	KeptLiveness = Liveness;
	Items.resize(Now.size());
	std::transform(Now.begin(), Now.end(), Items.begin(), [](const TObjectPtr<UBFBaseDataObject>& Item) { return Item.Get(); });
}

void FBFBoundCanvasItems::KeepRun(const FRun& Run, const std::vector<TObjectPtr<UBFBaseDataObject>>& Now)
{
	const std::size_t Tail = Now.size() - Run.End;
	// What remains is the common start and end; Run itself is empty when items were only removed.
	const auto Replaced = Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(Run.Begin), Items.end() - static_cast<std::ptrdiff_t>(Tail));
	std::vector<const UBFBaseDataObject*> Came(Run.End - Run.Begin);
	std::transform(Now.begin() + static_cast<std::ptrdiff_t>(Run.Begin), Now.begin() + static_cast<std::ptrdiff_t>(Run.End), Came.begin(),
		[](const TObjectPtr<UBFBaseDataObject>& Item) { return Item.Get(); });
	Items.insert(Replaced, Came.begin(), Came.end());
}

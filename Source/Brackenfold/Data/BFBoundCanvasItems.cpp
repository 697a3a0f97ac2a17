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
	const auto Replaced = Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(Run.Begin), Items.end() - static_cast<std::ptrdiff_t>(Tail));
	std::vector<const UBFBaseDataObject*> Came(Run.End - Run.Begin);
	std::transform(Now.begin() + static_cast<std::ptrdiff_t>(Run.Begin), Now.begin() + static_cast<std::ptrdiff_t>(Run.End), Came.begin(),
		[](const TObjectPtr<UBFBaseDataObject>& Item) { return Item.Get(); });
	Items.insert(Replaced, Came.begin(), Came.end());
}

FBFBoundCanvasItemsByBinder& FBFBoundCanvasItemsByBinder::Get()
{
	static FBFBoundCanvasItemsByBinder Instance;
	return Instance;
}

FBFBoundCanvasItems* FBFBoundCanvasItemsByBinder::Find(const UObject* Binder)
{
	const auto Found = Entries.find(Binder);
	if (Found == Entries.end())
	{
		return nullptr;
	}
	// Another object at the address of one gone.
	if (Found->second.Binder.Get() != Binder)
	{
		Entries.erase(Found);
		return nullptr;
	}
	return &Found->second.Items;
}

FBFBoundCanvasItems& FBFBoundCanvasItemsByBinder::FindOrAdd(UObject* Binder)
{
	if (FBFBoundCanvasItems* Kept = Find(Binder))
	{
		return *Kept;
	}
	if (Entries.size() >= 2 * SizeAfterPrune + 16)
	{
		std::erase_if(Entries, [](const auto& Entry) { return Entry.second.Binder.Get() != Entry.first; });
		SizeAfterPrune = Entries.size();
	}
	FEntry& Entry = Entries[Binder];
	Entry.Binder = Binder;
	return Entry.Items;
}

void FBFBoundCanvasItemsByBinder::Forget(const UObject* Binder)
{
	Entries.erase(Binder);
}

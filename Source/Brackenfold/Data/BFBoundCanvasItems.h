// The canvas items each level last bound, kept so that the next change of its key plan binds only
// the items that came or moved since: the run between the longest common start and the longest
// common end of the kept list and the current one.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <cstddef>
#include <vector>

class UBFBaseDataObject;
class UObject;

struct FBFBoundCanvasItems
{
	// The half-open run of the current list's indices whose items may not be bound as they were.
	struct FRun
	{
		std::size_t Begin = 0;
		std::size_t End = 0;
	};

	// Whether the kept list was taken over Owner's items under the liveness revision.
	bool Holds(const UObject* Owner, uint64 Liveness) const { return Owner != nullptr && KeptOwner == Owner && KeptLiveness == Liveness; }

	FRun FindChangedRun(const std::vector<TObjectPtr<UBFBaseDataObject>>& Now) const;

	void Keep(const UObject* Owner, uint64 Liveness, const std::vector<TObjectPtr<UBFBaseDataObject>>& Now);
	// The kept list made Now by replacing what lies outside the common start and end with Run.
	void KeepRun(const FRun& Run, const std::vector<TObjectPtr<UBFBaseDataObject>>& Now);
	// The next change binds every item again.
	void Forget() { KeptOwner = nullptr; }

private:
	const UObject* KeptOwner = nullptr;
	uint64 KeptLiveness = 0;
	std::vector<const UBFBaseDataObject*> Items;
};

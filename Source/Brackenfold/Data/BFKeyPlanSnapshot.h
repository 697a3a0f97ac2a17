// UBFKeyPlanSnapshot: one key plan as the undo history keeps it. The key plan's own values are a
// copy without its children (the shell); each child (a canvas item, a space, a deck region) is a
// copy of its own, an image, which snapshots share for as long as the child does not change. The
// lists keep the key plan's order. Everything is owned by the history and never bound. Beside
// them it keeps the project's range of polyline priorities, which drawing in the key plan moves.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class UBFBaseDataObject;
class UBFKeyPlanData;

class UBFKeyPlanSnapshot : public UObject
{
	DECLARE_CLASS(UBFKeyPlanSnapshot, UObject)

public:
	FGuid GetObjectId() const { return KeyPlanId; }
	// The first object of the snapshot (the shell, an image or an object inside one) with the GUID.
	UBFBaseDataObject* FindObjectByGuid(const FGuid& Guid, bool bSkipGarbage) const;

	FGuid KeyPlanId;
	TObjectPtr<UBFKeyPlanData> Shell;
	std::vector<TObjectPtr<UBFBaseDataObject>> Items;
	std::vector<TObjectPtr<UBFBaseDataObject>> Spaces;
	std::vector<TObjectPtr<UBFBaseDataObject>> DeckRegions;
	bool bHasPriorityRange = false;
	int32 LowestPriority = 0;
	int32 HighestPriority = -1;
};

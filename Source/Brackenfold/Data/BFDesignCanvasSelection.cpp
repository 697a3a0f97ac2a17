// Selection through the design option and its canvas: both forward to what the canvas places and
// put themselves among the containers of the keys that come back.
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"

#include <algorithm>

bool UBFDesignCanvas::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	bool bAny = false;
	for (const TScriptInterface<IBFPlaceableData>& Placed : std::vector<TScriptInterface<IBFPlaceableData>>(PlacedObjects))
	{
		if (IBFSelectableData* Selectable = Cast<IBFSelectableData>(Placed.GetObject()))
		{
			bAny = Selectable->GatherSelectionCandidates(OutCandidates, FocusChain) || bAny;
		}
	}
	// Also the keys that were in the set before: the canvas holds whatever the caller gathers in it.
	for (FBFSelectionKey& Key : OutCandidates)
	{
		Key.ParentHierarchy.emplace_back(this);
	}
	return bAny;
}

bool UBFDesignCanvas::RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key)
{
	bool bAny = false;
	for (const TScriptInterface<IBFPlaceableData>& Placed : std::vector<TScriptInterface<IBFPlaceableData>>(PlacedObjects))
	{
		if (IBFSelectableData* Selectable = Cast<IBFSelectableData>(Placed.GetObject()))
		{
			bAny = Selectable->RefineHoverKey(CursorContext, Key) || bAny;
		}
	}
	return bAny;
}

bool UBFTopLevelDesignOptionData::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	if (Canvas == nullptr)
	{
		return false;
	}
	TSet<FBFSelectionKey> Fresh;
	Canvas->GatherSelectionCandidates(Fresh, FocusChain);
	for (FBFSelectionKey& Key : Fresh)
	{
		std::vector<TObjectPtr<UObject>>& Parents = Key.ParentHierarchy;
		if (std::none_of(Parents.begin(), Parents.end(), [this](const TObjectPtr<UObject>& Parent) { return Parent.Get() == this; }))
		{
			Parents.emplace_back(this);
		}
		OutCandidates.Add(Key);
	}
	return !Fresh.IsEmpty();
}

bool UBFTopLevelDesignOptionData::RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key)
{
	if (BFSelectionKeys::FindInnermostParent<UBFTopLevelDesignOptionData>(Key) != this || Canvas == nullptr)
	{
		return false;
	}
	return Canvas->RefineHoverKey(CursorContext, Key);
}

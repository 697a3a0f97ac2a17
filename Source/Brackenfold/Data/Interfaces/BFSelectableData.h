// IBFSelectableData: what selection asks of an object: its selectable parts as keys, hit tests, and
// the notice that one of its keys changed state. Keys and the focus chain are the selection's types.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Interface.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

#include <vector>

class UObject;
struct FBFCursorContext;
struct FBFFocusChain;

class UBFSelectableData : public UInterface
{
	DECLARE_CLASS(UBFSelectableData, UInterface)
};

class IBFSelectableData
{
	DECLARE_INTERFACE(IBFSelectableData, UBFSelectableData)

public:
	virtual void SelectionStateChanged(FBFSelectionKey Key, EBFSelectionState State)
	{
		(void)Key;
		(void)State;
	}
	// Adds a key for every selectable part of the object and of the objects below it; whether the
	// set grew.
	virtual bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
	{
		(void)OutCandidates;
		(void)FocusChain;
		return false;
	}
	virtual bool ContainsPoint(const FVector2D& Point) const
	{
		(void)Point;
		return false;
	}
	virtual bool IsPointNear(const FVector2D& Point, float Distance) const
	{
		(void)Point;
		(void)Distance;
		return false;
	}
	virtual bool HitTestPoint(const FVector2D& Point, float Distance) const
	{
		(void)Point;
		(void)Distance;
		return false;
	}
	virtual bool MakeSelectionKeyFor(UObject* MainObject, FBFSelectionKey& OutKey) const
	{
		(void)MainObject;
		(void)OutKey;
		return false;
	}
	virtual bool GetRoleSelectionKeys(std::vector<FBFSelectionKey>& OutKeys) const
	{
		(void)OutKeys;
		return false;
	}
	// Lets the object adjust the key a hover over it found; whether it did.
	virtual bool RefineHoverKey(const FBFCursorContext& CursorContext, FBFSelectionKey& Key)
	{
		(void)CursorContext;
		(void)Key;
		return false;
	}
	// The keys that go when Key leaves the selection; false for none.
	virtual bool GetDependentKeys(const FBFSelectionKey& Key, std::vector<FBFSelectionKey>& OutKeys) const
	{
		(void)Key;
		(void)OutKeys;
		return false;
	}
	// The keys implied by selecting Key; false (the answer of every object today) for none.
	virtual bool GetExtendedSelectionKeys(const FBFSelectionKey& Key, std::vector<FBFSelectionKey>& OutKeys) const
	{
		(void)Key;
		(void)OutKeys;
		return false;
	}
};

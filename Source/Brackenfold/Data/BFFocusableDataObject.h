// UBFFocusableDataObject: the base of the objects the focus chain can rest on (building placements,
// levels, top-level design options): the focus events, the focus hierarchy questions and the
// restorable, snappable and selectable parts.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Enums/BFFocusState.h"

#include <optional>
#include <vector>

class UBFFocusManager;

class UBFFocusableDataObject : public UBFBaseDataObject, public IBFRestorableData, public IBFSnappableData, public IBFSelectableData
{
	DECLARE_CLASS(UBFFocusableDataObject, UBFBaseDataObject)

public:
	UBFFocusableDataObject();

	// The object that owns the canvas items this object works on: itself unless a subclass (a
	// level: its key plan) says otherwise, and whether that is this object.
	virtual UBFBaseDataObject* GetCanvasOwner() { return this; }
	virtual bool OwnsCanvasArray() const { return true; }
	// 3D points that bound the object, to frame it. A set transform is applied to every point and
	// then reset.
	virtual std::vector<FVector> GetFocusBoundsPoints(std::optional<FTransform>& Transform) const;
	// Whether focusing this object starts a new focus chain.
	virtual bool IsFocusRoot() const { return false; }
	virtual bool IsDirectChild(const UObject* Object) const
	{
		(void)Object;
		return false;
	}
	virtual bool IsDescendant(const UObject* Object) const
	{
		(void)Object;
		return false;
	}
	// How the other object relates to this one when both hang under the same parent: siblings when
	// this object's class is the other's class or derives from it.
	virtual bool GetSiblingFocusState(const UObject* Other, EBFFocusState& OutState) const;

	TBFNamedEvent<UBFFocusableDataObject*, UBFFocusManager*> OnGainedFocus;
	TBFNamedEvent<UBFFocusableDataObject*, UBFFocusManager*> OnLostFocus;

protected:
	// Applies the transform to the points and resets it; the subclasses' points go through here.
	static std::vector<FVector> ApplyFocusTransform(std::vector<FVector> Points, std::optional<FTransform>& Transform);
};

// UBFFocusableDataObject: the base of the objects the focus chain can rest on (building placements,
// levels, top-level design options): the focus events, the focus hierarchy questions, the canvas
// items drawn in the object's focus, and the restorable, snappable and selectable parts.
//
// Every polyline among the canvas items is bound to its focusable: marking it for deletion from
// anywhere, or its delete request, takes it out of the canvas items and the registry first.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Enums/BFFocusState.h"

#include <optional>
#include <memory>
#include <vector>

class FJsonObject;
class UBFProjectData;

class UBFFocusManager;
class UBFPolyLineData;

class UBFFocusableDataObject : public UBFBaseDataObject, public IBFRestorableData, public IBFSnappableData, public IBFSelectableData
{
	DECLARE_CLASS(UBFFocusableDataObject, UBFBaseDataObject)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	UBFFocusableDataObject();

	// The canvas items this object works on: its own unless a subclass (a level: its key plan's)
	// says otherwise; null when there are none to work on.
	virtual FBFCanvasArray* GetCanvasArray() { return &CanvasArray; }
	const FBFCanvasArray* GetCanvasArray() const { return const_cast<UBFFocusableDataObject*>(this)->GetCanvasArray(); }
	// The object that owns those canvas items, and whether that is this object.
	virtual UBFBaseDataObject* GetCanvasOwner() { return this; }
	virtual bool OwnsCanvasArray() const { return true; }
	// 3D points that bound the object, to frame it. A set transform is applied to every point and
	// then reset.
	virtual std::vector<FVector> GetBoundingPoints(std::optional<FTransform>& Transform) const;
	// Only a top-level design option starts a focus chain.
	virtual bool CanBeFocusRoot() const { return false; }
	// The object is an immediate child in the focus hierarchy (a design option: a building
	// placement on its canvas; a building placement: a level of its building).
	virtual bool IsDirectFocusChild(const UObject* Object) const
	{
		(void)Object;
		return false;
	}
	// The object lies anywhere below this one in the focus hierarchy.
	virtual bool IsFocusDescendant(const UObject* Object) const
	{
		(void)Object;
		return false;
	}
	// How the other object relates to this one when both hang under the same parent: siblings when
	// this object's class is the other's class or derives from it.
	virtual bool GetSiblingFocusState(const UObject* Other, EBFFocusState& OutState) const;

	// The common binding, then every polyline among the canvas items is bound to this object.
	void BindDataEvents(UBFProjectData* Project) override;
	// Deleting the item, from anywhere, runs DeleteCanvasItem and then its default deletion (the
	// last focusable to bind it wins); a polyline's delete request runs DeleteCanvasItem for it
	// (one weak binding per focusable).
	void BindCanvasItem(UBFBaseDataObject* Item);
	// Inside one broker batch: marks the item for deletion and, when it is among the canvas items,
	// takes it out of them and out of the project's registry. Re-entrant: the deletion runs this
	// again, and the inner call does the removal. True when the item was among the canvas items
	// and is no longer.
	bool DeleteCanvasItem(UBFBaseDataObject* Item);

	// Registers and rebinds the object; then the transient polylines among the canvas items are
	// deleted and the other polylines restored.
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;

	// Whether a selectable polyline among the canvas items answers true for the same point.
	bool ContainsPoint(const FVector2D& Point) const override;
	bool IsPointNear(const FVector2D& Point, float Distance) const override;

	TBFNamedEvent<UBFFocusableDataObject*, UBFFocusManager*> OnGainedFocus;
	TBFNamedEvent<UBFFocusableDataObject*, UBFFocusManager*> OnLostFocus;

protected:
	// Applies the transform to the points and resets it; the subclasses' points go through here.
	static std::vector<FVector> ApplyFocusTransform(std::vector<FVector> Points, std::optional<FTransform>& Transform);

	// The polylines among the canvas items, in the order the items list them.
	std::vector<UBFPolyLineData*> GetCanvasPolylines() const;

	FBFCanvasArray CanvasArray;

private:
	void HandlePolyLineDeleteRequested(UBFPolyLineData* Requested, UBFPolyLineData* Bound);
};

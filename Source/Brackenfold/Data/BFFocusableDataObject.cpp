/*
 * Gives focusable objects their canvas items and the deletion, restore and hit tests that depend
 * on them. The items are mostly reached through GetCanvasArray, so a subclass can put another
 * array in its place. BindDataEvents hooks each polyline through BindCanvasItem, and from then on
 * a deletion or delete request comes back to DeleteCanvasItem, which removes the item inside a
 * change batch. RestoreAfterHistoryStep rebinds first and only then deletes or restores the
 * polylines.
 */
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"

#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

UBFFocusableDataObject::UBFFocusableDataObject()
{
	OnChanged.SetName("UBFFocusableDataObject::OnChanged");
}

// The reset makes the transform a one-time input: a second call with the same optional returns its
// points unchanged.
std::vector<FVector> UBFFocusableDataObject::ApplyFocusTransform(std::vector<FVector> Points, std::optional<FTransform>& Transform)
{
	if (Transform.has_value())
	{
		for (FVector& Point : Points)
		{
			Point = Transform->TransformPosition(Point);
		}
		Transform.reset();
	}
	return Points;
}

std::vector<FVector> UBFFocusableDataObject::GetBoundingPoints(std::optional<FTransform>& Transform) const
{
	// There are no points here, but the call still uses up the transform, as it does for
	// subclasses.
	return ApplyFocusTransform({}, Transform);
}

bool UBFFocusableDataObject::GetSiblingFocusState(const UObject* Other, EBFFocusState& OutState) const
{
	// The test runs one way: an object of a derived class counts one of its base class as a
	// sibling, but not the reverse.
	if (Other != nullptr && GetClass()->IsChildOf(Other->GetClass()))
	{
		OutState = EBFFocusState::SiblingOfFocused;
		return true;
	}
	OutState = EBFFocusState::None;
	return false;
}

std::vector<UBFPolyLineData*> UBFFocusableDataObject::GetCanvasPolylines() const
{
	std::vector<UBFPolyLineData*> Polylines;
	if (const FBFCanvasArray* Items = GetCanvasArray())
	{
		for (UBFBaseDataObject* Item : Items->GetAllItems())
		{
			if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item))
			{
				Polylines.push_back(Polyline);
			}
		}
	}
	return Polylines;
}

void UBFFocusableDataObject::BindDataEvents(UBFProjectData* Project)
{
	Super::BindDataEvents(Project);
	for (UBFPolyLineData* Polyline : GetCanvasPolylines())
	{
		BindCanvasItem(Polyline);
	}
}

void UBFFocusableDataObject::BindCanvasItem(UBFBaseDataObject* Item)
{
	if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Item))
	{
		// The override stands in for the default deletion, so the lambda has to call StartDeletion
		// itself once the item is out of the array. The weak binding does nothing after this
		// object is gone.
		Deleteable->DeletionOverride.BindWeakLambda(this, [this](UObject* Object) {
			DeleteCanvasItem(Cast<UBFBaseDataObject>(Object));
			if (IBFDeleteableData* Deleting = Cast<IBFDeleteableData>(Object))
			{
				Deleting->StartDeletion(Object);
			}
		});
	}
	if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item))
	{
		// Binding runs again after history steps; without the removal, one request would call the
		// handler once per binding.
		Polyline->OnPolyLineDeleteRequested.RemoveAll(this);
		Polyline->OnPolyLineDeleteRequested.AddUObject(this, &UBFFocusableDataObject::HandlePolyLineDeleteRequested, Polyline);
	}
}

void UBFFocusableDataObject::HandlePolyLineDeleteRequested(UBFPolyLineData* Requested, UBFPolyLineData* Bound)
{
	// Bound is the polyline fixed when the handler was added, so a request naming another one is
	// reported and ignored.
	if (Requested != Bound)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	DeleteCanvasItem(Requested);
}

bool UBFFocusableDataObject::DeleteCanvasItem(UBFBaseDataObject* Item)
{
	FBFCanvasArray* Items = GetCanvasArray();
	if (Item == nullptr)
	{
		return false;
	}
	// Recorded before the deletion, because the nested call may already have removed the item when
	// the result is worked out.
	const bool bWasAnItem = Items != nullptr && Items->Contains(Item);
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Item))
	{
		// Runs the binding of BindCanvasItem, which comes back here and removes the item.
		Deleteable->MarkForDeletion();
	}
	// Asked again so that an item the nested call took out is not removed and unregistered twice;
	// an item without the override is removed here.
	if (Items != nullptr && Items->Contains(Item))
	{
		Items->Remove(Item);
		if (UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false))
		{
			Project->UnregisterCreatedObject(Item);
		}
	}
	// Items is not null whenever bWasAnItem is true, so the order of the two tests matters.
	return bWasAnItem && !Items->Contains(Item);
}

void UBFFocusableDataObject::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	// The object itself registers and rebinds (its canvas items with it) as every restorable does.
	IBFRestorableData::RestoreAfterHistoryStep(Project);
	// The loop runs over a separate list, so taking polylines out of the canvas array does not
	// disturb it.
	for (UBFPolyLineData* Polyline : GetCanvasPolylines())
	{
		if (Polyline->IsTransient())
		{
			FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			Polyline->MarkForDeletion();
			FBFCanvasArray* Items = GetCanvasArray();
			// Remove fails when the deletion above has already taken the polyline out through its
			// binding, and the second unregistration is then skipped.
			if (Items != nullptr && Items->Remove(Polyline) && Project != nullptr)
			{
				Project->UnregisterCreatedObject(Polyline);
			}
		}
		else
		{
			Polyline->RestoreAfterHistoryStep(Project);
		}
	}
}

bool UBFFocusableDataObject::ContainsPoint(const FVector2D& Point) const
{
	for (const UBFPolyLineData* Polyline : GetCanvasPolylines())
	{
		if (const IBFSelectableData* Selectable = Cast<IBFSelectableData>(Polyline); Selectable && Selectable->ContainsPoint(Point))
		{
			return true;
		}
	}
	return false;
}

bool UBFFocusableDataObject::IsPointNear(const FVector2D& Point, float Distance) const
{
	for (const UBFPolyLineData* Polyline : GetCanvasPolylines())
	{
		if (const IBFSelectableData* Selectable = Cast<IBFSelectableData>(Polyline); Selectable && Selectable->IsPointNear(Point, Distance))
		{
			return true;
		}
	}
	return false;
}

IMPLEMENT_CLASS(UBFFocusableDataObject, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFSelectableData>();
	Class.Property("CanvasArray", &ThisClass::CanvasArray, CPF_NativeAccessSpecifierProtected);
}

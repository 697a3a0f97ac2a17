/*
 * Keeps the list of objects placed on a canvas and tells listeners when that list or the height of
 * the selection plane changes. Adding appends to PlacedObjects and then rebinds deletion for the
 * whole list, so that deleting a placed object later comes back through RemovePlaceableData before
 * the deletion starts. Clearing and restoring walk a copy of the list, because the calls they make
 * can change it.
 */
#include "Source/Brackenfold/Data/BFDesignCanvas.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"

#include <algorithm>
#include <cmath>

UBFDesignCanvas::UBFDesignCanvas()
{
	OnChanged.SetName("UBFDesignCanvas::OnChanged");
	OnPlaceableDataAdded.SetName("UBFDesignCanvas::OnPlaceableDataAdded");
	OnPlaceableDataRemoved.SetName("UBFDesignCanvas::OnPlaceableDataRemoved");
	OnTargetRelevantDataChanged.SetName("UBFDesignCanvas::OnTargetRelevantDataChanged");
	OnSelectionPlaneZChanged.SetName("UBFDesignCanvas::OnSelectionPlaneZChanged");
}

IBFPlaceableData* UBFDesignCanvas::AddPlaceableData(UObject* Object)
{
	const TScriptInterface<IBFPlaceableData> Placed(Object);
	PlacedObjects.push_back(Placed);
	// The object must be in PlacedObjects by now, since the binding loop covers just what the list
	// holds.
	BindDataEvents(GetProjectData(/*bThroughDataOwner=*/false));
	OnPlaceableDataAdded.Broadcast("UBFDesignCanvas::AddPlaceableData::OnPlaceableDataAdded", Placed);
	return Placed.GetInterface();
}

void UBFDesignCanvas::RemovePlaceableData(UObject* Object)
{
	const TScriptInterface<IBFPlaceableData> Placed(Object);
	// Erases all equal entries, so an object added twice goes in one call. For an object that is
	// not on the canvas nothing is erased, yet the notice below still goes out.
	std::erase(PlacedObjects, Placed);
	if (IBFPlaceableData* Placeable = Placed.GetInterface())
	{
		Placeable->OnPlaceableChanged.RemoveAll(this);
	}
	OnPlaceableDataRemoved.Broadcast("UBFDesignCanvas::RemovePlaceableData::OnPlaceableDataRemoved", Placed);
	// Other kinds, such as inference points, leave the project's shared state alone.
	if (Cast<UBFBuildingPlacementData>(Object) != nullptr || Cast<UBFSitePlacementData>(Object) != nullptr)
	{
		if (UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false))
		{
			Project->UpdateSharedState();
		}
	}
}

void UBFDesignCanvas::SetSelectionPlaneZ(float Value)
{
	// NaN compares unequal even to itself, so equality alone would take it for a change on each
	// call. Going from 0 to 300 stores the value and sends both notices; setting 300 again returns
	// here.
	if (std::isnan(Value) || std::isnan(CanvasSelectionPlaneZ) || Value == CanvasSelectionPlaneZ)
	{
		return;
	}
	CanvasSelectionPlaneZ = Value;
	OnSelectionPlaneZChanged.Broadcast("UBFDesignCanvas::SetSelectionPlaneZ::OnSelectionPlaneZChanged");
	OnChanged.Broadcast("UBFDesignCanvas::SetSelectionPlaneZ::OnChanged", this);
}

void UBFDesignCanvas::BindDataEvents(UBFProjectData* Project)
{
	Super::BindDataEvents(Project);
	for (const TScriptInterface<IBFPlaceableData>& Placed : PlacedObjects)
	{
		IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Placed.GetObject());
		if (Deleteable == nullptr)
		{
			continue;
		}
		// Takes the place of the plain deletion: the object leaves the list and listeners hear of
		// it before StartDeletion runs. The weak binding keeps the lambda from running once the
		// canvas is gone.
		Deleteable->DeletionOverride.BindWeakLambda(this, [this, Deleteable](UObject* Deleting) {
			RemovePlaceableData(Deleting);
			Deleteable->StartDeletion(Deleting);
		});
	}
}

void UBFDesignCanvas::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	if (Project != nullptr)
	{
		Project->EnsureObjectRegistered(this);
	}
	// A copy keeps the loop valid if restoring an item adds to or removes from PlacedObjects.
	const std::vector<TScriptInterface<IBFPlaceableData>> Placed = PlacedObjects;
	for (const TScriptInterface<IBFPlaceableData>& Item : Placed)
	{
		if (IBFRestorableData* Restorable = Cast<IBFRestorableData>(Item.GetObject()))
		{
			Restorable->RestoreAfterHistoryStep(Project);
		}
	}
	// Last, so that the binding covers the list as it stands after the items are restored.
	BindDataEvents(Project);
}

IMPLEMENT_CLASS(UBFDesignCanvas, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFHasSpatialData>();
	Class.Property("Name", &ThisClass::Name, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
	Class.Property("CanvasSelectionPlaneZ", &ThisClass::CanvasSelectionPlaneZ);
	Class.Property("PlacedObjects", &ThisClass::PlacedObjects, CPF_NativeAccessSpecifierProtected);
}

void UBFDesignCanvas::ClearPlacedObjects()
{
	// RemovePlaceableData erases from PlacedObjects, which would invalidate a loop over the member
	// itself.
	const std::vector<TScriptInterface<IBFPlaceableData>> Placed = PlacedObjects;
	for (const TScriptInterface<IBFPlaceableData>& Object : Placed)
	{
		RemovePlaceableData(Object.GetObject());
	}
}

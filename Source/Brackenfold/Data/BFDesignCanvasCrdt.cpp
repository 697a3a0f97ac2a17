// The design canvas read from the shared document: its building and site placements.
#include "Source/Brackenfold/Data/BFDesignCanvas.h"

#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

// Without a project nothing is read, not even the name. There is no test for placements already on
// the canvas, so this suits a first read; later changes go through ApplyPlacementsFromCrdt. Each
// placement is filled before AddPlaceableData, so listeners get it with its data.
void UBFDesignCanvas::InitFromCrdt(const BFSchema::designCanvas& Object, UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	Name = Object.Name;
	for (const auto& [Id, PlacementObject] : Object.CanvasItems.Get<BFSchema::buildingPlacement>().Objects)
	{
		if (PlacementObject == nullptr)
		{
			continue;
		}
		UBFBuildingPlacementData* Placement = Project->AdoptOrCreateFromCrdt<UBFBuildingPlacementData>(*PlacementObject, this);
		Placement->InitFromCrdt(*PlacementObject, Project);
		AddPlaceableData(Placement);
	}
	for (const auto& [Id, PlacementObject] : Object.CanvasItems.Get<BFSchema::sitePlacement>().Objects)
	{
		if (PlacementObject == nullptr)
		{
			continue;
		}
		UBFSitePlacementData* Placement = Project->AdoptOrCreateFromCrdt<UBFSitePlacementData>(*PlacementObject, this);
		// A record that names no site leaves SiteData as it was.
		if (PlacementObject->Site.IsSet())
		{
			Placement->SiteData = Project->FindOrCreateStubFromCrdt<UBFSiteData>(PlacementObject->Site.Target);
		}
		Placement->Transform = BFSchema::transform::ToTransform(PlacementObject->Transform);
		AddPlaceableData(Placement);
	}
}

// Works in three steps: placements deleted from the document go first, then new building
// placements come in, then new site placements. Placements that are already fully read are not
// updated here.
void UBFDesignCanvas::ApplyPlacementsFromCrdt(const BFSchema::designCanvas& Object, UBFProjectData* Project, const TSet<FGuid>& Known)
{
	if (Project == nullptr)
	{
		return;
	}
	const auto& Buildings = Object.CanvasItems.Get<BFSchema::buildingPlacement>().Objects;
	const auto& Sites = Object.CanvasItems.Get<BFSchema::sitePlacement>().Objects;
	// Collected first and removed afterwards, because RemovePlaceableData erases from the list
	// this loop walks.
	std::vector<UObject*> Gone;
	for (const TScriptInterface<IBFPlaceableData>& Placed : PlacedObjects)
	{
		const UBFBaseDataObject* Item = Cast<UBFBaseDataObject>(Placed.GetObject());
		// Being absent from the document is not enough, as a placement made locally may not be
		// written yet. With A and B in Known, A, B and C on the canvas and just A in the document,
		// B is removed and C stays. Both maps are checked, since the list mixes the two kinds.
		if (Item != nullptr && Known.Contains(Item->GetObjectId()) && !Buildings.Contains(Item->GetObjectId())
			&& !Sites.Contains(Item->GetObjectId()))
		{
			Gone.push_back(Placed.GetObject());
		}
	}
	for (UObject* Item : Gone)
	{
		RemovePlaceableData(Item);
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Item))
		{
			Deleteable->MarkForDeletion();
		}
	}
	AddNewPlacementsFromCrdt(Object, Project);
	for (const auto& [Id, PlacementObject] : Sites)
	{
		// An id the project has as a full object is skipped. A stub only holds the place of an
		// object not read yet, so it goes on to be adopted and filled.
		if (PlacementObject == nullptr
			|| (Project->FindObjectByGuid(PlacementObject->Id) != nullptr && !Project->IsStubFromCrdt(PlacementObject->Id)))
		{
			continue;
		}
		UBFSitePlacementData* Placement = Project->AdoptOrCreateFromCrdt<UBFSitePlacementData>(*PlacementObject, this);
		if (PlacementObject->Site.IsSet())
		{
			Placement->SiteData = Project->FindOrCreateStubFromCrdt<UBFSiteData>(PlacementObject->Site.Target);
		}
		Placement->Transform = BFSchema::transform::ToTransform(PlacementObject->Transform);
		// Bound before it is placed, so that whoever hears OnPlaceableDataAdded gets an object
		// with its events in place.
		Placement->BindDataEvents(Project);
		AddPlaceableData(Placement);
	}
}

// Returns just the placements added by this call, so a second call with the same document gives an
// empty list once they are registered as full objects. Null records are skipped.
std::vector<UBFBuildingPlacementData*> UBFDesignCanvas::AddNewPlacementsFromCrdt(
	const BFSchema::designCanvas& Object, UBFProjectData* Project)
{
	std::vector<UBFBuildingPlacementData*> Added;
	if (Project == nullptr)
	{
		return Added;
	}
	for (const auto& [Id, PlacementObject] : Object.CanvasItems.Get<BFSchema::buildingPlacement>().Objects)
	{
		if (PlacementObject == nullptr
			|| (Project->FindObjectByGuid(PlacementObject->Id) != nullptr && !Project->IsStubFromCrdt(PlacementObject->Id)))
		{
			continue;
		}
		UBFBuildingPlacementData* Placement = Project->AdoptOrCreateFromCrdt<UBFBuildingPlacementData>(*PlacementObject, this);
		Placement->InitFromCrdt(*PlacementObject, Project);
		Placement->BindDataEvents(Project);
		AddPlaceableData(Placement);
		Added.push_back(Placement);
	}
	return Added;
}

/*
 * Brings the annotation polylines of the shared document onto a canvas. ReadAnnotationItems serves
 * an object being built and only fills the list; ApplyAnnotationItems changes a live owner, so it
 * also deletes, binds and publishes. Deletions run before the map is walked, and both functions
 * adopt or create a line before InitFromCrdt fills it.
 */
#include "Source/Brackenfold/Data/BFSchemaReading.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <vector>

namespace BFSchemaReading
{
void ReadAnnotationItems(const TBFSchemaObjectMap<BFSchema::polyline>& Items, UBFProjectData& Project, UObject* Outer, FBFCanvasArray& CanvasItems)
{
	for (const auto& [Id, PolylineObject] : Items.Objects)
	{
		// A null entry is skipped, so the canvas can end up with fewer lines than the map has ids.
		if (PolylineObject == nullptr)
		{
			continue;
		}
		UBFPolyLineData* Polyline = Project.AdoptOrCreateFromCrdt<UBFPolyLineData>(*PolylineObject, Outer);
		Polyline->InitFromCrdt(*PolylineObject, &Project);
		CanvasItems.Add(Polyline);
	}
}

void ApplyAnnotationItems(const TBFSchemaObjectMap<BFSchema::polyline>& Items, UBFProjectData& Project, UBFFocusableDataObject& Owner)
{
	FBFCanvasArray* CanvasItems = Owner.GetCanvasArray();
	if (CanvasItems == nullptr)
	{
		return;
	}
	FBFChangeBrokerBatchScope Batch(Owner.GetChangeBroker());
	// The lines the page deleted: those the document held and holds no more. A line the
	// application made and has not written yet stays, for its next write.
	const UBFDataOwner* DataOwner = Owner.GetDataOwner();
	// Collected first, so that the walk over the canvas items is over before the owner starts
	// deleting. For example, with A, B and C on the canvas, A and B held by the document and only
	// A in the map, B is dropped and C stays.
	std::vector<UBFPolyLineData*> Dropped;
	for (UBFBaseDataObject* Item : CanvasItems->GetAllItems())
	{
		UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item);
		if (Polyline != nullptr && !EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotSerialize)
			&& Items.Find(Polyline->GetObjectId()) == nullptr
			&& (DataOwner == nullptr || DataOwner->GetDocumentHeldIds().Holds(Polyline->GetObjectId())))
		{
			Dropped.push_back(Polyline);
		}
	}
	for (UBFPolyLineData* Polyline : Dropped)
	{
		if (DataOwner != nullptr)
		{
			// Were the id kept, a line that came back under it unwritten would count as deleted by
			// the page next time.
			DataOwner->GetDocumentHeldIds().Forget(Polyline->GetObjectId());
		}
		Owner.DeleteCanvasItem(Polyline);
	}
	for (const auto& [Id, PolylineObject] : Items.Objects)
	{
		if (PolylineObject == nullptr)
		{
			continue;
		}
		// A line found under another outer is not updated here; it takes the path of a new one
		// below.
		if (UBFPolyLineData* Known = Project.FindObjectByGuid<UBFPolyLineData>(PolylineObject->Id); Known != nullptr && Known->GetOuter() == &Owner)
		{
			if (!CanvasItems->Contains(Known))
			{
				CanvasItems->Add(Known);
			}
			Known->ApplyCrdtShape(*PolylineObject, &Project);
			continue;
		}
		UBFPolyLineData* Polyline = Project.AdoptOrCreateFromCrdt<UBFPolyLineData>(*PolylineObject, &Owner);
		Polyline->InitFromCrdt(*PolylineObject, &Project);
		CanvasItems->Add(Polyline);
		Polyline->BindDataEvents(&Project);
		Owner.BindCanvasItem(Polyline);
		// Published last, once the line is filled, on the canvas and bound.
		Polyline->PublishChange(EBFDataObjectChangeFlags::Added);
	}
}
}

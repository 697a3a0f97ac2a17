// The project's duplication of a key plan.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

UBFKeyPlanData* UBFProjectData::DuplicateKeyPlan(UBFKeyPlanData* KeyPlan, UObject* Outer)
{
	TMap<UObject*, UObject*> Copies;
	UBFKeyPlanData* Copy = DuplicateObject(KeyPlan, Outer, Copies);
	if (Copy == nullptr)
	{
		return nullptr;
	}
	std::vector<UBFPolyLineData*> Polylines;
	for (const auto& Pair : Copies)
	{
		if (UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Pair.Value))
		{
			DataObject->RegisterAsNewObject();
		}
		if (UBFStructuralBayPolylineRole* Bay = Cast<UBFStructuralBayPolylineRole>(Pair.Value))
		{
			Bay->GetAssembly().InstanceId = FGuid::NewGuid();
		}
		if (UBFDeckRegion* DeckRegion = Cast<UBFDeckRegion>(Pair.Value))
		{
			DeckRegion->Assembly.InstanceId = FGuid::NewGuid();
		}
		if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Pair.Value))
		{
			Polylines.push_back(Polyline);
		}
	}
	UBFPolyLineData::ReassignPriorities(Polylines);
	// The document keeps the underlay image beside the key plan: the copy takes the source's.
	Copies.Add(KeyPlan, Copy);
	for (const auto& Pair : Copies)
	{
		const UBFKeyPlanData* Source = Cast<UBFKeyPlanData>(Pair.Key);
		const UBFKeyPlanData* Copied = Cast<UBFKeyPlanData>(Pair.Value);
		if (Source != nullptr && Copied != nullptr && Source->UnderlayImageData != nullptr)
		{
			UBFDataOwner::QueueDuplicatePair(Source->GetObjectId(), Copied->GetObjectId());
		}
	}
	Copy->RestoreAfterHistoryStep(this);
	return Copy;
}

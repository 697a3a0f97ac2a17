// The project's duplication of a key plan.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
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
	Copy->RestoreAfterHistoryStep(this);
	return Copy;
}

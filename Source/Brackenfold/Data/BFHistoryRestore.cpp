/*
 * Brings objects that an undo or redo put back into the project's registry and connects them
 * again. A whole batch is registered before the first member is restored, so a restore can look up
 * the others whatever their order in the list. Binding a key plan child runs that sequence over
 * the child and its nested objects first, then attaches events according to the child's class.
 */
#include "Source/Brackenfold/Data/BFHistoryRestore.h"

#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"

namespace BFHistoryRestore
{
void RegisterAll(UBFProjectData* Project, const std::vector<UObject*>& Objects)
{
	for (UObject* Object : Objects)
	{
		if (UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object))
		{
			Project->EnsureObjectRegistered(DataObject);
		}
	}
}

void RegisterAndRestore(UBFProjectData* Project, const std::vector<UObject*>& Objects)
{
	RegisterAll(Project, Objects);
	for (UObject* Object : Objects)
	{
		if (IBFRestorableData* Restorable = Cast<IBFRestorableData>(Object))
		{
			Restorable->RestoreAfterHistoryStep(Project);
		}
	}
}

void BindKeyPlanChild(UBFBaseDataObject* Child, UBFKeyPlanData& KeyPlan, UBFProjectData& Project)
{
	// The child is put in by hand because the search by outer finds only what lies inside it, not
	// the child itself.
	std::vector<UObject*> Restored{Child};
	GetObjectsWithOuter(Child, Restored, /*bIncludeNestedObjects=*/true);
	RegisterAndRestore(&Project, Restored);
	if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Child))
	{
		KeyPlan.BindPolylineEvents(Polyline);
		if (UBFBuildingData* Building = KeyPlan.GetOwningBuilding())
		{
			for (UBFLevelData* Level : Building->GetLevels())
			{
				// Several levels can show one key plan, so the loop goes on after a match: with
				// the first and third level on this plan, both get the polyline.
				if (Level != nullptr && Level->KeyPlan == &KeyPlan)
				{
					Level->BindCanvasItem(Polyline);
				}
			}
		}
	}
	else if (UBFSpaceData* Space = Cast<UBFSpaceData>(Child))
	{
		KeyPlan.BindSpaceEvents(Space);
	}
	else if (UBFDeckRegion* Region = Cast<UBFDeckRegion>(Child))
	{
		KeyPlan.BindDeckRegionEvents(Region);
	}
}
}

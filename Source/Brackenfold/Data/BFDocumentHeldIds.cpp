#include "Source/Brackenfold/Data/BFDocumentHeldIds.h"

#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

void FBFDocumentHeldIds::Clear()
{
	const std::lock_guard Guard(Lock);
	Ids.Empty();
}

void FBFDocumentHeldIds::Note(const FGuid& Id)
{
	const std::lock_guard Guard(Lock);
	Ids.Add(Id);
}

void FBFDocumentHeldIds::NoteProject(const BFSchema::project& Object)
{
	{
		const std::lock_guard Guard(Lock);
		for (const auto& [Id, Building] : Object.BuildingDesigns.Objects)
		{
			Ids.Add(Id);
		}
	}
	for (const std::shared_ptr<BFSchema::designOption>& Option : Object.DesignOptions)
	{
		if (Option != nullptr)
		{
			NoteDesignOption(*Option);
		}
	}
}

void FBFDocumentHeldIds::NoteDesignOption(const BFSchema::designOption& Object)
{
	const std::lock_guard Guard(Lock);
	Ids.Add(Object.Id);
	if (Object.Canvas == nullptr)
	{
		return;
	}
	for (const auto& [Id, Placement] : Object.Canvas->CanvasItems.Get<BFSchema::buildingPlacement>().Objects)
	{
		Ids.Add(Id);
	}
	for (const auto& [Id, Placement] : Object.Canvas->CanvasItems.Get<BFSchema::sitePlacement>().Objects)
	{
		Ids.Add(Id);
	}
}

TSet<FGuid> FBFDocumentHeldIds::Get() const
{
	const std::lock_guard Guard(Lock);
	return Ids;
}

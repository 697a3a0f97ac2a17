/*
 * Gathers ids from document records into two sets under one mutex: Ids for buildings, design
 * options and placements, Lines for polylines. The public Note methods take the lock and hand
 * nested records to the Locked helpers, which expect it to be held already. Get gives out Ids
 * alone, while Holds looks in both sets. Noting only ever adds; ids leave through Forget or Clear.
 */
#include "Source/Brackenfold/Data/BFDocumentHeldIds.h"

#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

void FBFDocumentHeldIds::Clear()
{
	const std::lock_guard Guard(Lock);
	Ids.Empty();
	Lines.Empty();
}

void FBFDocumentHeldIds::Note(const FGuid& Id)
{
	const std::lock_guard Guard(Lock);
	Ids.Add(Id);
}

// Removes from both sets, so the caller need not know which kind of record the id belonged to.
void FBFDocumentHeldIds::Forget(const FGuid& Id)
{
	const std::lock_guard Guard(Lock);
	Ids.Remove(Id);
	Lines.Remove(Id);
}

void FBFDocumentHeldIds::NoteProject(const BFSchema::project& Object)
{
	const std::lock_guard Guard(Lock);
	for (const auto& [Id, Building] : Object.BuildingDesigns.Objects)
	{
		// The id is noted even when its record is null; only the contents need the record.
		Ids.Add(Id);
		if (Building != nullptr)
		{
			NoteBuildingLocked(*Building);
		}
	}
	for (const std::shared_ptr<BFSchema::designOption>& Option : Object.DesignOptions)
	{
		if (Option != nullptr)
		{
			NoteDesignOptionLocked(*Option);
		}
	}
}

void FBFDocumentHeldIds::NoteDesignOption(const BFSchema::designOption& Object)
{
	const std::lock_guard Guard(Lock);
	NoteDesignOptionLocked(Object);
}

void FBFDocumentHeldIds::NoteRecord(const FBFSchemaObject& Object)
{
	// These two cases come before the lock because the methods they call take it themselves.
	// std::mutex is not recursive, so locking it twice on one thread must not happen.
	switch (Object.GetTypeId())
	{
	case BFSchema::project::StaticTypeId:
		NoteProject(static_cast<const BFSchema::project&>(Object));
		return;
	case BFSchema::designOption::StaticTypeId:
		NoteDesignOption(static_cast<const BFSchema::designOption&>(Object));
		return;
	default:
		break;
	}
	const std::lock_guard Guard(Lock);
	switch (Object.GetTypeId())
	{
	case BFSchema::building::StaticTypeId:
		Ids.Add(Object.GetId());
		NoteBuildingLocked(static_cast<const BFSchema::building&>(Object));
		break;
	case BFSchema::keyPlan::StaticTypeId:
		// Just the polylines inside are noted; the key plan's own id goes into neither set.
		NoteKeyPlanLocked(static_cast<const BFSchema::keyPlan&>(Object));
		break;
	case BFSchema::designCanvas::StaticTypeId:
		// The canvas's own id is not noted either, only its placements and their annotation lines.
		for (const auto& [Id, Placement] : static_cast<const BFSchema::designCanvas&>(Object).CanvasItems.Get<BFSchema::buildingPlacement>().Objects)
		{
			Ids.Add(Id);
			if (Placement != nullptr)
			{
				NotePlacementLocked(*Placement);
			}
		}
		for (const auto& [Id, Placement] : static_cast<const BFSchema::designCanvas&>(Object).CanvasItems.Get<BFSchema::sitePlacement>().Objects)
		{
			Ids.Add(Id);
		}
		break;
	case BFSchema::buildingPlacement::StaticTypeId:
		Ids.Add(Object.GetId());
		NotePlacementLocked(static_cast<const BFSchema::buildingPlacement&>(Object));
		break;
	case BFSchema::sitePlacement::StaticTypeId:
		Ids.Add(Object.GetId());
		break;
	case BFSchema::polyline::StaticTypeId:
		Lines.Add(Object.GetId());
		break;
	default:
		break;
	}
}

TSet<FGuid> FBFDocumentHeldIds::Get() const
{
	// The copy is made under the lock, so the caller can walk it while another thread goes on
	// noting ids.
	const std::lock_guard Guard(Lock);
	return Ids;
}

bool FBFDocumentHeldIds::Holds(const FGuid& Id) const
{
	const std::lock_guard Guard(Lock);
	return Ids.Contains(Id) || Lines.Contains(Id);
}

// Leaves the building's own id to the callers, which add it before they come here.
void FBFDocumentHeldIds::NoteBuildingLocked(const BFSchema::building& Object)
{
	for (const auto& [Id, KeyPlan] : Object.KeyPlans.Objects)
	{
		if (KeyPlan != nullptr)
		{
			NoteKeyPlanLocked(*KeyPlan);
		}
	}
}

void FBFDocumentHeldIds::NoteKeyPlanLocked(const BFSchema::keyPlan& Object)
{
	for (const auto& [Id, Polyline] : Object.CanvasItems.Objects)
	{
		Lines.Add(Id);
	}
}

void FBFDocumentHeldIds::NoteDesignOptionLocked(const BFSchema::designOption& Object)
{
	Ids.Add(Object.Id);
	// Noted before the canvas is tested, so an option without a canvas still has its annotation
	// lines recorded.
	for (const auto& [Id, Polyline] : Object.AnnotationItems.Objects)
	{
		Lines.Add(Id);
	}
	if (Object.Canvas == nullptr)
	{
		return;
	}
	for (const auto& [Id, Placement] : Object.Canvas->CanvasItems.Get<BFSchema::buildingPlacement>().Objects)
	{
		Ids.Add(Id);
		if (Placement != nullptr)
		{
			NotePlacementLocked(*Placement);
		}
	}
	for (const auto& [Id, Placement] : Object.Canvas->CanvasItems.Get<BFSchema::sitePlacement>().Objects)
	{
		Ids.Add(Id);
	}
}

// Covers only the annotation lines; the callers add the placement's id themselves, as they can do
// so without a record.
void FBFDocumentHeldIds::NotePlacementLocked(const BFSchema::buildingPlacement& Object)
{
	for (const auto& [Id, Polyline] : Object.AnnotationItems.Objects)
	{
		Lines.Add(Id);
	}
}

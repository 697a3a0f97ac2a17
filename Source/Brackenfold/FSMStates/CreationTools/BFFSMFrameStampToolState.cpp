/*
 * Supplies the stamp tool with its frame callbacks and keeps the outlines that block further
 * stamps. BindInputs hands the members to the tool, which drives them from then on. OnStampPlaced
 * and RemoveStamp both end in RefreshDeadZones, which rebuilds DeadZones from PlacedStampIds and
 * the key plan's items. IsOutlineFree reads only that list of copied coordinates, so a frame whose
 * nodes move keeps blocking at its old outline until the next refresh.
 */
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMFrameStampToolState.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFStampTool.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>

namespace
{
// Outlines that meet within this distance only touch.
constexpr float DeadZoneTolerance = 1.0f;

// The plan is looked up by id at each refresh instead of being held by pointer. An invalid key,
// such as the one BeforeActive sets, gives null without a search.
UBFKeyPlanData* FindKeyPlan(UBFProjectData* Project, const FBFDataObjectKey& Key)
{
	if (Project == nullptr || !Key.IsValid())
	{
		return nullptr;
	}
	return Cast<UBFKeyPlanData>(BFDataUtils::FindObjectByGuid(Project, Key.GetId(), UBFKeyPlanData::StaticClass()));
}
}

void UBFFSMFrameStampToolState::BeforeActive()
{
	// The reset precedes the base call because that call starts the tool, which should find no
	// outline blocked by an earlier visit.
	DeadZoneKeyPlanRef = FBFDataObjectKey();
	PlacedStampIds.Empty();
	DeadZones.clear();
	Super::BeforeActive();
}

void UBFFSMFrameStampToolState::BindInputs()
{
	// The assembly is taken before the callbacks are bound, so GetStampPoints already answers with
	// the new perimeter when the tool asks. An entry without this kind of user data leaves the
	// previous assembly in place.
	if (const auto* Data = Cast<UBFFSMAssemblyToolStateUserData>(UserData.Get()))
	{
		Assembly = Data->Assembly;
	}
	Super::BindInputs();
	UBFStampTool* Tool = GetStampTool();
	if (Tool == nullptr)
	{
		return;
	}
	Tool->CreateStampFunc.BindUObject(this, &ThisClass::CreateStamp);
	Tool->RemoveStampFunc.BindUObject(this, &ThisClass::RemoveStamp);
	Tool->GetCollisionAttributesFunc.BindUObject(this, &ThisClass::GetCollisionAttributes);
	Tool->GetStampPointsFunc.BindUObject(this, &ThisClass::GetStampPoints);
	Tool->GetVisibilityLayersFunc.BindUObject(this, &ThisClass::GetVisibilityLayers);
	// Both events share one handler, so stamps created as an array block later ones just as single
	// stamps do.
	Tool->OnStampPlacedFunc.BindUObject(this, &ThisClass::OnStampPlaced);
	Tool->OnArrayStampCreatedFunc.BindUObject(this, &ThisClass::OnStampPlaced);
	Tool->IsValidPlacementFunc.BindUObject(this, &ThisClass::IsOutlineFree);
	Tool->SetStampPointsFunc.BindUObject(this, &ThisClass::SetStampPoints);
}

UBFPolyLineData* UBFFSMFrameStampToolState::CreateStamp(const std::vector<FVector2D>& Points, UBFKeyPlanData* KeyPlan)
{
	if (KeyPlan == nullptr)
	{
		return nullptr;
	}
	// The scope has to open before the polyline is created; it lasts until the return and so also
	// covers setting the assembly and adding the item.
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), true, Points);
	if (auto* Role = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent()))
	{
		Role->SetAssembly(Assembly);
	}
	KeyPlan->KeyplanItems.Add(Polyline);
	return Polyline;
}

void UBFFSMFrameStampToolState::RemoveStamp(UBFPolyLineData* Polyline)
{
	const UBFStampTool* Tool = GetStampTool();
	UBFKeyPlanData* KeyPlan = Tool != nullptr ? Tool->ResolveStampKeyPlan() : nullptr;
	if (KeyPlan == nullptr || Polyline == nullptr)
	{
		return;
	}
	const std::vector<UBFBaseDataObject*> Bays = GetStructuralBayPolylines(KeyPlan->KeyplanItems);
	if (std::find(Bays.begin(), Bays.end(), Polyline) == Bays.end())
	{
		return;
	}
	Polyline->MarkForDeletion();
	// The id stays in PlacedStampIds. The dead zone disappears because the refresh looks only at
	// items still in the plan, so the removal has to come before it.
	KeyPlan->KeyplanItems.Remove(Polyline);
	RefreshDeadZones();
}

void UBFFSMFrameStampToolState::OnStampPlaced(UBFPolyLineData* Polyline, UBFKeyPlanData* KeyPlan)
{
	if (Polyline != nullptr)
	{
		PlacedStampIds.Add(Polyline->GetObjectId());
	}
	// Zones follow the plan stamped last, while the ids of all plans are kept. With A placed in
	// plan 1 and B in plan 2, only B blocks; placing C in plan 1 then makes A and C block.
	DeadZoneKeyPlanRef = KeyPlan != nullptr ? FBFDataObjectKey(KeyPlan) : FBFDataObjectKey();
	RefreshDeadZones();
}

bool UBFFSMFrameStampToolState::IsOutlineFree(const std::vector<FVector2D>& Loop) const
{
	// With no dead zones this is true, so the first stamp of a visit is not blocked here.
	return std::none_of(DeadZones.begin(), DeadZones.end(), [&Loop](const std::vector<FVector2D>& Zone) {
		return BFUtils2D::LoopEdgesIntersect(FBFPolygonView(Zone), FBFPolygonView(Loop), DeadZoneTolerance);
	});
}

std::vector<UBFBaseDataObject*> UBFFSMFrameStampToolState::GetStructuralBayPolylines(const FBFCanvasArray& KeyplanItems)
{
	std::vector<UBFBaseDataObject*> Bays;
	for (const TObjectPtr<UBFBaseDataObject>& Item :
		KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), UBFStructuralBayPolylineRole::StaticClass()))
	{
		Bays.push_back(Item.Get());
	}
	return Bays;
}

void UBFFSMFrameStampToolState::RefreshDeadZones()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr)
	{
		// Old overlays and zones go before the early return below, so a missing plan or an empty
		// id set leaves nothing behind.
		Tools->Overlays.ClearOverlay(EBFOverlayType::FrameStampToolDeadZone);
	}
	DeadZones.clear();
	const UBFKeyPlanData* KeyPlan = FindKeyPlan(GetProjectData(), DeadZoneKeyPlanRef);
	if (KeyPlan == nullptr || PlacedStampIds.IsEmpty())
	{
		return;
	}
	for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
	{
		const auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
		if (Polyline == nullptr || !PlacedStampIds.Contains(Polyline->GetObjectId()))
		{
			continue;
		}
		// The reference stays valid while the nodes are added, since DeadZones does not grow again
		// until the next matching item.
		std::vector<FVector2D>& Zone = DeadZones.emplace_back();
		for (const TObjectPtr<UBFNodeData>& Node : Polyline->GetNodes())
		{
			if (Node != nullptr)
			{
				Zone.push_back(Node->GetNodeCoords());
			}
		}
		// Only the drawing needs the tools manager; the zone counts for IsOutlineFree without it.
		if (Tools != nullptr)
		{
			Tools->Overlays.AddPlacedPolyline(EBFOverlayType::FrameStampToolDeadZone, Tools->FocusManager, GetProjectData(), Zone,
				/*bClosed=*/true, FBFOverlayDrawingManager::TopOfLevelFlag);
		}
	}
}

IMPLEMENT_CLASS(UBFFSMFrameStampToolState, "/Script/Brackenfold")
{
	Class.Property("Assembly", &ThisClass::Assembly);
}

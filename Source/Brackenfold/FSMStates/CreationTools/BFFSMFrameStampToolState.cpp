#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMFrameStampToolState.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>

namespace
{
	constexpr float BayTouchTolerance = 1.0f;

	UBFKeyPlanData* FindKeyPlan(UBFDataOwner* Owner, const FBFDataObjectKey& Key)
	{
		if (Owner == nullptr || !Key.IsValid())
		{
			return nullptr;
		}
		return Cast<UBFKeyPlanData>(BFDataUtils::FindObjectByGuid(Owner->ProjectData.Get(), Key.GetId(), UBFKeyPlanData::StaticClass()));
	}
}

UBFPolyLineData* UBFFSMFrameStampToolState::CreateStampedBay(const std::vector<FVector2D>& Points, UBFKeyPlanData* KeyPlan)
{
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), true, Points);
	if (auto* Role = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent()))
	{
		Role->SetAssembly(CurrentAssembly);
	}
	KeyPlan->KeyplanItems.Add(Polyline);
	return Polyline;
}

void UBFFSMFrameStampToolState::DeleteStampedBay(UBFPolyLineData* Polyline)
{
	const FBFDataObjectKey Key = GetToolKeyPlanKey.IsBound() ? GetToolKeyPlanKey.Execute() : FBFDataObjectKey();
	UBFKeyPlanData* KeyPlan = FindKeyPlan(GetDataOwner(), Key);
	if (KeyPlan == nullptr)
	{
		return;
	}
	const std::vector<UBFBaseDataObject*> Bays = GetStructuralBayPolylines(KeyPlan->KeyplanItems);
	if (Polyline == nullptr || std::find(Bays.begin(), Bays.end(), Polyline) == Bays.end())
	{
		return;
	}
	Polyline->MarkForDeletion();
	KeyPlan->KeyplanItems.Remove(Polyline);
	RefreshBayOutlines();
}

void UBFFSMFrameStampToolState::OnStampTargetChanged(UBFBaseDataObject* Object, UBFKeyPlanData* KeyPlan)
{
	if (Object != nullptr)
	{
		StampedObjectIds.Add(Object->GetObjectId());
	}
	TargetKeyPlanKey = FBFDataObjectKey(KeyPlan);
	RefreshBayOutlines();
}

bool UBFFSMFrameStampToolState::IsOutlineFree(const std::vector<FVector2D>& Loop) const
{
	return std::none_of(ExistingBayOutlines.begin(), ExistingBayOutlines.end(), [&Loop](const std::vector<FVector2D>& Existing) {
		return BFUtils2D::LoopEdgesIntersect(FBFPolygonView(Existing), FBFPolygonView(Loop), BayTouchTolerance);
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

void UBFFSMFrameStampToolState::RefreshBayOutlines()
{
	ExistingBayOutlines.clear();
	UBFKeyPlanData* KeyPlan = FindKeyPlan(GetDataOwner(), TargetKeyPlanKey);
	if (KeyPlan == nullptr)
	{
		return;
	}
	for (UBFBaseDataObject* Bay : GetStructuralBayPolylines(KeyPlan->KeyplanItems))
	{
		if (const auto* Polyline = Cast<UBFPolyLineData>(Bay))
		{
			std::vector<FVector2D>& Outline = ExistingBayOutlines.emplace_back();
			for (const TObjectPtr<UBFNodeData>& Node : Polyline->GetNodes())
			{
				if (Node != nullptr)
				{
					Outline.push_back(Node->GetNodeCoords());
				}
			}
		}
	}
}

IMPLEMENT_CLASS(UBFFSMFrameStampToolState, "/Script/Brackenfold")
{
}

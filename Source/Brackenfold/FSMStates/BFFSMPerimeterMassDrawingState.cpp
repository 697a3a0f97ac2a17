#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"

std::shared_ptr<FBFDrawable> UBFFSMPerimeterMassDrawingState::MakeDrawable()
{
	UBFDataOwner* Owner = GetDataOwner();
	if (Owner != nullptr && Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->SaveStateBeforeModification(
			"Creating a perimeter mass and backing building placement data", GetClass(), Owner->ProjectData.Get(), nullptr, true);
	}
	using ThisClass = UBFFSMPerimeterMassDrawingState;
	return std::make_shared<FBFDrawable>(nullptr, FBFDrawable::FGetNodes::CreateUObject(this, &ThisClass::GetNodes),
		FBFDrawable::FAddNode::CreateUObject(this, &ThisClass::AddNode),
		FBFDrawable::FHasEnoughNodes::CreateUObject(this, &ThisClass::HasEnoughNodes),
		FBFDrawable::FRemoveLastNode::CreateUObject(this, &ThisClass::RemoveLastNode),
		FBFDrawable::FOnCurrentNodeMoved::CreateUObject(this, &ThisClass::RemoveLastNode));
}

void UBFFSMPerimeterMassDrawingState::AddNode(const FVector2D& Point)
{
	UBFNodeData* Node = NewObject<UBFNodeData>(this);
	DrawingNodes.emplace_back(Node);
	Node->SetNodeCoords(Point);
}

void UBFFSMPerimeterMassDrawingState::RemoveLastNode()
{
	// Unguarded, the fifth callback would pop an empty list.
	if (!DrawingNodes.empty())
	{
		DrawingNodes.pop_back();
	}
}

IMPLEMENT_CLASS(UBFFSMPerimeterMassDrawingState, "/Script/Brackenfold")
{
	Class.Property("DrawingNodes", &ThisClass::DrawingNodes);
}

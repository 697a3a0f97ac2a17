#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/FSMStates/BFFSMBuildingSpineDrawingState.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Tools/BFPerimeterDrawingTool.h"

void UBFFSMPerimeterMassDrawingState::BeforeActive()
{
	Super::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->BeginUsingTool(
		UBFPerimeterDrawingTool::StaticClass(), NSLOCTEXT("Brackenfold", "PerimeterBuildingTool", "Draw Perimeter Mass Building"));
	BindInputs();
	const ABFPlayerControllerV2* Controller = GetBFPlayerController();
	Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
}

void UBFFSMPerimeterMassDrawingState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
	if (UBFPerimeterDrawingTool* Tool = GetPerimeterTool())
	{
		Tool->FinishConstraintInput();
	}
}

void UBFFSMPerimeterMassDrawingState::BindInputs()
{
	Super::BindInputs();
	if (UInputComponent* Input = GetInputComponent())
	{
		using namespace BFInputActions;
		Input->BindAction(SelectExclusive, IE_Pressed, this, &ThisClass::HandleSelectClick);
		Input->BindAction(AbortAction, IE_Released, this, &ThisClass::HandleAbortAction);
		Input->BindAction(EscapeAction, IE_Released, this, &ThisClass::HandleAbortAction);
		Input->BindAction(ToggleConstraintMode, IE_Released, this, &ThisClass::HandleToggleConstraintMode);
		Input->BindAction(Enter, IE_Released, this, &ThisClass::HandleFinishSetConstraints);
		Input->BindAction(Tab, IE_Released, this, &ThisClass::HandleFinishSetConstraints);
	}
	if (UBFPerimeterDrawingTool* Tool = GetPerimeterTool())
	{
		Tool->OnToolFinished.RemoveAll(this);
		Tool->RequestNewDrawable.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &ThisClass::HandleToolFinished);
		Tool->RequestNewDrawable.AddUObject(this, &ThisClass::HandleRequestNewDrawable);
		BoundTool = Tool;
	}
}

void UBFFSMPerimeterMassDrawingState::UnbindInputs()
{
	Super::UnbindInputs();
	if (UBFPerimeterDrawingTool* Tool = BoundTool.Get())
	{
		Tool->OnToolFinished.RemoveAll(this);
		Tool->RequestNewDrawable.RemoveAll(this);
	}
	BoundTool.Reset();
}

UBFPerimeterDrawingTool* UBFFSMPerimeterMassDrawingState::GetPerimeterTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFPerimeterDrawingTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMPerimeterMassDrawingState::HandleSelectClick()
{
	const FBFEventContext Context("UBFFSMPerimeterMassDrawingState::HandleSelectClick");
	if (UBFPerimeterDrawingTool* Tool = GetPerimeterTool())
	{
		Tool->HandleClick();
	}
}

void UBFFSMPerimeterMassDrawingState::HandleAbortAction()
{
	const FBFEventContext Context("UBFFSMPerimeterMassDrawingState::HandleAbortAction");
	if (UBFPerimeterDrawingTool* Tool = GetPerimeterTool())
	{
		Tool->BackOut();
	}
}

void UBFFSMPerimeterMassDrawingState::HandleToggleConstraintMode()
{
	if (UBFPerimeterDrawingTool* Tool = GetPerimeterTool())
	{
		Tool->ToggleConstraintMode();
	}
}

void UBFFSMPerimeterMassDrawingState::HandleFinishSetConstraints()
{
	if (UBFPerimeterDrawingTool* Tool = GetPerimeterTool())
	{
		Tool->FinishConstraintInput();
	}
}

void UBFFSMPerimeterMassDrawingState::HandleRequestNewDrawable(FBFCursorContext Context)
{
	(void)Context;
	UBFPerimeterDrawingTool* Tool = GetPerimeterTool();
	UBFDataOwner* Owner = GetDataOwner();
	if (Tool == nullptr || Owner == nullptr)
	{
		return;
	}
	if (Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->SaveStateBeforeModification("Creating a perimeter mass and backing building placement data",
			UBFPerimeterDrawingTool::StaticClass(), GetProjectData(), nullptr, true);
	}
	Tool->BeginDrawing(Tool->GetFocusedPlaceable(), MakeDrawable());
}

void UBFFSMPerimeterMassDrawingState::HandleToolFinished()
{
	// The back-out has taken the preview node away: the nodes left are the corners clicked. A last
	// corner on the first one only closes the outline.
	std::vector<FVector2D> Corners;
	for (const UBFNodeData* Node : DrawingNodes)
	{
		if (Node != nullptr)
		{
			Corners.push_back(Node->GetNodeCoords());
		}
	}
	if (Corners.size() > 1 && FVector2D::DistSquared(Corners.back(), Corners.front()) < 1.0)
	{
		Corners.pop_back();
	}
	if (Corners.size() < 3)
	{
		if (UBFFocusManager* Focus = GetFocusManager())
		{
			Focus->ClearFocus(GetProjectData());
		}
	}
	else
	{
		const UBFPerimeterDrawingTool* Tool = GetPerimeterTool();
		for (FVector2D& Corner : Corners)
		{
			Corner = Tool != nullptr ? Tool->FromDrawingSpace(Corner) : Corner;
		}
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		UBFFSMBuildingSpineDrawingState::MakeBuildingFromOutline(this, Corners);
	}
	DrawingNodes.clear();
	ReturnFromChildState(nullptr);
}

std::shared_ptr<FBFDrawable> UBFFSMPerimeterMassDrawingState::MakeDrawable()
{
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

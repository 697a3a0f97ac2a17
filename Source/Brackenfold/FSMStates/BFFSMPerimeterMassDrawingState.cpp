/*
 * Lets the user click out a perimeter and turns it into a building. The binder starts the
 * perimeter tool and routes input to it; when the tool asks for a drawable, the state saves an
 * undo step and hands over callbacks that read and change DrawingNodes. When the tool finishes,
 * those nodes are reduced to corners, converted from drawing space and made into a building, or
 * dropped if they are too few. Either way the list is emptied and control returns to the parent.
 */
#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/FSMStates/BFFSMBuildingSpineDrawingState.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Tools/BFPerimeterDrawingTool.h"

UBFFSMPerimeterMassDrawingState::UBFFSMPerimeterMassDrawingState()
	: Binder(UBFPerimeterDrawingTool::StaticClass(),
		  {
			  {EBFDrawingInput::Click, "UBFFSMPerimeterMassDrawingState::HandleSelectClick", {}},
			  {EBFDrawingInput::BackOut, "UBFFSMPerimeterMassDrawingState::HandleAbortAction", {}},
			  {EBFDrawingInput::ToggleConstraint, {}, {}},
			  {EBFDrawingInput::FinishConstraint, {}, {}},
		  })
{
}

void UBFFSMPerimeterMassDrawingState::BeforeActive()
{
	Super::BeforeActive();
	Binder.Enter(this, NSLOCTEXT("Brackenfold", "PerimeterBuildingTool", "Draw Perimeter Mass Building"));
}

void UBFFSMPerimeterMassDrawingState::AfterInactive()
{
	Super::AfterInactive();
	// The tool events are unbound before FinishConstraint runs, so nothing it sets off in the tool
	// comes back to HandleToolFinished while the state is leaving.
	UnbindInputs();
	Binder.Run(this, EBFDrawingInput::FinishConstraint);
}

void UBFFSMPerimeterMassDrawingState::BindInputs()
{
	Super::BindInputs();
	Binder.BindActions(this);
	Binder.BindToolEvents(this, &ThisClass::HandleRequestNewDrawable, &ThisClass::HandleToolFinished);
}

void UBFFSMPerimeterMassDrawingState::UnbindInputs()
{
	Super::UnbindInputs();
	Binder.UnbindToolEvents(this);
}

UBFPerimeterDrawingTool* UBFFSMPerimeterMassDrawingState::GetPerimeterTool()
{
	// Null when there is no tool or the tool is of another class, so callers check the result.
	return Cast<UBFPerimeterDrawingTool>(Binder.GetTool(this));
}

void UBFFSMPerimeterMassDrawingState::HandleRequestNewDrawable(FBFCursorContext Context)
{
	(void)Context;
	UBFPerimeterDrawingTool* Tool = GetPerimeterTool();
	UBFDataOwner* Owner = GetDataOwner();
	// Checked before the save, so that no undo step is recorded for a drawing that cannot begin.
	if (Tool == nullptr || Owner == nullptr)
	{
		return;
	}
	if (Owner->ProjectHistory != nullptr)
	{
		// Has to precede BeginDrawing: the step must hold the project as it was before the
		// drawing.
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
	// The limit is a squared distance, so the corners must lie less than one unit apart. With
	// (0,0), (500,0), (500,400), (0.5,0.5) the last gives 0.5 and is dropped, leaving a triangle.
	// The size test keeps a lone corner from being compared with itself.
	if (Corners.size() > 1 && FVector2D::DistSquared(Corners.back(), Corners.front()) < 1.0)
	{
		Corners.pop_back();
	}
	// Counted after the closing corner is gone: clicks at (0,0), (500,0), (0,0) leave two corners
	// and make no building.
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
		// Lives to the end of this block, so the changes made while building the mass fall within
		// one batch.
		const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
		UBFFSMBuildingSpineDrawingState::MakeBuildingFromOutline(this, Corners);
	}
	// Cleared on both paths, or the next drawing would start with these corners.
	DrawingNodes.clear();
	ReturnFromChildState(nullptr);
}

std::shared_ptr<FBFDrawable> UBFFSMPerimeterMassDrawingState::MakeDrawable()
{
	using ThisClass = UBFFSMPerimeterMassDrawingState;
	// The callbacks are bound to this state, so the drawable keeps no nodes itself. Moving the
	// current node also maps to RemoveLastNode: the old point leaves the list instead of being
	// edited in place.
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

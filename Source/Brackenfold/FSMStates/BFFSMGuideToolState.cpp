/*
 * Runs the guide tool through two helpers: the binder ties the inputs and tool events to this
 * state, and the visit records whether the tool finished by itself. When the tool requests a
 * drawable, a guide polyline is added to the focus tip's container and its drawable is handed back
 * to the tool. The tool's finish marks the visit and returns to the parent; an exit without that
 * mark makes AfterInactive end the drawing.
 */
#include "Source/Brackenfold/FSMStates/BFFSMGuideToolState.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFGuideTool.h"

UBFFSMGuideToolState::UBFFSMGuideToolState()
	: Binder(UBFGuideTool::StaticClass(),
		  {
			  {EBFDrawingInput::Click, "UBFFSMGuideToolState::HandleClick", {}},
			  {EBFDrawingInput::BackOut, "UBFFSMGuideToolState::HandleAbortAction", {}},
			  {EBFDrawingInput::ToggleConstraint, "UBFFSMGuideToolState::HandleToggleConstraintMode", {}},
			  {EBFDrawingInput::FinishConstraint, "UBFFSMGuideToolState::HandleFinishSetConstraints", {}},
			  {EBFDrawingInput::AxisLock, {}, {}},
		  })
{
}

void UBFFSMGuideToolState::BeforeActive()
{
	Super::BeforeActive();
	// The visit begins before the binder enters, so a finish reported from then on is marked on
	// this visit.
	Visit.Begin(this);
	Binder.Enter(this, FText());
}

void UBFFSMGuideToolState::AfterInactive()
{
	Super::AfterInactive();
	// Comes before EndDrawing, so that a finish raised by it does not ask a state that is already
	// left to return once more.
	UnbindInputs();
	// Left without the user's back-out (a focus change): the guide ends as one.
	if (Visit.EndsUnfinished(this))
	{
		if (UBFGuideTool* Tool = GetGuideTool())
		{
			Tool->EndDrawing();
		}
	}
}

void UBFFSMGuideToolState::BindInputs()
{
	Super::BindInputs();
	Binder.BindActions(this);
	Binder.BindToolEvents(this, &ThisClass::HandleRequestNewDrawable, &ThisClass::HandleToolFinished);
}

void UBFFSMGuideToolState::UnbindInputs()
{
	Super::UnbindInputs();
	Binder.UnbindToolEvents(this, /*bRequestToo=*/false);
}

// Null while a tool of another class is active, so callers check it.
UBFGuideTool* UBFFSMGuideToolState::GetGuideTool()
{
	return Cast<UBFGuideTool>(Binder.GetTool(this));
}

void UBFFSMGuideToolState::HandleRequestNewDrawable(FBFCursorContext Context)
{
	(void)Context;
	UBFGuideTool* Tool = GetGuideTool();
	UBFDataOwner* Owner = GetDataOwner();
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* Focus = GetFocusManager();
	if (Tool == nullptr || Owner == nullptr || Project == nullptr || Focus == nullptr)
	{
		return;
	}
	// Lives to the end of the function, so the changes made while the guide is created, added and
	// handed to the tool fall into one batch.
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	auto* Tip = Cast<UBFFocusableDataObject>(Focus->GetFocusChain(Project).GetTipObject(Project));
	FBFCanvasArray* Items = Tip != nullptr ? Tip->GetCanvasArray() : nullptr;
	UObject* Container = Tip != nullptr ? Tip->GetCanvasOwner() : nullptr;
	// Checked before the history is touched: with no place for the guide, no undo step is
	// recorded.
	if (Items == nullptr || Container == nullptr)
	{
		return;
	}
	if (Owner->ProjectHistory != nullptr)
	{
		// Saved before the polyline exists, so undoing this step leads back to a project without
		// the guide.
		Owner->ProjectHistory->SaveStateBeforeModification(
			"Creating a new annotation guideline", UBFGuideTool::StaticClass(), Project, nullptr, true);
	}
	UBFPolyLineData* Guide = UBFPolyLineData::CreatePolyLine(Container, UBFGuidePolylineRole::StaticClass(), /*bClosed=*/false, {});
	// The guide joins the project's array and has its events bound before the tool gets its
	// drawable, so drawing starts on an item that is already project data.
	Items->Add(Guide);
	Guide->BindDataEvents(Project);
	Tip->BindCanvasItem(Guide);
	Tool->BeginDrawing(Tool->GetFocusedPlaceable(), Guide->CreateDrawable());
}

void UBFFSMGuideToolState::HandleToolFinished()
{
	// The mark has to precede the return: AfterInactive would otherwise take the visit for an
	// unfinished one and end the drawing again.
	Visit.MarkToolFinished();
	HandleReturnToParent();
}

IMPLEMENT_CLASS(UBFFSMGuideToolState, "/Script/Brackenfold")
{
}

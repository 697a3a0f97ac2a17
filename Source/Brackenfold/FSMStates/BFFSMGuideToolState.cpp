#include "Source/Brackenfold/FSMStates/BFFSMGuideToolState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFGuideTool.h"

void UBFFSMGuideToolState::BeforeActive()
{
	Super::BeforeActive();
	Visit.Begin(this);
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->BeginUsingTool(UBFGuideTool::StaticClass(), FText());
	BindInputs();
	const ABFPlayerControllerV2* Controller = GetBFPlayerController();
	Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
}

void UBFFSMGuideToolState::AfterInactive()
{
	Super::AfterInactive();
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
	if (UInputComponent* Input = GetInputComponent())
	{
		using namespace BFInputActions;
		Input->BindAction(SelectExclusive, IE_Pressed, this, &ThisClass::HandleClick);
		Input->BindAction(AbortAction, IE_Released, this, &ThisClass::HandleAbortAction);
		Input->BindAction(EscapeAction, IE_Released, this, &ThisClass::HandleAbortAction);
		Input->BindAction(ToggleConstraintMode, IE_Released, this, &ThisClass::HandleToggleConstraintMode);
		Input->BindAction(Enter, IE_Released, this, &ThisClass::HandleFinishSetConstraints);
		Input->BindAction(Tab, IE_Released, this, &ThisClass::HandleFinishSetConstraints);
		Input->BindAction(ToggleAxisLock, IE_Released, this, &ThisClass::HandleToggleAxisLock);
	}
	if (UBFGuideTool* Tool = GetGuideTool())
	{
		// Each handler once, whatever an earlier activation left.
		Tool->OnToolFinished.RemoveAll(this);
		Tool->RequestNewDrawable.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &ThisClass::HandleToolFinished);
		Tool->RequestNewDrawable.AddUObject(this, &ThisClass::HandleRequestNewDrawable);
		BoundTool = Tool;
	}
}

void UBFFSMGuideToolState::UnbindInputs()
{
	Super::UnbindInputs();
	if (UBFGuideTool* Tool = BoundTool.Get())
	{
		Tool->OnToolFinished.RemoveAll(this);
	}
}

UBFGuideTool* UBFFSMGuideToolState::GetGuideTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFGuideTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMGuideToolState::HandleClick()
{
	const FBFEventContext Context("UBFFSMGuideToolState::HandleClick");
	if (UBFGuideTool* Tool = GetGuideTool())
	{
		Tool->HandleClick();
	}
}

void UBFFSMGuideToolState::HandleAbortAction()
{
	const FBFEventContext Context("UBFFSMGuideToolState::HandleAbortAction");
	if (UBFGuideTool* Tool = GetGuideTool())
	{
		Tool->BackOut();
	}
}

void UBFFSMGuideToolState::HandleToggleConstraintMode()
{
	const FBFEventContext Context("UBFFSMGuideToolState::HandleToggleConstraintMode");
	if (UBFGuideTool* Tool = GetGuideTool())
	{
		Tool->ToggleConstraintMode();
	}
}

void UBFFSMGuideToolState::HandleFinishSetConstraints()
{
	const FBFEventContext Context("UBFFSMGuideToolState::HandleFinishSetConstraints");
	if (UBFGuideTool* Tool = GetGuideTool())
	{
		Tool->FinishConstraintInput();
	}
}

void UBFFSMGuideToolState::HandleToggleAxisLock()
{
	if (UBFGuideTool* Tool = GetGuideTool())
	{
		Tool->ToggleAxisLock();
	}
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
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	auto* Tip = Cast<UBFFocusableDataObject>(Focus->GetFocusChain(Project).GetTipObject(Project));
	FBFCanvasArray* Items = Tip != nullptr ? Tip->GetCanvasArray() : nullptr;
	UObject* Container = Tip != nullptr ? Tip->GetCanvasOwner() : nullptr;
	if (Items == nullptr || Container == nullptr)
	{
		return;
	}
	if (Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->SaveStateBeforeModification(
			"Creating a new annotation guideline", UBFGuideTool::StaticClass(), Project, nullptr, true);
	}
	UBFPolyLineData* Guide = UBFPolyLineData::CreatePolyLine(Container, UBFGuidePolylineRole::StaticClass(), /*bClosed=*/false, {});
	Items->Add(Guide);
	Guide->BindDataEvents(Project);
	Tip->BindCanvasItem(Guide);
	Tool->BeginDrawing(Tool->GetFocusedPlaceable(), Guide->CreateDrawable());
}

void UBFFSMGuideToolState::HandleToolFinished()
{
	Visit.MarkToolFinished();
	HandleReturnToParent();
}

IMPLEMENT_CLASS(UBFFSMGuideToolState, "/Script/Brackenfold")
{
}

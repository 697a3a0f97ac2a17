#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMBasePolylineDrawingState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"

void UBFFSMBasePolylineDrawingState::EnterWithAssemblyType(std::optional<EBFAssemblyType> AssemblyType)
{
	UBFFSMCreationToolBase::BeforeActive();
	Visit.Begin(this);
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr)
	{
		Tools->BeginUsingTool(UBFPolyLineDrawTool::StaticClass(), FText());
	}
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->RelevantVisibilityLayers = GetRelevantVisibilityLayers();
	}
	BindInputs();
	if (Tools != nullptr)
	{
		const ABFPlayerControllerV2* Controller = GetBFPlayerController();
		Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
	}
	// Only now: the tool has started when its assembly type changes.
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->AssemblyType = AssemblyType;
	}
}

void UBFFSMBasePolylineDrawingState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
	HandleFinishSetConstraints();
	if (Visit.EndsUnfinished(this))
	{
		if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
		{
			FinalizePolyline();
			Tool->EndDrawing();
		}
	}
}

void UBFFSMBasePolylineDrawingState::BindInputs()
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
		Input->BindAction(BringToFront, IE_Released, this, &ThisClass::SetDrawOnTop, true);
		Input->BindAction(SendToBack, IE_Released, this, &ThisClass::SetDrawOnTop, false);
		Input->BindAction(ToggleAxisLock, IE_Released, this, &ThisClass::HandleToggleAxisLock);
	}
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->OnToolFinished.RemoveAll(this);
		Tool->RequestNewDrawable.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &ThisClass::HandleToolFinished);
		Tool->RequestNewDrawable.AddUObject(this, &ThisClass::HandleRequestNewDrawable);
		BoundTool = Tool;
	}
}

void UBFFSMBasePolylineDrawingState::UnbindInputs()
{
	Super::UnbindInputs();
	if (UBFPolyLineDrawTool* Tool = BoundTool.Get())
	{
		Tool->OnToolFinished.RemoveAll(this);
		Tool->RequestNewDrawable.RemoveAll(this);
	}
	BoundTool.Reset();
}

void UBFFSMBasePolylineDrawingState::Abort()
{
	const FBFEventContext Context("UBFFSMBasePolylineDrawingState::HandleAbortAction");
	FinalizePolyline();
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->EndDrawing();
	}
}

UBFPolyLineDrawTool* UBFFSMBasePolylineDrawingState::GetPolylineTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFPolyLineDrawTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMBasePolylineDrawingState::HandleSelectClick()
{
	const FBFEventContext Context("UBFFSMBasePolylineDrawingState::HandleSelectClick");
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->HandleClick();
	}
}

void UBFFSMBasePolylineDrawingState::HandleAbortAction()
{
	const FBFEventContext Context("UBFFSMBasePolylineDrawingState::HandleAbortAction");
	FinalizePolyline();
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->BackOut();
	}
}

void UBFFSMBasePolylineDrawingState::HandleToggleConstraintMode()
{
	const FBFEventContext Context("UBFFSMBasePolylineDrawingState::HandleToggleConstraintMode");
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->ToggleConstraintMode();
	}
}

void UBFFSMBasePolylineDrawingState::HandleFinishSetConstraints()
{
	const FBFEventContext Context("UBFFSMBasePolylineDrawingState::HandleFinishSetConstraints");
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->FinishConstraintInput();
	}
}

void UBFFSMBasePolylineDrawingState::HandleToggleAxisLock()
{
	if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
	{
		Tool->ToggleAxisLock();
	}
}

void UBFFSMBasePolylineDrawingState::SetDrawOnTop(bool bOnTop)
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr || Tools->bNewPolyLinesWithHighestPriority == bOnTop)
	{
		return;
	}
	Tools->bNewPolyLinesWithHighestPriority = bOnTop;
	if (CurrentPolyline != nullptr && IsValid(CurrentPolyline.Get()))
	{
		const FBFEventContext Context("UBFFSMBasePolylineDrawingState::SetDrawOnTop");
		if (bOnTop)
		{
			CurrentPolyline->SetHighestPriority();
		}
		else
		{
			CurrentPolyline->SetLowestPriority();
		}
	}
}

void UBFFSMBasePolylineDrawingState::HandleRequestNewDrawable(FBFCursorContext Context)
{
	(void)Context;
	UBFDataOwner* Owner = GetDataOwner();
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* Focus = GetFocusManager();
	UBFPolyLineDrawTool* Tool = GetPolylineTool();
	if (Owner == nullptr || Project == nullptr || Focus == nullptr || Tool == nullptr)
	{
		return;
	}
	const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	// Without a level at the tip (the radial menu checks no focus) nothing is made and the tool
	// stays idle.
	UBFLevelData* Level = Cast<UBFLevelData>(Focus->GetFocusChain(Project).GetTipObject(Project));
	UBFKeyPlanData* KeyPlan = Level != nullptr ? Level->KeyPlan.Get() : nullptr;
	if (KeyPlan == nullptr)
	{
		return;
	}
	if (Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->SaveStateBeforeModification(
			"Creating a new polyline through the polyline draw tool", UBFPolyLineDrawTool::StaticClass(), Project, KeyPlan, true);
	}
	UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, GetPolylineRoleClass(), /*bClosed=*/false, {});
	CurrentPolyline = Polyline;
	InitializePolyline(Polyline);
	KeyPlan->KeyplanItems.Add(Polyline);
	Polyline->BindDataEvents(Project);
	Level->BindCanvasItem(Polyline);
	Tool->BeginDrawing(Tool->GetFocusedPlaceable(), Polyline->CreateDrawable());
}

void UBFFSMBasePolylineDrawingState::HandleToolFinished()
{
	Visit.MarkToolFinished();
	ReturnFromChildState(nullptr);
}

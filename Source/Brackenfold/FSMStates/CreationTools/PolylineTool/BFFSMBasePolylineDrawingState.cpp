#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMBasePolylineDrawingState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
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

UBFFSMBasePolylineDrawingState::UBFFSMBasePolylineDrawingState()
	: Binder(UBFPolyLineDrawTool::StaticClass(),
		  {
			  {EBFDrawingInput::Click, "UBFFSMBasePolylineDrawingState::HandleSelectClick", {}},
			  {EBFDrawingInput::BackOut, "UBFFSMBasePolylineDrawingState::HandleAbortAction",
				  [this] {
					  FinalizePolyline();
					  return true;
				  }},
			  {EBFDrawingInput::ToggleConstraint, "UBFFSMBasePolylineDrawingState::HandleToggleConstraintMode", {}},
			  {EBFDrawingInput::FinishConstraint, "UBFFSMBasePolylineDrawingState::HandleFinishSetConstraints", {}},
			  {EBFDrawingInput::AxisLock, {}, {}},
		  })
{
}

void UBFFSMBasePolylineDrawingState::EnterWithAssemblyType(std::optional<EBFAssemblyType> AssemblyType)
{
	UBFFSMCreationToolBase::BeforeActive();
	Visit.Begin(this);
	Binder.Enter(this, FText(), [this] {
		if (UBFPolyLineDrawTool* Tool = GetPolylineTool())
		{
			Tool->RelevantVisibilityLayers = GetRelevantVisibilityLayers();
		}
	});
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
	Binder.Run(this, EBFDrawingInput::FinishConstraint);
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
	Binder.BindActions(this);
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->BindAction(BFInputActions::BringToFront, IE_Released, this, &ThisClass::SetDrawOnTop, true);
		Input->BindAction(BFInputActions::SendToBack, IE_Released, this, &ThisClass::SetDrawOnTop, false);
	}
	Binder.BindToolEvents(this, &ThisClass::HandleRequestNewDrawable, &ThisClass::HandleToolFinished);
}

void UBFFSMBasePolylineDrawingState::UnbindInputs()
{
	Super::UnbindInputs();
	Binder.UnbindToolEvents(this);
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
	return Cast<UBFPolyLineDrawTool>(Binder.GetTool(this));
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

#include "Source/Brackenfold/FSMStates/BFFSMWallCorridorDrawingState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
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
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

UBFFSMWallCorridorDrawingState::UBFFSMWallCorridorDrawingState()
{
	ProductAssembly.InstanceId = FGuid::NewGuid();
}

void UBFFSMWallCorridorDrawingState::BeforeActive()
{
	Super::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->BeginUsingTool(UBFSpineDrawingTool::StaticClass(), NSLOCTEXT("Brackenfold", "CorridorDrawingTool", "Draw Corridor"));
	if (const auto* Data = Cast<UBFFSMAssemblyToolStateUserData>(UserData.Get()))
	{
		ProductAssembly = Data->Assembly;
	}
	if (UBFSpineDrawingTool* Tool = GetSpineTool())
	{
		Tool->RelevantVisibilityLayers = {EBFVisibilityLayerName::StructuralWalls, EBFVisibilityLayerName::NonstructuralWallFinishes};
		Tool->AssemblyType = EBFAssemblyType::WallAssembly;
	}
	BindInputs();
	const ABFPlayerControllerV2* Controller = GetBFPlayerController();
	Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
}

void UBFFSMWallCorridorDrawingState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
	HandleFinishSetConstraints();
}

void UBFFSMWallCorridorDrawingState::BindInputs()
{
	Super::BindInputs();
	if (UInputComponent* Input = GetInputComponent())
	{
		using namespace BFInputActions;
		Input->BindAction(SelectExclusive, IE_Pressed, this, &ThisClass::HandleSelectClick);
		Input->BindAction(AbortAction, IE_Released, this, &ThisClass::HandleAbortAction);
		Input->BindAction(EscapeAction, IE_Released, this, &ThisClass::HandleAbortAction);
		Input->BindAction(CycleAction, IE_Released, this, &ThisClass::HandleCycleSideMode);
		Input->BindAction(ToggleConstraintMode, IE_Released, this, &ThisClass::HandleToggleConstraintMode);
		Input->BindAction(Enter, IE_Released, this, &ThisClass::HandleFinishSetConstraints);
		Input->BindAction(Tab, IE_Released, this, &ThisClass::HandleFinishSetConstraints);
		Input->BindAction(ToggleAxisLock, IE_Released, this, &ThisClass::HandleToggleAxisLock);
	}
	if (UBFSpineDrawingTool* Tool = GetSpineTool())
	{
		Tool->RequestNewDrawable.RemoveAll(this);
		Tool->OnToolFinished.RemoveAll(this);
		Tool->RequestNewDrawable.AddUObject(this, &ThisClass::HandleRequestNewDrawable);
		Tool->OnToolFinished.AddUObject(this, &ThisClass::HandleToolFinished);
		BoundTool = Tool;
	}
}

void UBFFSMWallCorridorDrawingState::UnbindInputs()
{
	Super::UnbindInputs();
	if (UBFSpineDrawingTool* Tool = BoundTool.Get())
	{
		Tool->RequestNewDrawable.RemoveAll(this);
		Tool->OnToolFinished.RemoveAll(this);
	}
	BoundTool.Reset();
}

UBFSpineDrawingTool* UBFFSMWallCorridorDrawingState::GetSpineTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFSpineDrawingTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMWallCorridorDrawingState::HandleSelectClick()
{
	const FBFEventContext Context("UBFFSMCorridorDrawingState::HandleSelectClick");
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* Focus = GetFocusManager();
	UBFSpineDrawingTool* Tool = GetSpineTool();
	if (Tool != nullptr && Project != nullptr && Focus != nullptr && Cast<UBFLevelData>(Focus->GetFocusChain(Project).GetTipObject(Project)) != nullptr)
	{
		Tool->HandleClick();
	}
}

void UBFFSMWallCorridorDrawingState::HandleAbortAction()
{
	const FBFEventContext Context("UBFFSMCorridorDrawingState::HandleAbortAction");
	if (UBFSpineDrawingTool* Tool = GetSpineTool())
	{
		Tool->BackOut();
	}
}

void UBFFSMWallCorridorDrawingState::HandleCycleSideMode()
{
	if (UBFSpineDrawingTool* Tool = GetSpineTool())
	{
		Tool->CycleSideMode();
	}
}

void UBFFSMWallCorridorDrawingState::HandleToggleConstraintMode()
{
	const FBFEventContext Context("UBFFSMCorridorDrawingState::HandleToggleConstraintMode");
	if (UBFSpineDrawingTool* Tool = GetSpineTool())
	{
		Tool->ToggleConstraintMode();
	}
}

void UBFFSMWallCorridorDrawingState::HandleFinishSetConstraints()
{
	const FBFEventContext Context("UBFFSMWallCorridorDrawingState::HandleFinishSetConstraints");
	if (UBFSpineDrawingTool* Tool = GetSpineTool())
	{
		Tool->FinishConstraintInput();
	}
}

void UBFFSMWallCorridorDrawingState::HandleToggleAxisLock()
{
	if (UBFSpineDrawingTool* Tool = GetSpineTool())
	{
		Tool->ToggleAxisLock();
	}
}

void UBFFSMWallCorridorDrawingState::HandleRequestNewDrawable(FBFCursorContext Context)
{
	(void)Context;
	UBFSpineDrawingTool* Tool = GetSpineTool();
	UBFDataOwner* Owner = GetDataOwner();
	UBFProjectData* Project = GetProjectData();
	UBFFocusManager* Focus = GetFocusManager();
	if (Tool == nullptr || Owner == nullptr || Project == nullptr || Focus == nullptr)
	{
		return;
	}
	// A drawing started without a level at the tip makes nothing.
	const UBFLevelData* Level = Cast<UBFLevelData>(Focus->GetFocusChain(Project).GetTipObject(Project));
	if (Level == nullptr)
	{
		return;
	}
	UBFKeyPlanData* KeyPlan = Level->KeyPlan;
	CorridorKeyPlan = KeyPlan != nullptr ? FBFDataObjectKey(KeyPlan) : FBFDataObjectKey();
	if (Owner->ProjectHistory != nullptr)
	{
		Owner->ProjectHistory->SaveStateBeforeModification(
			"Creating a new corridor spine", UBFSpineDrawingTool::StaticClass(), Project, KeyPlan, true);
	}
	if (const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this))
	{
		Tool->HalfWidth = Tuneables->SpineDefaults.CorridorHalfWidth;
	}
	Tool->BeginDrawing(Tool->GetFocusedPlaceable(), Tool->MakeDrawable());
}

void UBFFSMWallCorridorDrawingState::HandleToolFinished()
{
	UBFSpineDrawingTool* Tool = GetSpineTool();
	UBFProjectData* Project = GetProjectData();
	if (Tool != nullptr && Project != nullptr && CorridorKeyPlan.IsValid())
	{
		const std::vector<FVector2D> Outline = Tool->GetOutline();
		auto* KeyPlan = Cast<UBFKeyPlanData>(BFDataUtils::FindObjectByGuid(Project, CorridorKeyPlan.GetGuid(), UBFKeyPlanData::StaticClass()));
		if (KeyPlan != nullptr && IsValid(KeyPlan) && Outline.size() > 3)
		{
			const FBFChangeBrokerBatchScope Batch(GetChangeBroker());
			UBFPolyLineData* Bay = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), /*bClosed=*/true, Outline);
			if (auto* Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent()))
			{
				Role->SetAssembly(ProductAssembly);
			}
			KeyPlan->KeyplanItems.Add(Bay);
			Bay->BindDataEvents(Project);
		}
	}
	ReturnFromChildState(nullptr);
}

IMPLEMENT_CLASS(UBFFSMWallCorridorDrawingState, "/Script/Brackenfold")
{
	Class.Property("CorridorType", &ThisClass::CorridorType);
	Class.Property("ProductAssembly", &ThisClass::ProductAssembly);
}

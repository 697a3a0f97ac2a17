#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMBasePartitionState.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMNodeEditInputs.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMPartitionAssembly.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMDeckPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMFramePartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMWallPartitionState.h"

void UBFFSMBasePartitionState::BeforeActive()
{
	UBFFSMBaseWorkspaceState::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	if (UBFPartitionTool* Tool = Cast<UBFPartitionTool>(Tools->BeginUsingTool(UBFPartitionTool::StaticClass(), FText())))
	{
		Tool->RelevantVisibilityLayers = GetRelevantVisibilityLayers();
		Tool->PolylineRoleClass = GetPolylineRoleClass();
		Tool->OnPartitionCreatedFunc = std::move(PartitionInitialiser);
		PartitionInitialiser = UBFPartitionTool::FOnPartitionCreated();
		Tool->CollisionAttributes = GetCollisionPolylineAttributes();
	}
	BindInputs();
	const ABFPlayerControllerV2* Controller = GetBFPlayerController();
	Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
}

void UBFFSMBasePartitionState::EnterWithKind(EBFAssemblyType Kind)
{
	UBFFSMBasePartitionState::BeforeActive();
	if (UBFPartitionTool* Tool = GetPartitionTool())
	{
		Tool->PartitionKind = Kind;
	}
}

void UBFFSMBasePartitionState::EnterWithAssembly(FBFProductAssembly& HeldAssembly, EBFAssemblyType Kind)
{
	if (const auto* Data = Cast<UBFFSMAssemblyToolStateUserData>(UserData.Get()))
	{
		HeldAssembly = Data->Assembly;
	}
	PartitionInitialiser = BFFSMPartitionAssembly::MakeApplyAssembly(HeldAssembly);
	EnterWithKind(Kind);
}

void UBFFSMBasePartitionState::AfterInactive()
{
	UBFFSMBaseWorkspaceState::AfterInactive();
	UnbindInputs();
}

void UBFFSMBasePartitionState::BindInputs()
{
	Super::BindInputs();
	using namespace BFInputActions;
	using BFFSMNodeEditInputs::ForTool;
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->BindAction(SelectExclusive, IE_Pressed, this, &ThisClass::HandleSelectPressedOrReleased, false);
		Input->BindAction(SelectExclusive, IE_Released, this, &ThisClass::HandleSelectPressedOrReleased, true);
		Input->BindAction(AbortAction, IE_Released, this, &ThisClass::Abort);
		Input->BindAction(EscapeAction, IE_Released, this, &ThisClass::Abort);
		Input->BindAction(BringToFront, IE_Released,
			ForTool<UBFPartitionTool>(this, "UBFFSMBasePartitionState::HandleBringToFront", [](UBFPartitionTool& Tool) { Tool.HandleBringToFront(); }));
		Input->BindAction(SendToBack, IE_Released,
			ForTool<UBFPartitionTool>(this, "UBFFSMBasePartitionState::HandleSendToBack", [](UBFPartitionTool& Tool) { Tool.HandleSendToBack(); }));
		Input->BindAction(ToggleConstraintMode, IE_Released,
			ForTool<UBFPartitionTool>(this, "UBFFSMBasePartitionState::FocusShorterLength", [](UBFPartitionTool& Tool) { Tool.FocusShorterLength(); }));
		Input->BindAction(Enter, IE_Released,
			ForTool<UBFPartitionTool>(this, "UBFFSMBasePartitionState::RefreshPartition", [](UBFPartitionTool& Tool) { Tool.RefreshPartition(); }));
	}
	if (UBFPartitionTool* Tool = GetPartitionTool())
	{
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &UBaseUIFSMState::HandleReturnToParent);
	}
}

void UBFFSMBasePartitionState::UnbindInputs()
{
	Super::UnbindInputs();
	BFFSMNodeEditInputs::UnbindToolFinished<UBFPartitionTool>(this);
}

void UBFFSMBasePartitionState::Abort()
{
	const FBFEventContext Context("UBFFSMBasePartitionState::Abort");
	if (UBFPartitionTool* Tool = GetPartitionTool())
	{
		Tool->BackOut();
	}
}

void UBFFSMBasePartitionState::HandleSelectPressedOrReleased(bool bReleased)
{
	const FBFEventContext Context("UBFFSMBasePartitionState::HandleSelectPressedOrReleased");
	UBFFocusManager* Focus = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	UBFPartitionTool* Tool = GetPartitionTool();
	if (Focus == nullptr || Project == nullptr || Tool == nullptr || Cast<UBFLevelData>(Focus->GetFocusChain(Project).GetTipObject(Project)) == nullptr)
	{
		return;
	}
	if (bReleased)
	{
		Tool->EndDrag();
	}
	else
	{
		Tool->BeginDrag();
	}
}

UBFPartitionTool* UBFFSMBasePartitionState::GetPartitionTool() { return BFFSMNodeEditInputs::GetActiveTool<UBFPartitionTool>(this); }

void UBFFSMDeckPartitionState::BeforeActive() { EnterWithKind(EBFAssemblyType::DeckAssembly); }

void UUBFFSMFramePartitionState::BeforeActive() { EnterWithAssembly(CurrentAssembly, EBFAssemblyType::FrameAssembly); }

void UUBFFSMWallPartitionState::BeforeActive() { EnterWithAssembly(CurrentAssembly, EBFAssemblyType::WallAssembly); }

/*
 * Connects input and page events to the active stamp tool while a stamp state runs. BeforeActive
 * starts the tool; BindInputs attaches the input actions, the tool's finished event and the page's
 * overlay answer; AfterInactive leads to UnbindInputs, which detaches the last two. Abort and
 * HandleOverlayComplete look the tool up when they run and do nothing without one.
 */
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMStampToolBaseState.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/FSMStates/BFFSMNodeEditInputs.h"
#include "Source/Brackenfold/Tools/BFStampTool.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"

namespace
{
constexpr std::string_view LocalhubControllerName = "FBFLocalhubController";
}

void UBFFSMStampToolBaseState::BeforeActive() { BFFSMNodeEditInputs::BeginTool(this, UBFStampTool::StaticClass()); }

void UBFFSMStampToolBaseState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMStampToolBaseState::BindInputs()
{
	Super::BindInputs();
	using namespace BFInputActions;
	using BFFSMNodeEditInputs::ForTool;
	if (UInputComponent* Input = GetInputComponent())
	{
		Input->BindAction(AbortAction, IE_Released, this, &ThisClass::Abort);
		Input->BindAction(EscapeAction, IE_Released, this, &ThisClass::Abort);
		// A drag spans a press and a release, so it needs a pair of bindings; the other actions
		// here fire once, on release.
		Input->BindAction(SelectExclusive, IE_Pressed, ForTool<UBFStampTool>(this, "BeginDrag", [](UBFStampTool& Tool) { Tool.BeginDrag(); }));
		Input->BindAction(SelectExclusive, IE_Released, ForTool<UBFStampTool>(this, "EndDrag", [](UBFStampTool& Tool) { Tool.EndDrag(); }));
		Input->BindAction(Tab, IE_Released,
			ForTool<UBFStampTool>(this, "ChangeStampAlignment", [](UBFStampTool& Tool) { Tool.ChangeStampAlignment(); }));
		Input->BindAction(Enter, IE_Released, ForTool<UBFStampTool>(this, "ChangeStampMode", [](UBFStampTool& Tool) { Tool.ChangeStampMode(); }));
		Input->BindAction(ToggleConstraintMode, IE_Released,
			ForTool<UBFStampTool>(this, "ConstrainStampSize", [](UBFStampTool& Tool) { Tool.ConstrainStampSize(); }));
		Input->BindAction(BringToFront, IE_Released,
			ForTool<UBFStampTool>(this, "HandleBringToFront", [](UBFStampTool& Tool) { Tool.HandleBringToFront(); }));
		Input->BindAction(SendToBack, IE_Released,
			ForTool<UBFStampTool>(this, "HandleSendToBack", [](UBFStampTool& Tool) { Tool.HandleSendToBack(); }));
	}
	if (UBFStampTool* Tool = GetStampTool())
	{
		// Removing first keeps a repeated BindInputs from registering the handler twice, which
		// would make one finish return to the parent twice.
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &UBaseUIFSMState::HandleReturnToParent);
	}
	if (const std::shared_ptr<FBFLocalhubController> Localhub = FindController<FBFLocalhubController>(LocalhubControllerName))
	{
		// This delegate holds a single binding, so binding again replaces the old one and needs no
		// removal first.
		Localhub->OnOverlayComplete.BindUObject(this, &ThisClass::HandleOverlayComplete);
	}
}

void UBFFSMStampToolBaseState::UnbindInputs()
{
	Super::UnbindInputs();
	BFFSMNodeEditInputs::UnbindToolFinished<UBFStampTool>(this);
	if (const std::shared_ptr<FBFLocalhubController> Localhub = FindController<FBFLocalhubController>(LocalhubControllerName))
	{
		Localhub->OnOverlayComplete.Unbind();
	}
}

void UBFFSMStampToolBaseState::Abort()
{
	const FBFEventContext Context("UBFFSMStampToolBaseState::Abort");
	if (UBFStampTool* Tool = GetStampTool())
	{
		// The state is not left here. That happens through HandleReturnToParent, once the tool
		// raises OnToolFinished.
		Tool->BackOut();
	}
}

void UBFFSMStampToolBaseState::HandleOverlayComplete(const FGuid& OwnerId, bool bRollbackChanges)
{
	UBFStampTool* Tool = GetStampTool();
	// A missing tool also leaves Dimensions null, so the test below guarantees a valid Tool for
	// both calls at the end.
	const UBFPolyLineData* Dimensions = Tool != nullptr ? Tool->GetStampDimensionsData() : nullptr;
	// Another overlay's completion (a length typed elsewhere) is none of the stamp's business.
	if (Dimensions == nullptr || Dimensions->GetObjectId() != OwnerId)
	{
		return;
	}
	if (bRollbackChanges)
	{
		Tool->RollbackStampConstraints();
	}
	else
	{
		Tool->ConfirmStampConstraints();
	}
}

UBFStampTool* UBFFSMStampToolBaseState::GetStampTool() { return BFFSMNodeEditInputs::GetActiveTool<UBFStampTool>(this); }

IMPLEMENT_CLASS(UBFFSMStampToolBaseState, "/Script/Brackenfold")
{
	Class.Flags(CLASS_Abstract);
}

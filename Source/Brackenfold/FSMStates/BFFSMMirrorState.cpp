/*
 * Feeds clicks to the mirror tool, whose own phase decides which point a click sets. Entry makes
 * the tool active, binds the inputs and starts the tool only if it is new. The state is left
 * through the abort handler or the tool's finish. BoundTool remembers which tool was subscribed
 * to, so the exit can unsubscribe from it even when it is no longer the active one.
 */
#include "Source/Brackenfold/FSMStates/BFFSMMirrorState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/FSMStates/BFFSMTransformClickContext.h"
#include "Source/Brackenfold/Tools/BFMirrorTool.h"

void UBFFSMMirrorState::BeforeActive()
{
	Super::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// A null result means no new tool was begun; the one already active keeps its points and is
	// not started again.
	const bool bNewTool = Tools->BeginUsingTool(UBFMirrorTool::StaticClass(), FText()) != nullptr;
	// Has to follow BeginUsingTool, since the binding looks up the active tool to subscribe to its
	// finish.
	BindInputs();
	if (bNewTool)
	{
		const ABFPlayerControllerV2* Controller = GetBFPlayerController();
		Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
	}
}

void UBFFSMMirrorState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMMirrorState::BindInputs()
{
	Super::BindInputs();
	if (UInputComponent* Input = GetInputComponent())
	{
		using namespace BFInputActions;
		Input->BindAction(SelectExclusive, IE_Pressed, this, &ThisClass::HandleClick);
		Input->BindAction(AbortAction, IE_Released, this, &ThisClass::HandleAbort);
		Input->BindAction(EscapeAction, IE_Released, this, &ThisClass::HandleAbort);
	}
	if (UBFMirrorTool* Tool = GetMirrorTool())
	{
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &ThisClass::HandleToolFinished);
		BoundTool = Tool;
	}
}

void UBFFSMMirrorState::UnbindInputs()
{
	Super::UnbindInputs();
	// The weak pointer gives null once the tool is gone, and then there is nothing to unsubscribe
	// from.
	if (UBFMirrorTool* Tool = BoundTool.Get())
	{
		Tool->OnToolFinished.RemoveAll(this);
	}
	BoundTool.Reset();
}

UBFMirrorTool* UBFFSMMirrorState::GetMirrorTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFMirrorTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMMirrorState::HandleClick()
{
	UBFMirrorTool* Tool = GetMirrorTool();
	if (Tool == nullptr)
	{
		return;
	}
	const FBFCursorContext Context = BFFSMTransformClickContext::Make(*this);
	// The first click finds the tool idle and sets the first point, the next one sets the second.
	// In other phases a click is ignored.
	if (Tool->IsIdle())
	{
		Tool->SetFirstPoint(Context);
	}
	else if (Tool->IsFirstPointSet())
	{
		Tool->SetSecondPoint(Context);
	}
}

void UBFFSMMirrorState::HandleAbort()
{
	if (UBFMirrorTool* Tool = GetMirrorTool())
	{
		Tool->BackOut();
	}
	// Outside the null check, so Escape leaves the state even when no mirror tool is active.
	ReturnFromChildState(nullptr);
}

void UBFFSMMirrorState::HandleToolFinished() { ReturnFromChildState(nullptr); }

IMPLEMENT_CLASS(UBFFSMMirrorState, "/Script/Brackenfold")
{
}

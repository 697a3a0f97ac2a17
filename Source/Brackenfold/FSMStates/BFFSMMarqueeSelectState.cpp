/*
 * Runs the marquee tool for one drag. Entry makes the tool active, gives it the selection mode and
 * the press position from the user data, binds the inputs and starts it; exit leaves the tool's
 * end and the removal of the bindings to BFFSMToolStateEnd. Releasing a select button, abort and
 * Escape share one handler, so each of them simply returns to the parent. The Shift and zoom
 * handlers act on the active marquee tool and do nothing without one.
 */
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMToolStateEnd.h"
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"

void UBFFSMMarqueeSelectState::BeforeActive()
{
	// Calls the entry of UBaseUIFSMState directly and so passes over that of UBFFSMToolState; the
	// tool and the bindings are set up here instead.
	UBaseUIFSMState::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->BeginUsingTool(UBFMarqueeSelectTool::StaticClass(), FText());
	// The cast gives null for absent user data or data of another class; the marquee then starts
	// from a default cursor context with mode 0.
	const auto* Data = Cast<UBFFSMMarqueeSelectStateUserData>(UserData.Get());
	const FBFCursorContext Press = Data != nullptr ? Data->CursorContext : FBFCursorContext();
	if (UBFMarqueeSelectTool* Tool = GetMarqueeTool())
	{
		Tool->SelectionMode = Data != nullptr ? Data->SelectionMode : 0;
	}
	if (UInputComponent* Input = GetInputComponent())
	{
		using namespace BFInputActions;
		for (const FName Action : {SelectExclusive, SelectAdditive, SelectToggle, AbortAction, EscapeAction})
		{
			Input->BindAction(Action, IE_Released, this, &ThisClass::HandleReturnToParent);
		}
		Input->BindAction(Shift, IE_Pressed, this, &ThisClass::HandleShiftPressed);
		Input->BindAction(Shift, IE_Released, this, &ThisClass::HandleShiftReleased);
		Input->BindAction(ZoomSelected, IE_Pressed, this, &ThisClass::HandleZoomPressed);
		Input->BindAction(ZoomSelected, IE_Released, this, &ThisClass::HandleZoomReleased);
	}
	// Started last, so the selection mode and the bindings are in place when the tool begins.
	Tools->StartActiveTool(Press);
}

void UBFFSMMarqueeSelectState::AfterInactive()
{
	UBaseUIFSMState::AfterInactive();
	BFFSMToolStateEnd::EndToolAndBindings(*this);
}

UBFMarqueeSelectTool* UBFFSMMarqueeSelectState::GetMarqueeTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFMarqueeSelectTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMMarqueeSelectState::HandleShiftPressed()
{
	if (UBFMarqueeSelectTool* Tool = GetMarqueeTool())
	{
		Tool->SetSelectionMode(1);
	}
}

void UBFFSMMarqueeSelectState::HandleShiftReleased()
{
	if (UBFMarqueeSelectTool* Tool = GetMarqueeTool())
	{
		Tool->SetSelectionMode(0);
	}
}

void UBFFSMMarqueeSelectState::HandleZoomPressed()
{
	UBFMarqueeSelectTool* Tool = GetMarqueeTool();
	if (Tool == nullptr)
	{
		return;
	}
	// From here until the key is released the marquee zooms instead of selecting. Both the driver
	// and the product selection are dropped at the press, not at the end of the drag.
	Tool->bIsZoomMarquee = true;
	if (UBFSelectionData* Selection = Tool->GetSelectionData())
	{
		Selection->ClearDriverSelection();
		Selection->ClearProductSelection();
	}
}

void UBFFSMMarqueeSelectState::HandleZoomReleased()
{
	if (UBFMarqueeSelectTool* Tool = GetMarqueeTool())
	{
		// Only the flag goes back: a key released before the button gives a selecting marquee
		// again, but the selection cleared at the press is not restored.
		Tool->bIsZoomMarquee = false;
	}
}

IMPLEMENT_CLASS(UBFFSMMarqueeSelectState, "/Script/Brackenfold")
{
}

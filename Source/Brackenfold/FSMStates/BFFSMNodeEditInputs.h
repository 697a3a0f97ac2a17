// BFFSMNodeEditInputs: what the point edit and split states bind, for the tool class they run:
// the click (on press or on release), the back-out, Tab through the candidates under the cursor,
// the length input and Enter, and the return to the parent when the tool finishes. A binding does
// nothing while another tool is active.
#pragma once

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

namespace BFFSMNodeEditInputs
{
template <typename ToolType> ToolType* GetActiveTool(UBFFSMBaseWorkspaceState* State)
{
	UBFToolsManagerComponent* Tools = State->GetToolsManager();
	return Tools != nullptr ? Cast<ToolType>(Tools->ActiveTool.Get()) : nullptr;
}

template <typename ToolType, typename ActionType>
FInputActionHandlerSignature ForTool(UBFFSMBaseWorkspaceState* State, const char* ContextName, ActionType Action)
{
	return FInputActionHandlerSignature::CreateWeakLambda(State, [State, ContextName, Action]() {
		const FBFEventContext Context(ContextName);
		if (ToolType* Tool = GetActiveTool<ToolType>(State))
		{
			Action(*Tool);
		}
	});
}

template <typename ToolType> void Bind(UBFFSMBaseWorkspaceState* State, EInputEvent ClickEvent)
{
	using namespace BFInputActions;
	if (UInputComponent* Input = State->GetInputComponent())
	{
		Input->BindAction(SelectExclusive, ClickEvent, ForTool<ToolType>(State, "CommitEdit", [](ToolType& Tool) { Tool.CommitEdit(); }));
		for (const FName& Abort : {AbortAction, EscapeAction})
		{
			Input->BindAction(Abort, IE_Released, ForTool<ToolType>(State, "BackOut", [](ToolType& Tool) { Tool.BackOut(); }));
		}
		Input->BindAction(Tab, IE_Pressed, ForTool<ToolType>(State, "BumpAndRefreshProject", [](ToolType& Tool) { Tool.BumpAndRefreshProject(); }));
		Input->BindAction(
			ToggleConstraintMode, IE_Released, ForTool<ToolType>(State, "ToggleLengthInput", [](ToolType& Tool) { Tool.ToggleLengthInput(); }));
		Input->BindAction(Enter, IE_Released, ForTool<ToolType>(State, "CommitTypedLength", [](ToolType& Tool) { Tool.CommitTypedLength(); }));
	}
	if (ToolType* Tool = GetActiveTool<ToolType>(State))
	{
		Tool->OnToolFinished.RemoveAll(State);
		Tool->OnToolFinished.AddUObject(State, &UBaseUIFSMState::HandleReturnToParent);
	}
}

// The state's return on the tool's finish.
template <typename ToolType> void UnbindToolFinished(UBFFSMBaseWorkspaceState* State)
{
	if (ToolType* Tool = GetActiveTool<ToolType>(State))
	{
		Tool->OnToolFinished.RemoveAll(State);
	}
}

// The common entry: the tool made active, the inputs bound, the tool started with the cursor.
void BeginTool(UBFFSMBaseWorkspaceState* State, UClass* ToolClass);
}

// What the rotate and scale states share, for either tool: the clicks that set the origin, the
// reference and the result, the abort that resumes typed input or backs out, and the bindings.
// The tool's traits name the two operations that differ.
#pragma once

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/FSMStates/BFFSMTransformClickContext.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

template <typename TraitsType> struct TBFFSMPivotTransformState
{
	using ToolType = typename TraitsType::ToolType;

	static ToolType* GetTool(UBaseUIFSMState& State)
	{
		UBFToolsManagerComponent* Tools = State.GetToolsManager();
		return Tools != nullptr ? Cast<ToolType>(Tools->ActiveTool.Get()) : nullptr;
	}

	static void Click(UBaseUIFSMState& State)
	{
		ToolType* Tool = GetTool(State);
		if (Tool == nullptr)
		{
			return;
		}
		if (Tool->IsIdle())
		{
			const FBFCursorContext Context = BFFSMTransformClickContext::Make(State);
			TraitsType::SetOrigin(*Tool, Context, Context.HasSnappedPoint());
		}
		else if (Tool->IsChoosingReference())
		{
			Tool->SetReferencePoint(BFFSMTransformClickContext::Make(State));
		}
		else if (Tool->IsTransforming())
		{
			Tool->FinishIfTransforming();
		}
		else
		{
			Tool->ResetTool();
			State.ReturnFromChildState(nullptr);
		}
	}

	static void Abort(UBaseUIFSMState& State)
	{
		ToolType* Tool = GetTool(State);
		if (Tool != nullptr && Tool->IsTransforming())
		{
			Tool->FinishIfTransforming();
			return;
		}
		if (Tool != nullptr)
		{
			Tool->BackOut();
		}
		State.ReturnFromChildState(nullptr);
	}

	static void ToggleInput(UBaseUIFSMState& State)
	{
		if (ToolType* Tool = GetTool(State))
		{
			TraitsType::ToggleInput(*Tool);
		}
	}

	static void Resume(UBaseUIFSMState& State)
	{
		if (ToolType* Tool = GetTool(State))
		{
			Tool->FinishIfTransforming();
		}
	}

	// The state's own rows of the input table; the click on ClickEvent.
	template <typename StateType> static void Bind(StateType& State, EInputEvent ClickEvent)
	{
		UInputComponent* Input = State.GetInputComponent();
		if (Input == nullptr)
		{
			return;
		}
		using namespace BFInputActions;
		Input->BindAction(SelectExclusive, ClickEvent, &State, &StateType::HandleClick);
		Input->BindAction(AbortAction, IE_Released, &State, &StateType::HandleAbort);
		Input->BindAction(EscapeAction, IE_Released, &State, &StateType::HandleAbort);
		Input->BindAction(ToggleConstraintMode, IE_Released, &State, &StateType::HandleToggleInput);
		Input->BindAction(Enter, IE_Released, &State, &StateType::HandleResume);
		Input->BindAction(Tab, IE_Released, &State, &StateType::HandleResume);
	}
};

#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingToolBinder.h"

#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"

#include <optional>
#include <utility>

namespace
{
struct FActionKey
{
	FName Action;
	EInputEvent Event;
};

// Each drawing input: the actions bound to it and the tool's operation it runs.
struct FDrawingInputKind
{
	EBFDrawingInput Input;
	std::vector<FActionKey> Keys;
	void (*Forward)(UBFBaseDrawingTool& Tool);
};

const FDrawingInputKind* FindKind(EBFDrawingInput Input)
{
	using namespace BFInputActions;
	static const FDrawingInputKind Kinds[] = {
		{EBFDrawingInput::Click, {{SelectExclusive, IE_Pressed}}, [](UBFBaseDrawingTool& Tool) { Tool.HandleClick(); }},
		{EBFDrawingInput::BackOut, {{AbortAction, IE_Released}, {EscapeAction, IE_Released}},
			[](UBFBaseDrawingTool& Tool) { Tool.BackOut(); }},
		{EBFDrawingInput::CycleSide, {{CycleAction, IE_Released}},
			[](UBFBaseDrawingTool& Tool) {
				if (auto* Spine = Cast<UBFSpineDrawingTool>(&Tool))
				{
					Spine->CycleSideMode();
				}
			}},
		{EBFDrawingInput::ToggleConstraint, {{ToggleConstraintMode, IE_Released}},
			[](UBFBaseDrawingTool& Tool) { Tool.ToggleConstraintMode(); }},
		{EBFDrawingInput::FinishConstraint, {{Enter, IE_Released}, {Tab, IE_Released}},
			[](UBFBaseDrawingTool& Tool) { Tool.FinishConstraintInput(); }},
		{EBFDrawingInput::AxisLock, {{ToggleAxisLock, IE_Released}}, [](UBFBaseDrawingTool& Tool) { Tool.ToggleAxisLock(); }},
	};
	for (const FDrawingInputKind& Kind : Kinds)
	{
		if (Kind.Input == Input)
		{
			return &Kind;
		}
	}
	return nullptr;
}
}

FBFDrawingToolBinder::FBFDrawingToolBinder(UClass* InToolClass, std::vector<FBFDrawingInputRow> InRows)
	: ToolClass(InToolClass)
	, Rows(std::move(InRows))
{
}

UBFBaseDrawingTool* FBFDrawingToolBinder::GetTool(UBFFSMBaseWorkspaceState* State) const
{
	UBFToolsManagerComponent* Tools = State != nullptr ? State->GetToolsManager() : nullptr;
	UBFTool* Active = Tools != nullptr ? Tools->ActiveTool.Get() : nullptr;
	return Active != nullptr && ToolClass != nullptr && Active->IsA(ToolClass) ? Cast<UBFBaseDrawingTool>(Active) : nullptr;
}

void FBFDrawingToolBinder::Enter(UBFFSMBaseWorkspaceState* State, const FText& DisplayText, const std::function<void()>& Configure)
{
	UBFToolsManagerComponent* Tools = State->GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	Tools->BeginUsingTool(ToolClass, DisplayText);
	if (Configure)
	{
		Configure();
	}
	State->BindInputs();
	const ABFPlayerControllerV2* Controller = State->GetBFPlayerController();
	Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
}

void FBFDrawingToolBinder::BindActions(UBFFSMBaseWorkspaceState* State) const
{
	UInputComponent* Input = State->GetInputComponent();
	if (Input == nullptr)
	{
		return;
	}
	for (const FBFDrawingInputRow& Row : Rows)
	{
		const FDrawingInputKind* Kind = FindKind(Row.Input);
		if (Kind == nullptr)
		{
			continue;
		}
		for (const FActionKey& Key : Kind->Keys)
		{
			// The binder lives in the state, so it outlives every binding the state owns.
			Input->BindAction(Key.Action, Key.Event,
				FInputActionHandlerSignature::CreateWeakLambda(State, [this, State, Which = Row.Input] { Run(State, Which); }));
		}
	}
}

void FBFDrawingToolBinder::Run(UBFFSMBaseWorkspaceState* State, EBFDrawingInput Input) const
{
	for (const FBFDrawingInputRow& Row : Rows)
	{
		if (Row.Input != Input)
		{
			continue;
		}
		std::optional<FBFEventContext> Context;
		if (!Row.Context.empty())
		{
			Context.emplace(Row.Context);
		}
		if (Row.Before && !Row.Before())
		{
			return;
		}
		const FDrawingInputKind* Kind = FindKind(Input);
		if (UBFBaseDrawingTool* Tool = GetTool(State); Tool != nullptr && Kind != nullptr)
		{
			Kind->Forward(*Tool);
		}
		return;
	}
}

void FBFDrawingToolBinder::UnbindToolEvents(const UObject* State, bool bRequestToo)
{
	UBFBaseDrawingTool* Tool = BoundTool.Get();
	if (Tool != nullptr)
	{
		Tool->OnToolFinished.RemoveAll(State);
		if (bRequestToo)
		{
			Tool->RequestNewDrawable.RemoveAll(State);
		}
	}
	if (bRequestToo)
	{
		BoundTool.Reset();
	}
}

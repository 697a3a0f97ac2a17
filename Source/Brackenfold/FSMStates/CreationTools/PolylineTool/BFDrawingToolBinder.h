// FBFDrawingToolBinder: the wiring that every drawing state shares. A state lists its inputs as a
// table (which tool operation, the event context it runs in, an optional guard); the binder binds
// each row's input actions to a handler that forwards to the active tool of the state's tool
// class, binds the tool's drawable request and finish to the state's own handlers once each, and
// lets them go again when the state unbinds.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include <functional>
#include <string>
#include <vector>

class FText;
class UBFFSMBaseWorkspaceState;
class UClass;

// A drawing input and the action(s) bound to it.
enum class EBFDrawingInput : uint8
{
	Click, // "SelectExclusive" pressed: HandleClick
	BackOut, // "AbortAction" and "EscapeAction" released: BackOut
	CycleSide, // "CycleAction" released: the spine tool's CycleSideMode
	ToggleConstraint, // "ToggleConstraintMode" released: ToggleConstraintMode
	FinishConstraint, // "Enter" and "Tab" released: FinishConstraintInput
	AxisLock, // "ToggleAxisLock" released: ToggleAxisLock
};

struct FBFDrawingInputRow
{
	EBFDrawingInput Input = EBFDrawingInput::Click;
	// The event context the handler runs in; none when empty.
	std::string Context;
	// Runs first, inside the context; the tool's operation follows only when it returns true.
	std::function<bool()> Before;
};

class FBFDrawingToolBinder
{
public:
	FBFDrawingToolBinder(UClass* InToolClass, std::vector<FBFDrawingInputRow> InRows);
	// The rows' guards hold the state they were written for.
	FBFDrawingToolBinder(const FBFDrawingToolBinder&) = delete;
	FBFDrawingToolBinder& operator=(const FBFDrawingToolBinder&) = delete;

	// The tools manager's active tool while it is of the state's tool class.
	UBFBaseDrawingTool* GetTool(UBFFSMBaseWorkspaceState* State) const;
	// The state's tool made active with the display text, then Configure (the state sets its tool
	// up), the state's inputs bound (its own BindInputs), the tool started at the last mouse
	// trace. Nothing without a tools manager.
	void Enter(UBFFSMBaseWorkspaceState* State, const FText& DisplayText, const std::function<void()>& Configure = {});
	// The rows' actions, in table order.
	void BindActions(UBFFSMBaseWorkspaceState* State) const;
	// What the row's action does, as if it had been pressed; nothing without that row.
	void Run(UBFFSMBaseWorkspaceState* State, EBFDrawingInput Input) const;

	// The tool's drawable request and finish, each bound once to the state's handlers.
	template <typename StateType>
	void BindToolEvents(StateType* State, void (StateType::*OnRequest)(FBFCursorContext), void (StateType::*OnFinished)())
	{
		UBFBaseDrawingTool* Tool = GetTool(State);
		if (Tool == nullptr)
		{
			return;
		}
		Tool->RequestNewDrawable.RemoveAll(State);
		Tool->OnToolFinished.RemoveAll(State);
		Tool->RequestNewDrawable.AddUObject(State, OnRequest);
		Tool->OnToolFinished.AddUObject(State, OnFinished);
		BoundTool = Tool;
	}
	// The state's bindings on the tool it bound last leave; with bRequestToo false only the
	// finish's, and the tool stays known.
	void UnbindToolEvents(const UObject* State, bool bRequestToo = true);

private:
	UClass* ToolClass = nullptr;
	std::vector<FBFDrawingInputRow> Rows;
	TWeakObjectPtr<UBFBaseDrawingTool> BoundTool;
};

/*
 * Completes the shared pivot state with the rotate tool's class and its origin call.
 */
#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Tools/BFRotateTool.h"

UClass* UBFFSMRotateState::GetToolClass() const { return UBFRotateTool::StaticClass(); }

void UBFFSMRotateState::SetOrigin(UBFPivotTransformTool& Tool, const FBFCursorContext& Context)
{
	// GetTool has matched the tool against GetToolClass, so the cast holds.
	static_cast<UBFRotateTool&>(Tool).SetRotationOrigin(Context, Context.HasSnappedPoint());
}

IMPLEMENT_CLASS(UBFFSMRotateState, "/Script/Brackenfold")
{
}

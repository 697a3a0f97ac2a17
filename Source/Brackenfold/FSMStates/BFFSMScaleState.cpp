/*
 * Completes the shared pivot state with the scale tool's class and its origin call.
 */
#include "Source/Brackenfold/FSMStates/BFFSMScaleState.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Tools/BFScaleTool.h"

UClass* UBFFSMScaleState::GetToolClass() const { return UBFScaleTool::StaticClass(); }

void UBFFSMScaleState::SetOrigin(UBFPivotTransformTool& Tool, const FBFCursorContext& Context)
{
	// As with rotation, GetToolClass vouches for the cast.
	static_cast<UBFScaleTool&>(Tool).SetScaleOrigin(Context, Context.HasSnappedPoint());
}

IMPLEMENT_CLASS(UBFFSMScaleState, "/Script/Brackenfold")
{
}

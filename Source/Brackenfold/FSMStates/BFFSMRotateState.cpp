#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/FSMStates/BFFSMPivotTransformState.h"
#include "Source/Brackenfold/Tools/BFRotateTool.h"

namespace
{
struct FRotateTraits
{
	using ToolType = UBFRotateTool;
	static void SetOrigin(ToolType& Tool, const FBFCursorContext& Context, bool bUseSnappedPoint) { Tool.SetRotationOrigin(Context, bUseSnappedPoint); }
	static void ToggleInput(ToolType& Tool) { Tool.ToggleAngleInput(); }
};
using FGesture = TBFFSMPivotTransformState<FRotateTraits>;
}

void UBFFSMRotateState::BeforeActive()
{
	Super::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// Back from a camera child the tool is still the active one and keeps its gesture.
	const bool bNewTool = Tools->BeginUsingTool(UBFRotateTool::StaticClass(), FText()) != nullptr;
	BindInputs();
	if (bNewTool)
	{
		const ABFPlayerControllerV2* Controller = GetBFPlayerController();
		Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
	}
}

void UBFFSMRotateState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMRotateState::BindInputs()
{
	Super::BindInputs();
	FGesture::Bind(*this, IE_Pressed);
	if (UBFRotateTool* Tool = FGesture::GetTool(*this))
	{
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &ThisClass::HandleToolFinished);
		BoundTool = Tool;
	}
}

void UBFFSMRotateState::UnbindInputs()
{
	Super::UnbindInputs();
	if (UBFRotateTool* Tool = BoundTool.Get())
	{
		Tool->OnToolFinished.RemoveAll(this);
	}
	BoundTool.Reset();
}

void UBFFSMRotateState::HandleClick() { FGesture::Click(*this); }

void UBFFSMRotateState::HandleAbort() { FGesture::Abort(*this); }

void UBFFSMRotateState::HandleToggleInput() { FGesture::ToggleInput(*this); }

void UBFFSMRotateState::HandleResume() { FGesture::Resume(*this); }

void UBFFSMRotateState::HandleToolFinished() { ReturnFromChildState(nullptr); }

IMPLEMENT_CLASS(UBFFSMRotateState, "/Script/Brackenfold")
{
}

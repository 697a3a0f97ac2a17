#include "Source/Brackenfold/FSMStates/BFFSMScaleState.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/FSMStates/BFFSMPivotTransformState.h"
#include "Source/Brackenfold/Tools/BFScaleTool.h"

namespace
{
struct FScaleTraits
{
	using ToolType = UBFScaleTool;
	static void SetOrigin(ToolType& Tool, const FBFCursorContext& Context, bool bUseSnappedPoint) { Tool.SetScaleOrigin(Context, bUseSnappedPoint); }
	static void ToggleInput(ToolType& Tool) { Tool.ToggleLengthInput(); }
};
using FGesture = TBFFSMPivotTransformState<FScaleTraits>;
}

void UBFFSMScaleState::BeforeActive()
{
	Super::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools == nullptr)
	{
		return;
	}
	// Back from a camera child the tool is still the active one and keeps its gesture.
	const bool bNewTool = Tools->BeginUsingTool(UBFScaleTool::StaticClass(), FText()) != nullptr;
	BindInputs();
	if (bNewTool)
	{
		const ABFPlayerControllerV2* Controller = GetBFPlayerController();
		Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
	}
}

void UBFFSMScaleState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMScaleState::BindInputs()
{
	Super::BindInputs();
	FGesture::Bind(*this, IE_Released);
	if (UBFScaleTool* Tool = FGesture::GetTool(*this))
	{
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &ThisClass::HandleToolFinished);
		BoundTool = Tool;
	}
}

void UBFFSMScaleState::UnbindInputs()
{
	Super::UnbindInputs();
	if (UBFScaleTool* Tool = BoundTool.Get())
	{
		Tool->OnToolFinished.RemoveAll(this);
	}
	BoundTool.Reset();
}

void UBFFSMScaleState::HandleClick() { FGesture::Click(*this); }

void UBFFSMScaleState::HandleAbort() { FGesture::Abort(*this); }

void UBFFSMScaleState::HandleToggleInput() { FGesture::ToggleInput(*this); }

void UBFFSMScaleState::HandleResume() { FGesture::Resume(*this); }

void UBFFSMScaleState::HandleToolFinished() { ReturnFromChildState(nullptr); }

IMPLEMENT_CLASS(UBFFSMScaleState, "/Script/Brackenfold")
{
}

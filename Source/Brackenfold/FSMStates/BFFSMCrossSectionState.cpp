/*
 * Keeps a cutting plane and its highlight as plain numbers and sends them to the cross section
 * tool once per update. Wheel steps change just the numbers: the push, the angle and the highlight
 * distance. Update then passes them on, lets the push and the highlight settle, and derives the
 * normal from the angle. The tool must be begun before the inputs are bound, because binding also
 * subscribes to the finish event of the active tool, which is the way back to the parent state.
 */
#include "Source/Brackenfold/FSMStates/BFFSMCrossSectionState.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Tools/BFCrossSectionTool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Compared with squared values below, so it stands for a size of 0.0001.
constexpr float SmallNumber = 1.e-8f;
constexpr float MaxHighlightDistance = 50.0f;

// (0, 1, 0) turned by the angle about the vertical axis (Rodrigues' rotation), of unit length.
FVector TurnedNormal(float AngleDegrees)
{
	const FVector Start(0.0, 1.0, 0.0);
	const FVector Axis(0.0, 0.0, 1.0);
	const double Radians = static_cast<double>(AngleDegrees) * std::numbers::pi / 180.0;
	const double Cos = std::cos(Radians);
	const double Sin = std::sin(Radians);
	// The start lies at right angles to the axis, so the last term is zero and the result is
	// (-sin, cos, 0). An angle of 0 gives (0, 1, 0) and 90 degrees gives (-1, 0, 0).
	FVector Turned = Start * Cos + FVector::CrossProduct(Axis, Start) * Sin + Axis * (FVector::DotProduct(Axis, Start) * (1.0 - Cos));
	const double SquaredLength = Turned.SizeSquared();
	// Takes out the rounding error of the sine and cosine; the tiny-length case is there to avoid
	// a division by zero.
	if (SquaredLength != 1.0)
	{
		Turned = SquaredLength < SmallNumber ? FVector::ZeroVector : Turned / std::sqrt(SquaredLength);
	}
	return Turned;
}
}

void UBFFSMCrossSectionState::BeforeActive()
{
	Super::BeforeActive();
	UBFToolsManagerComponent* Tools = GetToolsManager();
	if (Tools != nullptr)
	{
		Tools->BeginUsingTool(UBFCrossSectionTool::StaticClass(), NSLOCTEXT("Brackenfold", "CrossSectionTool", "View Cross Section"));
	}
	// Has to follow BeginUsingTool: BindInputs subscribes to the active tool's finish and would
	// find no cross section tool before it.
	BindInputs();
	if (Tools != nullptr)
	{
		ABFPlayerControllerV2* Controller = GetBFPlayerController();
		Tools->StartActiveTool(Controller != nullptr ? Controller->LastMouseTrace : FBFCursorContext());
	}
	// The origin and normal are reset but the angle is not. With an angle kept from an earlier
	// visit, the next update turns the normal again.
	PlaneOrigin = FVector::ZeroVector;
	PlaneNormal = FVector(0.0, 1.0, 0.0);
	if (UBFCrossSectionTool* Tool = GetCrossSectionTool())
	{
		Tool->SetPlaneNormal(PlaneNormal);
		Tool->SetPlaneOriginClamped(PlaneOrigin);
	}
}

void UBFFSMCrossSectionState::AfterInactive()
{
	Super::AfterInactive();
	UnbindInputs();
}

void UBFFSMCrossSectionState::Update(float DeltaSeconds)
{
	Super::Update(DeltaSeconds);
	const UBFTuneables* Tuneables = GetTuneables();
	const FBFCrossSectionSettings Settings = Tuneables != nullptr ? Tuneables->CrossSectionSettings : FBFCrossSectionSettings();
	UBFCrossSectionTool* Tool = GetCrossSectionTool();

	if (PlaneOffsetSpeed != 0.0f && Tool != nullptr)
	{
		// PlaneOrigin itself is not advanced, so the value acts as a distance from the rest
		// position and not as a speed: 30 puts the plane 30 units along its normal, however many
		// frames pass.
		Tool->SetPlaneOriginClamped(PlaneOrigin + PlaneNormal * static_cast<double>(PlaneOffsetSpeed));
	}
	if (PlaneOffsetSpeed * PlaneOffsetSpeed >= SmallNumber)
	{
		const float Step = DeltaSeconds * Settings.CrossSectionMoveDeceleration;
		// Shrinks by a fixed amount per second, and the bound at zero stops it from crossing to
		// the other side. With a deceleration of 10 and a frame of 0.1 seconds, 30 becomes 29 and
		// -30 becomes -29.
		PlaneOffsetSpeed = PlaneOffsetSpeed > 0.0f ? std::max(PlaneOffsetSpeed - Step, 0.0f) : std::min(PlaneOffsetSpeed + Step, 0.0f);
	}
	else
	{
		PlaneOffsetSpeed = 0.0f;
	}

	if (HighlightDistance != 0.0f && Tool != nullptr)
	{
		// Backward wheel steps can take the distance below zero; the tool gets its size without
		// the sign.
		Tool->SetIntersectionDistance(std::abs(HighlightDistance));
	}
	const float Rest = Settings.CrossSectionHighlightDefaultDistance;
	const float Rate = Settings.CrossSectionHighlightJitterDeceleration;
	if (Rate > 0.0f && (Rest - HighlightDistance) * (Rest - HighlightDistance) >= SmallNumber)
	{
		// Closes a share of the gap to the rest distance each frame. At a rate of 5 and 0.1
		// seconds the share is one half, so 30 with a rest of 10 becomes 20. The clamp makes a
		// long frame land on the rest distance instead of beyond it; a rate of zero or less goes
		// straight there.
		HighlightDistance += std::clamp(Rate * DeltaSeconds, 0.0f, 1.0f) * (Rest - HighlightDistance);
	}
	else
	{
		HighlightDistance = Rest;
	}
	HighlightDistance = std::min(HighlightDistance, MaxHighlightDistance);

	if (PlaneAngle != 0.0f)
	{
		// Turned from the fixed start by the whole angle, not from the last normal, so rounding
		// does not build up over frames.
		PlaneNormal = TurnedNormal(PlaneAngle);
		if (Tool != nullptr)
		{
			Tool->SetPlaneNormal(PlaneNormal);
		}
	}
}

void UBFFSMCrossSectionState::BindInputs()
{
	Super::BindInputs();
	if (UInputComponent* Input = GetInputComponent())
	{
		using namespace BFInputActions;
		Input->BindAction(ToggleBetweenCrossSection, IE_Pressed, this, &ThisClass::SetRotateMode, true);
		Input->BindAction(ToggleBetweenCrossSection, IE_Released, this, &ThisClass::SetRotateMode, false);
		for (const FName& Action : {CrossSectionToolShortcut, AbortAction, EscapeAction})
		{
			Input->BindAction(Action, IE_Released, this, &ThisClass::BackOut);
		}
	}
	if (UBFCrossSectionTool* Tool = GetCrossSectionTool())
	{
		// Removed before it is added, so binding twice still leaves one handler and one return to
		// the parent.
		Tool->OnToolFinished.RemoveAll(this);
		Tool->OnToolFinished.AddUObject(this, &UBaseUIFSMState::HandleReturnToParent);
	}
}

void UBFFSMCrossSectionState::UnbindInputs()
{
	Super::UnbindInputs();
	ClearInputBindings();
	if (UBFCrossSectionTool* Tool = GetCrossSectionTool())
	{
		Tool->OnToolFinished.RemoveAll(this);
	}
}

void UBFFSMCrossSectionState::HandleZoomCamera(float Amount)
{
	const UBFTuneables* Tuneables = GetTuneables();
	const FBFCrossSectionSettings Settings = Tuneables != nullptr ? Tuneables->CrossSectionSettings : FBFCrossSectionSettings();
	// The mode decides where a step goes: the angle stays as turned, while the push decays in
	// Update. The highlight takes its share in both modes.
	if (bRotateMode)
	{
		PlaneAngle += Amount * Settings.CrossSectionRotateAcceleration;
	}
	else
	{
		PlaneOffsetSpeed += Amount * Settings.CrossSectionMoveAcceleration;
	}
	HighlightDistance += Amount * Settings.CrossSectionHighlightJitterAcceleration;
}

UBFCrossSectionTool* UBFFSMCrossSectionState::GetCrossSectionTool()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	return Tools != nullptr ? Cast<UBFCrossSectionTool>(Tools->ActiveTool.Get()) : nullptr;
}

void UBFFSMCrossSectionState::BackOut()
{
	if (UBFCrossSectionTool* Tool = GetCrossSectionTool())
	{
		// The state does not leave by itself here; its return hangs on the tool's finish event
		// bound in BindInputs.
		Tool->BackOut();
	}
}

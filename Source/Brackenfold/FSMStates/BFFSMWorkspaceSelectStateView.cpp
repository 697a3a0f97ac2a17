// The select state's camera and focus handlers: zoom to the selection, the double-click focus, the
// camera history and the page's product selection.
#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Moves the camera and the focus in answer to the user. Zooming tries the selection's bounds, then
// the focused object's, then the default view, and records a framed view in the pawn's history. A
// double click first looks for something to focus; if there is none, it tests the mouse ray
// against the focused bounds and backs out of the focus when the click fell outside them. The
// handlers fetch the objects they need on each call and return early when one is missing.
bool IsEmpty(const FBox& Box)
{
	// Measures the diagonal, so a flat box with some width still counts as filled. Written as a
	// negated comparison so that a NaN size also counts as empty.
	return !((Box.Max - Box.Min).Size() > 1e-8);
}

// Slabs: a ray that starts inside the box hits it.
bool RayHitsBox(const FVector& Origin, const FVector& Direction, const FBox& Box)
{
	// Starting at zero limits the test to what lies ahead. Looking along +X from 0, a box from 2
	// to 5 gives the range 2 to 5, a hit; a box from -5 to -2 pulls Far down to -2, below Near, a
	// miss.
	double Near = 0.0;
	double Far = std::numeric_limits<double>::max();
	const double Origins[3] = {Origin.X, Origin.Y, Origin.Z};
	const double Directions[3] = {Direction.X, Direction.Y, Direction.Z};
	const double Mins[3] = {Box.Min.X, Box.Min.Y, Box.Min.Z};
	const double Maxs[3] = {Box.Max.X, Box.Max.Y, Box.Max.Z};
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		// The ray runs parallel to this pair of planes, and dividing would blow up. It can only
		// hit if its origin already lies between them, and then this axis sets no limit.
		if (std::abs(Directions[Axis]) < 1e-12)
		{
			if (Origins[Axis] < Mins[Axis] || Origins[Axis] > Maxs[Axis])
			{
				return false;
			}
			continue;
		}
		double T0 = (Mins[Axis] - Origins[Axis]) / Directions[Axis];
		double T1 = (Maxs[Axis] - Origins[Axis]) / Directions[Axis];
		// A ray in the negative direction meets the far plane first. From 10 with direction -1, a
		// box from 2 to 5 gives 8 and 5, which are swapped to enter at 5 and leave at 8.
		if (T0 > T1)
		{
			std::swap(T0, T1);
		}
		Near = std::max(Near, T0);
		Far = std::min(Far, T1);
		// Once the latest entry lies past the earliest exit, no point is inside all slabs. Equal
		// values pass, so grazing an edge counts as a hit.
		if (Near > Far)
		{
			return false;
		}
	}
	return true;
}

// The pawn framed on the box: over its centre from the current height in an orthographic view,
// back along the view direction far enough to see it in perspective.
void FrameBox(ABFCameraPawn& Pawn, const FBox& Box, int32 Width, int32 Height)
{
	// The size checks also keep the division below from hitting zero.
	if (IsEmpty(Box) || Width <= 0 || Height <= 0)
	{
		return;
	}
	// Long side over short side plus a five percent margin, so it is at least 1.05 in either
	// orientation. A 1600 by 800 viewport gives 2 * 1.05 = 2.1.
	const float Aspect = static_cast<float>(std::max(Width, Height)) / static_cast<float>(std::min(Width, Height)) * 1.05f;
	UCameraComponent* Camera = Pawn.CameraComponent;
	const FVector Center = Box.GetCenter();
	if (Camera != nullptr && Camera->ProjectionMode == ECameraProjectionMode::Orthographic)
	{
		const USceneComponent* Root = Pawn.GetRootComponent();
		// Only X and Y move to the box; the pawn keeps its height, as an orthographic view is
		// scaled by its width and not by distance.
		Pawn.SetActorLocation(FVector(Center.X, Center.Y, Root != nullptr ? Root->GetComponentLocation().Z : 0.0));
		const FVector Size = Box.Max - Box.Min;
		// The floor of 1000 keeps small objects from filling the view. A box whose longest side is
		// 400 still gets 1000, which at an aspect of 2.1 makes a width of 2100.
		Camera->SetOrthoWidth(static_cast<float>(std::max({Size.X, Size.Y, Size.Z, 1000.0})) * Aspect);
		return;
	}
	FVector Forward = Camera != nullptr ? Camera->GetForwardVector() : FVector::ZeroVector;
	// A near-zero vector stays zero instead of being normalized. Without a camera, Forward is
	// therefore zero and the pawn ends up at the box's centre.
	Forward = Forward.SizeSquared() < 1e-8 ? FVector::ZeroVector : Forward.GetSafeNormal();
	FBFProjectCameraViews Views;
	Pawn.GetCameraViews(Views);
	// Half the diagonal, the radius of the sphere around the box, so the distance holds from
	// whatever direction the camera looks.
	const float Radius = static_cast<float>((Box.Max - Center).Size());
	const float HalfAngle = static_cast<float>(Views.CameraSettings.FOV * 0.5f * (static_cast<float>(M_PI) / 180.0f));
	// With a field of view of 90 degrees the half angle is 45 and its tangent 1, so a radius of
	// 500 and an aspect of 2.1 give a distance of 1050.
	const float Distance = Radius / std::tan(HalfAngle) * Aspect;
	Pawn.SetActorLocation(Center - Forward * static_cast<double>(Distance));
}
}

void UBFFSMWorkspaceSelectState::HandleZoomSelected()
{
	// The tool itself is not used below; zooming is simply limited to the time when a select tool
	// is active.
	if (GetActiveSelectTool() == nullptr)
	{
		return;
	}
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	ABFPlayerControllerV2* Controller = GetBFPlayerController();
	if (Pawn == nullptr || Controller == nullptr)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	int32 Width = 0;
	int32 Height = 0;
	Controller->GetViewportSize(Width, Height);
	UBFToolsManagerComponent* Tools = GetToolsManager();
	UBFProjectData* Project = GetProjectData();
	// Bounds are tried from the narrowest to the widest: the selection, then whatever has the
	// focus.
	FBox Box = UBFSelectTool::GetSelectionBounds(Tools, Project);
	if (IsEmpty(Box))
	{
		Box = UBFSelectTool::GetFocusedBounds(Tools, Project);
	}
	if (IsEmpty(Box))
	{
		const UCameraComponent* Camera = Pawn->CameraComponent;
		const UBFTuneables* Tuneables = GetTuneables();
		// With nothing to frame, the default view is restored, but an orthographic camera is left
		// as it is. This path returns without adding to the camera history.
		if ((Camera == nullptr || Camera->ProjectionMode != ECameraProjectionMode::Orthographic) && Tuneables != nullptr)
		{
			Pawn->SetCameraViews(Tuneables->DefaultCameraSettings);
		}
		return;
	}
	FrameBox(*Pawn, Box, Width, Height);
	// Added after framing, so the entry holds the new view. HandleUndoViewport pops from the same
	// history.
	Pawn->AddToCameraHistory();
}

// Picks what a double click should focus, or null when nothing fits. A hovered key gives its
// sub-object or main object directly; a wall face key is resolved through its parents, one step
// deeper than the present focus.
UBFFocusableDataObject* UBFFSMWorkspaceSelectState::FindDoubleClickFocusTarget()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	const UBFSelectionData* Selection = Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
	UBFFocusManager* FocusManager = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (Selection == nullptr || FocusManager == nullptr || Project == nullptr)
	{
		return nullptr;
	}
	FBFSelectionKey Key;
	if (Selection->GetFirstHoveredKey(Key))
	{
		// The more specific sub-object is preferred. If it is not focusable or no longer valid,
		// the main object is tried, and the result is null when that cannot take the focus either.
		auto* Sub = Cast<UBFFocusableDataObject>(Key.SubObject1.Get());
		if (Sub != nullptr && IsValid(Sub))
		{
			return Sub;
		}
		return Cast<UBFFocusableDataObject>(Key.MainObject.Get());
	}
	// Key is read although no hovered key was reported; only a key of the wall face type continues
	// to the parent walk.
	if (Key.KeyType != EBFSelectionKeyType::WallFace)
	{
		return nullptr;
	}
	const FBFFocusChain& Chain = FocusManager->GetFocusChain(Project);
	std::vector<UBFFocusableDataObject*> Deeper{Chain.GetRootFocus(Project)};
	// Walked backwards so that Deeper runs from the root inwards. Parents that cannot take the
	// focus are left out, as is one equal to the entry before it, such as the root itself.
	for (auto Entry = Key.ParentHierarchy.rbegin(); Entry != Key.ParentHierarchy.rend(); ++Entry)
	{
		auto* Focusable = Cast<UBFFocusableDataObject>(Entry->Get());
		if (Focusable != nullptr && Focusable != Deeper.back())
		{
			Deeper.push_back(Focusable);
		}
	}
	// Only the root was found, so there is nothing deeper to focus.
	if (Deeper.size() < 2)
	{
		return nullptr;
	}
	// The chain's length picks the next step. With a list of three, one chain entry selects index
	// 1 and two select index 2; a longer chain is held at index 2, the innermost object.
	return Deeper[std::min(Chain.Entries.size(), Deeper.size() - 1)];
}

void UBFFSMWorkspaceSelectState::HandleFocusDoubleClick()
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	UBFSelectionData* Selection = Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
	UBFFocusManager* FocusManager = GetFocusManager();
	UBFProjectData* Project = GetProjectData();
	if (Selection == nullptr || FocusManager == nullptr || Project == nullptr)
	{
		return;
	}
	if (UBFFocusableDataObject* Target = FindDoubleClickFocusTarget())
	{
		// The selection is cleared and the hover replayed only when the focus really changed,
		// since both were made under the old focus. A refused change still ends here and does not
		// back out.
		if (FocusManager->SetFocus(Project, Target))
		{
			Selection->ClearDriverSelection();
			Selection->ReplayLastHoverTrace(Project);
		}
		return;
	}
	FBFSelectionKey Hovered;
	// Something is hovered but cannot be focused, so the click was not on empty space and the
	// focus stays.
	if (Selection->GetFirstHoveredKey(Hovered))
	{
		return;
	}
	FBox Bounds;
	const ABFPlayerControllerV2* Controller = GetBFPlayerController();
	// The order of the tests matters: Bounds is used only after GetFocusedBounds has filled it,
	// and Controller only after its null test. If either is unavailable, the click is treated as
	// outside.
	if (FocusManager->GetFocusChain(Project).GetFocusedBounds(Project, Bounds) && Controller != nullptr
		&& RayHitsBox(Controller->LastMouseTrace.RayOrigin, Controller->LastMouseTrace.RayDirection, Bounds))
	{
		return;
	}
	// Reached when the double click hit neither a hovered object nor the focused bounds.
	FocusManager->BackOutFocus(Project);
}

void UBFFSMWorkspaceSelectState::HandleUndoViewport()
{
	ABFCameraPawn* Pawn = GetBFCameraPawn();
	if (Pawn == nullptr)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	Pawn->PopCameraHistory();
}

void UBFFSMWorkspaceSelectState::HandleSetProductKeysSelectedAndHovered(
	const TSet<FBFProductInstanceKey>& Selected, const TSet<FBFProductInstanceKey>& Hovered)
{
	UBFToolsManagerComponent* Tools = GetToolsManager();
	// With the feature off, the keys from the page are ignored and the present product selection
	// stays untouched.
	if (Tools != nullptr && Tools->SelectionData != nullptr && FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ProductSelection))
	{
		Tools->SelectionData->SetProductSelectionKeys(Selected, Hovered);
	}
}

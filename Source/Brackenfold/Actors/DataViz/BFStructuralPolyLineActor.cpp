/*
 * Sets up how structural polylines look and how high they lie. Component setup fixes the render
 * flags, the point rules and the first vertical offset, while each visibility change rewrites the
 * rule for unselected lines. The offset comes from GetStructuralOffset in both setup and level
 * following, so the two cannot disagree on how it is worked out.
 */
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineRenderFlags.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

void ABFStructuralPolyLineActor::SetupPolyLineComponent(UBFPolyLineRenderComponent* Component)
{
	Super::SetupPolyLineComponent(Component);
	if (Component == nullptr)
	{
		return;
	}
	BFPolyLineRenderFlags::DepthTestedUnselectedOnTopOtherwise(*Component);
	// Points appear only as feedback: an unselected line shows none, while a hovered or selected
	// one shows them whatever the component's default is.
	Component->OverrideSelectionStateToDrawPoints.Add(EBFSelectionState::Unselected, false);
	for (const EBFSelectionState State : {EBFSelectionState::Hovered, EBFSelectionState::Selected, EBFSelectionState::HoveredAndSelected})
	{
		Component->OverrideSelectionStateToDrawPoints.Add(State, true);
	}
	Component->VerticalOffset = GetStructuralOffset();
	// Hovered lines replace coinciding selected ones, selected lines replace plain ones.
	BindHoverPriority(Component);
}

void ABFStructuralPolyLineActor::HandleVisibilityStateChangedInternal(
	const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState)
{
	Super::HandleVisibilityStateChangedInternal(State, FocusState, bShownInFocusState);
	// In plan view a focused bay line shows only while hovered or selected.
	const bool bHideUnselectedLines = State.CameraMode == static_cast<int32>(EBFCameraMode::Plan) && !IsOnReferenceLevel();
	ForEachPolyLineComponent([bHideUnselectedLines](UBFPolyLineRenderComponent* Component) {
		if (Component == nullptr)
		{
			return;
		}
		// Emptied on every change so that the hiding rule does not outlive plan view. Without an
		// entry no state is overridden and the component's default applies again.
		Component->OverrideSelectionStateToDrawLines.Empty();
		if (bHideUnselectedLines)
		{
			Component->OverrideSelectionStateToDrawLines.Add(EBFSelectionState::Unselected, false);
		}
	});
}

void ABFStructuralPolyLineActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Passes a function instead of a number, so the offset can be worked out anew from the level's
	// current height.
	FollowLevelHeight([this] { return GetStructuralOffset(); });
}

float ABFStructuralPolyLineActor::GetStructuralOffset() const
{
	const UBFLevelData* Level = GetLevelData();
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneables(this);
	const bool bTopOfLevel = (static_cast<uint64>(GetPolyLineAttributes()) & static_cast<uint64>(EBFPolylineAttributes::TopOfLevel)) != 0;
	// Polylines without the TopOfLevel attribute stay at offset 0. The same value covers a missing
	// level or missing tuneables, so 0 does not prove that the line belongs at the bottom.
	if (!bTopOfLevel || Level == nullptr || Tuneables == nullptr)
	{
		return 0.0f;
	}
	// The pushback lifts the line just clear of the surface at that height, where the two would
	// flicker: a height of 300 and a pushback of 0.5 give 300.5.
	return Level->GetLevelHeight() + Tuneables->ZFightingPushback;
}

IMPLEMENT_CLASS(ABFStructuralPolyLineActor, "/Script/Brackenfold") {}

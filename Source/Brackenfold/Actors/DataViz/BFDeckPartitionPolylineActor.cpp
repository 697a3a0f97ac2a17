/*
 * Configures the line component of a deck partition and ties its height to the level. The offset
 * is applied once when the component is set up, then handed to FollowLevelHeight as a callable, so
 * a later evaluation reads the current height and pushback.
 */
#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineRenderFlags.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

void ABFDeckPartitionPolylineActor::SetupPolyLineComponent(UBFPolyLineRenderComponent* Component)
{
	Super::SetupPolyLineComponent(Component);
	// Set before the null check, so the focus rule holds even without a component.
	VisibleFocusStates = static_cast<uint8>(EBFFocusState::ImmediatelyFocused);
	if (Component == nullptr)
	{
		return;
	}
	BFPolyLineRenderFlags::DepthTestedUnselectedOnTopOtherwise(*Component);
	Component->OverrideSelectionStateToDrawPoints.Add(EBFSelectionState::Unselected, true);
	Component->OverrideSelectionStateToDrawLines.Add(EBFSelectionState::Unselected, true);
	Component->VerticalOffset = GetPartitionOffset();
	BindEdgeSelectionIds(Component);
}

void ABFDeckPartitionPolylineActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	FollowLevelHeight([this] { return GetPartitionOffset(); });
}

float ABFDeckPartitionPolylineActor::GetPartitionOffset() const
{
	const UBFLevelData* Level = GetLevelData();
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneables(this);
	// A level height of 300 with a pushback of 0.5 gives 300.5; a missing level or missing
	// tuneables gives 0.
	return Level != nullptr && Tuneables != nullptr ? Level->GetLevelHeight() + Tuneables->ZFightingPushback : 0.0f;
}

IMPLEMENT_CLASS(ABFDeckPartitionPolylineActor, "/Script/Brackenfold") {}

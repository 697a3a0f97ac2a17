#include "Source/Brackenfold/Actors/DataViz/BFSpaceDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFVisibilityLayers.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

UBFBaseDataObject* ABFSpaceDataActor::GetData() const { return SpaceData.Get(); }

void ABFSpaceDataActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState)
{
	bool bShown = bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers());
	// The spaces of a focused building hide behind its visible envelope.
	if (FocusState == EBFFocusState::DescendantOfFocused && BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::Envelope))
	{
		bShown = false;
	}
	SetDataVizVisibility(bShown, /*bUpdateContent=*/true);
}

IMPLEMENT_CLASS(ABFSpaceDataActor, "/Script/Brackenfold")
{
	Class.Property("SpaceData", &ThisClass::SpaceData);
	Class.Property("bShowDebugLines", &ThisClass::bShowDebugLines, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

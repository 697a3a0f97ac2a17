#include "Source/Brackenfold/Actors/DataViz/BFDeckRegionDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

UBFBaseDataObject* ABFDeckRegionDataActor::GetData() const { return DeckRegion.Get(); }

void ABFDeckRegionDataActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState /*FocusState*/, bool bShownInFocusState)
{
	const bool bShown = bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers());
	bDataVizVisible = bShown;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(bShown, /*bPropagateToChildren=*/true);
	}
	bShown ? (void)ShowContent() : HideContent();
	ForEachPolyLineComponent([](UBFPolyLineRenderComponent* Component) {
		Component->bDefaultDrawLines = true;
		Component->bDefaultDrawPoints = true;
		Component->RenderFlagsOverride = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest);
	});
}

IMPLEMENT_CLASS(ABFDeckRegionDataActor, "/Script/Brackenfold")
{
	Class.Property("DeckRegion", &ThisClass::DeckRegion);
}

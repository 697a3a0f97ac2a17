/*
 * Feeds the guide's polyline to the base class's line components and styles them in two stages.
 * SetupPolyLineComponent gives a component the theme's guide settings and its edge selection ids;
 * HandleVisibilityStateChangedInternal then switches visibility, depth testing and the unfocused
 * look as the layers or the focus change.
 */
#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineRenderFlags.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFFocusState.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

UBFBaseDataObject* ABFGuideActor::GetData() const { return Guide.Get(); }

UBFPolyLineData* ABFGuideActor::GetPolyLineFromData() const { return Guide.Get(); }

std::vector<FBFSegmentGroup> ABFGuideActor::GetSegmentsFromData() const { return {FBFSegmentGroup::CentreOfSpatialSegments(Guide.Get())}; }

void ABFGuideActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Assigned after the base's initialisation, so this value replaces any set there, and before
	// the content is first shown.
	VisibleFocusStates = static_cast<uint8>(EBFFocusState::ImmediatelyFocused);
	ShowContent();
}

void ABFGuideActor::SetupPolyLineComponent(UBFPolyLineRenderComponent* Component)
{
	Super::SetupPolyLineComponent(Component);
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	const FBFLineActorSettings* GuideStyle =
		Theme != nullptr ? Theme->VisibilityLayerToLineStyle.Find(EBFVisibilityLayerName::Guides) : nullptr;
	if (Component != nullptr && GuideStyle != nullptr)
	{
		// The whole settings structure is overwritten, so this has to follow the base's set-up.
		// Without a theme or a Guides entry the component keeps what the base gave it.
		Component->Settings = *GuideStyle;
	}
	BindEdgeSelectionIds(Component);
}

void ABFGuideActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState)
{
	const std::vector<EBFVisibilityLayerName> Layers = GetVisibilityLayers();
	// One visible layer among the guide's layers is enough, but the focus state must allow showing
	// as well.
	const bool bShown = bShownInFocusState && State.Layers.AnyVisible(Layers);
	SetDataVizVisibility(bShown, /*bUpdateContent=*/true);
	// A guide of another focus than the immediate one keeps to the unfocused look, depth-tested.
	const bool bFocused = FocusState == EBFFocusState::ImmediatelyFocused;
	// Both looks write the same five fields, so a component that changes focus carries nothing
	// over from its previous look. This runs for hidden guides too.
	ForEachPolyLineComponent([bFocused](UBFPolyLineRenderComponent* Component) {
		if (Component == nullptr)
		{
			return;
		}
		Component->RenderFlagsOverride = bFocused ? BFPolyLineRenderFlags::ToByte(EBFPrimitiveRenderFlags::DrawBaseNonDepthTested)
												  : BFPolyLineRenderFlags::ToByte(EBFPrimitiveRenderFlags::DrawWithDepthTest);
		Component->bUseUnfocusedLineColor = !bFocused;
		Component->bUseUnfocusedLineSize = !bFocused;
		Component->bAxisBasedColor = bFocused;
		Component->bDefaultDrawPoints = bFocused;
	});
}

IMPLEMENT_CLASS(ABFGuideActor, "/Script/Brackenfold") { Class.Property("Guide", &ThisClass::Guide); }

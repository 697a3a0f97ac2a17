#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"

UBFBaseDataObject* ABFReferenceUnderlayImageActor::GetData() const { return UnderlayImageData.Get(); }

void ABFReferenceUnderlayImageActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState /*FocusState*/, bool bShownInFocusState)
{
	const std::vector<EBFVisibilityLayerName> Layers = GetVisibilityLayers();
	const bool bVisible = bShownInFocusState && State.Layers.AnyVisible(Layers);
	SetDataVizVisibility(bVisible, /*bUpdateContent=*/true);
	if (SitePlaneMesh != nullptr)
	{
		SitePlaneMesh->SetVisibility(bVisible, /*bPropagateToChildren=*/true);
	}
}

std::vector<EBFVisibilityLayerName> ABFReferenceUnderlayImageActor::GetVisibilityLayers() const { return {VisibilityLayerName}; }

IMPLEMENT_CLASS(ABFReferenceUnderlayImageActor, "/Script/Brackenfold")
{
	Class.Property("UnderlayImageData", &ThisClass::UnderlayImageData);
	Class.Property("SitePlaneMesh", &ThisClass::SitePlaneMesh, CPF_InstancedReference | CPF_ExportObject);
	Class.Property("VisibilityLayerName", &ThisClass::VisibilityLayerName);
}

#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"

ABFReferenceUnderlayImageActor::ABFReferenceUnderlayImageActor()
{
	ImageComponent = CreateDefaultSubobject<UStaticMeshComponent>("ImageComponent");
	ImageComponent->SetupAttachment(DynamicMeshComponent);
}

void ABFReferenceUnderlayImageActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, int32 /*Unused*/, bool bEvaluate)
{
	const std::vector<EBFVisibilityLayerName> Layers = GetVisibilityLayers();
	const bool bVisible = bEvaluate && State.Layers.AnyVisible(Layers);
	SetDataVizVisibility(bVisible, /*bWithContent=*/true);
	if (ImageComponent != nullptr)
	{
		ImageComponent->SetVisibility(bVisible, /*bPropagateToChildren=*/true);
	}
}

std::vector<EBFVisibilityLayerName> ABFReferenceUnderlayImageActor::GetVisibilityLayers() const { return {VisibilityLayer}; }

void ABFReferenceUnderlayImageActor::SetDataVizVisibility(bool bVisible, bool bWithContent)
{
	bDataVizVisible = bVisible;
	if (DynamicMeshComponent != nullptr)
	{
		DynamicMeshComponent->SetVisibility(bVisible, bWithContent);
	}
}

IMPLEMENT_CLASS(ABFReferenceUnderlayImageActor, "/Script/Brackenfold")
{
	Class.Property("ImageComponent", &ThisClass::ImageComponent, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("VisibilityLayer", &ThisClass::VisibilityLayer);
}

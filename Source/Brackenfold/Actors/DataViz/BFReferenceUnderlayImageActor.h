// ABFReferenceUnderlayImageActor: draws an underlay image on its image component, shown while its
// one visibility layer is visible.
#pragma once

#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

#include <vector>

struct FBFVisibilityState;

class ABFReferenceUnderlayImageActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFReferenceUnderlayImageActor, ABFBaseDataVizActor)

public:
	ABFReferenceUnderlayImageActor();

	// Shown when evaluated and one of its layers is visible in the state, hidden otherwise;
	// the image component follows with its children. The second value plays no part.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, int32 Unused, bool bEvaluate);
	// The actor's own layer instead of its class's.
	std::vector<EBFVisibilityLayerName> GetVisibilityLayers() const;

	// The data-visualisation visibility: kept, and passed to the mesh (and its children with the
	// content).
	void SetDataVizVisibility(bool bVisible, bool bWithContent);
	bool IsDataVizVisible() const { return bDataVizVisible; }

	TObjectPtr<UStaticMeshComponent> ImageComponent;
	EBFVisibilityLayerName VisibilityLayer = EBFVisibilityLayerName::Undefined;

private:
	bool bDataVizVisible = true;
};

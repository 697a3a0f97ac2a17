// ABFReferenceUnderlayImageActor: draws an underlay image on its site plane mesh, shown while its one
// visibility layer is visible. The plane mesh is made in the actor's own set-up.
#pragma once

#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

#include <vector>

class UBFReferenceUnderlayImageData;

class ABFReferenceUnderlayImageActor : public ABFBaseDataVizActor
{
	DECLARE_CLASS(ABFReferenceUnderlayImageActor, ABFBaseDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	// Shown when shown in the focus state and one of its layers is visible in the state, hidden
	// otherwise; the plane mesh follows with its children.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	// The actor's own layer instead of its class's.
	std::vector<EBFVisibilityLayerName> GetVisibilityLayers() const override;

	TObjectPtr<UBFReferenceUnderlayImageData> UnderlayImageData;
	TObjectPtr<UStaticMeshComponent> SitePlaneMesh;
	EBFVisibilityLayerName VisibilityLayerName = EBFVisibilityLayerName::Undefined;
};

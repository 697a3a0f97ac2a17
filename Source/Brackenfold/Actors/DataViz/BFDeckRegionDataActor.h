// ABFDeckRegionDataActor: draws a deck region.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

class UBFBaseDataObject;
class UBFDeckRegion;
class UBFPolyLineRenderComponent;

class ABFDeckRegionDataActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFDeckRegionDataActor, ABFLineBasedDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	// Deck regions draw no polyline component.
	void SetupPolyLineComponent(UBFPolyLineRenderComponent* Component) override { (void)Component; }

	TObjectPtr<UBFDeckRegion> DeckRegion;
};

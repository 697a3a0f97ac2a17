// ABFDeckRegionDataActor: shows one deck region of a level's key plan as the direction arrow shared
// by every deck region, placed at the region's label location and turned along its panelisation
// direction.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

class UBFBaseDataObject;
class UBFDeckRegion;
class UBFPolyLineRenderComponent;
struct FBFSelectionKey;

class ABFDeckRegionDataActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFDeckRegionDataActor, ABFLineBasedDataVizActor)

public:
	void PostInitializeComponents() override;
	// Requests the one arrow mesh every deck region shares.
	void RebuildMesh() override;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	// Deck regions draw no polyline component.
	void SetupPolyLineComponent(UBFPolyLineRenderComponent* Component) override { (void)Component; }

	// The arrow at the region's label location, pointing along its panelisation direction.
	void UpdateDirectionArrow(UBFDeckRegion* Region);

	TObjectPtr<UBFDeckRegion> DeckRegion;

private:
	void HandleLevelSelectionStateChanged(const FBFSelectionKey& Key, EBFSelectionState State);
};

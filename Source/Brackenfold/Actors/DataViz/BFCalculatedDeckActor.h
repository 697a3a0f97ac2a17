// ABFCalculatedDeckActor: draws the decks calculated for a level.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

class ABFPlayerControllerV2;
class UBFBaseDataObject;
class UBFLevelData;

class ABFCalculatedDeckActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFCalculatedDeckActor, ABFLineBasedDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	// Decides which topping outlines the tick draws; leaves the actor's own visibility alone.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	TObjectPtr<UBFLevelData> LevelData;
	bool bDrawTopOutlines = false;
	bool bDrawBottomOutlines = false;
	bool bDrawAllToppings = false;

protected:
	TObjectPtr<ABFPlayerControllerV2> PlayerController;
};

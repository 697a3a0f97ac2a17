// ABFCalculatedDeckActor: draws the outlines of a level's structural toppings every frame, at their
// top face when the camera is at or above the level's top and at their bottom face when it is at or
// below it. Its own focus flags, not the level's hidden flag, keep decks of hidden levels away.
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
	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	// Decides which topping outlines the tick draws; leaves the actor's own visibility alone.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	ABFPlayerControllerV2* GetPlayerController();

	TObjectPtr<UBFLevelData> LevelData;
	bool bDrawTopOutlines = false;
	bool bDrawBottomOutlines = false;
	bool bDrawAllToppings = false;

protected:
	TObjectPtr<ABFPlayerControllerV2> PlayerController;
};

// ABFSpaceDataActor: draws a space.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

class UBFBaseDataObject;
class UBFSpaceData;

class ABFSpaceDataActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFSpaceDataActor, ABFLineBasedDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override { return nullptr; }
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override { return {}; }
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	TObjectPtr<UBFSpaceData> SpaceData;
	bool bShowDebugLines = false;
	// Set when the space left the key plan; the level actor destroys the actor once the space
	// meshes that replace it are drawn.
	bool bPendingDestroy = false;
};

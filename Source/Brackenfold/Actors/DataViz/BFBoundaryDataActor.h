// ABFBoundaryDataActor: draws a building boundary.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

class UBFBaseDataObject;
class UBFPolyLineData;

class ABFBoundaryDataActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFBoundaryDataActor, ABFLineBasedDataVizActor)

public:
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;
	// The segments of the boundary's spatial data, with the actor's sides and thickness.
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override;
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;

	// Height of the boundary's vertical edge lines while its level is not focused.
	float LineElevation = 0.0f;

	TObjectPtr<UBFPolyLineData> BoundaryPolyline;
};

// ABFBoundaryDataActor: shows the boundary polyline of a level's key plan as a band of fixed
// thickness at the level, and draws the polyline itself with vertical edges up to the level's top
// (the focused level) or to LineElevation (other levels).
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"

class UBFBaseDataObject;
class UBFNodeData;
class UBFPolyLineData;

class ABFBoundaryDataActor : public ABFLineBasedDataVizActor
{
	DECLARE_CLASS(ABFBoundaryDataActor, ABFLineBasedDataVizActor)

public:
	void PostInitializeComponents() override;
	// Requests the band of the boundary at the level's height.
	void RebuildMesh() override;
	UBFBaseDataObject* GetData() const override;
	UBFPolyLineData* GetPolyLineFromData() const override;
	// The segments of the boundary's spatial data, with the actor's sides and thickness.
	std::vector<FBFSegmentGroup> GetSegmentsFromData() const override;
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	void SetupPolyLineComponent(UBFPolyLineRenderComponent* Component) override;

	// The level's height, plus its floor thickness and 100 on the building's top level.
	void UpdateLineElevation();
	// The id the boundary mesh carries for the edge between the two nodes; 0 while it has none or
	// there is no application player controller to ask.
	uint16 LookupBoundaryEdgeSelectionId(UBFPolyLineData* PolyLine, UBFNodeData* First, UBFNodeData* Second) const;

	TObjectPtr<UBFPolyLineData> BoundaryPolyline;
	// Height of the boundary's vertical edge lines while its level is not focused.
	float LineElevation = 0.0f;

private:
	void HandleBuildingChanged(UBFBaseDataObject* Object);
	void HandlePolylineChanged(UBFBaseDataObject* Object);
};

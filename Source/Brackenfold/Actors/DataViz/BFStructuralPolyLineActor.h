// ABFStructuralPolyLineActor: draws a structural bay line; a top-of-level bay line is drawn at the
// level's height, just above it.
#pragma once

#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"

class ABFStructuralPolyLineActor : public ABFPolyLineActor
{
	DECLARE_CLASS(ABFStructuralPolyLineActor, ABFPolyLineActor)

public:
	// Depth-tested while unselected, on top otherwise; points only while hovered or selected.
	void SetupPolyLineComponent(UBFPolyLineRenderComponent* Component) override;
	// As a polyline; in plan view unselected lines are not drawn unless on a reference level.
	void HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState FocusState, bool bShownInFocusState) override;
	void PostInitializeComponents() override;

	// The level's height and the z-fighting pushback for a top-of-level line, else 0.
	float GetStructuralOffset() const;
};

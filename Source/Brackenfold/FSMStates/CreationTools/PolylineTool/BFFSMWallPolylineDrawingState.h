// UBFFSMWallPolylineDrawingState: the state that draws wall bays: the frame polyline state's hooks
// and role class, the walls' layer and the wall assembly type.
#pragma once

#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMFramePolylineDrawingState.h"

class UBFFSMWallPolylineDrawingState : public UBFFSMFramePolylineDrawingState
{
	DECLARE_CLASS(UBFFSMWallPolylineDrawingState, UBFFSMFramePolylineDrawingState)

public:
	void BeforeActive() override;
	std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const override;
};

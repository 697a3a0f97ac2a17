// UBFFSMWallPolylineDrawingState: the state that draws wall polylines: the frame polyline state's hooks and role class, the walls' layer.
#pragma once

#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMFramePolylineDrawingState.h"

class UBFFSMWallPolylineDrawingState : public UBFFSMFramePolylineDrawingState
{
	DECLARE_CLASS(UBFFSMWallPolylineDrawingState, UBFFSMFramePolylineDrawingState)

public:
	std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const override;
};

// UBFFSMFramePolylineDrawingState: the state that draws structural bay polylines. Each new
// polyline's role takes the assembly being drawn; an aborted drawing sets the bay heading from the
// polyline's first two nodes.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMBasePolylineDrawingState.h"

class UBFFSMFramePolylineDrawingState : public UBFFSMBasePolylineDrawingState
{
	DECLARE_CLASS(UBFFSMFramePolylineDrawingState, UBFFSMBasePolylineDrawingState)

public:
	UClass* GetPolylineRoleClass() const override;
	std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const override;
	// The unit direction from the first node to the second ((0, 1) when they coincide) becomes the
	// role's bay heading, reported as a change; nothing with fewer than two nodes.
	void OnAbortDrawing() override;
	// The polyline's structural bay role takes a copy of the drawing assembly.
	void OnPolylineCreated(UBFPolyLineData* NewPolyline) override;

protected:
	FBFProductAssembly CurrentDrawingAssembly;
};

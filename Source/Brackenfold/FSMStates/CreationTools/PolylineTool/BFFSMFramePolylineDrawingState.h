// UBFFSMFramePolylineDrawingState: the state that draws structural bay polylines of a frame
// assembly, entered with the assembly the page chose as user data. Each new polyline's role takes
// a copy of that assembly; an abort sets the bay heading from the polyline's first two nodes.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMBasePolylineDrawingState.h"

class UBFFSMFramePolylineDrawingState : public UBFFSMBasePolylineDrawingState
{
	DECLARE_CLASS(UBFFSMFramePolylineDrawingState, UBFFSMBasePolylineDrawingState)

public:
	UBFFSMFramePolylineDrawingState();

	void BeforeActive() override;
	// The base bindings, then the user data's assembly copied in, on every activation.
	void BindInputs() override;
	UClass* GetPolylineRoleClass() const override;
	std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const override;
	// The unit direction from the first node to the second ((0, 1) when they coincide) becomes the
	// role's bay heading, reported as a change; nothing with fewer than two nodes.
	void FinalizePolyline() override;
	// The polyline's structural bay role takes a copy of the drawing assembly.
	void InitializePolyline(UBFPolyLineData* NewPolyline) override;

	FBFProductAssembly CurrentDrawingAssembly;
};

// UBFFSMDeckPolylineDrawingState: the state that draws deck partition polylines.
#pragma once

#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMBasePolylineDrawingState.h"

class UBFFSMDeckPolylineDrawingState : public UBFFSMBasePolylineDrawingState
{
	DECLARE_CLASS(UBFFSMDeckPolylineDrawingState, UBFFSMBasePolylineDrawingState)

public:
	void BeforeActive() override;
	UClass* GetPolylineRoleClass() const override;
	std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const override;
};

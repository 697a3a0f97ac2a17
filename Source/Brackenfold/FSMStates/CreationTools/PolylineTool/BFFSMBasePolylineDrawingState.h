// UBFFSMBasePolylineDrawingState: the base of the states that draw structural polylines. It holds
// the polyline being drawn; each concrete state names its role class and the layers it shows (the
// base only reports that it was not told), and may act when a drawing is aborted or a polyline is
// made.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMCreationToolBase.h"

#include <vector>

class UBFPolyLineData;
class UClass;

class UBFFSMBasePolylineDrawingState : public UBFFSMCreationToolBase
{
	DECLARE_CLASS(UBFFSMBasePolylineDrawingState, UBFFSMCreationToolBase)

public:
	void Abort() override {}

	virtual UClass* GetPolylineRoleClass() const;
	virtual std::vector<EBFVisibilityLayerName> GetRelevantVisibilityLayers() const;
	// When the abort action is handled, before the drawing ends.
	virtual void OnAbortDrawing() {}
	// Right after the state made CurrentPolyline.
	virtual void OnPolylineCreated(UBFPolyLineData* NewPolyline) { (void)NewPolyline; }

protected:
	TObjectPtr<UBFPolyLineData> CurrentPolyline;
};

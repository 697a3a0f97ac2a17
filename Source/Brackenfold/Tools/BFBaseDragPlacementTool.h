// UBFBaseDragPlacementTool: the base of the tools that place something by dragging (stamp, partition, measure): the
// preview being placed and the drag gesture.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UBFBaseDataObject;
class UBFInferencePoint;
class UBFKeyPlanData;

class UBFBaseDragPlacementTool : public UBFTool
{
	DECLARE_CLASS(UBFBaseDragPlacementTool, UBFTool)

public:
	// Leaves the tool without placing anything.
	virtual void BackOut() {}
	// Records the step before a preview is made; false when a preview exists.
	virtual bool CreateDragPreview() { return false; }
	// The select button went down, then up.
	virtual void BeginDrag() {}
	virtual void EndDrag() {}

protected:
	TObjectPtr<UBFBaseDataObject> PreviewDataObject;
	TObjectPtr<UBFInferencePoint> BaseInferencePoint;
	TObjectPtr<UBFKeyPlanData> DragKeyPlan;
};

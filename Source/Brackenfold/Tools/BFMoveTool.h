// UBFMoveTool: moves, extrudes or copies the selection. Its plane rule comes with its behaviour; until then
// it works on the cursor's plane.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFNodeOffset.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"

#include <vector>

class UBFPolyLineData;

class UBFMoveTool : public UBFTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFMoveTool, UBFTool)

public:
	// Shows the tool as "Translate".
	void StartUsingTool(const FBFCursorContext& Context) override;
	// After an extrusion: the folded-edge clean-up of each polyline that selected keys name, with
	// its keys, polylines in the order they first appear; whether any node went.
	bool CleanUpFoldedEdges();
	// 0 idle, 1 awaiting the start, 2 moving.
	int32 ToolState = 0;

protected:
	std::vector<TObjectPtr<UBFPolyLineData>> InitialStateBackupForExtrusionOrCopy;
	TObjectPtr<UObject> InitialObjectOuterBackupForCopy;
	std::vector<TObjectPtr<UBFPolyLineData>> Copies;
	FBFNodeOffset FirstNodeOffset;
	FBFNodeOffset SecondNodeOffset;
	TObjectPtr<UBFPolyLineData> LengthMeasureData;
};

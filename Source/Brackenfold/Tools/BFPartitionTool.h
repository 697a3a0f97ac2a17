// UBFPartitionTool: draws a partition across a host line: frame, deck or wall partitions, as its state sets it up.
// Its plane rule comes with its behaviour; until then it works on the cursor's plane.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFAssemblyPlacingTool.h"
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"
#include "Source/Brackenfold/Tools/BFMeasureInput.h"

#include <optional>
#include <vector>

class UBFPolyLineData;

class UBFPartitionTool : public UBFBaseDragPlacementTool, public IBFAssemblyPlacingTool
{
	DECLARE_CLASS(UBFPartitionTool, UBFBaseDragPlacementTool)

public:
	// Shows the tool as "Draw Partition Wall".
	void StartUsingTool(const FBFCursorContext& Context) override;
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override { return RelevantVisibilityLayers; }
	std::optional<EBFAssemblyType> GetAssemblyType() const override { return PartitionKind; }

	// The kind of assembly partitioned; set by the state.
	std::optional<EBFAssemblyType> PartitionKind;
	// The state's own layer answer.
	std::vector<EBFVisibilityLayerName> RelevantVisibilityLayers;
	// Typed beside the left and right length widgets and the angle widget.
	FBFMeasureInput LeftLengthInput{false, 10000.0f};
	FBFMeasureInput RightLengthInput{false, 10000.0f};
	FBFMeasureInput AngleInput{false, 0.0f};

protected:
	TObjectPtr<UBFPolyLineData> LeftLengthMeasureData;
	TObjectPtr<UBFPolyLineData> RightLengthMeasureData;
	TObjectPtr<UBFPolyLineData> AngleMeasureData;
};

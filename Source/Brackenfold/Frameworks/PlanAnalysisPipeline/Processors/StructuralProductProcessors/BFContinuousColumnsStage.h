// FBFContinuousColumnsStage: a column that nothing interrupts at the top of its level continues
// into the column standing on it. Each stack of such columns becomes its topmost column, reaching
// down to the foot of the lowest and listing the other levels it spans; the columns below it, and
// the connectors that only joined them, leave their levels' pools and element indices. Worker
// stage, after the connectors, offsets and physical positions.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionPointNode.h"

#include <memory>
#include <vector>

class FBFStructuralProductsPipelineData;
struct FBFStructuralProductsWorkingData;

class FBFContinuousColumnsStage : public FBFPipelineStage
{
public:
	// One column point of a stack, lowest level first.
	struct FStackEntry
	{
		int32 LevelIndex = 0;
		std::shared_ptr<FBFElementPointNode> Node;
	};
	using FStack = std::vector<FStackEntry>;

	explicit FBFContinuousColumnsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	// The stacks of column points, each point in one stack only, from the levels' pairs.
	[[nodiscard]] std::vector<FStack> BuildStacks() const;

	FBFStructuralProductsPipelineData* Data = nullptr;
};

namespace BF::BuildingAnalysis
{
	// Merges the first column of the lower node (level LowerLevel) into the first column of the top
	// node (level TopLevel), which stays. Skipped, with a report, when either node has no column.
	// Returns whether it merged.
	bool MergeContinuousColumn(FBFStructuralProductsWorkingData& Working, int32 TopLevel, FBFElementPointNode& Top, int32 LowerLevel,
		FBFElementPointNode& Lower);
}

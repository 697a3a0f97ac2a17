// FBFLevelConnectorNodeContext: what meets at one point node of a level group's first level, as the
// level connector rules read it: the column, the structural walls and beams that end there, the
// beams and walls that pass through, and a six-bit code of which of them are present.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionPointNode.h"

#include <memory>
#include <vector>

class FBFPipelineErrorList;
struct FBFKeyPlanDataBlock;
struct FBFProductInstance;

struct FBFLevelConnectorNodeContext
{
	// Block: the group's first level's frames block, whose assemblies tell continuous and double
	// beams.
	FBFLevelConnectorNodeContext(std::shared_ptr<FBFElementPointNode> InNode, const std::vector<int32>& InLevelIndices,
		const FBFKeyPlanDataBlock& Block, FBFPipelineErrorList* InErrors);

	// Column 32, beams ending 16, beams through 8, structural walls ending 4, structural walls
	// through 2, bracing 1.
	[[nodiscard]] uint8 GetNodeCode() const;

	std::vector<int32> LevelIndices;
	std::shared_ptr<FBFElementPointNode> Node;
	// The last column member.
	FBFProductInstance* Column = nullptr;
	std::vector<FBFProductInstance*> StructuralWallMembers;
	std::vector<FBFProductInstance*> BeamMembers;
	std::vector<FBFProductInstance*> ContinuousBeamMembers;
	std::vector<FBFProductInstance*> DoubleBeamMembers;
	std::vector<FBFProductInstance*> BeamsThrough;
	std::vector<FBFProductInstance*> ContinuousBeamsThrough;
	std::vector<FBFProductInstance*> DoubleBeamsThrough;
	std::vector<FBFProductInstance*> StructuralWallsThrough;
	bool bHasColumn = false;
	bool bHasBeamMembers = false;
	bool bHasBeamsThrough = false;
	bool bHasStructuralWallMembers = false;
	bool bHasStructuralWallsThrough = false;
	bool bHasBracing = false;
	FBFPipelineErrorList* Errors = nullptr;
};

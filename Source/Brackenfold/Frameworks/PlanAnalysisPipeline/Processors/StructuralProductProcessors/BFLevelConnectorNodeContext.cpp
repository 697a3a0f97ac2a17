/*
 * Sorts the instances at a node into lists by role, once, in the constructor; the flags and
 * GetNodeCode just read the result. Ending and passing instances are sorted separately, so a beam
 * that stops at the node and one that runs through it set different bits. The instance pointers
 * are borrowed and have to outlive their use here, while the node is shared.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelConnectorNodeContext.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceServices.h"

namespace
{
	bool IsBeam(const FBFProductInstance& Instance)
	{
		return Instance.Role == EBFStructuralRole::PrimaryBeam || Instance.Role == EBFStructuralRole::SecondaryBeam;
	}
}

FBFLevelConnectorNodeContext::FBFLevelConnectorNodeContext(std::shared_ptr<FBFElementPointNode> InNode,
	const std::vector<int32>& InLevelIndices, const FBFKeyPlanDataBlock& Block, FBFPipelineErrorList* InErrors)
	: LevelIndices(InLevelIndices)
	, Node(std::move(InNode))
	, Errors(InErrors)
{
	// InNode has been moved from by now, so the loops read the member. The node must not be null.
	for (FBFProductInstance* Member : Node->EndInstances)
	{
		if (Member->Role == EBFStructuralRole::Column)
		{
			Column = Member;
		}
		else if (Member->Role == EBFStructuralRole::StructuralWall)
		{
			StructuralWallMembers.push_back(Member);
		}
		else if (IsBeam(*Member))
		{
			BeamMembers.push_back(Member);
			// Continuous and double are independent tests: a beam can be in both lists, and it
			// stays in BeamMembers either way.
			if (BF::BuildingAnalysis::IsInstanceContinuous(Block, *Member))
			{
				ContinuousBeamMembers.push_back(Member);
			}
			if (BF::BuildingAnalysis::IsInstanceDouble(Block, *Member))
			{
				DoubleBeamMembers.push_back(Member);
			}
		}
		else if (Member->Role == EBFStructuralRole::Bracing)
		{
			bHasBracing = true;
		}
	}
	// A column or bracing that merely passes the node is ignored here, so it sets no bit.
	for (FBFProductInstance* Touching : Node->PassingInstances)
	{
		if (Touching->Role == EBFStructuralRole::StructuralWall)
		{
			StructuralWallsThrough.push_back(Touching);
		}
		else if (IsBeam(*Touching))
		{
			BeamsThrough.push_back(Touching);
			if (BF::BuildingAnalysis::IsInstanceContinuous(Block, *Touching))
			{
				ContinuousBeamsThrough.push_back(Touching);
			}
			if (BF::BuildingAnalysis::IsInstanceDouble(Block, *Touching))
			{
				DoubleBeamsThrough.push_back(Touching);
			}
		}
	}
	bHasColumn = Column != nullptr;
	bHasBeamMembers = !BeamMembers.empty();
	bHasBeamsThrough = !BeamsThrough.empty();
	bHasStructuralWallMembers = !StructuralWallMembers.empty();
	bHasStructuralWallsThrough = !StructuralWallsThrough.empty();
}

uint8 FBFLevelConnectorNodeContext::GetNodeCode() const
{
	// A column with beams ending at it and nothing else gives 32 + 16 = 48; all six bits give 63,
	// which fits the uint8.
	return static_cast<uint8>((bHasColumn ? 32 : 0) | (bHasBeamMembers ? 16 : 0) | (bHasBeamsThrough ? 8 : 0)
		| (bHasStructuralWallMembers ? 4 : 0) | (bHasStructuralWallsThrough ? 2 : 0) | (bHasBracing ? 1 : 0));
}

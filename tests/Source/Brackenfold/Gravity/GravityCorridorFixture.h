// The gravity runs' test building: the structural corridor with its decks, fixed level ids (so the
// instance ids that derive from them are the same in every process) and the deck assembly of the
// library on every deck region.
//
// As drawn, the partitions end on the bays' outer edges (at x = 1000 on the south edge, at 700 and
// 1400 on the north edge), and the edge beams run on across those ends.
// StopPartitionsShortOfTheBayEdges moves those ends 10 into the bays, for runs that want the
// partitions clear of the edges.
#pragma once

#include "tests/Source/Brackenfold/Structure/StructuralCorridorFixture.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"

class FGravityCorridorFixture : public FStructuralCorridorFixture
{
protected:
	FGravityCorridorFixture()
	{
		AddDecks();
		GiveLevelsFixedIds();
		// A deck takes load pieces only with an assembly of the library, which has an id.
		for (UBFKeyPlanData* Plan : {KeyPlanA, KeyPlanB})
		{
			for (UBFDeckRegion* Region : Plan->DeckRegions)
			{
				Region->Assembly.AssemblyId = DeckAssemblyId;
			}
		}
	}

	static constexpr FGuid DeckAssemblyId = FGuid(0xDEC0A55Eu, 1u, 0u, 0u);

	// The spaces of both key plans, which load the floors below them.
	void RunSpaces()
	{
		UBFKeyPlanData* const Current = KeyPlan;
		for (UBFKeyPlanData* Plan : {KeyPlanA, KeyPlanB})
		{
			KeyPlan = Plan;
			RunPipeline<FBFSpacesPipelineManager>();
		}
		KeyPlan = Current;
	}

	// The partitions' ends on the bays' outer edges moved 10 into the bays, on both key plans.
	void StopPartitionsShortOfTheBayEdges()
	{
		for (const uint32 Offset : {0u, uint32(CopyOffset)})
		{
			for (const uint32 Number : {PartitionBelowNumber, PartitionLeftNumber, PartitionRightNumber})
			{
				UBFPolyLineData* Partition = Cast<UBFPolyLineData>(Project->FindObjectByGuid(CorridorId(Offset + Number)));
				for (UBFNodeData* Node : Partition->GetNodes())
				{
					const FVector2D At = Node->GetNodeCoords();
					if (At.Y == 0.0 || At.Y == 1200.0)
					{
						Node->SetNodeCoords(FVector2D(At.X, At.Y == 0.0 ? 10.0 : 1190.0));
					}
				}
			}
		}
		RunAllPipelineTasks();
	}
};

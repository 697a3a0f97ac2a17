// A copy of a level's frame results owns its product instances and a connection index that
// points into them, so the copy outlives whatever the source's next run does to its own.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"

#include <gtest/gtest.h>

using namespace GravityTest;
using enum EBFStructuralRole;

namespace
{
const FBox2D LevelBounds(FVector2D(-1000, -1000), FVector2D(1000, 1000));

void FillBlock(FBFKeyPlanDataBlock& Block)
{
	Block.ProductInstances.Reset(0);
	Block.ElementIndex.Reset(LevelBounds);
	for (const FBFProductInstance& Instance : {MakeInstance(Column, {FVector2D(0, 0)}),
			 MakeInstance(PrimaryBeam, {FVector2D(-300, 0.5), FVector2D(300, 0.5)}),
			 MakeInstance(StructuralWall, {FVector2D(0, 0), FVector2D(0, 400)})})
	{
		Block.ElementIndex.AddInstance(*Block.ProductInstances.Add(Instance));
	}
	Block.ElementIndex.CollectPassingInstances();
}

// Every instance the block's index reaches is the block's own pooled instance of that id.
void ExpectIndexInOwnPool(const FBFKeyPlanDataBlock& Block, const char* What)
{
	const std::vector<FBFProductInstance*> Found = Block.ElementIndex.QueryInstances(LevelBounds);
	EXPECT_EQ(Found.size(), 3u) << What;
	for (const FBFProductInstance* Instance : Found)
	{
		EXPECT_EQ(Block.ProductInstances.Get(Instance->InstanceId), Instance) << What;
	}
	for (const std::shared_ptr<FBFConnectionPointNode>& Node : Block.ElementIndex.PointNodes)
	{
		for (const std::vector<FBFProductInstance*>* List : {&Node->EndInstances, &Node->PassingInstances})
		{
			for (const FBFProductInstance* Instance : *List)
			{
				EXPECT_EQ(Block.ProductInstances.Get(Instance->InstanceId), Instance) << What;
			}
		}
	}
}
}

TEST(KeyPlanDataBlockCopyTest, CopiesPointIntoTheirOwnPoolAndOutliveTheSource)
{
	auto Source = std::make_unique<FBFKeyPlanDataBlock>();
	FillBlock(*Source);

	const FBFKeyPlanDataBlock Copied(*Source);
	FBFKeyPlanDataBlock Assigned;
	Assigned = *Source;
	ExpectIndexInOwnPool(Copied, "copy");
	ExpectIndexInOwnPool(Assigned, "assignment");
	EXPECT_NE(Copied.ElementIndex.PointNodes[0], Source->ElementIndex.PointNodes[0]);

	// The source's next run starts again from empty; the copies keep what they had.
	Source->ProductInstances.Reset(0);
	Source->ElementIndex.Reset(LevelBounds);
	FillBlock(*Source);
	Source.reset();
	ExpectIndexInOwnPool(Copied, "copy after the source is gone");
	ASSERT_TRUE(Assigned.ElementIndex.FindPointNode(FVector2D(0, 400)));
	EXPECT_EQ(Assigned.ElementIndex.FindPointNode(FVector2D(0, 400))->EndInstances[0]->Role, StructuralWall);

	// A move takes the pool and its index along.
	FBFKeyPlanDataBlock Moved;
	Moved = std::move(Assigned);
	ExpectIndexInOwnPool(Moved, "move");
	EXPECT_FALSE(Assigned.ProductInstances.HasChunks());
	EXPECT_TRUE(Assigned.ElementIndex.PointNodes.empty());
}

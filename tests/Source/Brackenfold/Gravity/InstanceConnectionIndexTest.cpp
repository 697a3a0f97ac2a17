// The connection index of a level: point nodes where instances end, instances passing through,
// wall base lines, the instance tree, edge instances, and copies that own their nodes.
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFEdgeInstances.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFInstanceConnectionIndex.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
// All points the tests use lie inside this box. The copy tests also query with it to get every
// instance of an index back.
const FBox2D LevelBounds(FVector2D(-1000.0, -1000.0), FVector2D(1000.0, 1000.0));

// Compares addresses, not ids or contents, so an equal instance stored elsewhere does not count as
// listed.
bool Lists(const std::vector<FBFProductInstance*>& Instances, const FBFProductInstance* Instance)
{
	return std::find(Instances.begin(), Instances.end(), Instance) != Instances.end();
}

// Looks the instance up by its id and then compares addresses. A copied pool holds the same ids at
// other addresses, so an id match alone would not tell the copy from its source.
bool LiesInPool(const FBFProductInstancePool& Pool, const FBFProductInstance* Instance)
{
	const FBFProductInstance* Pooled = Pool.Get(Instance->InstanceId);
	return Pooled == Instance;
}
}

TEST(InstanceConnectionIndexTest, BeamEndsShareAPointNodeWithinOneUnit)
{
	struct FCase
	{
		const char* Name;
		double Gap;
		// 1 when both beams share the node at the joint, 2 when the second beam gets a node of its
		// own there.
		size_t ExpectedNodesAtJoint;
	};
	// A gap of exactly 1 still shares the node, so the limit is inclusive.
	const FCase Cases[] = {{"1 unit apart", 1.0, 1}, {"0.9 apart", 0.9, 1}, {"1.5 apart", 1.5, 2}};
	for (const FCase& Case : Cases)
	{
		FTestLevel Level;
		FBFInstanceConnectionIndex Index(LevelBounds);
		FBFProductInstance* First = Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(100, 0)}));
		// The far ends at (0, 0) and (200, 0) are well away from the joint, so they give two nodes
		// whatever the gap is.
		FBFProductInstance* Second = Level.Add(MakeInstance(PrimaryBeam, {FVector2D(100 + Case.Gap, 0), FVector2D(200, 0)}));
		Index.AddInstance(*First);
		Index.AddInstance(*Second);
		// With the two far ends this makes 2 + 1 = 3 nodes for the gaps 1.0 and 0.9, and 2 + 2 = 4
		// for 1.5.
		EXPECT_EQ(Index.PointNodes.size(), 2 + Case.ExpectedNodesAtJoint) << Case.Name;
		const std::shared_ptr<FBFConnectionPointNode> Joint = Index.FindPointNode(FVector2D(100, 0));
		ASSERT_TRUE(Joint) << Case.Name;
		// A shared node keeps the point of the instance that made it. The second beam's end at
		// (101, 0) joins it without moving it, so the order of adding decides where the node lies.
		EXPECT_EQ(Joint->Point, FVector2D(100, 0)) << Case.Name;
		EXPECT_TRUE(Lists(Joint->EndInstances, First)) << Case.Name;
		EXPECT_EQ(Lists(Joint->EndInstances, Second), Case.ExpectedNodesAtJoint == 1) << Case.Name;
	}
}

TEST(InstanceConnectionIndexTest, BeamOverAColumnPassesThroughItsPointNode)
{
	FTestLevel Level;
	FBFInstanceConnectionIndex Index(LevelBounds);
	// The helper gives a column two positions, base and top, at one plan point. The node must
	// still list the column once.
	FBFProductInstance* ColumnInstance = Level.Add(MakeInstance(Column, {FVector2D(300, 0)}));
	// The beam runs 0.5 beside the column, within the one unit of reach, and both its ends are 300
	// away from it. It can therefore only pass through the column's node, not end there.
	FBFProductInstance* Beam = Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0.5), FVector2D(600, 0.5)}));
	Index.AddInstance(*ColumnInstance);
	Index.AddInstance(*Beam);
	Index.CollectPassingInstances();
	// The repeated call must not list the beam a second time; the exact comparison of
	// PassingInstances below would fail on a duplicate.
	Index.CollectPassingInstances();

	EXPECT_TRUE(Index.bPassingInstancesCollected);
	const std::shared_ptr<FBFConnectionPointNode> AtColumn = Index.FindPointNode(FVector2D(300, 0));
	ASSERT_TRUE(AtColumn);
	EXPECT_EQ(AtColumn->EndInstances, std::vector<FBFProductInstance*>{ColumnInstance});
	EXPECT_EQ(AtColumn->PassingInstances, std::vector<FBFProductInstance*>{Beam});
	// The beam's own end points list it as ending there, never as passing.
	const std::shared_ptr<FBFConnectionPointNode> BeamEnd = Index.FindPointNode(FVector2D(0, 0.5));
	ASSERT_TRUE(BeamEnd);
	EXPECT_TRUE(BeamEnd->PassingInstances.empty());
}

TEST(InstanceConnectionIndexTest, WallsShareABaseLineOnlyInTheSameDirection)
{
	struct FCase
	{
		const char* Name;
		FVector2D Start;
		FVector2D End;
		size_t ExpectedSegments;
	};
	// The ends are compared in order, start with start and end with end. The first case is 0.5 off
	// at each end and still shares the line, while swapped ends make a second line on the same
	// ground.
	const FCase Cases[] = {
		{"same direction", FVector2D(0.5, 0), FVector2D(400, 0.5), 1},
		{"opposite direction", FVector2D(400, 0), FVector2D(0, 0), 2},
		{"other line", FVector2D(0, 10), FVector2D(400, 10), 2},
	};
	for (const FCase& Case : Cases)
	{
		FTestLevel Level;
		FBFInstanceConnectionIndex Index(LevelBounds);
		FBFProductInstance* First = Level.Add(MakeInstance(Wall, {FVector2D(0, 0), FVector2D(400, 0)}));
		// The two walls have different roles, Wall and StructuralWall, and can still share one
		// base line.
		FBFProductInstance* Second = Level.Add(MakeInstance(StructuralWall, {Case.Start, Case.End}));
		Index.AddInstance(*First);
		Index.AddInstance(*Second);
		ASSERT_EQ(Index.WallSegmentNodes.size(), Case.ExpectedSegments) << Case.Name;
		// As with point nodes, the wall added first fixes the points of the line.
		EXPECT_EQ(Index.WallSegmentNodes[0]->Points, First->Get2DLogicalPositions()) << Case.Name;
		// A shared line holds both walls (3 - 1 = 2); with two lines the first holds its own wall
		// only (3 - 2 = 1).
		EXPECT_EQ(Index.WallSegmentNodes[0]->Instances.size(), 3 - Case.ExpectedSegments) << Case.Name;
	}
	// Beams get no base line.
	FTestLevel Level;
	FBFInstanceConnectionIndex Index(LevelBounds);
	Index.AddInstance(*Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(400, 0)})));
	EXPECT_TRUE(Index.WallSegmentNodes.empty());
}

TEST(InstanceConnectionIndexTest, InstanceTreeFindsABoxThatOnlyTouchesTheInstanceBox)
{
	FTestLevel Level;
	FBFInstanceConnectionIndex Index(LevelBounds);
	FBFProductInstance* Beam = Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(100, 0)}));
	Index.AddInstance(*Beam);
	// The instance's box is its extent grown by 1: (-1, -1) to (101, 1).
	EXPECT_EQ(Index.QueryInstances(FBox2D(FVector2D(101, 1), FVector2D(200, 50))), std::vector<FBFProductInstance*>{Beam});
	// The box above meets the instance's box in the single corner (101, 1) and counts as a hit.
	// Moved 0.01 to the right it no longer touches.
	EXPECT_TRUE(Index.QueryInstances(FBox2D(FVector2D(101.01, 1), FVector2D(200, 50))).empty());
}

TEST(InstanceConnectionIndexTest, EdgeInstancesAreFinalisedPooledAndRegistered)
{
	FBFStructuralProductPrecursor Precursor;
	Precursor.OwnerId = FGuid(1, 0, 0, 0);
	Precursor.ProductId = FGuid(2, 0, 0, 0);
	Precursor.Role = PrimaryBeam;
	Precursor.PrecursorIndex = 3;

	// This builds a plain value that is in no pool and no index; CreateEdgeInstance further down
	// also stores and registers what it makes.
	const FBFProductInstance Made = MakeEdgeInstance(Precursor, FVector2D(0, 0), FVector2D(0, 200));
	EXPECT_EQ(Made.Dimensionality.Value, 1u);
	EXPECT_EQ(Made.PrecursorIndex, 3);
	EXPECT_EQ(Made.GetLogicalPositions(), (std::vector<FVector>{FVector(0, 0, 0), FVector(0, 200, 0)}));
	EXPECT_EQ(Made.PhysicalPositions, Made.GetLogicalPositions());
	// The 200 long edge gives a direction of length 1.
	EXPECT_EQ(Made.ForwardVector, FVector(0, 1, 0));
	EXPECT_EQ(Made.UpVector, FVector(0, 0, 1));
	// An edge whose ends coincide has no direction. It must give the zero vector rather than the
	// result of a division by zero.
	EXPECT_EQ(MakeEdgeInstance(Precursor, FVector2D(5, 5), FVector2D(5, 5)).ForwardVector, FVector(0, 0, 0));

	FBFProductInstancePool Pool;
	FBFInstanceConnectionIndex Index(LevelBounds);
	std::vector<int32> FinalisedLevels;
	const FFinalizeProductInstance Finalize = [&FinalisedLevels](FBFProductInstance& Instance, int32 LevelIndex) {
		// The instance gets its id here, and LiesInPool later looks it up by that id, so the pool
		// has to file it under the id set in this callback.
		Instance.InstanceId = FGuid::NewGuid();
		FinalisedLevels.push_back(LevelIndex);
	};
	FBFProductInstance* Stored = CreateEdgeInstance(Precursor, 16, FVector2D(0, 0), FVector2D(0, 200), {Pool, Index, 2}, Finalize);
	ASSERT_NE(Stored, nullptr);
	// The precursor's index 3 is multiplied by the 16 passed in: 3 * 16 = 48. MakeEdgeInstance
	// above left it at 3.
	EXPECT_EQ(Stored->PrecursorIndex, 48);
	EXPECT_EQ(FinalisedLevels, std::vector<int32>{2});
	EXPECT_TRUE(LiesInPool(Pool, Stored));
	ASSERT_TRUE(Index.FindPointNode(FVector2D(0, 200)));
	EXPECT_EQ(Index.FindPointNode(FVector2D(0, 200))->EndInstances, std::vector<FBFProductInstance*>{Stored});
}

TEST(InstanceConnectionIndexTest, LevelEdgeInstancesAreKeyedByTheFirstListedLevel)
{
	std::vector<FBFProductInstancePool> Pools(4);
	// The vector fills itself with copies of one index. Each copy must own its nodes, or an edge
	// added on level 1 would also show up on level 2.
	std::vector<FBFInstanceConnectionIndex> Indexes(4, FBFInstanceConnectionIndex(LevelBounds));
	// Each call hands out a new id, so the instances of one edge differ in id from level to level.
	const FFinalizeProductInstance Finalize = [](FBFProductInstance& Instance, int32) { Instance.InstanceId = FGuid::NewGuid(); };
	FMultiLevelInstanceMap MultiLevel;
	const FEdgeProductRecord Record{FVector2D(0, 0), FVector2D(300, 0), FGuid(5, 0, 0, 0), FGuid(6, 0, 0, 0), 7, PrimaryBeam};

	// The levels are given as 3 then 1, out of numeric order, so that the first listed level can
	// be told from the lowest one.
	CreateLevelEdgeInstances(Record, {3, 1}, [&](int32 Level) { return FEdgeInstanceLevel{Pools[Level], Indexes[Level], Level}; }, Finalize, MultiLevel);

	ASSERT_EQ(Pools[3].GetOrderedStructIds().size(), 1u);
	ASSERT_EQ(Pools[1].GetOrderedStructIds().size(), 1u);
	EXPECT_FALSE(Pools[0].HasChunks());
	const FGuid OnLevel3 = Pools[3].GetOrderedStructIds()[0];
	const FGuid OnLevel1 = Pools[1].GetOrderedStructIds()[0];
	// One edge makes one entry, however many levels it is on. Its key is the id on level 3, and
	// its list names that instance too, in the order the levels were given.
	ASSERT_EQ(MultiLevel.Num(), 1);
	const std::vector<std::pair<int32, FGuid>>* Entry = MultiLevel.Find(OnLevel3);
	ASSERT_NE(Entry, nullptr);
	EXPECT_EQ(*Entry, (std::vector<std::pair<int32, FGuid>>{{3, OnLevel3}, {1, OnLevel1}}));
	// The record's index 7 is stored as it is, without a factor like the 16 in the test above.
	EXPECT_EQ(Pools[1].Get(OnLevel1)->PrecursorIndex, 7);
	EXPECT_EQ(Indexes[1].PointNodes.size(), 2u);
	EXPECT_TRUE(Indexes[2].PointNodes.empty());
}

// A copy of the index owns its nodes and trees: what is added to the source later is not seen
// through the copy, and a copy made with its own pool points only into that pool.
TEST(InstanceConnectionIndexTest, CopiesOwnTheirNodesAndPointIntoTheirOwnPool)
{
	FTestLevel Source;
	FBFInstanceConnectionIndex SourceIndex(LevelBounds);
	FBFProductInstance* ColumnInstance = Source.Add(MakeInstance(Column, {FVector2D(0, 0)}));
	FBFProductInstance* Beam = Source.Add(MakeInstance(PrimaryBeam, {FVector2D(-300, 0.5), FVector2D(300, 0.5)}));
	FBFProductInstance* Wall = Source.Add(MakeInstance(StructuralWall, {FVector2D(0, 0), FVector2D(0, 400)}));
	for (FBFProductInstance* Instance : Source.Instances)
	{
		SourceIndex.AddInstance(*Instance);
	}
	SourceIndex.CollectPassingInstances();
	// Kept by value because the source pool is reset before the id is needed again, and the
	// pointer must not be used after that.
	const FGuid ColumnId = ColumnInstance->InstanceId;

	// The pool is copied first, since the index copy finds its instances in it by id. It must also
	// outlive the index that points into it.
	FBFProductInstancePool CopiedPool(Source.Pool);
	auto Copy = std::make_unique<FBFInstanceConnectionIndex>(SourceIndex, CopiedPool);
	// Without a pool the copy gets its own nodes but keeps the source's instance pointers, so it
	// still depends on the source pool.
	const FBFInstanceConnectionIndex CopiedAlone(SourceIndex);

	// Same shape, own nodes.
	ASSERT_EQ(Copy->PointNodes.size(), SourceIndex.PointNodes.size());
	for (size_t Node = 0; Node < SourceIndex.PointNodes.size(); ++Node)
	{
		EXPECT_NE(Copy->PointNodes[Node], SourceIndex.PointNodes[Node]);
		EXPECT_NE(CopiedAlone.PointNodes[Node], SourceIndex.PointNodes[Node]);
		EXPECT_EQ(Copy->PointNodes[Node]->Point, SourceIndex.PointNodes[Node]->Point);
		EXPECT_EQ(CopiedAlone.PointNodes[Node]->EndInstances, SourceIndex.PointNodes[Node]->EndInstances);
	}
	EXPECT_TRUE(Copy->bPassingInstancesCollected);

	// Every pointer of the copy lies in the copied pool, under the same id.
	const std::shared_ptr<FBFConnectionPointNode> CopiedAtColumn = Copy->FindPointNode(FVector2D(0, 0));
	ASSERT_TRUE(CopiedAtColumn);
	// The column and the wall end here, in the order they were added; the beam passes 0.5 away and
	// is in the other list.
	ASSERT_EQ(CopiedAtColumn->EndInstances.size(), 2u);
	EXPECT_EQ(CopiedAtColumn->EndInstances[0], CopiedPool.Get(ColumnInstance->InstanceId));
	EXPECT_EQ(CopiedAtColumn->EndInstances[1], CopiedPool.Get(Wall->InstanceId));
	EXPECT_EQ(CopiedAtColumn->PassingInstances, std::vector<FBFProductInstance*>{CopiedPool.Get(Beam->InstanceId)});
	ASSERT_EQ(Copy->WallSegmentNodes.size(), 1u);
	EXPECT_EQ(Copy->WallSegmentNodes[0]->Instances, std::vector<FBFProductInstance*>{CopiedPool.Get(Wall->InstanceId)});
	for (FBFProductInstance* Found : Copy->QueryInstances(LevelBounds))
	{
		EXPECT_TRUE(LiesInPool(CopiedPool, Found));
		EXPECT_FALSE(LiesInPool(Source.Pool, Found));
	}
	EXPECT_EQ(Copy->QueryInstances(LevelBounds).size(), 3u);

	// An instance added to the source's existing node, and a node new to the source, are not in the copy.
	FBFProductInstance* Later = Source.Add(MakeInstance(SecondaryBeam, {FVector2D(0, 0), FVector2D(0, -300)}));
	// One end joins the node at (0, 0), taking it from 2 to 3 instances in the source, and the
	// other end makes a node at (0, -300). Both ways of changing the source are thus tried.
	SourceIndex.AddInstance(*Later);
	EXPECT_EQ(SourceIndex.FindPointNode(FVector2D(0, 0))->EndInstances.size(), 3u);
	EXPECT_EQ(CopiedAtColumn->EndInstances.size(), 2u);
	EXPECT_FALSE(Copy->FindPointNode(FVector2D(0, -300)));
	EXPECT_EQ(Copy->QueryInstances(LevelBounds).size(), 3u);

	// The copy survives the source's reset.
	SourceIndex.Reset(LevelBounds);
	// From here on the pointers taken from the source pool must not be followed.
	Source.Pool.Reset(0);
	EXPECT_TRUE(SourceIndex.PointNodes.empty());
	EXPECT_TRUE(SourceIndex.bIsInitialized);
	// The flag goes back with the nodes, so that passing instances are collected afresh once the
	// index is filled again.
	EXPECT_FALSE(SourceIndex.bPassingInstancesCollected);
	ASSERT_TRUE(Copy->FindPointNode(FVector2D(0, 400)));
	// Reading the role follows the pointer into the copied pool, which the reset did not touch.
	EXPECT_EQ(Copy->FindPointNode(FVector2D(0, 400))->EndInstances[0]->Role, StructuralWall);

	// Copying a copy with its pool, and assigning, keep the pointers in the destination pool.
	FBFProductInstancePool SecondPool(CopiedPool);
	FBFInstanceConnectionIndex Assigned;
	Assigned.Assign(*Copy, SecondPool);
	// The copy is destroyed before Assigned is read, so Assigned can't lean on its nodes.
	Copy.reset();
	ASSERT_TRUE(Assigned.FindPointNode(FVector2D(0, 0)));
	EXPECT_EQ(Assigned.FindPointNode(FVector2D(0, 0))->EndInstances[0], SecondPool.Get(ColumnId));

	// Assigning an index to itself changes nothing.
	const std::shared_ptr<FBFConnectionPointNode> Before = Assigned.PointNodes[0];
	const FBFInstanceConnectionIndex& Same = Assigned;
	// Source and target are one object here. An assignment that cleared its target first would
	// lose the nodes it is about to copy.
	Assigned = Same;
	Assigned.Assign(Same, SecondPool);
	// The node is still the same object, so it was not even rebuilt.
	EXPECT_EQ(Assigned.PointNodes[0], Before);
	EXPECT_EQ(Assigned.QueryInstances(LevelBounds).size(), 3u);
}

TEST(InstanceConnectionIndexTest, ACopyWithAPoolThatLacksAnInstanceLeavesItOutAndReports)
{
	// Created before the copy is made, so that it catches the report raised during copying.
	FBFRecordedReports Reports;
	FTestLevel Source;
	FBFInstanceConnectionIndex SourceIndex(LevelBounds);
	FBFProductInstance* Beam = Source.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(100, 0)}));
	SourceIndex.AddInstance(*Beam);
	FBFProductInstancePool OtherPool;
	const FBFInstanceConnectionIndex Copy(SourceIndex, OtherPool);
	// The nodes keep their places even though their lists end up empty; only the instances are
	// left out.
	ASSERT_EQ(Copy.PointNodes.size(), 2u);
	EXPECT_TRUE(Copy.PointNodes[0]->EndInstances.empty());
	EXPECT_TRUE(Copy.QueryInstances(LevelBounds).empty());
	const std::vector<std::string> Texts = Reports.Take();
	// The beam is listed at two nodes and in the tree, yet its absence is reported once.
	ASSERT_EQ(Texts.size(), 1u);
	EXPECT_NE(Texts[0].find("missing from the copied pool"), std::string::npos) << Texts[0];
}

TEST(InstanceConnectionIndexTest, AMovedIndexLeavesAnEmptyUsableSource)
{
	FTestLevel Level;
	FBFInstanceConnectionIndex Source(LevelBounds);
	Source.AddInstance(*Level.Add(MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(100, 0)})));
	FBFInstanceConnectionIndex Moved(std::move(Source));
	EXPECT_EQ(Moved.PointNodes.size(), 2u);
	EXPECT_TRUE(Source.PointNodes.empty());
	// The standard promises little about a moved-from object. This class is held to more: the
	// source is empty and takes instances again without a Reset.
	Source.AddInstance(*Level.Instances[0]);
	EXPECT_EQ(Source.PointNodes.size(), 2u);
}

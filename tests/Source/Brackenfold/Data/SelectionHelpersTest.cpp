// The small selection helpers the tools use: the end-node test of a keyed segment, the segment keys
// of closed node loops and the clipboard's owner chain.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Keys/BFForEachLoopSegmentKey.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{
// An end node must both sit in one of the two sub-object slots and be a node. Elsewhere belongs to
// the same polyline but is in neither slot, and null does not match.
TEST(KeyedLineSegment, OnlyNodesAmongTheSubObjectsAreEndNodes)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>();
	UBFNodeData* First = NewObject<UBFNodeData>(Polyline);
	UBFNodeData* Second = NewObject<UBFNodeData>(Polyline);
	UBFNodeData* Elsewhere = NewObject<UBFNodeData>(Polyline);
	UBFPolyLineData* NotANode = NewObject<UBFPolyLineData>();
	FBFKeyedLineSegment Segment;
	Segment.Key->MainObject = Polyline;
	Segment.Key->SubObject1 = First;
	Segment.Key->SubObject2 = Second;
	EXPECT_TRUE(Segment.HasEndNode(First));
	EXPECT_TRUE(Segment.HasEndNode(Second));
	EXPECT_FALSE(Segment.HasEndNode(Elsewhere));
	EXPECT_FALSE(Segment.HasEndNode(Polyline)) << "the main object is no end";
	EXPECT_FALSE(Segment.HasEndNode(nullptr));
	// Now the slot holds exactly the object that is asked for, so the refusal can come from its
	// type alone.
	Segment.Key->SubObject2 = NotANode;
	EXPECT_FALSE(Segment.HasEndNode(NotANode));
}

// A closed loop of n nodes gives n segments, since the last node is joined to the first. With
// three nodes the index pairs are 0-1, 1-2 and 2-0.
TEST(LoopSegmentKeys, EveryPairOfConsecutiveNodesTheLastWithTheFirst)
{
	UBFPolyLineData* Owner = NewObject<UBFPolyLineData>();
	std::vector<TObjectPtr<UBFNodeData>> Nodes;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Nodes.emplace_back(NewObject<UBFNodeData>(Owner));
	}
	UBFPolyLineData* Lonely = NewObject<UBFPolyLineData>();
	// The one-node loop would pair its node with itself, and the empty one has nothing to pair.
	// Neither may ask for a key.
	const std::vector<FBFNodeLoop> Loops = {{Owner, Nodes}, {Lonely, {Nodes[0]}}, {Lonely, {}}};
	// The key sits inside a larger record to show that the caller decides where keys are stored.
	// Tag must still be 7 afterwards.
	struct FRecord
	{
		int32 Tag = 7;
		FBFSelectionKey Key;
	};
	std::vector<FRecord> Records;
	// The callback hands out references into this vector, and growth would invalidate them. Three
	// records are expected, so with room for eight none of them moves.
	Records.reserve(8);
	BF::ForEachLoopSegmentKey(Loops, [&Records]() -> FBFSelectionKey& { return Records.emplace_back().Key; });

	using FSegment = std::tuple<UObject*, UObject*, UObject*, int32, int32>;
	std::vector<FSegment> Got;
	for (const FRecord& Record : Records)
	{
		EXPECT_EQ(Record.Tag, 7);
		EXPECT_EQ(Record.Key.KeyType, EBFSelectionKeyType::LineSegment);
		Got.emplace_back(Record.Key.MainObject.Get(), Record.Key.SubObject1.Get(), Record.Key.SubObject2.Get(), Record.Key.SubObjIndex1, Record.Key.SubObjIndex2);
	}
	const std::vector<FSegment> Expected = {{Owner, Nodes[0], Nodes[1], 0, 1}, {Owner, Nodes[1], Nodes[2], 1, 2}, {Owner, Nodes[2], Nodes[0], 2, 0}};
	EXPECT_EQ(Got, Expected) << "a loop of fewer than two nodes has no segment";
}

// OwnerPath is walked from back to front, and the chain is filled in that order: a path of 0, 1, 2
// gives objects 2, 1, 0.
TEST(ClipboardOwnerChain, ResolvesFromTheLastEntryAndStopsAtTheFirstMiss)
{
	UBFProjectData* Project = NewObject<UBFProjectData>();
	std::vector<UBFBaseDataObject*> Objects;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		UBFBaseDataObject* Object = NewObject<UBFBaseDataObject>(Project);
		// The path holds ids, which are looked up in the project, so each object has to be
		// registered there first.
		Project->RegisterCreatedObject(Object);
		Objects.push_back(Object);
	}
	const auto KeyOf = [](const UBFBaseDataObject* Object) { return FBFDataObjectKey(Object->GetObjectId()); };
	FBFClipboard Clipboard;
	Clipboard.OwnerPath = {KeyOf(Objects[0]), KeyOf(Objects[1]), KeyOf(Objects[2])};
	std::vector<UBFBaseDataObject*> Chain;
	EXPECT_TRUE(Clipboard.ResolveOwnerPath(Project, Chain));
	EXPECT_EQ(Chain, (std::vector<UBFBaseDataObject*>{Objects[2], Objects[1], Objects[0]}));

	struct FCase
	{
		const char* Name;
		FBFDataObjectKey Middle;
	};
	// Both a zero id and an unknown one count as a miss. Object 2 is already in the chain when the
	// middle entry fails, and object 0 is not reached although it is known, so a false result
	// leaves a partial chain.
	for (const FCase& Case : {FCase{"zero", FBFDataObjectKey()}, FCase{"unknown", FBFDataObjectKey(FGuid::NewGuid())}})
	{
		Clipboard.OwnerPath = {KeyOf(Objects[0]), Case.Middle, KeyOf(Objects[2])};
		Chain.clear();
		EXPECT_FALSE(Clipboard.ResolveOwnerPath(Project, Chain)) << Case.Name;
		EXPECT_EQ(Chain, std::vector<UBFBaseDataObject*>{Objects[2]}) << Case.Name;
	}
	Chain.clear();
	// An empty path has no entry that could miss, so it succeeds with an empty chain.
	EXPECT_TRUE(FBFClipboard().ResolveOwnerPath(Project, Chain));
	EXPECT_TRUE(Chain.empty());
}
}

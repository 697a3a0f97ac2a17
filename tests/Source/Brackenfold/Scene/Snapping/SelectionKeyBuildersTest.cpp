// The selection-key builders and filters: keys from spatial-cache records, the weak keys that are
// still alive, dependent keys, the class filters (modes, transient objects, reference levels) and
// their hash, and the crossing of two snappable segments through their placements.
#include "SnapSceneFixture.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyClassFilter.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyFilterSet.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/Brackenfold/Utils/BFSelectionUtils.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class SelectionKeyBuilders : public FSnapSceneFixture
{
protected:
	// Builds a record as the spatial cache would give it. PlacementIndex points into the graph
	// table passed along with the records, and the transform lifts by 600, so the elevation of a
	// key is 600 plus Height: 650 for a height of 50.
	FBFSpatialCacheResult Record(UBFPolyLineData* Line, const std::vector<int32>& Indices, float Height, int32 PlacementIndex) const
	{
		FBFSpatialCacheResult Result;
		for (const int32 Index : Indices)
		{
			Result.Entries.push_back(FBFSpatialCacheEntry{Line->GetNodes()[static_cast<size_t>(Index)].Get(), Index});
		}
		Result.Height = Height;
		Result.PlacementIndex = PlacementIndex;
		Result.Transform = FTransform(FVector(0, 0, 600));
		return Result;
	}
};

// Sets the objects only. Indices, key type and hierarchy keep their defaults, which matters to
// filters that look at the indices.
FBFSelectionKey KeyOf(UBFBaseDataObject* Main, UBFBaseDataObject* First = nullptr, UBFBaseDataObject* Second = nullptr)
{
	FBFSelectionKey Key;
	Key.MainObject = Main;
	Key.SubObject1 = First;
	Key.SubObject2 = Second;
	return Key;
}
}

TEST_F(SelectionKeyBuilders, RecordsBecomeSegmentKeysWithoutAClosingOneAndPointKeysForSingleNodes)
{
	UBFPolyLineData* Ring = MakePolyline(KeyPlan, nullptr, 4);
	FBFSpatialGraph Table;
	// The number in each node is the index of its parent, -1 at the top. From entry 2 the walk
	// goes key plan, level, placement, which gives the hierarchy from the inside out.
	Table.Nodes = {FBFSpatialGraphNode{Placement, -1}, FBFSpatialGraphNode{Levels[0], 0}, FBFSpatialGraphNode{KeyPlan, 1}};
	std::vector<FBFSelectionKey> Keys;
	// Four nodes give three segments, the record without entries gives nothing, the single node
	// gives a point and the last pair one segment: 3 + 0 + 1 + 1 = 5 keys, in the order of the
	// records.
	BFSelectionKeys::AppendLineSegmentKeys(Keys, {Record(Ring, {0, 1, 2, 3}, 0.0f, 2), Record(Ring, {}, 0.0f, 2), Record(Ring, {2}, 50.0f, 1),
		Record(Ring, {0, 1}, 50.0f, 0)}, Table);
	ASSERT_EQ(Keys.size(), 5u);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		const FBFSelectionKey& Key = Keys[static_cast<size_t>(Index)];
		EXPECT_EQ(Key.MainObject, Ring);
		EXPECT_EQ(Key.SubObject1, Ring->GetNodes()[static_cast<size_t>(Index)]);
		EXPECT_EQ(Key.SubObject2, Ring->GetNodes()[static_cast<size_t>(Index + 1)]) << "no segment from the last node to the first";
		EXPECT_EQ(Key.SubObjIndex2, Index + 1);
		EXPECT_EQ(Key.KeyType, EBFSelectionKeyType::LineSegment);
		EXPECT_EQ(Key.Elevation, 600.0f);
		EXPECT_EQ(Key.ParentHierarchy, (std::vector<TObjectPtr<UObject>>{KeyPlan, Levels[0], Placement})) << "up the table from the record's entry";
	}
	EXPECT_EQ(Keys[3].KeyType, EBFSelectionKeyType::Point);
	EXPECT_EQ(Keys[3].SubObject1, Ring->GetNodes()[2]);
	EXPECT_EQ(Keys[3].SubObject2, nullptr);
	EXPECT_EQ(Keys[3].SubObjIndex2, -1);
	EXPECT_EQ(Keys[3].Elevation, 650.0f);
	// Two nodes at height 50 become a top segment, while those at height 0 above are plain ones.
	// The single node at height 50 stays a point, so height changes the type of segments only.
	EXPECT_EQ(Keys[4].KeyType, EBFSelectionKeyType::LineSegmentTop) << "a record above its level's floor";
	// Entry 0 has no parent, so the hierarchy is the placement alone.
	EXPECT_EQ(Keys[4].ParentHierarchy, (std::vector<TObjectPtr<UObject>>{Placement}));
	EXPECT_FALSE(Keys[4].bIsExtendedKey);
}

TEST_F(SelectionKeyBuilders, FilterValidKeysKeepsSetKeysWhoseObjectsAllLive)
{
	UBFPolyLineData* Line = MakePolyline(KeyPlan, nullptr, 2);
	UBFPolyLineData* Doomed = MakePolyline(KeyPlan, nullptr, 2);
	FBFWeakSelectionKey Alive(KeyOf(Line, Line->GetNodes()[0]));
	Alive.bIsKeySet = true;
	FBFWeakSelectionKey Dead(KeyOf(Line, Doomed->GetNodes()[1]));
	Dead.bIsKeySet = true;
	FBFWeakSelectionKey Unset(KeyOf(Line));
	Unset.bIsKeySet = false;
	FBFWeakSelectionKey Empty;
	Empty.bIsKeySet = true;
	// Marked only after the weak keys were built, so Dead refers to an object that was alive when
	// it was captured. Its main object still lives; one lost sub-object is enough to drop the key.
	Doomed->GetNodes()[1]->MarkAsGarbage();
	const std::vector<FBFSelectionKey> Valid = BFSelectionKeys::FilterValidKeys({Alive, Dead, Unset, Empty});
	// Unset has a living object and is still dropped, because bIsKeySet is off. The two that pass
	// keep their input order.
	ASSERT_EQ(Valid.size(), 2u);
	EXPECT_EQ(Valid[0], Alive.Key);
	EXPECT_EQ(Valid[1], Empty.Key) << "a set key without references passes";
}

TEST_F(SelectionKeyBuilders, DependentKeysComeFromTheFirstObjectThatAnswersWithTheHierarchyAppended)
{
	USnapScriptedObject* Main = MakeRegistered<USnapScriptedObject>(Project());
	USnapScriptedObject* Sub = MakeRegistered<USnapScriptedObject>(Project());
	FBFSelectionKey Key = KeyOf(Main, Sub);
	Key.ParentHierarchy = {KeyPlan, Levels[1]};
	EXPECT_TRUE(Key.GetDependentKeys().empty()) << "nobody answers";

	FBFSelectionKey FromMain = KeyOf(Main);
	FromMain.ParentHierarchy = {Option};
	// Main answers with one key and Sub with two, so the size of the result tells which of them
	// was asked first.
	Main->Dependent = std::vector<FBFSelectionKey>{FromMain};
	Sub->Dependent = std::vector<FBFSelectionKey>{KeyOf(Sub), KeyOf(Sub)};
	std::vector<FBFSelectionKey> Dependent = Key.GetDependentKeys();
	ASSERT_EQ(Dependent.size(), 2u) << "the first sub-object answers before the main object";
	// Sub's own keys have no hierarchy, so what is seen here is purely the hierarchy of the asking
	// key.
	EXPECT_EQ(Dependent[0].ParentHierarchy, (std::vector<TObjectPtr<UObject>>{KeyPlan, Levels[1]}));

	Sub->MarkAsGarbage();
	Dependent = Key.GetDependentKeys();
	ASSERT_EQ(Dependent.size(), 1u) << "a garbage object is skipped";
	// Main's key brought its own parent, Option. The asking key's parents go after it and do not
	// replace it, which keeps the order from the inside out.
	EXPECT_EQ(Dependent[0].ParentHierarchy, (std::vector<TObjectPtr<UObject>>{Option, KeyPlan, Levels[1]}));
}

TEST_F(SelectionKeyBuilders, ClassFiltersMatchByModeAndSpareTransientObjects)
{
	UBFPolyLineData* Line = MakePolyline(KeyPlan, nullptr, 2);
	const FBFSelectionKey NodeKey = KeyOf(Line, Line->GetNodes()[0]);
	const FBFSelectionKey LineKey = KeyOf(Line);
	// A filter's mode and classes with the answer expected for a key with a node and for a key
	// naming just the line.
	struct FCase
	{
		const char* Name;
		uint8 Mode;
		const UClass* Main;
		const UClass* Sub1;
		bool bNodeKey;
		bool bLineKey;
	};
	const UClass* PolylineClass = UBFPolyLineData::StaticClass();
	const UClass* NodeClass = UBFNodeData::StaticClass();
	// A null class means different things by mode. In mode 1, the exact one, a null
	// SubObject1Class requires that there is no sub-object, so "exact polyline" refuses the node
	// key. In mode 2 null leaves that part open, so "at least a polyline" takes both keys. A class
	// set for a missing sub-object does not match, and a mode outside 0 to 2 matches nothing.
	for (const FCase& Case : {FCase{"any key", 0, nullptr, nullptr, true, true}, FCase{"exact polyline", 1, PolylineClass, nullptr, false, true},
			 FCase{"exact node", 1, PolylineClass, NodeClass, true, false}, FCase{"at least a polyline", 2, PolylineClass, nullptr, true, true},
			 FCase{"at least a node", 2, nullptr, NodeClass, true, false}, FCase{"another main class", 2, NodeClass, nullptr, false, false},
			 FCase{"unknown mode", 3, nullptr, nullptr, false, false}})
	{
		FBFSelectionKeyClassFilter Filter;
		Filter.Mode = Case.Mode;
		Filter.MainClass = Case.Main;
		Filter.SubObject1Class = Case.Sub1;
		EXPECT_EQ(Filter.Matches(NodeKey), Case.bNodeKey) << Case.Name;
		EXPECT_EQ(Filter.Matches(LineKey), Case.bLineKey) << Case.Name;
	}

	UBFPolyLineData* Transient = MakePolyline(KeyPlan, nullptr, 1, RF_Transient);
	// A default filter has mode 0 and would take any key, so the transient flag of the main object
	// alone causes the refusal.
	FBFSelectionKeyClassFilter Any;
	EXPECT_FALSE(Any.Matches(KeyOf(Transient)));
	Any.bMatchTransient = true;
	EXPECT_TRUE(Any.Matches(KeyOf(Transient)));

	// In a filter set a matching class filter filters the key out.
	FBFSelectionKeyFilterSet Filters;
	FBFSelectionKeyClassFilter Nodes;
	Nodes.Mode = 2;
	Nodes.SubObject1Class = NodeClass;
	Filters.ClassFilters.Add(Nodes);
	// Matching and passing are opposites here: the node key matches the class filter and is
	// therefore removed, the whole-line key does not match and stays.
	EXPECT_TRUE(Filters.IsFilteredOut(NodeKey));
	EXPECT_FALSE(Filters.IsFilteredOut(LineKey));
}

TEST_F(SelectionKeyBuilders, ReferenceLevelsAreComparedByGuidNotByTheirHash)
{
	// Two GUIDs whose 32-bit hashes collide: the level under the placement is not its reference.
	const FGuid Listed(0x1EBE1000u, 2u, 3u, 9928u);
	const FGuid Colliding(0x1EBE1000u, 2u, 3u, 155389u);
	// The test means something only while the two hashes are equal. If the hash function changes,
	// this stops the test instead of letting it pass without covering a collision; a new pair is
	// then needed.
	ASSERT_EQ(GetTypeHash(Listed), GetTypeHash(Colliding));
	UBFLevelData* Level = Levels[1];
	Level->SetObjectId(Colliding);
	Placement->ReferenceLevels = {FBFDataObjectKey(Listed)};
	FBFSelectionKey Key = KeyOf(MakePolyline(KeyPlan, nullptr, 1));
	// Both the level and the placement have to be in the hierarchy: the placement holds the list
	// of reference levels, and the level supplies the id looked up in it.
	Key.ParentHierarchy = {KeyPlan, Level, Building, Placement};
	FBFSelectionKeyClassFilter Filter;
	EXPECT_TRUE(Filter.Matches(Key)) << "a colliding level is not a reference level";

	Placement->ReferenceLevels = {FBFDataObjectKey(Colliding)};
	EXPECT_FALSE(Filter.Matches(Key)) << "a reference level is spared";
	// The flag makes the filter ignore the reference-level check, not the keys on such levels:
	// with it set, the key matches again.
	Filter.bIgnoreReferenceLevels = true;
	EXPECT_TRUE(Filter.Matches(Key));
}

TEST_F(SelectionKeyBuilders, NodeAndEdgeKindsMatchExactlyTheirKeysAndEndPointPicksLeaveReferenceLevelsOut)
{
	UBFPolyLineData* Line = MakePolyline(KeyPlan, nullptr, 3);
	// Takes the key by value, so the temporary from KeyOf can be changed and handed back without
	// touching another key.
	const auto Indexed = [](FBFSelectionKey Key, int32 First, int32 Second) {
		Key.SubObjIndex1 = First;
		Key.SubObjIndex2 = Second;
		return Key;
	};
	UBFNodeData* A = Line->GetNodes()[0];
	UBFNodeData* B = Line->GetNodes()[1];
	struct FCase
	{
		const char* Name;
		FBFSelectionKey Key;
		bool bNode;
		bool bEdge;
	};
	// The first three rows are the plain kinds and the next three break one condition each. A node
	// key needs its first index and no second one; an edge key needs both nodes and both indices.
	// The last row has a node as its main object and still matches, so the node kind does not
	// restrict the main class.
	const FCase Cases[] = {
		{"node", Indexed(KeyOf(Line, A), 0, -1), true, false},
		{"edge", Indexed(KeyOf(Line, A, B), 0, 1), false, true},
		{"whole object", KeyOf(Line), false, false},
		{"node without its index", KeyOf(Line, A), false, false},
		{"edge with one index", Indexed(KeyOf(Line, A, B), 0, -1), false, false},
		{"node with a second index", Indexed(KeyOf(Line, A), 0, 1), false, false},
		{"node of a node", Indexed(KeyOf(A, B), 0, -1), true, false},
	};
	// The helpers append, so the order of these calls fixes Kinds[0] as the node kind and Kinds[1]
	// as the edge kind for the checks below.
	std::vector<FBFSelectionKeyClassFilter> Kinds;
	BFSelectionUtils::AddNodeKeyKind(Kinds);
	BFSelectionUtils::AddEdgeKeyKind(Kinds);
	ASSERT_EQ(Kinds.size(), 2u);
	for (const FBFSelectionKeyClassFilter& Kind : Kinds)
	{
		EXPECT_EQ(Kind.Mode, 1);
		EXPECT_TRUE(Kind.bMatchTransient && Kind.bIgnoreReferenceLevels);
	}

	UBFSelectionData* Selection = NewObject<UBFSelectionData>();
	Selection->RestrictToEndPoints();
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Kinds[0].Matches(Case.Key), Case.bNode) << Case.Name;
		EXPECT_EQ(Kinds[1].Matches(Case.Key), Case.bEdge) << Case.Name;
		// The selection filter works the other way round from the kinds: a key is filtered out
		// exactly when it is neither a node nor an edge.
		EXPECT_EQ(Selection->SelectionFilter.IsFilteredOut(Case.Key), !Case.bNode && !Case.bEdge) << Case.Name;
	}

	// On a level the placement shows for reference the kinds still match, the end-point pick does not.
	FBFSelectionKey OnReference = Cases[0].Key;
	OnReference.ParentHierarchy = {KeyPlan, Levels[1], Building, Placement};
	// Listing the level's id is the only change. The kinds carry bIgnoreReferenceLevels and still
	// match, while the selection filter drops the key; clearing the list below lets it through
	// again, which shows that nothing else blocked it.
	Placement->ReferenceLevels = {FBFDataObjectKey(Levels[1]->GetObjectId())};
	EXPECT_TRUE(Kinds[0].Matches(OnReference));
	EXPECT_TRUE(Selection->SelectionFilter.IsFilteredOut(OnReference));
	Placement->ReferenceLevels.clear();
	EXPECT_FALSE(Selection->SelectionFilter.IsFilteredOut(OnReference));

	// The node kind of the secondary filter names single nodes, not edges or whole objects.
	UBFSelectionData* NodesOnly = NewObject<UBFSelectionData>();
	NodesOnly->RestrictSecondaryFilterToNodes();
	// The first three cases are, in order, the node, the edge and the whole object.
	EXPECT_FALSE(NodesOnly->SecondaryFilter.IsFilteredOut(Cases[0].Key));
	EXPECT_TRUE(NodesOnly->SecondaryFilter.IsFilteredOut(Cases[1].Key));
	EXPECT_TRUE(NodesOnly->SecondaryFilter.IsFilteredOut(Cases[2].Key));
}

TEST(SelectionKeyClassFilter, EqualFiltersHashAlikeAndEveryMeaningfulByteCounts)
{
	FBFSelectionKeyClassFilter A;
	A.Mode = 2;
	A.MainClass = UBFPolyLineData::StaticClass();
	FBFSelectionKeyClassFilter B = A;
	EXPECT_EQ(GetTypeHash(A), GetTypeHash(B));
	EXPECT_TRUE(A == B);
	// B is reset to A before each further change, so each inequality comes from a single field.
	B.bMatchTransient = true;
	EXPECT_NE(GetTypeHash(A), GetTypeHash(B));
	B = A;
	B.bUsesSubObjIndex2 = true;
	EXPECT_NE(GetTypeHash(A), GetTypeHash(B));
	B = A;
	// The hash reads the padding bytes too. A filter with stray values there would hash apart from
	// an otherwise equal one and be missed in a hashed container.
	B.Padding[1] = 1;
	EXPECT_NE(GetTypeHash(A), GetTypeHash(B)) << "so the bytes without a meaning stay zero";
	FBFSelectionKeyClassFilter Default;
	unsigned char Zero[32] = {};
	// Comparing raw bytes also covers the padding, which a comparison of the named fields would
	// not. It also pins down the defaults: mode 0, no classes, flags off.
	EXPECT_EQ(std::memcmp(&Default, Zero, sizeof(Zero)), 0) << "a default filter is 32 zero bytes";
}

TEST_F(SelectionKeyBuilders, SegmentsCrossOnTheCanvasThroughARotatedPlacement)
{
	// B lies in an object turned a quarter about the origin and moved by (100, 0): its segment
	// from (-50, 10) to (50, 10) runs on the canvas from (90, -50) to (90, 50).
	USnapScriptedObject* Turned = MakeRegistered<USnapScriptedObject>(Option->Canvas);
	// A quarter turn takes (x, y) to (-y, x), and then 100 is added to x: (-50, 10) becomes (-10,
	// -50) and then (90, -50).
	Turned->Transform = FTransform(FQuat(FVector(0, 0, 1), UE_PI / 2.0), FVector(100, 0, 0));
	FBFSnappableLineSegment A;
	A.Key = KeyOf(Scripted);
	A.Start = FVector2D(0, 0);
	A.End = FVector2D(200, 0);
	FBFSnappableLineSegment B;
	B.Key = KeyOf(Turned);
	// The hierarchy starts with the turned object itself, which brings its transform into the
	// calculation. A's key has no hierarchy, so its points count as canvas points.
	B.Key.ParentHierarchy = {Turned, Option->Canvas};
	B.Start = FVector2D(-50, 10);
	B.End = FVector2D(50, 10);

	FBFSnappablePoint Point;
	ASSERT_TRUE(A.IntersectWith(B, Point));
	// With both segments in focus the point takes its main object from A, the segment the call is
	// made on, and its location is in A's space.
	EXPECT_EQ(Point.Key.MainObject, Scripted);
	EXPECT_EQ(Point.PointType, EBFSnappablePointType::IntersectionPoint);
	EXPECT_EQ(Point.Key.KeyType, EBFSelectionKeyType::Point);
	// The crossing is found in single precision.
	EXPECT_NEAR(Point.Location.X, 90.0, 1e-4);
	EXPECT_NEAR(Point.Location.Y, 0.0, 1e-4);

	// Only A out of focus: B's key, located in B's placement; the point is out of focus.
	A.bOutOfFocus = true;
	ASSERT_TRUE(A.IntersectWith(B, Point));
	EXPECT_EQ(Point.Key.MainObject, Turned);
	EXPECT_TRUE(Point.bOutOfFocus);
	// The same crossing in B's own space: (90, 0) less the move is (-10, 0), and turning back by a
	// quarter gives (0, 10). A location is therefore meaningful only together with the key beside
	// it.
	EXPECT_NEAR(Point.Location.X, 0.0, 1e-4);
	EXPECT_NEAR(Point.Location.Y, 10.0, 1e-4);

	// Apart: false and the point untouched.
	B.Start = FVector2D(-50, -300);
	B.End = FVector2D(50, -300);
	FBFSnappablePoint Untouched;
	// A marker value: the caller's point must come back as it was when nothing crosses, so callers
	// have to look at the return value first.
	Untouched.Location = FVector2D(7, 7);
	EXPECT_FALSE(A.IntersectWith(B, Untouched));
	EXPECT_EQ(Untouched.Location, FVector2D(7, 7));
}

TEST_F(SelectionKeyBuilders, CanvasLocationsFeetAndCrossingsTakeThePlacementIntoAccount)
{
	// The same turned placement as above: (-50, 10) to (50, 10) in it runs from (90, -50) to (90, 50).
	USnapScriptedObject* Turned = MakeRegistered<USnapScriptedObject>(Option->Canvas);
	Turned->Transform = FTransform(FQuat(FVector(0, 0, 1), UE_PI / 2.0), FVector(100, 0, 0));
	FBFSelectionKey TurnedKey = KeyOf(Turned);
	TurnedKey.ParentHierarchy = {Turned, Option->Canvas};

	FBFSnappablePoint Point;
	Point.Key = TurnedKey;
	Point.Location = FVector2D(0, 10);
	// (0, 10) turns to (-10, 0) and moves to (90, 0).
	EXPECT_NEAR(FVector2D::Distance(BFSnapUtils::GetCanvasLocation(Point), FVector2D(90, 0)), 0.0, 1e-4);
	Point.Key = KeyOf(Scripted);
	EXPECT_EQ(BFSnapUtils::GetCanvasLocation(Point), FVector2D(0, 10)) << "without a placement the location stands";

	const FBFKeyedLineSegment InTurned = FBFKeyedLineSegment::FromPoints(FVector2D(-50, 10), FVector2D(50, 10), TurnedKey);
	// On the canvas the segment lies on the line x = 90, so the foot of (120, 30) is (90, 30).
	// Both the point passed in and the foot returned are canvas coordinates, although the segment
	// is stored in its placement's space.
	EXPECT_NEAR(FVector2D::Distance(BFSnapUtils::ProjectOntoSegmentLine(InTurned, FVector2D(120, 30)), FVector2D(90, 30)), 0.0, 1e-4);
	EXPECT_NEAR(FVector2D::Distance(BFSnapUtils::ProjectOntoSegmentLine(InTurned, FVector2D(60, 300)), FVector2D(90, 300)), 0.0, 1e-4)
		<< "the line, not the segment";
	const FBFKeyedLineSegment OnCanvas = FBFKeyedLineSegment::FromPoints(FVector2D(0, 0), FVector2D(200, 0), KeyOf(Scripted));
	EXPECT_EQ(BFSnapUtils::ProjectOntoSegmentLine(OnCanvas, FVector2D(50, 40)), FVector2D(50, 0));
	// A segment of length zero has no direction to project along. Its stored start comes back as
	// it is, still in the placement's space and not as (90, -50).
	const FBFKeyedLineSegment Dot = FBFKeyedLineSegment::FromPoints(FVector2D(-50, 10), FVector2D(-50, 10), TurnedKey);
	EXPECT_EQ(BFSnapUtils::ProjectOntoSegmentLine(Dot, FVector2D(120, 30)), FVector2D(-50, 10));

	// The two segments cross at (90, 0) on the canvas: kept within the snap radius of the cursor.
	FBFSnappableLineSegment A;
	A.Key = KeyOf(Scripted);
	A.Start = FVector2D(0, 0);
	A.End = FVector2D(200, 0);
	FBFSnappableLineSegment B;
	B.Key = TurnedKey;
	B.Start = FVector2D(-50, 10);
	B.End = FVector2D(50, 10);
	B.bOutOfFocus = true;
	// The crossing at (90, 0) is 5 from the cursor, a squared distance of 25 against 10 squared,
	// 100. Distances are compared squared, so the radius of 5 below gives 25 against 25 and the
	// point is left out.
	const std::vector<FBFSnappablePoint> Near = BFSnapUtils::GetIntersectionSnapPoints({A, B}, FVector2D(95, 0), 10.0f);
	ASSERT_EQ(Near.size(), 1u);
	EXPECT_NEAR(Near[0].DistanceSquared, 25.0f, 1e-3f);
	// Only B is out of focus, and that is enough to mark the crossing.
	EXPECT_TRUE(Near[0].bOutOfFocus);
	EXPECT_TRUE(BFSnapUtils::GetIntersectionSnapPoints({A, B}, FVector2D(95, 0), 5.0f).empty()) << "25 is not below 25";
}

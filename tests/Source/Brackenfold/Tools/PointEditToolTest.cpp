// The point edit tool: what a click would act on, inserting at the cursor's projection, removing a
// node within the role's minimum, the two length measures of the hovered segment's halves with a
// typed length, the frozen preview while typing, the undo steps, what the tool leaves behind and
// what it may pick and snap to.
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFPointEditTool.h"
#include "Source/Brackenfold/Tools/BFSelectTool.h"
#include "EditToolScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The base scene is complete before this constructor's body runs, so the tool can start there and
// every test body begins with it active.
class PointEditTool : public FEditToolScene
{
protected:
	PointEditTool() { Tool = Start<UBFPointEditTool>(); }

	// Resolving does not commit anything: it reports what a click would act on, given the last
	// trace and the current hover.
	EBFPointEditAction Resolve() const { return Tool->Mechanics.ResolveEditTarget().Action; }

	UBFPointEditTool* Tool = nullptr;
};
}

TEST_F(PointEditTool, TheHoveredKeyDecidesElseANearNodeBeatsANearSegment)
{
	// Wall has a node to spare, while taking a node from Short would leave a single one. That
	// difference makes NodeKey(Short, 0) a node that may not go.
	UBFPolyLineData* Wall = Line({{0, 0}, {1000, 0}, {1000, 1000}});
	UBFPolyLineData* Short = Line({{0, 500}, {400, 500}});
	UBFPolyLineData* Measure = Line({{0, -500}, {1000, -500}}, UBFLengthMeasurePolylineRole::StaticClass());
	const struct
	{
		const char* Name;
		std::vector<FBFSelectionKey> Near;
		std::optional<FBFSelectionKey> Hovered;
		EBFPointEditAction Expected;
	} Cases[] = {
		{"a node and a segment near, none hovered: remove", {SegmentKey(Wall, 0), NodeKey(Wall, 1)}, std::nullopt, EBFPointEditAction::AtNode},
		{"a segment near: insert", {SegmentKey(Wall, 0)}, std::nullopt, EBFPointEditAction::AtSegment},
		{"a hovered segment: insert", {}, SegmentKey(Wall, 1), EBFPointEditAction::AtSegment},
		{"a hovered node that may not go, a segment near: none", {SegmentKey(Wall, 0)}, NodeKey(Short, 0), EBFPointEditAction::None},
		{"a measure's segment: none", {}, SegmentKey(Measure, 0), EBFPointEditAction::None},
		{"nothing near", {}, std::nullopt, EBFPointEditAction::None},
	};
	for (const auto& Case : Cases)
	{
		Trace(Tool, {500, 0}, Case.Near);
		// A trace can set the hover itself, so it is cleared afterwards and set from the case. The
		// near keys and the hovered key then vary independently: in the fourth case the near
		// segment alone would give an insert, but the hovered node decides and gives None.
		Selection()->ClearHoveredObjects();
		if (Case.Hovered.has_value())
		{
			Selection()->SetHoveredObject(*Case.Hovered);
		}
		EXPECT_EQ(Resolve(), Case.Expected) << Case.Name;
	}
}

TEST_F(PointEditTool, ALineOnALevelShownForReferenceIsNeitherEditedNorSnappedTo)
{
	UBFPolyLineData* Wall = Line({{0, 0}, {1000, 0}, {1000, 1000}});
	const FBFSelectionKey Corner = NodeKey(Wall, 1);
	// This first trace is the control: the same corner at the same cursor is editable and
	// snappable, so the later refusal can only come from the reference level.
	Trace(Tool, {1000, 0}, {Corner});
	EXPECT_EQ(Resolve(), EBFPointEditAction::AtNode);
	EXPECT_FALSE(Tools()->SnappableFilters.IsFilteredOut(Corner));

	Placement->ReferenceLevels = {FBFDataObjectKey(Level->GetObjectId())};
	// The trace is repeated because hover and target come from a mouse move; changing the list
	// alone would leave the earlier hover in place.
	Trace(Tool, {1000, 0}, {Corner});
	FBFSelectionKey Hovered;
	EXPECT_FALSE(Selection()->GetFirstHoveredKey(Hovered));
	EXPECT_EQ(Resolve(), EBFPointEditAction::None);
	EXPECT_TRUE(Tools()->SnappableFilters.IsFilteredOut(Corner));
	// With the list empty again, the checks below depend on the kind of key and not on the line's
	// level.
	Placement->ReferenceLevels.clear();

	// A whole line is neither a node nor an edge.
	FBFSelectionKey Whole = Corner;
	// Without its sub-object and index, and with the Object type, the key names the line itself
	// instead of its corner.
	Whole.SubObject1 = nullptr;
	Whole.SubObjIndex1 = -1;
	Whole.KeyType = EBFSelectionKeyType::Object;
	EXPECT_TRUE(Selection()->IsKeyFilteredOut(Whole));
	EXPECT_FALSE(Tools()->SnappableFilters.IsFilteredOut(Whole)) << "snapping takes any key";
}

TEST_F(PointEditTool, AClickInsertsAtTheProjectionOrRemovesTheNodeAsOneStep)
{
	// The projection is clamped to the segment: (400, 30) drops to (400, 0), while x = 1300 lies
	// past the end and becomes 1000. The clamped point is still inserted, so the second wall ends
	// with two nodes at (1000, 0).
	const struct
	{
		const char* Name;
		FVector2D Cursor;
		FVector2D Inserted;
	} Inserts[] = {
		{"mid-segment: the cursor's projection", {400, 30}, {400, 0}},
		{"beyond the segment's end: that end", {1300, -20}, {1000, 0}},
	};
	for (const auto& Case : Inserts)
	{
		UBFPolyLineData* Wall = Line({{0, 0}, {1000, 0}});
		Trace(Tool, Case.Cursor, {SegmentKey(Wall, 0)});
		Tool->CommitEdit();
		EXPECT_EQ(Points(Wall), (std::vector<FVector2D>{{0, 0}, Case.Inserted, {1000, 0}})) << Case.Name;
		EXPECT_EQ(NewestStep(), "Inserted a new node into a node graph +key plan") << Case.Name;
	}

	// A closed line keeps at least three nodes and an open one at least two, so the same three
	// points are refused when closed and reduced to two when open.
	const struct
	{
		const char* Name;
		bool bClosed;
		std::vector<FVector2D> Nodes;
		size_t Left;
	} Removals[] = {
		{"closed, 4 nodes", true, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 3},
		{"closed, 3 nodes: refused", true, {{0, 0}, {100, 0}, {100, 100}}, 3},
		{"open, 3 nodes", false, {{0, 0}, {100, 0}, {100, 100}}, 2},
	};
	for (const auto& Case : Removals)
	{
		UBFPolyLineData* Polyline = Line(Case.Nodes, UBFSpatialPolylineRole::StaticClass(), Case.bClosed);
		// Counted after the line is made, so that only steps from the commit show up in the
		// difference.
		const size_t Steps = StepCount();
		Trace(Tool, {100, 0}, {NodeKey(Polyline, 1)});
		Tool->CommitEdit();
		EXPECT_EQ(Polyline->GetNodes().size(), Case.Left) << Case.Name;
		// A case expects a removal when fewer nodes should be left than it started with: 4 to 3
		// must add one step, and 3 to 3 must add none.
		const bool bRemoved = Case.Left < Case.Nodes.size();
		EXPECT_EQ(StepCount(), Steps + (bRemoved ? 1 : 0)) << Case.Name;
		if (bRemoved)
		{
			EXPECT_EQ(NewestStep(), "Removed a node from a node graph +key plan") << Case.Name;
			// Node 1 starts at (100, 0) in each case; once it is gone, index 1 holds (100, 100).
			// This shows that the right node went, which the count alone would not.
			EXPECT_TRUE(Points(Polyline)[1] != FVector2D(100, 0)) << Case.Name;
		}
	}
}

TEST_F(PointEditTool, OnAWallsFaceTheNodeGoesWhereTheRayMeetsTheFace)
{
	// The first ray reaches the face's plane y = 0 after one length of its direction, at (406.4,
	// 0, 250), and the ground after two. Projecting the ground point instead would give x = 812.8,
	// so the case tells the two apart. The second ray runs parallel to the upright face, so the
	// ground point (600, 30) is projected to (600, 0).
	const struct
	{
		const char* Name;
		FVector RayOrigin;
		FVector RayDirection;
		FVector2D Ground;
		FVector2D Inserted;
	} Cases[] = {
		// The ray meets the face 250 up at x = 406.4 (160 inches, so the snapped length keeps it) and
		// the ground behind the wall at (812.8, 1000).
		{"a ray at an angle: where it meets the face", {0, -1000, 500}, {406.4, 1000, -250}, {812.8, 1000}, {406.4, 0}},
		{"a ray straight down meets no face: the work plane's point", {600, 30, 1000}, {0, 0, -1}, {600, 30}, {600, 0}},
	};
	for (const auto& Case : Cases)
	{
		UBFPolyLineData* Wall = Line({{0, 0}, {1000, 0}});
		FBFSelectionKey Face = SegmentKey(Wall, 0);
		// The key still names segment 0 of the wall; only its type changes, which makes the tool
		// use the cursor's ray.
		Face.KeyType = EBFSelectionKeyType::WallFace;
		FBFCursorContext Cursor = At(Case.Ground);
		Cursor.RayOrigin = Case.RayOrigin;
		Cursor.RayDirection = Case.RayDirection.GetSafeNormal();
		Tool->HandleMouseMoveTrace(Cursor, Over({Face}));
		// The hover is set by hand so that the commit acts on the face, whatever the trace itself
		// hovered.
		Selection()->ClearHoveredObjects();
		Selection()->SetHoveredObject(Face);
		Tool->CommitEdit();
		ASSERT_EQ(Wall->NumNodes(), 3) << Case.Name;
		// A tolerance is needed because the ray's direction was normalised, so the meeting point
		// carries rounding.
		EXPECT_NEAR(Points(Wall)[1].X, Case.Inserted.X, 1e-3) << Case.Name;
		EXPECT_NEAR(Points(Wall)[1].Y, Case.Inserted.Y, 1e-3) << Case.Name;
	}
}

TEST_F(PointEditTool, InsertingWhereTheTargetIsNoSegmentDoesNothing)
{
	UBFPolyLineData* Wall = Line({{0, 0}, {100, 0}, {200, 0}});
	// The trace makes the middle node the target. InsertNodeAt is then called directly with a
	// point that does lie on the wall, so the refusal comes from the kind of target and not from
	// the position.
	Trace(Tool, {100, 0}, {NodeKey(Wall, 1)});
	const size_t Steps = StepCount();
	Tool->InsertNodeAt({50, 0});
	EXPECT_EQ(Wall->NumNodes(), 3);
	EXPECT_EQ(StepCount(), Steps) << "no undo step";
}

TEST_F(PointEditTool, ATypedLengthInsertsAtItsMeasuresFreeEnd)
{
	// The wall is 1016 long. Prev is measured from its first node and Next from its last, so 100
	// typed into Next lands at 1016 - 100 = 916. With the cursor at 800 the lengths are 800 and
	// 216, which focuses Next; at 508 both are 508 and Prev wins the tie.
	const struct
	{
		const char* Name;
		float CursorX;
		// The measure the constraint mode focuses, and the length typed into the one named.
		bool bPrevFocused;
		bool bTypeIntoPrev;
		std::optional<float> Typed;
		float Inserted;
	} Cases[] = {
		{"300 from the first node, 250 typed into the shorter Prev", 300, true, true, 250.0f, 250},
		{"800 from the first node, 100 typed into the shorter Next", 800, false, false, 100.0f, 916},
		{"at the middle the lengths tie: Prev, 800 typed makes it the longer", 508, true, true, 800.0f, 800},
		{"nothing typed: the shorter measure's end, the cursor's projection", 300, true, true, std::nullopt, 300},
	};
	for (const auto& Case : Cases)
	{
		UBFPolyLineData* Wall = Line({{0, 0}, {1016, 0}});
		Trace(Tool, {Case.CursorX, 0}, {SegmentKey(Wall, 0)});
		ASSERT_NE(Tool->PrevLengthMeasureData, nullptr) << Case.Name;
		ASSERT_NE(Tool->NextLengthMeasureData, nullptr) << Case.Name;
		Tool->ToggleLengthInput();
		EXPECT_TRUE(Tool->Mechanics.bLengthInputActive) << Case.Name;
		// Read before anything is typed, because a typed length can change which measure is
		// shorter: 800 typed into Prev in the third case leaves only 216 for Next.
		UBFPolyLineData* Shorter = Tool->Mechanics.GetShorterLengthMeasure();
		EXPECT_EQ(Shorter, Case.bPrevFocused ? Tool->PrevLengthMeasureData.Get() : Tool->NextLengthMeasureData.Get()) << Case.Name;
		if (Case.Typed.has_value())
		{
			Type(Case.bTypeIntoPrev ? Tool->PrevLengthMeasureData : Tool->NextLengthMeasureData, *Case.Typed);
		}
		// The commit both inserts the node and ends the input, so no second toggle is needed
		// before the next case.
		Tool->CommitTypedLength();
		EXPECT_FALSE(Tool->Mechanics.bLengthInputActive) << Case.Name;
		ASSERT_EQ(Wall->NumNodes(), 3) << Case.Name;
		EXPECT_NEAR(Points(Wall)[1].X, Case.Inserted, 1e-3) << Case.Name;
		EXPECT_NEAR(Points(Wall)[1].Y, 0.0, 1e-9) << Case.Name;
	}
}

TEST_F(PointEditTool, TheMeasuresFollowOneSegmentAndFreezeWhileALengthIsTyped)
{
	UBFPolyLineData* Wall = Line({{0, 0}, {1000, 0}, {1000, 1000}});
	Trace(Tool, {300, 5}, {SegmentKey(Wall, 0)});
	UBFPolyLineData* Prev = Tool->PrevLengthMeasureData;
	UBFPolyLineData* Next = Tool->NextLengthMeasureData;
	ASSERT_TRUE(Prev != nullptr && Next != nullptr);
	// The measures meet at the cursor itself, 5 off the wall, and not at its projection. Prev runs
	// from the segment's first node to that point and Next from there to its last node.
	EXPECT_EQ(Points(Prev), (std::vector<FVector2D>{{0, 0}, {300, 5}}));
	EXPECT_EQ(Points(Next), (std::vector<FVector2D>{{300, 5}, {1000, 0}}));
	EXPECT_TRUE(Prev->IsTransient());
	// The measures end under the cursor, so selection has to ignore them or they could be picked
	// in place of the wall.
	EXPECT_TRUE(Selection()->SelectionFilter.IgnoredObjects.Contains(Prev));
	EXPECT_EQ(Tools()->Overlays.GetPoints(EBFOverlayType::PointEditToolPreview).size(), 1u);

	Trace(Tool, {400, 5}, {SegmentKey(Wall, 0)});
	EXPECT_EQ(Tool->PrevLengthMeasureData, Prev) << "the same segment moves the measures";
	EXPECT_EQ(Points(Prev)[1], FVector2D(400, 5));

	{
		// The broker gives announced objects new names when its batch ends.
		const FBFChangeBrokerBatchScope Batch(Broker());
		Trace(Tool, {1000, 300}, {SegmentKey(Wall, 1)});
		ASSERT_TRUE(Tool->PrevLengthMeasureData != nullptr && Tool->NextLengthMeasureData != nullptr);
		EXPECT_NE(Tool->PrevLengthMeasureData, Prev) << "another segment gets new measures";
		// The old pointers are kept to check that replaced measures are marked as being deleted,
		// and not just dropped by the tool.
		EXPECT_TRUE(Cast<IBFDeleteableData>(Prev)->IsBeingDeleted());
		EXPECT_TRUE(Cast<IBFDeleteableData>(Next)->IsBeingDeleted());
		EXPECT_EQ(Tool->PrevLengthMeasureData->GetName(), "UBFPointEditTool::Prev");
		EXPECT_EQ(Tool->NextLengthMeasureData->GetName(), "UBFPointEditTool::Next");
	}

	Tool->ToggleLengthInput();
	ASSERT_TRUE(Tool->Mechanics.bLengthInputActive);
	// The next trace goes back to segment 0, which would move both preview and hover if the input
	// were not active; the same trace after the second toggle does move the preview to (300, 5).
	const FVector2D Frozen = Tool->Mechanics.PreviewPoint;
	Trace(Tool, {300, 5}, {SegmentKey(Wall, 0)});
	EXPECT_EQ(Tool->Mechanics.PreviewPoint, Frozen) << "typing freezes the preview";
	FBFSelectionKey Hovered;
	ASSERT_TRUE(Selection()->GetFirstHoveredKey(Hovered));
	EXPECT_EQ(Hovered, SegmentKey(Wall, 1)) << "and the hover";
	Tool->ToggleLengthInput();
	EXPECT_FALSE(Tool->Mechanics.bLengthInputActive) << "the second toggle ends the input";
	Trace(Tool, {300, 5}, {SegmentKey(Wall, 0)});
	EXPECT_EQ(Tool->Mechanics.PreviewPoint, FVector2D(300, 5)) << "the next move follows the cursor again";

	Trace(Tool, {1000, 0}, {NodeKey(Wall, 1)});
	EXPECT_EQ(Tool->PrevLengthMeasureData, nullptr) << "a node preview has no measures";
	EXPECT_EQ(Tools()->Overlays.GetLines(EBFOverlayType::PointEditToolPreview).size(), 1u) << "the outline without the node";
}

TEST_F(PointEditTool, NoMeasureOrPreviewOutlivesTheTool)
{
	UBFPolyLineData* Wall = Line({{0, 0}, {1000, 0}});
	Trace(Tool, {300, 5}, {SegmentKey(Wall, 0)});
	// Both pointers are taken while the tool is active, so the measures can still be checked after
	// another tool has replaced it.
	UBFPolyLineData* Prev = Tool->PrevLengthMeasureData;
	UBFPolyLineData* Next = Tool->NextLengthMeasureData;
	ASSERT_TRUE(Prev != nullptr && Next != nullptr);
	// Starting another tool is what ends this one; its measures and both kinds of preview overlay
	// have to be gone by then.
	Start<UBFSelectTool>();
	EXPECT_TRUE(Cast<IBFDeleteableData>(Prev)->IsBeingDeleted());
	EXPECT_TRUE(Cast<IBFDeleteableData>(Next)->IsBeingDeleted());
	EXPECT_TRUE(Tools()->Overlays.GetPoints(EBFOverlayType::PointEditToolPreview).empty());
	EXPECT_TRUE(Tools()->Overlays.GetLines(EBFOverlayType::PointEditToolPreview).empty());
}

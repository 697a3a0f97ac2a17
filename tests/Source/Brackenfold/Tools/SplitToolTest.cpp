// The split tool: cuts of open and closed polylines at a point and at a node, the roles that keep a
// closed polyline closed, the copy an open cut makes, the flashes and the undo steps.
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Tools/BFSplitTool.h"
#include "EditToolScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Hovers the split tool over a segment or node with Trace, commits, and compares the polylines
// left in the key plan. Lines gives them in the plan's item order, and the tests rely on the cut
// polyline coming first and its copy second. Pings holds the last flash length of each polyline
// passed to Watch; others leave no entry even if they flash.
class SplitTool : public FEditToolScene
{
protected:
	SplitTool() { Tool = Start<UBFSplitTool>(); }

	// The drawn polylines of the key plan: not the tool's measures nor the building's empty outline.
	std::vector<UBFPolyLineData*> Lines() const
	{
		std::vector<UBFPolyLineData*> Found;
		for (UBFBaseDataObject* Item : KeyPlan->KeyplanItems.GetAllItems())
		{
			auto* Polyline = Cast<UBFPolyLineData>(Item);
			if (Polyline != nullptr && Polyline->NumNodes() > 0 && !Polyline->IsTransient() && !Polyline->IsBeingDeleted())
			{
				Found.push_back(Polyline);
			}
		}
		return Found;
	}
	void Watch(UBFPolyLineData* Polyline)
	{
		Polyline->OnPing.AddLambda([this, Polyline](float Seconds) { Pings[Polyline] = Seconds; });
	}

	UBFSplitTool* Tool = nullptr;
	std::map<UBFPolyLineData*, float> Pings;
};

// Node i starts side i, so side 1 is x = 100 and, when closed, side 3 runs from (0, 100) back to
// the origin.
const std::vector<FVector2D> Square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
}

TEST_F(SplitTool, AnOpenPolylineBecomesTwoThatMeetAtTheCut)
{
	UBFPolyLineData* Wall = Line({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
	Watch(Wall);
	const int32 TopBefore = Wall->GetPriority();
	// The cursor is 5 off the wall; the cut falls at its foot on segment 1, (150, 0), and not at
	// the cursor.
	Trace(Tool, {150, 5}, {SegmentKey(Wall, 1)});
	Tool->CommitEdit();
	const std::vector<UBFPolyLineData*> Result = Lines();
	ASSERT_EQ(Result.size(), 2u);
	UBFPolyLineData* Copy = Result[1];
	EXPECT_EQ(Points(Wall), (std::vector<FVector2D>{{0, 0}, {100, 0}, {150, 0}}));
	EXPECT_EQ(Points(Copy), (std::vector<FVector2D>{{150, 0}, {200, 0}, {300, 0}}));
	EXPECT_NE(Copy->GetObjectId(), Wall->GetObjectId());
	for (const UBFNodeData* Node : Copy->GetNodes())
	{
		// Both lines have a node at the cut, but not the same one: a shared node would make moving
		// one line drag the other.
		EXPECT_EQ(Node->GetOuter(), Copy) << "the copy has its own nodes";
		EXPECT_EQ(std::find(Wall->GetNodes().begin(), Wall->GetNodes().end(), Node), Wall->GetNodes().end());
	}
	EXPECT_GT(Copy->GetPriority(), TopBefore) << "the copy lies above every polyline";
	EXPECT_EQ(Pings[Wall], 0.5f);
	EXPECT_EQ(NewestStep(), "Polyline split");
}

TEST_F(SplitTool, EachCutByWhereItIsAndWhatThePolylineIs)
{
	// Cutting a closed line opens it in place, with no copy: the nodes are reordered to begin at
	// the cut and go round to it again. Mid-side this gives 4 + 2 = 6 nodes, at a corner 4 + 1 =
	// 5. An open line cut at node 1 keeps nodes 0 and 1 and the copy takes the rest. At an end
	// node one piece would have a single point, so nothing happens.
	const struct
	{
		const char* Name;
		const UClass* Role;
		bool bClosed;
		std::vector<FVector2D> Nodes;
		bool bAtNode;
		int32 Index;
		FVector2D Cursor;
		// The first polyline's nodes after the click (the same when nothing is cut), the number of
		// polylines and the undo step.
		std::vector<FVector2D> First;
		size_t Count;
		const char* Step;
	} Cases[] = {
		{"closed square, mid-side", UBFSpatialPolylineRole::StaticClass(), true, Square, false, 1, {105, 50},
			{{100, 50}, {100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 50}}, 1, "Polyline split"},
		{"closed square, a corner", UBFSpatialPolylineRole::StaticClass(), true, Square, true, 2, {100, 100},
			{{100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 100}}, 1, "Split at existing node"},
		{"closed guide, mid-side", UBFGuidePolylineRole::StaticClass(), true, Square, false, 0, {50, 0},
			{{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}, 1, "Polyline split"},
		{"open, at its second node", UBFSpatialPolylineRole::StaticClass(), false, Square, true, 1, {100, 0},
			{{0, 0}, {100, 0}}, 2, "Split at existing node"},
		{"open, at its first node", UBFSpatialPolylineRole::StaticClass(), false, Square, true, 0, {0, 0}, Square, 1, "none"},
		{"open, at its last node", UBFSpatialPolylineRole::StaticClass(), false, Square, true, 3, {0, 100}, Square, 1, "none"},
		{"closed site boundary", UBFSitePolylineRole::StaticClass(), true, Square, false, 1, {105, 50}, Square, 1, "none"},
		{"closed site boundary, a corner", UBFSitePolylineRole::StaticClass(), true, Square, true, 2, {100, 100}, Square, 1, "none"},
	};
	for (const auto& Case : Cases)
	{
		// Lines returns its own vector, so removing items from the plan does not disturb this
		// loop. Leftovers would spoil the count checked below.
		for (UBFPolyLineData* Old : Lines())
		{
			KeyPlan->KeyplanItems.Remove(Old);
		}
		// Without this, a case that cuts nothing would report the step of an earlier case instead
		// of "none".
		Owner()->ProjectHistory->Clear();
		UBFPolyLineData* Polyline = Line(Case.Nodes, Case.Role, Case.bClosed);
		Trace(Tool, Case.Cursor, {Case.bAtNode ? NodeKey(Polyline, Case.Index) : SegmentKey(Polyline, Case.Index)});
		Tool->CommitEdit();
		EXPECT_EQ(Points(Polyline), Case.First) << Case.Name;
		// Still closed only if it started closed and was not cut.
		EXPECT_EQ(Polyline->IsClosed(), Case.bClosed && std::string(Case.Step) == "none") << Case.Name;
		EXPECT_EQ(Lines().size(), Case.Count) << Case.Name;
		EXPECT_EQ(NewestStep(), Case.Step) << Case.Name;
	}
}

TEST_F(SplitTool, ANodePreviewShowsTheSegmentThatWillEndTheOpenedPolyline)
{
	UBFPolyLineData* Closed = Line(Square, UBFSpatialPolylineRole::StaticClass(), true);
	// Opened at node 2, the line would end with (100, 0) to (100, 100), the side leading into that
	// node. Drawn as a closed outline, its two points give two lines, there and back.
	Trace(Tool, {100, 100}, {NodeKey(Closed, 2)});
	EXPECT_EQ(Tools()->Overlays.GetLines(EBFOverlayType::PointEditToolPreview).size(), 2u) << "a closed two-point outline";
	EXPECT_EQ(Tool->PrevLengthMeasureData, nullptr);
	UBFPolyLineData* Open = Line({{0, 500}, {100, 500}, {200, 500}});
	// The preview left over the closed square must be gone after this trace too, as the overlay
	// list is shared.
	Trace(Tool, {100, 500}, {NodeKey(Open, 1)});
	EXPECT_TRUE(Tools()->Overlays.GetLines(EBFOverlayType::PointEditToolPreview).empty()) << "nothing over an open polyline's node";
	Tool->CommitEdit();
	EXPECT_EQ(Points(Open), (std::vector<FVector2D>{{0, 500}, {100, 500}})) << "but the click still splits there";
}

TEST_F(SplitTool, ATypedLengthPlacesTheCutWithoutAFlash)
{
	UBFPolyLineData* Wall = Line({{0, 0}, {1016, 0}});
	Watch(Wall);
	{
		// The broker gives announced objects new names when its batch ends.
		const FBFChangeBrokerBatchScope Batch(Broker());
		// The hover is at 300, away from the 250 typed later, so the result shows which of the two
		// placed the cut.
		Trace(Tool, {300, 0}, {SegmentKey(Wall, 0)});
		ASSERT_NE(Tool->PrevLengthMeasureData, nullptr);
		EXPECT_EQ(Tool->PrevLengthMeasureData->GetName(), "UBFSplitTool::Prev");
		EXPECT_EQ(Tool->NextLengthMeasureData->GetName(), "UBFSplitTool::Next");
	}
	// Input has to be switched on before a value is typed, and the cut is made only by
	// CommitTypedLength.
	Tool->ToggleLengthInput();
	Type(Tool->PrevLengthMeasureData, 250.0f);
	Tool->CommitTypedLength();
	// The typed 250 counts from the wall's start, leaving 1016 - 250 = 766 for the copy.
	EXPECT_EQ(Points(Wall), (std::vector<FVector2D>{{0, 0}, {250, 0}}));
	ASSERT_EQ(Lines().size(), 2u);
	EXPECT_EQ(Points(Lines()[1]), (std::vector<FVector2D>{{250, 0}, {1016, 0}}));
	// A missing entry means no flash at all, unlike the clicked cut, which flashes the wall for
	// 0.5.
	EXPECT_TRUE(Pings.empty());
}

// The tools manager's snap gathering on a focused level of many polylines: passing over the
// polylines far from the cursor gives, record for record, what asking every polyline in full gives,
// at the edge of the snap radius too, with perpendicular feet, and for a polyline whose spatial
// child lies near the cursor while the polyline itself is far, that child made after a first ask too;
// keeping the far polylines from the points pass for the segments pass changes no record either;
// nor does the box a polyline keeps around its nodes, whichever way a node comes near the cursor.
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/Cursor/BFFarPolylineMemo.h"
#include "Source/Brackenfold/Utils/Cursor/BFKeptObjectAnswers.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "tests/Source/Brackenfold/Tools/ToolSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
void ExpectSameObject(const FBFSnappableObject& Passed, const FBFSnappableObject& Full, const std::string& Name)
{
	EXPECT_EQ(Passed.Key, Full.Key) << Name;
	EXPECT_EQ(Passed.Key.KeyType, Full.Key.KeyType) << Name;
	EXPECT_EQ(Passed.Key.Elevation, Full.Key.Elevation) << Name;
	EXPECT_EQ(Passed.Key.ParentHierarchy, Full.Key.ParentHierarchy) << Name;
	EXPECT_EQ(Passed.bOutOfFocus, Full.bOutOfFocus) << Name;
	EXPECT_EQ(Passed.Location, Full.Location) << Name;
	EXPECT_EQ(Passed.DistanceSquared, Full.DistanceSquared) << Name;
	EXPECT_EQ(Passed.Plane, Full.Plane) << Name;
}

class SnapGathering : public FToolSceneFixture
{
protected:
	SnapGathering()
	{
		// Zigzag lines of 5 segments, 100 long, in rows 200 apart.
		for (int32 Index = 0; Index < 24; ++Index)
		{
			const FVector2D Origin(550.0 * (Index % 6), 200.0 * (Index / 6));
			std::vector<FVector2D> Points;
			for (int32 Node = 0; Node <= 5; ++Node)
			{
				Points.push_back(Origin + FVector2D(100.0 * Node, (Node % 2) * 50.0));
			}
			Line(Points);
		}
		Line({{4000, 0}, {4100, 0}, {4100, 100}, {4000, 100}}, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/true);
		Line({{5000, 5000}});
		// A far line with a spatial child of its own near (-1000, 0).
		UBFPolyLineData* Parent = Line({{-5000, 0}, {-4900, 0}});
		UBFPolyLineData::CreatePolyLine(Parent, UBFSpatialPolylineRole::StaticClass(), false, {{-1000, -20}, {-1000, 20}});
		Project()->RestoreObjects();
	}

	// As the tools manager asks on the focused level's plane.
	FBFSnapQuery QueryAt(const FVector2D& Cursor, float Tolerance, const std::optional<FVector2D>& InferenceOrigin) const
	{
		FBFSnapQuery Query;
		Query.CursorPoint = FBFPlanePoint(Cursor, Query.Plane);
		Query.Tolerance = Tolerance;
		Query.GridTolerance = Tolerance;
		Query.Visibility = FBFVisibilityManager::GetVisibilityState();
		Query.RootFocus = Tools()->FocusManager->GetFocusChain(Project()).GetRootFocus(Project());
		Query.InferenceOrigin = InferenceOrigin;
		Query.Cursor.Point = Query.CursorPoint;
		return Query;
	}

	// Gathers points and segments passing over far polylines, once working the far ones out at each
	// ask and once keeping them for the segments pass in a memo (the one given, or a fresh one), and
	// asking every one; expects the same records each way, and answers whether anything snaps.
	bool GatherBothWays(const std::string& Name, const FVector2D& Cursor, float Tolerance, const std::optional<FVector2D>& InferenceOrigin,
		FBFFarPolylineMemo* KeptFor = nullptr) const
	{
		FBFSnapQuery Passing = QueryAt(Cursor, Tolerance, InferenceOrigin);
		FBFSnapQuery Full = Passing;
		Full.bPassOverFarPolylines = false;
		FBFFarPolylineMemo Fresh;
		FBFSnapQuery Kept = Passing;
		Kept.FarPolylines = KeptFor != nullptr ? KeptFor : &Fresh;

		const std::vector<FBFSnappablePoint> FullPoints = Tools()->GatherSnappablePoints(Full);
		for (const FBFSnapQuery* Query : {&Passing, &Kept})
		{
			const std::vector<FBFSnappablePoint> PassedPoints = Tools()->GatherSnappablePoints(*Query);
			EXPECT_EQ(PassedPoints.size(), FullPoints.size()) << Name;
			for (size_t Index = 0; Index < std::min(PassedPoints.size(), FullPoints.size()); ++Index)
			{
				ExpectSameObject(PassedPoints[Index], FullPoints[Index], Name);
				EXPECT_EQ(PassedPoints[Index].PointType, FullPoints[Index].PointType) << Name;
				EXPECT_EQ(PassedPoints[Index].bFromInferenceOrigin, FullPoints[Index].bFromInferenceOrigin) << Name;
			}
		}

		const std::vector<FBFSnappableLineSegment> FullSegments = Tools()->GatherSnappableLineSegments(Full);
		for (const FBFSnapQuery* Query : {&Passing, &Kept})
		{
			const std::vector<FBFSnappableLineSegment> PassedSegments = Tools()->GatherSnappableLineSegments(*Query);
			EXPECT_EQ(PassedSegments.size(), FullSegments.size()) << Name;
			for (size_t Index = 0; Index < std::min(PassedSegments.size(), FullSegments.size()); ++Index)
			{
				ExpectSameObject(PassedSegments[Index], FullSegments[Index], Name);
				EXPECT_EQ(PassedSegments[Index].Start, FullSegments[Index].Start) << Name;
				EXPECT_EQ(PassedSegments[Index].End, FullSegments[Index].End) << Name;
			}
		}
		return !FullPoints.empty() || !FullSegments.empty();
	}
};

TEST_F(SnapGathering, PassingOverFarPolylinesGathersWhatAskingEveryPolylineGathers)
{
	struct FCase
	{
		std::string Name;
		FVector2D Cursor;
		float Tolerance;
		std::optional<FVector2D> InferenceOrigin;
		// Something snaps there, so the case compares records and not two empty lists.
		bool bFindsAny = true;
	};
	const double Diagonal = 30.0 / std::sqrt(2.0) * (1.0 - 1e-9);
	const FCase Cases[] = {
		{"on a node", {100, 50}, 30.0f, {}},
		{"between two rows", {1200, 100}, 75.0f, {}},
		{"the radius beyond the last node along x", {530, 50}, 30.0f, {}},
		{"just beyond the radius along x", {530.01, 50}, 30.0f, {}, false},
		{"the radius beyond the first node along the diagonal", {-Diagonal, -Diagonal}, 30.0f, {}},
		{"below the first row, with feet from an inference origin", {350, 0}, 40.0f, FVector2D(350, -400)},
		{"inside the closed line", {4050, 50}, 60.0f, {}},
		{"at the single node", {5000, 5001}, 2.0f, {}},
		{"at the far line's child", {-1001, 0}, 5.0f, {}},
		{"a radius holding every line", {1500, 300}, 1e5f, FVector2D(0, 0)},
		{"far from everything", {30000, -30000}, 50.0f, {}, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(GatherBothWays(Case.Name, Case.Cursor, Case.Tolerance, Case.InferenceOrigin), Case.bFindsAny) << Case.Name;
	}
	// One memo carried from case to case: what it kept for another cursor or radius is not used.
	FBFFarPolylineMemo Carried;
	for (const FCase& Case : Cases)
	{
		GatherBothWays(Case.Name + ", memo carried over", Case.Cursor, Case.Tolerance, Case.InferenceOrigin, &Carried);
	}

	// A far line asked before it has a spatial child, then again once it has one there.
	UBFPolyLineData* Adopting = Line({{-7000, 0}, {-6900, 0}});
	EXPECT_FALSE(GatherBothWays("before the child is made", {-2001, 0}, 5.0f, {}));
	UBFPolyLineData::CreatePolyLine(Adopting, UBFSpatialPolylineRole::StaticClass(), false, {{-2000, -20}, {-2000, 20}});
	Project()->RestoreObjects();
	EXPECT_TRUE(GatherBothWays("once the child is made", {-2001, 0}, 5.0f, {}));
}
TEST_F(SnapGathering, AKeptNodeBoxFollowsEveryWayANodeComesNearTheCursor)
{
	const FVector2D Near(2000, 3000);
	UBFPolyLineData* Other = Line({{9000, 9000}, {9100, 9000}});
	struct FCase
	{
		std::string Name;
		std::function<void(UBFPolyLineData&)> Move;
	};
	const FCase Cases[] = {
		{"a node stores new coordinates", [&](UBFPolyLineData& Far) { Node(&Far, 1)->SetNodeCoords(Near); }},
		{"a keyed move", [&](UBFPolyLineData& Far) {
			 Far.OffsetObjectPosition({SegmentKey(&Far, 0)}, FVector(Near - Node(&Far, 0)->GetNodeCoords(), 0.0));
		 }},
		{"a whole move", [&](UBFPolyLineData& Far) { Far.OffsetObjectPosition(FVector(Near - Node(&Far, 0)->GetNodeCoords(), 0.0)); }},
		{"a node read from its form", [&](UBFPolyLineData& Far) {
			 UBFNodeData* Moved = Node(&Far, 0);
			 const std::shared_ptr<FJsonObject> Form = Moved->GetJSONObject();
			 Form->SetObjectField("Coords", BFJsonUtils::Vector2DToJson(Near));
			 Moved->InitFromJSONObject(Form, Project());
		 }},
		{"the node list replaced", [&](UBFPolyLineData& Far) {
			 std::vector<TObjectPtr<UBFNodeData>> Nodes = Far.GetNodes();
			 Nodes[0] = Node(Other, 0);
			 Far.SetNodes(Nodes);
			 // Asked once with the node of another outer listed, then that node moves.
			 GatherBothWays("the node list replaced, between", Near, 5.0f, {});
			 Node(Other, 0)->SetNodeCoords(Near);
		 }},
		{"a node moved to another outer first", [&](UBFPolyLineData& Far) {
			 UBFNodeData* Moved = Node(&Far, 0);
			 Moved->Rename(NAME_None, Other);
			 Moved->SetNodeCoords(Near);
		 }},
	};
	for (const FCase& Case : Cases)
	{
		UBFPolyLineData* Far = Line({{-3000, 3000}, {-2900, 3000}, {-2800, 3000}});
		EXPECT_FALSE(GatherBothWays(Case.Name + ", before", Near, 5.0f, {}));
		Case.Move(*Far);
		EXPECT_TRUE(GatherBothWays(Case.Name, Near, 5.0f, {})) << Case.Name;
		KeyPlan->KeyplanItems.Remove(Far);
		Node(Other, 0)->SetNodeCoords({9000, 9000});
	}
}
// The memo on its own, over more polylines than its first table holds: each answer is worked out once
// for its cursor and radius, kept through the table's growth, and worked out again for another
// cursor or radius only.
TEST(FarPolylineMemo, KeepsEachAnswerForItsCursorAndRadiusThroughGrowth)
{
	constexpr int32 Count = 1000;
	std::vector<int32> Polylines(Count);
	std::vector<int32> Asked(Count, 0);
	FBFFarPolylineMemo Memo;
	auto Ask = [&](int32 Index, const FVector2D& Cursor, float Radius) {
		return Memo.FindOrCompute(&Polylines[static_cast<std::size_t>(Index)], Cursor, Radius, [&] {
			++Asked[static_cast<std::size_t>(Index)];
			return Index % 3 == 0;
		});
	};
	for (int32 Pass = 0; Pass < 2; ++Pass)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			EXPECT_EQ(Ask(Index, FVector2D(1, 2), 5.0f), Index % 3 == 0) << Index;
		}
	}
	EXPECT_EQ(std::count(Asked.begin(), Asked.end(), 1), Count) << "once each over both passes";
	Ask(7, FVector2D(1, 3), 5.0f);
	Ask(8, FVector2D(1, 2), 6.0f);
	Ask(9, FVector2D(1, 2), 5.0f);
	EXPECT_EQ((std::vector<int32>{Asked[7], Asked[8], Asked[9]}), (std::vector<int32>{2, 2, 1}));
}
// The kept answers of the spatial-children test, over more objects than the first table holds: each
// worked out once through the table's growth, and again only once cleared.
TEST(KeptObjectAnswers, KeepsEachAnswerThroughGrowthUntilCleared)
{
	constexpr int32 Count = 1000;
	std::vector<int32> Objects(Count);
	std::vector<int32> Asked(Count, 0);
	FBFKeptObjectAnswers Answers;
	auto AskAll = [&] {
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const bool bYes = Answers.FindOrCompute(&Objects[static_cast<std::size_t>(Index)], [&] {
				++Asked[static_cast<std::size_t>(Index)];
				return Index % 3 == 0;
			});
			EXPECT_EQ(bYes, Index % 3 == 0) << Index;
		}
	};
	AskAll();
	AskAll();
	EXPECT_EQ(std::count(Asked.begin(), Asked.end(), 1), Count) << "once each over both passes";
	Answers.Clear();
	AskAll();
	EXPECT_EQ(std::count(Asked.begin(), Asked.end(), 2), Count) << "once more each after clearing";
}
}

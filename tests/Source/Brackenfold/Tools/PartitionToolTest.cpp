// The partition tool on a plan of 2000 × 1200: its boundary, a wall along y = 500 (the host of the
// tests) and a wall below it at x = 1000, ending on the host. Wall partitions: the boundary and the
// walls host and stop them. Traces carry the screen position 1 pixel per unit, so a drag past the
// threshold is a move of a few units.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Tools/BFPartitionTool.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "EditToolScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using EPlane = EBFSelectionPlaneMode;

class PartitionTool : public FEditToolScene
{
protected:
	PartitionTool()
	{
		// The plan's empty boundary gives way to one of the plan's size.
		KeyPlan->KeyplanItems.Remove(KeyPlan->GetBoundaryPolyline());
		Boundary = Line({{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}}, UBFBoundaryPolylineRole::StaticClass(), /*bClosed=*/true);
		Host = Line({{0, 500}, {2000, 500}}, UBFStructuralBayPolylineRole::StaticClass());
		Below = Line({{1000, 0}, {1000, 500}}, UBFStructuralBayPolylineRole::StaticClass());
		// The widgets' overlays are on screen one to one.
		Overlays().SetScreenProjection([](const FVector& World, FVector2D& OutScreen, FVector2D& OutViewport) {
			OutScreen = FVector2D(World.X, World.Y);
			OutViewport = FVector2D(4000.0, 4000.0);
			return true;
		});
		if (Overlays().GetDataOwner() == nullptr)
		{
			Overlays().Initialize(Owner());
		}
		Tool = StartPartition();
	}

	// The active tool ends without a back-out, as when another tool replaces it.
	void EndTool() { Tools()->BeginUsingTool(nullptr, FText()); }

	static FBFOverlayManager& Overlays() { return BFInitializedSingleton<FBFOverlayManager>::Get(); }

	// A new wall partition tool, as its state configures it; the earlier one ends.
	UBFPartitionTool* StartPartition(const UClass* Role = UBFStructuralBayPolylineRole::StaticClass(),
		EBFPolylineAttributes Attributes = EBFPolylineAttributes::CollisionWallPartitionTool)
	{
		EndTool();
		auto* Made = Cast<UBFPartitionTool>(Tools()->BeginUsingTool(UBFPartitionTool::StaticClass(), FText()));
		Made->PolylineRoleClass = Role;
		Made->CollisionAttributes = Attributes;
		Made->OnPartitionCreatedFunc.BindLambda([this](UBFPolyLineData* Created) { ++Initialised, Created->SetPriority(7); });
		Tools()->StartActiveTool(FBFCursorContext());
		return Made;
	}

	// A trace at the plan point, on screen at the same coordinates.
	void Move(const FVector2D& Ground)
	{
		FBFCursorContext Cursor = At(Ground, Ground);
		Tool->HandleMouseMoveTrace(Cursor, FBFAppSnapState());
	}

	UBFPolyLineData* Preview() const { return Cast<UBFPolyLineData>(Tool->PreviewDataObject.Get()); }

	static double Length(const UBFPolyLineData* Widget)
	{
		return Widget == nullptr ? -1.0 : FVector2D::Distance(Widget->GetNodes()[0]->GetNodeCoords(), Widget->GetNodes()[1]->GetNodeCoords());
	}

	static void ExpectLine(const UBFPolyLineData* Polyline, const FVector2D& Start, const FVector2D& End, const std::string& Name)
	{
		ASSERT_NE(Polyline, nullptr) << Name;
		const std::vector<FVector2D> Nodes = Points(Polyline);
		ASSERT_EQ(Nodes.size(), 2u) << Name;
		EXPECT_NEAR(Nodes[0].X, Start.X, 1e-3) << Name;
		EXPECT_NEAR(Nodes[0].Y, Start.Y, 1e-3) << Name;
		EXPECT_NEAR(Nodes[1].X, End.X, 1e-3) << Name;
		EXPECT_NEAR(Nodes[1].Y, End.Y, 1e-3) << Name;
	}

	// The key plan's live polylines of the structural role other than the two walls (the widgets
	// are measures).
	std::vector<UBFPolyLineData*> Partitions() const
	{
		std::vector<UBFPolyLineData*> Found;
		for (const TObjectPtr<UBFBaseDataObject>& Item : Level->KeyPlan->KeyplanItems.GetAllItems())
		{
			auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
			// By id: an undo puts copies of the plan's lines in place.
			const auto IsFixture = [Polyline](const UBFPolyLineData* Fixed) { return Polyline->GetObjectId() == Fixed->GetObjectId(); };
			if (Polyline != nullptr && IsValid(Polyline) && !Polyline->IsBeingDeleted() && Polyline->GetRoleComponent() != nullptr
				&& Polyline->GetRoleComponent()->IsA<UBFStructuralBayPolylineRole>() && !IsFixture(Host) && !IsFixture(Below)
				&& !IsFixture(Boundary))
			{
				Found.push_back(Polyline);
			}
		}
		return Found;
	}

	UBFPolyLineData* Boundary = nullptr;
	UBFPolyLineData* Host = nullptr;
	UBFPolyLineData* Below = nullptr;
	UBFPartitionTool* Tool = nullptr;
	int Initialised = 0;
};

TEST_F(PartitionTool, APreviewExistsFromTheStartWithItsStepAndItsInitialiser)
{
	ASSERT_NE(Preview(), nullptr);
	ExpectLine(Preview(), {0, 0}, {0, 0}, "the preview before any hover");
	EXPECT_EQ(Initialised, 1);
	EXPECT_EQ(Preview()->GetPriority(), 7) << "the initialiser ran on the preview";
	EXPECT_EQ(NewestStep(), "Added geometry by dragging +key plan");
	EXPECT_TRUE(Selection()->bHoverSuspended);
	EXPECT_EQ(Tools()->ActiveTool->ToolDisplayName.ToString(), "Draw Partition Wall");
}

TEST_F(PartitionTool, TheHostCarriesThePartitionPerpendicularToTheNextLineWithTheObstacleWidgets)
{
	struct FRow
	{
		FVector2D Cursor;
		FVector2D Start;
		FVector2D End;
		double Left;
		double Right;
	};
	const std::vector<FRow> Rows = {
		// Below the host: down to the boundary; the wall below is the obstacle on the right.
		{{1492, 480}, {1492, 500}, {1492, 0}, 508, 492},
		// Above it: up to the boundary; now the wall below's end lies on the left.
		{{1492, 520}, {1492, 500}, {1492, 1200}, 492, 508},
		// Left of the wall below: the host end at x = 0 bounds one side.
		{{400, 470}, {400, 500}, {400, 0}, 600, 400},
		// The boundary is the nearest line: the partition starts on it and runs inwards to the host.
		{{1200, 20}, {1200, 0}, {1200, 500}, 200, 800},
	};
	for (const FRow& Row : Rows)
	{
		const std::string Name = "cursor (" + std::to_string(Row.Cursor.X) + ", " + std::to_string(Row.Cursor.Y) + ")";
		// A fresh tool: a second hover along the same host would measure in whole steps.
		Tool = StartPartition();
		Move(Row.Cursor);
		ExpectLine(Preview(), Row.Start, Row.End, Name);
		EXPECT_NEAR(Length(Tool->GetLeftLengthWidget()), Row.Left, 1e-3) << Name;
		EXPECT_NEAR(Length(Tool->GetRightLengthWidget()), Row.Right, 1e-3) << Name;
		EXPECT_EQ(Tool->GetAngleWidget(), nullptr) << Name;
	}
	ASSERT_NE(Tool->GetLeftLengthWidget(), nullptr);
	EXPECT_TRUE(Tool->GetLeftLengthWidget()->IsTransient()) << "the length widgets are made ignored";

	// Snapped onto the host, the point tells no side: the cursor below it does.
	Tool = StartPartition();
	FBFCursorContext Snapped = At({1492, 480}, {1492, 480});
	Snapped.SnappedPoint = FBFPlanePoint(FVector2D(1492, 500), FPlane(0, 0, 1, 0));
	Tool->HandleMouseMoveTrace(Snapped, FBFAppSnapState());
	ExpectLine(Preview(), {1492, 500}, {1492, 0}, "snapped onto the host");
	Move({1492, 480});
	Move({1492, 470});
	EXPECT_EQ(Initialised, static_cast<int>(Rows.size()) + 2) << "hovering moves each tool's one preview";
}

TEST_F(PartitionTool, WithoutAnotherLineOrAnyHostThePreviewStays)
{
	// Deck partitions: no line of the plan hosts or stops one.
	Tool = StartPartition(UBFDeckPartitionPolylineRole::StaticClass(), EBFPolylineAttributes::CollisionDeckPartitionTool);
	Move({1492, 480});
	ExpectLine(Preview(), {0, 0}, {0, 0}, "no host");
	EXPECT_FALSE(Tool->HostSegment.Key->MainObject != nullptr) << "the host is emptied";
	EXPECT_EQ(Tool->GetLeftLengthWidget(), nullptr);

	// A lone deck partition hosts, but nothing stops a partition from it.
	Line({{0, 500}, {2000, 500}}, UBFDeckPartitionPolylineRole::StaticClass());
	Building->MarkSpatialCacheForRebuild();
	Move({1492, 480});
	ExpectLine(Preview(), {0, 0}, {0, 0}, "no other line");
	EXPECT_NE(Tool->HostSegment.Key->MainObject, nullptr);

	// A release keeps no partition that never reached a host: it stays the preview.
	const size_t Steps = StepCount();
	Tool->BeginDrag();
	Tool->EndDrag();
	EXPECT_NE(Preview(), nullptr);
	EXPECT_EQ(StepCount(), Steps);
}

TEST_F(PartitionTool, AStartNearerThanTheSnappingDistanceToAHostEndTakesTheEnd)
{
	struct FRow
	{
		double CursorX;
		double StartX;
	};
	// The host ends at x = 2000; the boundary's side there is 9 or 10 away, the host nearer.
	for (const FRow& Row : std::vector<FRow>{{1991, 2000}, {1990, 1990}, {9, 0}, {10, 10}})
	{
		Tool = StartPartition();
		Move({Row.CursorX, 495});
		ASSERT_NE(Preview(), nullptr);
		EXPECT_NEAR(Points(Preview())[0].X, Row.StartX, 1e-3) << Row.CursorX;
		EXPECT_NEAR(Points(Preview())[0].Y, 500, 1e-3) << Row.CursorX;
	}
}

TEST_F(PartitionTool, ATypedLengthPlacesTheStartFromTheHostEndWhateverTheCursor)
{
	struct FRow
	{
		FVector2D Cursor;
		bool bLeft;
		FVector2D Start;
		FVector2D End;
	};
	const std::vector<FRow> Rows = {
		// Above the host the left widget runs from end A's side (with the wall below's end between).
		{{1492, 520}, true, {300, 500}, {300, 1200}},
		// Below it the left widget lies towards end B: 300 from B.
		{{1492, 480}, true, {1700, 500}, {1700, 0}},
		{{1492, 480}, false, {300, 500}, {300, 0}},
	};
	for (const FRow& Row : Rows)
	{
		Tool = StartPartition();
		Move(Row.Cursor);
		UBFPolyLineData* Widget = Row.bLeft ? Tool->GetLeftLengthWidget() : Tool->GetRightLengthWidget();
		ASSERT_NE(Widget, nullptr);
		Type(Widget, 300.0f);
		EXPECT_NEAR(Length(Widget), 300.0, 1e-3) << "the typed widget shows its length at once";
		Move(Row.Cursor + FVector2D(-200, 0));
		ExpectLine(Preview(), Row.Start, Row.End, Row.bLeft ? "left" : "right");
		Tool->RefreshPartition();
		ExpectLine(Preview(), Row.Start, Row.End, "after Enter");
	}
}

TEST_F(PartitionTool, ToggleConstraintModeFocusesTheShorterWidgetAndTheLeftOnATie)
{
	struct FRow
	{
		FVector2D Cursor;
		bool bLeftFocused;
	};
	// Below the host: left 508, right 492; at x = 1500: 500 each; above: left 492.
	for (const FRow& Row : std::vector<FRow>{{{1492, 480}, false}, {{1500, 480}, true}, {{1492, 520}, true}})
	{
		Tool = StartPartition();
		Move(Row.Cursor);
		Overlays().TakePendingUpdates();
		Tool->FocusShorterLength();
		const UBFPolyLineData* Expected = Row.bLeftFocused ? Tool->GetLeftLengthWidget() : Tool->GetRightLengthWidget();
		const auto Pending = Overlays().TakePendingUpdates();
		const FBFOverlayManager::FPendingUpdate* Update = Pending.Find(Expected->GetObjectId());
		ASSERT_NE(Update, nullptr) << Row.Cursor.X << ", " << Row.Cursor.Y;
		EXPECT_EQ(Update->Type, EBFOverlayUpdateType::Focus);
		EXPECT_EQ(Pending.Num(), 1);
	}
}

TEST_F(PartitionTool, ADragSwingsAboutTheStartAndTheReleaseKeepsThePartition)
{
	Move({1492, 480});
	Tool->BeginDrag();
	Move({1800, 100});
	ExpectLine(Preview(), {1492, 500}, {1877, 0}, "swung towards the cursor");
	EXPECT_EQ(Tool->GetLeftLengthWidget(), nullptr);
	ASSERT_NE(Tool->GetAngleWidget(), nullptr);
	const std::vector<FVector2D> Angle = Points(Tool->GetAngleWidget());
	ASSERT_EQ(Angle.size(), 3u);
	EXPECT_EQ(Angle[0], FVector2D(0, 500));
	EXPECT_EQ(Angle[1], FVector2D(1492, 500));
	EXPECT_NEAR(Angle[2].X, 1877, 1e-3);
	EXPECT_FALSE(Tool->GetPlanePointOverride(true).has_value()) << "no length snapping while swinging";

	UBFPolyLineData* Placed = Preview();
	Tool->EndDrag();
	EXPECT_EQ(Tool->PreviewDataObject, nullptr);
	EXPECT_EQ(Tool->GetAngleWidget(), nullptr);
	ExpectLine(Placed, {1492, 500}, {1877, 0}, "placed");

	// The next hover over the plan makes a new preview with its own step; backing out removes it.
	const size_t Steps = StepCount();
	Move({600, 480});
	ASSERT_NE(Preview(), nullptr);
	EXPECT_NE(Preview(), Placed);
	EXPECT_EQ(StepCount(), Steps + 1);
	Tool->BackOut();
	ASSERT_EQ(Partitions().size(), 1u);
	ExpectLine(Partitions()[0], {1492, 500}, {1877, 0}, "kept after the back-out");
}

TEST_F(PartitionTool, ToolEndLeavesNoUnplacedPreviewAndDropsItsStep)
{
	Move({1492, 480});
	Tool->BeginDrag();
	Tool->EndDrag();
	Move({600, 480});
	const size_t Steps = StepCount();
	ASSERT_EQ(Partitions().size(), 2u);
	// Another tool takes over, as a focus change or the page's tool start does.
	EndTool();
	EXPECT_EQ(Partitions().size(), 1u) << "the unplaced preview went";
	EXPECT_EQ(StepCount(), Steps - 1) << "its step went with it";
	ExpectLine(Partitions()[0], {1492, 500}, {1492, 0}, "the placed partition stays");

	// A step recorded after the preview's is not the tool's to drop.
	Tool = StartPartition();
	Owner()->ProjectHistory->SaveStateBeforeModification("Something else", nullptr, Project(), KeyPlan, true);
	const size_t Later = StepCount();
	EndTool();
	EXPECT_EQ(StepCount(), Later);
	EXPECT_EQ(Partitions().size(), 1u) << "the preview went all the same";
}

TEST_F(PartitionTool, ThePlaneFollowsThePreviewsLevelSide)
{
	EXPECT_EQ(Tool->GetSelectionPlaneMode(true), EPlane::LevelTop) << "a frame bay lies on top of its level";
	Cast<UBFStructuralBayPolylineRole>(Preview()->GetRoleComponent())->GetAssembly().AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
	EXPECT_EQ(Tool->GetSelectionPlaneMode(true), EPlane::LevelBottom) << "a wall at its bottom";
	EXPECT_EQ(Tool->GetSelectionPlaneMode(false), EPlane::Wysiwyg);
	Tool = StartPartition(UBFDeckPartitionPolylineRole::StaticClass(), EBFPolylineAttributes::CollisionDeckPartitionTool);
	EXPECT_EQ(Tool->GetSelectionPlaneMode(true), EPlane::LevelTop) << "deck partitions lie on top of their level";
	Tool->PreviewDataObject = nullptr;
	EXPECT_EQ(Tool->GetSelectionPlaneMode(true), EPlane::Wysiwyg);
}

TEST_F(PartitionTool, AfterAHoverTheSnappingMeasuresFromTheNearerHostEndInWholeSteps)
{
	EXPECT_FALSE(Tool->GetPlanePointOverride(true).has_value()) << "no host yet";
	Move({1492, 480});
	const std::optional<FBFSnapOrigin> Origin = Tool->GetPlanePointOverride(true);
	ASSERT_TRUE(Origin.has_value());
	EXPECT_EQ(Origin->Point.Point2D, FVector2D(2000, 500));
	EXPECT_TRUE(Origin->bAlwaysLengthSnap);
	// The next hover along the same host puts the start a whole number of 2.54 steps from that end.
	Move({1490, 480});
	const double FromEnd = 2000.0 - Points(Preview())[0].X;
	EXPECT_NEAR(FromEnd / 2.54, std::round(FromEnd / 2.54), 1e-3) << FromEnd;
	EXPECT_NEAR(FromEnd, 510.54, 1e-3);
}

// The kept level query and the host vertices it remembers answer as fresh queries do, through
// hovers across hosts and walls, lines drawn and moved in between, and a swing.
TEST_F(PartitionTool, KeptQueriesAnswerAsQueriesMadeAnewForEachSearch)
{
	const auto Run = [this](bool bReuse) {
		std::vector<UBFPolyLineData*> Drawn = {Line({{300, 700}, {700, 1100}}, UBFStructuralBayPolylineRole::StaticClass()),
			Line({{1500, 500}, {1500, 900}}, UBFStructuralBayPolylineRole::StaticClass()),
			Line({{250, 0}, {250, 500}}, UBFStructuralBayPolylineRole::StaticClass())};
		Tool = StartPartition();
		Tool->bReuseSpatialQueries = bReuse;
		std::vector<FVector2D> Seen;
		const auto Record = [&Seen](const UBFPolyLineData* Polyline) {
			if (Polyline != nullptr)
			{
				const std::vector<FVector2D> Nodes = Points(Polyline);
				Seen.insert(Seen.end(), Nodes.begin(), Nodes.end());
			}
			Seen.emplace_back(-1.0, -1.0);
		};
		const auto Step = [&](const FVector2D& Cursor) {
			Move(Cursor);
			for (const UBFPolyLineData* Polyline : {Preview(), Tool->GetLeftLengthWidget(), Tool->GetRightLengthWidget(), Tool->GetAngleWidget()})
			{
				Record(Polyline);
			}
		};
		for (const FVector2D& Cursor : std::vector<FVector2D>{{1492, 480}, {1490, 480}, {1300, 470}, {1005, 450}, {995, 300}, {400, 520}, {330, 860},
				 {1510, 700}, {1200, 20}, {260, 200}})
		{
			Step(Cursor);
		}
		// A line drawn and a node moved meanwhile are seen by the next move.
		Drawn.push_back(Line({{600, 0}, {600, 500}}, UBFStructuralBayPolylineRole::StaticClass()));
		Node(Below, 0)->SetNodeCoords({1100, 0});
		for (const FVector2D& Cursor : std::vector<FVector2D>{{700, 450}, {1040, 300}, {610, 480}})
		{
			Step(Cursor);
		}
		Step({1492, 480});
		Tool->BeginDrag();
		Step({1800, 100});
		Step({1300, 900});
		Tool->EndDrag();
		Step({800, 480});
		Step({1492, 520});

		EndTool();
		for (UBFPolyLineData* Polyline : Partitions())
		{
			Drawn.push_back(Polyline);
		}
		for (UBFPolyLineData* Polyline : Drawn)
		{
			Cast<IBFDeleteableData>(Polyline)->MarkForDeletion();
			KeyPlan->KeyplanItems.Remove(Polyline);
		}
		Node(Below, 0)->SetNodeCoords({1000, 0});
		return Seen;
	};
	const std::vector<FVector2D> Kept = Run(true);
	const std::vector<FVector2D> Fresh = Run(false);
	ASSERT_EQ(Kept.size(), Fresh.size());
	for (size_t Index = 0; Index < Kept.size(); ++Index)
	{
		EXPECT_EQ(Kept[Index], Fresh[Index]) << "value " << Index;
	}
}
}

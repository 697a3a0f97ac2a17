/*
 * Drives the tools manager with small recording tools and checks which calls and changes come out.
 * A tool is made by BeginUsingTool, started separately by StartActiveTool, fed with mouse moves
 * and traces, and ended when another takes its place or when it ends itself. The recording tools
 * write starts and ends to one shared log, which the fixture clears before each test, while moves
 * and traces stay on the tool object. Other tests cover the zoom window on world time, the
 * clearing of overlays and the limits of the snapping distance.
 */
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

// A tool that writes down what reaches it.
class USceneRecordingTool : public UBFTool
{
	DECLARE_CLASS(USceneRecordingTool, UBFTool)

public:
	// One list for all recording tools, the sub tool included, because the manager creates the
	// tools and a test may have no pointer to the one that writes. Being static, it outlives a
	// test, so the fixture has to clear it.
	static std::vector<std::string>& Log()
	{
		static std::vector<std::string> Entries;
		return Entries;
	}

	void StartUsingTool(const FBFCursorContext& Cursor) override
	{
		// The base class starts first, so "start" stands in the log only once the base's own start
		// has returned. EndUsingTool is the other way round and notes "end" before the base cleans
		// up.
		Super::StartUsingTool(Cursor);
		Log().push_back("start");
	}
	void EndUsingTool() override
	{
		Log().push_back("end");
		Super::EndUsingTool();
	}
	// Records the position and does not call the base class, so the list holds exactly the moves
	// that the manager passed on.
	void HandleMouseMove(const FVector2D& ScreenPosition) override { Moves.push_back(ScreenPosition); }
	void HandleMouseMoveTrace(FBFCursorContext& Cursor, const FBFAppSnapState& SnapState) override
	{
		(void)SnapState;
		// Stores a copy, since the cursor belongs to the caller and may change after the call.
		Traces.push_back(Cursor);
	}
	// Sets the mark that makes the manager hold back traces. Plain mouse moves are still
	// delivered, and starting the tool clears the mark again.
	void BackOut() { bIgnoreMouseMoveTraces = true; }

	std::vector<FVector2D> Moves;
	std::vector<FBFCursorContext> Traces;
};

// Adds nothing of its own; it exists to be a subclass. Its calls go through the inherited
// overrides into the same log.
class USceneRecordingSubTool : public USceneRecordingTool
{
	DECLARE_CLASS(USceneRecordingSubTool, USceneRecordingTool)
};

// Not related to the recording tools except through UBFTool, so changing between the two counts as
// a change of class.
class USceneOtherTool : public UBFTool
{
	DECLARE_CLASS(USceneOtherTool, UBFTool)

public:
	// Gives the tool a name before the manager can set one, so a test can see whether an empty
	// name overwrites it.
	USceneOtherTool() { ToolDisplayName = FText::FromString("Own name"); }
};

IMPLEMENT_CLASS(USceneRecordingTool, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(USceneRecordingSubTool, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(USceneOtherTool, "/Script/BrackenfoldTests")
{
}

namespace
{
class ToolsManager : public FBFModelTestFixture
{
protected:
	// Entries of an earlier test in the same process would otherwise still be in the log.
	ToolsManager() { USceneRecordingTool::Log().clear(); }

	UBFToolsManagerComponent* Tools() const { return Controller()->ToolsManager; }

	// Counts the tool changes.
	void Listen()
	{
		// Changes made before this call are not recorded, so call it before the first change a
		// test wants to count. Null is recorded as well and means that no tool is active.
		Tools()->OnActiveToolChanged.AddLambda([this](UBFTool* Tool) { Changes.push_back(Tool); });
	}

	// A preview line and point in the first and the last overlay type.
	void AddPreviews()
	{
		Tools()->Overlays.AddLines(EBFOverlayType::PlumbBob, 0.0f, {FVector2D(0, 0), FVector2D(10, 0)}, false);
		Tools()->Overlays.AddHierarchyPoint(EBFOverlayType::MarqueeSelectPreview, {}, FVector2D(1, 1), 0);
	}

	std::vector<UBFTool*> Changes;
};
}

// The question is whether the active tool is already of the requested class, counting base
// classes. With a recording tool active, a request for USceneRecordingTool or UBFTool gives null
// and changes nothing, while the sub tool's class is more specific and gives a new tool.
TEST_F(ToolsManager, BeginUsingToolMakesANewToolButNotForTheSameClassOrASubclass)
{
	Listen();
	UBFTool* First = Tools()->BeginUsingTool(USceneRecordingTool::StaticClass(), FText());
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetOuter(), Tools());
	EXPECT_EQ(Tools()->ActiveTool, First);
	EXPECT_EQ(Changes, std::vector<UBFTool*>{First});
	EXPECT_TRUE(USceneRecordingTool::Log().empty()) << "made, not started";

	// The active tool is a recording tool: the same class and a base of it give nothing.
	for (UClass* Class : {USceneRecordingTool::StaticClass(), UBFTool::StaticClass()})
	{
		EXPECT_EQ(Tools()->BeginUsingTool(Class, FText::FromString("Again")), nullptr) << Class->GetName();
	}
	EXPECT_EQ(Changes.size(), 1u);
	EXPECT_TRUE(USceneRecordingTool::Log().empty()) << "nothing ended";

	// The old tool is ended on the way, hence one "end" in the log. There is no "start", because
	// making the new tool does not start it.
	UBFTool* Sub = Tools()->BeginUsingTool(USceneRecordingSubTool::StaticClass(), FText());
	ASSERT_NE(Sub, nullptr) << "a subclass of the active tool's class is a new tool";
	EXPECT_EQ(USceneRecordingTool::Log(), std::vector<std::string>{"end"});
	EXPECT_EQ(Tools()->BeginUsingTool(USceneRecordingTool::StaticClass(), FText()), nullptr) << "the sub tool is a recording tool";
	// Unlike a refused request for the same class, a null class does cost the active tool: the
	// pointer becomes null and listeners are told.
	EXPECT_EQ(Tools()->BeginUsingTool(nullptr, FText()), nullptr);
	EXPECT_EQ(Tools()->ActiveTool, nullptr) << "a failed creation leaves no tool";
	EXPECT_EQ(Changes.back(), nullptr);
}

TEST_F(ToolsManager, TheToolTakesTheStatusDelegatesAndANameThatIsNotEmpty)
{
	std::vector<std::string> Texts;
	// The delegates and the name are set on the manager before any tool exists; the tool made next
	// is expected to carry them.
	Tools()->LeftStatusTextDelegate.Delegate.BindLambda([&Texts](const FText& Text) { Texts.push_back("left " + Text.ToString()); });
	Tools()->LeftStatusTextDelegate.Name = "leftStatusText";
	Tools()->RightStatusTextDelegate.Delegate.BindLambda([&Texts](const FText& Text) { Texts.push_back("right " + Text.ToString()); });

	UBFTool* Unnamed = Tools()->BeginUsingTool(USceneOtherTool::StaticClass(), FText());
	EXPECT_EQ(Unnamed->ToolDisplayName.ToString(), "Own name") << "an empty name keeps the tool's own";
	EXPECT_EQ(Unnamed->LeftStatusTextDelegate.Name, "leftStatusText");
	Unnamed->LeftStatusTextDelegate.Delegate.ExecuteIfBound(FText::FromString("a"));
	Unnamed->RightStatusTextDelegate.Delegate.ExecuteIfBound(FText::FromString("b"));
	// The manager's tooltip delegate was not bound above, so the tool's is unbound too.
	EXPECT_FALSE(Unnamed->TooltipTextDelegate.Delegate.IsBound());
	EXPECT_EQ(Texts, (std::vector<std::string>{"left a", "right b"}));

	// The active tool is of an unrelated class, so this makes a new one, and a name that is not
	// empty replaces the tool's own.
	UBFTool* Named = Tools()->BeginUsingTool(USceneRecordingTool::StaticClass(), FText::FromString("Draw"));
	EXPECT_EQ(Named->ToolDisplayName.ToString(), "Draw");
}

TEST_F(ToolsManager, SetActiveToolTellsOnlyAChangeButClearsEveryOverlayAlways)
{
	// Made by hand and not through BeginUsingTool, so that SetActiveTool is tested on its own.
	UBFTool* Tool = NewObject<USceneRecordingTool>(Tools());
	Listen();
	AddPreviews();
	Tools()->SetActiveTool(Tool);
	EXPECT_EQ(Changes, std::vector<UBFTool*>{Tool});
	EXPECT_FALSE(Tools()->Overlays.HasAnyOverlay());
	// The first call cleared the overlays, so they are filled again to show that setting the same
	// tool clears them too, even though it tells no change.
	AddPreviews();
	Tools()->SetActiveTool(Tool);
	EXPECT_EQ(Changes.size(), 1u) << "the same tool is no change";
	EXPECT_FALSE(Tools()->Overlays.HasAnyOverlay());
}

TEST_F(ToolsManager, EndingAToolUnbindsItsSnapEventsAndResetsTheOptionsInOrder)
{
	USceneRecordingTool* Tool = Cast<USceneRecordingTool>(Tools()->BeginUsingTool(USceneRecordingTool::StaticClass(), FText()));
	std::vector<std::string> Heard;
	// The listeners are tied to the tool object, which is how its end can find and remove them.
	// Those for removing the widget and for the snapped point go; the one for displaying it stays.
	Tools()->OnDisplaySnapWidget.AddWeakLambda(Tool, [&Heard](FVector, FVector2D, FVector2D, EBFSnappablePointType, std::optional<FText>) {
		Heard.push_back("display");
	});
	Tools()->OnRemoveSnapWidget.AddWeakLambda(Tool, [&Heard] { Heard.push_back("remove"); });
	Tools()->OnSnappedToPointGlobal.AddWeakLambda(Tool, [&Heard](FBFSnappablePoint) { Heard.push_back("point"); });
	// Each option gets the opposite of the value expected after the end, so a check below cannot
	// pass merely because nothing was touched.
	Tools()->bExcludeSelectionFromSnapping = true;
	Tools()->bIgnoreOutOfFocusSnaps = false;
	Tools()->bSnappingSuspended = true;
	Tools()->SnappableFilters.IgnoredObjects.Add(Tool);
	// Negating the class default makes the value differ from it whatever that default is, and the
	// check below compares with the same default.
	Tools()->SelectionData->bHoverSuspended = !GetDefault<UBFSelectionData>()->bHoverSuspended;
	Tools()->SelectionData->bHoverProducts = !GetDefault<UBFSelectionData>()->bHoverProducts;

	// Called on the tool itself, so the unbinding and the resets have to come from the tool's own
	// end and not from the manager changing tools.
	Tool->EndUsingTool();
	// The first argument names the sender and is not passed to the listeners, whose parameter
	// lists begin with the next one.
	Tools()->OnDisplaySnapWidget.Broadcast("test", FVector(), FVector2D(), FVector2D(), EBFSnappablePointType::Midpoint, std::nullopt);
	Tools()->OnRemoveSnapWidget.Broadcast("test");
	Tools()->OnSnappedToPointGlobal.Broadcast("test", FBFSnappablePoint());
	EXPECT_EQ(Heard, std::vector<std::string>{"display"}) << "the display binding is kept";
	EXPECT_FALSE(Tools()->bExcludeSelectionFromSnapping);
	EXPECT_TRUE(Tools()->bIgnoreOutOfFocusSnaps);
	EXPECT_FALSE(Tools()->bSnappingSuspended);
	EXPECT_TRUE(Tools()->SnappableFilters.IgnoredObjects.IsEmpty());
	EXPECT_EQ(Tools()->SelectionData->bHoverSuspended, GetDefault<UBFSelectionData>()->bHoverSuspended);
	EXPECT_EQ(Tools()->SelectionData->bHoverProducts, GetDefault<UBFSelectionData>()->bHoverProducts);
}

TEST_F(ToolsManager, TheZoomWindowRunsOnWorldTime)
{
	// No zoom has been set yet, but the window still counts as open at the start of world time. It
	// is open at 0.3 s and closed at 0.6 s.
	EXPECT_TRUE(Tools()->GetIsCameraZooming()) << "the first half second of world time counts";
	Tick(0.3);
	EXPECT_TRUE(Tools()->GetIsCameraZooming());
	Tick(0.3);
	EXPECT_FALSE(Tools()->GetIsCameraZooming());

	// The zoom is set at 0.6 s. At 1.0 s, 0.4 s have passed and it still counts; at 1.1 s exactly
	// 0.5 s have passed and it is over, so the end of the window is not part of it.
	Tools()->SetCameraZooming();
	Tick(0.4);
	EXPECT_TRUE(Tools()->GetIsCameraZooming());
	Tick(0.1);
	EXPECT_FALSE(Tools()->GetIsCameraZooming()) << "0.5 s after the zoom";
	// The flag wins over the elapsed time, which has just run out.
	Tools()->bForceCameraZooming = true;
	EXPECT_TRUE(Tools()->GetIsCameraZooming());
}

TEST_F(ToolsManager, AMouseMoveOfMoreThanSevenPixelsBreaksTheZoomWhenAsked)
{
	// The limit is on the straight distance and must be exceeded: a move of 7 is not enough, 8 is.
	// A move of 5 in both directions is about 7.07 long and breaks the zoom, though neither part
	// reaches 7. Without the feature flag even 100 pixels change nothing.
	struct FCase
	{
		const char* Flags;
		FVector2D Move;
		bool bStillZooming;
	};
	const FCase Cases[] = {
		{"-enablefeatures=BreakZoomStateOnMouseMove", FVector2D(7.0, 0.0), true},
		{"-enablefeatures=BreakZoomStateOnMouseMove", FVector2D(8.0, 0.0), false},
		{"-enablefeatures=BreakZoomStateOnMouseMove", FVector2D(5.0, 5.0), false},
		{"", FVector2D(100.0, 0.0), true},
	};
	for (const FCase& Case : Cases)
	{
		UseFeatureFlags(Case.Flags);
		// Moves world time past the opening half second. A broken zoom sets the last zoom time to
		// almost 0, which would still lie inside the window if the clock stood near 0.
		Tick(1.0);
		// Both stored positions start at the same point, so the case's move is the whole distance
		// that the manager can measure.
		Tools()->ZoomMousePosition = FVector2D(100.0, 100.0);
		Tools()->CurrentMousePosition = FVector2D(100.0, 100.0);
		Tools()->SetCameraZooming();
		Tools()->HandleMouseMove(FVector2D(100.0, 100.0) + Case.Move);
		EXPECT_EQ(Tools()->GetIsCameraZooming(), Case.bStillZooming) << Case.Flags << " " << Case.Move.X;
		if (!Case.bStillZooming)
		{
			// For a double this is the smallest positive normal value, practically 0, and not the
			// most negative number.
			EXPECT_EQ(Tools()->LastZoomTime, std::numeric_limits<double>::min());
		}
	}
}

TEST_F(ToolsManager, TracesReachTheToolUnlessItBackedOutAndMovesAlways)
{
	USceneRecordingTool* Tool = Cast<USceneRecordingTool>(Tools()->BeginUsingTool(USceneRecordingTool::StaticClass(), FText()));
	// The ray starts 100 above the ground plane and points straight down.
	FBFCursorContext Cursor(FVector2D(10.0, 20.0), FPlane(0.0, 0.0, 1.0, 0.0), FVector(0.0, 0.0, 100.0), FVector(0.0, 0.0, -1.0),
		FSceneViewProjectionData(), 90.0f, 800.0f, 600.0f);
	Tools()->HandleMouseTraceMove(Cursor);
	ASSERT_EQ(Tool->Traces.size(), 1u);
	EXPECT_TRUE(Tool->Traces[0].Point.Equals(Cursor.Point));
	// The trace was delivered all the same: a tool gets its cursor even when there is nothing to
	// snap to.
	EXPECT_FALSE(Tools()->GetAppSnapState().bValid) << "no snapping candidates yet";

	Tool->BackOut();
	Tools()->HandleMouseTraceMove(Cursor);
	Tools()->HandleMouseMove(FVector2D(3.0, 4.0));
	EXPECT_EQ(Tool->Traces.size(), 1u) << "a backed-out tool gets no trace";
	EXPECT_EQ(Tool->Moves, std::vector<FVector2D>{FVector2D(3.0, 4.0)});

	// The log holds just this start, since BeginUsingTool made the tool without starting it.
	Tools()->StartActiveTool(Cursor);
	EXPECT_EQ(USceneRecordingTool::Log(), std::vector<std::string>{"start"});
	EXPECT_FALSE(Tool->bIgnoreMouseMoveTraces) << "starting clears the mark";
}

TEST_F(ToolsManager, SnappingDistanceRefusesNegativeAndNonFiniteValues)
{
	// Has to exist before the first call below, so that it is there to record the reports.
	FBFRecordedReports Reports;
	struct FCase
	{
		float Distance;
		float Kept;
		bool bReported;
	};
	// The cases build on each other. The first sets 5, the three refused values must leave that 5
	// in place, and 0 comes last to show that the lower limit itself is accepted.
	const FCase Cases[] = {
		{5.0f, 5.0f, false},
		{-1.0f, 5.0f, true},
		{std::numeric_limits<float>::quiet_NaN(), 5.0f, true},
		{std::numeric_limits<float>::infinity(), 5.0f, true},
		{0.0f, 0.0f, false},
	};
	for (const FCase& Case : Cases)
	{
		Tools()->SetSnappingDistance(Case.Distance);
		EXPECT_EQ(Tools()->SnappingDistance, Case.Kept) << Case.Distance;
		// Take empties the record, so each case counts its own reports and not those of the cases
		// before.
		EXPECT_EQ(Reports.Take().size(), Case.bReported ? 1u : 0u) << Case.Distance;
	}
}

// The measure overlays: the queue of updates for the page, the overlays shown and not shown, the
// measured values, and the refresh after a focus change.
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Platform/Json/JsonObject.h"
#include "tests/Support/ModelTestFixture.h"

namespace
{
using EType = EBFOverlayUpdateType;

class OverlayManagerTest : public FBFModelTestFixture
{
protected:
	// The project has to exist before its first design option can be taken, and the overlay
	// manager is given its owner before the projection is set.
	OverlayManagerTest()
	{
		Owner()->CreateDefaultProject();
		Option = Project()->DesignOptions.front();
		Overlays().Initialize(Owner());
		// The screen shows the canvas one to one, 1000 by 1000.
		Overlays().SetScreenProjection([](const FVector& World, FVector2D& OutScreen, FVector2D& OutViewport) {
			// A canvas point (300, 100) lands on screen at (300, 100), so a test moves an overlay
			// on or off the viewport by node coordinates alone.
			OutScreen = FVector2D(World.X, World.Y);
			OutViewport = FVector2D(1000.0, 1000.0);
			return true;
		});
		// Empties the queue of whatever the setup put into it, so that each test counts only its
		// own updates.
		Overlays().TakePendingUpdates();
	}

	static FBFOverlayManager& Overlays() { return BFInitializedSingleton<FBFOverlayManager>::Get(); }

	// A length measure on the design option, from A to B.
	UBFPolyLineData* AddMeasure(const FVector2D& A, const FVector2D& B)
	{
		// The two nodes are made first and then moved into place. A test that needs the measure in
		// the option's canvas array adds it there itself.
		UBFPolyLineData* Measure = MakePolyline(Option, UBFLengthMeasurePolylineRole::StaticClass(), 2);
		Measure->GetNodes()[0]->SetNodeCoords(A);
		Measure->GetNodes()[1]->SetNodeCoords(B);
		return Measure;
	}

	// Reads the value stored on the role and calculates nothing. The polyline must have the length
	// measure role, as the cast is not checked.
	static float DistanceOf(const UBFPolyLineData* Measure) { return Cast<UBFLengthMeasurePolylineRole>(Measure->GetRoleComponent())->Distance; }

	UBFTopLevelDesignOptionData* Option = nullptr;
};

TEST_F(OverlayManagerTest, AShownMeasureHasItsValueAndOneUpdatePendingTheLaterOne)
{
	UBFPolyLineData* Measure = AddMeasure({100, 100}, {400, 500});
	EXPECT_TRUE(Overlays().UpdateOnscreenOverlay(Measure));
	// The nodes are 300 apart in X and 400 in Y, which gives a length of 500.
	EXPECT_FLOAT_EQ(DistanceOf(Measure), 500.0f);
	// The measure moves while its first update is still pending, so the second update has to take
	// the place of the first one instead of queueing behind it.
	Measure->GetNodes()[1]->SetNodeCoords({100, 300});
	EXPECT_TRUE(Overlays().UpdateOnscreenOverlay(Measure));
	const auto Pending = Overlays().TakePendingUpdates();
	ASSERT_EQ(Pending.Num(), 1);
	const FBFOverlayManager::FPendingUpdate* Update = Pending.Find(Measure->GetObjectId());
	ASSERT_NE(Update, nullptr);
	EXPECT_EQ(Update->Type, EType::Update);
	// The overlay stands at the measure's middle.
	const std::shared_ptr<FJsonObject> Screen = Update->Data->GetObjectField("screenLocation");
	// The middle of Y 100 and 300 is 200. Data from the first update would give 300, so this also
	// shows that the later data won.
	EXPECT_DOUBLE_EQ(Screen->GetNumberField("Y"), 200.0);
	EXPECT_TRUE(Overlays().TakePendingUpdates().Num() == 0);
}

TEST_F(OverlayManagerTest, APendingFocusKeepsItsKindWithNewDataAndARemovalReplacesIt)
{
	UBFPolyLineData* Measure = AddMeasure({100, 100}, {300, 100});
	Overlays().UpdateOnscreenOverlay(Measure);
	ASSERT_TRUE(Overlays().RequestUiFocus(Measure));
	// Moves the middle from X 200 to X 300 after the focus request. The pending entry must stay a
	// focus but carry the new place.
	Measure->GetNodes()[1]->SetNodeCoords({500, 100});
	Overlays().UpdateOnscreenOverlay(Measure);
	{
		const auto Pending = Overlays().TakePendingUpdates();
		ASSERT_EQ(Pending.Num(), 1);
		EXPECT_EQ(Pending.Find(Measure->GetObjectId())->Type, EType::Focus);
		EXPECT_DOUBLE_EQ(Pending.Find(Measure->GetObjectId())->Data->GetObjectField("screenLocation")->GetNumberField("X"), 300.0);
	}
	ASSERT_TRUE(Overlays().RequestUiFocus(Measure));
	// The middle is now at X 2550, beyond the viewport width of 1000, so the pending focus gives
	// way to a removal.
	Measure->GetNodes()[1]->SetNodeCoords({5000, 100});
	Overlays().UpdateOnscreenOverlay(Measure);
	const auto Pending = Overlays().TakePendingUpdates();
	EXPECT_EQ(Pending.Find(Measure->GetObjectId())->Type, EType::Remove);
}

TEST_F(OverlayManagerTest, AnOverlayProjectedOffTheViewportIsRemovedAndKeptOffScreen)
{
	UBFPolyLineData* Measure = AddMeasure({100, 100}, {300, 100});
	Overlays().UpdateOnscreenOverlay(Measure);
	ASSERT_TRUE(Overlays().HasOnscreenOverlay(Measure->GetObjectId()));
	// Both nodes go to the same point, so the middle is that point: once left of the viewport,
	// once below it.
	for (const FVector2D& Off : {FVector2D(-500, 100), FVector2D(100, 3000)})
	{
		// The pass before left the overlay off screen and then put the nodes back, so this update
		// shows it again. Each pass thereby tests the step from shown to not shown.
		Overlays().UpdateOnscreenOverlay(Measure);
		Measure->GetNodes()[0]->SetNodeCoords(Off);
		Measure->GetNodes()[1]->SetNodeCoords(Off);
		Overlays().TakePendingUpdates();
		EXPECT_FALSE(Overlays().UpdateOnscreenOverlay(Measure));
		EXPECT_FALSE(Overlays().HasOnscreenOverlay(Measure->GetObjectId()));
		EXPECT_TRUE(Overlays().HasOffscreenOverlay(Measure->GetObjectId()));
		Measure->GetNodes()[0]->SetNodeCoords({100, 100});
		Measure->GetNodes()[1]->SetNodeCoords({300, 100});
	}
}

TEST_F(OverlayManagerTest, AMeasureWithTooFewNodesKeepsItsValueAndShowsNoOverlay)
{
	UBFPolyLineData* Measure = MakePolyline(Option, UBFLengthMeasurePolylineRole::StaticClass(), 1);
	// One node gives no length. The value is set by hand so that an update which overwrote it,
	// with zero for example, would be noticed.
	Cast<UBFLengthMeasurePolylineRole>(Measure->GetRoleComponent())->Distance = 12.0f;
	EXPECT_FALSE(Overlays().UpdateOnscreenOverlay(Measure));
	EXPECT_FLOAT_EQ(DistanceOf(Measure), 12.0f);
	EXPECT_FALSE(Overlays().HasOnscreenOverlay(Measure->GetObjectId()));
}

TEST_F(OverlayManagerTest, AMeasureOutsideTheFocusTipIsNotShown)
{
	// The measure belongs to a second option that the test does not focus, while the fixture works
	// on the first one.
	UBFTopLevelDesignOptionData* Other = Project()->AddDesignOption(nullptr);
	UBFPolyLineData* Measure = MakePolyline(Other, UBFLengthMeasurePolylineRole::StaticClass(), 2);
	EXPECT_FALSE(Overlays().UpdateOnscreenOverlay(Measure));
	EXPECT_FALSE(Overlays().HasOnscreenOverlay(Measure->GetObjectId()));
}

TEST_F(OverlayManagerTest, AFocusChangePassesOverGuidesAndRefreshesTheMeasuresAfterThem)
{
	// The guide goes into the array ahead of the measure, so a refresh that stopped at the first
	// polyline that is no measure would miss the one after it.
	Option->GetCanvasArray()->Add(MakePolyline(Option, UBFGuidePolylineRole::StaticClass(), 2));
	UBFPolyLineData* Measure = AddMeasure({100, 100}, {300, 100});
	Option->GetCanvasArray()->Add(Measure);
	// The test does not update the overlay itself. The overlay and the length of 200 can come only
	// from what listens to this event.
	Owner()->GetFocusManager()->OnFocusChanged.Broadcast("test");
	EXPECT_TRUE(Overlays().HasOnscreenOverlay(Measure->GetObjectId()));
	EXPECT_FLOAT_EQ(DistanceOf(Measure), 200.0f);
}
}

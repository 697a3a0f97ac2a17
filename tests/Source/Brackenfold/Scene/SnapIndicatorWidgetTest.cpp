// The snap indicator the tools manager makes when play begins: shown at the snapped point with the
// kind's picture and text, off the point with its tooltip, collapsed for an unknown kind and when
// the snap ends.
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Framework/UMG/Border.h"
#include "Platform/Framework/UMG/CanvasPanelSlot.h"
#include "Platform/Framework/UMG/Image.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/UI/BFSnapIndicatorWidget.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

// A game instance that names the snap indicator's class and carries the tuneables.
class USnapIndicatorGameInstance : public UBFGameInstance
{
	DECLARE_CLASS(USnapIndicatorGameInstance, UBFGameInstance)

public:
	// The engine loop creates the instance from its class alone and the widget is already looked
	// up right after Init, so the widget class has to be set in the constructor; setting it
	// afterwards would come too late.
	USnapIndicatorGameInstance() { SnapIndicatorWidgetClass = UBFSnapIndicatorWidget::StaticClass(); }
};

IMPLEMENT_CLASS(USnapIndicatorGameInstance, "/Script/BrackenfoldTests")
{
}

namespace
{
// Runs a whole engine loop for each test, so the widget is reached the way the game reaches it:
// through the first player controller's tools manager. The tests then drive it only by
// broadcasting the manager's delegates.
class SnapIndicatorWidget : public ::testing::Test
{
protected:
	SnapIndicatorWidget()
	{
		FEngineLoopSettings Settings;
		Settings.GameInstanceClass = USnapIndicatorGameInstance::StaticClass();
		Settings.GameModeClass = ACameraSceneGameMode::StaticClass();
		Settings.ViewportClientClass = UBFGameViewportClient::StaticClass();
		// The loop gets the address of the test clock. Clock is declared before Loop, so it is
		// built earlier and destroyed later than its user.
		Settings.Clock = &Clock;
		Loop.Init(Settings);
		const ABFPlayerControllerV2* Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
		Tools = Controller->ToolsManager;
		Widget = Tools->GetSnapIndicatorWidget();
		auto* GameInstance = Cast<UBFGameInstance>(Loop.GetGameInstance());
		GameInstance->TuneableDataAsset = NewObject<UBFTuneables>(GameInstance);
		// Midpoint is the only kind this fixture gives settings to. The test for a kind without
		// settings relies on GridPoint having no entry here.
		FBFSnapWidgetSettings& Midpoint = GameInstance->TuneableDataAsset->SnapTypeToWidgetSettings.FindOrAdd(EBFSnappablePointType::Midpoint);
		Midpoint.SnapIndicatorWidget = Texture;
		Midpoint.SnapDisplayText = FText::FromString("Midpoint");
		// A constructor cannot use ASSERT, so a missing widget is passed over here and reported by
		// the ASSERT_NE that opens each test.
		if (Widget != nullptr)
		{
			// The widget's parts are made by hand, each with a canvas slot that takes its
			// position. The cached sizes stand in for a layout pass: a 10 by 10 dot has a half
			// size of 5, an 80 by 60 tooltip one of (40, 30).
			Widget->DotIndicator = NewObject<UImage>(Widget);
			Widget->DotIndicator->Slot = NewObject<UCanvasPanelSlot>(Widget);
			Widget->DotIndicator->SetCachedAbsoluteSize(FVector2D(10.0, 10.0));
			Widget->Tooltip = NewObject<UBorder>(Widget);
			Widget->Tooltip->Slot = NewObject<UCanvasPanelSlot>(Widget);
			Widget->Tooltip->SetCachedAbsoluteSize(FVector2D(80.0, 60.0));
		}
	}

	~SnapIndicatorWidget() override { Loop.Exit(); }

	FVector2D SlotPosition(const UWidget* Part) const { return Cast<UCanvasPanelSlot>(Part->Slot.Get())->GetPosition(); }

	FBFScopedFeatureFlags FeatureFlags;
	FTestEngineClock Clock;
	FEngineLoop Loop;
	UBFToolsManagerComponent* Tools = nullptr;
	UBFSnapIndicatorWidget* Widget = nullptr;
	UTexture2D* Texture = UTexture2D::CreateTransient(4, 4);
};
}

TEST_F(SnapIndicatorWidget, ShowsAtTheSnappedPointAndCollapsesWhenTheSnapEnds)
{
	ASSERT_NE(Widget, nullptr);
	EXPECT_TRUE(Widget->IsInViewport());
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Collapsed);

	// The three positions differ so that a mix-up would show: the dot must land on (200, 100), not
	// on (7, 7). The empty optional leaves the label to the kind's settings.
	Tools->OnDisplaySnapWidget.Broadcast("test", FVector(1.0, 2.0, 3.0), FVector2D(200.0, 100.0), FVector2D(7.0, 7.0),
		EBFSnappablePointType::Midpoint, std::optional<FText>());
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::HitTestInvisible);
	EXPECT_EQ(Widget->DotIndicator->GetBrushTexture(), Texture);
	EXPECT_EQ(SlotPosition(Widget->DotIndicator), FVector2D(200.0, 100.0));
	// Half the tooltip is (40, 30), 50 long: 1.05 × (5 + 50) along it is (46.2, 34.65).
	const FVector2D Tooltip = SlotPosition(Widget->Tooltip);
	// The offset is added to the snapped point: 200 + 46.2 and 100 + 34.65.
	EXPECT_NEAR(Tooltip.X, 246.2, 1e-9);
	EXPECT_NEAR(Tooltip.Y, 134.65, 1e-9);
	EXPECT_EQ(Widget->IndicatorLabelText.ToString(), "Midpoint");

	// A text sent with the broadcast wins over the "Midpoint" of the settings.
	Tools->OnDisplaySnapWidget.Broadcast("test", FVector(), FVector2D(10.0, 20.0), FVector2D(), EBFSnappablePointType::Midpoint,
		std::optional<FText>(FText::FromString("Half way")));
	EXPECT_EQ(Widget->IndicatorLabelText.ToString(), "Half way");

	Tools->OnRemoveSnapWidget.Broadcast("test");
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Collapsed);
}

TEST_F(SnapIndicatorWidget, AKindWithoutSettingsCollapsesAndAnUnmeasuredTooltipStaysAtThePoint)
{
	ASSERT_NE(Widget, nullptr);
	Tools->OnDisplaySnapWidget.Broadcast("test", FVector(), FVector2D(5.0, 5.0), FVector2D(), EBFSnappablePointType::GridPoint,
		std::optional<FText>());
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Collapsed);
	// The slot keeps its initial position instead of taking (5, 5), so the missing settings are
	// noticed before the dot is placed.
	EXPECT_EQ(SlotPosition(Widget->DotIndicator), FVector2D(0.0, 0.0)) << "nothing moved";

	// A tooltip not yet laid out has size zero, and its half diagonal then has no direction:
	// normalising it would divide zero by zero. The tooltip has to stay on the point, with no
	// offset for the dot either.
	Widget->Tooltip->SetCachedAbsoluteSize(FVector2D(0.0, 0.0));
	Tools->OnDisplaySnapWidget.Broadcast("test", FVector(), FVector2D(30.0, 40.0), FVector2D(), EBFSnappablePointType::Midpoint,
		std::optional<FText>());
	const FVector2D Tooltip = SlotPosition(Widget->Tooltip);
	EXPECT_TRUE(std::isfinite(Tooltip.X) && std::isfinite(Tooltip.Y));
	EXPECT_EQ(Tooltip, FVector2D(30.0, 40.0));
}

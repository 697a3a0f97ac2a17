// A scripted mouse over a focused level in the running scene: the controller's traces are snapped
// by the tools manager before anything else sees them: a corner node, the crossing of two walls, a
// lone segment and empty ground, with the snap events, the plumb-bob overlays and the indicator at
// the snapped point; walls moved, taken out and added between traces. With the selection refactor
// the segments come from the spatial cache, so a corner is the crossing of its two segments.
#include "Platform/Framework/UMG/CanvasPanelSlot.h"
#include "Platform/Framework/UMG/Image.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Enums/BFOverlayType.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/UI/BFSnapIndicatorWidget.h"
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The application's game instance with the snap indicator's class named.
class USnapSceneGameInstance : public UBFGameInstance
{
	DECLARE_CLASS(USnapSceneGameInstance, UBFGameInstance)

public:
	USnapSceneGameInstance() { SnapIndicatorWidgetClass = UBFSnapIndicatorWidget::StaticClass(); }
};

IMPLEMENT_CLASS(USnapSceneGameInstance, "/Script/BrackenfoldTests")
{
}

namespace
{
class SnappingScene : public CameraScene
{
protected:
	explicit SnappingScene(std::string_view Flags = {})
		: CameraScene(Flags, USnapSceneGameInstance::StaticClass())
	{
		Controller->bPerformMouseTraces = true;
		Controller->bIsInSuspense = false;
		Control()->SetCameraMode(EBFCameraMode::Plan);
		Frame();
		UBFTopLevelDesignOptionData* Option = Project->DesignOptions[0];
		Building = Make<UBFBuildingData>(Project);
		Project->BuildingDesigns.emplace_back(Building);
		KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
		Building->AddKeyPlan(KeyPlan);
		Level = Building->AddLevel("Ground", KeyPlan);
		Level->SetOverriddenLevelHeight(300.0f);
		Placement = Make<UBFBuildingPlacementData>(Option->Canvas);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		// An L whose corner is at (300, 0), a wall crossing its long side at (0, 0), and a lone
		// segment to the south.
		Corner = Wall({{-200, 0}, {300, 0}, {300, 300}});
		Crossing = Wall({{0, -200}, {0, 300}});
		Lone = Wall({{-400, -300}, {-100, -300}});
		Project->RestoreObjects();
		// The project's visibility state, which the snap queries read the focus from, as a new
		// project has it.
		Tools()->FocusManager->ResetFocusForDefaultProject(Project);
		Tools()->FocusManager->SetNewFocusChain(Project, {Option, Placement, Level});

		// Made after the first frame's collection; the tuneables' settings keep it.
		Texture = UTexture2D::CreateTransient(4, 4);
		UBFTuneables* Settings = Tuneables();
		for (const EBFSnappablePointType Kind : {EBFSnappablePointType::NormalPoint, EBFSnappablePointType::IntersectionPoint, EBFSnappablePointType::NearPoint})
		{
			FBFSnapWidgetSettings& Entry = Settings->SnapTypeToWidgetSettings.FindOrAdd(Kind);
			Entry.SnapIndicatorWidget = Texture;
			Entry.SnapDisplayText = FText::FromString("kind " + std::to_string(static_cast<int>(Kind)));
		}
		Widget = Tools()->GetSnapIndicatorWidget();
		if (Widget != nullptr)
		{
			Widget->DotIndicator = NewObject<UImage>(Widget);
			Widget->DotIndicator->Slot = NewObject<UCanvasPanelSlot>(Widget);
		}
		Tools()->OnSnappedToLineSegmentGlobal.AddLambda([this](FBFSnappableLineSegment S) { Events.push_back("snap line " + Name(S)); });
		Tools()->OnUnsnappedFromLineSegmentGlobal.AddLambda([this](FBFSnappableLineSegment S) { Events.push_back("unsnap line " + Name(S)); });
		Tools()->OnSnappedToPointGlobal.AddLambda([this](FBFSnappablePoint P) { Events.push_back("snap point " + Name(P)); });
		Tools()->OnUnsnappedFromPointGlobal.AddLambda([this](FBFSnappablePoint P) { Events.push_back("unsnap point " + Name(P)); });
	}

	// The analysis the walls started on the workers ends, with what it hands back to the game
	// thread, before the scene and the feature flags go.
	~SnappingScene() override
	{
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0);
	}

	template <typename T>
	T* Make(UObject* Outer)
	{
		T* Object = NewObject<T>(Outer);
		Project->RegisterCreatedObject(Object);
		return Object;
	}

	UBFPolyLineData* Wall(const std::vector<FVector2D>& Points)
	{
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	UBFToolsManagerComponent* Tools() const { return Controller->ToolsManager; }

	std::string Name(const FBFSnappableObject& Object) const
	{
		const UObject* Main = Object.Key.MainObject.Get();
		return Main == Corner ? "corner" : Main == Crossing ? "crossing" : Main == Lone ? "lone" : "other";
	}

	// Moves the mouse to the pixel over the ground point and runs a frame.
	void MoveOver(const FVector2D& Ground)
	{
		const FBFCursorContext Centre = CursorAt(FVector2D(640, 360));
		const std::optional<FVector2D> Pixel = Centre.ProjectWorldToScreen(FVector(Ground.X, Ground.Y, 0.0));
		ASSERT_TRUE(Pixel.has_value());
		Viewport()->SetMousePosition(FIntPoint(static_cast<int32>(std::lround(Pixel->X)), static_cast<int32>(std::lround(Pixel->Y))));
		Frame();
	}

	const FBFAppSnapState& Snap() const { return Tools()->GetAppSnapState(); }

	UBFBuildingData* Building = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
	UBFLevelData* Level = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;
	UBFPolyLineData* Corner = nullptr;
	UBFPolyLineData* Crossing = nullptr;
	UBFPolyLineData* Lone = nullptr;
	UBFSnapIndicatorWidget* Widget = nullptr;
	UTexture2D* Texture = nullptr;
	std::vector<std::string> Events;
};

class SnappingSceneWithRefactor : public SnappingScene
{
protected:
	SnappingSceneWithRefactor()
		: SnappingScene("-enablefeatures=SelectionRefactor")
	{
	}
};

void ExpectNear2D(const FVector2D& Actual, const FVector2D& Expected, double Tolerance, const std::string& What)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What;
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What;
}
}

TEST_F(SnappingScene, AScriptedMouseSnapsToACornerTheCrossingALoneSegmentAndNothing)
{
	ASSERT_NE(Widget, nullptr);

	MoveOver(FVector2D(302, 3));
	ASSERT_TRUE(Snap().bValid);
	EXPECT_EQ(Snap().SnapType, EBFSnappablePointType::NormalPoint);
	ExpectNear2D(Snap().SnappedPoint.Point2D, FVector2D(300, 0), 1e-6, "the corner node");
	ASSERT_TRUE(Controller->LastMouseTrace.HasSnappedPoint());
	ExpectNear2D(Controller->LastMouseTrace.GetEffectivePoint().Point2D, FVector2D(300, 0), 1e-6, "the controller's trace is snapped");
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::HitTestInvisible);
	ASSERT_TRUE(Snap().ScreenPosition.has_value());
	EXPECT_EQ(Cast<UCanvasPanelSlot>(Widget->DotIndicator->Slot.Get())->GetPosition(), *Snap().ScreenPosition) << "the dot at the snapped point";
	EXPECT_EQ(Widget->IndicatorLabelText.ToString(), "kind 0");
	using FLines = FBFOverlayDrawingManager::FOverlayLines;
	EXPECT_EQ(Tools()->Overlays.GetLines(EBFOverlayType::PlumbBob), (FLines{{FVector(300, 0, 0), FVector(300, 0, 300)}}));
	EXPECT_TRUE(Tools()->Overlays.GetLines(EBFOverlayType::ExtendedPlumbBob).empty());
	EXPECT_EQ(Events, (std::vector<std::string>{"snap line corner", "snap line corner", "snap point corner"}));

	Events.clear();
	MoveOver(FVector2D(2, -3));
	ASSERT_TRUE(Snap().bValid);
	EXPECT_EQ(Snap().SnapType, EBFSnappablePointType::IntersectionPoint);
	ExpectNear2D(Snap().SnappedPoint.Point2D, FVector2D(0, 0), 1e-3, "the crossing");
	EXPECT_EQ(Widget->IndicatorLabelText.ToString(), "kind 1");
	EXPECT_EQ(Events, (std::vector<std::string>{"snap line crossing", "unsnap line corner", "snap point corner", "unsnap point corner"}));

	Events.clear();
	MoveOver(FVector2D(-325, -297));
	ASSERT_TRUE(Snap().bValid);
	EXPECT_EQ(Snap().SnapType, EBFSnappablePointType::NearPoint);
	EXPECT_NEAR(Snap().SnappedPoint.Point2D.Y, -300.0, 1e-6);
	ASSERT_NE(std::get_if<FBFSnappableLineSegment>(&Snap().Snapped), nullptr);
	EXPECT_EQ(Events, (std::vector<std::string>{"snap line lone", "unsnap line corner", "unsnap line crossing", "unsnap point corner"}));

	Events.clear();
	MoveOver(FVector2D(-600, 600));
	EXPECT_FALSE(Snap().bValid);
	EXPECT_FALSE(Controller->LastMouseTrace.HasSnappedPoint());
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Collapsed) << "no indicator";
	EXPECT_TRUE(Tools()->Overlays.GetLines(EBFOverlayType::PlumbBob).empty());
	EXPECT_EQ(Events, (std::vector<std::string>{"unsnap line lone"}));
}

TEST_F(SnappingSceneWithRefactor, ACornerNodeIsTheCrossingOfItsTwoSegments)
{
	MoveOver(FVector2D(302, 3));
	ASSERT_TRUE(Snap().bValid);
	EXPECT_EQ(Snap().SnapType, EBFSnappablePointType::IntersectionPoint) << "the refactor offers segments only";
	ExpectNear2D(Snap().SnappedPoint.Point2D, FVector2D(300, 0), 1e-3, "the corner");
	EXPECT_EQ(Snap().Points.size(), 1u);
	EXPECT_GE(Snap().Segments.size(), 2u);
}

// The key plan's snap index keeps up with what changes between two traces: a wall moved across
// the plan snaps where it now is and no longer where it was, one taken out snaps nowhere and one
// added snaps at once.
TEST_F(SnappingScene, WallsMovedTakenOutAndAddedBetweenTracesSnapWhereTheyAreNow)
{
	MoveOver(FVector2D(-398, -302));
	ASSERT_TRUE(Snap().bValid);
	ExpectNear2D(Snap().SnappedPoint.Point2D, FVector2D(-400, -300), 1e-6, "the lone wall's end");

	{
		const FBFEventContext Edit("Moving the lone wall");
		for (const TObjectPtr<UBFNodeData>& Node : Lone->GetNodes())
		{
			Node->SetNodeCoords(Node->GetNodeCoords() + FVector2D(0.0, 900.0));
		}
	}
	MoveOver(FVector2D(-600, 600));
	MoveOver(FVector2D(-398, -302));
	EXPECT_FALSE(Snap().bValid) << "nothing where the wall was";
	MoveOver(FVector2D(-398, 598));
	ASSERT_TRUE(Snap().bValid) << "the wall where it went";
	EXPECT_EQ(Snap().SnapType, EBFSnappablePointType::NormalPoint);
	ExpectNear2D(Snap().SnappedPoint.Point2D, FVector2D(-400, 600), 1e-6, "the moved wall's end");

	{
		const FBFEventContext Edit("Taking the lone wall out");
		// Taken out as a delete does, nodes and all, so the collector may take it.
		Cast<IBFDeleteableData>(Lone)->MarkForDeletion();
		KeyPlan->KeyplanItems.Remove(Lone);
	}
	MoveOver(FVector2D(-398, 602));
	EXPECT_FALSE(Snap().bValid) << "the wall taken out";

	{
		const FBFEventContext Edit("Adding a wall");
		Wall({{500, 500}, {700, 500}});
	}
	MoveOver(FVector2D(698, 503));
	ASSERT_TRUE(Snap().bValid) << "the wall added";
	ExpectNear2D(Snap().SnappedPoint.Point2D, FVector2D(700, 500), 1e-6, "the new wall's end");
}

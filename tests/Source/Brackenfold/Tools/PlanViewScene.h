// The running machine over a plan view about 6000 units wide (the select state's scene), with the
// mouse moved through the viewport client onto ground points, the select button clicked as named
// actions and the start-up zoom window passed. The plan's polylines are found again after an undo,
// which puts a copy of the project in place.
//
// With a shared document, the page's side starts before the engine loop (as the application loads
// the shared-state module before its world), the data owner adopts the page's new project document
// and the building is made in the adopted project and shared; the user's idle time runs on the
// test clock, so the frames give the delay before the document follows.
#pragma once

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "tests/CrdtLib/bridge/TestWait.h"
#include "tests/Source/Brackenfold/Tools/PlanPageDocument.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EPlanDocument : uint8
{
	None,
	// The project lives in a shared document the page holds too.
	Shared,
};

// The page's side, made before the scene's engine loop.
struct FPlanViewPage
{
	explicit FPlanViewPage(EPlanDocument Document)
	{
		if (Document == EPlanDocument::Shared)
		{
			Page.Start();
		}
	}

	FPlanPageDocument Page;
};

class FPlanViewScene : protected FPlanViewPage, public FSelectStateScene
{
public:
	// The view centred on the ground point, the ground level in focus.
	explicit FPlanViewScene(const FVector2D& Centre = {1500.0, 500.0}, std::string_view Flags = {}, EPlanDocument Document = EPlanDocument::None)
		: FPlanViewPage(Document)
		, FSelectStateScene(Flags, Document == EPlanDocument::Shared ? Adoption(Page) : std::function<void(FSelectStateScene&)>())
	{
		if (Page.IsStarted())
		{
			BFInitializedSingleton<FBFUserActivityTracker>::Get().SetClock(&Clock);
			Project()->UpdateSharedState();
			EXPECT_TRUE(FramesUntil([&] { return Page.HoldsBuilding(Building->GetObjectId()); })) << "the building reaches the page";
		}
		Control()->SetCameraMode(EBFCameraMode::Plan);
		Level = Levels[0];
		FocusLevel();
		FTransform Plan = Pawn()->GetActorTransform();
		Plan.SetTranslation(FVector(Centre.X, Centre.Y, Plan.GetTranslation().Z));
		Control()->SetModeTransform(EBFCameraMode::Plan, Plan);
		Pawn()->SetActorTransform(Plan);
		Pawn()->CameraComponent->OrthoWidth = 6000.0f;
		// Past the half second the tools manager counts as a camera zoom at the start.
		Frame(40);
	}

	~FPlanViewScene() override
	{
		if (Page.IsStarted())
		{
			if (const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin())
			{
				Tracker->SetClock(nullptr);
			}
		}
	}

	// Frames until the condition holds, for at most ten seconds; true when it held.
	bool FramesUntil(const std::function<bool()>& Condition)
	{
		return wait_until([&] {
			Frame();
			return Condition();
		});
	}
	// What the test added to the project goes to the page as well; true once the page holds Polyline.
	bool Share(const UBFPolyLineData* Polyline)
	{
		Project()->UpdateSharedState();
		return FramesUntil([&] { return Page.Polyline(Polyline->GetObjectId()).has_value(); });
	}

	// Frames until the page holds the polyline with these nodes (within the tolerance); the failure
	// says what the page holds.
	testing::AssertionResult PageFollows(const FGuid& Id, const std::vector<FVector2D>& Nodes, double Tolerance = 1e-3)
	{
		const auto Matches = [&] {
			const std::optional<FPagePolyline> Held = Page.Polyline(Id);
			bool bSame = Held.has_value() && Held->Nodes.size() == Nodes.size();
			for (size_t Index = 0; bSame && Index < Nodes.size(); ++Index)
			{
				bSame = std::abs(Held->Nodes[Index].X - Nodes[Index].X) <= Tolerance && std::abs(Held->Nodes[Index].Y - Nodes[Index].Y) <= Tolerance;
			}
			return bSame;
		};
		if (FramesUntil(Matches))
		{
			return testing::AssertionSuccess();
		}
		const std::optional<FPagePolyline> Held = Page.Polyline(Id);
		if (!Held)
		{
			return testing::AssertionFailure() << "the page has no polyline " << Id.ToString();
		}
		std::string Text;
		for (const FVector2D& Node : Held->Nodes)
		{
			Text += Node.ToString() + " ";
		}
		return testing::AssertionFailure() << "the page's polyline " << Id.ToString() << " has the nodes " << Text;
	}
	// Frames until the page no longer holds the polyline.
	testing::AssertionResult PageDrops(const FGuid& Id)
	{
		if (FramesUntil([&] { return !Page.Polyline(Id).has_value(); }))
		{
			return testing::AssertionSuccess();
		}
		return testing::AssertionFailure() << "the page still holds the polyline " << Id.ToString();
	}

	using StateMachineScene::Press;
	using StateMachineScene::Release;

	FIntPoint PixelOver(const FVector2D& Ground)
	{
		const std::optional<FBFCursorContext> Centre = Controller->TraceUnderScreenPosition(FVector2D(640, 360));
		const std::optional<FVector2D> Pixel = Centre ? Centre->ProjectWorldToScreen(FVector(Ground.X, Ground.Y, 0.0)) : std::nullopt;
		EXPECT_TRUE(Pixel.has_value());
		return Pixel ? FIntPoint(static_cast<int32>(std::lround(Pixel->X)), static_cast<int32>(std::lround(Pixel->Y))) : FIntPoint(0, 0);
	}
	// The mouse over the ground point, OffsetX pixels to the right.
	void MoveOver(const FVector2D& Ground, int32 OffsetX = 0)
	{
		const FIntPoint Pixel = PixelOver(Ground);
		MoveMouse(Pixel.X + OffsetX, Pixel.Y);
	}
	// The controller's trace under the pixel over the ground point.
	FBFCursorContext TraceOver(const FVector2D& Ground)
	{
		const FIntPoint Pixel = PixelOver(Ground);
		const std::optional<FBFCursorContext> Trace = Controller->TraceUnderScreenPosition(FVector2D(Pixel.X, Pixel.Y));
		EXPECT_TRUE(Trace.has_value());
		return Trace.value_or(FBFCursorContext());
	}
	void Press() { Action(BFInputActions::SelectExclusive, IE_Pressed); }
	void Release() { Action(BFInputActions::SelectExclusive, IE_Released); }
	void Click()
	{
		Press();
		Release();
	}
	void ClickAt(const FVector2D& Ground)
	{
		MoveOver(Ground);
		Click();
	}

	// An undo or a reverted step puts a copy of the project in place: the level is looked up again.
	void FindLevelAgain(const FGuid& LevelId)
	{
		Level = Project()->FindObjectByGuid<UBFLevelData>(LevelId);
		ASSERT_NE(Level, nullptr);
	}

	static std::string Describe(const UBFPolyLineData* Polyline)
	{
		std::string Text;
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			Text += "(" + std::to_string(std::lround(Node->GetNodeCoords().X)) + ", " + std::to_string(std::lround(Node->GetNodeCoords().Y)) + ") ";
		}
		return Text;
	}
	// The live polylines of the role in the project (which an undo replaces), each listed in its
	// key plan.
	std::vector<UBFPolyLineData*> Lines(const UClass* Role) const
	{
		std::vector<UObject*> Inners;
		GetObjectsWithOuter(Project(), Inners, /*bIncludeNestedObjects=*/true);
		std::vector<UBFPolyLineData*> Found;
		for (UObject* Object : Inners)
		{
			auto* Polyline = Cast<UBFPolyLineData>(Object);
			const auto* Plan = Polyline != nullptr ? Cast<UBFKeyPlanData>(Polyline->GetOuter()) : nullptr;
			if (Plan != nullptr && IsValid(Polyline) && !Polyline->IsBeingDeleted() && Polyline->NumNodes() > 0
				&& Plan->KeyplanItems.Contains(Polyline) && Polyline->GetRoleComponent() != nullptr && Polyline->GetRoleComponent()->IsA(Role))
			{
				Found.push_back(Polyline);
			}
		}
		return Found;
	}

private:
	// The data owner adopts the page's new project document, which replaces its project.
	static std::function<void(FSelectStateScene&)> Adoption(FPlanPageDocument& Page)
	{
		return [&Page](FSelectStateScene& Scene) {
			if (!Page.IsStarted())
			{
				return;
			}
			bool bAdopted = false;
			const FDelegateHandle Adopted = Scene.Owner()->OnNewOrLoadedProject.AddLambda([&bAdopted] { bAdopted = true; });
			Page.OfferNewProject();
			EXPECT_TRUE(wait_until([&] {
				Scene.Frame();
				return bAdopted;
			})) << "the page's document is adopted";
			Scene.Owner()->OnNewOrLoadedProject.Remove(Adopted);
		};
	}
};

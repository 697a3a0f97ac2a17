// The id-buffer hover after edits: a trace gathers again only the levels the reported changes lie
// in (and those whose height or key plan changed), and hovers what a trace that gathers
// everything afresh hovers.
#include "ProjectOwnerFixture.h"

#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFApplicationLoopSettings.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace
{
// Two buildings, the first of three levels over two key plans (the lower two share one), the
// second of two levels placed twice; a few walls in every key plan.
class HoverAfterChanges : public ::testing::Test
{
protected:
	HoverAfterChanges()
	{
		Loop.Init(MakeApplicationLoopSettings(&Clock));
		Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		Project = Owner->CreateEmptyProjectData();
		Option = NewObject<UBFTopLevelDesignOptionData>(Project);
		Option->Canvas = NewObject<UProjectOwnerTestCanvas>(Option);
		Project->RegisterCreatedObject(Option);
		Project->RegisterCreatedObject(Option->Canvas);
		Project->AddDesignOption(Option);
		Owner->SetProjectData(Project, false, true);
		AddBuilding({0, 0, 1}, 1);
		AddBuilding({0, 1}, 2);
		Owner->Broker->RequestSnapshotUpdate();
		Viewport()->GetGameViewport()->SetMousePosition(FIntPoint(640, 360));
		Viewport()->SelectionIdReader.BindLambda([this](FVector2D) { return IdUnderMouse; });
	}

	~HoverAfterChanges() override { Loop.Exit(); }

	void AddBuilding(const std::vector<int32>& KeyPlanOfLevel, int32 Placements)
	{
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		Project->BuildingDesigns.emplace_back(Building);
		Building->RegisterAsNewObject();
		std::vector<UBFKeyPlanData*> Plans;
		for (int32 Index = 0; Index <= *std::max_element(KeyPlanOfLevel.begin(), KeyPlanOfLevel.end()); ++Index)
		{
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			Plans.push_back(KeyPlan);
			KeyPlans.push_back(KeyPlan);
			for (int32 Wall = 0; Wall < 3; ++Wall)
			{
				AddWall(KeyPlan);
			}
		}
		for (const int32 Plan : KeyPlanOfLevel)
		{
			UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Building, Plans[static_cast<std::size_t>(Plan)], "Level");
			Building->AddLevel(Level);
			Level->SetOverriddenLevelHeight(300.0f);
			Levels.push_back(Level);
		}
		Building->BindDataEvents(Project);
		for (int32 Index = 0; Index < Placements; ++Index)
		{
			UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
			Placement->BuildingDesign = Building;
			Cast<UProjectOwnerTestCanvas>(Option->Canvas.Get())->Place(Placement);
			Placement->RegisterAsNewObject();
		}
	}

	FVector2D RandomPoint() { return FVector2D(std::uniform_real_distribution<double>(0.0, 1000.0)(Random), std::uniform_real_distribution<double>(0.0, 1000.0)(Random)); }

	UBFPolyLineData* AddWall(UBFKeyPlanData* KeyPlan)
	{
		const FVector2D Origin = RandomPoint();
		std::vector<FVector2D> Points = {Origin, Origin + FVector2D(200.0, 0.0), Origin + FVector2D(200.0, 150.0)};
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), false, Points);
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}

	UBFFocusManager* FocusManager() const { return Controller->ToolsManager->FocusManager.Get(); }
	UBFSelectionData* Selection() const { return Controller->ToolsManager->SelectionData; }
	UBFGameViewportClient* Viewport() const { return Cast<UBFGameViewportClient>(Loop.GetViewportClient()); }

	template <typename T>
	T& Pick(std::vector<T>& Items)
	{
		return Items[std::uniform_int_distribution<std::size_t>(0, Items.size() - 1)(Random)];
	}

	// The walls of a key plan, as listed.
	static std::vector<UBFPolyLineData*> WallsOf(UBFKeyPlanData* KeyPlan)
	{
		std::vector<UBFPolyLineData*> Walls;
		for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetAllItems())
		{
			if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get()); Polyline != nullptr && Polyline != KeyPlan->GetBoundaryPolyline())
			{
				Walls.push_back(Polyline);
			}
		}
		return Walls;
	}

	// One random edit or focus change, as the tools and the page make them.
	int32 Edit()
	{
		UBFKeyPlanData* KeyPlan = Pick(KeyPlans);
		std::vector<UBFPolyLineData*> Walls = WallsOf(KeyPlan);
		const int32 Kind = std::uniform_int_distribution<int32>(0, 8)(Random);
		if (Kind <= 1 && !Walls.empty())
		{
			UBFNodeData* Node = Pick(Walls)->GetNodes()[0];
			Node->SetNodeCoords(RandomPoint());
		}
		else if (Kind == 2 || Walls.empty())
		{
			AddWall(KeyPlan);
		}
		else if (Kind == 3)
		{
			UBFPolyLineData* Wall = Pick(Walls);
			Wall->MarkForDeletion();
			KeyPlan->KeyplanItems.Remove(Wall);
		}
		else if (Kind == 4)
		{
			// Made a guide, which the gathering leaves out, as the page's role change does it: the
			// item filed again under its new role, the old role unregistered, the shape reported.
			UBFPolyLineData* Wall = Pick(Walls);
			KeyPlan->KeyplanItems.Remove(Wall);
			UBFPolylineRole* Previous = Wall->GetRoleComponent();
			Wall->SetRoleComponent(Cast<UBFPolylineRole>(Project->CreateAndRegisterObject(UBFGuidePolylineRole::StaticClass(), Wall)));
			Project->UnregisterCreatedObject(Previous);
			KeyPlan->KeyplanItems.Add(Wall);
			Project->GetChangeBroker()->PublishChange(Wall, EBFDataObjectChangeFlags::Shape);
		}
		else if (Kind == 5)
		{
			UBFLevelData* Level = Pick(Levels);
			FocusManager()->SetNewFocusChain(Project, {Option, Level});
		}
		else if (Kind == 6)
		{
			// Heard through the level's own events only: the levels above it move.
			Pick(Levels)->SetOverriddenLevelHeight(std::uniform_real_distribution<float>(200.0f, 400.0f)(Random));
		}
		else if (Kind == 7)
		{
			// Another key plan of its building, as the property panel sets it.
			UBFLevelData* Level = Pick(Levels);
			std::vector<TObjectPtr<UBFKeyPlanData>> Plans = Level->GetBuilding()->GetKeyPlans();
			Level->SetKeyPlan(Pick(Plans), false);
		}
		else
		{
			// A copy of its key plan for the level alone.
			UBFLevelData* Level = Pick(Levels);
			Level->AssignNewKeyPlan();
			if (std::find(KeyPlans.begin(), KeyPlans.end(), Level->KeyPlan.Get()) == KeyPlans.end())
			{
				KeyPlans.push_back(Level->KeyPlan.Get());
			}
		}
		return Kind;
	}

	// What the trace hovers with the id buffer naming a segment of the wall under the level.
	std::optional<FBFSelectionKey> HoverAt(UBFLevelData* Level, UBFPolyLineData* Wall)
	{
		IdUnderMouse = Selection()->SelectionIdRegistry->GetOrAssignId(
			Project, FBFSelectionIdKey(Level, Wall->GetNodes()[0], Wall->GetNodes()[1], Wall));
		FBFCursorContext Context;
		const FVector2D Start = Wall->GetNodes()[0]->GetNodeCoords();
		// Halfway up the level as it stands now: a gathering that kept an old elevation misses it.
		Context.RayOrigin = FVector(Start.X + 100.0, Start.Y - 1000.0, Level->GetElevation() + 150.0);
		Context.RayDirection = FVector(0.0, 1.0, 0.0);
		Context.ViewportWidth = 2000.0f;
		Context.Point.WorldLocation = Context.RayOrigin + FVector(0.0, 1000.0, 0.0);
		Selection()->UpdateHoverFromTrace(Project, Context, FBFAppSnapState());
		FBFSelectionKey Key;
		return Selection()->GetFirstHoveredKey(Key) ? std::optional(Key) : std::nullopt;
	}

	// A trace under a focus the hover has not gathered, then back: the next trace gathers everything.
	void ForgetGathering()
	{
		const FBFFocusChain Chain = FocusManager()->GetFocusChain(Project);
		const std::vector<UBFFocusableDataObject*> Focusables = [&] {
			std::vector<UBFFocusableDataObject*> Each;
			for (UBFBaseDataObject* Object : Chain.GetFocusables(Project))
			{
				Each.push_back(Cast<UBFFocusableDataObject>(Object));
			}
			return Each;
		}();
		FocusManager()->SetNewFocusChain(Project, {Option});
		HoverAt(Levels[0], WallsOf(KeyPlans[0]).empty() ? KeyPlans[0]->GetBoundaryPolyline() : WallsOf(KeyPlans[0])[0]);
		FocusManager()->SetNewFocusChain(Project, Focusables);
	}

	std::mt19937 Random{102};
	int32 IdUnderMouse = 0;
	FBFScopedFeatureFlags FeatureFlags{std::string_view()};
	FTestEngineClock Clock{0.0};
	FEngineLoop Loop;
	ABFPlayerControllerV2* Controller = nullptr;
	UBFProjectData* Project = nullptr;
	UBFTopLevelDesignOptionData* Option = nullptr;
	std::vector<UBFKeyPlanData*> KeyPlans;
	std::vector<UBFLevelData*> Levels;
};

std::string Describe(const std::optional<FBFSelectionKey>& Key)
{
	if (!Key.has_value())
	{
		return "nothing";
	}
	std::string Text = std::to_string(static_cast<int32>(Key->KeyType)) + " elevation " + std::to_string(Key->Elevation.value_or(-1.0f));
	for (const TObjectPtr<UObject>& Parent : Key->ParentHierarchy)
	{
		Text += " " + std::to_string(reinterpret_cast<std::uintptr_t>(Parent.Get()) % 100000);
	}
	return Text;
}

bool SameHover(const std::optional<FBFSelectionKey>& A, const std::optional<FBFSelectionKey>& B)
{
	return A.has_value() == B.has_value()
		&& (!A.has_value() || (*A == *B && A->KeyType == B->KeyType && A->Elevation == B->Elevation && A->ParentHierarchy == B->ParentHierarchy));
}

TEST_F(HoverAfterChanges, AfterRandomEditsAndFocusChangesTheKeptGatheringHoversAsAFreshOne)
{
	FocusManager()->SetNewFocusChain(Project, {Option, Levels[0]});
	int32 Hovered = 0;
	for (int32 Step = 0; Step < 60; ++Step)
	{
		const int32 Kind = Edit();
		// Every wall segment under every level that could be named: all through the kept gathering
		// first (the first trace gathers what changed), then all afresh.
		std::vector<std::pair<UBFLevelData*, UBFPolyLineData*>> Named;
		for (UBFLevelData* Level : Levels)
		{
			for (UBFPolyLineData* Wall : WallsOf(Level->KeyPlan))
			{
				Named.emplace_back(Level, Wall);
			}
		}
		std::vector<std::optional<FBFSelectionKey>> Kept;
		for (const auto& [Level, Wall] : Named)
		{
			Kept.push_back(HoverAt(Level, Wall));
			Hovered += Kept.back().has_value() ? 1 : 0;
		}
		ForgetGathering();
		for (std::size_t Index = 0; Index < Named.size(); ++Index)
		{
			const std::optional<FBFSelectionKey> Fresh = HoverAt(Named[Index].first, Named[Index].second);
			ASSERT_TRUE(SameHover(Kept[Index], Fresh)) << "step " << Step << " kind " << Kind << ": kept " << Describe(Kept[Index]) << ", fresh " << Describe(Fresh);
		}
	}
	EXPECT_GT(Hovered, 0);
}
}

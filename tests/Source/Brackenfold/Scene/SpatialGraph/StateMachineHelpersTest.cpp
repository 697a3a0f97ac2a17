// What the tool states call: ending the active tool, the assembly-tool request with the workspace
// shortcuts' values, adding, inserting and moving levels, and the underlay image actor's visibility.
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Components/BFAssemblyToolShortcut.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A tool that notes its end.
class UBFHelpersEndingTool : public UBFTool
{
	DECLARE_CLASS(UBFHelpersEndingTool, UBFTool)

public:
	// Counts the call before handing on to the base class, so a test can tell one end from none or
	// from two.
	void EndUsingTool() override
	{
		++Ended;
		Super::EndUsingTool();
	}

	// The test reads this through its own pointer after the manager has let go of the tool, so it
	// shows that the end reached the object and did not merely clear the active pointer.
	int32 Ended = 0;
};

IMPLEMENT_CLASS(UBFHelpersEndingTool, "/Script/BrackenfoldTests")
{
}

namespace
{
	struct FStateMachineHelpersTest : FBFModelTestFixture
	{
		UBFToolsManagerComponent* Tools() const { return Controller()->ToolsManager; }
	};

	// Two kinds of content go on the option's canvas, a building placement and a transient
	// inference point, and ending the tool has to tell them apart: the placement stays, the point
	// goes.
	TEST_F(FStateMachineHelpersTest, EndingTheActiveToolEndsItKeepsThePlacementsAndLeavesNoTool)
	{
		UBFTopLevelDesignOptionData* Option = Project()->AddDesignOption(nullptr);
		UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(Option->Canvas);
		Option->Canvas->AddPlaceableData(Placement);
		Option->Canvas->AddInferencePoint(FBFPlanePoint(), {}, /*bTransient=*/true);
		// The active canvas follows from the focus chain. Without the option in focus, the canvas
		// filled above would not be the one the tool works on, so the assertion below stops the
		// test early.
		Tools()->FocusManager->SetNewFocusChain(Project(), {Option});
		ASSERT_EQ(Tools()->GetActiveCanvas(), Option->Canvas.Get());

		auto* Tool = Cast<UBFHelpersEndingTool>(Tools()->BeginUsingTool(UBFHelpersEndingTool::StaticClass(), FText()));
		ASSERT_NE(Tool, nullptr);
		std::vector<UBFTool*> Changes;
		// Bound after BeginUsingTool, so the change to the new tool is not in the list and the
		// first entry is the null of the ending.
		Tools()->OnActiveToolChanged.AddLambda([&Changes](UBFTool* NewTool) { Changes.push_back(NewTool); });
		Tools()->EndActiveTool();
		EXPECT_EQ(Tool->Ended, 1);
		EXPECT_EQ(Tools()->ActiveTool, nullptr);
		EXPECT_EQ(Changes, (std::vector<UBFTool*>{nullptr}));
		EXPECT_EQ(Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>(), (std::vector<UBFBuildingPlacementData*>{Placement}))
			<< "the option keeps its buildings";
		EXPECT_TRUE(Option->Canvas->GetPlaceableDataOfType<UBFInferencePoint>().empty());

		// With no tool active the call still broadcasts null. Listeners therefore have to accept a
		// second null in a row.
		Tools()->EndActiveTool();
		EXPECT_EQ(Changes, (std::vector<UBFTool*>{nullptr, nullptr})) << "no tool: the change is still told";
	}

	TEST_F(FStateMachineHelpersTest, TheWorkspaceShortcutsValuesReachTheRequestEvent)
	{
		// The pairs are kept in the order heard, so the comparison checks the order of the
		// shortcut table as well as its values.
		std::vector<std::pair<EBFAssemblyTool, EBFAssemblyType>> Heard;
		Tools()->OnRequestStartDefaultAssemblyTool.AddLambda(
			[&Heard](EBFAssemblyTool Tool, EBFAssemblyType Type) { Heard.emplace_back(Tool, Type); });
		for (const FBFAssemblyToolShortcut& Shortcut : AssemblyToolShortcuts)
		{
			Tools()->RequestStartDefaultAssemblyTool(Shortcut.Tool, Shortcut.Type);
		}
		using enum EBFAssemblyTool;
		// Five requests are expected, one for each row of the table. Corridor comes with walls
		// alone; the frame assembly has just the polyline and the rayline. A row added, removed or
		// moved in the table needs the same change here.
		const std::vector<std::pair<EBFAssemblyTool, EBFAssemblyType>> Expected = {{Polyline, EBFAssemblyType::WallAssembly},
			{Rayline, EBFAssemblyType::WallAssembly}, {Corridor, EBFAssemblyType::WallAssembly}, {Polyline, EBFAssemblyType::FrameAssembly},
			{Rayline, EBFAssemblyType::FrameAssembly}};
		EXPECT_EQ(Heard, Expected);
		// Index 2 is the third row, the Corridor and WallAssembly pair expected above. This ties
		// the row's input action name to its values.
		EXPECT_STREQ(AssemblyToolShortcuts[2].InputAction, "WallCorridorDrawingToolShortcut");
	}

	// A building of three levels L0 (lowest), L1, L2 on one key plan.
	struct FLevelOrderTest : FBFModelTestFixture
	{
		// Member initializers run after the base fixture is built and before the constructor body,
		// so Project() can be used here and the body can already use Building.
		UBFBuildingData* Building = MakeRegistered<UBFBuildingData>(Project());
		UBFKeyPlanData* KeyPlan = nullptr;

		FLevelOrderTest()
		{
			Project()->BuildingDesigns.emplace_back(Building);
			KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			// This AddLevel takes a finished level and appends it, so the order of the names is
			// the order of the list: L0 at index 0, L2 at index 2.
			for (const char* Name : {"L0", "L1", "L2"})
			{
				Building->AddLevel(UBFLevelData::CreateLevel(Project(), Building, KeyPlan, Name));
			}
		}

		// The reports of moving a level that is not the building's.
		int32 TakeForeignLevelReports()
		{
			// Counting by the message text keeps other reports out of the result. Taking the
			// reports also means that each call should come after all the moves it is meant to
			// count.
			const std::vector<std::string> Reports = TakeReports();
			return static_cast<int32>(std::count_if(Reports.begin(), Reports.end(),
				[](const std::string& Report) { return Report.find("The level to move is not a level of this building") != std::string::npos; }));
		}

		// Reduces the list of levels to their names, lowest first, so that a whole order can be
		// compared at once.
		std::vector<std::string> Names()
		{
			std::vector<std::string> Listed;
			for (const UBFLevelData* Level : Building->GetLevels())
			{
				Listed.push_back(Level->LevelName);
			}
			return Listed;
		}
	};

	TEST_F(FLevelOrderTest, MovingALevelIsClampedToTheList)
	{
		struct FCase
		{
			int32 Offset;
			std::vector<std::string> Expected;
		};
		// L1 starts at index 1 of 0 to 2. Offset 5 would give 6 and is clamped to 2, the same
		// result as offset 1; offset -5 would give -4 and is clamped to 0; offset 0 leaves the
		// order as it was.
		const FCase Cases[] = {{5, {"L0", "L2", "L1"}}, {-5, {"L1", "L0", "L2"}}, {0, {"L0", "L1", "L2"}}, {1, {"L0", "L2", "L1"}}};
		for (const FCase& Case : Cases)
		{
			// This is L1 in each round, because the previous round ended by putting it back.
			UBFLevelData* Second = Building->GetLevels()[1];
			Building->MoveLevel(Second, Case.Offset);
			EXPECT_EQ(Names(), Case.Expected) << Case.Offset;
			// Moves L1 back to index 1 by the distance it really went. After offset 5 it stands at
			// 2, so the way back is 1 - 2 = -1; after -5 it stands at 0, so it is +1. Using the
			// negated offset would be clamped too and miss the middle.
			Building->MoveLevel(Second, 1 - static_cast<int32>(std::find(Case.Expected.begin(), Case.Expected.end(), "L1") - Case.Expected.begin()));
			// An assertion, not an expectation: the next case starts from this order and would
			// mislead if it were wrong.
			ASSERT_EQ(Names(), (std::vector<std::string>{"L0", "L1", "L2"}));
		}
		// Clamping is normal behaviour, so an offset beyond either end must not be reported.
		EXPECT_EQ(TakeForeignLevelReports(), 0);
	}

	TEST_F(FLevelOrderTest, MovingALevelOfAnotherBuildingIsReportedAndChangesNothing)
	{
		UBFBuildingData* Other = MakeRegistered<UBFBuildingData>(Project());
		// The level is created for the other building but stands on this building's key plan, so
		// sharing a plan does not make it one of this building's levels.
		UBFLevelData* Foreign = UBFLevelData::CreateLevel(Project(), Other, KeyPlan, "X");
		Building->MoveLevel(Foreign, 1);
		// A null level takes the same path as a foreign one: it is reported and the list stays as
		// it is. That is why two reports are expected below.
		Building->MoveLevel(nullptr, -1);
		EXPECT_EQ(Names(), (std::vector<std::string>{"L0", "L1", "L2"}));
		EXPECT_EQ(TakeForeignLevelReports(), 2);
	}

	TEST_F(FLevelOrderTest, AddingAndInsertingLevels)
	{
		// This overload makes the level itself from a name and a key plan. The empty name is kept
		// as it is, which is why the expected lists below hold an empty string for this level.
		UBFLevelData* Top = Building->AddLevel("", KeyPlan);
		ASSERT_NE(Top, nullptr);
		EXPECT_EQ(Building->GetLevels().back(), Top);
		EXPECT_EQ(Top->KeyPlan, KeyPlan);
		EXPECT_EQ(Top->GetOuter(), Building);
		EXPECT_EQ(Project()->FindObjectByGuid<UBFLevelData>(Top->GetObjectId()), Top) << "registered in the project";

		struct FCase
		{
			int32 Index;
			std::vector<std::string> Expected;
		};
		// Four levels exist before each insertion, so indices 0 to 4 are valid and 4 means the
		// end. Index 9 is clamped to 4 and -3 to 0, while 1 puts the new level between L0 and L1.
		const FCase Cases[] = {{1, {"L0", "N", "L1", "L2", ""}}, {4, {"L0", "L1", "L2", "", "N"}}, {9, {"L0", "L1", "L2", "", "N"}},
			{-3, {"N", "L0", "L1", "L2", ""}}};
		for (const FCase& Case : Cases)
		{
			UBFLevelData* Inserted = Building->InsertLevel("N", KeyPlan, Case.Index);
			EXPECT_EQ(Names(), Case.Expected) << Case.Index;
			// Takes the level out again so that the next case also starts from four levels.
			Building->RemoveLevel(Inserted);
		}
	}

	TEST(UnderlayImageActorTest, ShownOnlyWhileEvaluatedAndItsLayerIsVisible)
	{
		ABFReferenceUnderlayImageActor* Actor = NewObject<ABFReferenceUnderlayImageActor>();
		Actor->VisibilityLayerName = EBFVisibilityLayerName::Program;
		Actor->SitePlaneMesh = NewObject<UStaticMeshComponent>(Actor);
		// An image with a scale: a plane without one stays hidden whatever the state.
		Actor->UnderlayImageData = NewObject<UBFReferenceUnderlayImageData>(Actor);
		Actor->UnderlayImageData->PixelsPerMeter = 100.0;
		EXPECT_EQ(Actor->GetVisibilityLayers(), (std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Program}));
		struct FCase
		{
			bool bLayerVisible;
			bool bEvaluate;
			bool bShown;
		};
		// The first case has both conditions met and each of the others drops just one, so either
		// condition alone is enough to hide the actor.
		for (const FCase Case : {FCase{true, true, true}, FCase{false, true, false}, FCase{true, false, false}})
		{
			FBFVisibilityState State;
			// All layers start visible and then just the actor's own layer is set from the case,
			// so no other layer can be the cause of a hidden image.
			State.Layers = FBFVisibleLayers(/*bVisible=*/true);
			State.Layers.GetLayer(EBFVisibilityLayerName::Program)->bVisible = Case.bLayerVisible;
			// The handler is called directly with a state built here, so the test needs no project
			// or focus chain. The actor's own answer and both mesh components have to agree after
			// each call.
			Actor->HandleVisibilityStateChangedInternal(State, EBFFocusState::None, Case.bEvaluate);
			EXPECT_EQ(Actor->IsDataVizVisible(), Case.bShown);
			EXPECT_EQ(Actor->SitePlaneMesh->IsVisible(), Case.bShown);
			EXPECT_EQ(Actor->DynamicMeshComponent->IsVisible(), Case.bShown);
		}
	}
} // namespace

// The polyline family: key polylines rebuild on their level's polyline changes, structural and deck
// partition lines follow the level's height, selection reaches the polyline through the level, and
// the guide shows only while its level is focused.
#include "DataVizTestFixture.h"

#include "Platform/Framework/Engine/Material.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFDeckPartitionPolylineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFGuideActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFPolyLineActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFStructuralPolyLineActor.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

// Counts its mesh rebuilds.
class ACountingPolyLineActor : public ABFPolyLineActor
{
	// Needs the matching IMPLEMENT_CLASS below. SpawnPolyLineActor takes the actor type as its
	// template argument, so a test picks this class in place of ABFPolyLineActor without any other
	// change to the setup.
	DECLARE_CLASS(ACountingPolyLineActor, ABFPolyLineActor)

public:
	void RebuildMesh() override
	{
		// Counted before the base class runs, so a call is recorded however little the base
		// rebuild then does. The counter tells how often a rebuild was asked for, not whether a
		// mesh came out of it.
		++NumRebuilds;
		Super::RebuildMesh();
	}

	int32 NumRebuilds = 0;
};

IMPLEMENT_CLASS(ACountingPolyLineActor, "/Script/BrackenfoldTests") {}

namespace
{
	// Shared setup for the polyline actors: a key plan on LevelsA[0] with the layers shown, so an
	// actor spawned for that level is not hidden by a layer filter. Tests add data to the plan
	// first and then spawn the actor that shows it, since the spawn helpers take the finished
	// polyline as an argument.
	class PolyLineActorsTest : public FDataVizTestFixture
	{
	protected:
		PolyLineActorsTest()
		{
			// Has to come before any Add, which passes this plan on to AddToKeyPlan.
			KeyPlan = GiveKeyPlan(LevelsA[0]);
			ShowAllLayers();
		}

		UBFPolyLineData* Add(UClass* RoleClass) { return AddToKeyPlan(KeyPlan, RoleClass); }

		UBFPolyLineData* AddBay(EBFAssemblyType Type)
		{
			// The role class handed to Add decides the type of the polyline's role component,
			// which is why the cast on the next line can be used without a null check. A bay added
			// with another role class would break that.
			UBFPolyLineData* Bay = Add(UBFStructuralBayPolylineRole::StaticClass());
			// The type is stored as a raw uint8, so a number that stands for no known assembly can
			// be put in too. The layer test relies on this when it passes 1.
			Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent())->GetAssembly().AssemblyType.Value = static_cast<uint8>(Type);
			return Bay;
		}

		static UBFPolyLineRenderComponent* OnlyComponent(const ABFBaseDataVizActor* Actor)
		{
			// No entry and several entries both give null, so a test that asserts the result is
			// not null has also proved that the actor made exactly one component. The pointer is
			// looked up afresh on every call; callers that change the focus ask again instead of
			// keeping an old one.
			return Actor->PolyLineComponents.Num() == 1 ? Actor->PolyLineComponents.begin()->Value.Get() : nullptr;
		}

		UBFKeyPlanData* KeyPlan = nullptr;
	};

	TEST_F(PolyLineActorsTest, EveryPolylineChangeOfTheLevelRebuildsEachKeyPolyline)
	{
		// Two key polylines on one level, so that a change to one can be seen to rebuild the other
		// as well.
		UBFPolyLineData* First = Add(UBFSpatialPolylineRole::StaticClass());
		UBFPolyLineData* Second = Add(UBFSpatialPolylineRole::StaticClass());
		ACountingPolyLineActor* FirstActor = SpawnPolyLineActor<ACountingPolyLineActor>(First, LevelsA[0]);
		ACountingPolyLineActor* SecondActor = SpawnPolyLineActor<ACountingPolyLineActor>(Second, LevelsA[0]);
		// A polyline of another level's plan.
		UBFKeyPlanData* OtherPlan = GiveKeyPlan(LevelsA[1]);
		// Built with the same role class as the first two, so the level is what sets it apart in
		// the "another level" case.
		UBFPolyLineData* Elsewhere = AddToKeyPlan(OtherPlan, UBFSpatialPolylineRole::StaticClass());

		// Adding a polyline also reports its first shape: at least one rebuild there.
		const auto ExpectRebuilds = [&](const std::string& Case, bool bRebuilds, const std::function<void()>& Change) {
			SCOPED_TRACE(Case);
			// Both counters start again from zero, which keeps the cases independent of one
			// another and drops the rebuilds made while spawning or by an earlier case.
			FirstActor->NumRebuilds = 0;
			SecondActor->NumRebuilds = 0;
			Change();
			EXPECT_EQ(FirstActor->NumRebuilds > 0, bRebuilds);
			EXPECT_EQ(SecondActor->NumRebuilds > 0, bRebuilds);
			// The bound is two because one change may arrive as two reports, as adding does with
			// the new polyline and its first shape. A third rebuild would mean that one change is
			// being handled more than once.
			EXPECT_LE(FirstActor->NumRebuilds, 2);
		};
		// Published for Second, yet FirstActor must rebuild too: an actor listens to the polylines
		// of its level and not just to its own.
		ExpectRebuilds("geometry", true, [&] { Broker()->PublishChange(Second, ToMask(EBFDataObjectChangeFlags::Geometry)); });
		ExpectRebuilds("shape", true, [&] { Broker()->PublishChange(First, ToMask(EBFDataObjectChangeFlags::Shape)); });
		// Declared outside the lambdas because the "added" case fills it and the "removed" case
		// deletes the same polyline. Those two cases therefore have to stay in this order.
		UBFPolyLineData* Joining = nullptr;
		ExpectRebuilds("added", true, [&] { Joining = Add(UBFSpatialPolylineRole::StaticClass()); });
		ExpectRebuilds("removed", true, [&] {
			// The scope ends with the lambda, so the batch is closed before ExpectRebuilds
			// compares the counters.
			FBFChangeBrokerBatchScope Batch(Broker());
			LevelsA[0]->DeleteCanvasItem(Joining);
		});
		// The plan belongs to the same level and the flag is one that counts for polylines, so the
		// type of the changed object is what must stop the rebuild.
		ExpectRebuilds("not a polyline", false, [&] { Broker()->PublishChange(KeyPlan, ToMask(EBFDataObjectChangeFlags::Geometry)); });
		ExpectRebuilds("another level", false, [&] { Broker()->PublishChange(Elsewhere, ToMask(EBFDataObjectChangeFlags::Geometry)); });
		// The reverse of the case above: the right object with a flag that is not listened to.
		ExpectRebuilds("a kind not listened to", false, [&] { Broker()->PublishChange(First, ToMask(EBFDataObjectChangeFlags::Asset)); });
		// Nothing is published by hand here. The height setter itself has to lead to the rebuild.
		ExpectRebuilds("height", true, [&] { LevelsA[0]->SetOverriddenLevelHeight(420.0f); });
	}

	TEST_F(PolyLineActorsTest, OnlyKeyPolylinesSubscribeAndBuildAMesh)
	{
		UBFPolyLineData* Wall = Add(UBFSpatialPolylineRole::StaticClass());
		UBFPolyLineData* Bay = AddBay(EBFAssemblyType::FrameAssembly);
		// Both polylines get the same move before their actors exist, so the bay's empty mesh at
		// the end cannot be put down to different node positions.
		for (UBFNodeData* Node : {Wall->GetNodes()[0].Get(), Bay->GetNodes()[0].Get()})
		{
			Node->SetNodeCoords(FVector2D(500.0, 0.0));
		}
		// Taken after the data is in place, so the difference measured below comes from spawning
		// the actors alone.
		const int32 Before = Broker()->NumSubscriptions();
		ABFPolyLineActor* KeyActor = SpawnPolyLineActor<ABFPolyLineActor>(Wall, LevelsA[0]);
		EXPECT_EQ(Broker()->NumSubscriptions(), Before + 1);
		ABFStructuralPolyLineActor* BayActor = SpawnPolyLineActor<ABFStructuralPolyLineActor>(Bay, LevelsA[0], /*bIsKeyPolyline=*/false);
		// Still one above the start: the bay is not a key polyline and adds no subscription of its
		// own.
		EXPECT_EQ(Broker()->NumSubscriptions(), Before + 1);

		// Finished background work can queue game thread tasks, and those can start background
		// work again, so one wait is not enough. The loop ends with the first pass in which no
		// game thread task ran. Without it the key mesh might still be empty, and the bay's zero
		// vertices would prove nothing.
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0);
		EXPECT_GT(KeyActor->DynamicMeshComponent->GetMesh()->VertexCount(), 0);
		EXPECT_EQ(BayActor->DynamicMeshComponent->GetMesh()->VertexCount(), 0);
	}

	TEST_F(PolyLineActorsTest, StructuralAndDeckPartitionLinesFollowTheLevelHeight)
	{
		// Read from the tuneables, so the expected offsets hold for whatever pushback is
		// configured.
		const float Pushback = Tuneables()->ZFightingPushback;
		// Set before the actors are spawned. The first group of expectations covers the offset an
		// actor starts with, the second the offset after a change to a live actor.
		LevelsA[0]->SetOverriddenLevelHeight(300.0f);
		ABFStructuralPolyLineActor* Frame =
			SpawnPolyLineActor<ABFStructuralPolyLineActor>(AddBay(EBFAssemblyType::FrameAssembly), LevelsA[0], /*bIsKeyPolyline=*/false);
		ABFStructuralPolyLineActor* Wall =
			SpawnPolyLineActor<ABFStructuralPolyLineActor>(AddBay(EBFAssemblyType::WallAssembly), LevelsA[0], /*bIsKeyPolyline=*/false);
		ABFDeckPartitionPolylineActor* Partition = SpawnPolyLineActor<ABFDeckPartitionPolylineActor>(
			Add(UBFDeckPartitionPolylineRole::StaticClass()), LevelsA[0], /*bIsKeyPolyline=*/false);
		// The three actors have different types, so the list names their common base. An assertion
		// that fails here leaves the test before a null component is read below.
		for (const ABFBaseDataVizActor* Actor : std::initializer_list<const ABFBaseDataVizActor*>{Frame, Wall, Partition})
		{
			ASSERT_NE(OnlyComponent(Actor), nullptr);
		}
		EXPECT_FLOAT_EQ(OnlyComponent(Frame)->VerticalOffset, 300.0f + Pushback);
		// A wall bay stays on the floor: it takes neither the height nor the pushback, and keeps 0
		// when the level grows from 300 to 450.
		EXPECT_FLOAT_EQ(OnlyComponent(Wall)->VerticalOffset, 0.0f);
		EXPECT_FLOAT_EQ(OnlyComponent(Partition)->VerticalOffset, 300.0f + Pushback);

		// No queued tasks are run between this call and the checks, so the offsets must already be
		// right when the setter returns.
		LevelsA[0]->SetOverriddenLevelHeight(450.0f);
		EXPECT_FLOAT_EQ(OnlyComponent(Frame)->VerticalOffset, 450.0f + Pushback);
		EXPECT_FLOAT_EQ(OnlyComponent(Wall)->VerticalOffset, 0.0f);
		EXPECT_FLOAT_EQ(OnlyComponent(Partition)->VerticalOffset, 450.0f + Pushback);
	}

	TEST_F(PolyLineActorsTest, EachPolylineClassDrawsItsOwnLookPerSelectionState)
	{
		using enum EBFSelectionState;
		// The three override tables of a component. A state without an entry has no override,
		// which is different from an entry that says false.
		struct FLook
		{
			std::map<EBFSelectionState, uint8> RenderFlags;
			std::map<EBFSelectionState, bool> Points;
			std::map<EBFSelectionState, bool> Lines;
		};
		// Copies the tables into ordered maps that compare as a whole, so an unexpected extra
		// state fails a test just as a wrong value does. The result is a snapshot: to see a later
		// change, call it again.
		const auto LookOf = [](const UBFPolyLineRenderComponent* Component) {
			FLook Look;
			for (const auto& [State, Flags] : Component->OverrideSelectionStateToRenderFlags)
			{
				Look.RenderFlags[State] = Flags;
			}
			for (const auto& [State, bDraw] : Component->OverrideSelectionStateToDrawPoints)
			{
				Look.Points[State] = bDraw;
			}
			for (const auto& [State, bDraw] : Component->OverrideSelectionStateToDrawLines)
			{
				Look.Lines[State] = bDraw;
			}
			return Look;
		};
		const FLook Polyline =
			LookOf(OnlyComponent(SpawnPolyLineActor<ABFPolyLineActor>(Add(UBFSpatialPolylineRole::StaticClass()), LevelsA[0])));
		// Unselected is missing on purpose: in that state the polyline has no flags override.
		EXPECT_EQ(Polyline.RenderFlags, (std::map<EBFSelectionState, uint8>{{Hovered, 8}, {Selected, 8}, {HoveredAndSelected, 8}}));
		EXPECT_EQ(Polyline.Points, (std::map<EBFSelectionState, bool>{{Unselected, false}}));
		EXPECT_EQ(Polyline.Lines, (std::map<EBFSelectionState, bool>{{Unselected, false}}));

		const UBFPolyLineRenderComponent* StructuralComponent = OnlyComponent(
			SpawnPolyLineActor<ABFStructuralPolyLineActor>(AddBay(EBFAssemblyType::FrameAssembly), LevelsA[0], /*bIsKeyPolyline=*/false));
		const FLook Structural = LookOf(StructuralComponent);
		// Shared by the structural and the partition checks, which expect the same flags: 4 while
		// unselected and 32 in the other three states.
		const std::map<EBFSelectionState, uint8> DepthTestedUntilSelected{
			{Unselected, 4}, {Hovered, 32}, {Selected, 32}, {HoveredAndSelected, 32}};
		EXPECT_EQ(Structural.RenderFlags, DepthTestedUntilSelected);
		EXPECT_EQ(Structural.Points,
			(std::map<EBFSelectionState, bool>{{Unselected, false}, {Hovered, true}, {Selected, true}, {HoveredAndSelected, true}}));
		EXPECT_TRUE(Structural.Lines.empty());
		// In plan view a bay line is drawn only while hovered or selected.
		Project()->AppState->VisibilityStateOwner->HandleCameraModeChanged(static_cast<int32>(EBFCameraMode::Plan));
		// Read again from the component spawned before the camera change, so the override has to
		// be added to the live component.
		EXPECT_EQ(LookOf(StructuralComponent).Lines, (std::map<EBFSelectionState, bool>{{Unselected, false}}));
		Project()->AppState->VisibilityStateOwner->HandleCameraModeChanged(static_cast<int32>(EBFCameraMode::Perspective));
		// Leaving plan view has to take the entry away. An entry of true would make the map
		// non-empty and fail here.
		EXPECT_TRUE(LookOf(StructuralComponent).Lines.empty());

		const UBFPolyLineRenderComponent* PartitionComponent = OnlyComponent(SpawnPolyLineActor<ABFDeckPartitionPolylineActor>(
			Add(UBFDeckPartitionPolylineRole::StaticClass()), LevelsA[0], /*bIsKeyPolyline=*/false));
		EXPECT_TRUE(PartitionComponent->SelectionIdLookup.IsBound());
		const FLook Partition = LookOf(PartitionComponent);
		EXPECT_EQ(Partition.RenderFlags, DepthTestedUntilSelected);
		EXPECT_EQ(Partition.Points, (std::map<EBFSelectionState, bool>{{Unselected, true}}));
		EXPECT_EQ(Partition.Lines, (std::map<EBFSelectionState, bool>{{Unselected, true}}));
	}

	// The level passes on only keys whose main object is the level, naming the polyline as the
	// first sub-object.
	TEST_F(PolyLineActorsTest, ALevelKeyNamingThePolylineSelectsItAndTheFocusedLevelAddsAHundred)
	{
		UBFPolyLineData* Shown = Add(UBFSpatialPolylineRole::StaticClass());
		UBFPolyLineData* Other = Add(UBFSpatialPolylineRole::StaticClass());
		ABFPolyLineActor* Actor = SpawnPolyLineActor<ABFPolyLineActor>(Shown, LevelsA[0]);
		const auto LevelKey = [this](UBFPolyLineData* PolyLine) {
			// Main object and first sub-object are filled in; the rest of the key keeps its
			// defaults.
			FBFSelectionKey Key;
			Key.MainObject = LevelsA[0];
			Key.SubObject1 = PolyLine;
			return Key;
		};

		// Reads the stencil from the mesh at each call. The value is the selection state's number,
		// plus 100 while the level is the focus tip.
		const auto Stencil = [Actor] { return Actor->DynamicMeshComponent->GetCustomDepthStencilValue(); };
		// The level is the focus tip.
		EXPECT_EQ(Stencil(), 100);

		// Sent through the same level but naming the other polyline, so the actor has to look at
		// the sub-object and stay at 0.
		LevelsA[0]->SelectionStateChanged(LevelKey(Other), EBFSelectionState::Selected);
		EXPECT_EQ(Actor->GetSelectionState(), 0);
		LevelsA[0]->SelectionStateChanged(LevelKey(Shown), EBFSelectionState::HoveredAndSelected);
		EXPECT_EQ(Actor->GetSelectionState(), 3);
		// State 3 plus 100 for the focused level.
		EXPECT_EQ(Stencil(), 103);

		// The other building is focused: none of the actor's owners is the tip.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementB});
		// Queued tasks are run before the stencil is read after a focus change. The selection
		// changes around it are checked without that step.
		ProcessGameThreadTasks();
		// The selection outlives the focus change: the 100 is gone and the 3 remains.
		EXPECT_EQ(Stencil(), 3);
		LevelsA[0]->SelectionStateChanged(LevelKey(Shown), EBFSelectionState::Unselected);
		EXPECT_EQ(Stencil(), 0);
	}

	TEST_F(PolyLineActorsTest, TheLayerComesFromThePolylinesAttributesAndNoneIsReported)
	{
		// Both roles are shown by the plain ABFPolyLineActor, so the different layers can come
		// only from the polylines and not from the actor class.
		EXPECT_EQ(SpawnPolyLineActor<ABFPolyLineActor>(Add(UBFSpatialPolylineRole::StaticClass()), LevelsA[0])->GetVisibilityLayers(),
			std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Program});
		EXPECT_EQ(SpawnPolyLineActor<ABFPolyLineActor>(Add(UBFDeckPartitionPolylineRole::StaticClass()), LevelsA[0])->GetVisibilityLayers(),
			std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::StructuralSlab});
		// Drops what the spawns above reported, and the call after the next spawn drops that one's
		// reports. The single report counted below therefore belongs to GetVisibilityLayers.
		TakeReports();
		// A bay of no known assembly carries no visibility attribute.
		ABFPolyLineActor* Unknown = SpawnPolyLineActor<ABFPolyLineActor>(AddBay(static_cast<EBFAssemblyType>(1)), LevelsA[0]);
		TakeReports();
		EXPECT_EQ(Unknown->GetVisibilityLayers(), std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::Undefined});
		const std::vector<std::string> Reports = TakeReports();
		// Asserted rather than expected, because the next line reads the first report.
		ASSERT_EQ(Reports.size(), 1u);
		EXPECT_NE(Reports[0].find("Unexpected Code Entry"), std::string::npos);
	}

	TEST_F(PolyLineActorsTest, AKeyPolylineTakesTheThemesWallMaterialForTheDisplayMode)
	{
		UMaterial* Parent = NewObject<UMaterial>(GetTransientPackage());
		FBFSelectionMeshDisplayData Display;
		Display.SelectionMaterial = Parent;
		// Entered for the Analytical mode before the spawn. The test sets no mode first, so it
		// relies on the fixture starting in Analytical.
		Tuneables()->Light().WallMeshSelectionByDisplayMode.Add(EBFModelDisplayMode::Analytical, Display);
		const ABFPolyLineActor* Styled = SpawnPolyLineActor<ABFPolyLineActor>(Add(UBFSpatialPolylineRole::StaticClass()), LevelsA[0]);
		const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Styled->Material.Get());
		ASSERT_NE(Instance, nullptr);
		// The actor wears an instance made from the theme's material, not the material itself.
		EXPECT_EQ(Instance->Parent, Parent);

		// This test adds no entry for Realistic, so an actor spawned now finds no material. A new
		// actor is used: nothing is claimed here about one spawned before the switch.
		StyleManager()->SetModelDisplayMode(EBFModelDisplayMode::Realistic);
		const ABFPolyLineActor* Unstyled = SpawnPolyLineActor<ABFPolyLineActor>(Add(UBFSpatialPolylineRole::StaticClass()), LevelsA[0]);
		EXPECT_EQ(Unstyled->Material, nullptr);
	}

	TEST_F(PolyLineActorsTest, APolylineDrawsItsLinesAndPointsOnlyWhileItsLevelIsFocused)
	{
		ABFPolyLineActor* Actor = SpawnPolyLineActor<ABFPolyLineActor>(Add(UBFSpatialPolylineRole::StaticClass()), LevelsA[0]);
		ASSERT_NE(OnlyComponent(Actor), nullptr);
		EXPECT_TRUE(OnlyComponent(Actor)->bDefaultDrawLines);
		EXPECT_TRUE(OnlyComponent(Actor)->bDefaultDrawPoints);

		// With the building focused the level is a descendant of the focus: shown, but not drawn.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA});
		ProcessGameThreadTasks();
		EXPECT_TRUE(Actor->IsDataVizVisible());
		// Looked up and checked again, as the focus change may have replaced the component. Unlike
		// the guide, this actor keeps a component and just switches its default drawing off.
		ASSERT_NE(OnlyComponent(Actor), nullptr);
		EXPECT_FALSE(OnlyComponent(Actor)->bDefaultDrawLines);
		EXPECT_FALSE(OnlyComponent(Actor)->bDefaultDrawPoints);
	}

	TEST_F(PolyLineActorsTest, AGuideIsShownOnlyWhileItsLevelIsFocused)
	{
		// Spawning is deferred so that the guide and its owning keys are in place before
		// FinishSpawning completes the actor.
		ABFGuideActor* Guide = World()->SpawnActorDeferred<ABFGuideActor>(nullptr, FTransform());
		Guide->Guide = Add(UBFGuidePolylineRole::StaticClass());
		Guide->SetOwningDataKeys(OptionA, PlacementA, LevelsA[0]);
		Guide->FinishSpawning(FTransform());
		EXPECT_TRUE(Guide->IsDataVizVisible());
		const UBFPolyLineRenderComponent* Component = OnlyComponent(Guide);
		ASSERT_NE(Component, nullptr);
		// An override that is set to 0, which is not the same as an empty optional, where no
		// override would apply.
		EXPECT_EQ(Component->RenderFlagsOverride, std::optional<uint8>(0));
		EXPECT_FALSE(Component->bUseUnfocusedLineColor);
		EXPECT_FALSE(Component->bUseUnfocusedLineSize);
		EXPECT_TRUE(Component->bAxisBasedColor);
		EXPECT_TRUE(Component->bDefaultDrawPoints);
		EXPECT_TRUE(Component->SelectionIdLookup.IsBound());

		// Focus moves up from the level to its building. The guide then gives up its components
		// altogether, so the Component pointer taken above must not be used past this point.
		Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA});
		ProcessGameThreadTasks();
		EXPECT_FALSE(Guide->IsDataVizVisible());
		EXPECT_EQ(Guide->PolyLineComponents.Num(), 0);
		EXPECT_FALSE(Guide->DynamicMeshComponent->IsVisible());
	}
}

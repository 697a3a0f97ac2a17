// The operations the tool states hand their tools as callbacks: the perimeter mass's drawable and
// the partitions' assembly; with the state-machine helpers.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMFrameStampToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"
#include "Source/Brackenfold/FSMStates/FSMController.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMFramePartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMWallPartitionState.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Shares one key plan and one frame stamp state between the tests; the other states are
	// created in the tests that need them, under the same controller.
	class DrawingStateCallbacks : public FBFModelTestFixture
	{
	protected:
		DrawingStateCallbacks()
		{
			// The key plan is registered under the project, while the stamp state is only created
			// with the controller as its outer.
			KeyPlan = MakeRegistered<UBFKeyPlanData>(Project());
			Stamp = NewObject<UBFFSMFrameStampToolState>(Controller());
		}

		UBFKeyPlanData* KeyPlan = nullptr;
		UBFFSMFrameStampToolState* Stamp = nullptr;
	};

	// The stand-in of the drawing tool calls the drawable's five callbacks; the fifth, like the
	// fourth, removes the last node, and neither does anything without nodes.
	TEST_F(DrawingStateCallbacks, ThePerimeterMassDrawableGrowsAndShrinksTheStatesNodes)
	{
		auto* Mass = NewObject<UBFFSMPerimeterMassDrawingState>(Controller());
		const std::shared_ptr<FBFDrawable> Drawable = Mass->MakeDrawable();
		ASSERT_NE(Drawable, nullptr);
		// The drawable works on the state's own nodes and has no data object to offer.
		EXPECT_EQ(Drawable->GetDataObject(), nullptr);

		// Both callbacks remove a node, so they are called on the empty list first to show that it
		// stays empty.
		Drawable->RemoveLastNode();
		Drawable->OnCurrentNodeMoved();
		EXPECT_TRUE(Mass->DrawingNodes.empty()) << "nothing to remove";

		Drawable->AddNode({0, 0});
		Drawable->AddNode({100, 0});
		// Two nodes are too few and the third is enough, so the threshold lies exactly at three.
		EXPECT_FALSE(Drawable->HasEnoughNodes());
		Drawable->AddNode({100, 100});
		EXPECT_TRUE(Drawable->HasEnoughNodes());
		ASSERT_EQ(Drawable->GetNodes().size(), 3u);
		// The state itself is the outer of the nodes it draws, not the project or the key plan.
		EXPECT_EQ(Drawable->GetNodes()[2]->GetOuter(), Mass);
		EXPECT_EQ(Drawable->GetNodes()[2]->GetNodeCoords(), FVector2D(100, 100));

		// From three nodes this leaves two, and RemoveLastNode then leaves one, which shows that
		// the move callback really removes a node.
		Drawable->OnCurrentNodeMoved();
		Drawable->RemoveLastNode();
		EXPECT_EQ(Mass->DrawingNodes.size(), 1u);
	}

	TEST_F(DrawingStateCallbacks, APartitionGetsTheAssemblyTheStateHeldWhenItMadeTheCallback)
	{
		auto* Wall = NewObject<UUBFFSMWallPartitionState>(Controller());
		auto* Frame = NewObject<UUBFFSMFramePartitionState>(Controller());
		Wall->CurrentAssembly.NumPurlins = 4;
		Frame->CurrentAssembly.NumPurlins = 6;
		// The callback takes the assembly as it is at this moment. Wall holds 4 purlins now and 9
		// afterwards, yet executing ApplyWall still gives the partition 4.
		const auto ApplyWall = Wall->GetApplyAssembly();
		const auto ApplyFrame = Frame->GetApplyAssembly();
		Wall->CurrentAssembly.NumPurlins = 9;

		UBFPolyLineData* Partition = MakePolyline(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), 2);
		ApplyWall.Execute(Partition);
		EXPECT_EQ(Cast<UBFStructuralBayPolylineRole>(Partition->GetRoleComponent())->GetAssembly().NumPurlins, 4);
		// Runs on the same partition, so the 6 purlins replace the 4 just applied; the last
		// callback executed wins.
		ApplyFrame.Execute(Partition);
		EXPECT_EQ(Cast<UBFStructuralBayPolylineRole>(Partition->GetRoleComponent())->GetAssembly().NumPurlins, 6);
		// A polyline without a role, and none at all.
		ApplyWall.Execute(MakePolyline(KeyPlan, nullptr, 2));
		// Neither this call nor the one before it has an expectation: the test shows that they
		// return without a role or a polyline to write to.
		ApplyWall.Execute(nullptr);
	}

	TEST_F(DrawingStateCallbacks, TheStatesReachTheBrokerAndTheControllerHasItsComponent)
	{
		EXPECT_EQ(Stamp->GetBFPlayerController(), Controller());
		EXPECT_EQ(Stamp->GetChangeBroker(), Broker());

		// Nothing in the test adds the component, so it must exist once the actor has been
		// spawned, with this name and the actor as its outer.
		AFSMController* FSMController = World()->SpawnActor<AFSMController>();
		ASSERT_NE(FSMController->FSMComponent, nullptr);
		EXPECT_EQ(FSMController->FSMComponent->GetName(), "FSMComponent");
		EXPECT_EQ(FSMController->FSMComponent->GetOuter(), FSMController);
	}
}

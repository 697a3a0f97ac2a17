// The operations the tool states hand their tools as callbacks: the frame stamp's structural bays,
// the perimeter mass's drawable and the partitions' assembly; with the state-machine helpers.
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
	std::vector<FVector2D> Square(double X, double Y, double Size) { return {{X, Y}, {X + Size, Y}, {X + Size, Y + Size}, {X, Y + Size}}; }

	class DrawingStateCallbacks : public FBFModelTestFixture
	{
	protected:
		DrawingStateCallbacks()
		{
			KeyPlan = MakeRegistered<UBFKeyPlanData>(Project());
			Stamp = NewObject<UBFFSMFrameStampToolState>(Controller());
			// The stand-in of the stamp tool: it works in the key plan the test names.
			Stamp->GetToolKeyPlanKey.BindLambda([this] { return ToolKeyPlanKey; });
			Stamp->CurrentAssembly.AssemblyId = FGuid(0xBA7, 1, 2, 3);
			Stamp->CurrentAssembly.NumPurlins = 2;
		}

		UBFKeyPlanData* KeyPlan = nullptr;
		UBFFSMFrameStampToolState* Stamp = nullptr;
		FBFDataObjectKey ToolKeyPlanKey;
	};

	TEST_F(DrawingStateCallbacks, AStampedBayIsAClosedBayWithTheAssemblyAndAFreshInstanceId)
	{
		UBFPolyLineData* Bay = Stamp->CreateStampedBay(Square(0, 0, 400), KeyPlan);
		ASSERT_NE(Bay, nullptr);
		EXPECT_TRUE(Bay->IsClosed());
		EXPECT_EQ(Bay->GetNodes().size(), 4u);
		EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Bay));
		const auto* Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent());
		ASSERT_NE(Role, nullptr);
		EXPECT_EQ(Role->GetAssembly().AssemblyId, Stamp->CurrentAssembly.AssemblyId);
		EXPECT_EQ(Role->GetAssembly().NumPurlins, 2);
		EXPECT_NE(Role->GetAssembly().InstanceId, Stamp->CurrentAssembly.InstanceId);
	}

	TEST_F(DrawingStateCallbacks, DeleteStampedBayDeletesOnlyABayOfTheToolsKeyPlan)
	{
		UBFPolyLineData* Bay = Stamp->CreateStampedBay(Square(0, 0, 400), KeyPlan);
		UBFPolyLineData* Room = MakePolyline(KeyPlan, UBFSpatialPolylineRole::StaticClass(), 4);
		KeyPlan->KeyplanItems.Add(Room);

		Stamp->DeleteStampedBay(Bay);
		EXPECT_FALSE(Bay->IsBeingDeleted()) << "the tool names no key plan";

		ToolKeyPlanKey = FBFDataObjectKey(KeyPlan);
		Stamp->DeleteStampedBay(Room);
		EXPECT_FALSE(Room->IsBeingDeleted()) << "not a structural bay";
		EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Room));

		Stamp->DeleteStampedBay(Bay);
		EXPECT_TRUE(Bay->IsBeingDeleted());
		EXPECT_FALSE(KeyPlan->KeyplanItems.Contains(Bay));
	}

	TEST_F(DrawingStateCallbacks, TheStampTargetSetsTheKeyPlanAndTheOutlinesThatMustStayFree)
	{
		EXPECT_TRUE(Stamp->IsOutlineFree(Square(0, 0, 100))) << "no bays yet";
		Stamp->CreateStampedBay(Square(0, 0, 400), KeyPlan);
		UBFPolyLineData* Room = MakePolyline(KeyPlan, UBFSpatialPolylineRole::StaticClass(), 2);
		Stamp->OnStampTargetChanged(Room, KeyPlan);
		EXPECT_TRUE(Stamp->StampedObjectIds.Contains(Room->GetObjectId()));
		EXPECT_EQ(Stamp->TargetKeyPlanKey, FBFDataObjectKey(KeyPlan));
		ASSERT_EQ(Stamp->ExistingBayOutlines.size(), 1u);
		EXPECT_FALSE(Stamp->IsOutlineFree(Square(300, 300, 400))) << "crosses the bay";
		EXPECT_TRUE(Stamp->IsOutlineFree(Square(1000, 0, 400)));

		Stamp->OnStampTargetChanged(Room, nullptr);
		EXPECT_FALSE(Stamp->TargetKeyPlanKey.IsValid());
		EXPECT_TRUE(Stamp->ExistingBayOutlines.empty());

		Stamp->SetStampOutline(Square(5, 5, 5));
		EXPECT_EQ(Stamp->GetStampOutline(), Square(5, 5, 5));
		EXPECT_EQ(Stamp->GetStampedKinds(), (std::vector<uint8>{2}));
	}

	// The stand-in of the drawing tool calls the drawable's five callbacks; the fifth, like the
	// fourth, removes the last node, and neither does anything without nodes.
	TEST_F(DrawingStateCallbacks, ThePerimeterMassDrawableGrowsAndShrinksTheStatesNodes)
	{
		auto* Mass = NewObject<UBFFSMPerimeterMassDrawingState>(Controller());
		const std::shared_ptr<FBFDrawable> Drawable = Mass->MakeDrawable();
		ASSERT_NE(Drawable, nullptr);
		EXPECT_EQ(Drawable->GetDataObject(), nullptr);

		Drawable->RemoveLastNode();
		Drawable->OnCurrentNodeMoved();
		EXPECT_TRUE(Mass->DrawingNodes.empty()) << "nothing to remove";

		Drawable->AddNode({0, 0});
		Drawable->AddNode({100, 0});
		EXPECT_FALSE(Drawable->HasEnoughNodes());
		Drawable->AddNode({100, 100});
		EXPECT_TRUE(Drawable->HasEnoughNodes());
		ASSERT_EQ(Drawable->GetNodes().size(), 3u);
		EXPECT_EQ(Drawable->GetNodes()[2]->GetOuter(), Mass);
		EXPECT_EQ(Drawable->GetNodes()[2]->GetNodeCoords(), FVector2D(100, 100));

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
		const auto ApplyWall = Wall->GetApplyAssembly();
		const auto ApplyFrame = Frame->GetApplyAssembly();
		Wall->CurrentAssembly.NumPurlins = 9;

		UBFPolyLineData* Partition = MakePolyline(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), 2);
		ApplyWall.Execute(Partition);
		EXPECT_EQ(Cast<UBFStructuralBayPolylineRole>(Partition->GetRoleComponent())->GetAssembly().NumPurlins, 4);
		ApplyFrame.Execute(Partition);
		EXPECT_EQ(Cast<UBFStructuralBayPolylineRole>(Partition->GetRoleComponent())->GetAssembly().NumPurlins, 6);
		// A polyline without a role, and none at all.
		ApplyWall.Execute(MakePolyline(KeyPlan, nullptr, 2));
		ApplyWall.Execute(nullptr);
	}

	TEST_F(DrawingStateCallbacks, TheStatesReachTheBrokerAndTheControllerHasItsComponent)
	{
		EXPECT_EQ(Stamp->GetBFPlayerController(), Controller());
		EXPECT_EQ(Stamp->GetChangeBroker(), Broker());

		AFSMController* FSMController = World()->SpawnActor<AFSMController>();
		ASSERT_NE(FSMController->FSMComponent, nullptr);
		EXPECT_EQ(FSMController->FSMComponent->GetName(), "FSMComponent");
		EXPECT_EQ(FSMController->FSMComponent->GetOuter(), FSMController);
	}
}

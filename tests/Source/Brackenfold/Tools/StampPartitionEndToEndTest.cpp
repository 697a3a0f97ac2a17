// A wall partition drawn as a user draws it, in the shipped machine on the engine loop, over the
// corridor plan of 2000 × 1200 (gravity walls at y = 500 and y = 700 with the corridor between,
// partitions at x = 1000 below it and x = 700 and 1400 above, a shaft in the south-west room) with
// office and corridor space types: the mouse moved through the viewport client, the buttons and keys
// as named actions, the page's part played by the test, the plan's pipelines through the task pump,
// and a page peer's copy of the shared document that follows each placement and the undo.
// The wall partition shortcut asks the page for an assembly, the page's answer starts the partition
// state; the partition runs from the wall at y = 500 down to the boundary, and placing it splits the
// south-east office into two offices. Then the page starts the frame stamp: sized by the typed depth
// and width, it is placed in the north-west corner, hovering off and back adds no step, and undo
// takes it away.
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"
#include "tests/Source/Brackenfold/Tools/SelectStatePageAnswers.h"

#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Enums/BFFramingType.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMFrameStampToolState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMWallPartitionState.h"
#include "Source/Brackenfold/Tools/BFPartitionTool.h"
#include "Source/Brackenfold/Tools/BFStampTool.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
class StampPartitionEndToEnd : public FPlanViewScene
{
protected:
	StampPartitionEndToEnd()
		// 4.6875 units a pixel: x = 1492 falls on a whole pixel.
		: FPlanViewScene({999.8125, 600.0}, {}, EPlanDocument::Shared)
	{
		KeyPlan->KeyplanItems.Remove(KeyPlan->GetBoundaryPolyline());
		AddLine({{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}}, UBFBoundaryPolylineRole::StaticClass(), /*bClosed=*/true);
		for (const auto& [Points, bGravity] : std::vector<std::pair<std::vector<FVector2D>, bool>>{
				 {{{0, 500}, {2000, 500}}, true},
				 {{{0, 700}, {2000, 700}}, true},
				 {{{1000, 0}, {1000, 500}}, false},
				 {{{700, 700}, {700, 1200}}, false},
				 {{{1400, 700}, {1400, 1200}}, false},
			 })
		{
			UBFPolyLineData* Wall = AddLine(Points, UBFStructuralBayPolylineRole::StaticClass());
			FBFProductAssembly& Assembly = Cast<UBFStructuralBayPolylineRole>(Wall->GetRoleComponent())->GetAssembly();
			Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::WallAssembly);
			Assembly.bIsGravityStructure = bGravity;
			Assembly.bIsProgramPartition = true;
			Assembly.FramingType = bGravity ? EBFFramingType::Continuous : EBFFramingType::Undefined;
		}
		Shaft = AddLine({{300, 150}, {500, 150}, {500, 350}, {300, 350}}, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/true);
		Office = AddSpaceType("office");
		Corridor = AddSpaceType("corridor");
		Building->MarkSpatialCacheForRebuild();
	}

	UBFSpaceTypeData* AddSpaceType(const std::string& Name)
	{
		if (Project()->Library == nullptr)
		{
			Project()->Library = NewObject<UBFLibraryData>(Project());
		}
		UBFSpaceTypeData* SpaceType = NewObject<UBFSpaceTypeData>(Project()->Library);
		SpaceType->Name = Name;
		Project()->RegisterCreatedObject(SpaceType);
		Project()->Library->ProjectSpaceTypes.emplace_back(SpaceType);
		return SpaceType;
	}

	// Frames until the key plan holds the number of spaces (at most 10 s of the test clock).
	bool FramesUntilSpaces(size_t Count)
	{
		for (int32 Step = 0; Step < 600; ++Step)
		{
			if (Level->KeyPlan->Spaces.size() == Count)
			{
				return true;
			}
			Frame();
		}
		return Level->KeyPlan->Spaces.size() == Count;
	}

	// The areas of the spaces with their type names, in order.
	std::vector<std::pair<float, std::string>> Spaces() const
	{
		std::vector<std::pair<float, std::string>> Found;
		for (const UBFSpaceData* Space : Level->KeyPlan->Spaces)
		{
			Found.emplace_back(Space->Area, Space->SpaceTypeData != nullptr ? Space->SpaceTypeData->Name : std::string("none"));
		}
		std::sort(Found.begin(), Found.end());
		return Found;
	}

	FBFLocalhubController& Localhub() const { return *Select()->FindController<FBFLocalhubController>("FBFLocalhubController"); }
	// The page's wall assembly, one that divides spaces.
	static constexpr std::string_view ProgramWallAssembly =
		R"({"id":"0000000B000000000000000000000000","isProgramPartition":true,"products":[{"role":"wall","productId":"00000002000000000000000000000000"}]})";

	// The page's "overlayComplete" message.
	bool OverlayComplete(const FGuid& OwnerId, bool bRollback)
	{
		const std::string Message = std::string(R"({"__typename":"overlayComplete","ownerId":")") + OwnerId.ToString() + R"(","rollbackChanges":)"
			+ (bRollback ? "true" : "false") + "}";
		return Localhub().InternalHandleReceiveEvent("message", Message).bSuccess;
	}

	UBFPartitionTool* Tool() const { return Cast<UBFPartitionTool>(Tools()->ActiveTool.Get()); }
	static double Length(const UBFPolyLineData* Widget)
	{
		return Widget == nullptr ? -1.0 : FVector2D::Distance(Widget->GetNodes()[0]->GetNodeCoords(), Widget->GetNodes()[1]->GetNodeCoords());
	}

	UBFSpaceTypeData* Office = nullptr;
	UBFSpaceTypeData* Corridor = nullptr;
	UBFPolyLineData* Shaft = nullptr;
};
}

TEST_F(StampPartitionEndToEnd, AWallPartitionSplitsTheSouthEastOfficeAndAFrameIsStampedFromThePage)
{
	ASSERT_TRUE(Share(Shaft)) << "the plan reaches the page";
	ASSERT_TRUE(FramesUntilSpaces(7u)) << Level->KeyPlan->Spaces.size();
	for (UBFSpaceData* Space : Level->KeyPlan->Spaces)
	{
		Space->SetSpaceType(Space->Area == 400000.0f ? Corridor : Space->Area == 40000.0f ? nullptr : Office);
	}

	// "WallPartitionToolShortcut" asks the page once for its default wall assembly; the page answers
	// with one that partitions the program.
	BFTestPage::TakeAssemblyRequests(Localhub());
	Action(BFInputActions::WallPartitionToolShortcut);
	EXPECT_EQ(BFTestPage::TakeAssemblyRequests(Localhub()), (std::vector<BFTestPage::FAssemblyRequest>{{"rayline", "wallAssembly"}}));
	EXPECT_EQ(Current(), Select()) << "only the page's answer starts the tool";
	ASSERT_TRUE(BFTestPage::AnswerAssemblyStart(Localhub(), "rayline", ProgramWallAssembly));
	Frame();
	ASSERT_TRUE(Current()->IsA<UUBFFSMWallPartitionState>());
	const FGuid AssemblyId = Cast<UBFFSMAssemblyToolStateUserData>(Current()->UserData.Get())->Assembly.AssemblyId;
	EXPECT_TRUE(AssemblyId.IsValid());

	MoveOver({1492, 480});
	Frame(2);
	ASSERT_NE(Tool(), nullptr);
	const auto* Preview = Cast<UBFPolyLineData>(Tool()->PreviewDataObject.Get());
	ASSERT_NE(Preview, nullptr);
	EXPECT_EQ(Describe(Preview), "(1492, 500) (1492, 0) ");
	EXPECT_NEAR(Length(Tool()->GetLeftLengthWidget()), 508.0, 1e-3);
	EXPECT_NEAR(Length(Tool()->GetRightLengthWidget()), 492.0, 1e-3);
	const FGuid PartitionId = Preview->GetObjectId();

	Press();
	Release();
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());

	const auto* Placed = Project()->FindObjectByGuid<UBFPolyLineData>(PartitionId);
	ASSERT_NE(Placed, nullptr);
	EXPECT_FALSE(Placed->IsBeingDeleted());
	EXPECT_EQ(Describe(Placed), "(1492, 500) (1492, 0) ");
	EXPECT_EQ(Cast<UBFStructuralBayPolylineRole>(Placed->GetRoleComponent())->GetAssembly().AssemblyId, AssemblyId);
	size_t Partitions = 0;
	for (const UBFPolyLineData* Bay : Lines(UBFStructuralBayPolylineRole::StaticClass()))
	{
		Partitions += Bay->GetObjectId() == PartitionId ? 1 : 0;
	}
	EXPECT_EQ(Partitions, 1u) << "one placed partition, no stray preview";
	EXPECT_TRUE(PageFollows(PartitionId, {{1492, 500}, {1492, 0}}));

	ASSERT_TRUE(FramesUntilSpaces(8u)) << Level->KeyPlan->Spaces.size();
	const std::vector<std::pair<float, std::string>> Expected = {{40000.0f, "none"}, {246000.0f, "office"}, {254000.0f, "office"},
		{300000.0f, "office"}, {350000.0f, "office"}, {350000.0f, "office"}, {400000.0f, "corridor"}, {460000.0f, "office"}};
	EXPECT_EQ(Spaces(), Expected);

	// The page starts the frame stamp with its 400 × 200 footprint.
	ASSERT_TRUE(BFTestPage::AnswerAssemblyStart(Localhub(), "stamp", BFTestPage::FrameAssembly));
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMFrameStampToolState>());
	auto* Stamper = Cast<UBFStampTool>(Tools()->ActiveTool.Get());
	ASSERT_NE(Stamper, nullptr);
	MoveOver({300, 1150});
	Frame(2);
	Action(BFInputActions::ToggleConstraintMode, IE_Released);
	UBFPolyLineData* Dimensions = Stamper->GetStampDimensionsData();
	ASSERT_NE(Dimensions, nullptr);
	auto* Sizes = Cast<UBFDepthWidthMeasurePolylineRole>(Dimensions->GetRoleComponent());
	Sizes->Depth = 300.0f;
	Sizes->Width = 500.0f;
	EXPECT_TRUE(OverlayComplete(FGuid(1, 2, 3, 4), false));
	EXPECT_EQ(Stamper->GetStampDimensionsData(), Dimensions) << "another owner's overlay is ignored";
	EXPECT_TRUE(OverlayComplete(Dimensions->GetObjectId(), false));
	Frame();
	const UBFPolyLineData* StampPreview = Stamper->GetPreviewPolyline();
	ASSERT_NE(StampPreview, nullptr);
	EXPECT_EQ(Describe(StampPreview), "(0, 900) (500, 900) (500, 1200) (0, 1200) ");
	const FGuid StampId = StampPreview->GetObjectId();
	Click();
	Frame();
	const size_t Steps = HistorySize();
	for (int32 Round = 0; Round < 3; ++Round)
	{
		MoveOver({1600, 1150});
		Frame();
		MoveOver({300, 1150});
		Frame();
	}
	EXPECT_EQ(HistorySize(), Steps) << "hovering between valid and invalid places adds no step";
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	const UBFPolyLineData* Stamped = Project()->FindObjectByGuid<UBFPolyLineData>(StampId);
	ASSERT_NE(Stamped, nullptr);
	EXPECT_FALSE(Stamped->IsBeingDeleted());
	EXPECT_EQ(Describe(Stamped), "(0, 900) (500, 900) (500, 1200) (0, 1200) ");
	EXPECT_TRUE(PageFollows(StampId, {{0, 900}, {500, 900}, {500, 1200}, {0, 1200}}));

	Action(BFInputActions::UndoAction);
	Frame(2);
	const UBFPolyLineData* Undone = Project()->FindObjectByGuid<UBFPolyLineData>(StampId);
	EXPECT_TRUE(Undone == nullptr || Undone->IsBeingDeleted()) << "the undo removes the stamp";
	const UBFPolyLineData* Partition = Project()->FindObjectByGuid<UBFPolyLineData>(PartitionId);
	ASSERT_NE(Partition, nullptr) << "the partition stays";
	EXPECT_FALSE(Partition->IsBeingDeleted());
	EXPECT_TRUE(PageDrops(StampId));
	EXPECT_TRUE(PageFollows(PartitionId, {{1492, 500}, {1492, 0}}));
}

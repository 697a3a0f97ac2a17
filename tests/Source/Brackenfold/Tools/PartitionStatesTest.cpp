// The deck, frame and wall partition states in the running machine, entered from the select state
// (the frame and wall ones with the page's assembly): the tool each configures, the assembly on
// the first preview, the select button's drag only while a level is the focus tip, and the return
// on Escape. The cursor is handed to the tool as the tools manager would.
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Object/Package.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMDeckPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMFramePartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMWallPartitionState.h"
#include "Source/Brackenfold/Tools/BFPartitionTool.h"

#include <string>
#include <vector>

namespace
{
using ELayer = EBFVisibilityLayerName;

// The fixture enters a partition state from the select state and then works through the tool that
// state made active. Enter has to come first, because Move and Preview use the active tool without
// a check. Presses and releases go in as input actions, so the state decides whether they reach
// the tool.
class PartitionStates : public FSelectStateScene
{
public:
	PartitionStates()
	{
		// Past the half second the tools manager counts as a camera zoom at the start.
		Frame(40);
		// The new outline also serves as geometry: its side at y = 0 is where the placed partition
		// ends.
		KeyPlan->KeyplanItems.Remove(KeyPlan->GetBoundaryPolyline());
		AddLine({{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}}, UBFBoundaryPolylineRole::StaticClass(), /*bClosed=*/true);
	}

	// A failed assertion in here leaves this method but not the test that called it, so a caller
	// that needs the tool has to check it itself.
	void Enter(UClass* StateClass, bool bWithAssembly)
	{
		UObject* Data = nullptr;
		if (bWithAssembly)
		{
			auto* AssemblyData = NewObject<UBFFSMAssemblyToolStateUserData>(GetTransientPackage());
			AssemblyData->Assembly.AssemblyId = AssemblyId;
			// Just the frame and wall states are entered with an assembly, so the value 0 goes to
			// the frame one.
			AssemblyData->Assembly.AssemblyType.Value = StateClass == UUBFFSMWallPartitionState::StaticClass() ? 2 : 0;
			Data = AssemblyData;
		}
		Select()->EnterChildStateNative(StateClass, Data, FNativeStateReturnMethod());
		Frame();
		ASSERT_EQ(Current()->GetClass(), StateClass);
	}
	// The tool is looked up on each call and not stored, since a state entered later brings its
	// own.
	UBFPartitionTool* Tool() const { return Cast<UBFPartitionTool>(Tools()->ActiveTool.Get()); }
	void Move(const FVector2D& Point)
	{
		FBFCursorContext Context;
		// The plane has its normal along Z and distance 0, so the point lies on the ground at
		// height 0.
		Context.Point = FBFPlanePoint(Point, FPlane(0.0, 0.0, 1.0, 0.0));
		// This cursor, not the controller's trace of the real mouse, is what the tool follows.
		Tool()->bIgnoreMouseMoveTraces = true;
		Tool()->HandleMouseMoveTrace(Context, FBFAppSnapState());
	}
	void Press() { Action(BFInputActions::SelectExclusive, IE_Pressed); }
	void Release() { Action(BFInputActions::SelectExclusive, IE_Released); }
	UBFPolyLineData* Preview() const { return Cast<UBFPolyLineData>(Tool()->PreviewDataObject.Get()); }

	FGuid AssemblyId = FGuid::NewGuid();
};

TEST_F(PartitionStates, EachStateConfiguresItsToolAndTheFirstPreviewCarriesTheAssembly)
{
	// The frame and wall rows expect the same role class; attribute, layer and assembly kind are
	// what tell these two states apart.
	const struct
	{
		UClass* State;
		const UClass* Role;
		EBFPolylineAttributes Attributes;
		ELayer Layer;
		EBFAssemblyType Kind;
		bool bWithAssembly;
	} Rows[] = {
		{UBFFSMDeckPartitionState::StaticClass(), UBFDeckPartitionPolylineRole::StaticClass(), EBFPolylineAttributes::CollisionDeckPartitionTool,
			ELayer::StructuralSlab, EBFAssemblyType::DeckAssembly, false},
		{UUBFFSMFramePartitionState::StaticClass(), UBFStructuralBayPolylineRole::StaticClass(),
			EBFPolylineAttributes::CollisionFramePartitionTool, ELayer::StructuralSkeleton, EBFAssemblyType::FrameAssembly, true},
		{UUBFFSMWallPartitionState::StaticClass(), UBFStructuralBayPolylineRole::StaticClass(), EBFPolylineAttributes::CollisionWallPartitionTool,
			ELayer::StructuralWalls, EBFAssemblyType::WallAssembly, true},
	};
	// The three values are neighbouring single bits, 2 to the power 13, 14 and 15, so they can be
	// combined without overlapping. Fixing the numbers makes a shifted enum fail here.
	EXPECT_EQ(static_cast<uint64>(EBFPolylineAttributes::CollisionDeckPartitionTool), 8192u);
	EXPECT_EQ(static_cast<uint64>(EBFPolylineAttributes::CollisionFramePartitionTool), 16384u);
	EXPECT_EQ(static_cast<uint64>(EBFPolylineAttributes::CollisionWallPartitionTool), 32768u);
	for (const auto& Row : Rows)
	{
		const std::string Name = Row.State->GetName();
		// The size is taken before the state is entered, because entering already makes the
		// preview and its step: one more afterwards, and back to this number after Escape.
		const size_t History = HistorySize();
		Enter(Row.State, Row.bWithAssembly);
		UBFPartitionTool* Partition = Tool();
		ASSERT_NE(Partition, nullptr) << Name;
		EXPECT_EQ(Partition->PolylineRoleClass, Row.Role) << Name;
		EXPECT_EQ(Partition->CollisionAttributes, Row.Attributes) << Name;
		EXPECT_EQ(Partition->RelevantVisibilityLayers, std::vector<ELayer>{Row.Layer}) << Name;
		EXPECT_EQ(Partition->GetAssemblyType(), Row.Kind) << Name;
		ASSERT_NE(Preview(), nullptr) << Name;
		EXPECT_TRUE(Preview()->GetRoleComponent()->IsA(Row.Role)) << Name;
		// The deck row is entered without an assembly, so the id is compared where the preview has
		// a bay role.
		if (const auto* Bay = Cast<UBFStructuralBayPolylineRole>(Preview()->GetRoleComponent()))
		{
			EXPECT_EQ(Bay->GetAssembly().AssemblyId, AssemblyId) << Name << ": the first preview has the assembly";
		}
		EXPECT_EQ(HistorySize(), History + 1) << Name;

		// Escape is sent as a release. The next row enters from the select state, so this also
		// prepares the next pass.
		Action(BFInputActions::EscapeAction, IE_Released);
		Frame(2);
		EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << Name;
		EXPECT_EQ(HistorySize(), History) << Name << ": the back-out takes the preview's step back";
	}
}

TEST_F(PartitionStates, PressesAreIgnoredWithoutALevelTipAndAReleasePlacesWithOne)
{
	AddLine({{0, 500}, {2000, 500}}, UBFStructuralBayPolylineRole::StaticClass());
	// The wall was added after the scene was built; the rebuild lets the tool's search find it as
	// a host.
	Building->MarkSpatialCacheForRebuild();
	// With this focus the state can still be entered and has its tool, but there is no preview,
	// and the press below must not start a drag.
	FocusPlacement();
	const size_t History = HistorySize();
	Enter(UUBFFSMWallPartitionState::StaticClass(), true);
	EXPECT_EQ(Tool()->PreviewDataObject, nullptr) << "no key plan to draw in";
	Press();
	EXPECT_FALSE(Tool()->bIsDragging) << "no level tip: the press is ignored";
	// A release without a drag before it must place nothing and record nothing.
	Release();
	EXPECT_EQ(HistorySize(), History);
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame(2);

	FocusLevel();
	Frame(2);
	Enter(UUBFFSMWallPartitionState::StaticClass(), true);
	// The cursor is 20 units below the wall at y = 500, so the partition starts on the wall at
	// (1492, 500) and runs down to the boundary at (1492, 0).
	Move({1492, 480});
	// The pointer is fetched before the release, because the tool lets go of its preview once it
	// is placed.
	UBFPolyLineData* First = Preview();
	ASSERT_NE(First, nullptr);
	Press();
	EXPECT_TRUE(Tool()->bIsDragging);
	Release();
	EXPECT_EQ(Tool()->PreviewDataObject, nullptr) << "the release placed it";
	ASSERT_EQ(First->GetNodes().size(), 2u);
	EXPECT_EQ(First->GetNodes()[0]->GetNodeCoords(), FVector2D(1492, 500));
	EXPECT_EQ(First->GetNodes()[1]->GetNodeCoords(), FVector2D(1492, 0));
	Frame();
	EXPECT_EQ(Current()->GetClass(), UUBFFSMWallPartitionState::StaticClass()) << "the state stays for the next partition";

	// A focus change ends the state without a back-out: the next, unplaced preview goes with its step.
	Move({600, 480});
	ASSERT_NE(Preview(), nullptr);
	// This count includes the step of the unplaced preview; one less afterwards means that step
	// went and the placed partition's stayed.
	const size_t WithPreview = HistorySize();
	// The id is kept instead of the pointer, as the preview may be gone from the project once the
	// state ends. The lookup below accepts both outcomes, not found or marked as deleted.
	const FGuid PreviewId = Preview()->GetObjectId();
	FocusPlacement();
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	EXPECT_EQ(HistorySize(), WithPreview - 1);
	const UBFPolyLineData* Left = Project()->FindObjectByGuid<UBFPolyLineData>(PreviewId);
	EXPECT_TRUE(Left == nullptr || Left->IsBeingDeleted()) << "no stray preview";
	EXPECT_FALSE(First->IsBeingDeleted());
}
}

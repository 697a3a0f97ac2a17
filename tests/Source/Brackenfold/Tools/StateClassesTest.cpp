// The state classes as the engine sees them: the reflected name and base of each, which are
// abstract, the answers of the drawing and partition states, the frame polyline state's hooks that
// the wall polyline state inherits, and the report of an operation a subclass did not provide.
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMBuildingSpineDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMCameraStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMCrossSectionState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDemoCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMFirstPersonCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMGuideToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMInitState.h"
#include "Source/Brackenfold/FSMStates/BFFSMJoinToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMeasureToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMirrorState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPanCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPointEditState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRadialMenuState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"
#include "Source/Brackenfold/FSMStates/BFFSMScaleState.h"
#include "Source/Brackenfold/FSMStates/BFFSMSplitToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWallCorridorDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMFrameStampToolState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/BFFSMDeckPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMFramePartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PartitionTool/UBFFSMWallPartitionState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMDeckPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMWallPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/FSMController.h"
#include "Source/Brackenfold/FSMStates/FSMOwnedWidget.h"
#include "Source/Brackenfold/FSMStates/UIFSM.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The wall polyline state with its polyline in reach.
class UToolsTestWallPolylineState : public UBFFSMWallPolylineDrawingState
{
	// Gives the subclass a reflected class of its own, distinct from the parent's; the matching
	// IMPLEMENT_CLASS is further down.
	DECLARE_CLASS(UToolsTestWallPolylineState, UBFFSMWallPolylineDrawingState)

public:
	// Writes the inherited member directly, so a test can finalize a polyline without drawing one
	// through input first.
	void SetPolyline(UBFPolyLineData* Polyline) { CurrentPolyline = Polyline; }
	// Returned by reference, so an id written through it is the one InitializePolyline later reads
	// from the state.
	FBFProductAssembly& Assembly() { return CurrentDrawingAssembly; }
};

// Bases whose operations a subclass did not provide.
class UToolsTestUnfinishedPartitionState : public UBFFSMBasePartitionState
{
	// Overrides nothing on purpose: calls fall through to the base, which the class table lists as
	// abstract and so cannot be made itself.
	DECLARE_CLASS(UToolsTestUnfinishedPartitionState, UBFFSMBasePartitionState)
};

// Stands in for the creation tool base in the same way; only Abort is called on it.
class UToolsTestUnfinishedCreationState : public UBFFSMCreationToolBase
{
	DECLARE_CLASS(UToolsTestUnfinishedCreationState, UBFFSMCreationToolBase)
};

// The test classes live in a package of their own, apart from the "/Script/Brackenfold" paths that
// the class table checks.
IMPLEMENT_CLASS(UToolsTestWallPolylineState, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UToolsTestUnfinishedPartitionState, "/Script/BrackenfoldTests")
{
}

IMPLEMENT_CLASS(UToolsTestUnfinishedCreationState, "/Script/BrackenfoldTests")
{
}

namespace
{
// What one class must look like in the reflection tree.
struct FClassRow
{
	UClass* Class;
	// The C++ name less its one-letter prefix. UUBFFSMFramePartitionState therefore stays
	// "UBFFSMFramePartitionState", since only the first U goes.
	const char* Name;
	// The direct parent, not just some ancestor: it is compared with GetSuperClass. A class
	// inserted between two others changes the row of the lower one.
	UClass* Super;
	// Compared for equality, so a class that becomes abstract fails just as one that stops being
	// abstract does.
	bool bAbstract;
};

// The table is a local static, filled on the first call. The StaticClass calls in it then run
// inside a test and not during static initialization, where the order across source files is not
// fixed.
const std::vector<FClassRow>& ClassRows()
{
	// Nothing compares this list with the registered classes, so a new state is checked only once
	// it has a row here.
	static const std::vector<FClassRow> Rows = {
		{UFSM::StaticClass(), "FSM", UObject::StaticClass(), false},
		{UUIFSM::StaticClass(), "UIFSM", UFSM::StaticClass(), false},
		{UFSMState::StaticClass(), "FSMState", UObject::StaticClass(), true},
		{UBaseUIFSMState::StaticClass(), "BaseUIFSMState", UFSMState::StaticClass(), false},
		{AFSMController::StaticClass(), "FSMController", AActor::StaticClass(), false},
		{UFSMOwnedWidget::StaticClass(), "FSMOwnedWidget", UUserWidget::StaticClass(), false},
		{UBFFSMInitState::StaticClass(), "BFFSMInitState", UBaseUIFSMState::StaticClass(), false},
		{UBFFSMFirstPersonCameraState::StaticClass(), "BFFSMFirstPersonCameraState", UBaseUIFSMState::StaticClass(), false},
		{UBFFSMBaseCameraState::StaticClass(), "BFFSMBaseCameraState", UBaseUIFSMState::StaticClass(), false},
		{UBFFSMOrbitCameraState::StaticClass(), "BFFSMOrbitCameraState", UBFFSMBaseCameraState::StaticClass(), false},
		{UBFFSMPanCameraState::StaticClass(), "BFFSMPanCameraState", UBFFSMBaseCameraState::StaticClass(), false},
		{UBFFSMToolState::StaticClass(), "BFFSMToolState", UBaseUIFSMState::StaticClass(), true},
		{UBFFSMDragState::StaticClass(), "BFFSMDragState", UBFFSMToolState::StaticClass(), false},
		{UBFFSMMarqueeSelectState::StaticClass(), "BFFSMMarqueeSelectState", UBFFSMToolState::StaticClass(), false},
		{UBFFSMBaseWorkspaceState::StaticClass(), "BFFSMBaseWorkspaceState", UBaseUIFSMState::StaticClass(), true},
		{UBFFSMWorkspaceSelectState::StaticClass(), "BFFSMWorkspaceSelectState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMDemoCameraState::StaticClass(), "BFFSMDemoCameraState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMCrossSectionState::StaticClass(), "BFFSMCrossSectionState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMMoveState::StaticClass(), "BFFSMMoveState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMRotateState::StaticClass(), "BFFSMRotateState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMScaleState::StaticClass(), "BFFSMScaleState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMMirrorState::StaticClass(), "BFFSMMirrorState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMSplitToolState::StaticClass(), "BFFSMSplitToolState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMJoinToolState::StaticClass(), "BFFSMJoinToolState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMMeasureToolState::StaticClass(), "BFFSMMeasureToolState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMPointEditState::StaticClass(), "BFFSMPointEditState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMGuideToolState::StaticClass(), "BFFSMGuideToolState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMRadialMenuState::StaticClass(), "BFFSMRadialMenuState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMBuildingSpineDrawingState::StaticClass(), "BFFSMBuildingSpineDrawingState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMPerimeterMassDrawingState::StaticClass(), "BFFSMPerimeterMassDrawingState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMWallCorridorDrawingState::StaticClass(), "BFFSMWallCorridorDrawingState", UBFFSMBaseWorkspaceState::StaticClass(), false},
		{UBFFSMCreationToolBase::StaticClass(), "BFFSMCreationToolBase", UBFFSMBaseWorkspaceState::StaticClass(), true},
		{UBFFSMBasePartitionState::StaticClass(), "BFFSMBasePartitionState", UBFFSMCreationToolBase::StaticClass(), true},
		{UBFFSMDeckPartitionState::StaticClass(), "BFFSMDeckPartitionState", UBFFSMBasePartitionState::StaticClass(), false},
		{UUBFFSMFramePartitionState::StaticClass(), "UBFFSMFramePartitionState", UBFFSMBasePartitionState::StaticClass(), false},
		{UUBFFSMWallPartitionState::StaticClass(), "UBFFSMWallPartitionState", UBFFSMBasePartitionState::StaticClass(), false},
		{UBFFSMBasePolylineDrawingState::StaticClass(), "BFFSMBasePolylineDrawingState", UBFFSMCreationToolBase::StaticClass(), true},
		{UBFFSMDeckPolylineDrawingState::StaticClass(), "BFFSMDeckPolylineDrawingState", UBFFSMBasePolylineDrawingState::StaticClass(), false},
		{UBFFSMFramePolylineDrawingState::StaticClass(), "BFFSMFramePolylineDrawingState", UBFFSMBasePolylineDrawingState::StaticClass(), false},
		{UBFFSMWallPolylineDrawingState::StaticClass(), "BFFSMWallPolylineDrawingState", UBFFSMFramePolylineDrawingState::StaticClass(), false},
		{UBFFSMStampToolBaseState::StaticClass(), "BFFSMStampToolBaseState", UBFFSMCreationToolBase::StaticClass(), true},
		{UBFFSMFrameStampToolState::StaticClass(), "BFFSMFrameStampToolState", UBFFSMStampToolBaseState::StaticClass(), false},
		{UBFFSMCameraStateUserData::StaticClass(), "BFFSMCameraStateUserData", UObject::StaticClass(), false},
		{UBFFSMDragStateUserData::StaticClass(), "BFFSMDragStateUserData", UObject::StaticClass(), false},
		{UBFFSMMarqueeSelectStateUserData::StaticClass(), "BFFSMMarqueeSelectStateUserData", UObject::StaticClass(), false},
		{UBFFSMAssemblyToolStateUserData::StaticClass(), "BFFSMAssemblyToolStateUserData", UObject::StaticClass(), false},
	};
	return Rows;
}

class StateClasses : public FBFModelTestFixture
{
};
}

// Expectations rather than assertions, so one wrong class does not hide the rows after it.
TEST_F(StateClasses, EachClassRegistersUnderItsNameInItsPlaceOfTheTree)
{
	for (const FClassRow& Row : ClassRows())
	{
		// The row "FSM", for example, must have the path "/Script/Brackenfold.FSM".
		const std::string Path = std::string("/Script/Brackenfold.") + Row.Name;
		EXPECT_EQ(Row.Class->GetPathName(), Path);
		// The line above asks the class for its path; this goes the other way, from the path with
		// no outer given to the object, and must arrive at the very same class.
		EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, Path), Row.Class) << Path;
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.Super) << Row.Name;
		EXPECT_EQ(Row.Class->HasAnyClassFlags(CLASS_Abstract), Row.bAbstract) << Row.Name;
	}
}

// Calls go through pointers to the two base classes, so what is tested is the answer that a caller
// knowing only the base receives.
TEST_F(StateClasses, TheDrawingAndPartitionStatesAnswerTheirRolesAttributesAndLayers)
{
	using ELayer = EBFVisibilityLayerName;
	// One partition state with the role class, collision attribute and single layer expected of
	// it.
	struct FPartitionRow
	{
		UBFFSMBasePartitionState* State;
		UClass* Role;
		EBFPolylineAttributes Collision;
		ELayer Layer;
	};
	// The frame and wall states share a role class, so only the collision attribute and the layer
	// tell them apart. A row copied from one to the other must change both.
	const FPartitionRow Partitions[] = {
		{NewObject<UBFFSMDeckPartitionState>(), UBFDeckPartitionPolylineRole::StaticClass(), EBFPolylineAttributes::CollisionDeckPartitionTool, ELayer::StructuralSlab},
		{NewObject<UUBFFSMFramePartitionState>(), UBFStructuralBayPolylineRole::StaticClass(), EBFPolylineAttributes::CollisionFramePartitionTool, ELayer::StructuralSkeleton},
		{NewObject<UUBFFSMWallPartitionState>(), UBFStructuralBayPolylineRole::StaticClass(), EBFPolylineAttributes::CollisionWallPartitionTool, ELayer::StructuralWalls},
	};
	for (const FPartitionRow& Row : Partitions)
	{
		// The rows carry no name, so the state's class name goes into the message to show which
		// one failed.
		EXPECT_EQ(Row.State->GetPolylineRoleClass(), Row.Role) << Row.State->GetClass()->GetName();
		EXPECT_EQ(Row.State->GetCollisionPolylineAttributes(), Row.Collision);
		// Compared with a whole one-element list: an extra layer fails as surely as a missing one.
		EXPECT_EQ(Row.State->GetRelevantVisibilityLayers(), std::vector<ELayer>{Row.Layer});
	}
	// Like the partition row but without a collision attribute, which is not asked of the polyline
	// states here.
	struct FPolylineRow
	{
		UBFFSMBasePolylineDrawingState* State;
		UClass* Role;
		ELayer Layer;
	};
	// Each polyline state must give the same role class and layer as the partition state for the
	// same kind of element: slab for deck, skeleton for frame, walls for wall.
	const FPolylineRow Polylines[] = {
		{NewObject<UBFFSMDeckPolylineDrawingState>(), UBFDeckPartitionPolylineRole::StaticClass(), ELayer::StructuralSlab},
		{NewObject<UBFFSMFramePolylineDrawingState>(), UBFStructuralBayPolylineRole::StaticClass(), ELayer::StructuralSkeleton},
		{NewObject<UBFFSMWallPolylineDrawingState>(), UBFStructuralBayPolylineRole::StaticClass(), ELayer::StructuralWalls},
	};
	for (const FPolylineRow& Row : Polylines)
	{
		EXPECT_EQ(Row.State->GetPolylineRoleClass(), Row.Role) << Row.State->GetClass()->GetName();
		EXPECT_EQ(Row.State->GetRelevantVisibilityLayers(), std::vector<ELayer>{Row.Layer});
	}
	// An operation left to the base files a report, as the last test shows. An empty list here
	// proves that each getter called above was really provided, even if its value happened to
	// match.
	EXPECT_TRUE(TakeReports().empty());
}

// Runs InitializePolyline and FinalizePolyline on a wall state. The first must hand the state's
// assembly to the polyline's role, the second must set the role's bay heading from the polyline's
// nodes.
TEST_F(StateClasses, TheWallPolylineStateKeepsTheFrameHooks)
{
	auto* State = NewObject<UToolsTestWallPolylineState>();
	// The loop below moves nodes 0 and 1, so the polyline needs at least two.
	UBFPolyLineData* Polyline = MakePolyline(Project(), UBFStructuralBayPolylineRole::StaticClass(), 2);
	// Has to be set before InitializePolyline, which passes the assembly on. A fresh id also makes
	// the comparison below mean something, since a role that received nothing could not match it
	// by chance.
	State->Assembly().AssemblyId = FGuid::NewGuid();
	State->InitializePolyline(Polyline);
	auto* Role = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent());
	EXPECT_EQ(Role->GetAssembly().AssemblyId, State->Assembly().AssemblyId);
	EXPECT_NE(Role->GetAssembly().InstanceId, State->Assembly().InstanceId) << "the role's copy has an instance id of its own";

	// Where the second node is put, and the direction the bay must then take.
	struct FHeadingRow
	{
		FVector2D Second;
		FVector2D Heading;
	};
	// From the origin to (3, 4) the length is 5, so the heading is (3/5, 4/5) = (0.6, 0.8). The
	// second row shows that the sign survives and the length, 10, does not. In the third both
	// nodes coincide and there is no direction to normalize, so the heading must be the fixed (0,
	// 1).
	const FHeadingRow Headings[] = {
		{FVector2D(3.0, 4.0), FVector2D(0.6, 0.8)},
		{FVector2D(-10.0, 0.0), FVector2D(-1.0, 0.0)},
		{FVector2D(0.0, 0.0), FVector2D(0.0, 1.0)},
	};
	// FinalizePolyline takes no argument, so the polyline must be in CurrentPolyline before the
	// loop starts.
	State->SetPolyline(Polyline);
	for (const FHeadingRow& Row : Headings)
	{
		// With the first node at the origin, the expected heading is simply the second node's
		// position scaled to length one.
		Polyline->GetNodes()[0]->SetNodeCoords(FVector2D(0.0, 0.0));
		Polyline->GetNodes()[1]->SetNodeCoords(Row.Second);
		// A value that no row expects. It wipes the result of the row before, so a finalize that
		// left the heading alone would fail, above all in the row with no direction.
		Role->BayHeading = FVector2D(5.0, 5.0);
		State->FinalizePolyline();
		// Normalizing divides by a square root and 0.6 has no exact binary form, so the components
		// are compared within a tiny tolerance.
		EXPECT_NEAR(Role->BayHeading.X, Row.Heading.X, 1e-12) << Row.Second.ToString();
		EXPECT_NEAR(Role->BayHeading.Y, Row.Heading.Y, 1e-12) << Row.Second.ToString();
	}
}

// An operation that is not provided must neither stop the program nor return rubbish: it gives an
// empty answer and files one report. Four calls are made, three getters and Abort, and four
// reports are expected.
TEST_F(StateClasses, AnOperationASubclassDidNotProvideIsReported)
{
	auto* Partition = NewObject<UToolsTestUnfinishedPartitionState>();
	// The empty answer depends on the return type: null for a class, Unset for the attributes, no
	// elements for the layers. The order of these calls is the order of the reports checked below.
	EXPECT_EQ(Partition->GetPolylineRoleClass(), nullptr);
	EXPECT_EQ(Partition->GetCollisionPolylineAttributes(), EBFPolylineAttributes::Unset);
	EXPECT_TRUE(Partition->GetRelevantVisibilityLayers().empty());
	// Abort is called for its report alone; there is no answer to compare.
	NewObject<UToolsTestUnfinishedCreationState>()->Abort();
	const std::vector<std::string> Reports = TakeReports();
	// An assertion, because the loop below uses the report's index to read Names: a fifth report
	// would read past the end of that array.
	ASSERT_EQ(Reports.size(), 4u);
	// In call order. Each name carries the base class that declares the operation, not the test
	// subclass it was called on.
	const char* Names[] = {"UBFFSMBasePartitionState::GetPolylineRoleClass", "UBFFSMBasePartitionState::GetCollisionPolylineAttributes",
		"UBFFSMBasePartitionState::GetRelevantVisibilityLayers", "UBFFSMCreationToolBase::Abort"};
	for (std::size_t Index = 0; Index < Reports.size(); ++Index)
	{
		// A search and not an equality, so text around the message may vary. The closing
		// parenthesis pins the end of the name. For index 3 the text sought is "Pure virtual not
		// implemented (UBFFSMCreationToolBase::Abort)".
		EXPECT_NE(Reports[Index].find(std::string("Pure virtual not implemented (") + Names[Index] + ")"), std::string::npos) << Reports[Index];
	}
}

// The frame stamp state on the running machine: what it gives the stamp tool, the dead zones of the
// frames stamped in this visit (and only those), the page's answer to the size input, and the
// return when the tool cannot start or backs out.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMFrameStampToolState.h"
#include "Source/Brackenfold/FSMStates/StateReturnMethod.h"
#include "Source/Brackenfold/Tools/BFStampTool.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"
#include "tests/Source/Brackenfold/Utils/Geometry/GeometryTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using geometry_tests::FPoints;
using geometry_tests::Rectangle;

// Enters the frame stamp state from the select state of the running machine and then plays the
// stamp tool's part: the tests call the delegates that the state bound to the active tool and
// compare the state's assembly, its dead zones and the key plan afterwards. The size input is
// driven from the other side, by writing the values on the dimension polyline and sending the
// page's completion message. A visit lasts from Enter until Escape or a refused start brings the
// select state back, so the state and the tool are fetched again after entering anew.
class FrameStampState : public FSelectStateScene
{
public:
	FrameStampState()
	{
		// The tools manager counts its first half second as a camera zoom.
		Frame(40);
	}

	// The default footprint is 400 wide and 200 deep; the return test passes two points instead to
	// make the start fail.
	void Enter(const FPoints& Perimeter = Rectangle(0, 0, 400, 200))
	{
		auto* Data = NewObject<UBFFSMAssemblyToolStateUserData>(GetTransientPackage());
		Data->Assembly.AssemblyId = FGuid(0xF4A, 1, 2, 3);
		Data->Assembly.NumPurlins = 2;
		Data->Assembly.PerimeterPoints = Perimeter;
		// The stamp state is entered as a child of the select state, which is where the machine is
		// expected again when the visit ends.
		Select()->EnterChildStateNative(UBFFSMFrameStampToolState::StaticClass(), Data, FNativeStateReturnMethod());
		Frame();
	}
	// Null while another state is current, so a failed entry shows up as a null pointer here.
	UBFFSMFrameStampToolState* Stamp() const { return Cast<UBFFSMFrameStampToolState>(Current()); }
	UBFStampTool* Tool() const { return Cast<UBFStampTool>(Tools()->ActiveTool.Get()); }
	// Puts the frame straight into the key plan, past CreateStampFunc and OnStampPlacedFunc, so it
	// stands for a frame that this visit did not stamp.
	UBFPolyLineData* AddFrame(const FPoints& Points)
	{
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), true, Points);
		KeyPlan->KeyplanItems.Add(Polyline);
		return Polyline;
	}
	// The page's "overlayComplete" message.
	bool OverlayComplete(const FGuid& OwnerId, bool bRollback)
	{
		const std::string Message = std::string(R"({"__typename":"overlayComplete","ownerId":")") + OwnerId.ToString() + R"(","rollbackChanges":)"
			+ (bRollback ? "true" : "false") + "}";
		// Success means that the message was handled, not that a size was taken: a message with a
		// foreign owner id also returns true.
		return PageController<FBFLocalhubController>("FBFLocalhubController")->InternalHandleReceiveEvent("message", Message).bSuccess;
	}
};
}

TEST_F(FrameStampState, EntryGivesTheToolTheFramesFootprintKindAndLayers)
{
	Enter();
	ASSERT_NE(Stamp(), nullptr);
	UBFStampTool* Stamper = Tool();
	ASSERT_NE(Stamper, nullptr);
	EXPECT_EQ(Stamper->GetStampPointsFunc.Execute(), Rectangle(0, 0, 400, 200));
	EXPECT_EQ(Stamper->GetCollisionAttributesFunc.Execute(), EBFPolylineAttributes::CollisionFrameStampTool);
	EXPECT_EQ(Stamper->GetEditableLayers(), std::vector<EBFVisibilityLayerName>{EBFVisibilityLayerName::StructuralSkeleton});
	// These three hooks stay unbound for frames, unlike IsValidPlacementFunc, which the dead zone
	// test calls.
	EXPECT_FALSE(Stamper->SkipArrayFunc.IsBound() || Stamper->CanStampFunc.IsBound() || Stamper->GetStampDirectionFunc.IsBound());

	UBFPolyLineData* Made = Stamper->CreateStampFunc.Execute(Rectangle(0, 0, 400, 200), KeyPlan);
	ASSERT_NE(Made, nullptr);
	EXPECT_TRUE(Made->IsClosed());
	EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Made));
	const auto* Role = Cast<UBFStructuralBayPolylineRole>(Made->GetRoleComponent());
	ASSERT_NE(Role, nullptr);
	EXPECT_EQ(Role->GetAssembly().AssemblyId, FGuid(0xF4A, 1, 2, 3));
	// The assembly id is carried over from the entry data, but a made frame must not share the
	// instance id of the state's own assembly.
	EXPECT_NE(Role->GetAssembly().InstanceId, Stamp()->Assembly.InstanceId) << "each frame its own instance";

	// The tool hands a new footprint back through this delegate, and the state's assembly has to
	// take it over at once, without a frame in between.
	Stamper->SetStampPointsFunc.Execute(Rectangle(0, 0, 500, 300));
	EXPECT_EQ(Stamp()->Assembly.PerimeterPoints, Rectangle(0, 0, 500, 300));
}

TEST_F(FrameStampState, OnlyTheFramesOfThisVisitAreDeadZones)
{
	AddFrame(Rectangle(0, 0, 400, 200));
	Enter();
	UBFStampTool* Stamper = Tool();
	ASSERT_NE(Stamper, nullptr);
	// This outline shares the area from (100, 50) to (400, 200) with the earlier frame, so it
	// would be refused if the state took its dead zones from the key plan.
	EXPECT_TRUE(Stamper->IsValidPlacementFunc.Execute(Rectangle(100, 50, 500, 250))) << "a frame from before the visit does not block";

	UBFPolyLineData* Placed = Stamper->CreateStampFunc.Execute(Rectangle(1000, 0, 1400, 200), KeyPlan);
	// Reporting the placement is part of the sequence: the dead zone is expected after this call,
	// as the tool makes it once a stamp is put down.
	Stamper->OnStampPlacedFunc.Execute(Placed, KeyPlan);
	ASSERT_EQ(Stamp()->DeadZones.size(), 1u);
	EXPECT_FALSE(Tools()->Overlays.GetLines(EBFOverlayType::FrameStampToolDeadZone).empty());
	// The dead zone spans x 1000 to 1400 and y 0 to 200. The first row shares 1200 to 1400 by 100
	// to 200 with it and is refused; the touching rows share just the line x = 1400 or the point
	// (1400, 200), which is no area, so they pass.
	const struct
	{
		const char* Case;
		FPoints Outline;
		bool bValid;
	} Rows[] = {
		{"overlapping this visit's frame", Rectangle(1200, 100, 1600, 300), false},
		{"the same outline", Rectangle(1000, 0, 1400, 200), false},
		{"touching along an edge", Rectangle(1400, 0, 1800, 200), true},
		{"touching at a corner", Rectangle(1400, 200, 1800, 400), true},
		{"elsewhere", Rectangle(3000, 0, 3400, 200), true},
	};
	for (const auto& Row : Rows)
	{
		EXPECT_EQ(Stamper->IsValidPlacementFunc.Execute(Row.Outline), Row.bValid) << Row.Case;
	}

	Stamper->RemoveStampFunc.Execute(Placed);
	EXPECT_TRUE(Placed->IsBeingDeleted());
	EXPECT_TRUE(Stamp()->DeadZones.empty()) << "a removed stamp takes its dead zone with it";
	EXPECT_TRUE(Tools()->Overlays.GetLines(EBFOverlayType::FrameStampToolDeadZone).empty());
	// The outline of the table's first row, refused while the dead zone stood.
	EXPECT_TRUE(Stamper->IsValidPlacementFunc.Execute(Rectangle(1200, 100, 1600, 300)));

	// A closed polyline in the same key plan but with another role, so that the role alone decides
	// whether RemoveStampFunc acts.
	UBFPolyLineData* Room = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), true, Rectangle(0, 0, 10, 10));
	KeyPlan->KeyplanItems.Add(Room);
	Stamper->RemoveStampFunc.Execute(Room);
	EXPECT_FALSE(Room->IsBeingDeleted()) << "only frames are removed";

	// A new visit starts without dead zones.
	UBFPolyLineData* Again = Stamper->CreateStampFunc.Execute(Rectangle(1000, 0, 1400, 200), KeyPlan);
	Stamper->OnStampPlacedFunc.Execute(Again, KeyPlan);
	// No size input is open, so a single Escape ends the visit.
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame(2);
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	Enter();
	EXPECT_TRUE(Stamp()->DeadZones.empty());
	EXPECT_TRUE(Stamp()->PlacedStampIds.IsEmpty());
	// Overlaps the place of the previous visit's second frame. Tool() is asked again because
	// Stamper came from the visit that has ended.
	EXPECT_TRUE(Tool()->IsValidPlacementFunc.Execute(Rectangle(1200, 100, 1600, 300)));
}

TEST_F(FrameStampState, OnlyTheDimensionOverlaysCompletionConfirmsOrRollsBack)
{
	Enter();
	UBFStampTool* Stamper = Tool();
	ASSERT_NE(Stamper, nullptr);
	Stamper->ConstrainStampSize();
	UBFPolyLineData* Dimensions = Stamper->GetStampDimensionsData();
	ASSERT_NE(Dimensions, nullptr);
	auto* Role = Cast<UBFDepthWidthMeasurePolylineRole>(Dimensions->GetRoleComponent());
	// The fields are written without a property notification, so the footprint stays 400 by 200
	// until a completion for this polyline reads them.
	Role->Depth = 300.0f;
	Role->Width = 500.0f;

	EXPECT_TRUE(OverlayComplete(FGuid(1, 2, 3, 4), false));
	EXPECT_EQ(Stamper->GetStampDimensionsData(), Dimensions) << "another owner's overlay is ignored";
	EXPECT_EQ(Stamp()->Assembly.PerimeterPoints, Rectangle(0, 0, 400, 200));

	// The owner id is that of the dimension polyline. Width becomes the x extent and depth the y
	// extent, so 300 deep and 500 wide gives 500 by 300.
	EXPECT_TRUE(OverlayComplete(Dimensions->GetObjectId(), false));
	EXPECT_EQ(Stamper->GetStampDimensionsData(), nullptr);
	EXPECT_EQ(Stamp()->Assembly.PerimeterPoints, Rectangle(0, 0, 500, 300));

	// The second input opens on the confirmed 500 by 300, and that is the size the rollback must
	// restore, not the 400 by 200 of the entry.
	Stamper->ConstrainStampSize();
	Dimensions = Stamper->GetStampDimensionsData();
	ASSERT_NE(Dimensions, nullptr);
	Role = Cast<UBFDepthWidthMeasurePolylineRole>(Dimensions->GetRoleComponent());
	Role->Depth = 50.0f;
	Role->Width = 60.0f;
	// With the notification the state follows before any completion arrives, which gives the
	// rollback below something to undo.
	Role->OnBrackenfoldPropertyChanged(Role->GetClass()->FindPropertyByName("Depth"));
	EXPECT_EQ(Stamp()->Assembly.PerimeterPoints, Rectangle(0, 0, 60, 50)) << "each typed value is shown at once";
	EXPECT_TRUE(OverlayComplete(Dimensions->GetObjectId(), true));
	EXPECT_EQ(Stamp()->Assembly.PerimeterPoints, Rectangle(0, 0, 500, 300)) << "rolled back to before the input";
	EXPECT_TRUE(Current()->IsA<UBFFSMFrameStampToolState>());
}

TEST_F(FrameStampState, ItReturnsWhenTheToolCannotStartOrBacksOut)
{
	// Takes the level out of focus; the footprint is the valid default, so the missing level is
	// the one reason to return.
	FocusPlacement();
	Enter();
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "no level in focus";

	FocusLevel();
	Enter({{0, 0}, {100, 0}});
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "a footprint of two points";

	Enter();
	ASSERT_TRUE(Current()->IsA<UBFFSMFrameStampToolState>());
	// With the size input open it takes two Escapes to leave: the first closes the input and the
	// second ends the visit.
	Tool()->ConstrainStampSize();
	Action(BFInputActions::EscapeAction, IE_Released);
	EXPECT_TRUE(Current()->IsA<UBFFSMFrameStampToolState>()) << "Escape first ends the size input";
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
}

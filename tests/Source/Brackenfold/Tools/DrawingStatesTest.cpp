// The drawing states in the running machine, entered from the select state: the deck, frame and
// wall polyline states, the spine building, perimeter mass, corridor and guide states. The cursor
// is handed to the active tool as the tools manager would; clicks and keys arrive as actions.
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Package.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMAssemblyToolStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMBuildingSpineDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMGuideToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPerimeterMassDrawingState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWallCorridorDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMDeckPolylineDrawingState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFFSMWallPolylineDrawingState.h"
#include "Source/Brackenfold/Tools/BFGuideTool.h"
#include "Source/Brackenfold/Tools/BFPerimeterDrawingTool.h"
#include "Source/Brackenfold/Tools/BFPolyLineDrawTool.h"
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
// Takes the running machine from the select state into a drawing state, draws with it and checks
// what is left once it has returned. Enter puts the state on top of the select state, ClickAt sets
// the tool's cursor and sends the press, Escape backs out, and Frames lets the machine follow
// before the results are read. Results come from the level's key plan by role, or from the
// option's canvas for whole buildings. Taking a step back can replace the project and leave Level
// on the old copy, so tests that read the level after an undo look it up by id.
class DrawingStates : public FSelectStateScene
{
public:
	// The members are public because DrawingSinglePoints builds scenes of its own and calls them
	// from outside. Flags go to the base scene's constructor, so a feature is switched before the
	// scene is up.
	explicit DrawingStates(std::string_view Flags = {})
		: FSelectStateScene(Flags)
	{
		// The tools manager counts its first half second as a camera zoom, in which traces are
		// not followed.
		Frame(40);
	}

	// The state entered from the select state, with an assembly as the page's start gives it.
	void Enter(UClass* StateClass, bool bWithAssembly = false)
	{
		// Stays null without an assembly, which is how the corridor test enters its state a second
		// time and finds the earlier assembly kept.
		UObject* Data = nullptr;
		if (bWithAssembly)
		{
			auto* AssemblyData = NewObject<UBFFSMAssemblyToolStateUserData>(GetTransientPackage());
			AssemblyData->Assembly.AssemblyId = AssemblyId;
			AssemblyData->Assembly.NumPurlins = 3;
			AssemblyData->Assembly.AssemblyType.Value = StateClass == UBFFSMWallCorridorDrawingState::StaticClass()
					|| StateClass == UBFFSMWallPolylineDrawingState::StaticClass()
				? 2
				: 0;
			Data = AssemblyData;
		}
		Select()->EnterChildStateNative(StateClass, Data, FNativeStateReturnMethod());
		Frame();
		ASSERT_EQ(Current()->GetClass(), StateClass);
	}
	// Null while the active tool is no drawing tool. Move uses the result unchecked, so it needs
	// an entered drawing state.
	UBFBaseDrawingTool* Tool() const { return Cast<UBFBaseDrawingTool>(Tools()->ActiveTool.Get()); }
	void Move(const FVector2D& Point)
	{
		FBFCursorContext Context;
		Context.Point = FBFPlanePoint(Point, FPlane(0.0, 0.0, 1.0, 0.0));
		// This cursor, not the controller's trace of the real mouse, is what the tool follows.
		Tool()->bIgnoreMouseMoveTraces = true;
		Tool()->HandleMouseMoveTrace(Context, FBFAppSnapState());
	}
	void ClickAt(const FVector2D& Point)
	{
		// The press carries no position: it commits the point the tool last followed, so the move
		// has to come first.
		Move(Point);
		Action(BFInputActions::SelectExclusive, IE_Pressed);
	}
	void Escape() { Action(BFInputActions::EscapeAction, IE_Released); }
	void Frames() { Frame(2); }
	bool InSelectState() const { return Current()->IsA<UBFFSMWorkspaceSelectState>(); }

	// The key plan's polylines of the role, other than the boundary.
	std::vector<UBFPolyLineData*> Drawn(const UClass* Role) const
	{
		std::vector<UBFPolyLineData*> Found;
		// An undo puts a copy of its key plan in place: the level's is the live one.
		const UBFKeyPlanData* Plan = Level->KeyPlan;
		if (Plan == nullptr)
		{
			return Found;
		}
		for (const TObjectPtr<UBFBaseDataObject>& Item : Plan->KeyplanItems.GetAllItems())
		{
			auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
			// A deleted line can still be listed in the key plan, so it is left out here and the
			// counts are of live lines.
			if (Polyline != nullptr && !Polyline->IsBeingDeleted() && Polyline->GetRoleComponent() != nullptr
				&& Polyline->GetRoleComponent()->IsA(Role))
			{
				Found.push_back(Polyline);
			}
		}
		return Found;
	}
	static std::vector<FVector2D> Points(const UBFPolyLineData* Polyline)
	{
		std::vector<FVector2D> Result;
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			Result.push_back(Node->GetNodeCoords());
		}
		return Result;
	}
	static void ExpectPoints(const std::vector<FVector2D>& Actual, const std::vector<FVector2D>& Expected, const std::string& Name)
	{
		// The sizes come first: the return on a mismatch keeps the loop from reading past the end
		// of Expected. It returns from this helper alone; the calling test goes on.
		ASSERT_EQ(Actual.size(), Expected.size()) << Name;
		for (size_t Index = 0; Index < Actual.size(); ++Index)
		{
			EXPECT_NEAR(Actual[Index].X, Expected[Index].X, 1e-3) << Name << " point " << Index;
			EXPECT_NEAR(Actual[Index].Y, Expected[Index].Y, 1e-3) << Name << " point " << Index;
		}
	}
	std::vector<UBFBuildingPlacementData*> Placements() const
	{
		return Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>();
	}

	// New for each scene, so finding it in a bay or a state shows that it came from the data Enter
	// passed.
	FGuid AssemblyId = FGuid::NewGuid();
};
}

TEST_F(DrawingStates, TheDeckFrameAndWallStatesDrawTheirPolylinesWithTheirRolesLayersAndAssemblies)
{
	using ELayer = EBFVisibilityLayerName;
	// The frame and the wall draw the same role, so the layer and the assembly type are what tell
	// their rows apart. The deck is entered without an assembly and its role is not a bay, so the
	// bay checks at the end pass it by.
	const struct
	{
		UClass* State;
		const UClass* Role;
		ELayer Layer;
		EBFAssemblyType Assembly;
		bool bWithAssembly;
	} Rows[] = {
		{UBFFSMDeckPolylineDrawingState::StaticClass(), UBFDeckPartitionPolylineRole::StaticClass(), ELayer::StructuralSlab,
			EBFAssemblyType::DeckAssembly, false},
		{UBFFSMFramePolylineDrawingState::StaticClass(), UBFStructuralBayPolylineRole::StaticClass(), ELayer::StructuralSkeleton,
			EBFAssemblyType::FrameAssembly, true},
		{UBFFSMWallPolylineDrawingState::StaticClass(), UBFStructuralBayPolylineRole::StaticClass(), ELayer::StructuralWalls,
			EBFAssemblyType::WallAssembly, true},
	};
	for (const auto& Row : Rows)
	{
		const std::string Name = Row.State->GetName();
		// Not always 0: the frame's bay is still there when the wall's turn comes, which then
		// counts from 1 to 2.
		const size_t Before = Drawn(Row.Role).size();
		Enter(Row.State, Row.bWithAssembly);
		auto* PolylineTool = Cast<UBFPolyLineDrawTool>(Tool());
		ASSERT_NE(PolylineTool, nullptr) << Name;
		EXPECT_EQ(PolylineTool->RelevantVisibilityLayers, std::vector<ELayer>{Row.Layer}) << Name;
		EXPECT_EQ(PolylineTool->GetAssemblyType(), Row.Assembly) << Name;
		const size_t History = HistorySize();
		ClickAt({0, 0});
		EXPECT_EQ(LastUndo(), "Creating a new polyline through the polyline draw tool") << Name;
		ClickAt({1000, 0});
		// The preview node follows the cursor to here; the back-out drops it, so two points
		// remain.
		Move({1000, 500});
		Escape();
		Frames();
		EXPECT_TRUE(InSelectState()) << Name;
		EXPECT_EQ(HistorySize(), History + 1) << Name << ": one step for the drawing";
		const std::vector<UBFPolyLineData*> Lines = Drawn(Row.Role);
		ASSERT_EQ(Lines.size(), Before + 1) << Name;
		ExpectPoints(Points(Lines.back()), {{0, 0}, {1000, 0}}, Name);
		if (auto* Bay = Cast<UBFStructuralBayPolylineRole>(Lines.back()->GetRoleComponent()))
		{
			EXPECT_EQ(Bay->GetAssembly().AssemblyId, AssemblyId) << Name;
			EXPECT_EQ(Bay->GetAssembly().NumPurlins, 3) << Name;
			// The unit direction from the first node to the second, (1000, 0) - (0, 0).
			EXPECT_EQ(Bay->BayHeading, FVector2D(1, 0)) << Name;
		}
	}
}

TEST_F(DrawingStates, BackingOutBeforeTheFirstClickOrAfterItLeavesNothing)
{
	const size_t History = HistorySize();
	const size_t Items = Level->KeyPlan->KeyplanItems.GetAllItems().size();
	// Kept as an id, because the pointer would show the old copy after the step is taken back.
	const FGuid LevelId = Level->GetObjectId();
	Enter(UBFFSMDeckPolylineDrawingState::StaticClass());
	Escape();
	Frames();
	EXPECT_TRUE(InSelectState());
	EXPECT_EQ(HistorySize(), History);

	Enter(UBFFSMDeckPolylineDrawingState::StaticClass());
	ClickAt({100, 100});
	EXPECT_EQ(HistorySize(), History + 1);
	// One click is one node, too few for a deck line, so the creation step goes with it.
	Escape();
	Frames();
	EXPECT_TRUE(InSelectState());
	EXPECT_EQ(HistorySize(), History) << "the creation step is taken back";
	// Taking the step back puts a copy of the project in place: its level is the live one.
	const UBFLevelData* Live = Project()->FindObjectByGuid<UBFLevelData>(LevelId);
	ASSERT_NE(Live, nullptr);
	EXPECT_EQ(Live->KeyPlan->KeyplanItems.GetAllItems().size(), Items);
}

// Bays may be single-point drivers: one click and a back-out keep the one node, with the creation
// step as the drawing's only undo step; without the feature the node goes with the step.
TEST(DrawingSinglePoints, ABayKeepsItsOneNodeOnlyAsASinglePointDriver)
{
	// With the feature, one click is worth a node and a step; without it the drawing leaves
	// neither.
	const struct
	{
		const char* Flags;
		int32 Nodes;
		size_t Steps;
	} Cases[] = {
		{"", 1, 1},
		{"-disablefeatures=SinglePointDrivers", 0, 0},
	};
	for (const auto& Case : Cases)
	{
		// The flags differ by case, so each needs a scene of its own, which ends with its pass
		// before the next is built. Made directly, not by the test runner, it gets no SetUp or
		// TearDown call; the constructors have to do the work.
		struct FScene : DrawingStates
		{
			explicit FScene(const char* Flags)
				: DrawingStates(Flags)
			{
			}
			// The test body is pure virtual in the base; an empty one lets the scene be created as
			// an object.
			void TestBody() override {}
		} Scene(Case.Flags);
		const size_t History = Scene.HistorySize();
		Scene.Enter(UBFFSMWallPolylineDrawingState::StaticClass(), true);
		Scene.ClickAt({200, 200});
		Scene.Move({700, 200});
		Scene.Escape();
		Scene.Frames();
		EXPECT_TRUE(Scene.InSelectState()) << Case.Flags;
		EXPECT_EQ(Scene.HistorySize(), History + Case.Steps) << Case.Flags;
		const std::vector<UBFPolyLineData*> Lines = Scene.Drawn(UBFStructuralBayPolylineRole::StaticClass());
		// No line at all counts as 0 nodes, so one comparison serves both cases.
		EXPECT_EQ(Lines.empty() ? 0 : Lines.front()->NumNodes(), Case.Nodes) << Case.Flags;
		if (Case.Steps > 0)
		{
			EXPECT_EQ(Scene.LastUndo(), "Creating a new polyline through the polyline draw tool") << "no later step";
		}
	}
}

TEST_F(DrawingStates, ABayWhoseFirstNodesAlmostMeetHeadsUp)
{
	Enter(UBFFSMWallPolylineDrawingState::StaticClass(), true);
	ClickAt({0, 0});
	// About 7e-5 from the first node, too close to take a direction from: the heading is the
	// fallback (0, 1), not the diagonal (0.71, 0.71).
	ClickAt({5e-5, 5e-5});
	Escape();
	Frames();
	const std::vector<UBFPolyLineData*> Lines = Drawn(UBFStructuralBayPolylineRole::StaticClass());
	ASSERT_EQ(Lines.size(), 1u);
	EXPECT_EQ(Cast<UBFStructuralBayPolylineRole>(Lines[0]->GetRoleComponent())->BayHeading, FVector2D(0, 1));
}

TEST_F(DrawingStates, AnOrbitChildKeepsTheAssemblyAndTheDrawingAndALaterEscapeKeepsTheCommittedNodes)
{
	Enter(UBFFSMWallPolylineDrawingState::StaticClass(), true);
	ClickAt({0, 0});
	ClickAt({1000, 0});
	ClickAt({1000, 800});
	Move({0, 800});
	Action(BFInputActions::OrbitCamera);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMOrbitCameraState>());
	// Current is the orbit state here; its return without data must not wipe the assembly the wall
	// state was entered with.
	Current()->ReturnFromChildState(nullptr);
	Frames();
	ASSERT_TRUE(Current()->IsA<UBFFSMWallPolylineDrawingState>());
	auto* Wall = State<UBFFSMWallPolylineDrawingState>();
	EXPECT_EQ(Wall->CurrentDrawingAssembly.AssemblyId, AssemblyId);
	EXPECT_EQ(Tool()->CommittedNodeCount, 3) << "the restart keeps a drawing's committed nodes";
	Escape();
	Frames();
	EXPECT_TRUE(InSelectState());
	const std::vector<UBFPolyLineData*> Lines = Drawn(UBFStructuralBayPolylineRole::StaticClass());
	ASSERT_EQ(Lines.size(), 1u);
	// The preview at (0, 800) was no click, so it is missing here.
	ExpectPoints(Points(Lines[0]), {{0, 0}, {1000, 0}, {1000, 800}}, "after the orbit");
}

TEST_F(DrawingStates, ClickingTheFirstNodeClosesOnlyWithThreeNodes)
{
	Enter(UBFFSMDeckPolylineDrawingState::StaticClass());
	ClickAt({0, 0});
	ClickAt({1000, 0});
	UBFPolyLineData* Line = Drawn(UBFDeckPartitionPolylineRole::StaticClass()).back();
	// Two clicked: a click on the first node commits nothing.
	Move({0, 0});
	// Set by hand after the move: Move passes the tool a cursor and an empty snap state, with no
	// node under it to hover.
	Selection()->SetHoveredObject(NodeKey(Line, 0));
	Action(BFInputActions::SelectExclusive, IE_Pressed);
	// Two clicked nodes and the preview node, so the click added none.
	EXPECT_EQ(Line->NumNodes(), 3);
	EXPECT_FALSE(Line->IsClosed());
	EXPECT_FALSE(InSelectState());

	ClickAt({1000, 1000});
	Move({0, 0});
	Selection()->SetHoveredObject(NodeKey(Line, 0));
	// Taken after the creation step, so an equal count below shows that closing adds no step.
	const size_t History = HistorySize();
	Action(BFInputActions::SelectExclusive, IE_Pressed);
	Frames();
	EXPECT_TRUE(InSelectState());
	EXPECT_TRUE(Line->IsClosed());
	// Closing drops the preview node and does not repeat (0, 0): three clicks, three nodes.
	ExpectPoints(Points(Line), {{0, 0}, {1000, 0}, {1000, 1000}}, "closed");
	EXPECT_EQ(HistorySize(), History);
}

TEST_F(DrawingStates, ADrawingLeftByAFocusChangeOrAnAbortEndsAsOneBackOut)
{
	// A focus change while the preview follows the cursor: the preview goes, the clicks stay.
	Enter(UBFFSMDeckPolylineDrawingState::StaticClass());
	ClickAt({0, 0});
	ClickAt({1000, 0});
	Move({1000, 700});
	// No key is sent: moving the focus off the level is what ends the state.
	FocusPlacement();
	Frames();
	EXPECT_TRUE(InSelectState());
	std::vector<UBFPolyLineData*> Lines = Drawn(UBFDeckPartitionPolylineRole::StaticClass());
	ASSERT_EQ(Lines.size(), 1u);
	ExpectPoints(Points(Lines[0]), {{0, 0}, {1000, 0}}, "focus change");

	// An abort with a typed length in force: not only the value goes, the drawing ends too.
	FocusLevel();
	const size_t History = HistorySize();
	Enter(UBFFSMDeckPolylineDrawingState::StaticClass());
	ClickAt({0, 500});
	Tool()->bLengthConstraintActive = true;
	State<UBFFSMDeckPolylineDrawingState>()->Abort();
	Frames();
	EXPECT_TRUE(InSelectState());
	EXPECT_EQ(HistorySize(), History) << "no node was left, so the step is taken back";
	EXPECT_EQ(Drawn(UBFDeckPartitionPolylineRole::StaticClass()).size(), 1u);

	// A guide left by a focus change keeps no preview node either.
	Enter(UBFFSMGuideToolState::StaticClass());
	ClickAt({0, 0});
	ClickAt({300, 0});
	Move({300, 300});
	FocusPlacement();
	Frames();
	EXPECT_TRUE(InSelectState());
	const std::vector<UBFPolyLineData*> Guides = Drawn(UBFGuidePolylineRole::StaticClass());
	ASSERT_EQ(Guides.size(), 1u);
	ExpectPoints(Points(Guides[0]), {{0, 0}, {300, 0}}, "guide");
}

TEST_F(DrawingStates, ASpineMakesAFocusedBuildingWhoseFirstCornerIsItsOrigin)
{
	// A building is placed in the design option, so the focus has to leave the level first.
	FocusOption();
	const size_t Before = Placements().size();
	Enter(UBFFSMBuildingSpineDrawingState::StaticClass());
	ASSERT_TRUE(Tool()->IsA<UBFSpineDrawingTool>());
	ClickAt({0, 0});
	EXPECT_EQ(LastUndo(), "Creating a new spine and backing data");
	EXPECT_FLOAT_EQ(Cast<UBFSpineDrawingTool>(Tool())->HalfWidth, 914.4f);
	ClickAt({3048, 0});
	Escape();
	Frames();
	EXPECT_TRUE(InSelectState());
	const std::vector<UBFBuildingPlacementData*> All = Placements();
	ASSERT_EQ(All.size(), Before + 1);
	UBFBuildingPlacementData* New = All.back();
	const FVector At = New->GetTransform().GetTranslation();
	EXPECT_NEAR(At.X, 0.0, 1e-3);
	// The spine runs along Y = 0 with a half width of 914.4, so its first corner is (0, 914.4),
	// and that becomes the building's origin.
	EXPECT_NEAR(At.Y, 914.4, 1e-3);
	EXPECT_NEAR(At.Z, 0.0, 1e-9);
	UBFPolyLineData* Boundary = New->BuildingDesign->GetLevels().front()->KeyPlan->GetBoundaryPolyline();
	// In the building's own coordinates the first corner is (0, 0) and the far side lies at -914.4
	// - 914.4 = -1828.8.
	ExpectPoints(Points(Boundary), {{0, 0}, {3048, 0}, {3048, -1828.8}, {0, -1828.8}}, "spine");
	EXPECT_EQ(Tools()->FocusManager->GetFocusChain(Project()).GetTipObject(Project()), New);
}

TEST_F(DrawingStates, APerimeterKeepsEachCornerOnceAndNeedsThree)
{
	const struct
	{
		const char* Name;
		std::vector<FVector2D> Clicks;
		std::vector<FVector2D> Boundary;
	} Cases[] = {
		{"four corners", {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}},
		{"three and the first again", {{0, 0}, {1000, 0}, {1000, 500}, {0, 0}}, {{0, 0}, {1000, 0}, {1000, 500}}},
		{"two", {{0, 0}, {1000, 0}}, {}},
	};
	for (const auto& Case : Cases)
	{
		// Asked for in each pass, so a case starts from the option whatever the one before left in
		// focus.
		FocusOption();
		const size_t Before = Placements().size();
		Enter(UBFFSMPerimeterMassDrawingState::StaticClass());
		ASSERT_TRUE(Tool()->IsA<UBFPerimeterDrawingTool>());
		for (const FVector2D& Click : Case.Clicks)
		{
			ClickAt(Click);
		}
		EXPECT_EQ(LastUndo(), "Creating a perimeter mass and backing building placement data") << Case.Name;
		Move({-500, -500});
		Escape();
		Frames();
		EXPECT_TRUE(InSelectState()) << Case.Name;
		const std::vector<UBFBuildingPlacementData*> All = Placements();
		// Two corners enclose no area, so no building is left. All.back() would be an earlier
		// case's, so the checks below are skipped.
		if (Case.Boundary.empty())
		{
			EXPECT_EQ(All.size(), Before) << Case.Name;
			continue;
		}
		ASSERT_EQ(All.size(), Before + 1) << Case.Name;
		UBFPolyLineData* Boundary = All.back()->BuildingDesign->GetLevels().front()->KeyPlan->GetBoundaryPolyline();
		// The first click is (0, 0) in each case, so the boundary reads the same from the site's
		// origin and from the first corner.
		ExpectPoints(Points(Boundary), Case.Boundary, Case.Name);
	}
}

TEST_F(DrawingStates, ACorridorBecomesOneClosedBayInTheRememberedKeyPlan)
{
	Enter(UBFFSMWallCorridorDrawingState::StaticClass(), true);
	auto* Spine = Cast<UBFSpineDrawingTool>(Tool());
	ASSERT_NE(Spine, nullptr);
	EXPECT_EQ(Spine->GetAssemblyType(), EBFAssemblyType::WallAssembly);
	ClickAt({0, 0});
	EXPECT_EQ(LastUndo(), "Creating a new corridor spine");
	EXPECT_NE(Owner()->ProjectHistory->HistoryStack.back().EntryKeyplanData, nullptr) << "with the key plan";
	ClickAt({1000, 0});
	Escape();
	Frames();
	EXPECT_TRUE(InSelectState());
	const std::vector<UBFPolyLineData*> Bays = Drawn(UBFStructuralBayPolylineRole::StaticClass());
	ASSERT_EQ(Bays.size(), 1u);
	EXPECT_TRUE(Bays[0]->IsClosed());
	// The spine from (0, 0) to (1000, 0) widened by 91.44 to either side, in order around the bay.
	ExpectPoints(Points(Bays[0]), {{0, 91.44}, {1000, 91.44}, {1000, -91.44}, {0, -91.44}}, "corridor");
	EXPECT_EQ(Cast<UBFStructuralBayPolylineRole>(Bays[0]->GetRoleComponent())->GetAssembly().AssemblyId, AssemblyId);

	// Entered again without user data (the radial menu), it keeps that assembly; with its key
	// plan deleted before the end, it makes nothing.
	Enter(UBFFSMWallCorridorDrawingState::StaticClass());
	EXPECT_EQ(State<UBFFSMWallCorridorDrawingState>()->ProductAssembly.AssemblyId, AssemblyId);
	ClickAt({0, 1000});
	ClickAt({1000, 1000});
	UBFKeyPlanData* Plan = Level->KeyPlan;
	// Rooted so that garbage collection can't free the plan once it is deleted: it is searched
	// after the state has ended. RemoveFromRoot at the end lets it go again.
	Plan->AddToRoot();
	// Deleted while the second corridor is still open, so the state ends with a key plan it must
	// no longer draw into.
	Cast<IBFDeleteableData>(Plan)->MarkForDeletion();
	Escape();
	Frames();
	EXPECT_TRUE(InSelectState());
	int32 BaysInPlan = 0;
	ForEachObjectWithOuter(Plan, [&BaysInPlan](UObject* Object) {
		const auto* Polyline = Cast<UBFPolyLineData>(Object);
		BaysInPlan += Polyline != nullptr && Polyline->GetRoleComponent() != nullptr && Polyline->GetRoleComponent()->IsA<UBFStructuralBayPolylineRole>();
	});
	// The first corridor's bay may still be there or be gone already; a second one would make 2.
	EXPECT_LE(BaysInPlan, 1) << "no second corridor";
	Plan->RemoveFromRoot();
}

TEST_F(DrawingStates, AGuideIsProjectDataFromItsFirstClick)
{
	Enter(UBFFSMGuideToolState::StaticClass());
	ASSERT_TRUE(Tool()->IsA<UBFGuideTool>());
	ClickAt({0, 0});
	EXPECT_EQ(LastUndo(), "Creating a new annotation guideline");
	// Read before the second click: the guide is in the key plan from the first on.
	ASSERT_EQ(Drawn(UBFGuidePolylineRole::StaticClass()).size(), 1u);
	ClickAt({0, 600});
	Escape();
	Frames();
	EXPECT_TRUE(InSelectState());
	ExpectPoints(Points(Drawn(UBFGuidePolylineRole::StaticClass()).front()), {{0, 0}, {0, 600}}, "guide");
}

TEST_F(DrawingStates, ADrawableRequestWithoutAFocusedLevelMakesNothing)
{
	Enter(UBFFSMDeckPolylineDrawingState::StaticClass());
	FocusOption();
	Frames();
	// The focus change returned from the state; enter again as the radial menu would.
	Enter(UBFFSMDeckPolylineDrawingState::StaticClass());
	const size_t History = HistorySize();
	ClickAt({0, 0});
	// The click finds no level to draw in, so the tool stays in Idle and no step is opened.
	EXPECT_EQ(Tool()->ToolState, EBFDrawingToolState::Idle);
	EXPECT_EQ(HistorySize(), History);
}

// Two drawings, undone and redone one by one. The first drawing's step holds the whole project,
// the second's only the key plan (the step before it holds one), so undo and redo come back by
// both roads; a whole project put back means the level is looked up again.
TEST_F(DrawingStates, UndoAndRedoTakeBackAndRestoreEachDrawingInTurn)
{
	const FGuid LevelId = Level->GetObjectId();
	std::vector<FGuid> Ids;
	for (const double Y : {0.0, 500.0})
	{
		Enter(UBFFSMDeckPolylineDrawingState::StaticClass());
		ClickAt({0, Y});
		ClickAt({1000, Y});
		Escape();
		Frames();
		ASSERT_TRUE(InSelectState());
		// Ids, not pointers: an undo swaps the objects, and a redone line is recognised by its id.
		Ids.push_back(Drawn(UBFDeckPartitionPolylineRole::StaticClass()).back()->GetObjectId());
	}
	const auto Live = [&] {
		// Writes the fixture's Level, because Drawn reads the key plan through it; after an undo
		// the old pointer could show the replaced copy.
		Level = Project()->FindObjectByGuid<UBFLevelData>(LevelId);
		std::vector<FGuid> Found;
		if (Level != nullptr)
		{
			for (const UBFPolyLineData* Polyline : Drawn(UBFDeckPartitionPolylineRole::StaticClass()))
			{
				Found.push_back(Polyline->GetObjectId());
			}
		}
		return Found;
	};
	ASSERT_EQ(Live(), Ids);
	// Built once both ids are known, since the expected lists copy them: after one undo the first
	// drawing is left, after two none, and the redos bring them back in the order they were drawn.
	const struct
	{
		FName Action;
		std::vector<FGuid> Expected;
	} Steps[] = {
		{BFInputActions::UndoAction, {Ids[0]}},
		{BFInputActions::UndoAction, {}},
		{BFInputActions::RedoAction, {Ids[0]}},
		{BFInputActions::RedoAction, Ids},
	};
	int32 Step = 0;
	for (const auto& Row : Steps)
	{
		Action(Row.Action, IE_Pressed);
		Frames();
		EXPECT_EQ(Live(), Row.Expected) << "step " << Step++;
	}
}

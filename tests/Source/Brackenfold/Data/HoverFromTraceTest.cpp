/*
 * Runs hover traces in a started engine loop and checks which selection key, or which product,
 * ends up hovered. Candidates reach a trace from two sides: the snap state a test passes in, and
 * an id read at the mouse that is looked up among the keys the scripted design option gathers. A
 * test therefore sets the option's keys and the id first, runs UpdateHoverFromTrace, and then
 * reads Hovered() and the candidate list. Gathered keys are kept between traces, so new ones are
 * seen after a reported change, a registration or another focus. The last test needs no loop and
 * checks how a snapped point is turned into a key.
 */
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFApplicationLoopSettings.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// A design option whose gathered selection keys the test sets.
class UHoverTestDesignOption : public UBFTopLevelDesignOptionData
{
	DECLARE_CLASS(UHoverTestDesignOption, UBFTopLevelDesignOptionData)

public:
	// Hands out the scripted keys whatever the focus chain is, and returns false when there are
	// none. The output is a set, so equal keys in Gathered arrive once.
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override
	{
		(void)FocusChain;
		// Counted even when nothing is gathered, so a test can tell a trace that reused the kept
		// keys from one that asked again.
		++NumGathers;
		for (const FBFSelectionKey& Key : Gathered)
		{
			OutCandidates.Add(Key);
		}
		return !Gathered.empty();
	}

	std::vector<FBFSelectionKey> Gathered;
	int32 NumGathers = 0;
};

IMPLEMENT_CLASS(UHoverTestDesignOption, "/Script/BrackenfoldTests")
{
}

namespace
{
// The project, its one design option and a level with a wall, driven through the real player
// controller. The objects are made in the constructor, so a test starts with nothing selected,
// nothing gathered and no id under the mouse.
class HoverFromTrace : public ::testing::Test
{
protected:
	// The flags are set in the initialiser list, before the body starts the loop, so the world
	// already comes up under them.
	explicit HoverFromTrace(std::string_view Flags = {})
		: FeatureFlags(Flags)
	{
		Loop.Init(MakeApplicationLoopSettings(&Clock));
		Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		Project = Owner->CreateEmptyProjectData();
		// The scripted option is in the project before the owner receives it, so the project is
		// handed over with its gathering already in place.
		Option = NewObject<UHoverTestDesignOption>(Project);
		Option->Canvas = NewObject<UBFDesignCanvas>(Option);
		Project->RegisterCreatedObject(Option);
		Project->RegisterCreatedObject(Option->Canvas);
		Project->AddDesignOption(Option);
		Owner->SetProjectData(Project, false, true);

		// The wall runs along y = 0 from x = 0 to x = 1000. Other lies in the same level and has
		// no nodes of its own; it supplies rival candidates, whose keys borrow the wall's nodes.
		Level = Registered<UBFFocusableDataObject>(Project);
		Wall = Registered<UBFBaseDataObject>(Level);
		Start = Registered<UBFNodeData>(Wall);
		Start->SetNodeCoords(FVector2D(0.0, 0.0));
		End = Registered<UBFNodeData>(Wall);
		End->SetNodeCoords(FVector2D(1000.0, 0.0));
		Other = Registered<UBFBaseDataObject>(Level);

		// The id buffer as the render module reads it back at the mouse.
		Viewport()->GetGameViewport()->SetMousePosition(FIntPoint(640, 360));
		// Answers the same id for any position and counts the reads, so a test can show that the
		// buffer was read once or not at all.
		Viewport()->SelectionIdReader.BindLambda([this](FVector2D) {
			++IdReads;
			return IdUnderMouse;
		});
	}

	// The loop is shut down here, while the clock it was given and the feature flags still exist;
	// members are destroyed after this body.
	~HoverFromTrace() override { Loop.Exit(); }

	// Needs Project to be set. Registering is itself a change that makes the next trace gather
	// again, so calling this between two traces alters the gather count.
	template <typename T>
	T* Registered(UObject* Outer)
	{
		T* Object = NewObject<T>(Outer);
		Project->RegisterCreatedObject(Object);
		return Object;
	}

	UBFSelectionData* Selection() const { return Controller->ToolsManager->SelectionData; }
	UBFGameViewportClient* Viewport() const { return Cast<UBFGameViewportClient>(Loop.GetViewportClient()); }

	// Builds a key below Level. The indices follow the position of the arguments and not the node:
	// a lone End passed as First gets index 0, and an absent sub-object gets -1.
	FBFSelectionKey MakeKey(UBFBaseDataObject* Main, EBFSelectionKeyType Type, UBFBaseDataObject* First = nullptr, UBFBaseDataObject* Second = nullptr) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Main;
		Key.SubObject1 = First;
		Key.SubObject2 = Second;
		Key.SubObjIndex1 = First != nullptr ? 0 : -1;
		Key.SubObjIndex2 = Second != nullptr ? 1 : -1;
		Key.KeyType = Type;
		Key.ParentHierarchy = {Level};
		return Key;
	}

	// A horizontal ray towards the wall's line y = 0 at the height and x given; one world unit a
	// pixel, so the pick radius R is 10.
	FBFCursorContext MakeRay(double X, double Height) const
	{
		FBFCursorContext Context;
		Context.RayOrigin = FVector(X, -1000.0, Height);
		Context.RayDirection = FVector(0.0, 1.0, 0.0);
		// The ray starts 1000 before the wall, where a 90 degree view is 2 * 1000 * tan(45) = 2000
		// units wide; spread over 2000 pixels that is one unit a pixel.
		Context.FOV = 90.0f;
		Context.ViewportWidth = 2000.0f;
		// The point where the ray crosses y = 0. It is filled in by hand, so these traces do not
		// depend on the work height that MakeCursorContext takes from an earlier hit.
		Context.Point.WorldLocation = FVector(X, 0.0, Height);
		return Context;
	}

	// Fills in the key alone and leaves the geometry at its defaults, so tests tell these records
	// apart by key and not by position.
	FBFSnappableLineSegment Segment(const FBFSelectionKey& Key) const
	{
		FBFSnappableLineSegment Record;
		Record.Key = Key;
		return Record;
	}

	// The id buffer names the wall under the cursor.
	void PointAtWall()
	{
		// Offers both the face between the nodes and the edge at Start, since the trace chooses
		// between them by the distance to the wall's end. This sets state and runs no trace; if
		// keys are already kept, a change must be published before these are seen.
		Option->Gathered = {MakeKey(Wall, EBFSelectionKeyType::WallFace, Start, End), MakeKey(Wall, EBFSelectionKeyType::Edge, Start)};
		const uint16 Id = Selection()->SelectionIdRegistry->GetOrAssignId(Project, FBFSelectionIdKey(Level, Start, End, Wall));
		IdUnderMouse = Id;
	}

	// Empty when no key is hovered, also while a product is. Tests assert has_value() before they
	// dereference the result, as a failed EXPECT would run on into an empty optional.
	std::optional<FBFSelectionKey> Hovered() const
	{
		FBFSelectionKey Key;
		return Selection()->GetFirstHoveredKey(Key) ? std::optional(Key) : std::nullopt;
	}

	// Stands for empty space under the mouse. Registry ids are held in 16 unsigned bits, so none
	// of them can equal -1 once widened to int32.
	int32 IdUnderMouse = -1;
	int32 IdReads = 0;
	// Declared before Loop, as is Clock, so both are destroyed after it; the loop's settings hold
	// the clock's address.
	FBFScopedFeatureFlags FeatureFlags;
	FTestEngineClock Clock{0.0};
	FEngineLoop Loop;
	ABFPlayerControllerV2* Controller = nullptr;
	UBFProjectData* Project = nullptr;
	UHoverTestDesignOption* Option = nullptr;
	UBFFocusableDataObject* Level = nullptr;
	UBFBaseDataObject* Wall = nullptr;
	UBFNodeData* Start = nullptr;
	UBFNodeData* End = nullptr;
	UBFBaseDataObject* Other = nullptr;
};

// The wall is selected by its Object key while the candidate is its LineSegment key, so selecting
// the object is enough to lift its parts above a point that would otherwise win.
TEST_F(HoverFromTrace, ASelectedObjectsCandidateBeatsASmallerKind)
{
	const FBFSelectionKey Point = MakeKey(Other, EBFSelectionKeyType::Point, Start);
	const FBFSelectionKey Segment = MakeKey(Wall, EBFSelectionKeyType::LineSegment, Start, End);
	Selection()->AddSelectedDriverObject(MakeKey(Wall, EBFSelectionKeyType::Object), false);
	FBFAppSnapState Snap;
	// The local key named Segment hides the method of that name, hence the explicit this.
	Snap.Segments = {this->Segment(Point), this->Segment(Segment)};
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 0.0), Snap);
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->MainObject, Wall);
}

TEST_F(HoverFromTrace, TheSnappedKeyComesBeforeSmallerKinds)
{
	const FBFSelectionKey Point = MakeKey(Other, EBFSelectionKeyType::Point, Start);
	const FBFSelectionKey Edge = MakeKey(Wall, EBFSelectionKeyType::Edge, End);
	FBFAppSnapState Snap;
	// Two candidates equal the snapped key here. A comparison that placed a snapped key before its
	// equal would claim both orders at once, which sorting does not allow. The count of 3 below
	// shows that equal candidates are not merged.
	Snap.Segments = {Segment(Point), Segment(Edge), Segment(Edge)};
	Snap.bValid = true;
	Snap.Snapped = Segment(Edge);
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 0.0), Snap);
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->KeyType, EBFSelectionKeyType::Edge) << "twice equal to the snap key, still one strict order";
	EXPECT_EQ(Selection()->SelectionCandidates.size(), 3u);
}

// One trace is judged under three filter settings. ReplayLastHoverTrace repeats it with the same
// ray and snap state, so a different result can come from the filter alone.
TEST_F(HoverFromTrace, TheKindsTheActiveToolPrefersComeFirstAndItsAllowedKindsAloneAreHovered)
{
	const FBFSelectionKey Node = MakeKey(Other, EBFSelectionKeyType::Point, Start);
	const FBFSelectionKey Segment = MakeKey(Wall, EBFSelectionKeyType::LineSegment, Start, End);
	Selection()->AddSelectedDriverObject(MakeKey(Wall, EBFSelectionKeyType::Object), false);
	FBFAppSnapState Snap;
	Snap.Segments = {this->Segment(Segment), this->Segment(Node)};
	Snap.bValid = true;
	Snap.Snapped = this->Segment(Segment);
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 0.0), Snap);
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->KeyType, EBFSelectionKeyType::LineSegment) << "selected and snapped";

	Selection()->RestrictSecondaryFilterToNodes();
	Selection()->ReplayLastHoverTrace(Project);
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->MainObject, Other) << "a node goes before the selected, snapped segment";
	EXPECT_EQ(Selection()->SelectionCandidates.size(), 2u) << "the preference drops nothing";

	// Allowed kinds in the selection filter leave the other kinds out of the hover.
	FBFSelectionKeyClassFilter Segments;
	// Asks for two node sub-objects, both with an index. The segment key (Start, End, 0, 1) fits;
	// the point key has no second object and index -1, so it is left out and one candidate
	// remains.
	Segments.SubObject1Class = UBFNodeData::StaticClass();
	Segments.SubObject2Class = UBFNodeData::StaticClass();
	Segments.bUsesSubObjIndex1 = true;
	Segments.bUsesSubObjIndex2 = true;
	Segments.bMatchTransient = true;
	Segments.bIgnoreReferenceLevels = true;
	Segments.Mode = 1;
	Selection()->SelectionFilter.AllowedKinds.Add(Segments);
	Selection()->ReplayLastHoverTrace(Project);
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->KeyType, EBFSelectionKeyType::LineSegment);
	EXPECT_EQ(Selection()->SelectionCandidates.size(), 1u);

	// Drops the allowed kinds and the preference for nodes together: the count returns to 2, and
	// the selected, snapped segment is in front again.
	Selection()->ClearAllIgnoredObjects();
	Selection()->ReplayLastHoverTrace(Project);
	EXPECT_EQ(Selection()->SelectionCandidates.size(), 2u) << "emptied, as when the tool ends";
	EXPECT_EQ(Hovered()->KeyType, EBFSelectionKeyType::LineSegment);
}

// The selection plane lies at height 0 and R is 10. A hit at 300 is far from the plane and puts
// the wall first; a hit at 5 is within R, so the wall is left out as long as another candidate
// exists.
TEST_F(HoverFromTrace, AWallHitFarFromTheSelectionPlaneGoesFirstANearOneIsDropped)
{
	PointAtWall();
	// A candidate of the wall's own kind, so that only the place the wall is put in decides.
	FBFAppSnapState Snap;
	Snap.Segments = {Segment(MakeKey(Other, EBFSelectionKeyType::WallFace, Start, End))};
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 300.0), Snap);
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->MainObject, Wall);
	ASSERT_TRUE(Hovered()->Elevation.has_value());
	EXPECT_FLOAT_EQ(*Hovered()->Elevation, 300.0f) << "the hit height";
	EXPECT_TRUE(Selection()->LastIdBufferHoverKey.has_value());

	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 5.0), Snap);
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->MainObject, Other) << "within R of the selection plane the wall gives way";
	EXPECT_EQ(Selection()->SelectionCandidates.size(), 1u);

	// An empty snap state takes the rival away, so the wall stays hovered at the same height of 5
	// that dropped it a moment ago.
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 5.0), FBFAppSnapState());
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->KeyType, EBFSelectionKeyType::WallFace) << "alone, the wall is hovered however near";
}

// At x = 5 the hit is 5 from Start, inside R = 10, so the key becomes the edge at that node. At x
// = 500, as in the test above, both ends are 500 away and the face is hovered.
TEST_F(HoverFromTrace, NearAWallEndTheEdgeKeyIsHovered)
{
	PointAtWall();
	Selection()->UpdateHoverFromTrace(Project, MakeRay(5.0, 300.0), FBFAppSnapState());
	ASSERT_TRUE(Hovered().has_value());
	EXPECT_EQ(Hovered()->KeyType, EBFSelectionKeyType::Edge);
	EXPECT_EQ(Hovered()->SubObject1, Start);
	ASSERT_TRUE(Hovered()->Elevation.has_value());
	EXPECT_FLOAT_EQ(*Hovered()->Elevation, 300.0f);
}

TEST_F(HoverFromTrace, AfterAWallHitTheNextTraceWorksAtItsHeight)
{
	const FSceneViewProjectionData Projection;
	// Looking down at 45 degrees from 1000 above the origin.
	const FVector Origin(0.0, 0.0, 1000.0);
	// Falls as fast as it moves along y, so from 1000 up it meets height 0 at y = 1000.
	const FVector Down = FVector(0.0, 1.0, -1.0).GetSafeNormal();
	const FBFCursorContext OnTheSelectionPlane = Selection()->MakeCursorContext(FVector2D(10.0, 20.0), Origin, Down, Projection, 60.0f, 800.0f, 600.0f);
	ASSERT_TRUE(OnTheSelectionPlane.HasCursorHit());
	// The plane is met in single precision.
	EXPECT_NEAR(OnTheSelectionPlane.Point.WorldLocation.Y, 1000.0, 1e-3);
	EXPECT_NEAR(OnTheSelectionPlane.Point.WorldLocation.Z, 0.0, 1e-3);
	EXPECT_FALSE(OnTheSelectionPlane.HasSnappedPoint());
	EXPECT_EQ(OnTheSelectionPlane.ScreenPosition, FVector2D(10.0, 20.0));
	EXPECT_EQ(OnTheSelectionPlane.FOV, 60.0f);
	EXPECT_EQ(OnTheSelectionPlane.ViewportHeight, 600.0f);

	PointAtWall();
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 300.0), FBFAppSnapState());
	ASSERT_TRUE(Selection()->LastIdBufferHoverKey.has_value());
	// The same ray as before, now met at the height of the wall hit: it drops 1000 - 300 = 700 and
	// so travels 700 along y.
	const FBFCursorContext AtTheWallHeight = Selection()->MakeCursorContext(FVector2D(10.0, 20.0), Origin, Down, Projection, 60.0f, 800.0f, 600.0f);
	EXPECT_NEAR(AtTheWallHeight.Point.WorldLocation.Z, 300.0, 1e-3);
	EXPECT_NEAR(AtTheWallHeight.Point.WorldLocation.Y, 700.0, 1e-3);

	// With no z component the ray stays at height 1000 and does not reach the horizontal plane at
	// 300.
	const FBFCursorContext Parallel = Selection()->MakeCursorContext(FVector2D(), Origin, FVector(0.0, 1.0, 0.0), Projection, 60.0f, 800.0f, 600.0f);
	EXPECT_FALSE(Parallel.HasCursorHit()) << "a ray along the work plane meets it nowhere";
}

// With three candidates, 5 wraps to 5 - 3 = 2 and -4 to -4 + 6 = 2. The C++ remainder of -4 by 3
// is -1, so a bare % would index before the start of the list.
TEST_F(HoverFromTrace, TheCandidateIndexWrapsBothWays)
{
	FBFAppSnapState Snap;
	Snap.Segments = {Segment(MakeKey(Other, EBFSelectionKeyType::Point, Start)), Segment(MakeKey(Wall, EBFSelectionKeyType::LineSegment, Start, End)),
		Segment(MakeKey(Wall, EBFSelectionKeyType::Edge, End))};
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 0.0), Snap);
	ASSERT_EQ(Selection()->SelectionCandidates.size(), 3u);
	struct FCase
	{
		int32 Index;
		std::size_t Expected;
	};
	for (const FCase Case : {FCase{1, 1}, FCase{5, 2}, FCase{-1, 2}, FCase{-4, 2}, FCase{3, 0}})
	{
		Selection()->CurrentSelectionCandidateIndex = Case.Index;
		Selection()->ReplayLastHoverTrace(Project);
		ASSERT_TRUE(Hovered().has_value());
		EXPECT_TRUE(*Hovered() == Selection()->SelectionCandidates[Case.Expected]) << Case.Index;
		// The index stays as it was set, 5 and not 2: the wrapped value is used to pick the
		// candidate and is not written back.
		EXPECT_EQ(Selection()->CurrentSelectionCandidateIndex, Case.Index) << "an unchanged list keeps the index";
	}
}

TEST_F(HoverFromTrace, AProductIsHoveredOnlyWhileNoKeyIsSelected)
{
	Selection()->bHoverProducts = true;
	const FBFProductInstanceKey Product{FGuid(7, 7, 7, 7), Level->GetObjectId()};
	Option->Gathered = {MakeKey(Wall, EBFSelectionKeyType::Object)};
	// The buffer's ids also name product instances. This one leads to a product, so the gathered
	// wall key is not hovered even though it is available.
	IdUnderMouse = Selection()->SelectionIdRegistry->GetProductId(Product);
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 0.0), FBFAppSnapState());
	EXPECT_EQ(Selection()->GetHoveredProductCount(), 1);
	EXPECT_FALSE(Hovered().has_value());

	// The id under the mouse and the flag stay as they were; the selected key alone makes the
	// product hover go away.
	Selection()->AddSelectedDriverObject(MakeKey(Other, EBFSelectionKeyType::Object), false);
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 0.0), FBFAppSnapState());
	EXPECT_EQ(Selection()->GetHoveredProductCount(), 0);
}

// A hover is set beforehand so that clearing it can be seen. The buffer is still read once; it is
// the missing id, together with no snap candidates, that empties the hover.
TEST_F(HoverFromTrace, EmptySpaceClearsTheHover)
{
	Selection()->SetHoveredObject(MakeKey(Other, EBFSelectionKeyType::Object));
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 0.0), FBFAppSnapState());
	EXPECT_FALSE(Hovered().has_value());
	EXPECT_EQ(IdReads, 1);
}

// Every case runs the same course: gather, trace again without a change and expect the same count,
// then make the change and expect exactly one gather more.
TEST_F(HoverFromTrace, TracesOverUnchangedObjectsGatherOnceAChangeOrAnotherFocusGathersAgain)
{
	struct FCase
	{
		const char* Name;
		std::function<void()> Change;
	};
	UBFFocusManager* Focus = Controller->ToolsManager->FocusManager;
	const std::vector<FCase> Cases = {
		{"a change reported", [this]() { Project->GetChangeBroker()->PublishChange(Wall, EBFDataObjectChangeFlags::Geometry); }},
		{"an object registered", [this]() { Registered<UBFBaseDataObject>(Level); }},
		{"another focus",
			[this, Focus]() {
				Focus->SetNewFocusChain(Project, {Option, Level});
			}},
	};
	for (const FCase& Case : Cases)
	{
		PointAtWall();
		// The stand-in's keys changed without a word: a report has the next trace gather them.
		Project->GetChangeBroker()->PublishChange(Wall, EBFDataObjectChangeFlags::Geometry);
		Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 300.0), FBFAppSnapState());
		// Taken after the first trace, so gathers from setup and from earlier cases do not matter.
		const int32 Gathers = Option->NumGathers;
		// The ray moves by 10 units, which shows that the kept keys serve another cursor position
		// and not just a repeat of the same trace.
		Selection()->UpdateHoverFromTrace(Project, MakeRay(510.0, 300.0), FBFAppSnapState());
		ASSERT_TRUE(Hovered().has_value()) << Case.Name;
		EXPECT_EQ(Hovered()->KeyType, EBFSelectionKeyType::WallFace) << Case.Name;
		EXPECT_TRUE(Selection()->LastIdBufferHoverKey.has_value()) << Case.Name;
		EXPECT_EQ(Option->NumGathers, Gathers) << Case.Name << ": nothing changed, the last gather serves";

		// The same objects now make a deck face: once gathered again, the id buffer names no wall.
		Option->Gathered = {MakeKey(Wall, EBFSelectionKeyType::DeckFace, Start, End)};
		Case.Change();
		Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 300.0), FBFAppSnapState());
		EXPECT_EQ(Option->NumGathers, Gathers + 1) << Case.Name;
		EXPECT_FALSE(Selection()->LastIdBufferHoverKey.has_value()) << Case.Name;
		// Back to the option alone, so that {Option, Level} is still a different focus for the
		// case that sets it.
		Focus->SetNewFocusChain(Project, {Option});
	}
}

// The same fixture with the feature switched on through the base constructor, so the flag is in
// force before the loop starts.
class HoverWithTheSelectionRefactor : public HoverFromTrace
{
protected:
	HoverWithTheSelectionRefactor()
		: HoverFromTrace("-enablefeatures=SelectionRefactor")
	{
	}
};

// With the feature off, this setup hovers the wall at height 300. Here the snap state is empty and
// the id is not consulted, so no candidate is left.
TEST_F(HoverWithTheSelectionRefactor, TheIdBufferIsNeverRead)
{
	PointAtWall();
	Selection()->UpdateHoverFromTrace(Project, MakeRay(500.0, 300.0), FBFAppSnapState());
	EXPECT_EQ(IdReads, 0);
	EXPECT_FALSE(Hovered().has_value());
	EXPECT_FALSE(Selection()->LastIdBufferHoverKey.has_value());
}

// The tolerance around a node lies between the distances used: (99.5, 99.5) is about 0.71 from B
// and yields its point key, while (2, 0) is 2 from A and yields nothing. Near and grid points give
// the segment with the closer node first; at (50, 50) both are equally far and B leads. A midpoint
// gives no key.
TEST(SnapPointKeys, APointOnASegmentBecomesTheNearNodesKeyOrNothing)
{
	UBFBaseDataObject* Line = NewObject<UBFBaseDataObject>();
	UBFNodeData* A = NewObject<UBFNodeData>();
	A->SetNodeCoords(FVector2D(0.0, 0.0));
	UBFNodeData* B = NewObject<UBFNodeData>();
	B->SetNodeCoords(FVector2D(100.0, 100.0));
	struct FCase
	{
		EBFSnappablePointType Type;
		FVector2D Location;
		EBFSelectionKeyType ExpectedType;
		UBFNodeData* ExpectedFirst;
	};
	const FCase Cases[] = {
		{EBFSnappablePointType::NormalPoint, {99.5, 99.5}, EBFSelectionKeyType::Point, B},
		{EBFSnappablePointType::NormalPoint, {0.5, 0.5}, EBFSelectionKeyType::Point, A},
		{EBFSnappablePointType::NormalPoint, {2.0, 0.0}, EBFSelectionKeyType::Unknown, nullptr},
		{EBFSnappablePointType::Midpoint, {50.0, 50.0}, EBFSelectionKeyType::Unknown, nullptr},
		{EBFSnappablePointType::NearPoint, {10.0, 10.0}, EBFSelectionKeyType::LineSegment, A},
		{EBFSnappablePointType::GridPoint, {50.0, 50.0}, EBFSelectionKeyType::LineSegment, B},
	};
	for (const FCase& Case : Cases)
	{
		FBFSnappablePoint Point;
		Point.Key.MainObject = Line;
		Point.Key.SubObject1 = A;
		Point.Key.SubObject2 = B;
		Point.Key.SubObjIndex1 = 0;
		Point.Key.SubObjIndex2 = 1;
		// The incoming key says Point and carries both nodes in every case, so the differing
		// results must come from the point's type and location.
		Point.Key.KeyType = EBFSelectionKeyType::Point;
		Point.PointType = Case.Type;
		Point.Location = Case.Location;
		const FBFSelectionKey Key = BFSelectionKeys::KeyFromSnappablePoint(Point);
		EXPECT_EQ(Key.KeyType, Case.ExpectedType) << Case.Location.X;
		EXPECT_EQ(Key.SubObject1, Case.ExpectedFirst) << Case.Location.X;
		// A point key names a single node, so the second object and its index must be cleared,
		// also when B has moved into first place.
		if (Case.ExpectedType == EBFSelectionKeyType::Point)
		{
			EXPECT_EQ(Key.SubObject2, nullptr);
			EXPECT_EQ(Key.SubObjIndex2, -1);
		}
	}
}
}

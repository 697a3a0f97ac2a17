// The tools manager's snap registry: per owner no two parallel segments and no two points within
// 0.002, the snap and unsnap events (seeing the registry before an add), updates that follow the
// candidates, clearing, the indicator events and the plumb-bob overlays.
#include "SnapTestObjects.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Enums/BFOverlayType.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Drives the tools manager's registry of snapped segments and points and compares the events it
// broadcasts as exact sequences. The constructor subscribes to the global events and writes each
// one to Log as text, so the order across different events can be checked. Tests either add and
// remove elements directly or pass a whole state to SetAppSnapState, which brings registry,
// indicator and overlays in line with it. Log keeps growing through a test, so it is cleared
// before each step whose events are to be seen alone.
class SnapRegistry : public FBFModelTestFixture
{
protected:
	SnapRegistry()
	{
		A = MakeRegistered<USnapScriptedObject>(Project());
		B = MakeRegistered<USnapScriptedObject>(Project());
		Tools()->OnSnappedToLineSegmentGlobal.AddLambda([this](FBFSnappableLineSegment S) { Log.push_back("snap line " + Describe(S)); });
		Tools()->OnUnsnappedFromLineSegmentGlobal.AddLambda([this](FBFSnappableLineSegment S) { Log.push_back("unsnap line " + Describe(S)); });
		Tools()->OnSnappedToPointGlobal.AddLambda([this](FBFSnappablePoint P) { Log.push_back("snap point " + Describe(P)); });
		Tools()->OnUnsnappedFromPointGlobal.AddLambda([this](FBFSnappablePoint P) { Log.push_back("unsnap point " + Describe(P)); });
		Tools()->OnRemoveSnapWidget.AddLambda([this]() { Log.push_back("remove widget"); });
		// Only the kind and the whole part of the screen X are logged; the other arguments have no
		// part in the comparison.
		Tools()->OnDisplaySnapWidget.AddLambda([this](FVector, FVector2D Screen, FVector2D, EBFSnappablePointType Kind, std::optional<FText>) {
			Log.push_back("display widget " + std::to_string(static_cast<int>(Kind)) + " at " + std::to_string(static_cast<int>(Screen.X)));
		});
	}

	UBFToolsManagerComponent* Tools() const { return Controller()->ToolsManager; }

	// The whole part of X serves as the element's tag, so tests give their elements different X
	// values. The owner is only compared, not followed, which lets the text still say A after A
	// has been collected.
	std::string Describe(const FBFSnappableObject& Object) const
	{
		const std::string Owner = Object.Key.MainObject == A ? "A" : Object.Key.MainObject == B ? "B" : "?";
		return Owner + "(" + std::to_string(static_cast<int>(Object.Location.X)) + ")";
	}

	// A segment of the owner along the direction, located at X.
	FBFSnappableLineSegment Segment(USnapScriptedObject* Owner, const FVector2D& Direction, double X) const
	{
		// Location carries the tag that Describe prints, while Start and End give the direction
		// for the parallel test.
		FBFSnappableLineSegment S;
		S.Key.MainObject = Owner;
		S.Start = FVector2D(X, 0.0);
		S.End = S.Start + Direction;
		S.Location = FVector2D(X, 0.0);
		return S;
	}
	FBFSnappablePoint Point(USnapScriptedObject* Owner, const FVector2D& Location) const
	{
		FBFSnappablePoint P;
		P.Key.MainObject = Owner;
		P.Location = Location;
		return P;
	}

	// Reads the registry at the moment of the call, so a listener can use it in the middle of a
	// broadcast. The result of GetActiveSnaps can be ignored, because an empty registry simply
	// counts as 0.
	size_t NumRegistered() const
	{
		std::vector<FBFSnappableLineSegment> Segments;
		std::vector<FBFSnappablePoint> Points;
		Tools()->GetActiveSnaps(Segments, Points);
		return Segments.size() + Points.size();
	}

	USnapScriptedObject* A = nullptr;
	USnapScriptedObject* B = nullptr;
	std::vector<std::string> Log;
};
}

TEST_F(SnapRegistry, ASegmentParallelToOneOfItsOwnerIsRefusedHoweverFarAndAddedForAnotherOwner)
{
	ASSERT_TRUE(Tools()->AddLineSnap(A, Segment(A, FVector2D(10, 0), 0)));
	Log.clear();
	// The same direction, the opposite one, and one that is off by 1.7 in 100, about 0.97 degrees.
	// The segment accepted further down is about 1.15 degrees off, so the limit lies between the
	// two.
	for (const FVector2D& Direction : {FVector2D(10, 0), FVector2D(-3, 0), FVector2D(100, 1.7)})
	{
		EXPECT_FALSE(Tools()->AddLineSnap(A, Segment(A, Direction, 90000))) << Direction.X << ", " << Direction.Y;
	}
	EXPECT_TRUE(Log.empty()) << "a refused segment broadcasts nothing";
	EXPECT_TRUE(Tools()->AddLineSnap(A, Segment(A, FVector2D(100, 2.0), 5))) << "about 1.15 degrees off";
	// This runs parallel to A's first segment and starts at the same place, but the comparison
	// stays within one owner.
	EXPECT_TRUE(Tools()->AddLineSnap(B, Segment(B, FVector2D(10, 0), 0)));
	EXPECT_EQ(Log, (std::vector<std::string>{"snap line A(5)", "snap line B(0)"}));
	// The direction is not parallel to anything registered for A, so the missing owner is the only
	// ground for refusal.
	EXPECT_FALSE(Tools()->AddLineSnap(nullptr, Segment(A, FVector2D(0, 1), 0))) << "no owner, nothing";
}

TEST_F(SnapRegistry, PointsWithin0002AreOneAndListenersSeeTheRegistryBeforeTheAdd)
{
	std::vector<size_t> SeenByOwnerEvent;
	std::vector<size_t> SeenByGlobalEvent;
	A->OnSnappedToLineSegment.AddLambda([&](const FBFSnappableLineSegment&) { SeenByOwnerEvent.push_back(NumRegistered()); });
	Tools()->OnSnappedToLineSegmentGlobal.AddLambda([&](FBFSnappableLineSegment) { SeenByGlobalEvent.push_back(NumRegistered()); });

	ASSERT_TRUE(Tools()->AddPointSnap(A, Point(A, FVector2D(0, 0))));
	// A distance of exactly 0.002 still counts as the same point; 0.0021 in the next line does
	// not.
	EXPECT_FALSE(Tools()->AddPointSnap(A, Point(A, FVector2D(0.002, 0))));
	EXPECT_TRUE(Tools()->AddPointSnap(A, Point(A, FVector2D(0, 0.0021))));
	EXPECT_TRUE(Tools()->AddPointSnap(B, Point(B, FVector2D(0, 0))));
	EXPECT_EQ(NumRegistered(), 3u);

	ASSERT_TRUE(Tools()->AddLineSnap(A, Segment(A, FVector2D(0, 1), 0)));
	// Both listeners count the three points only; the segment is registered after the events,
	// which brings the number to 4. A listener that needs the new element must take it from its
	// argument.
	EXPECT_EQ(SeenByOwnerEvent, std::vector<size_t>{3u});
	EXPECT_EQ(SeenByGlobalEvent, std::vector<size_t>{3u});
	EXPECT_EQ(NumRegistered(), 4u);
}

TEST_F(SnapRegistry, UpdatesFollowTheCandidates)
{
	FBFAppSnapState State;
	State.bValid = true;
	// A's directions are all different, so none is refused as parallel. B's first direction
	// repeats one of A's, which is allowed for another owner.
	State.Segments = {Segment(A, FVector2D(1, 0), 1), Segment(A, FVector2D(0, 1), 2), Segment(A, FVector2D(1, 1), 3), Segment(B, FVector2D(1, 0), 4)};
	State.Points = {Point(A, FVector2D(7, 0))};
	Tools()->SetAppSnapState(State);
	// Segments are handled before points. The state has no kind, so the indicator is removed at
	// the end even though the state is valid.
	EXPECT_EQ(Log, (std::vector<std::string>{"snap line A(1)", "snap line A(2)", "snap line A(3)", "snap line B(4)", "snap point A(7)", "remove widget"}));

	Log.clear();
	Tools()->SetAppSnapState(State);
	EXPECT_EQ(Log, std::vector<std::string>{"remove widget"}) << "the same candidates: no snap or unsnap event";

	// Two of A's three segments go, B drops out: exactly those unsnap, B's entry goes.
	Log.clear();
	State.Segments = {Segment(A, FVector2D(0, 1), 2)};
	Tools()->SetAppSnapState(State);
	// A(2) and the point A(7) are still among the candidates, so they stay registered without a
	// new event.
	EXPECT_EQ(Log, (std::vector<std::string>{"unsnap line A(1)", "unsnap line A(3)", "unsnap line B(4)", "remove widget"}));
	std::vector<FBFSnappableLineSegment> Segments;
	std::vector<FBFSnappablePoint> Points;
	ASSERT_TRUE(Tools()->GetActiveSnaps(Segments, Points));
	ASSERT_EQ(Segments.size(), 1u);
	EXPECT_EQ(Segments[0].Key.MainObject, A);
	EXPECT_EQ(Points.size(), 1u);

	// No candidates: the segments unsnap, then the points, through the two updates; the valid
	// state without a kind only hides the indicator.
	Log.clear();
	State.Segments.clear();
	State.Points.clear();
	Tools()->SetAppSnapState(State);
	EXPECT_EQ(Log, (std::vector<std::string>{"unsnap line A(2)", "unsnap point A(7)", "remove widget"}));
	EXPECT_FALSE(Tools()->GetActiveSnaps(Segments, Points)) << "an empty registry";
}

TEST_F(SnapRegistry, AnInvalidStateClearsPointsBeforeSegmentsAndAKindShowsTheIndicator)
{
	FBFAppSnapState State;
	State.bValid = true;
	State.SnapType = EBFSnappablePointType::Midpoint;
	State.ScreenPosition = FVector2D(120, 80);
	State.Segments = {Segment(A, FVector2D(1, 0), 1)};
	State.Points = {Point(B, FVector2D(5, 0))};
	State.PlumbBobLines = {{FVector(1, 2, 0), FVector(1, 2, 300)}};
	State.ExtendedPlumbBobLines = {{FVector(1, 2, 600), FVector(1, 2, 300)}, {FVector(1, 2, 0), FVector(1, 2, -300)}};
	Tools()->SetAppSnapState(State);
	// 3 is the numeric value of Midpoint and 120 the X of ScreenPosition. The indicator comes
	// last, after the registry events.
	EXPECT_EQ(Log.back(), "display widget 3 at 120");
	EXPECT_EQ(Tools()->Overlays.GetLines(EBFOverlayType::PlumbBob), State.PlumbBobLines);
	EXPECT_EQ(Tools()->Overlays.GetLines(EBFOverlayType::ExtendedPlumbBob), State.ExtendedPlumbBobLines);

	// The invalid state's candidates still register first; then everything is cleared.
	Log.clear();
	FBFAppSnapState Invalid;
	Invalid.Points = {Point(A, FVector2D(9, 0))};
	Tools()->SetAppSnapState(Invalid);
	// A(1) goes because the invalid state brings no segments. A(9) is both snapped and unsnapped
	// within this one call, so a listener can receive such a pair with nothing left registered
	// afterwards.
	EXPECT_EQ(Log, (std::vector<std::string>{"unsnap line A(1)", "snap point A(9)", "unsnap point B(5)", "unsnap point A(9)", "remove widget"}));
	std::vector<FBFSnappableLineSegment> Segments;
	std::vector<FBFSnappablePoint> Points;
	EXPECT_FALSE(Tools()->GetActiveSnaps(Segments, Points));
	EXPECT_TRUE(Tools()->Overlays.GetLines(EBFOverlayType::PlumbBob).empty());
}

// A line deleted under the cursor is collected while the registry still holds its snaps: the next
// update drops them, unsnapping each globally, before it looks at any candidate.
TEST_F(SnapRegistry, AnOwnerCollectedWhileSnappedToIsDroppedWithoutBeingTouched)
{
	FBFAppSnapState State;
	State.bValid = true;
	State.Segments = {Segment(A, FVector2D(1, 0), 1), Segment(B, FVector2D(1, 0), 4)};
	State.Points = {Point(A, FVector2D(7, 0))};
	Tools()->SetAppSnapState(State);
	// Only A goes: B is held as the root set holds it.
	B->AddToRoot();
	// From here on A may only be compared, not dereferenced, since the collection frees it. The
	// registry still holds its segment and its point.
	A->MarkAsGarbage();
	CollectGarbage();
	// The root set was needed only for the collection; leaving B there would keep it alive beyond
	// the test.
	B->RemoveFromRoot();

	Log.clear();
	// B(4) is already registered and gives no event; only B(5) and the point B(8) are new.
	State.Segments = {Segment(B, FVector2D(1, 0), 4), Segment(B, FVector2D(0, 1), 5)};
	State.Points = {Point(B, FVector2D(8, 0))};
	Tools()->SetAppSnapState(State);
	// The collected owner's entries go first, and its points before its segments, the reverse of
	// an ordinary update. Only then are the new candidates snapped.
	EXPECT_EQ(Log, (std::vector<std::string>{"unsnap point A(7)", "unsnap line A(1)", "snap line B(5)", "snap point B(8)", "remove widget"}));
	std::vector<FBFSnappableLineSegment> Segments;
	std::vector<FBFSnappablePoint> Points;
	ASSERT_TRUE(Tools()->GetActiveSnaps(Segments, Points));
	EXPECT_EQ(Segments.size(), 2u);
	EXPECT_EQ(Points.size(), 1u);
}

TEST_F(SnapRegistry, RemovingUnregisteredElementsStillUnsnapsThem)
{
	// Nothing was added before, so the removal does not check the registry before it broadcasts.
	// Listeners may therefore get an unsnap without an earlier snap.
	Tools()->RemoveLineSnap(A, {Segment(A, FVector2D(1, 0), 1)});
	Tools()->RemovePointSnap(B, {Point(B, FVector2D(2, 0))});
	// Without an owner the call broadcasts nothing, although the point itself names B.
	Tools()->RemovePointSnap(nullptr, {Point(B, FVector2D(3, 0))});
	EXPECT_EQ(Log, (std::vector<std::string>{"unsnap line A(1)", "unsnap point B(2)"}));
}

TEST(SnappableObject, EqualsComparesObjectsFocusLocationAndPlane)
{
	FBFSnappableObject A;
	A.Location = FVector2D(1, 1);
	A.Plane = FPlane(0, 0, 1, 300);
	A.DistanceSquared = 4.0f;
	FBFSnappableObject B = A;
	// 0.7 * 0.7 twice makes 0.98, just under the limit of 1. The next location is exactly 1 away
	// and no longer equal, so the limit itself is excluded.
	B.Location = FVector2D(1.7, 1.7);
	B.DistanceSquared = 99.0f;
	EXPECT_TRUE(A.Equals(B)) << "0.98 squared apart, distance not compared";
	B.Location = FVector2D(2, 1);
	EXPECT_FALSE(A.Equals(B)) << "1 squared apart";
	B = A;
	// The plane is compared without tolerance, unlike the location: a ten-millionth is enough to
	// make the objects different.
	B.Plane.W = 300.0000001;
	EXPECT_FALSE(A.Equals(B));
	// Copying A again before each change makes sure that only one field differs, so each result
	// speaks for that field alone.
	B = A;
	B.bOutOfFocus = true;
	EXPECT_FALSE(A.Equals(B));
	B = A;
	B.Key.SubObjIndex2 = 3;
	EXPECT_FALSE(A.Equals(B));
}

/*
 * Drives the selection store of a tools manager through its public operations and checks two
 * results: the state kept for a key and the notices sent to listeners. The fixture subscribes to
 * three events and appends a word to Heard for each one, so a test can compare the kind, number
 * and order of notices. Driver keys and product keys have separate state maps and separate change
 * events, but share the "any" notice. Where notices are checked, Heard is cleared after the setup
 * steps, since it otherwise keeps growing. An FBFEventContext in scope holds the deferred notices
 * back until it closes.
 */
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
using enum EBFSelectionState;

class SelectionData : public FBFModelTestFixture
{
protected:
	SelectionData()
	{
		// The body runs after the members below are initialised, so the listeners can write to
		// Heard and LastChanges from the first operation on. LastChanges keeps just the latest
		// batch, while Heard keeps the history.
		Selection()->OnSelectionStateChanged.AddLambda([this](const std::vector<FBFSelectionKeyStateChange>& Changes) {
			Heard.push_back("changed:" + std::to_string(Changes.size()));
			LastChanges = Changes;
		});
		Selection()->OnAnySelectionStateChanged.AddLambda([this] { Heard.push_back("any"); });
		Selection()->OnSelectionProductStateChanged.AddLambda([this] { Heard.push_back("products"); });
	}

	UBFSelectionData* Selection() const { return Controller()->ToolsManager->SelectionData; }

	// Keys made here share Node as first sub-object and index 0, so they differ by main object and
	// containers alone. Tests that ignore Node or remove it rely on this, because it hits several
	// keys at once.
	FBFSelectionKey MakeKey(UBFBaseDataObject* Main, std::vector<UObject*> Parents = {}) const
	{
		FBFSelectionKey Key;
		Key.MainObject = Main;
		Key.SubObject1 = Node;
		Key.SubObjIndex1 = 0;
		Key.KeyType = EBFSelectionKeyType::Point;
		Key.ParentHierarchy.assign(Parents.begin(), Parents.end());
		return Key;
	}

	// The key's state; none when it has no entry.
	std::optional<EBFSelectionState> StateOf(const FBFSelectionKey& Key) const
	{
		// Find gives a pointer to the stored entry or null, so "no entry" stays distinct from an
		// entry that holds Unselected.
		const FBFSelectionDriverState* Entry = Selection()->GetDriverStates().Find(Key);
		return Entry != nullptr ? std::optional(Entry->State) : std::nullopt;
	}

	// Puts the key into the state through the operations themselves.
	void Prepare(const FBFSelectionKey& Key, std::optional<EBFSelectionState> State)
	{
		// An empty optional equals none of these enumerators, so Absent falls through both
		// branches and leaves the key without an entry. HoveredAndSelected takes both: the add
		// gives Selected, then the hover raises it to HoveredAndSelected.
		if (State == Selected || State == HoveredAndSelected)
		{
			Selection()->AddSelectedDriverObject(Key, /*bWithExtendedKeys=*/false);
		}
		if (State == Hovered || State == HoveredAndSelected)
		{
			Selection()->SetHoveredObject(Key);
		}
		// A failed ASSERT returns from this helper alone, not from the calling test. The clear
		// that follows drops the notices of the setup, so Heard starts empty for the step under
		// test.
		ASSERT_EQ(StateOf(Key), State);
		Heard.clear();
	}

	// These initialisers call Project(), which works because the base fixture is complete before
	// the members of this class are built. All four are plain data objects, whatever their names
	// suggest, so a test may use Level as a main object or as a container.
	UBFBaseDataObject* Polyline = MakeRegistered<UBFBaseDataObject>(Project());
	UBFBaseDataObject* OtherPolyline = MakeRegistered<UBFBaseDataObject>(Project());
	UBFBaseDataObject* Node = MakeRegistered<UBFBaseDataObject>(Project());
	UBFBaseDataObject* Level = MakeRegistered<UBFBaseDataObject>(Project());
	std::vector<std::string> Heard;
	std::vector<FBFSelectionKeyStateChange> LastChanges;
};

// Runs 8 operations from 4 starting states, 32 cells in all. Each cell resets the store, brings
// Key to its start, runs the operation and compares the resulting state.
TEST_F(SelectionData, EveryOperationMovesEveryStateAsTheTableSays)
{
	using FState = std::optional<EBFSelectionState>;
	constexpr FState Absent = std::nullopt;
	struct FColumn
	{
		const char* Name;
		// Takes both keys so that a column can act on Key itself or on Other. The second kind
		// shows what happens to a key the call does not mention.
		std::function<void(UBFSelectionData&, const FBFSelectionKey& Key, const FBFSelectionKey& Other)> Run;
		// From absent, Hovered, Selected, HoveredAndSelected.
		FState Expected[4];
	};
	// Read a row as the result for each start in the order of Starts. For RemoveSelectedObject,
	// HoveredAndSelected ends as Hovered, yet a merely Hovered key loses its entry altogether.
	// ClearDriverSelection differs in that cell: it leaves a Hovered key alone. SetObjectsSelected
	// drops hover too, so a listed key ends as plain Selected from any start.
	const FColumn Columns[] = {
		{"AddSelectedDriverObject", [](UBFSelectionData& S, const FBFSelectionKey& K, const FBFSelectionKey&) { S.AddSelectedDriverObject(K, true); },
			{Selected, HoveredAndSelected, Selected, HoveredAndSelected}},
		{"SetObjectsSelected listed", [](UBFSelectionData& S, const FBFSelectionKey& K, const FBFSelectionKey&) { S.SetObjectsSelected({K}); },
			{Selected, Selected, Selected, Selected}},
		{"SetObjectsSelected not listed", [](UBFSelectionData& S, const FBFSelectionKey&, const FBFSelectionKey& O) { S.SetObjectsSelected({O}); },
			{Absent, Absent, Absent, Absent}},
		{"RemoveSelectedObject", [](UBFSelectionData& S, const FBFSelectionKey& K, const FBFSelectionKey&) { S.RemoveSelectedObject(K); },
			{Absent, Absent, Absent, Hovered}},
		{"ClearDriverSelection", [](UBFSelectionData& S, const FBFSelectionKey&, const FBFSelectionKey&) { S.ClearDriverSelection(); },
			{Absent, Hovered, Absent, Hovered}},
		{"SetHoveredObject this key", [](UBFSelectionData& S, const FBFSelectionKey& K, const FBFSelectionKey&) { S.SetHoveredObject(K); },
			{Hovered, Hovered, HoveredAndSelected, HoveredAndSelected}},
		{"SetHoveredObject other key", [](UBFSelectionData& S, const FBFSelectionKey&, const FBFSelectionKey& O) { S.SetHoveredObject(O); },
			{Absent, Absent, Selected, Selected}},
		{"ClearHoveredObjects", [](UBFSelectionData& S, const FBFSelectionKey&, const FBFSelectionKey&) { S.ClearHoveredObjects(); },
			{Absent, Absent, Selected, Selected}},
	};
	// The order must match the four Expected values of a column, since Row indexes both arrays.
	const FState Starts[] = {Absent, Hovered, Selected, HoveredAndSelected};
	const FBFSelectionKey Key = MakeKey(Polyline);
	const FBFSelectionKey Other = MakeKey(OtherPolyline);
	for (const FColumn& Column : Columns)
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			// An empty list removes the entries left by the previous cell, hovered ones and Other
			// included. Without it a start of Absent would find the old entry and the check in
			// Prepare would fail.
			Selection()->SetObjectsSelected({});
			Prepare(Key, Starts[Row]);
			Column.Run(*Selection(), Key, Other);
			EXPECT_EQ(StateOf(Key), Column.Expected[Row]) << Column.Name << " from row " << Row;
			// Looks at the whole map, so Other is covered as well. Being unselected is expressed
			// by having no entry; the value Unselected appears in change records but is not
			// stored.
			for (const auto& [Stored, Entry] : Selection()->GetDriverStates())
			{
				EXPECT_NE(Entry.State, Unselected) << Column.Name << ": no entry stays unselected";
			}
		}
	}
}

// The return value and the notices go together: a call that changes nothing returns false and
// tells nobody. The event objects also carry the name of the operation that last announced through
// them.
TEST_F(SelectionData, AddAnswersWhetherAnythingChangedAndAnnouncesUnderItsName)
{
	const FBFSelectionKey Key = MakeKey(Polyline);
	EXPECT_TRUE(Selection()->AddSelectedDriverObject(Key, true));
	EXPECT_EQ(Heard, (std::vector<std::string>{"any", "changed:1"})) << "without a context the deferred notice runs first";
	EXPECT_EQ(Selection()->OnAnySelectionStateChanged.GetName(), "UBFSelectionData::AddSelectedDriverObject::OnAnySelectionStateChanged");
	EXPECT_EQ(Selection()->OnSelectionStateChanged.GetName(), "UBFSelectionData::AddSelectedDriverObject::OnSelectionStateChanged");
	ASSERT_EQ(LastChanges.size(), 1u);
	EXPECT_EQ(LastChanges[0].PreviousState, Unselected);
	EXPECT_EQ(LastChanges[0].NewState, Selected);
	Heard.clear();
	// The key is already Selected, so the state stays the same and neither notice is sent.
	EXPECT_FALSE(Selection()->AddSelectedDriverObject(Key, true));
	EXPECT_TRUE(Heard.empty());

	// Ignoring an object acts as a filter on later adds: the key is refused before it gets an
	// entry. An empty list likewise counts as no change.
	Selection()->AddIgnoredObject(OtherPolyline);
	EXPECT_FALSE(Selection()->AddSelectedDriverObject(MakeKey(OtherPolyline), true)) << "an ignored main object is filtered out";
	EXPECT_TRUE(Heard.empty());
	EXPECT_EQ(Selection()->AddSelectedDriverObjects({}), false);
}

// The state changes are told at once, even inside a context, but the "any" notice is held back and
// merged. Three operations therefore give three "changed:1" and one "any", which arrives when
// Context is destroyed at the closing brace.
TEST_F(SelectionData, InsideAContextEachOperationTellsItsChangesAndTheAnyNoticeComesOnceAtTheEnd)
{
	{
		FBFEventContext Context("UBFTool Mouse Move Trace");
		Selection()->AddSelectedDriverObject(MakeKey(Polyline), false);
		Selection()->SetHoveredObject(MakeKey(OtherPolyline));
		Selection()->ClearHoveredObjects();
		EXPECT_EQ(Heard, (std::vector<std::string>{"changed:1", "changed:1", "changed:1"}));
	}
	EXPECT_EQ(Heard, (std::vector<std::string>{"changed:1", "changed:1", "changed:1", "any"}));
}

TEST_F(SelectionData, SetObjectsSelectedReplacesTheSelectionAndTellsOnlyChanges)
{
	const FBFSelectionKey First = MakeKey(Polyline);
	const FBFSelectionKey Second = MakeKey(OtherPolyline);
	Selection()->SetObjectsSelected({First, Second});
	EXPECT_EQ(Heard, (std::vector<std::string>{"any", "changed:2"}));
	Heard.clear();
	// The same list again leaves both keys Selected, so no change is collected and no notice goes
	// out.
	Selection()->SetObjectsSelected({First, Second});
	EXPECT_TRUE(Heard.empty()) << "the keys already selected, nothing hovered: nothing to tell";

	const FBFSelectionKey HoveredOnly = MakeKey(Level);
	Selection()->SetHoveredObject(HoveredOnly);
	Heard.clear();
	// Three entries exist here: First and Second are Selected and HoveredOnly is Hovered.
	// Replacing them with an empty list removes all three, hence "changed:3".
	Selection()->SetObjectsSelected({});
	EXPECT_EQ(Heard, (std::vector<std::string>{"any", "changed:3"})) << "one change per removed entry, the hovered one included";
	EXPECT_EQ(Selection()->GetDriverStates().Num(), 0);

	Selection()->SetHoveredObject(First);
	Selection()->SetObjectsSelected({First});
	EXPECT_EQ(StateOf(First), Selected) << "a hovered key loses its hover";
}

// The driver map compares containers as well, which is stricter than a plain TSet of these keys,
// where two keys that differ in ParentHierarchy are one element. The same element seen through
// another container therefore has its own state.
TEST_F(SelectionData, AnEntryIsKeyedByItsObjectsIndicesAndContainersOnly)
{
	const FBFSelectionKey Key = MakeKey(Polyline, {Level});
	Selection()->AddSelectedDriverObject(Key, false);
	FBFSelectionKey Variant = Key;
	Variant.KeyType = EBFSelectionKeyType::LineSegment;
	Variant.Elevation = 120.0f;
	Variant.bIsExtendedKey = true;
	EXPECT_TRUE(Selection()->ContainsKey(Variant)) << "type, elevation and extended flag take no part";
	EXPECT_FALSE(Selection()->ContainsKey(MakeKey(Polyline, {Project()}))) << "another container";
	EXPECT_FALSE(Selection()->ContainsKey(MakeKey(Polyline))) << "no containers";
	EXPECT_FALSE(Selection()->ContainsKey(MakeKey(Polyline, {Level, Project()}))) << "a longer hierarchy";

	// Variant matches the entry stored under Key, so the hover updates that entry instead of
	// adding a second one. The stored key is overwritten too, which is how its type becomes
	// LineSegment.
	Selection()->SetHoveredObject(Variant);
	const FBFSelectionKey& Stored = Selection()->GetDriverStates().begin()->Key;
	EXPECT_EQ(Stored.KeyType, EBFSelectionKeyType::LineSegment) << "a write stores the caller's key";
	EXPECT_EQ(Selection()->GetDriverStates().Num(), 1);
}

// Elevation takes no part in finding the entry, but a hover at a new elevation still has to reach
// the listeners. It is told as two steps, each with its own pair of notices.
TEST_F(SelectionData, RehoveringAtAnotherElevationEndsTheHoverFirst)
{
	FBFSelectionKey Key = MakeKey(Polyline);
	Selection()->SetHoveredObject(Key);
	Heard.clear();
	Selection()->SetHoveredObject(Key);
	EXPECT_TRUE(Heard.empty()) << "same state, same elevation";
	Key.Elevation = 300.0f;
	Selection()->SetHoveredObject(Key);
	// The last record reads Hovered to Hovered, not Unselected to Hovered, although the hover was
	// ended in between. A listener must not drop a record because its two states are equal.
	EXPECT_EQ(Heard, (std::vector<std::string>{"any", "changed:1", "any", "changed:1"}));
	ASSERT_EQ(LastChanges.size(), 1u);
	EXPECT_EQ(LastChanges[0].PreviousState, Hovered);
	EXPECT_EQ(LastChanges[0].NewState, Hovered);
}

TEST_F(SelectionData, RemoveTellsBeforeItAppliesAndAnAbsentKeyStillCounts)
{
	const FBFSelectionKey Key = MakeKey(Polyline);
	Selection()->AddSelectedDriverObject(Key, false);
	std::optional<EBFSelectionState> SeenByListener;
	// Reads the store from within the notice to find out whether the removal has been applied yet.
	// The listener stays registered and runs again at the second removal, while the captured
	// locals are still alive.
	Selection()->OnSelectionStateChanged.AddLambda([&](const std::vector<FBFSelectionKeyStateChange>&) { SeenByListener = StateOf(Key); });
	Selection()->RemoveSelectedObject(Key);
	EXPECT_EQ(SeenByListener, Selected) << "listeners still see the old state";
	EXPECT_EQ(StateOf(Key), std::nullopt);

	Heard.clear();
	// This key has no entry, yet the call still sends one record, from Unselected to Unselected.
	// Adding differs: an add without effect is silent.
	Selection()->RemoveSelectedObject(MakeKey(OtherPolyline));
	EXPECT_EQ(Heard, (std::vector<std::string>{"any", "changed:1"}));
	EXPECT_EQ(LastChanges[0].PreviousState, Unselected);
	EXPECT_EQ(LastChanges[0].NewState, Unselected);
}

// Each entry is sent with its current state as both previous and new state, in the order the
// entries were added. An empty store still sends both notices, with a list of length 0.
TEST_F(SelectionData, RebroadcastTellsEveryEntryAndAnEmptySelectionToo)
{
	Selection()->RebroadcastSelectionState();
	EXPECT_EQ(Heard, (std::vector<std::string>{"any", "changed:0"}));
	Selection()->AddSelectedDriverObject(MakeKey(Polyline), false);
	Selection()->SetHoveredObject(MakeKey(OtherPolyline));
	Heard.clear();
	Selection()->RebroadcastSelectionState();
	ASSERT_EQ(LastChanges.size(), 2u);
	EXPECT_EQ(LastChanges[0].PreviousState, Selected);
	EXPECT_EQ(LastChanges[0].NewState, Selected);
	EXPECT_EQ(LastChanges[1].NewState, Hovered);
}

// Level occurs just in the containers of the first key, so removing it takes the count from 2 to
// 1. Node is a sub-object of the remaining key, and removing it brings the count to 0.
TEST_F(SelectionData, RemoveKeysReferencingFindsObjectsAndContainers)
{
	Selection()->AddSelectedDriverObject(MakeKey(Polyline, {Level}), false);
	Selection()->AddSelectedDriverObject(MakeKey(OtherPolyline), false);
	Selection()->RemoveKeysReferencing(Level);
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 1);
	Selection()->RemoveKeysReferencing(Node);
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 0);
}

// The steps build on one another, so their order matters. First is hovered throughout the first
// three clicks, and Second is the other selected key that an exclusive click may or may not drop.
TEST_F(SelectionData, ClickSelectionFollowsTheMode)
{
	const FBFSelectionKey First = MakeKey(Polyline);
	const FBFSelectionKey Second = MakeKey(OtherPolyline);
	Selection()->SetObjectsSelected({First, Second});
	Selection()->SetHoveredObject(First);
	Selection()->SelectHoveredObject(EBFSelectionMode::Exclusive);
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 2) << "the hovered key is selected: the multiple selection stays";
	// Toggle takes the selection off First but keeps its hover. That makes First hovered and
	// unselected, the case in which the next exclusive click does replace the selection and drops
	// Second.
	Selection()->SelectHoveredObject(EBFSelectionMode::Toggle);
	EXPECT_EQ(StateOf(First), Hovered);
	Selection()->SelectHoveredObject(EBFSelectionMode::Exclusive);
	EXPECT_EQ(Selection()->GetSelectedKeys().size(), 1u);
	// Unlike SetObjectsSelected, an exclusive click keeps the hover on the key it selects.
	EXPECT_EQ(StateOf(First), HoveredAndSelected);
	Selection()->ClearHoveredObjects();
	Selection()->SelectHoveredObject(EBFSelectionMode::Additive);
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 1) << "nothing hovered: additive does nothing";
	Selection()->SelectHoveredObject(EBFSelectionMode::Exclusive);
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 0) << "nothing hovered: exclusive clears";
	// Set before the hover, so the pair of calls runs suspended. The count of 0 shows that
	// together they select nothing, not which of the two holds back.
	Selection()->bHoverSuspended = true;
	Selection()->SetHoveredObject(Second);
	Selection()->SelectHoveredObject(EBFSelectionMode::Additive);
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 0) << "suspended";
}

// Products follow the same four states as driver keys, but their notices come in the other order:
// "products" first, then "any". The two keys share their second id, so the first id alone tells
// them apart.
TEST_F(SelectionData, ProductStatesFollowTheirOwnOperations)
{
	const FBFProductInstanceKey A{FGuid(1, 0, 0, 0), FGuid(9, 0, 0, 0)};
	const FBFProductInstanceKey B{FGuid(2, 0, 0, 0), FGuid(9, 0, 0, 0)};
	EXPECT_TRUE(Selection()->AddSelectedProductObject(A));
	EXPECT_EQ(Heard, (std::vector<std::string>{"products", "any"}));
	EXPECT_EQ(Selection()->OnSelectionProductStateChanged.GetName(), "UBFSelectionData::AddSelectedProductObject::OnSelectionProductStateChanged");
	EXPECT_FALSE(Selection()->AddSelectedProductObject(A));
	// A is already selected, so it becomes HoveredAndSelected. GetHoveredProductKeys lists the
	// purely Hovered ones and leaves it out, while the count and the first-hovered lookup include
	// it.
	Selection()->SetHoveredProduct(A);
	EXPECT_TRUE(Selection()->GetHoveredProductKeys().IsEmpty()) << "hovered and selected is not listed as hovered";
	EXPECT_EQ(Selection()->GetHoveredProductCount(), 1);
	FBFProductInstanceKey First;
	EXPECT_TRUE(Selection()->GetFirstHoveredProductKey(First));
	EXPECT_EQ(First, A);
	// One product is hovered at a time through this call: A falls back to Selected when B takes
	// the hover.
	Selection()->SetHoveredProduct(B);
	EXPECT_EQ(Selection()->GetProductStates().FindRef(A), Selected);
	EXPECT_EQ(Selection()->GetProductStates().FindRef(B), Hovered);

	Heard.clear();
	// Both maps of keys are empty, so A and B lose their entries without a notice. A listener
	// cannot count on hearing about products dropped this way.
	Selection()->SetProductSelectionKeys({}, {});
	EXPECT_EQ(Selection()->GetProductStates().Num(), 0);
	EXPECT_TRUE(Heard.empty()) << "dropped products that are in neither set do not count as changes";
	// The first set is the selection and the second the hover. A is in both and becomes
	// HoveredAndSelected; B is in the second alone and becomes Hovered.
	Selection()->SetProductSelectionKeys({A}, {A, B});
	EXPECT_EQ(Selection()->GetProductStates().FindRef(A), HoveredAndSelected);
	EXPECT_EQ(Selection()->GetProductStates().FindRef(B), Hovered);
	Heard.clear();
	{
		// Here the product notice is deferred as well, unlike the driver changes, which are told
		// at once inside a context. The first call drops B and leaves A Selected; the second drops
		// A.
		FBFEventContext Context("Products");
		Selection()->ClearHoveredProducts();
		Selection()->ClearProductSelection();
	}
	EXPECT_EQ(Heard, (std::vector<std::string>{"products", "any"})) << "both notices deferred, once each";
	EXPECT_EQ(Selection()->GetProductStates().Num(), 0);
}

// The result counts objects newly ignored, not selected keys: two keys with one common Node give
// 1. A key on Level is then filtered out too, because its first sub-object is that Node.
TEST_F(SelectionData, IgnoringSubObjectsCountsWhatTheFilterGained)
{
	Selection()->AddSelectedDriverObject(MakeKey(Polyline), false);
	Selection()->AddSelectedDriverObject(MakeKey(OtherPolyline), false);
	EXPECT_EQ(Selection()->IgnoreSelectedSubObjects(), 1) << "both keys share their node";
	EXPECT_TRUE(Selection()->IsKeyFilteredOut(MakeKey(Level)));
	Selection()->ResetIgnoredObjects();
	EXPECT_FALSE(Selection()->IsKeyFilteredOut(MakeKey(Level)));
}

TEST_F(SelectionData, TheSnapIndicatorWaitsForAToolAndOptionallyForAnEmptySelection)
{
	EXPECT_TRUE(Selection()->CanShowSnapIndicator());
	Selection()->bSnapOnlyWithoutSelection = true;
	Selection()->AddSelectedDriverObject(MakeKey(Polyline), false);
	EXPECT_FALSE(Selection()->CanShowSnapIndicator());
	// Lifted first, so that the next false can come from bToolIdle alone while a key is still
	// selected.
	Selection()->bSnapOnlyWithoutSelection = false;
	Selection()->bToolIdle = true;
	EXPECT_FALSE(Selection()->CanShowSnapIndicator());
}
}

// The two selected keys have different types and the third key is merely hovered, so a wrong
// result shows as a count other than 2. The order of the returned keys is left open, which is why
// they are searched for.
TEST_F(SelectionData, SelectedKeysInFocusAreTheSelectionOnceInEitherFuseMode)
{
	FBFSelectionKey Point = MakeKey(Polyline);
	FBFSelectionKey Segment = MakeKey(OtherPolyline);
	Segment.KeyType = EBFSelectionKeyType::LineSegment;
	Selection()->SetObjectsSelected({Point, Segment});
	Selection()->SetHoveredObject(MakeKey(Level));
	const FBFVisibilityState Visibility;
	const FBFFocusChain Focus;
	for (const bool bFuse : {false, true})
	{
		Selection()->bFuseMode = bFuse;
		std::vector<FBFSelectionKey> Keys = Selection()->GetSelectedKeysInFocus(Visibility, Focus);
		ASSERT_EQ(Keys.size(), 2u) << "fuse " << bFuse << ": the hovered key is not selected, no key twice";
		EXPECT_NE(std::find(Keys.begin(), Keys.end(), Point), Keys.end());
		EXPECT_NE(std::find(Keys.begin(), Keys.end(), Segment), Keys.end());
	}
}

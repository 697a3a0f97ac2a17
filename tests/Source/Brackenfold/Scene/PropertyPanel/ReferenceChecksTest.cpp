// The reference checks of tools and the clipboard: weak selection keys, data-object keys and the
// clipboard's keys by id, with the remapping after a paste.
#include "PanelTestProject.h"
#include "PanelTestTypes.h"

#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

namespace
{
using ReferenceChecks = PanelTestProject;

TEST_F(ReferenceChecks, AWeakKeyHoldsItsObjectsAndIsValidWhileTheyLive)
{
	UPanelTestKeyPlan* Main = Make<UPanelTestKeyPlan>();
	FBFSelectionKey Key;
	Key.MainObject = Main;
	const FBFWeakSelectionKey Weak(Key);
	EXPECT_TRUE(Weak.bIsKeySet);
	// One entry, since slots of the key that are not set add nothing to the list.
	ASSERT_EQ(Weak.WeakObjectPtrs.size(), 1u);
	EXPECT_EQ(Weak.WeakObjectPtrs[0].Get(), Main);
	EXPECT_TRUE(Weak.IsValid());
	EXPECT_EQ(Weak.Get().MainObject, Main);

	// A set key without objects is valid; an unset one is not.
	EXPECT_TRUE(FBFWeakSelectionKey(FBFSelectionKey()).IsValid());
	EXPECT_FALSE(FBFWeakSelectionKey().IsValid());

	UPanelTestKeyPlan* Sub = Make<UPanelTestKeyPlan>();
	Key.SubObject2 = Sub;
	// A new weak key is needed because the first took its objects when it was made; the later
	// change of Key doesn't reach it.
	const FBFWeakSelectionKey WithSub(Key);
	ASSERT_EQ(WithSub.WeakObjectPtrs.size(), 2u);
	EXPECT_EQ(WithSub.WeakObjectPtrs[1].Get(), Sub);
	Sub->MarkAsGarbage();
	// One dead object is enough to make the whole key invalid, even though the main object lives.
	// The first key never held Sub and stays valid.
	EXPECT_FALSE(WithSub.IsValid());
	EXPECT_TRUE(Weak.IsValid());
}

TEST_F(ReferenceChecks, ADataObjectKeyIsValidWhileItsObjectIsInTheProject)
{
	UPanelTestKeyPlan* Plan = Make<UPanelTestKeyPlan>();
	const FBFDataObjectKey Key(Plan);
	EXPECT_TRUE(Key.IsValid(Project));
	EXPECT_FALSE(FBFDataObjectKey().IsValid(Project));
	EXPECT_FALSE(FBFDataObjectKey(FGuid::NewGuid()).IsValid(Project));
	EXPECT_FALSE(Key.IsValid(nullptr));
	// The key keeps its id, but the validity is worked out at each call, so it follows the
	// object's state.
	Plan->MarkAsGarbage();
	EXPECT_FALSE(Key.IsValid(Project));
}

TEST_F(ReferenceChecks, AClipboardEntryNeedsEachOfItsNonZeroIdsInTheProject)
{
	UPanelTestKeyPlan* Main = Make<UPanelTestKeyPlan>();
	UPanelTestKeyPlan* Second = Make<UPanelTestKeyPlan>();
	const FBFWeakRefSelectionKey MainOnly(EBFSelectionKeyType::Object, Main->GetObjectId(), FGuid(), FGuid());
	EXPECT_TRUE(MainOnly.IsValid(Project));
	// Ids that are not set are skipped, the main one included, so a key with just its last id can
	// be valid.
	EXPECT_TRUE(FBFWeakRefSelectionKey(EBFSelectionKeyType::Object, FGuid(), FGuid(), Second->GetObjectId()).IsValid(Project));
	// A single id that is set but unknown fails the entry, although the main object is found.
	EXPECT_FALSE(FBFWeakRefSelectionKey(EBFSelectionKeyType::Object, Main->GetObjectId(), FGuid::NewGuid(), FGuid()).IsValid(Project));

	// The object is not marked as garbage here; losing its registration alone makes the key
	// invalid.
	Project->UnregisterCreatedObject(Main);
	EXPECT_FALSE(MainOnly.IsValid(Project));
}

TEST(ReferenceRemap, EachIdIsMappedOnItsOwn)
{
	const FGuid Main = FGuid::NewGuid();
	const FGuid One = FGuid::NewGuid();
	const FGuid Two = FGuid::NewGuid();
	FBFWeakRefSelectionKey Key(EBFSelectionKeyType::LineSegment, Main, One, Two);
	// An empty map must leave the ids alone and not clear them.
	Key.RemapGuids({});
	EXPECT_EQ(Key, FBFWeakRefSelectionKey(EBFSelectionKeyType::LineSegment, Main, One, Two));

	const FGuid NewMain = FGuid::NewGuid();
	const FGuid NewTwo = FGuid::NewGuid();
	TMap<FGuid, FGuid> NewIds;
	NewIds.Add(Main, NewMain);
	NewIds.Add(Two, NewTwo);
	// A pair whose old id is not in the key, as a paste of several objects brings along, must
	// change nothing.
	NewIds.Add(FGuid::NewGuid(), FGuid::NewGuid());
	Key.RemapGuids(NewIds);
	EXPECT_EQ(Key.MainObject, NewMain);
	// This id has no entry in the map and stays, while the ones on either side are replaced.
	EXPECT_EQ(Key.SubObjectOne, One);
	EXPECT_EQ(Key.SubObjectTwo, NewTwo);
	EXPECT_EQ(Key.Type, EBFSelectionKeyType::LineSegment);
}
}

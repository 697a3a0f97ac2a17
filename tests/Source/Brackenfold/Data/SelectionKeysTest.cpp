/*
 * Pins down what makes two selection keys equal, how they hash and how their weak forms keep and
 * restore objects. The expected hashes are computed by the small functions below, apart from the
 * code under test, and some are also fixed as literals. Hash and equality must agree, since keys
 * are elements of sets: what equality ignores may not enter the hash, while a hash may leave out
 * what equality compares. The last test covers the filter set that decides which keys are let
 * through.
 */
#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyFilterSet.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "tests/Support/Lookup2.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// The test's own copies of the hashes the keys are defined by.
uint32 Fmix32(uint32 H)
{
	// These are the finishing steps of MurmurHash3. Zero stays zero through all of them, so a null
	// address hashes to 0, which is why the expected values below use a plain 0 for a missing
	// object.
	H ^= H >> 16;
	H *= 0x85ebca6bu;
	H ^= H >> 13;
	H *= 0xc2b2ae35u;
	H ^= H >> 16;
	return H;
}

uint32 Pointer(const void* Address)
{
	// The shift drops the low four bits, so addresses within one 16-byte block hash alike; the
	// cast then keeps the lower 32 bits of the rest.
	return Fmix32(static_cast<uint32>(reinterpret_cast<std::uintptr_t>(Address) >> 4));
}

uint32 Fast(uint32 A, uint32 B)
{
	// The order of the arguments matters: Fast(0, 1) is 0x9e3779ba, but Fast(1, 0) is 0x9e3779f8.
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

struct FKeyObjects
{
	UBFBaseDataObject* Polyline = NewObject<UBFBaseDataObject>();
	UBFBaseDataObject* NodeA = NewObject<UBFBaseDataObject>();
	UBFBaseDataObject* NodeB = NewObject<UBFBaseDataObject>();
};

FBFSelectionKey MakeKey(UBFBaseDataObject* Main, UBFBaseDataObject* Sub1, UBFBaseDataObject* Sub2, int32 Index1, int32 Index2)
{
	FBFSelectionKey Key;
	Key.MainObject = Main;
	Key.SubObject1 = Sub1;
	Key.SubObject2 = Sub2;
	Key.SubObjIndex1 = Index1;
	Key.SubObjIndex2 = Index2;
	return Key;
}

// An unset index is -1, not 0, because 0 is a real position. Objects that are not set appear in
// the JSON as null rather than being left out.
TEST(SelectionKey, DefaultKeyHashesAndWritesAsNulls)
{
	const FBFSelectionKey Key;
	EXPECT_EQ(Key.KeyType, EBFSelectionKeyType::Unknown);
	EXPECT_EQ(Key.SubObjIndex1, -1);
	EXPECT_EQ(Key.SubObjIndex2, -1);
	EXPECT_FALSE(Key.Elevation.has_value());
	// The sub-objects are combined first and the main object is put in front of the result. The
	// literal in the next check also holds the value fixed if the formula and the key should
	// change together.
	EXPECT_EQ(GetTypeHash(Key), Lookup2Combine(0, Lookup2Combine(0, 0)));
	EXPECT_EQ(GetTypeHash(Key), 0xE1501897u);
	EXPECT_EQ(BFJsonUtils::ObjectToString(Key.GetJSONObject()), "{\"MainObject\":null,\"SubObject1\":null,\"SubObject2\":null}");
}

// The hash depends on object addresses, so it differs between runs and has to be computed rather
// than written as a literal. The JSON uses the object ids instead.
TEST(SelectionKey, HashUsesTheObjectsAndJsonNamesThem)
{
	FKeyObjects Objects;
	const FBFSelectionKey Key = MakeKey(Objects.Polyline, Objects.NodeA, nullptr, 0, -1);
	EXPECT_EQ(GetTypeHash(Key), Lookup2Combine(Pointer(Objects.Polyline), Lookup2Combine(Pointer(Objects.NodeA), 0)));
	const std::string Json = BFJsonUtils::ObjectToString(Key.GetJSONObject());
	EXPECT_EQ(Json, "{\"MainObject\":{\"Guid\":\"" + Objects.Polyline->GetObjectId().ToString() +
		"\",\"Type\":\"BFBaseDataObject\",\"FriendlyName\":\"\"},\"SubObject1\":{\"Guid\":\"" +
		Objects.NodeA->GetObjectId().ToString() + "\",\"Type\":\"BFBaseDataObject\",\"FriendlyName\":\"\"},\"SubObject2\":null}");
}

TEST(SelectionKey, KindElevationAndParentsDoNotMakeAnotherElement)
{
	FKeyObjects Objects;
	FBFSelectionKey First = MakeKey(Objects.Polyline, Objects.NodeA, nullptr, 0, -1);
	FBFSelectionKey Second = First;
	Second.KeyType = EBFSelectionKeyType::Point;
	Second.bIsExtendedKey = true;
	Second.Elevation = 300.0f;
	Second.ParentHierarchy.push_back(Objects.NodeB);

	TSet<FBFSelectionKey> Keys;
	Keys.Add(First);
	// Adding an equal key replaces the stored one, so the set keeps a single element with the type
	// and elevation of the later key.
	Keys.Add(Second);
	ASSERT_EQ(Keys.Num(), 1);
	EXPECT_EQ(Keys.begin()->KeyType, EBFSelectionKeyType::Point);
	EXPECT_EQ(Keys.begin()->Elevation, 300.0f);

	// Two segments of one polyline share a hash and stay two elements.
	const FBFSelectionKey Segment01 = MakeKey(Objects.Polyline, Objects.NodeA, Objects.NodeB, 0, 1);
	// The objects are the same and just the indices differ, (0, 1) against (1, 2). Indices take
	// part in equality but not in the hash, so the set has to tell these two apart by comparison.
	const FBFSelectionKey Segment12 = MakeKey(Objects.Polyline, Objects.NodeA, Objects.NodeB, 1, 2);
	EXPECT_EQ(GetTypeHash(Segment01), GetTypeHash(Segment12));
	TSet<FBFSelectionKey> Segments;
	Segments.Add(Segment01);
	Segments.Add(Segment12);
	EXPECT_EQ(Segments.Num(), 2);
}

// The optional elevation and the container list must survive when source and target are the same
// object.
TEST(SelectionKey, SelfAssignmentKeepsElevationAndParents)
{
	FKeyObjects Objects;
	FBFSelectionKey Key = MakeKey(Objects.Polyline, nullptr, nullptr, 2, -1);
	Key.Elevation = 12.5f;
	Key.ParentHierarchy = {Objects.NodeA, Objects.NodeB};
	FBFSelectionKey& Alias = Key;
	Key = Alias;
	EXPECT_EQ(Key.Elevation, 12.5f);
	ASSERT_EQ(Key.ParentHierarchy.size(), 2u);
	EXPECT_EQ(Key.ParentHierarchy[1], Objects.NodeB);

	FBFSelectionKey Other;
	Other.Elevation = 1.0f;
	// Assigning a key without an elevation must also clear the one already there, instead of
	// leaving 1.0 behind.
	Other = MakeKey(Objects.Polyline, nullptr, nullptr, 2, -1);
	EXPECT_FALSE(Other.Elevation.has_value());
}

// The list holds the objects that are set and skips the null first sub-object, so NodeB is at
// position 1. A position in the list does not tell which slot an object came from.
TEST(WeakSelectionKey, HoldsWeakPointersToTheSetObjects)
{
	FKeyObjects Objects;
	const FBFWeakSelectionKey Weak(MakeKey(Objects.Polyline, nullptr, Objects.NodeB, 0, -1));
	EXPECT_TRUE(Weak.bIsKeySet);
	ASSERT_EQ(Weak.WeakObjectPtrs.size(), 2u);
	EXPECT_EQ(Weak.WeakObjectPtrs[0].Get(), Objects.Polyline);
	EXPECT_EQ(Weak.WeakObjectPtrs[1].Get(), Objects.NodeB);
	EXPECT_FALSE(FBFWeakSelectionKey().bIsKeySet);
}

TEST(WeakRefSelectionKey, ZeroIdsHashFromTheChainedSeed)
{
	EXPECT_EQ(GetTypeHash(FGuid()), 0xCFED5815u);
	const FBFWeakRefSelectionKey Key;
	const uint32 Zero = GetTypeHash(FGuid());
	// The seed is all ones, the three ids are chained in one after another, and the result is
	// inverted. Zero ids still add their own nonzero hash.
	EXPECT_EQ(GetTypeHash(Key), ~Fast(Fast(Fast(0xFFFFFFFFu, Zero), Zero), Zero));
	EXPECT_EQ(GetTypeHash(Key), 0x901A55D3u);
}

TEST(WeakRefSelectionKey, TakesIdsFromTheKeyAndResolvesThemBack)
{
	FKeyObjects Objects;
	FBFSelectionKey Key = MakeKey(Objects.Polyline, nullptr, Objects.NodeB, 4, -1);
	Key.KeyType = EBFSelectionKeyType::Point;
	const FBFWeakRefSelectionKey WeakRef(Key);
	// The ids are taken over but no object has been resolved yet, so the flag stays false. The
	// null sub-object is kept as a zero id, which preserves the slots, unlike the list of weak
	// pointers above.
	EXPECT_FALSE(WeakRef.bIsKeySet);
	EXPECT_EQ(WeakRef.MainObject, Objects.Polyline->GetObjectId());
	EXPECT_EQ(WeakRef.SubObjectOne, FGuid());
	EXPECT_EQ(WeakRef.SubObjectTwo, Objects.NodeB->GetObjectId());
	EXPECT_EQ(WeakRef.Type, EBFSelectionKeyType::Point);

	// The polyline is gone: only the node comes back.
	const FBFSelectionKey Resolved = WeakRef.ResolveKey([&Objects](const FGuid& Id) -> UBFBaseDataObject* {
		return Id == Objects.NodeB->GetObjectId() ? Objects.NodeB : nullptr;
	});
	// The indices and the type come back even though the main object does not, so a caller has to
	// check MainObject before using the result. This form returns a key and works on a const weak
	// key.
	EXPECT_EQ(Resolved.MainObject, nullptr);
	EXPECT_EQ(Resolved.SubObject2, Objects.NodeB);
	EXPECT_EQ(Resolved.SubObjIndex1, 4);
	EXPECT_EQ(Resolved.KeyType, EBFSelectionKeyType::Point);

	// Equality follows the hash: the sub-object ids count in order.
	const FGuid A = FGuid::NewGuid();
	const FGuid B = FGuid::NewGuid();
	// Equality compares the ids slot by slot, so swapping A and B gives another key. The type is
	// ignored: Edge and Point with the same ids are equal.
	const FBFWeakRefSelectionKey Ordered(EBFSelectionKeyType::Edge, WeakRef.MainObject, A, B);
	const FBFWeakRefSelectionKey Swapped(EBFSelectionKeyType::Edge, WeakRef.MainObject, B, A);
	EXPECT_FALSE(Ordered == Swapped);
	EXPECT_TRUE(Ordered == FBFWeakRefSelectionKey(EBFSelectionKeyType::Point, WeakRef.MainObject, A, B));
}

TEST(ProductInstanceKey, HashCombinesBothIds)
{
	FBFProductInstanceKey Key{FGuid::NewGuid(), FGuid::NewGuid()};
	EXPECT_EQ(GetTypeHash(Key), Fast(GetTypeHash(Key.InstanceId), GetTypeHash(Key.LevelId)));
	// The same two ids in swapped roles form a different key, in line with the order-dependent
	// hash.
	EXPECT_FALSE(Key == (FBFProductInstanceKey{Key.LevelId, Key.InstanceId}));
}

// The predicate compares the address of the main object, which is captured by value and not read
// through. The name labels the entry and has no part in the match.
FBFSelectionFilterEntry MatchMain(const char* Name, const UBFBaseDataObject* Object)
{
	return {FName(Name), [Object](const FBFSelectionKey& Key) { return Key.MainObject == Object; }};
}

// The checks run in a fixed order: ignored objects, predicates, allow entries, deny entries. A set
// with none of them lets a key through.
TEST(SelectionKeyFilterSet, AppliesIgnoredPredicatesAllowThenDeny)
{
	FKeyObjects Objects;
	const FBFSelectionKey PolylineKey = MakeKey(Objects.Polyline, Objects.NodeA, nullptr, 0, -1);
	const FBFSelectionKey NodeKey = MakeKey(Objects.NodeB, nullptr, nullptr, -1, -1);

	FBFSelectionKeyFilterSet Empty;
	EXPECT_FALSE(Empty.IsFilteredOut(PolylineKey));

	FBFSelectionKeyFilterSet Filters;
	Filters.AllowFilters.Add(MatchMain("Polyline", Objects.Polyline));
	// The same object is both allowed and denied here, so the result shows which list wins.
	Filters.DenyFilters.Add(MatchMain("AlsoPolyline", Objects.Polyline));
	// An allow match passes without asking the deny entries; with allow entries, no match is out.
	EXPECT_FALSE(Filters.IsFilteredOut(PolylineKey));
	EXPECT_TRUE(Filters.IsFilteredOut(NodeKey));

	// Ignored objects beat an allow match, sub-objects included.
	Filters.IgnoredObjects.Add(Objects.NodeA);
	// NodeA is just a sub-object of this key, yet that is enough to reject it although its main
	// object is allowed.
	EXPECT_TRUE(Filters.IsFilteredOut(PolylineKey));
	// Emptied so that the next rejection can come from the predicate alone. The allow entry still
	// matches, which shows that predicates are asked before it.
	Filters.IgnoredObjects.Empty();
	Filters.Predicates.push_back([](const FBFSelectionKey& Key, const FBFSelectionKeyFilterSet&) { return Key.SubObjIndex1 == 0; });
	EXPECT_TRUE(Filters.IsFilteredOut(PolylineKey));

	// Without allow entries a key passes unless a deny entry matches. NodeKey is rejected, and
	// PolylineKey goes through although nothing allows it by name.
	FBFSelectionKeyFilterSet DenyOnly;
	DenyOnly.DenyFilters.Add(MatchMain("Node", Objects.NodeB));
	EXPECT_TRUE(DenyOnly.IsFilteredOut(NodeKey));
	EXPECT_FALSE(DenyOnly.IsFilteredOut(PolylineKey));
}
}

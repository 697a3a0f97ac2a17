// Selection-id keys, the registry that hands the ids out and recycles them, product ids and the
// colour encoding the id buffer uses.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIds.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace
{
	struct FSelectionIdsTest : ::testing::Test
	{
		UBFProjectData* Project = NewObject<UBFProjectData>();

		UBFNodeData* MakeObject()
		{
			UBFNodeData* Object = NewObject<UBFNodeData>(Project);
			Object->RegisterAsNewObject();
			return Object;
		}
	};

	TEST(SelectionIdKey, HashesAndIdentity)
	{
		EXPECT_EQ(GetTypeHashUnorderedPair(3, 5), 118u);
		EXPECT_EQ(GetTypeHashUnorderedPair(5, 3), 118u);
		const uint32 H0 = GetTypeHash(FGuid());
		EXPECT_EQ(H0, 0xCFED5815u);
		EXPECT_EQ(FBFSelectionIdKey().GetHash(false), 0x0524FAEBu) << "J(H0, 24 H0)";
	}

	TEST_F(FSelectionIdsTest, KeysCompareTheirObjectsNotTheirHashes)
	{
		UBFNodeData* Owner = MakeObject();
		UBFNodeData* A = MakeObject();
		UBFNodeData* B = MakeObject();
		UBFNodeData* Main = MakeObject();
		EXPECT_EQ(FBFSelectionIdKey(Owner, A, B, nullptr), FBFSelectionIdKey(Owner, B, A, nullptr)) << "a swapped pair";
		EXPECT_EQ(FBFSelectionIdKey(Owner, A, B, nullptr).GetHash(false), FBFSelectionIdKey(Owner, B, A, nullptr).GetHash(false));
		EXPECT_EQ(FBFSelectionIdKey(Owner, A, B, Main), FBFSelectionIdKey(MakeObject(), A, B, Main)) << "Main matches whatever the owner";
		EXPECT_NE(FBFSelectionIdKey(Owner, A, B, Main).GetHash(false), FBFSelectionIdKey(Owner, A, B, Main).GetHash(true));
		EXPECT_EQ(FBFSelectionIdKey(Owner, A, B, Main).GetHash(true), FBFSelectionIdKey(Owner, A, B, nullptr).GetHash(false));

		EXPECT_NE(FBFSelectionIdKey(Owner, nullptr, nullptr, nullptr), FBFSelectionIdKey(A, nullptr, nullptr, nullptr));

		std::optional<FGuid> MainId = Main->GetObjectId();
		const FBFSelectionIdKey Resolved(Owner, A->GetObjectId(), FGuid(1, 2, 3, 4), MainId);
		EXPECT_EQ(Resolved.First.GetId(), A->GetObjectId());
		EXPECT_FALSE(Resolved.Second.IsValid()) << "an unknown GUID gives an empty entry";
		EXPECT_EQ(Resolved.Main.GetId(), Main->GetObjectId());
		EXPECT_FALSE(MainId.has_value());
	}

	TEST(SelectionIdKey, OwnersWhoseHashesCollideStayTwoKeys)
	{
		// Two GUIDs with one 32-bit hash, found by a birthday search.
		TMap<uint32, uint32> Seen;
		std::optional<std::pair<FGuid, FGuid>> Colliding;
		for (uint32 Index = 1; Index < 1000000 && !Colliding; ++Index)
		{
			const FGuid Guid(0x5EA7u, 0, 0, Index);
			if (const uint32* Earlier = Seen.Find(GetTypeHash(Guid)))
			{
				Colliding = std::pair{FGuid(0x5EA7u, 0, 0, *Earlier), Guid};
			}
			Seen.Add(GetTypeHash(Guid), Index);
		}
		ASSERT_TRUE(Colliding.has_value());
		FBFSelectionIdKey A;
		A.Owner = FBFDataObjectKey(Colliding->first);
		FBFSelectionIdKey B;
		B.Owner = FBFDataObjectKey(Colliding->second);
		EXPECT_EQ(A.GetHash(false), B.GetHash(false));
		EXPECT_NE(A, B);
		FBFSelectionIdRegistry Registry;
		EXPECT_NE(Registry.GetOrAssignId(nullptr, A), Registry.GetOrAssignId(nullptr, B));
	}

	TEST_F(FSelectionIdsTest, AFreshRegistryAndReuse)
	{
		FBFSelectionIdRegistry Registry;
		EXPECT_EQ(Registry.FindId(FBFSelectionIdKey()), 0);
		UBFNodeData* Owner = MakeObject();
		UBFNodeData* A = MakeObject();
		UBFNodeData* B = MakeObject();
		const FBFSelectionIdKey First(Owner, A, B, nullptr);
		EXPECT_EQ(Registry.GetOrAssignId(Project, First), 1);
		EXPECT_EQ(Registry.GetOrAssignId(Project, FBFSelectionIdKey(Owner, B, A, nullptr)), 1) << "a swapped pair shares the id";
		EXPECT_EQ(Registry.FindId(First), 1);
		EXPECT_FALSE(Registry.FindKey(55534).has_value());
		EXPECT_FALSE(Registry.FindKey(2).has_value());

		// Once B is gone, a later allocation releases id 1 and hands it to the new key.
		Project->UnregisterCreatedObject(B);
		const FBFSelectionIdKey Second(Owner, A, MakeObject(), nullptr);
		EXPECT_EQ(Registry.GetOrAssignId(Project, Second), 1);
		ASSERT_TRUE(Registry.FindKey(1).has_value());
		EXPECT_EQ(*Registry.FindKey(1), Second);
		EXPECT_EQ(Registry.FindId(First), 0);
	}

	TEST_F(FSelectionIdsTest, TheLastReleasedIdIsReusedFirst)
	{
		FBFSelectionIdRegistry Registry;
		UBFNodeData* Owner = MakeObject();
		std::vector<UBFNodeData*> Parts;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Parts.push_back(MakeObject());
			Registry.GetOrAssignId(Project, FBFSelectionIdKey(Owner, Parts.back(), nullptr, nullptr));
		}
		Project->UnregisterCreatedObject(Parts[0]);
		Project->UnregisterCreatedObject(Parts[2]);
		// The sweep passes 1, 2, 3 in order, so 3 is released last.
		EXPECT_EQ(Registry.GetOrAssignId(Project, FBFSelectionIdKey(Owner, MakeObject(), nullptr, nullptr)), 3);
		EXPECT_EQ(Registry.GetOrAssignId(Project, FBFSelectionIdKey(Owner, MakeObject(), nullptr, nullptr)), 1);
		EXPECT_EQ(Registry.GetNextId(), 4);
	}

	TEST_F(FSelectionIdsTest, AFullRegistryWithoutStaleIdsFails)
	{
		FBFSelectionIdRegistry Registry;
		std::vector<UBFNodeData*> Nodes;
		for (int32 Index = 0; Index < 335; ++Index)
		{
			Nodes.push_back(MakeObject());
		}
		for (size_t A = 0; A < Nodes.size() && Registry.NumLiveIds() < FBFSelectionIdRegistry::MaxLiveIds; ++A)
		{
			for (size_t B = A + 1; B < Nodes.size() && Registry.NumLiveIds() < FBFSelectionIdRegistry::MaxLiveIds; ++B)
			{
				Registry.GetOrAssignId(Project, FBFSelectionIdKey(Nodes[0], Nodes[A], Nodes[B], nullptr));
			}
		}
		ASSERT_EQ(Registry.NumLiveIds(), FBFSelectionIdRegistry::MaxLiveIds);
		EXPECT_EQ(Registry.GetNextId(), 55534);
		const FBFSelectionIdKey Extra(Nodes[1], Nodes[1], Nodes[1], nullptr);
		EXPECT_EQ(Registry.GetOrAssignId(Project, Extra), 0) << "nothing to release";
		EXPECT_EQ(Registry.GetNextId(), 55534);
		EXPECT_EQ(Registry.FindId(Extra), 0);

		// One gone object frees every id whose key names it; the full sweep finds them.
		Project->UnregisterCreatedObject(Nodes[334]);
		EXPECT_NE(Registry.GetOrAssignId(Project, Extra), 0);
		EXPECT_LT(Registry.NumLiveIds(), FBFSelectionIdRegistry::MaxLiveIds);
	}

	TEST(ProductSelectionIds, IdsFromTheProductRangeAndNoneBeyondIt)
	{
		FBFSelectionIdRegistry Registry;
		auto Key = [](uint32 Index) { return FBFProductInstanceKey{FGuid(7, 0, 0, Index), FGuid(8, 0, 0, 1)}; };
		EXPECT_EQ(Registry.GetProductId(Key(0)), 55534);
		EXPECT_EQ(Registry.GetProductId(Key(0)), 55534);
		for (uint32 Index = 1; Index < 10002; ++Index)
		{
			Registry.GetProductId(Key(Index));
		}
		EXPECT_EQ(Registry.GetProductIds().FindId(Key(10001)), 65535);
		EXPECT_EQ(Registry.GetProductId(Key(10002)), 0) << "the 10003rd product: not pickable, not a data-object id";
		EXPECT_EQ(Registry.GetProductId(Key(10003)), 0);
		ASSERT_NE(Registry.GetProductIds().GetKey(55535), nullptr);
		EXPECT_EQ(*Registry.GetProductIds().GetKey(55535), Key(1));
		EXPECT_EQ(Registry.GetProductIds().GetKey(100), nullptr);
		Registry.ResetProductIds();
		EXPECT_EQ(Registry.GetProductId(Key(5)), 55534);
		EXPECT_EQ(Registry.GetProductIds().GetKey(55535), nullptr);
	}

	TEST(SelectionIdRegistry, SelectionDataOwnsOneExceptItsClassDefault)
	{
		const UBFSelectionData* Selection = NewObject<UBFSelectionData>();
		ASSERT_NE(Selection->SelectionIdRegistry, nullptr);
		EXPECT_EQ(Selection->SelectionIdRegistry->FindId(FBFSelectionIdKey()), 0);
		EXPECT_EQ(UBFSelectionData::StaticClass()->GetDefaultObject<UBFSelectionData>()->SelectionIdRegistry, nullptr);
	}

	TEST(SelectionIdColors, EncodeAndDecode)
	{
		EXPECT_EQ(BFSelectionIds::DecodeIdColor(0x12, 0x34), 0x1234);
		EXPECT_EQ(BFSelectionIds::EncodeIdColor(0x1234), FVector3f(0.0f, 0x34 / 255.0f, 0x12 / 255.0f));
		EXPECT_EQ(BFSelectionIds::EncodeIdColor(0), FVector3f(0.0f, 0.0f, 0.0f));
	}

} // namespace

// Arrays of objects updated in place by the differential writer, with the reorder through the JSON
// intermediary (the default) and with moves.
#include "tests/Source/BrackenfoldCrdt/BFSchemaTestUtils.h"
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtJson.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>

namespace
{
	using namespace BFSharedDocTest;

	struct FArrayCase
	{
		// After lists the wanted order as indexes into the four levels: {2, 0, 1} turns A, B, C
		// into C, A, B. Index 3 is D, which is not stored at first and so counts as new.
		const char* Name;
		// Levels A, B, C, D by their index; the stored array starts as A, B, C.
		std::vector<int32> After;
		// Nothing is inserted before a kept element, so the reorder keeps the maps in their places.
		bool bMapsStayInPlace;
	};

	const FArrayCase ArrayCases[] = {
		{"Rotate", {2, 0, 1}, true},
		{"RemoveFromTheMiddle", {0, 2}, true},
		{"Append", {0, 1, 2, 3}, true},
		{"Reverse", {2, 1, 0}, true},
		{"NewInFront", {3, 0, 1, 2}, false},
	};

	class SharedDocObjectArray : public FSharedDocTest, public testing::WithParamInterface<std::tuple<bool, FArrayCase>>
	{
	protected:
		std::string FlagsCommandLine() const override
		{
			// An empty command line leaves the JSON intermediary on; naming the feature as
			// disabled makes the same cases run with moves.
			return std::get<0>(GetParam()) ? std::string() : std::string("-disablefeatures=ReorderCrdtListsWithJsonIntermediary");
		}

		// The branch identity of each element map of "levels", in array order.
		std::vector<std::pair<int64_t, uint32_t>> ElementBranches()
		{
			// A pair of client and clock names the map itself and not its content. Equal pairs
			// from two calls mean that the same map still stands at that position, even if its
			// keys were rewritten in between.
			std::vector<std::pair<int64_t, uint32_t>> Out;
			FBFCrdtTransaction Transaction(false);
			CrdtOutput* Levels = crdt_map_get(Root(), Transaction.Get(), "levels");
			CrdtBranch* Array = crdt_output_read_array(Levels);
			// A null Array ends the loop before crdt_array_len is called, so a document without
			// such an array gives an empty list.
			for (uint32_t Index = 0; Array != nullptr && Index < crdt_array_len(Array); ++Index)
			{
				CrdtOutput* Element = crdt_array_get(Array, Transaction.Get(), Index);
				CrdtBranch* Map = crdt_output_read_map(Element);
				const CrdtBranchId Id = crdt_branch_id(Map);
				Out.emplace_back(Id.client_or_len, Id.value.clock);
				crdt_output_destroy(Element);
			}
			// Freed last, because Array was read from this output and is used throughout the loop.
			// Each element's output is likewise freed after its identity has been copied out.
			crdt_output_destroy(Levels);
			return Out;
		}
	};

	TEST_P(SharedDocObjectArray, EndsWithTheNewElementsInOrder)
	{
		const bool bJsonIntermediary = std::get<0>(GetParam());
		const FArrayCase& Case = std::get<1>(GetParam());
		std::vector<std::shared_ptr<BFSchema::level>> Levels;
		for (const char* Name : {"A", "B", "C", "D"})
		{
			auto Level = BFSchema::level::Create();
			Level->Name = Name;
			// A nested array in each level shows whether inner content travels with its element;
			// the size of 1 is checked again after the reorder.
			Level->CalculatedPlanViewWallLines = {FVector2D(1.0, 2.0)};
			Levels.push_back(Level);
		}
		auto Building = BFSchema::building::Create();
		Building->Levels = {Levels[0], Levels[1], Levels[2]};
		WritePlain(*Building);
		// The identities have to be taken between the plain write, which creates the maps, and the
		// differential write, which may replace them.
		const auto Before = ElementBranches();

		Building->Levels.clear();
		for (const int32 Index : Case.After)
		{
			Building->Levels.push_back(Levels[Index]);
		}
		WriteDiff(*Building);

		const auto ReadBack = std::static_pointer_cast<BFSchema::building>(Read());
		ASSERT_TRUE(ReadBack);
		// An ASSERT, since the loop below indexes the read array with positions from Case.After.
		ASSERT_EQ(ReadBack->Levels.size(), Case.After.size());
		for (std::size_t Position = 0; Position < Case.After.size(); ++Position)
		{
			const BFSchema::level& Expected = *Levels[Case.After[Position]];
			EXPECT_EQ(ReadBack->Levels[Position]->Id, Expected.Id) << Position;
			EXPECT_EQ(ReadBack->Levels[Position]->Name, Expected.Name) << Position;
			EXPECT_EQ(ReadBack->Levels[Position]->CalculatedPlanViewWallLines.size(), 1u) << Position;
		}
		// The counter is created after the first differential write, so it sees the second one
		// alone. Writing the same building again must cause no event; an event would mean that the
		// first write left the document different from the object.
		const FEventCounter Counter(Root());
		WriteDiff(*Building);
		EXPECT_EQ(Counter.Events, 0u) << "the reordered array is the new one";

		if (bJsonIntermediary && Case.bMapsStayInPlace)
		{
			const auto After = ElementBranches();
			// Compares the positions both arrays have: 2 for RemoveFromTheMiddle, 3 for Append.
			// After the removal, position 1 still has the map that held B, now filled with C's
			// content.
			for (std::size_t Position = 0; Position < std::min(Before.size(), After.size()); ++Position)
			{
				EXPECT_EQ(After[Position], Before[Position]) << "the map at " << Position << " stays, with new content";
			}
		}
	}

	// Two modes times five cases give ten tests, with names such as "JsonIntermediary_Rotate". The
	// names have to differ, so the mode is part of them.
	INSTANTIATE_TEST_SUITE_P(Reorder, SharedDocObjectArray,
		testing::Combine(testing::Bool(), testing::ValuesIn(ArrayCases)),
		[](const testing::TestParamInfo<std::tuple<bool, FArrayCase>>& Info)
		{ return std::string(std::get<0>(Info.param) ? "JsonIntermediary_" : "Moves_") + std::get<1>(Info.param).Name; });

	class SharedDocSwap : public FSharedDocTest
	{
	};

	// Each element map ends with exactly the keys of the content it received.
	TEST_F(SharedDocSwap, JsonIntermediaryLeavesNoStrayKeys)
	{
		FBFCrdtTransaction Transaction(true);
		CrdtInput Empty = crdt_input_array(nullptr, 0);
		crdt_map_insert(Root(), Transaction.Get(), "items", &Empty);
		// The array is fetched back after the insert because the input just describes the content;
		// the later calls need the branch that lives in the document.
		CrdtOutput* ItemsOut = crdt_map_get(Root(), Transaction.Get(), "items");
		CrdtBranch* Items = crdt_output_read_array(ItemsOut);
		for (const char* Name : {"A", "B", "C"})
		{
			const CrdtInput Map = crdt_input_map(nullptr, nullptr, 0);
			crdt_array_insert_range(Items, Transaction.Get(), crdt_array_len(Items), &Map, 1);
			// The new map was appended, so it is at length - 1. Its keys are then written through
			// the stored branch.
			CrdtOutput* Element = crdt_array_get(Items, Transaction.Get(), crdt_array_len(Items) - 1);
			CrdtBranch* ElementMap = crdt_output_read_map(Element);
			const CrdtInput Text = crdt_input_string(Name);
			crdt_map_insert(ElementMap, Transaction.Get(), "name", &Text);
			if (std::string(Name) == "C")
			{
				// The extra key exists in one of the two swapped elements. It has to arrive at
				// index 0 and disappear from index 2, which a swap that merely overwrites common
				// keys would miss.
				const CrdtInput Only = crdt_input_string("page-only");
				crdt_map_insert(ElementMap, Transaction.Get(), "overrideProperties", &Only);
			}
			crdt_output_destroy(Element);
		}

		BFCrdtJson::SwapArrayElements(Items, Transaction, 0, 2);

		std::vector<std::string> Contents;
		for (uint32_t Index = 0; Index < 3; ++Index)
		{
			CrdtOutput* Element = crdt_array_get(Items, Transaction.Get(), Index);
			std::string Text;
			FJsonSerializer::Serialize(BFCrdtJson::MapToJsonObject(crdt_output_read_map(Element), Transaction), Text);
			Contents.push_back(Text);
			crdt_output_destroy(Element);
		}
		// Items was read from this output, so it is freed after the last access to the array.
		crdt_output_destroy(ItemsOut);
		const std::vector<std::string> Expected = {R"({"name":"C","overrideProperties":"page-only"})", R"({"name":"B"})", R"({"name":"A"})"};
		ASSERT_EQ(Contents.size(), Expected.size());
		for (std::size_t Index = 0; Index < Expected.size(); ++Index)
		{
			// Both texts are parsed before comparing, so the check is about keys and values and
			// not about how the serializer lays out the text.
			EXPECT_TRUE(FJsonValue::CompareEqual(FJsonValueObject(BFSchemaTest::ParseObject(Contents[Index])),
				FJsonValueObject(BFSchemaTest::ParseObject(Expected[Index]))))
				<< Contents[Index];
		}
	}
}

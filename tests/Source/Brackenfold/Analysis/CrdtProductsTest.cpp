/*
 * Checks how product values get into a schema parameter map and which ids the records carry. A
 * field number selects the map's key, and the entry's id is mixed from the owning record's id and
 * that number, so writing a field again lands on the same entry. The tests also cover the type
 * checks on stored entries, the makers that create records with a given id, and the ids of
 * precursor records, which follow from owner and position alone.
 */
#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/Brackenfold/Data/Structures/BFSchemaRecordMakers.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

namespace
{
const FGuid RecordId(0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u);
}

TEST(CrdtProducts, AddingUnderAFieldTwiceLeavesOneEntryWithTheDerivedId)
{
	FBFSchemaParameterMap Properties;
	BFCrdtProducts::AddInt32EntryWithDerivedId(Properties, RecordId, 8, 2);
	BFCrdtProducts::AddInt32EntryWithDerivedId(Properties, RecordId, 8, 5);
	ASSERT_EQ(Properties.Num(), 1);
	// Field number 8 is stored under NumPurlins. The cast gives null if the entry has another
	// value type.
	const auto Entry = std::dynamic_pointer_cast<BFSchema::properties::int_>(Properties.FindChecked(EBFStructuralParameter::NumPurlins));
	ASSERT_NE(Entry, nullptr);
	EXPECT_EQ(Entry->Value, 5);
	EXPECT_EQ(Entry->GetId(), FBFGuidUtils::MixSeed(RecordId, 8));
}

TEST(CrdtProducts, EachTestAcceptsExactlyItsOwnValueType)
{
	FBFSchemaParameterMap Properties;
	BFCrdtProducts::AddEntryWithDerivedId(Properties, RecordId, 15, true);
	BFCrdtProducts::AddInt32EntryWithDerivedId(Properties, RecordId, 8, 3);
	Properties.Add(EBFStructuralParameter::FramingType, BFSchema::properties::enum_::Create());
	Properties.Add(EBFStructuralParameter::Interval, BFSchema::properties::numeric::Create());

	struct FCase
	{
		int32 Field;
		bool bBool;
		bool bEnum;
		bool bNumeric;
	};
	// Field 8 holds an int32, which none of the three checks accepts, and field 21 was not added,
	// so an absent entry must give false as well.
	for (const FCase& Case : {FCase{15, true, false, false}, FCase{8, false, false, false}, FCase{3, false, true, false},
			 FCase{13, false, false, true}, FCase{21, false, false, false}})
	{
		EXPECT_EQ(BFCrdtProducts::HoldsBoolEntry(Properties, Case.Field), Case.bBool) << Case.Field;
		EXPECT_EQ(BFCrdtProducts::HoldsEnumEntry(Properties, Case.Field), Case.bEnum) << Case.Field;
		EXPECT_EQ(BFCrdtProducts::HoldsNumericEntry(Properties, Case.Field), Case.bNumeric) << Case.Field;
	}
}

TEST(CrdtProducts, MakersSetTheIdOnANewRecordOfTheirType)
{
	const auto First = BFSchema::MakeProductAssembly(RecordId);
	const auto Second = BFSchema::MakeProductAssembly(RecordId);
	// Shared pointers compare by address: two calls with one id make two separate records.
	EXPECT_NE(First, Second);
	EXPECT_EQ(First->GetId(), RecordId);
	EXPECT_EQ(Second->GetId(), RecordId);

	struct FCase
	{
		std::shared_ptr<FBFSchemaObject> Record;
		int32 TypeId;
	};
	const FCase Cases[] = {{First, 49}, {BFSchema::MakeProductInstance(RecordId), 50}, {BFSchema::MakeProductInstanceKey(RecordId), 51},
		{BFSchema::MakeProductPrecursor(RecordId), 52}, {BFSchema::MakeSpace(RecordId), 70},
		{BFSchema::MakeSelectionState(RecordId), 74}, {BFSchema::MakeVisibilityState(RecordId), 77}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Record->GetTypeId(), Case.TypeId);
		EXPECT_EQ(Case.Record->GetId(), RecordId) << Case.TypeId;
	}
}

TEST(CrdtProducts, PrecursorRecordIdsDifferByPositionAndRepeatOnEveryWrite)
{
	const FGuid First = BFCrdtProducts::MakePrecursorRecordId(RecordId, 0);
	const FGuid Second = BFCrdtProducts::MakePrecursorRecordId(RecordId, 1);
	EXPECT_NE(First, Second);
	EXPECT_EQ(First, BFCrdtProducts::MakePrecursorRecordId(RecordId, 0));
	// Spells out the derivation: the position is mixed into the owner's id, then the text is
	// hashed with that as seed. Changing either step changes the ids of the records.
	EXPECT_EQ(First, FBFGuidUtils::HashString(FBFGuidUtils::MixSeed(RecordId, 0), std::string_view("productPrecursor")));
	EXPECT_NE(First, BFCrdtProducts::MakePrecursorRecordId(FGuid::NewGuid(), 0));
}

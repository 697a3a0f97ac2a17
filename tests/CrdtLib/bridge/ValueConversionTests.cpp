/*
 * Converts values between the C records of the interface and the engine's own values, in both
 * directions, and checks what is kept, changed or refused. Inputs are built by hand from a tag, a
 * length and the matching value member, and compared as JSON text. Outputs own their memory and
 * references, so each one made here is released by output_drop or map_entry_drop. Input that
 * breaks the contract ends the process, which the death tests observe.
 */
#include "CrdtLib/bridge/ValueConversion.h"

#include "CrdtLib/bridge/CRecords.h"

#include "kor_crdt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using namespace kor_crdt;
using wefta::Any;

// Ties an output to its release, so that a failed ASSERT, which returns from the test early, still
// drops it.
struct OwnedOutput
{
	explicit OwnedOutput(const Any& Value) : Output(output_from_any(Value)) {}
	~OwnedOutput() { output_drop(Output); }
	CrdtOutput Output;
};

TEST(ValueConversion, PlainInputsBecomeEngineValues)
{
	const char* Keys[] = {"k", "k", "other"};
	const CrdtInput MapValues[] = {crdt_input_float(1), crdt_input_float(2), crdt_input_null()};
	CrdtInput SubDocument{};
	SubDocument.tag = CRDT_TAG_DOC;
	SubDocument.len = 1;
	const CrdtInput Elements[] = {crdt_input_bool(true), crdt_input_string("é"), SubDocument, crdt_input_null()};
	const std::uint8_t Bytes[] = {1, 2, 3};

	// A map takes two parallel arrays of len items, the keys inside value and the values in a
	// field of their own; an array has its items inside value.
	CrdtInput Map{};
	Map.tag = CRDT_TAG_ANY_MAP;
	Map.len = 3;
	Map.value.keys = Keys;
	Map.values = MapValues;
	CrdtInput Array{};
	Array.tag = CRDT_TAG_ANY_ARRAY;
	Array.len = 4;
	Array.value.values = Elements;
	CrdtInput Buffer{};
	Buffer.tag = CRDT_TAG_BUFFER;
	Buffer.len = 3;
	Buffer.value.buf = Bytes;
	CrdtInput Integer{};
	Integer.tag = CRDT_TAG_INT;
	Integer.len = 1;
	Integer.value.integer = -(std::int64_t{1} << 60);
	CrdtInput Flag = crdt_input_bool(false);
	// On a little-endian machine the first byte of 0x200 is 0 and the second is 2. The expected
	// false shows that only the first byte is looked at.
	Flag.value.ptr = reinterpret_cast<void*>(std::uintptr_t{0x200});

	struct Case
	{
		const char* Name;
		CrdtInput Input;
		const char* Json;
	};
	const Case Cases[] = {
		// The later of two equal keys wins.
		{"map", Map, R"({"k":2,"other":null})"},
		// A sub-document cannot live inside a plain value and becomes undefined (null in JSON).
		{"array", Array, R"([true,"é",null,null])"},
		{"buffer", Buffer, "[1,2,3]"},
		{"big integer", Integer, "-1152921504606846976"},
		{"undefined", CrdtInput{}, "null"},
		// Any non-zero byte is true.
		{"bool byte", Flag, "false"},
	};
	for (const Case& Each : Cases)
	{
		EXPECT_EQ(wefta::any::to_json_text(input_to_any(Each.Input)), Each.Json) << Each.Name;
	}
	CrdtInput True = crdt_input_bool(false);
	// A byte that is neither 0 nor 1 still has to read as true.
	True.value.integer = 0x7F;
	EXPECT_TRUE(input_to_any(True).as_bool());
	// The JSON text shows just the digits, so the kind is checked separately.
	EXPECT_EQ(input_to_any(Integer).kind(), wefta::AnyKind::BigInt);
}

TEST(ValueConversion, OutputsOwnCopies)
{
	const Any Value = Any::map({{wefta::SharedString("list"), Any::array({Any::number(1.5), Any::big_int(7), Any::string("")})},
		{wefta::SharedString("bytes"), Any::buffer(std::vector<std::uint8_t>{})}, {wefta::SharedString("flag"), Any::boolean(true)},
		{wefta::SharedString("nothing"), Any::undefined()}});
	OwnedOutput Owned(Value);
	const CrdtOutput& Output = Owned.Output;
	ASSERT_EQ(Output.tag, CRDT_TAG_ANY_MAP);
	ASSERT_EQ(Output.len, 4u);
	// The order of the entries is not assumed: each is found by its key, and the count shows at
	// the end that none of the four was missing.
	int Seen = 0;
	for (std::uint32_t Index = 0; Index < Output.len; ++Index)
	{
		const CrdtMapEntry& Entry = Output.value.entries[Index];
		const std::string Key = Entry.key;
		if (Key == "list")
		{
			ASSERT_EQ(Entry.value.tag, CRDT_TAG_ANY_ARRAY);
			ASSERT_EQ(Entry.value.len, 3u);
			const CrdtOutput* Items = Entry.value.value.values;
			EXPECT_EQ(*crdt_output_read_float(&Items[0]), 1.5);
			EXPECT_EQ(*crdt_output_read_int(&Items[1]), 7);
			// A typed read answers null when the tag is another one; it does not convert the
			// integer.
			EXPECT_EQ(crdt_output_read_float(&Items[1]), nullptr);
			EXPECT_STREQ(crdt_output_read_string(&Items[2]), "");
			EXPECT_EQ(Items[2].len, 0u);
			++Seen;
		}
		else if (Key == "bytes")
		{
			EXPECT_EQ(Entry.value.tag, CRDT_TAG_BUFFER);
			EXPECT_EQ(Entry.value.len, 0u);
			// An empty buffer still has an address, so a caller can tell it from a missing one.
			EXPECT_NE(Entry.value.value.buf, nullptr);
			++Seen;
		}
		else if (Key == "flag")
		{
			EXPECT_EQ(*crdt_output_read_bool(&Entry.value), true);
			++Seen;
		}
		else if (Key == "nothing")
		{
			EXPECT_EQ(Entry.value.tag, CRDT_TAG_UNDEFINED);
			EXPECT_EQ(Entry.value.len, 0u);
			++Seen;
		}
	}
	EXPECT_EQ(Seen, 4);
}

TEST(ValueConversion, ASubDocumentOutputHoldsItsOwnReference)
{
	CrdtOutput Output{};
	wefta::Doc Sub;
	{
		const wefta::Value Value = wefta::Value::of_doc(Sub);
		Output = output_from_value(Value);
	}
	ASSERT_EQ(Output.tag, CRDT_TAG_DOC);
	EXPECT_EQ(Output.len, 1u);
	EXPECT_EQ(Output.value.doc->Doc, Sub);
	// The value that the output was made from is gone, so the two references are Sub's and the
	// output's. Dropping the output gives back exactly one.
	EXPECT_EQ(Sub.handle().use_count(), 2);
	output_drop(Output);
	EXPECT_EQ(Sub.handle().use_count(), 1);
}

TEST(ValueConversion, TextWithANulIsCutThere)
{
	// The length is given explicitly, since a view made from the bare literal would itself stop at
	// the NUL. Of the five bytes two remain, and len says 2 as well.
	OwnedOutput Owned(Any::string(std::string_view("ab\0cd", 5)));
	EXPECT_STREQ(Owned.Output.value.str, "ab");
	EXPECT_EQ(Owned.Output.len, 2u);

	CrdtMapEntry Entry = map_entry_new(std::string_view("k\0ey", 4), Any::null());
	EXPECT_STREQ(Entry.key, "k");
	EXPECT_EQ(Entry.value.tag, CRDT_TAG_NULL);
	map_entry_drop(Entry);
}

TEST(ValueConversionDeathTest, ContractViolationsEndTheProcess)
{
	// This style runs the test binary anew for each death, which keeps threads of the parent
	// process out of the child.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// A shared type inside a plain array is fatal, unlike the sub-document above, which becomes
	// undefined.
	const CrdtInput Shared[] = {crdt_input_array(nullptr, 0)};
	CrdtInput Array{};
	Array.tag = CRDT_TAG_ANY_ARRAY;
	Array.len = 1;
	Array.value.values = Shared;
	EXPECT_DEATH(input_to_any(Array), "unrecognised value tag 1");

	// 0xC3 opens a two-byte sequence, and 0x28 cannot continue it.
	const CrdtInput Bad = crdt_input_string("\xC3\x28");
	EXPECT_DEATH(input_to_any(Bad), "not valid UTF-8");

	// The length promises two items while the pointer to them is null.
	CrdtInput Missing{};
	Missing.tag = CRDT_TAG_ANY_ARRAY;
	Missing.len = 2;
	EXPECT_DEATH(input_to_any(Missing), "missing");
	EXPECT_DEATH(crdt_output_read_bool(nullptr), "missing");
}
}

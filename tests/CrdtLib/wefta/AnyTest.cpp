/*
 * Pins down how Any values turn into bytes, JSON and display text, and how they are read back,
 * compared and normalised. Most cases sit in tables whose rows pair a value with its exact
 * expected form, and a failed check prints the row's name or input. The binary tests write through
 * write_any and read through decode_any, with hex strings as the expected bytes. Both readers are
 * also given malformed and deeply nested input, which must come back as an error result.
 */
#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/Json.h"
#include "CrdtLib/wefta/encoding/AnyCodec.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

namespace
{
	std::vector<uint8_t> binary(const Any& value)
	{
		ByteBuffer out;
		encoding::write_any(out, value);
		return out.take();
	}

	Any arr(std::vector<Any> values) { return Any::array(std::move(values)); }
	// Builds a map with a single entry, to keep the table rows short.
	Any map1(const char* key, Any value)
	{
		std::vector<AnyEntry> entries;
		entries.emplace_back(SharedString(key), std::move(value));
		return Any::map(std::move(entries));
	}
}

// Checks both directions for each row: the value must give exactly these bytes, and these bytes
// must give back an equal value.
TEST(Any, BinaryForm)
{
	struct Case
	{
		const char* name;
		Any value;
		const char* bytes;
	};
	// The first byte names the form. Whole numbers up to 2^53-1 in size use 7D and a var-int whose
	// first byte has a continue bit (80), a sign bit (40) and six value bits: 100 is 36 + 1*64, so
	// A4 01, and -1 is 41. Other numbers take four bytes (7C) if a float holds them exactly, as
	// 0.5 and 2^53 do, or else eight (7B), as 0.1 does. Big integers are eight bytes, highest
	// first.
	const Case cases[] = {
		{"null", Any::null(), "7E"},
		{"undefined", Any::undefined(), "7F"},
		{"true", Any::boolean(true), "78"},
		{"false", Any::boolean(false), "79"},
		{"0", Any::number(0), "7D 00"},
		{"1", Any::number(1), "7D 01"},
		{"5", Any::number(5), "7D 05"},
		{"-1", Any::number(-1), "7D 41"},
		{"63", Any::number(63), "7D 3F"},
		{"64", Any::number(64), "7D 80 01"},
		{"-64", Any::number(-64), "7D C0 01"},
		{"100", Any::number(100), "7D A4 01"},
		{"2^53-1", Any::number(9007199254740991.0), "7D BF FF FF FF FF FF FF 1F"},
		{"-(2^53-1)", Any::number(-9007199254740991.0), "7D FF FF FF FF FF FF FF 1F"},
		{"2^53", Any::number(9007199254740992.0), "7C 5A 00 00 00"},
		{"0.5", Any::number(0.5), "7C 3F 00 00 00"},
		{"1.5", Any::number(1.5), "7C 3F C0 00 00"},
		{"0.1", Any::number(0.1), "7B 3F B9 99 99 99 99 99 9A"},
		{"1e300", Any::number(1e300), "7B 7E 37 E4 3C 88 00 75 9C"},
		{"+inf", Any::number(std::numeric_limits<double>::infinity()), "7C 7F 80 00 00"},
		{"-0", Any::number(-0.0), "7D 00"},
		{"big 1", Any::big_int(1), "7A 00 00 00 00 00 00 00 01"},
		{"big -2", Any::big_int(-2), "7A FF FF FF FF FF FF FF FE"},
		{"abc", Any::string("abc"), "77 03 61 62 63"},
		{"ab", Any::string("ab"), "77 02 61 62"},
		{"buffer", Any::buffer(hex("01 02")), "74 02 01 02"},
		{"[1,a]", arr({Any::number(1), Any::string("a")}), "75 02 7D 01 77 01 61"},
		{"{a:null}", map1("a", Any::null()), "76 01 01 61 7E"},
		{"[]", arr({}), "75 00"},
		{"{}", Any::map({}), "76 00"},
	};
	for (const Case& c : cases)
	{
		// The expected text goes through hex and to_hex as well, so that spacing cannot make the
		// two sides differ.
		EXPECT_EQ(to_hex(binary(c.value)), to_hex(hex(c.bytes))) << c.name;
		// Decodes the table's bytes and not the writer's output, so a mistake shared by writer and
		// reader cannot hide.
		ReadResult<Any> back = encoding::decode_any(hex(c.bytes));
		ASSERT_TRUE(back) << c.name;
		// For the "-0" row the bytes give plain 0, which still passes because eq treats both zeros
		// as equal.
		const bool same = any::eq(*back, c.value) || (c.value.is(AnyKind::Number) && back->is(AnyKind::Number) && std::isnan(c.value.as_number()));
		EXPECT_TRUE(same) << c.name;
	}
}

TEST(Any, BinaryReadsOfOtherForms)
{
	// A negative zero var-int reads as 0; form 125 comes back as a number, never a big integer.
	ReadResult<Any> zero = encoding::decode_any(hex("7D 40"));
	ASSERT_TRUE(zero);
	EXPECT_TRUE(any::eq(*zero, Any::number(0)));
	ReadResult<Any> one = encoding::decode_any(hex("7D 01"));
	ASSERT_TRUE(one);
	EXPECT_EQ(one->kind(), AnyKind::Number);
	// A repeated key keeps the later value and counts one entry.
	ReadResult<Any> twice = encoding::decode_any(hex("76 02 01 61 7D 01 01 61 7D 02"));
	// The input declares two entries, both with key "a", holding 1 and then 2.
	ASSERT_TRUE(twice);
	ASSERT_EQ(twice->as_map().size(), 1u);
	EXPECT_TRUE(any::eq(*twice->find("a"), Any::number(2)));
	// Text is kept byte for byte, invalid UTF-8 included.
	ReadResult<Any> raw = encoding::decode_any(hex("77 02 FF FE"));
	ASSERT_TRUE(raw);
	// The explicit length 2 makes the comparison cover exactly the two raw bytes.
	EXPECT_EQ(raw->as_string(), std::string_view("\xFF\xFE", 2));
}

// An end_of_buffer error carries the size of the read that failed, not the number of bytes
// missing: "77 05 61" and "77 05 61 62" both report 5, the length of the text asked for.
TEST(Any, BinaryReadErrors)
{
	struct Case
	{
		const char* bytes;
		ReadError error;
	};
	// 73 and 80 lie just outside the known first bytes, 74 to 7F. In the two rows with huge counts
	// the entries are read one by one, so the error is the one-byte read of the next value.
	// Reserving room for the whole count up front would ask for 2^60-1 elements in the array row.
	const Case cases[] = {
		{"", ReadError::end_of_buffer(1)},
		{"00", ReadError::unexpected_value()},
		{"73", ReadError::unexpected_value()},
		{"80", ReadError::unexpected_value()},
		{"7B 00 00 00 00 00 00 00", ReadError::end_of_buffer(8)},
		{"7C 00", ReadError::end_of_buffer(4)},
		{"77 05 61", ReadError::end_of_buffer(5)},
		{"77 05 61 62", ReadError::end_of_buffer(5)},
		{"75 03 7E 7E", ReadError::end_of_buffer(1)},
		// A huge count only reads what is there.
		{"75 FF FF FF FF FF FF FF FF 0F 7E", ReadError::end_of_buffer(1)},
		{"76 FF FF FF FF 0F 01 61", ReadError::end_of_buffer(1)},
	};
	for (const Case& c : cases)
	{
		ReadResult<Any> result = encoding::decode_any(hex(c.bytes));
		ASSERT_FALSE(result) << c.bytes;
		EXPECT_EQ(result.error(), c.error) << c.bytes << " gave " << result.error().to_string();
	}
}

TEST(Any, BinaryNestingIsBounded)
{
	// Makes depth arrays of one element each (75 01) around a single null (7E), so the input grows
	// by two bytes a level.
	auto nested = [](int depth) {
		std::vector<uint8_t> bytes;
		for (int i = 0; i < depth; ++i)
		{
			bytes.push_back(0x75);
			bytes.push_back(0x01);
		}
		bytes.push_back(0x7E);
		return bytes;
	};
	// The limit lies between these two calls: 127 arrays around a null are accepted and 128 are
	// refused.
	EXPECT_TRUE(encoding::decode_any(nested(127)));
	ReadResult<Any> deep = encoding::decode_any(nested(128));
	ASSERT_FALSE(deep);
	EXPECT_EQ(deep.error().kind, ReadErrorKind::Custom);
	// Far deeper input fails the same way instead of exhausting the stack.
	EXPECT_FALSE(encoding::decode_any(nested(100000)));
}

TEST(Any, JsonText)
{
	struct Case
	{
		const char* name;
		Any value;
		const char* json;
	};
	// JSON has no form for NaN, infinity or undefined, so they become null, and a buffer becomes
	// an array of its byte values. Negative zero loses its sign. 2^63 is one more than the largest
	// signed 64-bit integer and is written as that largest integer.
	const Case cases[] = {
		{"1.0", Any::number(1.0), "1"},
		{"0.5", Any::number(0.5), "0.5"},
		{"-0.0", Any::number(-0.0), "0"},
		{"1.5e-7", Any::number(1.5e-7), "1.5e-7"},
		{"1e21", Any::number(1e21), "1e21"},
		{"2^63", Any::number(9223372036854775808.0), "9223372036854775807"},
		{"NaN", Any::number(std::nan("")), "null"},
		{"inf", Any::number(std::numeric_limits<double>::infinity()), "null"},
		{"undefined", Any::undefined(), "null"},
		{"big", Any::big_int(-12), "-12"},
		{"buffer", Any::buffer(hex("01 FF")), "[1,255]"},
		{"escapes", Any::string("a\n\"\\\x01"), "\"a\\n\\\"\\\\\\u0001\""},
		{"array", arr({Any::number(1), Any::string("a"), Any::null()}), "[1,\"a\",null]"},
		{"map", map1("k", Any::boolean(true)), "{\"k\":true}"},
		// Bytes that are not UTF-8 (text from peers is not validated) become U+FFFD.
		{"invalid utf-8", Any::string("a\xE5" "b"), "\"a\xEF\xBF\xBD" "b\""},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(any::to_json_text(c.value), c.json) << c.name;
	}
}

TEST(Any, JsonReading)
{
	struct Case
	{
		const char* text;
		Any value;
	};
	const Case cases[] = {
		{"9007199254740991", Any::number(9007199254740991.0)},
		{"9007199254740992", Any::big_int(9007199254740992)},
		{"-9007199254740992", Any::big_int(-9007199254740992)},
		{"1.0", Any::number(1)},
		{" [1, \"a\", {\"b\": null}] \n", arr({Any::number(1), Any::string("a"), map1("b", Any::null())})},
		{"\"\\u00e9\\ud83d\\ude00\"", Any::string("\xC3\xA9\xF0\x9F\x98\x80")},
		{"{\"a\":1,\"a\":2}", map1("a", Any::number(2))},
	};
	for (const Case& c : cases)
	{
		Result<Any, std::string> parsed = any::from_json_text(c.text);
		ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
		EXPECT_TRUE(any::eq(*parsed, c.value)) << c.text;
		EXPECT_EQ(parsed->kind(), c.value.kind()) << c.text;
	}

	// This is 2^63, one past the signed 64-bit range. It must be an error and not fall back to a
	// rounded double.
	Result<Any, std::string> huge = any::from_json_text("9223372036854775808");
	ASSERT_FALSE(huge);
	EXPECT_EQ(huge.error(), "Value 9223372036854775808 out of range for i64");

	// Besides broken syntax, this covers trailing content, a lone surrogate escape, a raw byte
	// that is not UTF-8, an unescaped newline inside a string and a leading zero.
	for (const char* bad : {"1 2", "", "[1,]", "{\"a\"}", "nul", "\"\\ud800\"", "\"\xFF\"", "\"a\nb\"", "01", "NaN"})
	{
		EXPECT_FALSE(any::from_json_text(bad)) << bad;
	}

	// The same nesting limit as in the binary reader: 127 open arrays pass and 128 fail.
	std::string deep_ok(127, '[');
	deep_ok += std::string(127, ']');
	EXPECT_TRUE(any::from_json_text(deep_ok));
	std::string too_deep(128, '[');
	too_deep += std::string(128, ']');
	EXPECT_FALSE(any::from_json_text(too_deep));
}

// Display text is not JSON: strings and keys have no quotes, buffers show as hex after 0x, numbers
// are written out without an exponent, and -0, NaN, -inf and undefined stay visible.
TEST(Any, DisplayText)
{
	EXPECT_EQ(any::to_text(arr({Any::number(1), Any::string("a")})), "[1, a]");
	EXPECT_EQ(any::to_text(Any::buffer(hex("01 FF"))), "0x01ff");
	EXPECT_EQ(any::to_text(Any::buffer(std::vector<uint8_t>{})), "0x");
	EXPECT_EQ(any::to_text(Any::number(1e21)), "1000000000000000000000");
	EXPECT_EQ(any::to_text(Any::number(-0.0)), "-0");
	EXPECT_EQ(any::to_text(Any::number(0.25)), "0.25");
	EXPECT_EQ(any::to_text(Any::number(1e-7)), "0.0000001");
	EXPECT_EQ(any::to_text(Any::number(std::nan(""))), "NaN");
	EXPECT_EQ(any::to_text(Any::number(-std::numeric_limits<double>::infinity())), "-inf");
	EXPECT_EQ(any::to_text(map1("a", Any::null())), "{a: null}");
	EXPECT_EQ(any::to_text(Any::undefined()), "undefined");
}

// Values of different kinds are unequal even when their numbers match. Within numbers the
// floating-point rules hold: NaN differs from itself and 0 equals -0.
TEST(Any, Equality)
{
	EXPECT_FALSE(any::eq(Any::number(1), Any::big_int(1)));
	EXPECT_FALSE(any::eq(Any::number(std::nan("")), Any::number(std::nan(""))));
	EXPECT_TRUE(any::eq(Any::number(0.0), Any::number(-0.0)));
	// The same two entries in opposite orders, to show that map equality ignores the order of
	// insertion.
	std::vector<AnyEntry> ab;
	ab.emplace_back(SharedString("a"), Any::number(1));
	ab.emplace_back(SharedString("b"), Any::number(2));
	std::vector<AnyEntry> ba;
	ba.emplace_back(SharedString("b"), Any::number(2));
	ba.emplace_back(SharedString("a"), Any::number(1));
	EXPECT_TRUE(any::eq(Any::map(ab), Any::map(ba)));
}

// A big integer that fits the Number range becomes a Number, while 2^53 is just too large and
// stays as it is. Undefined becomes null, also inside an array.
TEST(Any, FromAnyNormalises)
{
	EXPECT_TRUE(any::eq(any::from_any(Any::big_int(5)), Any::number(5)));
	EXPECT_TRUE(any::eq(any::from_any(Any::big_int(9007199254740992)), Any::big_int(9007199254740992)));
	EXPECT_TRUE(any::eq(any::from_any(Any::undefined()), Any::null()));
	EXPECT_TRUE(any::eq(any::from_any(arr({Any::undefined()})), arr({Any::null()})));
}

/*
 * Checks the text that FJsonWriter and FJsonSerializer produce: number spelling, string escapes,
 * field order, and the trees they refuse. Much of it is confirmed by reading the text back, with
 * FJsonReader and in one test also with nlohmann-json, so the writer and reader have to agree on
 * numbers and on the depth limit. The two layers treat their output differently: the serializer
 * replaces the string and empties it on failure, while the writer leaves existing content alone
 * when it fails.
 */
#include "Platform/Json/JsonNumberText.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace
{
std::string WriteNumber(double Value)
{
	std::string Out;
	EXPECT_TRUE(FJsonWriter::WriteValue(FJsonValueNumber(Value), Out));
	return Out;
}
} // namespace

TEST(JsonWriter, WritesNumbersInTheirShortestForm)
{
	struct FCase
	{
		double Value;
		const char* Text;
	};
	const double Infinity = std::numeric_limits<double>::infinity();
	// The shorter of the plain and exponent forms is written: -12345678901234567168 takes 21
	// characters against 22 for -1.2345678901234567e19, while 1e20 beats its 21 digits. Only the
	// digits needed to find the same double again are kept, so -4.9e-324 becomes -5e-324. A
	// widened float shows its own exact neighbour, not the decimal it was typed as. Values that
	// are not finite become null, and the write still succeeds.
	const FCase Cases[] = {
		{0.0, "0"},
		{-0.0, "0"},
		{1.0, "1"},
		{-42.0, "-42"},
		{0.5, "0.5"},
		{0.1, "0.1"},
		{-2.75, "-2.75"},
		{1.5e-7, "1.5e-7"},
		{1e-5, "1e-5"},
		{123456.789, "123456.789"},
		{static_cast<double>(304.8f), "304.79998779296875"},
		{static_cast<double>(0.1f), "0.10000000149011612"},
		{4294967295.0, "4294967295"},
		{9007199254740992.0, "9007199254740992"},
		{1152921504606846976.0, "1152921504606846976"},
		{-9223372036854775808.0, "-9223372036854775808"},
		{9223372036854775808.0, "9223372036854775808"},
		{1e20, "1e20"},
		{-1.2345678901234567e19, "-12345678901234567168"},
		{1e21, "1e21"},
		{1.7976931348623157e308, "1.7976931348623157e308"},
		{-4.9e-324, "-5e-324"},
		{std::nan(""), "null"},
		{Infinity, "null"},
		{-Infinity, "null"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(WriteNumber(Case.Value), Case.Text) << Case.Text;
	}
}

TEST(JsonWriter, NumbersReadBackExactly)
{
	// The fixed seed makes each run test the same values, so a failure can be repeated.
	std::mt19937_64 Random(7);
	for (int32 Trial = 0; Trial < 20000; ++Trial)
	{
		uint64 Bits = Random();
		double Value = 0.0;
		// Treating random bits as a double spreads the trials over the whole exponent range.
		// Copying the bytes avoids the undefined behaviour of a pointer cast.
		std::memcpy(&Value, &Bits, sizeof(Value));
		// NaN and infinities are written as null and cannot come back as numbers.
		if (!std::isfinite(Value))
		{
			continue;
		}
		// Random bit patterns are seldom whole numbers of ordinary size, so every fourth trial
		// uses one. Shifting by 0 to 63 bits varies the magnitude from the full 64-bit range down
		// to 0 or -1.
		if (Trial % 4 == 0)
		{
			Value = static_cast<double>(static_cast<int64>(Random()) >> (Random() % 64));
		}
		const std::string Text = WriteNumber(Value);
		double Ours = 0.0;
		ASSERT_TRUE(FJsonReader::ReadValue(Text).GetValue()->TryGetNumber(Ours)) << Text;
		EXPECT_EQ(Ours, Value) << Text;
		// The independent parser reads the same double from our text.
		EXPECT_EQ(nlohmann::json::parse(Text).get<double>(), Value) << Text;
	}
}

TEST(JsonWriter, EscapesOnlyWhatJsonRequires)
{
	struct FCase
	{
		std::string Text;
		const char* Written;
	};
	// DEL (0x7F) and U+2028 are legal inside JSON strings and stay as they are. ED A0 80 is an
	// encoded surrogate, hence three replacement characters. The control-character row passes its
	// length because it starts with a NUL, and "a\xFF" "b" is split so that b does not join the
	// hex escape.
	const FCase Cases[] = {
		{"", "\"\""},
		{"plain text / slash", "\"plain text / slash\""},
		{"quote \" backslash \\", "\"quote \\\" backslash \\\\\""},
		{"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
		{std::string("\0\x01\x1F\x7F", 4), "\"\\u0000\\u0001\\u001f\x7F\""},
		{"S\xC3\xBC" "d \xE2\x80\x94 \xF0\x9F\x98\x80 \xE2\x80\xA8", "\"S\xC3\xBC" "d \xE2\x80\x94 \xF0\x9F\x98\x80 \xE2\x80\xA8\""},
		// Bytes that are not UTF-8 become U+FFFD, one per byte, so the text stays readable.
		{"a\xFF" "b\xC3", "\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\""},
		{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
	};
	for (const FCase& Case : Cases)
	{
		std::string Out;
		FJsonWriter::WriteString(Case.Text, Out);
		EXPECT_EQ(Out, Case.Written) << Case.Written;
		EXPECT_TRUE(FJsonReader::ReadValue(Out).IsOk()) << Out;
	}
}

TEST(JsonWriter, WritesFieldsInOrderWithoutBlanks)
{
	auto Data = std::make_shared<FJsonObject>();
	auto Command = std::make_shared<FJsonObject>();
	Command->SetStringField("Signature", "update");
	Command->SetObjectField("Data", Data);
	auto Root = std::make_shared<FJsonObject>();
	Root->SetArrayField("Commands", {std::make_shared<FJsonValueObject>(Command)});
	std::string Text;
	ASSERT_TRUE(FJsonSerializer::Serialize(Root, Text));
	EXPECT_EQ(Text, "{\"Commands\":[{\"Signature\":\"update\",\"Data\":{}}]}");

	auto Envelope = std::make_shared<FJsonObject>();
	for (const char* Key : {"__schemaId", "__typename", "__version", "z", "a", "m"})
	{
		Envelope->SetStringField(Key, Key);
	}
	// Turns a string into a number without moving it; the expected text keeps z, a, m in that
	// unsorted order.
	Envelope->SetNumberField("a", 1);
	ASSERT_TRUE(FJsonSerializer::Serialize(Envelope, Text));
	EXPECT_EQ(Text, "{\"__schemaId\":\"__schemaId\",\"__typename\":\"__typename\",\"__version\":\"__version\","
					"\"z\":\"z\",\"a\":1,\"m\":\"m\"}");

	// Text still holds the previous result, so the exact match below also shows that Serialize
	// replaces its output instead of appending.
	ASSERT_TRUE(FJsonSerializer::Serialize(std::make_shared<FJsonObject>(), Text));
	EXPECT_EQ(Text, "{}");
	ASSERT_TRUE(FJsonSerializer::Serialize(FJsonValueArrayType{}, Text));
	EXPECT_EQ(Text, "[]");
}

TEST(JsonWriter, RefusesTreesWithoutAJsonForm)
{
	auto Cyclic = std::make_shared<FJsonObject>();
	// The object holds itself, so writing it out in full would never end.
	Cyclic->SetObjectField("self", Cyclic);

	auto HoldsNullObject = std::make_shared<FJsonObject>();
	HoldsNullObject->SetField("a", std::make_shared<FJsonValueObject>(nullptr));

	auto HoldsNullElement = std::make_shared<FJsonObject>();
	// A null pointer inside an array is refused, whereas SetField given a null pointer stores JSON
	// null.
	HoldsNullElement->SetArrayField("a", {std::make_shared<FJsonValueNumber>(1), nullptr});

	const std::shared_ptr<FJsonObject> Cases[] = {Cyclic, HoldsNullObject, HoldsNullElement, nullptr};
	for (const std::shared_ptr<FJsonObject>& Case : Cases)
	{
		// Serialize has to clear this on failure, so a caller who ignores the result does not pick
		// up old text.
		std::string Text = "stale";
		EXPECT_FALSE(FJsonSerializer::Serialize(Case, Text));
		EXPECT_EQ(Text, "");
	}
	// Breaks the cycle; otherwise the object would hold a reference to itself and never be freed.
	Cyclic->RemoveField("self");

	// A failed write leaves what was already in the output alone.
	std::string Out = "prefix";
	// The null comes second, after a valid element, so anything already written for the object has
	// to be undone before returning.
	EXPECT_FALSE(FJsonWriter::WriteObject(*HoldsNullElement, Out));
	EXPECT_EQ(Out, "prefix");
}

TEST(JsonWriter, DepthLimitMatchesTheReader)
{
	// Depth counts the root, which is why the loop starts at 1: Build(1) gives {} and Build(3)
	// gives {"a":{"a":{}}}.
	auto Build = [](int32 Depth) {
		auto Root = std::make_shared<FJsonObject>();
		std::shared_ptr<FJsonObject> Inner = Root;
		for (int32 Level = 1; Level < Depth; ++Level)
		{
			auto Next = std::make_shared<FJsonObject>();
			Inner->SetObjectField("a", Next);
			Inner = Next;
		}
		return Root;
	};
	std::string Text;
	ASSERT_TRUE(FJsonSerializer::Serialize(Build(FJsonWriter::DefaultMaxDepth), Text));
	EXPECT_TRUE(FJsonReader::ReadObject(Text).IsOk());
	EXPECT_FALSE(FJsonSerializer::Serialize(Build(FJsonWriter::DefaultMaxDepth + 1), Text));
}

TEST(JsonWriter, RoundTripsThroughTheReader)
{
	// The comparison is byte for byte, so new entries have to be in the writer's own form already:
	// no blanks, shortest numbers, lower-case hex in escapes and no needless escapes.
	const char* Texts[] = {
		"{}",
		"[]",
		("{\"Guid\":\"0123456789ABCDEFFEDCBA9876543210\",\"Transform\":{\"Rotation\":{\"X\":0,\"Y\":0,\"Z\":0.7071067811865476,"
		 "\"W\":0.7071067811865476},\"Translation\":{\"X\":-1.5,\"Y\":2e-7,\"Z\":1e21},\"Scale\":{\"X\":1,\"Y\":1,\"Z\":1}}}"),
		"[null,true,false,\"\",\"\\\"\\\\\\n\",[[]],{\"\":{}}]",
		"{\"name\":\"\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8F\xA0\",\"ctl\":\"\\u0001\\u001f\"}",
	};
	for (const char* Text : Texts)
	{
		std::shared_ptr<FJsonValue> Value;
		ASSERT_TRUE(FJsonSerializer::Deserialize(Text, Value)) << Text;
		std::string Written;
		ASSERT_TRUE(FJsonSerializer::Serialize(Value, Written));
		EXPECT_EQ(Written, Text);
	}
}

TEST(JsonSerializer, DeserializeGivesNullOnFailure)
{
	// Starts out non-null so that the null after the failed call shows that Deserialize reset it.
	std::shared_ptr<FJsonObject> Object = std::make_shared<FJsonObject>();
	// Valid JSON with the wrong root fails just like text that does not parse.
	EXPECT_FALSE(FJsonSerializer::Deserialize("[1]", Object));
	EXPECT_EQ(Object, nullptr);
	EXPECT_FALSE(FJsonSerializer::Deserialize("not json", Object));
	EXPECT_EQ(Object, nullptr);
	EXPECT_TRUE(FJsonSerializer::Deserialize("{\"a\":1}", Object));
	ASSERT_NE(Object, nullptr);
	EXPECT_EQ(Object->GetIntegerField("a"), 1);

	FJsonValueArrayType Array;
	EXPECT_TRUE(FJsonSerializer::Deserialize("[1,\"b\"]", Array));
	EXPECT_EQ(Array.size(), 2u);
	// The array still holds two elements from the previous call; a failed read must empty it.
	EXPECT_FALSE(FJsonSerializer::Deserialize("{}", Array));
	EXPECT_TRUE(Array.empty());
}

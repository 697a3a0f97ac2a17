/*
 * Checks how FJsonObject stores, finds and converts its fields. Objects are built through the
 * setters or parsed from short texts, then queried. Two promises run through the tests: fields
 * keep the order in which they were first added, and names match without regard to ASCII case. The
 * getters come in two styles that are checked against each other: the plain ones fall back to an
 * empty value, while the TryGet ones report failure and leave the output alone. Number reads into
 * narrower types clamp instead of wrapping.
 */
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Flattens the fields in stored order, so one string comparison checks order, key spelling and
// value together. Two fields z=1 and a=2 give "z=1;a=2;".
std::string Keys(const FJsonObject& Object)
{
	std::string Text;
	for (const FJsonObjectField& Field : Object.Values())
	{
		Text += Field.Key + "=" + Field.Value->AsString() + ";";
	}
	return Text;
}

// The expectation only records a failure and carries on, and callers dereference the result
// unchecked, so pass only text whose root is an object.
std::shared_ptr<FJsonObject> Read(std::string_view Text)
{
	TJsonReadResult<FJsonObject> Result = FJsonReader::ReadObject(Text);
	EXPECT_TRUE(Result.IsOk()) << Text;
	return Result.GetValue();
}
} // namespace

TEST(JsonObject, KeepsInsertionOrderAndReplacesInPlace)
{
	FJsonObject Object;
	Object.SetNumberField("z", 1);
	Object.SetNumberField("a", 2);
	Object.SetNumberField("m", 3);
	EXPECT_EQ(Keys(Object), "z=1;a=2;m=3;");

	// The new value may be of another kind: "a" goes from number to string but stays in second
	// place.
	Object.SetStringField("a", "two");
	EXPECT_EQ(Keys(Object), "z=1;a=two;m=3;");

	// The lookup ignores ASCII case; the spelling last set is the one written.
	Object.SetBoolField("Z", true);
	EXPECT_EQ(Keys(Object), "Z=true;a=two;m=3;");

	// Removal folds case like the lookup, so "A" takes out "a" and "m" moves up. The slot is not
	// remembered: setting "a" again appends it at the end.
	Object.RemoveField("A");
	EXPECT_EQ(Keys(Object), "Z=true;m=3;");
	Object.SetNumberField("a", 4);
	EXPECT_EQ(Keys(Object), "Z=true;m=3;a=4;");
	// Removing an absent name is a no-op, so the count stays at three.
	Object.RemoveField("missing");
	EXPECT_EQ(Object.Num(), 3);
}

TEST(JsonObject, LooksUpNamesIgnoringAsciiCase)
{
	const std::shared_ptr<FJsonObject> Object = Read("{\"originX\":12.5,\"\xC3\x84rger\":1}");
	EXPECT_EQ(Object->GetNumberField("OriginX"), 12.5);
	EXPECT_EQ(Object->GetNumberField("ORIGINX"), 12.5);
	EXPECT_TRUE(Object->HasField("originx"));
	// Only ASCII letters fold: the UTF-8 bytes of "Ä" and "ä" differ.
	EXPECT_TRUE(Object->HasField("\xC3\x84RGER"));
	EXPECT_FALSE(Object->HasField("\xC3\xA4rger"));
	// A prefix of a stored name is not a match; the whole name has to agree.
	EXPECT_FALSE(Object->HasField("origin"));
}

TEST(JsonObject, ManyFieldsStayOrderedAndFindable)
{
	FJsonObject Object;
	const int32 Count = 1000;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Object.SetNumberField("Key" + std::to_string(Index), Index);
	}
	// Replaces Key500 in place with new spelling and value, so the count stays at 1000. The two
	// removals below bring it to 998, and adding key10 again makes 999, now at the back.
	Object.SetNumberField("KEY500", -1);
	Object.RemoveField("key10");
	Object.RemoveField("Key999");
	Object.SetNumberField("key10", 10);

	ASSERT_EQ(Object.Num(), Count - 1);
	// Removing key10 moved the fields after it down by one, so KEY500 sits at 499.
	EXPECT_EQ(Object.Values()[500 - 1].Key, "KEY500");
	EXPECT_EQ(Object.Values().back().Key, "key10");
	// Stops at Key998, because Key999 was removed. Each lookup uses a third spelling, "kEY", to
	// show that folding also holds in a large object after removals have shifted positions.
	for (int32 Index = 0; Index < Count - 1; ++Index)
	{
		const std::string Name = "kEY" + std::to_string(Index);
		ASSERT_TRUE(Object.HasField(Name)) << Name;
		EXPECT_EQ(Object.GetIntegerField(Name), Index == 500 ? -1 : Index) << Name;
	}
	EXPECT_FALSE(Object.HasField("Key999"));

	// Shrinking below the indexed size keeps lookups working.
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// Keeps multiples of 100, from 0 to 900, which leaves ten fields. Names already gone, such
		// as Key999, are removed again without effect.
		if (Index % 100 != 0)
		{
			Object.RemoveField("Key" + std::to_string(Index));
		}
	}
	EXPECT_EQ(Object.Num(), 10);
	EXPECT_EQ(Object.GetIntegerField("key300"), 300);
	EXPECT_FALSE(Object.HasField("key301"));
}

TEST(JsonObject, NullFieldsArePresent)
{
	const std::shared_ptr<FJsonObject> Object = Read("{\"Parent\":null}");
	EXPECT_TRUE(Object->HasField("Parent"));
	// A field holding JSON null counts as present and has the kind Null; only an absent name gives
	// a null pointer from TryGetField.
	EXPECT_TRUE(Object->HasTypedField("Parent", EJson::Null));
	EXPECT_FALSE(Object->HasTypedField("Parent", EJson::Object));
	ASSERT_NE(Object->TryGetField("Parent"), nullptr);
	EXPECT_TRUE(Object->TryGetField("Parent")->IsNull());

	// Setting a null pointer or a null object stores JSON null.
	Object->SetField("a", nullptr);
	Object->SetObjectField("b", nullptr);
	std::string Text;
	ASSERT_TRUE(FJsonSerializer::Serialize(Object, Text));
	EXPECT_EQ(Text, "{\"Parent\":null,\"a\":null,\"b\":null}");
}

TEST(JsonObject, TypedQueriesTellKindsApart)
{
	const std::shared_ptr<FJsonObject> Object =
		Read("{\"s\":\"5\",\"n\":5,\"b\":true,\"a\":[1],\"o\":{\"x\":1},\"z\":null}");
	struct FCase
	{
		const char* Name;
		EJson Type;
	};
	const FCase Cases[] = {
		{"s", EJson::String},
		{"n", EJson::Number},
		{"b", EJson::Boolean},
		{"a", EJson::Array},
		{"o", EJson::Object},
		{"z", EJson::Null},
	};
	// Every field is tried against every kind, so a query that accepts a convertible value, such
	// as the string "5" as a Number, would fail here.
	const EJson Kinds[] = {EJson::String, EJson::Number, EJson::Boolean, EJson::Array, EJson::Object, EJson::Null};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Object->TryGetField(Case.Name)->GetType(), Case.Type) << Case.Name;
		EXPECT_NE(Object->GetField(Case.Name), nullptr) << Case.Name;
		for (EJson Kind : Kinds)
		{
			EXPECT_EQ(Object->HasTypedField(Case.Name, Kind), Kind == Case.Type) << Case.Name;
			EXPECT_EQ(Object->GetField(Case.Name, Kind) != nullptr, Kind == Case.Type) << Case.Name;
		}
	}
	EXPECT_EQ(Object->GetField("missing"), nullptr);
	// An absent field has no kind at all, so it does not match None either.
	EXPECT_FALSE(Object->HasTypedField("missing", EJson::None));
}

TEST(JsonObject, FieldReadsFallBackToEmptyValues)
{
	const std::shared_ptr<FJsonObject> Object = Read("{\"o\":5,\"a\":\"x\"}");
	EXPECT_EQ(Object->GetStringField("missing"), "");
	EXPECT_EQ(Object->GetNumberField("missing"), 0.0);
	EXPECT_EQ(Object->GetIntegerField("missing"), 0);
	EXPECT_FALSE(Object->GetBoolField("missing"));
	EXPECT_TRUE(Object->GetArrayField("missing").empty());
	// This field exists but holds a string; a wrong kind reads as an empty array, just as a
	// missing field does.
	EXPECT_TRUE(Object->GetArrayField("a").empty());

	// A missing or non-object field reads as an empty object, never a null pointer.
	for (const char* Name : {"missing", "o"})
	{
		const std::shared_ptr<FJsonObject> Inner = Object->GetObjectField(Name);
		ASSERT_NE(Inner, nullptr);
		EXPECT_TRUE(Inner->IsEmpty());
		EXPECT_EQ(Inner->GetNumberField("X"), 0.0);
	}

	// The TryGet methods write only on success, so a caller can preload a default and ignore the
	// return value.
	std::string Text = "kept";
	EXPECT_FALSE(Object->TryGetStringField("missing", Text));
	EXPECT_EQ(Text, "kept");
	std::shared_ptr<FJsonObject> Inner;
	EXPECT_FALSE(Object->TryGetObjectField("o", Inner));
	const FJsonValueArrayType* Array = nullptr;
	EXPECT_FALSE(Object->TryGetArrayField("a", Array));
	EXPECT_EQ(Array, nullptr);
}

TEST(JsonObject, IntegerReadsTruncateTowardZeroAndSaturate)
{
	struct FCase
	{
		const char* Number;
		int32 Int32;
		uint32 UInt32;
		int64 Int64;
	};
	// Fractions are dropped toward zero, then the result is clamped to the target's range.
	// 4294967296 is one past the uint32 maximum, so UInt32 stops at 4294967295 while Int64 holds
	// it exactly. 9223372036854775807 becomes the double 2^63, just above INT64_MAX, and is
	// clamped back. The int32 minimum is spelled as a subtraction because 2147483648 does not fit
	// an int.
	const FCase Cases[] = {
		{"2.9", 2, 2u, 2},
		{"-2.9", -2, 0u, -2},
		{"-0.5", 0, 0u, 0},
		{"2147483647.9", 2147483647, 2147483647u, 2147483647},
		{"2147483648", 2147483647, 2147483648u, 2147483648},
		{"-2147483649", -2147483647 - 1, 0u, -2147483649},
		{"4294967295", 2147483647, 4294967295u, 4294967295},
		{"4294967296", 2147483647, 4294967295u, 4294967296},
		{"1e300", 2147483647, 4294967295u, INT64_MAX},
		{"-1e300", -2147483647 - 1, 0u, INT64_MIN},
		{"9223372036854775807", 2147483647, 4294967295u, INT64_MAX},
	};
	for (const FCase& Case : Cases)
	{
		const std::shared_ptr<FJsonObject> Object = Read(std::string("{\"v\":") + Case.Number + "}");
		// Starting from 7, a value not used in the table, exposes a read that returns true without
		// writing.
		int32 Int32 = 7;
		uint32 UInt32 = 7;
		int64 Int64 = 7;
		ASSERT_TRUE(Object->TryGetNumberField("v", Int32));
		ASSERT_TRUE(Object->TryGetNumberField("v", UInt32));
		ASSERT_TRUE(Object->TryGetNumberField("v", Int64));
		EXPECT_EQ(Int32, Case.Int32) << Case.Number;
		EXPECT_EQ(UInt32, Case.UInt32) << Case.Number;
		EXPECT_EQ(Int64, Case.Int64) << Case.Number;
		EXPECT_EQ(Object->GetIntegerField("v"), Case.Int32) << Case.Number;
	}
	// NaN has no integer value and gives 0. The next input is 2^64 as a double, one more than
	// UINT64_MAX, so it must clamp; converting it directly would be undefined behaviour.
	EXPECT_EQ(FJsonValue::TruncateToInteger<int32>(std::nan("")), 0);
	EXPECT_EQ(FJsonValue::TruncateToInteger<uint64>(1.8446744073709552e19), UINT64_MAX);
}

TEST(JsonObject, FloatReadsRoundToNearest)
{
	const std::shared_ptr<FJsonObject> Object = Read("{\"a\":0.1,\"b\":1e300,\"c\":-1e300,\"d\":304.8}");
	float Value = 0.0f;
	ASSERT_TRUE(Object->TryGetNumberField("a", Value));
	EXPECT_EQ(Value, 0.1f);
	ASSERT_TRUE(Object->TryGetNumberField("b", Value));
	// A finite double beyond float's range stops at the largest float instead of becoming
	// infinity; the negative side mirrors this.
	EXPECT_EQ(Value, std::numeric_limits<float>::max());
	ASSERT_TRUE(Object->TryGetNumberField("c", Value));
	EXPECT_EQ(Value, -std::numeric_limits<float>::max());
	ASSERT_TRUE(Object->TryGetNumberField("d", Value));
	EXPECT_EQ(Value, 304.8f);
}

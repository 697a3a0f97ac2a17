/*
 * Checks the value classes on their own: conversions between kinds, numbers that are not finite,
 * access to arrays and objects, and deep equality. Most values are parsed from short JSON texts;
 * those that JSON cannot spell, such as NaN or an object value around a null pointer, are
 * constructed directly. Each value can be read in two ways, a TryGet method that reports failure
 * and an As method that returns a default, and the tests hold the two to the same answers.
 */
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace
{
std::shared_ptr<FJsonValue> Read(std::string_view Text)
{
	TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Text);
	EXPECT_TRUE(Result.IsOk()) << Text;
	return Result.GetValue();
}
} // namespace

// The conversions between kinds: a numeric string reads as a number, numbers and booleans
// read as text, and nothing converts to or from arrays and objects.
TEST(JsonValue, ConvertsBetweenKindsWhereDefined)
{
	// Each flag says whether the TryGet method succeeds, and the value after it is what the As
	// method returns, which is the default when the flag is false.
	struct FCase
	{
		const char* Json;
		bool bString;
		const char* String;
		bool bNumber;
		double Number;
		bool bBool;
		bool Bool;
	};
	// Numeric strings are read more loosely than JSON numbers: "+.5e1" gives 5 and "1." gives 1,
	// though the reader refuses a leading plus or point. Blanks, trailing letters, hex and
	// out-of-range values still fail. The words true and false convert in any of the shown letter
	// cases, but the string "5" is no boolean while the number 5 is.
	const FCase Cases[] = {
		{"\"text\"", true, "text", false, 0, false, false},
		{"\"5\"", true, "5", true, 5, false, false},
		{"\"-2.5\"", true, "-2.5", true, -2.5, false, false},
		{"\"+.5e1\"", true, "+.5e1", true, 5, false, false},
		{"\"1.\"", true, "1.", true, 1, false, false},
		{"\" 5\"", true, " 5", false, 0, false, false},
		{"\"5x\"", true, "5x", false, 0, false, false},
		{"\"\"", true, "", false, 0, false, false},
		{"\".\"", true, ".", false, 0, false, false},
		{"\"1e999\"", true, "1e999", false, 0, false, false},
		{"\"0x10\"", true, "0x10", false, 0, false, false},
		{"\"TRUE\"", true, "TRUE", false, 0, true, true},
		{"\"false\"", true, "false", false, 0, true, false},
		{"5", true, "5", true, 5, true, true},
		{"0", true, "0", true, 0, true, false},
		{"-0.25", true, "-0.25", true, -0.25, true, true},
		{"1e21", true, "1e21", true, 1e21, true, true},
		{"1.5e-7", true, "1.5e-7", true, 1.5e-7, true, true},
		{"true", true, "true", true, 1, true, true},
		{"false", true, "false", true, 0, true, false},
		{"null", false, "", false, 0, false, false},
		{"[1]", false, "", false, 0, false, false},
		{"{\"a\":1}", false, "", false, 0, false, false},
	};
	for (const FCase& Case : Cases)
	{
		const std::shared_ptr<FJsonValue> Value = Read(Case.Json);
		// These starting values match no row's result, so the checks at the end of the loop can
		// tell that a failed read left its output untouched.
		std::string String = "unset";
		double Number = -99;
		bool bBool = false;
		EXPECT_EQ(Value->TryGetString(String), Case.bString) << Case.Json;
		EXPECT_EQ(Value->TryGetNumber(Number), Case.bNumber) << Case.Json;
		EXPECT_EQ(Value->TryGetBool(bBool), Case.bBool) << Case.Json;
		EXPECT_EQ(Value->AsString(), Case.String) << Case.Json;
		EXPECT_EQ(Value->AsNumber(), Case.Number) << Case.Json;
		EXPECT_EQ(Value->AsBool(), Case.Bool) << Case.Json;
		if (!Case.bString)
		{
			EXPECT_EQ(String, "unset") << Case.Json;
		}
		if (!Case.bNumber)
		{
			EXPECT_EQ(Number, -99) << Case.Json;
		}
	}
}

TEST(JsonValue, NumbersThatAreNotFiniteReadAsZero)
{
	for (double Value : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
	{
		// Built directly, because JSON text has no spelling for these values.
		const FJsonValueNumber Number(Value);
		double Out = 3;
		// The integer read must refuse as well, although TruncateToInteger alone turns NaN into 0.
		int32 Integer = 3;
		EXPECT_FALSE(Number.TryGetNumber(Out));
		EXPECT_FALSE(Number.TryGetNumber(Integer));
		EXPECT_EQ(Number.AsNumber(), 0.0);
		EXPECT_EQ(Out, 3);
	}
	// AsString still names the value, so text taken from it is not necessarily valid JSON.
	EXPECT_EQ(FJsonValueNumber(std::nan("")).AsString(), "nan");
	EXPECT_EQ(FJsonValueNumber(-std::numeric_limits<double>::infinity()).AsString(), "-inf");
}

TEST(JsonValue, ArraysAndObjectsOnlyReadAsThemselves)
{
	const std::shared_ptr<FJsonValue> Array = Read("[1,\"a\",null]");
	const FJsonValueArrayType* Elements = nullptr;
	ASSERT_TRUE(Array->TryGetArray(Elements));
	ASSERT_EQ(Elements->size(), 3u);
	EXPECT_EQ((*Elements)[1]->AsString(), "a");
	EXPECT_TRUE((*Elements)[2]->IsNull());
	// Both routes lead to the same container, not to copies of it.
	EXPECT_EQ(&Array->AsArray(), Elements);
	std::shared_ptr<FJsonObject> Object;
	EXPECT_FALSE(Array->TryGetObject(Object));
	// A value of the wrong kind gives an empty object rather than null, so calls can be chained.
	ASSERT_NE(Array->AsObject(), nullptr);
	EXPECT_TRUE(Array->AsObject()->IsEmpty());

	const std::shared_ptr<FJsonValue> Held = Read("{\"a\":1}");
	ASSERT_TRUE(Held->TryGetObject(Object));
	// Compares pointers: both reads share one object, so a change through either is seen by the
	// other.
	EXPECT_EQ(Object, Held->AsObject());
	EXPECT_TRUE(Held->AsArray().empty());
	// An object value wrapped around a null pointer has the right kind but no object to give, so
	// the read fails.
	EXPECT_FALSE(FJsonValueObject(nullptr).TryGetObject(Object));
}

TEST(JsonValue, CompareEqualNeedsSameKindAndContent)
{
	struct FCase
	{
		const char* Lhs;
		const char* Rhs;
		bool bEqual;
	};
	// Field order does not matter, array order does. Nothing is converted first, so 1 and "1"
	// differ, while 1 and 1.0 parse to the same double.
	const FCase Cases[] = {
		{"1", "1.0", true},
		{"-0", "0", true},
		{"1", "\"1\"", false},
		{"true", "1", false},
		{"null", "null", true},
		{"\"a\"", "\"A\"", false},
		{"[1,2]", "[1,2]", true},
		{"[1,2]", "[2,1]", false},
		{"[1,2]", "[1,2,3]", false},
		{"{\"a\":1,\"b\":[true]}", "{\"b\":[true],\"a\":1}", true},
		{"{\"a\":1}", "{\"a\":1,\"b\":2}", false},
		{"{\"a\":{\"x\":null}}", "{\"a\":{\"x\":false}}", false},
		{"{}", "[]", false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FJsonValue::CompareEqual(*Read(Case.Lhs), *Read(Case.Rhs)), Case.bEqual)
			<< Case.Lhs << " vs " << Case.Rhs;
		// The swapped call catches a one-sided comparison: all of {"a":1} is found in
		// {"a":1,"b":2}, but not the other way round.
		EXPECT_EQ(FJsonValue::CompareEqual(*Read(Case.Rhs), *Read(Case.Lhs)), Case.bEqual)
			<< Case.Rhs << " vs " << Case.Lhs;
	}
	const FJsonValueNumber NaN(std::nan(""));
	// The same object is passed on both sides, so a shortcut that treats identical addresses as
	// equal would break this.
	EXPECT_FALSE(FJsonValue::CompareEqual(NaN, NaN));
}

/*
 * Checks which texts FJsonReader accepts, which tree they give, and which error code and byte
 * offset a refused text yields. Accepted texts are mostly checked by writing the tree back with
 * FJsonWriter and comparing, so those tests depend on the writer too. Nesting depth, number
 * rounding and truncated input have tests of their own. Where a hand-written expectation would be
 * weak, nlohmann-json serves as a second opinion, and long arrays are also compared with short
 * ones holding the same fault.
 */
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Returns a read error as text instead of failing, so a mismatch in the table shows the error next
// to the expected output.
std::string Rewrite(std::string_view Text)
{
	TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Text);
	if (!Result)
	{
		return "error: " + Result.GetError().ToString();
	}
	std::string Out;
	EXPECT_TRUE(FJsonWriter::WriteValue(*Result.GetValue(), Out));
	return Out;
}

// Gives Depth openers, then Inner, then Depth closers: depth 2 with "{}" inside gives "[[{}]]". An
// array or object passed as Inner adds a level of its own.
std::string Nested(int32 Depth, char Open, char Close, std::string_view Inner = "")
{
	std::string Text(static_cast<SIZE_T>(Depth), Open);
	Text += Inner;
	Text.append(static_cast<SIZE_T>(Depth), Close);
	return Text;
}

// Depth 2 gives {"a":{"a":1}}. The innermost value is a plain number, which adds no level, so the
// nesting is exactly Depth.
std::string NestedObjects(int32 Depth)
{
	std::string Text;
	for (int32 Level = 0; Level < Depth; ++Level)
	{
		Text += "{\"a\":";
	}
	Text += "1";
	Text.append(static_cast<SIZE_T>(Depth), '}');
	return Text;
}
} // namespace

TEST(JsonReader, ReadsAndRewritesCondensed)
{
	struct FCase
	{
		const char* Text;
		const char* Condensed;
	};
	const FCase Cases[] = {
		{"{}", "{}"},
		{" [ ] ", "[]"},
		{"{\"a\" : 1 , \"b\":[true,false,null]}", "{\"a\":1,\"b\":[true,false,null]}"},
		{"\t\r\n{\"Commands\":[{\"Signature\":\"update\",\"Data\":{}}]}\n",
			"{\"Commands\":[{\"Signature\":\"update\",\"Data\":{}}]}"},
		{"\"plain\"", "\"plain\""},
		{"-0", "0"},
		{"1.0", "1"},
		{"1E2", "100"},
		{"0.5e-6", "5e-7"},
		{"123456789012345678901234567890", "1.2345678901234568e29"},
		{"1e-400", "0"},
		{"\"\\u00e9\\u20AC\\ud83d\\ude00\"", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
		{"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\\"\\\\/\\b\\f\\n\\r\\t\""},
		{"\"\\u0000\\u001F\"", "\"\\u0000\\u001f\""},
		{"\"S\xC3\xBC" "d \xE2\x80\x94 \xF0\x9F\x8F\xA0\"", "\"S\xC3\xBC" "d \xE2\x80\x94 \xF0\x9F\x8F\xA0\""},
		{"\xEF\xBB\xBF{\"bom\":1}", "{\"bom\":1}"},
		// A repeated name keeps the later value at the first one's place, letter case ignored.
		{"{\"a\":1,\"b\":2,\"A\":3}", "{\"A\":3,\"b\":2}"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Rewrite(Case.Text), Case.Condensed) << Case.Text;
	}
}

TEST(JsonReader, RefusesBadTextWithANamedError)
{
	struct FCase
	{
		std::string Text;
		EJsonReadError Error;
	};
	// Text that stops too early is told apart from text that goes wrong: "tru" could still become
	// a literal, "truth" could not. In "01" the zero is already a complete number, so the 1 is
	// trailing. The bad UTF-8 rows include an overlong form (C0 AF), an encoded surrogate (ED A0
	// 80) and a code point above U+10FFFF (F4 90 80 80). Rows with an embedded NUL give the length
	// explicitly, as construction from a plain literal would stop there.
	const FCase Cases[] = {
		{"", EJsonReadError::UnexpectedEnd},
		{"   ", EJsonReadError::UnexpectedEnd},
		{"{", EJsonReadError::UnexpectedEnd},
		{"{\"a\"", EJsonReadError::UnexpectedEnd},
		{"{\"a\":", EJsonReadError::UnexpectedEnd},
		{"{\"a\":1", EJsonReadError::UnexpectedEnd},
		{"[1,", EJsonReadError::UnexpectedEnd},
		{"\"abc", EJsonReadError::UnexpectedEnd},
		{"\"\\u12", EJsonReadError::UnexpectedEnd},
		{"tru", EJsonReadError::UnexpectedEnd},
		{"-", EJsonReadError::UnexpectedEnd},
		{"1.", EJsonReadError::UnexpectedEnd},
		{"1e", EJsonReadError::UnexpectedEnd},
		{"{\"a\":1,}", EJsonReadError::UnexpectedCharacter},
		{"[1,]", EJsonReadError::UnexpectedCharacter},
		{"[1 2]", EJsonReadError::UnexpectedCharacter},
		{"{a:1}", EJsonReadError::UnexpectedCharacter},
		{"{'a':1}", EJsonReadError::UnexpectedCharacter},
		{"{\"a\" 1}", EJsonReadError::UnexpectedCharacter},
		{"\v1", EJsonReadError::UnexpectedCharacter},
		{"NaN", EJsonReadError::UnexpectedCharacter},
		{"Infinity", EJsonReadError::UnexpectedCharacter},
		{"+1", EJsonReadError::UnexpectedCharacter},
		{".5", EJsonReadError::UnexpectedCharacter},
		{"truth", EJsonReadError::InvalidLiteral},
		{"nul1", EJsonReadError::InvalidLiteral},
		{"01", EJsonReadError::TrailingCharacters},
		{"-x", EJsonReadError::InvalidNumber},
		{"1.e5", EJsonReadError::InvalidNumber},
		{"1e+", EJsonReadError::UnexpectedEnd},
		{"1e999", EJsonReadError::NumberOutOfRange},
		{"-1e999", EJsonReadError::NumberOutOfRange},
		{"\"\\x41\"", EJsonReadError::InvalidEscape},
		{"\"\\U0041\"", EJsonReadError::InvalidEscape},
		{"\"\\'\"", EJsonReadError::InvalidEscape},
		{"\"\\u00G0\"", EJsonReadError::InvalidUnicodeEscape},
		{"\"\\uDC00\"", EJsonReadError::LoneSurrogate},
		{"\"\\uD800\"", EJsonReadError::LoneSurrogate},
		{"\"\\uD800\\n\"", EJsonReadError::LoneSurrogate},
		{"\"\\uD800\\u0041\"", EJsonReadError::LoneSurrogate},
		{"\"\\uD800\\uD800\"", EJsonReadError::LoneSurrogate},
		{"\"tab\there\"", EJsonReadError::ControlCharacterInString},
		{std::string("\"a\0b\"", 5), EJsonReadError::ControlCharacterInString},
		{"\"\xC3\"", EJsonReadError::InvalidUtf8},
		{"\"\xC0\xAF\"", EJsonReadError::InvalidUtf8},
		{"\"\xED\xA0\x80\"", EJsonReadError::InvalidUtf8},
		{"\"\xF4\x90\x80\x80\"", EJsonReadError::InvalidUtf8},
		{"\"\x80\"", EJsonReadError::InvalidUtf8},
		{"{} {}", EJsonReadError::TrailingCharacters},
		{"[1]]", EJsonReadError::TrailingCharacters},
		{"null x", EJsonReadError::TrailingCharacters},
		{std::string("{}\0", 3), EJsonReadError::TrailingCharacters},
		{Nested(200, '[', ']'), EJsonReadError::TooDeep},
		{NestedObjects(200), EJsonReadError::TooDeep},
	};
	for (const FCase& Case : Cases)
	{
		TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Case.Text);
		ASSERT_FALSE(Result.IsOk()) << Case.Text;
		// A failed read carries no partial tree; the value pointer is null.
		EXPECT_EQ(Result.GetValue(), nullptr);
		EXPECT_EQ(Result.GetError().Code, Case.Error)
			<< Case.Text << " gave " << Result.GetError().ToString();
		// The offset may equal the size, one past the last byte, since an error can lie at the end
		// of the text.
		EXPECT_LE(Result.GetError().Offset, Case.Text.size()) << Case.Text;
	}
}

TEST(JsonReader, EveryTruncationOfADocumentIsRefused)
{
	// The text mixes escapes, multi-byte characters, an exponent and literals, so cuts fall inside
	// each of them. Its root has to be an object: cutting a bare number such as 12 after one byte
	// would leave valid JSON.
	const std::string Text =
		"{\"Guid\":\"0123456789ABCDEFFEDCBA9876543210\",\"Name\":\"S\\u00fcd \xE2\x80\x94\",\"X\":-12.5e-3,"
		"\"Items\":[{\"type\":\"polyline\",\"object\":{}},null,true,false],\"W\":0}";
	// The whole text has to be accepted first; otherwise the refusals below would prove nothing
	// about truncation.
	ASSERT_TRUE(FJsonReader::ReadObject(Text).IsOk());
	for (SIZE_T Length = 0; Length < Text.size(); ++Length)
	{
		const std::string_view Prefix(Text.data(), Length);
		TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Prefix);
		EXPECT_FALSE(Result.IsOk()) << Prefix;
	}
}

TEST(JsonReader, NestingLimitIsExact)
{
	const int32 Limit = FJsonReader::DefaultMaxDepth;
	EXPECT_TRUE(FJsonReader::ReadValue(Nested(Limit, '[', ']')).IsOk());
	EXPECT_TRUE(FJsonReader::ReadValue(NestedObjects(Limit)).IsOk());
	// The inner object is itself a level: Limit - 1 arrays plus one object reach the limit
	// exactly. Below, Limit arrays plus the object go one over.
	EXPECT_TRUE(FJsonReader::ReadValue(Nested(Limit - 1, '[', ']', "{}")).IsOk());

	const TJsonReadResult<FJsonValue> TooDeep = FJsonReader::ReadValue(Nested(Limit + 1, '[', ']'));
	EXPECT_EQ(TooDeep.GetError().Code, EJsonReadError::TooDeep);
	// Offsets count from zero, so the permitted openers fill bytes 0 to Limit - 1 and the first
	// one too many is at Limit.
	EXPECT_EQ(TooDeep.GetError().Offset, static_cast<SIZE_T>(Limit));
	EXPECT_EQ(FJsonReader::ReadValue(Nested(Limit, '[', ']', "{}")).GetError().Code, EJsonReadError::TooDeep);
	// A huge depth is refused at the limit, never by running out of stack.
	EXPECT_EQ(FJsonReader::ReadValue(Nested(1000000, '[', ']')).GetError().Code, EJsonReadError::TooDeep);
	// The cut leaves 500000 openers and no closer. Depth is reported rather than the missing end,
	// which shows that the reader stops at the limit without scanning on.
	EXPECT_EQ(FJsonReader::ReadValue(Nested(1000000, '[', ']').substr(0, 500000)).GetError().Code,
		EJsonReadError::TooDeep);

	// The optional second argument replaces the default limit: three levels pass with 3, four do
	// not.
	EXPECT_TRUE(FJsonReader::ReadValue(Nested(3, '[', ']'), 3).IsOk());
	EXPECT_FALSE(FJsonReader::ReadValue(Nested(4, '[', ']'), 3).IsOk());
}

TEST(JsonReader, ReadObjectRefusesOtherRoots)
{
	// Each of these is valid JSON with the wrong kind of root, "{}" in quotes included, which is a
	// string.
	for (const char* Text : {"[]", "[{}]", "1", "\"{}\"", "null", "true"})
	{
		TJsonReadResult<FJsonObject> Result = FJsonReader::ReadObject(Text);
		EXPECT_EQ(Result.GetError().Code, EJsonReadError::NotAnObject) << Text;
		EXPECT_EQ(Result.GetValue(), nullptr);
	}
	// Malformed text keeps its own error instead of becoming NotAnObject. In {"a":} the closing
	// brace, found where a value should start, is byte 5.
	TJsonReadResult<FJsonObject> Bad = FJsonReader::ReadObject("{\"a\":}");
	EXPECT_EQ(Bad.GetError().Code, EJsonReadError::UnexpectedCharacter);
	EXPECT_EQ(Bad.GetError().Offset, 5u);
	EXPECT_EQ(Bad.GetError().ToString(), "unexpected character at byte 5");
}

TEST(JsonReader, ReadsNumbersAsTheNearestDouble)
{
	struct FCase
	{
		const char* Text;
		double Value;
	};
	// 9007199254740993 is 2^53 + 1, which no double can hold; it lies halfway between two
	// neighbours and goes to the even one, 9007199254740992. 304.79998779296875 is the exact value
	// of the float 304.8f, and 4.9e-324 is the smallest positive double.
	const FCase Cases[] = {
		{"0", 0.0},
		{"-0.0", -0.0},
		{"0.1", 0.1},
		{"304.79998779296875", static_cast<double>(304.8f)},
		{"9007199254740993", 9007199254740992.0},
		{"1.7976931348623157e308", 1.7976931348623157e308},
		{"4.9e-324", 4.9e-324},
		{"-2.5E+3", -2500.0},
	};
	for (const FCase& Case : Cases)
	{
		TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Case.Text);
		ASSERT_TRUE(Result.IsOk()) << Case.Text;
		ASSERT_EQ(Result.GetValue()->GetType(), EJson::Number);
		double Number = 1.0;
		ASSERT_TRUE(Result.GetValue()->TryGetNumber(Number));
		EXPECT_EQ(Number, Case.Value) << Case.Text;
		// -0.0 and 0.0 compare equal, so the sign needs a check of its own. The reader keeps it,
		// though the writer prints both as 0.
		EXPECT_EQ(std::signbit(Number), std::signbit(Case.Value)) << Case.Text;
	}
}

// nlohmann-json as an independent parser: both accept or refuse the same texts (within our
// depth limit and apart from the refusals we choose on purpose), and accepted texts give the
// same tree.
TEST(JsonReader, AgreesWithAnIndependentParser)
{
	const std::string Texts[] = {
		"{\"a\":[1,2.5,-3e2,{\"b\":null}],\"c\":\"\\u00e9\\n\"}",
		"[[],{},\"\",0,-0.25,1e10,true,false,null]",
		"{\"k\":\"\xE2\x82\xAC\",\"n\":1234567890123456}",
		"[1,]",
		"{\"a\":1 \"b\":2}",
		"[\"\\q\"]",
		"[0x10]",
		"[1e]",
		"[-]",
		"[\"\x01\"]",
		"{\"a\":1}}",
		"[.1]",
		"[00]",
		"",
		" ",
	};
	for (const std::string& Text : Texts)
	{
		const bool bOracle = nlohmann::json::accept(Text);
		TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Text);
		ASSERT_EQ(Result.IsOk(), bOracle) << Text;
		if (!bOracle)
		{
			continue;
		}
		std::string Ours;
		ASSERT_TRUE(FJsonWriter::WriteValue(*Result.GetValue(), Ours));
		// Comparing parsed trees instead of text lets the spelling differ, for instance when an
		// exponent form is rewritten as plain digits.
		EXPECT_EQ(nlohmann::json::parse(Ours), nlohmann::json::parse(Text)) << Text;
	}
}

// A long array near the top is read side by side. Oracles: nlohmann-json for the tree, and for a
// fault the same fault read in order in a short text of the same shape, which must name the same
// error at the same place relative to the fault; with two faults the first in the text is named.
TEST(JsonReader, ALongArrayReadsAndFailsAsItsElementsReadInOrderDo)
{
	// The name holds an escaped quote, brackets, braces and an escaped backslash just before its
	// closing quote. Finding element boundaries by counting brackets without following strings and
	// escapes would go wrong here.
	const std::string Element = "{\"_id\":\"0123456789ABCDEFFEDCBA9876543210\",\"nodes\":[{\"x\":1.5,\"y\":-2},{\"x\":3,\"y\":4e2}],"
								"\"name\":\"a \\\"[q]\\\" {b} \\\\\",\"on\":true,\"up\":null}";
	constexpr int32 NumElements = 1000;
	// The long array is either the root itself or a later field of the root object, behind
	// another, empty array.
	const auto Opening = [](bool bInObject) { return std::string(bInObject ? "{\"selection\":[],\"copiedLines\":[" : "["); };
	// Where the element at Index starts when no element before it was replaced.
	const auto Start = [&](bool bInObject, int32 Index) { return Opening(bInObject).size() + static_cast<SIZE_T>(Index) * (Element.size() + 2); };
	// Joins Count copies of Element with ", " and swaps in the given text at the listed indices. A
	// replacement usually differs in length, so Start holds only up to and including the first
	// replaced index.
	const auto Document = [&](bool bInObject, const std::vector<std::pair<int32, std::string>>& Replaced, int32 Count) {
		std::string Text = Opening(bInObject);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			std::string Entry = Element;
			for (const auto& [At, Fault] : Replaced)
			{
				Entry = At == Index ? Fault : Entry;
			}
			Text += (Index > 0 ? ", " : "") + Entry;
		}
		return Text + (bInObject ? "]}" : "]");
	};
	// Each text is followed by more of the array, which affects some errors: "tru" and "-" meet a
	// comma here, not the end of the text as they do when read alone.
	const std::string Faults[] = {
		"{\"a\":1,}",
		"[1 2]",
		"12x",
		"{\"a\":[1,2}",
		"\"\\x41\"",
		"\"\\uD800\"",
		"1e999",
		"tru",
		"{\"a\" 1}",
		"{} x",
		"-",
		"\"a\tb\"",
		"\"\xC3(\"",
	};
	for (const bool bInObject : {false, true})
	{
		const std::string Whole = Document(bInObject, {}, NumElements);
		// Guards the test's premise: if Element or NumElements shrinks until the text is 64 KiB or
		// less, this stops the test instead of letting it pass on a short document.
		ASSERT_GT(Whole.size(), 64u * 1024u);
		const TJsonReadResult<FJsonValue> Read = FJsonReader::ReadValue(Whole);
		ASSERT_TRUE(Read.IsOk()) << Read.GetError().ToString();
		std::string Ours;
		ASSERT_TRUE(FJsonWriter::WriteValue(*Read.GetValue(), Ours));
		EXPECT_EQ(nlohmann::json::parse(Ours), nlohmann::json::parse(Whole));

		for (const std::string& Fault : Faults)
		{
			// The fault sits between two good elements, so its surroundings match those in the
			// long document.
			const std::string Short = Document(bInObject, {{1, Fault}}, 3);
			const TJsonReadResult<FJsonValue> InOrder = FJsonReader::ReadValue(Short);
			ASSERT_FALSE(InOrder.IsOk()) << Fault;
			// Distance from the start of the faulty element to the reported byte. An error k bytes
			// into the fault here has to appear at Start(700) + k in the long text.
			const SIZE_T FromFault = InOrder.GetError().Offset - Start(bInObject, 1);
			for (const bool bSecondFault : {false, true})
			{
				std::vector<std::pair<int32, std::string>> Replaced{{700, Fault}};
				if (bSecondFault)
				{
					// The later fault has a place of its own, so reporting it instead of the one
					// at 700 fails the offset check even when both have the same error code.
					Replaced.emplace_back(900, "[1,]");
				}
				const std::string Long = Document(bInObject, Replaced, NumElements);
				const TJsonReadResult<FJsonValue> Result = FJsonReader::ReadValue(Long);
				ASSERT_FALSE(Result.IsOk()) << Fault;
				EXPECT_EQ(Result.GetError().Code, InOrder.GetError().Code) << Fault << " gave " << Result.GetError().ToString();
				EXPECT_EQ(Result.GetError().Offset, Start(bInObject, 700) + FromFault) << Fault;
			}
		}
	}
}

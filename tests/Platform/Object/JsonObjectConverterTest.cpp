/*
 * Turns structs and objects into JSON and back with FJsonObjectConverter, and pins down the exact
 * text written and the spellings accepted on reading. MakeExport and MakeImport are a matching
 * pair: the first replaces an object reference by a small JSON object holding the shape's label,
 * the second looks the shape up again by that label. The round trip passes both callbacks. The
 * other tests run without them and show the converter's own rules for loose input, failures, path
 * names and objects made from JSON.
 */
#include "ObjectTestTypes.h"

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Properties/ObjectProperty.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Shapes are named to JSON by their label, as data objects are by their GUID.
	FJsonObjectConverter::CustomExportCallback MakeExport()
	{
		// The two kinds of null differ. A null pointer leaves the property to the converter's
		// normal handling, while an FJsonValueNull is a real result and is written as null.
		return FJsonObjectConverter::CustomExportCallback::CreateLambda(
			[](FProperty* Property, const void* Value) -> std::shared_ptr<FJsonValue> {
				const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property);
				// The callback is also given properties that are not object references, such as
				// numbers and structs, and declines those.
				if (ObjectProperty == nullptr)
				{
					return nullptr;
				}
				const UTestShape* Shape = Cast<UTestShape>(ObjectProperty->GetObjectPropertyValue(Value));
				if (Shape == nullptr)
				{
					return std::make_shared<FJsonValueNull>();
				}
				auto Identity = std::make_shared<FJsonObject>();
				Identity->SetStringField("Guid", Shape->Label);
				return std::make_shared<FJsonValueObject>(Identity);
			});
	}

	FJsonObjectConverter::CustomImportCallback MakeImport(UObject* Outer)
	{
		// Outer is captured as a plain pointer, so it has to outlive the callback.
		return FJsonObjectConverter::CustomImportCallback::CreateLambda(
			[Outer](const std::shared_ptr<FJsonValue>& Json, FProperty* Property, void* Value) {
				const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property);
				std::shared_ptr<FJsonObject> Identity;
				std::string Label;
				// Declining with false hands the value back to the normal reader. That covers
				// plain fields and also a JSON null, as for the second anchor's target, which is
				// no object and so carries no label.
				if (ObjectProperty == nullptr || !Json->TryGetObject(Identity) || !Identity->TryGetStringField("Guid", Label))
				{
					return false;
				}
				// The label is used as an object name here, so a shape can be found again only if
				// its Label equals its name. A label that matches nothing stores null, and the
				// value still counts as handled.
				ObjectProperty->SetObjectPropertyValue(Value, FindObject<UTestShape>(Outer, Label));
				return true;
			});
	}
}

TEST(JsonObjectConverter, RoundTripsNestedStructsContainersEnumsAndReferences)
{
	UPackage* Package = CreatePackage("/Test/Json");
	UTestShape* Circle = NewObject<UTestShape>(Package, "Circle");
	// Label and name must agree, because the export writes the label and the import searches by
	// name.
	Circle->Label = "Circle";
	UTestShape* Square = NewObject<UTestShape>(Package, "Square");
	Square->Label = "Square";

	FTestRecord Source;
	Source.Count = -7;
	Source.Ratio = 0.25f;
	Source.bEnabled = true;
	// Letters outside ASCII must pass through as they are, while the quotes must be escaped in the
	// text.
	Source.Title = "Höhe \"1\"";
	Source.Tag = "Level_3";
	Source.Caption = FText::FromString("Caption");
	Source.Color = ETestColor::Blue;
	// Too large for 32 bits, so a narrowing on the way would show.
	Source.BigNumber = 1234567890123;
	Source.ID = FGuid(0x01234567, 0x89ABCDEF, 0x0F1E2D3C, 0x4B5A6978);
	Source.Position = FVector(1.0, -2.5, 3.0);
	Source.Transform.Translation = FVector(10.0, 20.0, 30.0);
	Source.Transform.Scale3D = FVector(2.0, 2.0, 2.0);
	// The second anchor has no target, to take the callback's null branch.
	Source.Anchors = {FTestAnchor{1.0, 2.0, Square}, FTestAnchor{3.0, 4.0, nullptr}};
	Source.Palette = {ETestColor::Green, ETestColor::Red};
	Source.Numbers = {5, 3, 9};
	Source.Weights.Add(ETestColor::Green, 0.5f);
	Source.Weights.Add(ETestColor::Blue, 2.0f);
	Source.Points.Add("first", FVector2D(1.0, 2.0));
	Source.Shape = Circle;
	Source.Shapes = {Square, Circle};
	Source.Tint = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);

	const FJsonObjectConverter::CustomExportCallback Export = MakeExport();
	// Properties flagged CPF_Transient are skipped. Tint is set above but does not appear in the
	// text below.
	const std::shared_ptr<FJsonObject> Json = FJsonObjectConverter::UStructToJsonObject(Source, 0, CPF_Transient, &Export);
	ASSERT_NE(Json, nullptr);
	std::string Text;
	ASSERT_TRUE(FJsonSerializer::Serialize(Json, Text));
	// Field names get a small first letter, so Count becomes count and ID becomes iD, while Guid
	// keeps its capital because the callback adds it itself. Enum values keep their spelling
	// (Green), but as map keys they are treated like field names (green). Whole floating-point
	// numbers are written without a fraction: 2.0 gives 2.
	EXPECT_EQ(Text,
		"{\"count\":-7,\"ratio\":0.25,\"bEnabled\":true,\"title\":\"Höhe \\\"1\\\"\",\"tag\":\"Level_3\",\"caption\":\"Caption\","
		"\"color\":\"Blue\",\"bigNumber\":1234567890123,\"iD\":\"0123456789ABCDEF0F1E2D3C4B5A6978\","
		"\"position\":{\"x\":1,\"y\":-2.5,\"z\":3},"
		"\"transform\":{\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1},\"translation\":{\"x\":10,\"y\":20,\"z\":30},"
		"\"scale3D\":{\"x\":2,\"y\":2,\"z\":2}},"
		"\"anchors\":[{\"x\":1,\"y\":2,\"target\":{\"Guid\":\"Square\"}},{\"x\":3,\"y\":4,\"target\":null}],"
		"\"palette\":[\"Green\",\"Red\"],\"numbers\":[5,3,9],\"weights\":{\"green\":0.5,\"blue\":2},"
		"\"points\":{\"first\":{\"x\":1,\"y\":2}},\"shape\":{\"Guid\":\"Circle\"},"
		"\"shapes\":[{\"Guid\":\"Square\"},{\"Guid\":\"Circle\"}]}");

	FTestRecord Read;
	const FJsonObjectConverter::CustomImportCallback Import = MakeImport(Package);
	std::string Failure;
	// Strict mode is off because the JSON has no tint field.
	ASSERT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(Json, &Read, 0, 0, false, &Failure, &Import)) << Failure;
	EXPECT_EQ(Read.Count, Source.Count);
	EXPECT_EQ(Read.Ratio, Source.Ratio);
	EXPECT_EQ(Read.bEnabled, true);
	EXPECT_EQ(Read.Title, Source.Title);
	EXPECT_EQ(Read.Tag, Source.Tag);
	EXPECT_EQ(Read.Caption.ToString(), "Caption");
	EXPECT_EQ(Read.Color, ETestColor::Blue);
	EXPECT_EQ(Read.BigNumber, Source.BigNumber);
	EXPECT_EQ(Read.ID, Source.ID);
	EXPECT_EQ(Read.Position, Source.Position);
	EXPECT_EQ(Read.Transform.Translation, Source.Transform.Translation);
	EXPECT_EQ(Read.Transform.Scale3D, Source.Transform.Scale3D);
	EXPECT_EQ(Read.Anchors, Source.Anchors);
	EXPECT_EQ(Read.Palette, Source.Palette);
	// The field is a set, so its contents count and not their order.
	EXPECT_TRUE(Read.Numbers.OrderIndependentCompareEqual(Source.Numbers));
	EXPECT_EQ(Read.Weights.FindRef(ETestColor::Green), 0.5f);
	EXPECT_EQ(Read.Weights.FindRef(ETestColor::Blue), 2.0f);
	EXPECT_EQ(Read.Points.FindRef("first"), FVector2D(1.0, 2.0));
	// The very same object is expected, not an equal one, since the import looks it up in the
	// package it was made in.
	EXPECT_EQ(Read.Shape, Circle);
	EXPECT_EQ(Read.Shapes, Source.Shapes);
	EXPECT_EQ(Read.Tint.R, 0.0f) << "skipped on write, so untouched on read";
}

TEST(JsonObjectConverter, ReadingRules)
{
	FTestRecord Read;
	// Both fields start with values of their own: Count shows that a field present is overwritten,
	// Title that an absent one is left alone.
	Read.Count = 11;
	Read.Title = "kept";
	std::string Failure;
	// Keys in any case, numbers from strings, enums by any spelling, colours from hex text.
	const char* Text = "{\"COUNT\":\"42\",\"color\":\"ETestColor::green\",\"palette\":[2,\"blue\"],\"bigNumber\":\"9007199254740993\","
					   "\"iD\":\"{01234567-89AB-CDEF-0F1E-2D3C4B5A6978}\",\"tint\":\"#FF0000\",\"shape\":null}";
	ASSERT_TRUE(FJsonObjectConverter::JsonObjectStringToUStruct(Text, FTestRecord::StaticStruct(), &Read, 0, 0, false, &Failure))
		<< Failure;
	EXPECT_EQ(Read.Count, 42);
	EXPECT_EQ(Read.Title, "kept") << "missing fields leave the value";
	EXPECT_EQ(Read.Color, ETestColor::Green);
	// The number 2 and the text blue name the same enumerator.
	EXPECT_EQ(Read.Palette, (std::vector<ETestColor>{ETestColor::Blue, ETestColor::Blue}));
	// This is 2^53 + 1, the first whole number a double cannot hold. Read through a double it
	// would come out as 9007199254740992.
	EXPECT_EQ(Read.BigNumber, 9007199254740993) << "integer text keeps every digit";
	EXPECT_EQ(Read.ID, FGuid(0x01234567, 0x89ABCDEF, 0x0F1E2D3C, 0x4B5A6978));
	// Tint is read here because no skip flags are passed, unlike on the writing side of the round
	// trip.
	EXPECT_EQ(Read.Tint.R, 1.0f);

	struct FCase
	{
		const char* Json;
		const char* Why;
	};
	const FCase Failures[] = {
		{"{\"color\":\"Purple\"}", "an enum text that names no enumerator"},
		{"{\"count\":\"many\"}", "a text that is no number"},
		{"{\"palette\":{\"a\":1}}", "an object for an array"},
		{"{\"position\":[1,2,3]}", "an array for a struct"},
		{"{\"bEnabled\":[true]}", "an array for a boolean"},
		{"[1,2]", "no object at all"},
	};
	for (const FCase& Case : Failures)
	{
		// A fresh target for each case, so a failed read cannot affect the next one.
		FTestRecord Target;
		EXPECT_FALSE(FJsonObjectConverter::JsonObjectStringToUStruct(Case.Json, FTestRecord::StaticStruct(), &Target)) << Case.Why;
	}
	FTestRecord Strict;
	EXPECT_FALSE(FJsonObjectConverter::JsonObjectStringToUStruct("{\"count\":1}", FTestRecord::StaticStruct(), &Strict, 0, 0, true))
		<< "strict mode needs every field";
}

TEST(JsonObjectConverter, ObjectsWithoutCallbacksAndInstancedObjects)
{
	UPackage* Package = CreatePackage("/Test/JsonObjects");
	UTestShape* Owner = NewObject<UTestShape>(Package, "Owner");
	UTestShape* Referenced = NewObject<UTestShape>(Package, "Referenced");
	Owner->Parent = Referenced;
	Owner->Area = 2.0f;

	const std::shared_ptr<FJsonObject> Json = FJsonObjectConverter::UStructToJsonObject(UTestShape::StaticClass(), Owner);
	ASSERT_NE(Json, nullptr);
	EXPECT_EQ(Json->GetField("parent")->AsString(), "/Test/JsonObjects.Referenced") << "a reference is its path name";
	EXPECT_EQ(Json->GetField("watched")->AsString(), "None");
	EXPECT_EQ(Json->GetField("preferredClass")->AsString(), "None");

	UTestShape* Copy = NewObject<UTestShape>(Package, "Copy");
	// The path name written above is resolved back to the existing object, so no callback is
	// needed when the object can still be found.
	ASSERT_TRUE(FJsonObjectConverter::JsonObjectToUStruct(Json, UTestShape::StaticClass(), Copy));
	EXPECT_EQ(Copy->Parent, Referenced);
	EXPECT_EQ(Copy->Area, 2.0f);

	// A JSON object for an object reference makes a new object inside the one being read.
	const char* Instanced = "{\"parent\":{\"_ClassName\":\"/Script/PlatformTests.TestSquare\",\"area\":5,\"side\":4}}";
	ASSERT_TRUE(FJsonObjectConverter::JsonObjectStringToUStruct(Instanced, UTestShape::StaticClass(), Copy));
	// Parent is declared for shapes, but _ClassName picks the derived class. The cast and the side
	// field, which belongs to the square, prove that the class was honoured.
	UTestSquare* Made = Cast<UTestSquare>(Copy->Parent.Get());
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->GetOuter(), Copy);
	EXPECT_EQ(Made->Area, 5.0f);
	EXPECT_EQ(Made->Side, 4.0);
}

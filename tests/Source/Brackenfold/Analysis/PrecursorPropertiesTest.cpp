/*
 * Checks how structural product precursors and the assemblies holding them are compared, turned
 * into property records and written as JSON, and how role, framing and bracing texts are read. The
 * two comparison tests walk tables of changes: each case copies a base value, applies one change
 * and compares the copy with the base, so a failure names the change behind it. The precursors
 * come from a shared helper that gives them an interval of 600, which is why the JSON test finds
 * an interval it never sets itself.
 */
#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubCadAssembly.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubStructuralProductPrecursorProperty.h"
#include "Source/Brackenfold/Data/Structures/BFPrecursorPropertyValue.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
// The default product id is not empty, so a precursor made without naming one counts as having a
// product. The message test passes an empty FGuid to get a precursor that is left out.
FBFStructuralProductPrecursor MakePrecursor(EBFStructuralRole Role, const FGuid& ProductId = FGuid(7, 0, 0, 0))
{
	FBFStructuralProductPrecursor Precursor;
	Precursor.ProductId = ProductId;
	Precursor.Role = Role;
	Precursor.SetProperty(EBFStructuralPropertyKey::Interval, FBFPrecursorPropertyValue::MakeFloat(600.0f));
	return Precursor;
}
}

TEST(PrecursorProperties, RecordsShowEachTypeOfValue)
{
	struct FCase
	{
		FBFPrecursorPropertyValue Value;
		EBFStructuralPropertyType Type;
		bool bSelect;
		const char* Text;
	};
	// A float's text keeps at least one decimal, so 600 becomes "600.0" while 12.25 stays as it
	// is. Bracing alone carries a select type. Undefined bracing is still a value with a record of
	// its own, unlike the untyped value checked after the loop.
	const FCase Cases[] = {
		{FBFPrecursorPropertyValue::MakeFloat(600.0f), EBFStructuralPropertyType::Decimal, false, "600.0"},
		{FBFPrecursorPropertyValue::MakeFloat(12.25f), EBFStructuralPropertyType::Decimal, false, "12.25"},
		{FBFPrecursorPropertyValue::MakeBracing(EBFBracingPattern::InvertedV), EBFStructuralPropertyType::Select, true, "invertedV"},
		{FBFPrecursorPropertyValue::MakeBracing(EBFBracingPattern::Undefined), EBFStructuralPropertyType::Select, true, "undefined"},
		{FBFPrecursorPropertyValue::MakeBool(true), EBFStructuralPropertyType::Boolean, false, "true"},
		{FBFPrecursorPropertyValue::MakeBool(false), EBFStructuralPropertyType::Boolean, false, "false"},
	};
	for (const FCase& Case : Cases)
	{
		// The same key goes with every kind of value, which shows that the record's type follows
		// the value and not the key.
		const auto Record = FBFPrecursorPropertyValue::ToPropertyRecord(Case.Value, EBFStructuralPropertyKey::IsDouble);
		ASSERT_NE(Record, nullptr) << Case.Text;
		EXPECT_EQ(Record->PropertyKey, EBFStructuralPropertyKey::IsDouble);
		EXPECT_EQ(Record->PropertyType, Case.Type) << Case.Text;
		EXPECT_EQ(Record->SelectType.has_value(), Case.bSelect) << Case.Text;
		EXPECT_EQ(Record->Value, Case.Text);
	}
	// A value that was never given a type yields no record. This is how a property can be set on a
	// precursor and yet be absent from the assembly message.
	EXPECT_EQ(FBFPrecursorPropertyValue::ToPropertyRecord(FBFPrecursorPropertyValue(), EBFStructuralPropertyKey::Interval), nullptr);
}

TEST(PrecursorProperties, TextsOfFramingBracingAndRoles)
{
	using enum EBFBracingPattern;
	struct FBracingCase
	{
		const char* Text;
		std::optional<EBFBracingPattern> Value;
	};
	// The first letter may be in either case: "invertedV" and "InvertedV" give the same pattern.
	// An unknown or empty text gives no value rather than the Undefined pattern.
	for (const FBracingCase& Case : {FBracingCase{"invertedV", InvertedV}, FBracingCase{"InvertedV", InvertedV},
			 FBracingCase{"v", V}, FBracingCase{"eccentric", Eccentric}, FBracingCase{"unknown", std::nullopt},
			 FBracingCase{"", std::nullopt}})
	{
		// The parser takes a string it may change, so the literal is copied first and the failure
		// message prints the case's own text.
		std::string Text = Case.Text;
		EXPECT_EQ(BFCrdtProducts::ParseBracingPattern(Text), Case.Value) << Case.Text;
	}
	std::string Lowered = "cross";
	// Parsing raises the first letter in the caller's own string, so "cross" comes back as
	// "Cross". A caller that needs the text as it was must keep a copy.
	BFCrdtProducts::ParseBracingPattern(Lowered);
	EXPECT_EQ(Lowered, "Cross");

	// Case does not matter for platform, which gives 1. The other two texts both give 0, so the
	// result alone does not tell them apart.
	EXPECT_EQ(BFCrdtProducts::ParseFramingType("Platform"), 1);
	EXPECT_EQ(BFCrdtProducts::ParseFramingType("PLATFORM"), 1);
	EXPECT_EQ(BFCrdtProducts::ParseFramingType("framed"), 0);
	EXPECT_EQ(BFCrdtProducts::ParseFramingType("continuous"), 0);

	// Undefined and Column share index 0, and index 0 reads back as Column. A role that was
	// Undefined therefore does not survive the way to an index and back.
	EXPECT_EQ(BFCrdtProducts::RoleToIndex(EBFStructuralRole::Undefined), 0);
	EXPECT_EQ(BFCrdtProducts::RoleToIndex(EBFStructuralRole::Column), 0);
	EXPECT_EQ(BFCrdtProducts::RoleToIndex(EBFStructuralRole::PrimaryBeam), 1);
	EXPECT_EQ(BFCrdtProducts::RoleToIndex(EBFStructuralRole::FloorToContinuousWallConnector), 22);
	// Count is still given an index, one past the last role at 22, so it is the way back that has
	// to turn it down.
	EXPECT_EQ(BFCrdtProducts::RoleToIndex(EBFStructuralRole::Count), 23);
	EXPECT_EQ(BFCrdtProducts::RoleFromIndex(0), EBFStructuralRole::Column);
	EXPECT_EQ(BFCrdtProducts::RoleFromIndex(22), EBFStructuralRole::FloorToContinuousWallConnector);
	// The document has 23 roles: 23 names none, and Count is no role.
	EXPECT_EQ(BFCrdtProducts::RoleFromIndex(23), EBFStructuralRole::Undefined);
	// Values outside the range at either end, negative ones included, fall back to Undefined
	// instead of becoming a role that does not exist.
	EXPECT_EQ(BFCrdtProducts::RoleFromIndex(255), EBFStructuralRole::Undefined);
	EXPECT_EQ(BFCrdtProducts::RoleFromIndex(24), EBFStructuralRole::Undefined);
	EXPECT_EQ(BFCrdtProducts::RoleFromIndex(-1), EBFStructuralRole::Undefined);
}

TEST(PrecursorProperties, PrecursorsCompareProductRoleAndTypedValues)
{
	const FBFStructuralProductPrecursor Base = MakePrecursor(EBFStructuralRole::SecondaryBeam);
	struct FCase
	{
		const char* Name;
		void (*Change)(FBFStructuralProductPrecursor&);
		bool bEqual;
	};
	// Product, role and properties decide equality; owner, index, default variant and framing do
	// not. A property's type counts as well as its number, and so does the mere presence of a key:
	// the extra IsNotched holds an untyped value and still makes the two differ.
	const FCase Cases[] = {
		{"owner", [](FBFStructuralProductPrecursor& P) { P.OwnerId = FGuid::NewGuid(); }, true},
		{"index", [](FBFStructuralProductPrecursor& P) { P.PrecursorIndex = 4; }, true},
		{"variant and framing", [](FBFStructuralProductPrecursor& P) { P.DefaultVariant = FGuid::NewGuid(); P.FramingType = EBFFramingType::Platform; }, true},
		{"product", [](FBFStructuralProductPrecursor& P) { P.ProductId = FGuid(8, 0, 0, 0); }, false},
		{"role", [](FBFStructuralProductPrecursor& P) { P.Role = EBFStructuralRole::PrimaryBeam; }, false},
		{"interval", [](FBFStructuralProductPrecursor& P) { P.SetProperty(EBFStructuralPropertyKey::Interval, FBFPrecursorPropertyValue::MakeFloat(600.5f)); }, false},
		{"interval as bool", [](FBFStructuralProductPrecursor& P) { P.SetProperty(EBFStructuralPropertyKey::Interval, FBFPrecursorPropertyValue::MakeBool(true)); }, false},
		{"extra key", [](FBFStructuralProductPrecursor& P) { P.SetProperty(EBFStructuralPropertyKey::IsNotched, FBFPrecursorPropertyValue()); }, false},
	};
	for (const FCase& Case : Cases)
	{
		FBFStructuralProductPrecursor Other = Base;
		Case.Change(Other);
		EXPECT_EQ(Base == Other, Case.bEqual) << Case.Name;
	}
}

TEST(PrecursorProperties, AssembliesCompareIdPurlinsAndPrecursorsInOrder)
{
	FBFProductAssembly Base;
	Base.AssemblyId = FGuid(1, 1, 1, 1);
	Base.NumPurlins = 2;
	Base.Products = {MakePrecursor(EBFStructuralRole::Column), MakePrecursor(EBFStructuralRole::PrimaryBeam)};
	// Each new assembly draws its own instance id. Equality has to pass over that id, or two
	// assemblies built apart from each other could not be equal.
	EXPECT_NE(FBFProductAssembly().InstanceId, FBFProductAssembly().InstanceId);

	struct FCase
	{
		const char* Name;
		void (*Change)(FBFProductAssembly&);
		bool bEqual;
	};
	// The order case works because the two precursors differ in role; swapping equal ones would
	// leave the assembly equal to the base.
	const FCase Cases[] = {
		{"instance id and outline", [](FBFProductAssembly& A) { A.InstanceId = FGuid::NewGuid(); A.PerimeterPoints.emplace_back(1.0, 2.0); }, true},
		// Kept as they are: the flags, the assembly type and the framing type take no part.
		{"flags and types", [](FBFProductAssembly& A) { A.bIsFacade = true; A.AssemblyType.Value = 2; A.FramingType = EBFFramingType::Platform; }, true},
		{"purlins", [](FBFProductAssembly& A) { A.NumPurlins = 3; }, false},
		{"assembly id", [](FBFProductAssembly& A) { A.AssemblyId = FGuid(2, 2, 2, 2); }, false},
		{"order", [](FBFProductAssembly& A) { std::swap(A.Products[0], A.Products[1]); }, false},
		{"count", [](FBFProductAssembly& A) { A.Products.pop_back(); }, false},
	};
	for (const FCase& Case : Cases)
	{
		FBFProductAssembly Other = Base;
		Case.Change(Other);
		EXPECT_EQ(Base == Other, Case.bEqual) << Case.Name;
	}
}

TEST(PrecursorProperties, TheAssemblyMessageCarriesPrecursorsWithAProduct)
{
	FBFProductAssembly Assembly;
	Assembly.AssemblyId = FGuid(0xA, 0xB, 0xC, 0xD);
	Assembly.NumPurlins = 3;
	Assembly.bIsFacade = true;
	Assembly.FramingType = EBFFramingType::Platform;
	// The beam ends up with three properties: the helper's interval, the bracing and an untyped
	// IsDouble.
	FBFStructuralProductPrecursor Beam = MakePrecursor(EBFStructuralRole::PrimaryBeam);
	Beam.SetProperty(EBFStructuralPropertyKey::BracingPattern, FBFPrecursorPropertyValue::MakeBracing(EBFBracingPattern::Cross));
	Beam.SetProperty(EBFStructuralPropertyKey::IsDouble, FBFPrecursorPropertyValue());
	Assembly.Products = {Beam, MakePrecursor(EBFStructuralRole::Column, FGuid())};

	const auto Record = Assembly.ToLocalhubCadAssembly();
	// Of two precursors the one without a product is dropped, and of the beam's three properties
	// the untyped one. The assertion on the size guards the indexing that follows.
	ASSERT_EQ(Record->Products.size(), 1u);
	EXPECT_EQ(Record->Products[0]->Properties.size(), 2u);
	EXPECT_EQ(Record->Products[0]->Dimensionality, EBFDimensionality::Undefined);

	std::string Text;
	ASSERT_TRUE(FJsonSerializer::Serialize(Assembly.GetJSONObject(), Text));
	// The whole text is compared, so the order of keys is part of what is checked, and the
	// properties come in the order they were set. The id is the assembly's, not the instance's. An
	// empty variant id is written as zeros rather than skipped, while selectType appears just on
	// the select property.
	EXPECT_EQ(Text,
		"{\"__schemaId\":\"cadAssembly_1.0.0\",\"__typename\":\"cadAssembly\",\"__version\":\"1.0.0\","
		"\"id\":\"0000000A0000000B0000000C0000000D\",\"products\":[{\"__schemaId\":\"structuralProductPrecursor_1.0.0\","
		"\"__typename\":\"structuralProductPrecursor\",\"__version\":\"1.0.0\",\"role\":\"primaryBeam\","
		"\"productId\":\"00000007000000000000000000000000\",\"variantId\":\"00000000000000000000000000000000\","
		"\"dimensionality\":\"undefined\",\"properties\":[{\"__schemaId\":\"structuralProductPrecursorProperty_1.0.0\","
		"\"__typename\":\"structuralProductPrecursorProperty\",\"__version\":\"1.0.0\",\"propertyKey\":\"interval\","
		"\"propertyType\":\"decimal\",\"value\":\"600.0\"},{\"__schemaId\":\"structuralProductPrecursorProperty_1.0.0\","
		"\"__typename\":\"structuralProductPrecursorProperty\",\"__version\":\"1.0.0\",\"propertyKey\":\"bracingPattern\","
		"\"propertyType\":\"select\",\"selectType\":\"bracingPattern\",\"value\":\"cross\"}]}],\"numPurlins\":3,"
		"\"isGravityStructure\":false,\"isLateralStructure\":false,\"isProgramPartition\":false,\"isFacadeWall\":true,"
		"\"framingType\":\"platform\"}");
}

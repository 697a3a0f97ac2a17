/*
 * Checks that product records keep their meaning when read from a schema document, from the page's
 * JSON messages and from their own JSON form, and when written back. Several tests preset fields
 * of the reading struct before calling its Init method, because a field that already holds the
 * expected value would prove nothing. The document readers and the page readers treat bad values
 * differently, and separate tests pin each behaviour. The bay polyline role, which holds an
 * assembly and a column orientation, is covered as well.
 */
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubCadAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFPrecursorPropertyValue.h"
#include "Source/Brackenfold/Data/Structures/BFProduct.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceStyle.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Data/Structures/BFSchemaRecordMakers.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFUtils2DSpatial.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/ObjectGlobals.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
using P = EBFStructuralParameter;
// One fixed owner id from which the helpers below derive the ids of their property entries.
const FGuid RecordId(0xA1u, 0xB2u, 0xC3u, 0xD4u);

constexpr int32 Field(P Parameter)
{
	return static_cast<int32>(Parameter);
}

// The text "enum" is passed for whichever parameter is added, so a reader has to tell the entries
// apart by their parameter number.
void AddEnum(FBFSchemaParameterMap& Properties, P Parameter, const char* Value)
{
	BFCrdtProducts::AddEnumEntryWithDerivedId(Properties, RecordId, Field(Parameter), "enum", Value);
}

void AddNumeric(FBFSchemaParameterMap& Properties, P Parameter, float Value)
{
	BFCrdtProducts::AddNumericEntryWithDerivedId(Properties, RecordId, Field(Parameter), Value, 1, 0, 1);
}

// Uses EXPECT because the fatal ASSERT macros of gtest work only in functions that return void.
// The failing text goes into the message.
std::shared_ptr<FJsonObject> ParseJson(const std::string& Text)
{
	std::shared_ptr<FJsonObject> Json;
	EXPECT_TRUE(FJsonSerializer::Deserialize(Text, Json)) << Text;
	return Json;
}

// Properties is pasted unchanged between the array brackets, so it must be empty or hold complete
// JSON objects separated by commas. The product id is 32 hex digits read as four groups of eight,
// which makes it FGuid(0, 0, 0, 7).
std::string PrecursorMessage(const char* Role, const std::string& Properties = "")
{
	return std::string(R"({"role":")") + Role + R"(","productId":"00000000000000000000000000000007","variantId":"","properties":[)" + Properties
		+ "]}";
}
}

TEST(ProductReaders, FramingTypeTextsOfAssembliesAndInstances)
{
	struct FCase
	{
		// The optional keeps an empty text apart from a missing property: the empty text reads as
		// Continuous, while the missing one leaves the field alone.
		std::optional<const char*> Text;
		EBFFramingType Expected;
	};
	// Without the property the framing type stays what it was (Platform here).
	const FCase Cases[] = {{"Platform", EBFFramingType::Platform}, {"continuous", EBFFramingType::Continuous},
		{"foo", EBFFramingType::Continuous}, {"", EBFFramingType::Continuous}, {std::nullopt, EBFFramingType::Platform}};
	for (const FCase& Case : Cases)
	{
		auto Assembly = BFSchema::productAssembly::Create();
		// The precursor gets no framing type of its own, so the value checked on it below can only
		// come from the assembly.
		Assembly->Products.push_back(BFSchema::productPrecursor::Create());
		auto Instance = BFSchema::productInstance::Create();
		if (Case.Text)
		{
			AddEnum(Assembly->Properties, P::FramingType, *Case.Text);
			AddEnum(Instance->Properties, P::FramingType, *Case.Text);
		}
		FBFProductAssembly ReadAssembly;
		// Platform is preset because it differs from the Continuous fallback. With a missing
		// property it must survive, and with "foo" it must be replaced.
		ReadAssembly.FramingType = EBFFramingType::Platform;
		ReadAssembly.InitFromCrdt(*Assembly);
		EXPECT_EQ(ReadAssembly.FramingType, Case.Expected) << Case.Text.value_or("(absent)");
		ASSERT_EQ(ReadAssembly.Products.size(), 1u);
		EXPECT_EQ(ReadAssembly.Products[0].FramingType, Case.Expected) << "the precursors take the assembly's";

		FBFProductInstance ReadInstance;
		ReadInstance.FramingType = EBFFramingType::Platform;
		ReadInstance.InitFromCrdt(*Instance);
		EXPECT_EQ(ReadInstance.FramingType, Case.Expected) << Case.Text.value_or("(absent)");
	}
}

TEST(ProductReaders, PrecursorPropertiesAreTakenOnlyFromTheirOwnTypes)
{
	struct FCase
	{
		const char* Bracing;
		EBFBracingPattern Expected;
	};
	// Case is ignored, and a text that names no pattern falls back to V. The page's messages are
	// stricter: there an unknown bracing text is reported and stays Unset.
	for (const FCase& Case : {FCase{"v", EBFBracingPattern::V}, FCase{"unknown", EBFBracingPattern::V},
			 FCase{"INVERTEDV", EBFBracingPattern::InvertedV}, FCase{"cross", EBFBracingPattern::Cross}})
	{
		auto Precursor = BFSchema::productPrecursor::Create();
		AddEnum(Precursor->Properties, P::BracingPattern, Case.Bracing);
		FBFStructuralProductPrecursor Read;
		Read.InitFromCrdt(*Precursor);
		const FBFPrecursorPropertyValue* Value = Read.FindProperty(EBFStructuralPropertyKey::BracingPattern);
		ASSERT_NE(Value, nullptr) << Case.Bracing;
		EXPECT_EQ(Value->GetValueType(), EPropertyTypeInternal::Bracing);
		EXPECT_EQ(Value->GetBracingPatternValue(), Case.Expected) << Case.Bracing;
	}

	// "isNotched" holding an integer and "interval" holding a text read as missing; the others read.
	auto Precursor = BFSchema::productPrecursor::Create();
	BFCrdtProducts::AddInt32EntryWithDerivedId(Precursor->Properties, RecordId, Field(P::IsNotched), 1);
	BFCrdtProducts::AddEntryWithDerivedId(Precursor->Properties, RecordId, Field(P::IsDouble), true);
	auto Text = BFSchema::properties::string::Create();
	Text->Value = "600";
	BFCrdtProducts::SetEntry(Precursor->Properties, Field(P::Interval), Text);
	// The value reads "true", but the entry is an enum and not a boolean, so IsContinuous counts
	// as missing as well.
	BFCrdtProducts::AddEnumEntryWithDerivedId(Precursor->Properties, RecordId, Field(P::IsContinuous), "isContinuous", "true");
	FBFStructuralProductPrecursor Read;
	Read.InitFromCrdt(*Precursor);
	EXPECT_EQ(Read.FindProperty(EBFStructuralPropertyKey::IsNotched), nullptr);
	EXPECT_EQ(Read.FindProperty(EBFStructuralPropertyKey::Interval), nullptr);
	EXPECT_EQ(Read.FindProperty(EBFStructuralPropertyKey::IsContinuous), nullptr);
	ASSERT_NE(Read.FindProperty(EBFStructuralPropertyKey::IsDouble), nullptr);
	EXPECT_TRUE(Read.FindProperty(EBFStructuralPropertyKey::IsDouble)->GetBoolValue());
	// Only IsDouble is stored. The three entries of a wrong type leave no Unset placeholder
	// behind, as a rejected page message does.
	EXPECT_EQ(Read.GetProperties().Num(), 1);
}

TEST(ProductReaders, DocumentRolesOutsideTheListReadAsUndefined)
{
	struct FCase
	{
		int32 Number;
		EBFStructuralRole Expected;
	};
	// Roles travel as plain numbers, so the reader has to check the range itself: 22 is still a
	// role, 23 is the first number past the list, and -1 tests the lower side. Precursors and
	// instances must agree on the result.
	for (const FCase& Case : {FCase{0, EBFStructuralRole::Column}, FCase{3, EBFStructuralRole::StructuralTopping},
			 FCase{22, EBFStructuralRole::FloorToContinuousWallConnector}, FCase{23, EBFStructuralRole::Undefined},
			 FCase{255, EBFStructuralRole::Undefined}, FCase{-1, EBFStructuralRole::Undefined}})
	{
		auto Precursor = BFSchema::productPrecursor::Create();
		Precursor->Role = static_cast<BFSchema::EStructuralRole>(Case.Number);
		auto Instance = BFSchema::productInstance::Create();
		Instance->Role = Precursor->Role;
		FBFStructuralProductPrecursor ReadPrecursor;
		ReadPrecursor.InitFromCrdt(*Precursor);
		FBFProductInstance ReadInstance;
		ReadInstance.InitFromCrdt(*Instance);
		EXPECT_EQ(ReadPrecursor.Role, Case.Expected) << Case.Number;
		EXPECT_EQ(ReadInstance.Role, Case.Expected) << Case.Number;
	}
}

TEST(ProductReaders, AnAssemblyReadsBackWhatItsWriterWrote)
{
	FBFProductAssembly Original;
	Original.AssemblyId = FGuid(1, 2, 3, 4);
	Original.NumPurlins = 3;
	Original.bIsLateralStructure = true;
	Original.bIsFacade = true;
	Original.FramingType = EBFFramingType::Platform;
	Original.AssemblyType.Value = static_cast<uint32>(BFSchema::EAssemblyType::Wall);
	// Wall refers to an element inside Original.Products, so adding another product could move the
	// element and leave the reference dangling. The checks at the end still use it.
	FBFStructuralProductPrecursor& Wall = Original.Products.emplace_back();
	Wall.ProductId = FGuid(7, 0, 0, 0);
	Wall.DefaultVariant = FGuid(8, 0, 0, 0);
	Wall.OwnerId = FGuid(9, 0, 0, 0);
	Wall.PrecursorIndex = 4;
	Wall.Role = EBFStructuralRole::StructuralWall;
	Wall.SetProperty(EBFStructuralPropertyKey::BracingPattern, FBFPrecursorPropertyValue::MakeBracing(EBFBracingPattern::Eccentric));
	Wall.SetProperty(EBFStructuralPropertyKey::Interval, FBFPrecursorPropertyValue::MakeFloat(610.0f));
	Wall.SetProperty(EBFStructuralPropertyKey::IsNotched, FBFPrecursorPropertyValue::MakeBool(true));

	const auto Written = FBFCrdtMapping::WriteProductAssembly(Original);
	FBFProductAssembly Read;
	Read.InitFromCrdt(*Written);
	// The instance id travels as the id of the document object, not as a field, so it is checked
	// apart from the properties.
	EXPECT_EQ(Read.InstanceId, Original.InstanceId);
	EXPECT_TRUE(Read == Original);
	// The single fields are checked besides the comparison, so the test does not depend on which
	// fields operator== looks at.
	EXPECT_EQ(Read.NumPurlins, 3);
	EXPECT_FALSE(Read.bIsGravityStructure);
	EXPECT_TRUE(Read.bIsLateralStructure);
	EXPECT_TRUE(Read.bIsFacade);
	EXPECT_EQ(Read.FramingType, EBFFramingType::Platform);
	EXPECT_EQ(Read.AssemblyType.Value, Original.AssemblyType.Value);
	ASSERT_EQ(Read.Products.size(), 1u);
	EXPECT_EQ(Read.Products[0].DefaultVariant, Wall.DefaultVariant);
	EXPECT_EQ(Read.Products[0].OwnerId, Wall.OwnerId);
	EXPECT_EQ(Read.Products[0].PrecursorIndex, 4);
}

TEST(ProductReaders, AnAssemblyWithoutItsOriginalIdDrawsANewOneOnEveryRead)
{
	auto Document = BFSchema::productAssembly::Create();
	// Without the stored id each read makes up a fresh AssemblyId, so two reads of one document
	// cannot be matched by it. InstanceId stays stable, since it is the id of the document object.
	Document->OriginalAssemblyId.reset();
	FBFProductAssembly First;
	First.InitFromCrdt(*Document);
	FBFProductAssembly Second;
	Second.InitFromCrdt(*Document);
	EXPECT_TRUE(First.AssemblyId.IsValid());
	EXPECT_NE(First.AssemblyId, Second.AssemblyId);
	EXPECT_EQ(First.InstanceId, Document->GetId());
}

TEST(ProductReaders, VariantsProductsAndInstances)
{
	auto Variant = BFSchema::productVariant::Create();
	Variant->Depth = 0.2f;
	Variant->DisplayMaterial = BFSchema::EDisplayMaterial::Steel;
	AddNumeric(Variant->Properties, P::PanelWidth, 120.0f);
	FBFProductVariant ReadVariant;
	ReadVariant.InitFromCrdt(*Variant);
	EXPECT_FLOAT_EQ(ReadVariant.Depth, 0.2f);
	// The document sets only Depth, and the reader uses the same 0.2 for Thickness. Length has no
	// such source and stays 0.
	EXPECT_FLOAT_EQ(ReadVariant.Thickness, 0.2f);
	EXPECT_EQ(ReadVariant.Length, 0.0f);
	// The numeric PanelWidth property ends up as the X side of the panel blank.
	EXPECT_EQ(ReadVariant.PanelProperties.PanelBlankSize.X, 120.0);
	EXPECT_EQ(ReadVariant.DisplayMaterial, EBFProductDisplayMaterial::Steel);
	EXPECT_EQ(ReadVariant.VariantId, Variant->GetId());

	auto Product = BFSchema::product::Create();
	Product->Dimensionality = BFSchema::EDimensionality::Two;
	FBFProduct ReadProduct;
	// Set to true first, so that the false below must come from the read.
	ReadProduct.bIsPanelized = true;
	ReadProduct.InitFromCrdt(*Product);
	EXPECT_FALSE(ReadProduct.bIsPanelized);
	EXPECT_EQ(ReadProduct.Dimensionality.Value, 2u);

	struct FCase
	{
		const char* Notch;
		uint32 Expected;
	};
	// Notch texts are matched without regard to case, and an unknown one gives 0. The preset of 1
	// shows that "hinged" really resets the field instead of leaving it.
	for (const FCase& Case : {FCase{"Goalpost", 2}, FCase{"SHOULDER", 3}, FCase{"hinged", 0}})
	{
		auto Instance = BFSchema::productInstance::Create();
		AddEnum(Instance->Properties, P::NotchType, Case.Notch);
		BFCrdtProducts::AddEntryWithDerivedId(Instance->Properties, RecordId, Field(P::IsGravityStructure), false);
		FBFProductInstance Read;
		Read.NotchType.Value = 1;
		// Both flags start as true, so each false must be written by the read. This is unlike the
		// framing type, which keeps its old value when the property is missing.
		Read.bIsGravityStructure = true;
		Read.bIsLateralStructure = true;
		Read.InitFromCrdt(*Instance);
		EXPECT_EQ(Read.NotchType.Value, Case.Expected) << Case.Notch;
		EXPECT_FALSE(Read.bIsGravityStructure) << "stored false";
		EXPECT_FALSE(Read.bIsLateralStructure) << "absent reads false";
	}
}

TEST(ProductReaders, CadAssembliesTakeTheirTypeFromThePrecursorRoles)
{
	struct FCase
	{
		std::string Products;
		BFSchema::EAssemblyType Expected;
	};
	// One structuralTopping precursor makes the assembly a Deck and one structuralWall makes it a
	// Wall, even beside a precursor of another role. A lone column gives a Frame.
	const FCase Cases[] = {
		{PrecursorMessage("structuralTopping") + "," + PrecursorMessage("wall"), BFSchema::EAssemblyType::Deck},
		{PrecursorMessage("structuralWall") + "," + PrecursorMessage("wall"), BFSchema::EAssemblyType::Wall},
		{PrecursorMessage("column"), BFSchema::EAssemblyType::Frame},
	};
	for (const FCase& Case : Cases)
	{
		const auto Json = ParseJson(R"({"id":"0000000A0000000B0000000C0000000D","numPurlins":2,"isFacadeWall":true,"framingType":"platform","products":[)"
			+ Case.Products + "]}");
		FBFProductAssembly Read;
		Read.InitFromLocalhubJson(*Json);
		EXPECT_EQ(Read.AssemblyType.Get(), Case.Expected) << Case.Products;
		// The id text is cut into four groups of eight hex digits, so 0000000A becomes the first
		// part, 0xA.
		EXPECT_EQ(Read.AssemblyId, FGuid(0xA, 0xB, 0xC, 0xD));
		EXPECT_EQ(Read.NumPurlins, 2);
		EXPECT_TRUE(Read.bIsFacade);
		EXPECT_EQ(Read.FramingType, EBFFramingType::Platform);
		ASSERT_FALSE(Read.Products.empty());
		EXPECT_EQ(Read.Products[0].ProductId, FGuid(0, 0, 0, 7));
		// The precursor message names no framing type, so the precursor takes over the assembly's
		// "platform".
		EXPECT_EQ(Read.Products[0].FramingType, EBFFramingType::Platform);
		// The message carries no index either, and -1 marks that.
		EXPECT_EQ(Read.Products[0].PrecursorIndex, -1);
	}
}

TEST(ProductReaders, PropertyMessagesOfOtherTypesAreReportedAndStayUnset)
{
	struct FCase
	{
		const char* Property;
		EPropertyTypeInternal Type;
		// Number of reports expected while the message is read.
		int32 Reports;
	};
	// A decimal may carry a unit, so "12.5mm" still gives a Float, and "TRUE" shows that case does
	// not matter for booleans. An integer for interval is refused although its text is a number,
	// and a select without its selectType is refused although "cross" is a valid pattern.
	const FCase Cases[] = {
		{R"({"propertyKey":"interval","propertyType":"decimal","value":"12.5mm"})", EPropertyTypeInternal::Float, 0},
		{R"({"propertyKey":"isDouble","propertyType":"boolean","value":"TRUE"})", EPropertyTypeInternal::Bool, 0},
		{R"({"propertyKey":"bracingPattern","propertyType":"select","selectType":"bracingPattern","value":"cross"})",
			EPropertyTypeInternal::Bracing, 0},
		{R"({"propertyKey":"interval","propertyType":"integer","value":"3"})", EPropertyTypeInternal::Unset, 1},
		{R"({"propertyKey":"bracingPattern","propertyType":"select","value":"cross"})", EPropertyTypeInternal::Unset, 1},
		// A bracing text that names no pattern: reported and Unset, never a value outside the enumeration.
		{R"({"propertyKey":"bracingPattern","propertyType":"select","selectType":"bracingPattern","value":"zigzag"})",
			EPropertyTypeInternal::Unset, 1},
		// A boolean under no valid key is still stored, and the key is reported.
		{R"({"propertyKey":"undefined","propertyType":"boolean","value":"true"})", EPropertyTypeInternal::Bool, 1},
	};
	for (const FCase& Case : Cases)
	{
		// The recorder has to exist before the read, since it collects the reports made while it
		// is alive.
		FBFRecordedReports Reports;
		const auto Json = ParseJson(std::string(R"({"id":"","products":[)") + PrecursorMessage("primaryBeam", Case.Property) + "]}");
		FBFProductAssembly Read;
		Read.InitFromLocalhubJson(*Json);
		const std::vector<std::string> Texts = Reports.Take();
		EXPECT_EQ(static_cast<int32>(Texts.size()), Case.Reports) << Case.Property;
		for (const std::string& Text : Texts)
		{
			EXPECT_NE(Text.find("Unexpected Code Entry"), std::string::npos) << Text;
		}
		ASSERT_EQ(Read.Products.size(), 1u);
		const FBFStructuralProductPrecursor& Precursor = Read.Products[0];
		// A refused message still leaves one entry of type Unset under its key. The assertion also
		// makes the begin() below valid.
		ASSERT_EQ(Precursor.GetProperties().Num(), 1) << Case.Property;
		const auto& Entry = *Precursor.GetProperties().begin();
		EXPECT_EQ(Entry.Value.GetValueType(), Case.Type) << Case.Property;
		EXPECT_NE(Precursor.FindProperty(Entry.Key), nullptr);
		// FindProperty and HasProperty differ for refused messages: the first returns the Unset
		// entry, the second answers false. Code that needs a usable value must not rely on a
		// non-null FindProperty alone.
		EXPECT_EQ(Precursor.HasProperty(Entry.Key), Case.Type != EPropertyTypeInternal::Unset) << Case.Property;
	}
}

TEST(ProductReaders, ACadAssemblyGoesBackToThePageAsItCame)
{
	const auto Json = ParseJson(R"({"id":"0000000A0000000B0000000C0000000D","numPurlins":1,"isGravityStructure":true,"framingType":"continuous","products":[)"
		+ PrecursorMessage("secondaryBeam", R"({"propertyKey":"interval","propertyType":"decimal","value":"600"})") + "]}");
	FBFProductAssembly Read;
	Read.InitFromLocalhubJson(*Json);
	const std::shared_ptr<FBFLocalhubCadAssembly> Message = Read.ToLocalhubCadAssembly();
	EXPECT_EQ(Message->Id, FGuid(0xA, 0xB, 0xC, 0xD));
	EXPECT_EQ(Message->NumPurlins, 1);
	EXPECT_TRUE(Message->bIsGravityStructure);
	EXPECT_EQ(Message->FramingType, EBFFramingType::Continuous);
	ASSERT_EQ(Message->Products.size(), 1u);
	EXPECT_EQ(Message->Products[0]->Role, EBFStructuralRole::SecondaryBeam);
	ASSERT_EQ(Message->Products[0]->Properties.size(), 1u);
	// The value is held as a number and formatted again on the way out, so "600" returns as
	// "600.0". The original text is not kept.
	EXPECT_EQ(Message->Products[0]->Properties[0]->Value, "600.0");
}

// SetAssembly stores a copy under a fresh InstanceId, even when the same assembly is set again,
// while AssemblyId passes through unchanged. An instance id read before a call therefore no longer
// names the stored assembly after it.
TEST(ProductReaders, SettingABayAssemblyTwiceGivesTwoInstanceIds)
{
	UBFStructuralBayPolylineRole* Role = NewObject<UBFStructuralBayPolylineRole>();
	FBFProductAssembly Assembly;
	Assembly.AssemblyId = FGuid(5, 5, 5, 5);
	Role->SetAssembly(Assembly);
	const FGuid First = Role->GetAssembly().InstanceId;
	Role->SetAssembly(Assembly);
	EXPECT_NE(Role->GetAssembly().InstanceId, First);
	EXPECT_NE(First, Assembly.InstanceId);
	EXPECT_EQ(Role->GetAssembly().AssemblyId, Assembly.AssemblyId);
	Role->MarkAsGarbage();
}

TEST(ProductReaders, ColumnOrientationStepsOverTheDistinctHeadingsOfTheDriveDirections)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>();
	// Three points make two edges at a right angle, 600 along X and then 400 along Y. Each edge
	// yields two directions, so four directions share just two headings.
	for (const FVector2D& Point : {FVector2D(0.0, 0.0), FVector2D(600.0, 0.0), FVector2D(600.0, 400.0)})
	{
		UBFNodeData* Node = NewObject<UBFNodeData>(Polyline);
		Node->SetNodeCoords(Point);
		Polyline->AddNode(Node);
	}
	UBFStructuralBayPolylineRole* Role = NewObject<UBFStructuralBayPolylineRole>(Polyline);
	// Directions: along the first edge (0), its normal (90), along the second edge (90), its
	// normal (0 after folding). Distinct headings in order: 0 (direction 0), 90 (direction 1).
	struct FCase
	{
		int32 Start;
		bool bClockwise;
		int32 Expected;
	};
	// A step goes from heading to heading and lands on the first direction that has the new
	// heading. Start 3 has heading 0, so one step leads to 90, which is direction 1. Start 1 wraps
	// round to direction 0, and with two headings both turning senses end there. Start -1 stands
	// for no direction yet and gives direction 0 either way.
	for (const FCase& Case : {FCase{1, false, 0}, FCase{0, false, 1}, FCase{1, true, 0}, FCase{3, false, 1}, FCase{-1, false, 0},
			 FCase{-1, true, 0}})
	{
		Role->ColumnOrientationIndex = Case.Start;
		Role->RotateColumnOrientation(*Polyline, Case.bClockwise);
		EXPECT_EQ(Role->ColumnOrientationIndex, Case.Expected) << Case.Start << (Case.bClockwise ? " clockwise" : "");
	}
	// Without nodes there are no headings to step over, so the index must stay as it was, here 2.
	UBFPolyLineData* Empty = NewObject<UBFPolyLineData>();
	Role->ColumnOrientationIndex = 2;
	Role->RotateColumnOrientation(*Empty, false);
	EXPECT_EQ(Role->ColumnOrientationIndex, 2);

	struct FHeading
	{
		FVector2D Direction;
		float Degrees;
	};
	// Headings describe lines, not arrows, so opposite directions fold into the range from 0 up to
	// but not including 180: (0, -1) points to 270 and gives 90, and (1, -1) points to 315 and
	// gives 135. The last case lies a hair below 180 and must give 0, or one line would count as
	// two headings.
	for (const FHeading& Heading : {FHeading{FVector2D(1.0, 0.0), 0.0f}, FHeading{FVector2D(-1.0, 0.0), 0.0f}, FHeading{FVector2D(0.0, -1.0), 90.0f},
			 FHeading{FVector2D(1.0, 1.0), 45.0f}, FHeading{FVector2D(1.0, -1.0), 135.0f}, FHeading{FVector2D(-1.0, 1e-9), 0.0f}})
	{
		EXPECT_NEAR(BFUtils2D::GetHeadingDegrees(Heading.Direction), Heading.Degrees, 1e-4) << Heading.Direction.X << "," << Heading.Direction.Y;
	}
	Polyline->MarkAsGarbage();
	Empty->MarkAsGarbage();
}

TEST(ProductReaders, StyleEntriesOfThePage)
{
	const auto Styled = ParseJson(R"({"key":{"instanceId":"00000001000000020000000300000004","levelId":"00000005000000060000000700000008"},"overlayColor":"#FF8000"})");
	const FBFProductInstanceStyle Style = FBFProductInstanceStyle::FromJson(*Styled);
	EXPECT_EQ(Style.Key.InstanceId, FGuid(1, 2, 3, 4));
	EXPECT_EQ(Style.Key.LevelId, FGuid(5, 6, 7, 8));
	ASSERT_TRUE(Style.OverlayColor.has_value());
	// The colour text has no alpha part, so alpha becomes 255. The hex pairs FF, 80 and 00 give
	// 255, 128 and 0.
	EXPECT_EQ(*Style.OverlayColor, FColor(255, 128, 0, 255));

	// A missing colour leaves the optional empty, and an id that cannot be parsed gives an invalid
	// id instead of failing the read.
	const FBFProductInstanceStyle Plain = FBFProductInstanceStyle::FromJson(*ParseJson(R"({"key":{"instanceId":"nonsense"}})"));
	EXPECT_FALSE(Plain.OverlayColor.has_value());
	EXPECT_FALSE(Plain.Key.InstanceId.IsValid());
}

TEST(ProductReaders, AnInstanceGoesThroughItsJsonFormAsThroughTheDocument)
{
	// Nearly each field gets a value of its own, so that a swapped or dropped field shows up in
	// the comparisons below.
	FBFProductInstance Source;
	Source.InstanceId = FGuid(1, 2, 3, 4);
	Source.ProductId = FGuid(5, 6, 7, 8);
	Source.VariantId = FGuid(9, 10, 11, 12);
	Source.Role = EBFStructuralRole::StructuralWall;
	Source.SetLogicalPositions({FVector(0.0, 0.0, 0.0), FVector(300.0, 0.0, 0.0)});
	Source.Dimensionality.Value = 2;
	Source.PhysicalPositions = {FVector(1.0, 2.0, 3.0)};
	Source.UpVector = FVector(0.0, 0.0, 1.0);
	Source.OwnerId = FGuid(13, 0, 0, 0);
	Source.LevelId = FGuid(14, 0, 0, 0);
	Source.PrecursorIndex = 2;
	Source.AdditionalLevelIds = {FGuid(15, 0, 0, 0)};
	Source.Mates = {FGuid(16, 0, 0, 0)};
	Source.NotchType.Value = 2;
	Source.NotchDepth = 4.5f;
	Source.bIsLateralStructure = true;
	Source.FramingType = EBFFramingType::Continuous;
	Source.Holes.emplace_back().Points = {FVector(10.0, 0.0, 0.0), FVector(20.0, 0.0, 0.0), FVector(20.0, 0.0, 50.0)};
	Source.Area = 12.5f;

	const std::shared_ptr<FJsonObject> Json = Source.GetJSONObject();
	ASSERT_NE(Json, nullptr);
	EXPECT_EQ(Json->GetStringField("_type"), "productInstance");

	FBFProductInstance FromJson;
	FromJson.InitFromJSONObject(Json, nullptr);
	FBFProductInstance FromDocument;
	FromDocument.InitFromCrdt(*Source.WriteCrdtObject());
	// These single checks are needed besides the text comparisons at the end. A field that
	// GetJSONObject left out would be absent from both texts, and they would still match.
	EXPECT_EQ(FromJson.InstanceId, Source.InstanceId);
	EXPECT_EQ(FromJson.ProductId, Source.ProductId);
	EXPECT_EQ(FromJson.VariantId, Source.VariantId);
	EXPECT_EQ(FromJson.Role, Source.Role);
	EXPECT_EQ(FromJson.GetLogicalPositions(), Source.GetLogicalPositions());
	EXPECT_EQ(FromJson.Dimensionality.Value, 2u);
	EXPECT_EQ(FromJson.LevelId, Source.LevelId);
	EXPECT_EQ(FromJson.PrecursorIndex, 2);
	EXPECT_EQ(FromJson.AdditionalLevelIds, Source.AdditionalLevelIds);
	EXPECT_EQ(FromJson.Mates, Source.Mates);
	EXPECT_EQ(FromJson.NotchType.Value, 2u);
	EXPECT_FLOAT_EQ(FromJson.NotchDepth, 4.5f);
	EXPECT_TRUE(FromJson.bIsLateralStructure);
	EXPECT_EQ(FromJson.FramingType, EBFFramingType::Continuous);
	ASSERT_EQ(FromJson.Holes.size(), 1u);
	EXPECT_EQ(FromJson.Holes[0].Points, Source.Holes[0].Points);
	EXPECT_FLOAT_EQ(FromJson.Area, 12.5f);
	// Whatever the document keeps, the JSON form keeps too.
	EXPECT_EQ(BFJsonUtils::ToJsonString(FromJson), BFJsonUtils::ObjectToString(Json));
	// Writing the instance read from the document as JSON compares its fields in one go, so a
	// value lost on the document path shows as a difference in the text.
	EXPECT_EQ(BFJsonUtils::ToJsonString(FromDocument), BFJsonUtils::ObjectToString(Json));

	FBFProductInstance Untouched;
	// A null JSON object is accepted and leaves the instance without a valid id.
	Untouched.InitFromJSONObject(nullptr, nullptr);
	EXPECT_FALSE(Untouched.InstanceId.IsValid());
}

// The typed page messages' codecs: the enumeration texts, the written form of a take-down graph
// against golden text, and decoding as one table of cases, each with the errors it lists.
#include "Platform/Json/JsonReader.h"
#include "Source/Brackenfold/Enums/BFBracingPattern.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubEnumText.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubGltfAssetGet.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubIncomingMessages.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubOutgoingMessages.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductInstanceSetHighlighted.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubSnappingSettingsUpdate.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Returns an empty object when the text does not parse, so the bad text is reported and a caller
// can still dereference the result.
std::shared_ptr<FJsonObject> Parse(const std::string& Text)
{
	const TJsonReadResult<FJsonObject> Read = FJsonReader::ReadObject(Text);
	EXPECT_TRUE(Read.IsOk()) << Text;
	return Read.IsOk() ? Read.GetValue() : std::make_shared<FJsonObject>();
}

// Joins the errors in the order the decoder listed them, as "path: reason; path: reason". An empty
// text therefore means that the decoder reported nothing.
std::string Describe(const FBFLocalhubDecodeErrors& Errors)
{
	std::string Text;
	for (const FBFLocalhubDecodeError& Error : Errors)
	{
		Text += (Text.empty() ? "" : "; ") + Error.Path + ": " + Error.Reason;
	}
	return Text;
}

// Fills just the type and the id. The tributary area, link points and holes keep their defaults,
// which the golden text below shows in written form.
std::shared_ptr<FBFLocalhubStructuralGraphPiece> Piece(EBFStructuralGraphMemberType Type, const FGuid& Id)
{
	auto Result = std::make_shared<FBFLocalhubStructuralGraphPiece>();
	Result->Type = Type;
	Result->Id = Id;
	return Result;
}
}

TEST(TypedMessageEnumText, FirstLetterLoweredOnWriteRaisedOnReadAndLetterCaseIgnored)
{
	const struct
	{
		const char* Text;
		// 255 stands for a name that matches no enumerator. Blanks are not trimmed, so " v" gets
		// it too, while "count" is read like any other enumerator.
		uint8 Value;
	} Reads[] = {
		{"invertedV", static_cast<uint8>(EBFBracingPattern::InvertedV)},
		{"InvertedV", static_cast<uint8>(EBFBracingPattern::InvertedV)},
		{"INVERTEDV", static_cast<uint8>(EBFBracingPattern::InvertedV)},
		{"invertedv", static_cast<uint8>(EBFBracingPattern::InvertedV)},
		{"count", static_cast<uint8>(EBFBracingPattern::Count)},
		{"", 255},
		{"zigzag", 255},
		{" v", 255},
	};
	for (const auto& Read : Reads)
	{
		EXPECT_EQ(BF::LocalhubEnumFromString<EBFBracingPattern>(Read.Text), Read.Value) << '"' << Read.Text << '"';
	}
	EXPECT_EQ(BF::LocalhubEnumToString<EBFBracingPattern>(static_cast<uint8>(EBFBracingPattern::InvertedV)), "invertedV");
	// Just the first letter changes; the capitals inside the name stay.
	EXPECT_EQ(BF::LocalhubEnumToString<EBFStructuralRole>(static_cast<uint8>(EBFStructuralRole::BeamToColumnMidspanConnector)),
		"beamToColumnMidspanConnector");
	EXPECT_EQ(BF::LocalhubEnumToString<EBFBracingPattern>(255), "");
	// The value for no enumerator survives being written and read, so an unknown value does not
	// turn into a valid one.
	EXPECT_EQ(BF::LocalhubEnumFromString<EBFBracingPattern>(BF::LocalhubEnumToString<EBFBracingPattern>(255)), 255);
}

TEST(TypedMessageEncoding, AGraphUpdateIsWrittenEnvelopeFirstInBodyOrderWithEveryArray)
{
	FBFLocalhubGravityTakeDownGraphUpdate Update;
	// Each of the four words is written as eight upper-case hex digits, so 0xA becomes 0000000A.
	Update.BuildingId = FGuid(0xA, 0xB, 0xC, 0xD);
	Update.ProductInstancesLastUpdatedAt = 42;
	auto Link = std::make_shared<FBFLocalhubStructuralGraphLink>();
	// Piece A gets no tributary area and no holes. Both keys are still written, as a zero GUID and
	// an empty array, unlike an unset optional.
	Link->PieceA = Piece(EBFStructuralGraphMemberType::ProductInstance, FGuid(1, 0, 0, 0));
	Link->PieceA->LinkPoints = {FVector(1.0, 2.5, 300.0)};
	Link->PieceB = Piece(EBFStructuralGraphMemberType::SpaceTypeArea, FGuid(2, 0, 0, 0));
	Link->PieceB->TributaryAreaItemId = FGuid(3, 0, 0, 0);
	Link->PieceB->LinkPoints = {FVector(0.0, 0.0, 300.0), FVector(10.0, 0.0, 300.0)};
	// One ring of three corners becomes one edge loop with three positions; the first corner is
	// not repeated to close it.
	Link->PieceB->Holes = FBFLocalhubEdgeLoop::FromRings({{FVector(1.0, 1.0, 300.0), FVector(2.0, 1.0, 300.0), FVector(2.0, 2.0, 300.0)}});
	Update.Links.push_back(Link);
	auto Message = std::make_shared<FBFLocalhubGravityTakeDownMessage>();
	Message->Level = EBFGravityTakeDownMessageLevel::Warning;
	// A value outside the enumeration on purpose: it is written as an empty text and comes back as
	// the one error when the message is read again.
	Message->Code = static_cast<EBFGravityTakeDownMessageCode>(255);
	auto Key = std::make_shared<FBFLocalhubProductInstanceKey>();
	Key->InstanceId = FGuid(4, 0, 0, 0);
	Key->LevelId = FGuid(5, 0, 0, 0);
	Message->ProductInstanceKeys.push_back(Key);
	Update.Messages.push_back(Message);

	// An exact text comparison, so it fixes the order of keys, the envelope of each nested record
	// and the number format (300.0 is written as 300). A change to any of these changes what the
	// page receives.
	EXPECT_EQ(BFJsonUtils::ObjectToString(Update.ToJson()),
		R"({"__schemaId":"gravityTakeDownGraphUpdate_1.0.0","__typename":"gravityTakeDownGraphUpdate","__version":"1.0.0",)"
		R"("buildingId":"0000000A0000000B0000000C0000000D","productInstancesLastUpdatedAt":42,"links":[)"
		R"({"__schemaId":"structuralGraphLink_1.0.0","__typename":"structuralGraphLink","__version":"1.0.0","pieceA":)"
		R"({"__schemaId":"structuralGraphPiece_1.0.0","__typename":"structuralGraphPiece","__version":"1.0.0","type":"productInstance",)"
		R"("id":"00000001000000000000000000000000","tributaryAreaItemId":"00000000000000000000000000000000",)"
		R"("linkPoints":[{"x":1,"y":2.5,"z":300}],"holes":[]},"pieceB":)"
		R"({"__schemaId":"structuralGraphPiece_1.0.0","__typename":"structuralGraphPiece","__version":"1.0.0","type":"spaceTypeArea",)"
		R"("id":"00000002000000000000000000000000","tributaryAreaItemId":"00000003000000000000000000000000",)"
		R"("linkPoints":[{"x":0,"y":0,"z":300},{"x":10,"y":0,"z":300}],"holes":[)"
		R"({"__schemaId":"edgeLoop_1.0.0","__typename":"edgeLoop","__version":"1.0.0","positions":[{"x":1,"y":1,"z":300},{"x":2,"y":1,"z":300},{"x":2,"y":2,"z":300}]}]}}],)"
		R"("messages":[{"__schemaId":"gravityTakeDownMessage_1.0.0","__typename":"gravityTakeDownMessage","__version":"1.0.0",)"
		R"("level":"warning","code":"","productInstanceKeys":[{"__schemaId":"productInstanceKey_1.0.0","__typename":"productInstanceKey",)"
		R"("__version":"1.0.0","instanceId":"00000004000000000000000000000000","levelId":"00000005000000000000000000000000"}]}]})");

	// Written and read again, the same record comes back.
	const TBFLocalhubDecoded<FBFLocalhubGravityTakeDownGraphUpdate> Read = FBFLocalhubGravityTakeDownGraphUpdate::Decode(*Update.ToJson());
	// The written texts are compared and not the records, whose nested parts sit behind shared
	// pointers and would compare by address.
	EXPECT_EQ(BFJsonUtils::ObjectToString(Read.Record.ToJson()), BFJsonUtils::ObjectToString(Update.ToJson()));
	// An unreadable code does not stop the decoding: the rest of the message is kept and the error
	// names the array index.
	EXPECT_EQ(Describe(Read.Errors), "messages[0].code: names no enumerator");

	FBFLocalhubLinearProduct Linear;
	Linear.BracingPattern = EBFBracingPattern::InvertedV;
	EXPECT_EQ(BFJsonUtils::ObjectToString(Linear.ToJson()),
		R"({"__schemaId":"linearProduct_1.0.0","__typename":"linearProduct","__version":"1.0.0","id":"00000000000000000000000000000000","bracingPattern":"invertedV"})");

	FBFLocalhubStructuralProductPrecursorProperty Property;
	Property.PropertyKey = EBFStructuralPropertyKey::BracingPattern;
	Property.PropertyType = EBFStructuralPropertyType::Select;
	EXPECT_EQ(BFJsonUtils::ObjectToString(Property.ToJson()),
		R"({"__schemaId":"structuralProductPrecursorProperty_1.0.0","__typename":"structuralProductPrecursorProperty","__version":"1.0.0",)"
		R"("propertyKey":"bracingPattern","propertyType":"select","value":""})")
		<< "an unset optional is not written";
	// Once set, the optional appears between propertyType and value, so the search text covers its
	// place as well as its presence.
	Property.SelectType = EBFStructuralPropertySelectType::BracingPattern;
	EXPECT_NE(BFJsonUtils::ObjectToString(Property.ToJson()).find(R"("propertyType":"select","selectType":"bracingPattern","value":"")"), std::string::npos);

	FBFLocalhubSnappingSettingsUpdate Snapping;
	Snapping.bEnabled = true;
	// The float nearest to 0.1 is written with the digits of its double value, hence
	// 0.10000000149011612 below.
	Snapping.Distance = 0.1f;
	EXPECT_EQ(BFJsonUtils::ObjectToString(Snapping.ToJson()),
		R"({"__schemaId":"snappingSettingsUpdate_1.0.0","__typename":"snappingSettingsUpdate","__version":"1.0.0","enabled":true,"distance":0.10000000149011612})");
}

// Decode hands back a record whatever the text holds. A missing key gives a default without an
// error, while a key whose value has the wrong kind gives a default and an error with its path.
TEST(TypedMessageDecoding, EveryRecordComesOutWithTheKeysItCouldNotRead)
{
	using FCheck = std::function<void(const std::string& Text)>;
	const struct
	{
		const char* Case;
		std::string Text;
		FCheck Check;
	} Cases[] = {
		{"no envelope",
			R"({"buildingId":"0000000A0000000B0000000C0000000D"})",
			[](const std::string& Text) {
				// The envelope keys are not required: without them the body is read and no error
				// is listed.
				const auto Read = FBFLocalhubGravityTakeDownGraphRequestUpdate::Decode(*Parse(Text));
				EXPECT_EQ(Read.Record.BuildingId, FGuid(0xA, 0xB, 0xC, 0xD));
				EXPECT_EQ(Describe(Read.Errors), "");
			}},
		{"another version",
			R"({"__schemaId":"x_9.9.9","__typename":"somethingElse","__version":"9.9.9","buildingId":"0000000a-0000-000b-0000-000c0000000d"})",
			[](const std::string& Text) {
				// The envelope's schema and version are not compared with the expected ones. The
				// GUID is also accepted in lower case with hyphens.
				const auto Read = FBFLocalhubGravityTakeDownGraphRequestUpdate::Decode(*Parse(Text));
				EXPECT_EQ(Read.Record.BuildingId, FGuid(0xA, 0xB, 0xC, 0xD));
				EXPECT_EQ(Describe(Read.Errors), "");
			}},
		{"keys in upper case",
			R"({"OWNERID":"00000001000000020000000300000004","ROLLBACKCHANGES":true})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubOverlayComplete::Decode(*Parse(Text));
				EXPECT_EQ(Read.Record.OwnerId, FGuid(1, 2, 3, 4));
				EXPECT_TRUE(Read.Record.bRollbackChanges);
				EXPECT_EQ(Describe(Read.Errors), "");
			}},
		{"a pool of the six types, a seventh name and a bare number",
			R"({"objects":[{"__typename":"planarProduct","isPanelized":true},{"__typename":"PlanarProductVariant","thickness":2},)"
			R"({"__typename":"linearProduct","bracingPattern":"cross"},{"__typename":"linearProductVariant","width":4},)"
			R"({"__typename":"pointProductVariant","interval":8},{"__typename":"pointProduct"},{"__typename":"wallProduct"},7]})",
			[](const std::string& Text) {
				// The pool sorts one mixed array into six typed ones by __typename, ignoring the
				// case of the first letter. The unknown "wallProduct" is passed over without an
				// error, while the bare number at index 7 is reported.
				const auto Read = FBFLocalhubProductVariantPool::Decode(*Parse(Text));
				const FBFLocalhubProductVariantPool& Pool = Read.Record;
				ASSERT_EQ(Pool.PlanarProducts.size(), 1u);
				EXPECT_TRUE(Pool.PlanarProducts[0]->bIsPanelized);
				ASSERT_EQ(Pool.PlanarProductVariants.size(), 1u) << "\"PlanarProductVariant\" is recognised";
				EXPECT_EQ(Pool.PlanarProductVariants[0]->Thickness, 2.0f);
				// The text gives no display asset, yet the nested record exists, so code that uses
				// the pool need not expect null here.
				ASSERT_NE(Pool.PlanarProductVariants[0]->DisplayAsset, nullptr);
				ASSERT_EQ(Pool.LinearProducts.size(), 1u);
				EXPECT_EQ(Pool.LinearProducts[0]->BracingPattern, EBFBracingPattern::Cross);
				ASSERT_EQ(Pool.LinearProductVariants.size(), 1u);
				EXPECT_EQ(Pool.LinearProductVariants[0]->Width, 4.0f);
				EXPECT_EQ(Pool.PointProducts.size(), 1u);
				ASSERT_EQ(Pool.PointProductVariants.size(), 1u);
				EXPECT_EQ(Pool.PointProductVariants[0]->Interval, 8.0f);
				EXPECT_EQ(Describe(Read.Errors), "objects[7]: not an object");
			}},
		{"an assembly start without assembly or pool",
			R"({"tool":"stamp"})",
			[](const std::string& Text) {
				// Nested records missing from the text are still created with their defaults, so
				// Assembly and ProductVariantPool can be read without a null check.
				const auto Read = FBFLocalhubStructuralAssemblyToolStart::Decode(*Parse(Text));
				const FBFLocalhubStructuralAssemblyToolStart& Start = Read.Record;
				EXPECT_EQ(Start.Tool, EBFAssemblyTool::Stamp);
				ASSERT_NE(Start.Assembly, nullptr);
				EXPECT_FALSE(Start.Assembly->Id.IsValid());
				EXPECT_TRUE(Start.Assembly->Products.empty());
				EXPECT_EQ(Start.Assembly->NumPurlins, 0);
				EXPECT_FALSE(Start.Assembly->bIsGravityStructure || Start.Assembly->bIsLateralStructure || Start.Assembly->bIsProgramPartition
					|| Start.Assembly->bIsFacadeWall);
				// A missing enumeration becomes 255 and not 0, because 0 could be mistaken for a
				// real enumerator.
				EXPECT_EQ(static_cast<int32>(Start.Assembly->FramingType), 255);
				ASSERT_NE(Start.ProductVariantPool, nullptr);
				EXPECT_TRUE(Start.ProductVariantPool->PlanarProducts.empty() && Start.ProductVariantPool->PlanarProductVariants.empty()
					&& Start.ProductVariantPool->LinearProducts.empty() && Start.ProductVariantPool->LinearProductVariants.empty()
					&& Start.ProductVariantPool->PointProducts.empty() && Start.ProductVariantPool->PointProductVariants.empty());
				EXPECT_TRUE(Start.StampPoints.empty());
				EXPECT_EQ(Describe(Read.Errors), "");
			}},
		{"stamp points with only x, an assembly that is no object, a tool of no name",
			R"({"tool":"hammer","assembly":[1],"stampPoints":[{"x":5},{"x":1,"y":"2"},3]})",
			[](const std::string& Text) {
				// Three faults in one text: decoding goes on after each of them, and all three are
				// listed.
				const auto Read = FBFLocalhubStructuralAssemblyToolStart::Decode(*Parse(Text));
				const FBFLocalhubStructuralAssemblyToolStart& Start = Read.Record;
				EXPECT_EQ(static_cast<int32>(Start.Tool), 255);
				ASSERT_NE(Start.Assembly, nullptr);
				EXPECT_EQ(static_cast<int32>(Start.Assembly->FramingType), 255);
				// An element that cannot be read keeps its place as a default point, so indexes in
				// the record still match those in the text and in the errors.
				ASSERT_EQ(Start.StampPoints.size(), 3u);
				EXPECT_EQ(Start.StampPoints[0], FVector2D(5.0, 0.0));
				EXPECT_EQ(Start.StampPoints[1], FVector2D(1.0, 2.0)) << "a numeric text reads as a number";
				EXPECT_EQ(Start.StampPoints[2], FVector2D(0.0, 0.0));
				EXPECT_EQ(Describe(Read.Errors), "tool: names no enumerator; assembly: not an object; stampPoints[2]: not an object");
			}},
		{"an optional absent",
			R"({"buildingId":"00000001000000020000000300000004","styles":[{"key":{"instanceId":"00000009000000000000000000000000"}}]})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubProductInstanceSetStyle::Decode(*Parse(Text));
				// An absent key leaves the optional unset, which is different from false; writing
				// the record again leaves the key out as well.
				EXPECT_FALSE(Read.Record.bClearExistingStyles.has_value());
				ASSERT_EQ(Read.Record.Styles.size(), 1u);
				EXPECT_EQ(Read.Record.Styles[0]->Key->InstanceId, FGuid(9, 0, 0, 0));
				EXPECT_FALSE(Read.Record.Styles[0]->OverlayColor.has_value());
				EXPECT_EQ(BFJsonUtils::ObjectToString(Read.Record.ToJson()).find("clearExistingStyles"), std::string::npos) << "not written back";
				EXPECT_EQ(Describe(Read.Errors), "");
			}},
		{"an optional present",
			R"({"clearExistingStyles":true,"styles":[{"overlayColor":"#FF0000"}]})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubProductInstanceSetStyle::Decode(*Parse(Text));
				EXPECT_EQ(Read.Record.bClearExistingStyles, std::optional<bool>(true));
				ASSERT_EQ(Read.Record.Styles.size(), 1u);
				EXPECT_EQ(Read.Record.Styles[0]->OverlayColor, std::optional<std::string>("#FF0000"));
				ASSERT_NE(Read.Record.Styles[0]->Key, nullptr) << "a missing nested record is made all the same";
				EXPECT_NE(BFJsonUtils::ObjectToString(Read.Record.ToJson()).find(R"("clearExistingStyles":true)"), std::string::npos);
				EXPECT_EQ(Describe(Read.Errors), "");
			}},
		{"an optional null",
			R"({"clearExistingStyles":null,"styles":{}})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubProductInstanceSetStyle::Decode(*Parse(Text));
				// A null counts as a present key. The optional is therefore set to false, and the
				// error tells this apart from a false that was really sent.
				EXPECT_EQ(Read.Record.bClearExistingStyles, std::optional<bool>(false)) << "present: set, to the absent value";
				EXPECT_TRUE(Read.Record.Styles.empty());
				EXPECT_EQ(Describe(Read.Errors), "clearExistingStyles: not a boolean; styles: not an array");
			}},
		{"integers truncate toward zero and saturate",
			R"({"products":[{"properties":[]}],"numPurlins":2.9,"framingType":"CONTINUOUS"})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubCadAssembly::Decode(*Parse(Text));
				// 2.9 loses its fraction without an error being listed; only a value beyond the
				// range is reported.
				EXPECT_EQ(Read.Record.NumPurlins, 2);
				EXPECT_EQ(Read.Record.FramingType, EBFFramingType::Continuous);
				ASSERT_EQ(Read.Record.Products.size(), 1u);
				EXPECT_EQ(static_cast<int32>(Read.Record.Products[0]->Role), 255);
				// Truncation goes toward zero; rounding down would give -3.
				EXPECT_EQ(FBFLocalhubCadAssembly::FromJson(*Parse(R"({"numPurlins":-2.9})")).NumPurlins, -2);
				const auto Large = FBFLocalhubCadAssembly::Decode(*Parse(R"({"numPurlins":3e9})"));
				// 3e9 is above 2147483647, so it stops at that limit and does not wrap to a
				// negative number.
				EXPECT_EQ(Large.Record.NumPurlins, std::numeric_limits<int32>::max());
				EXPECT_EQ(Describe(Large.Errors), "numPurlins: beyond the 32-bit range, saturated");
				EXPECT_EQ(FBFLocalhubCadAssembly::FromJson(*Parse(R"({"numPurlins":-3e9})")).NumPurlins, std::numeric_limits<int32>::min());
				EXPECT_EQ(Describe(Read.Errors), "");
			}},
		{"a single-precision distance",
			R"({"enabled":"TRUE","distance":0.1})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubSnappingSettingsUpdate::Decode(*Parse(Text));
				// The text "TRUE" is read as a boolean, whatever its letter case.
				EXPECT_TRUE(Read.Record.bEnabled);
				// The text's 0.1 is read as a double and narrowed to float, so it must equal 0.1f
				// and not the double 0.1.
				EXPECT_EQ(Read.Record.Distance, 0.1f);
				EXPECT_EQ(Describe(Read.Errors), "");
			}},
		{"an asset id as a string",
			R"({"assetId":"00000001000000020000000300000004","encodedAsset":"data:,"})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubGltfAssetGet::Decode(*Parse(Text));
				// The id was sent as a plain string where an object belongs. The record is made
				// empty and the string is not used as its id; the next key is still read.
				ASSERT_NE(Read.Record.AssetId, nullptr);
				EXPECT_FALSE(Read.Record.AssetId->Id.IsValid());
				EXPECT_EQ(Read.Record.AssetId->Name, "");
				EXPECT_EQ(Read.Record.EncodedAsset, "data:,");
				EXPECT_EQ(Describe(Read.Errors), "assetId: not an object");
			}},
		{"GUIDs that do not parse",
			R"({"designOptionIds":["00000001000000020000000300000004","",7,"{00000001-0000-0002-0000-000300000004}","nope"]})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubReorderDesignOptions::Decode(*Parse(Text));
				// All five entries stay, with an invalid GUID for each of the three that do not
				// parse, so positions are kept. The form with braces and hyphens is accepted and
				// gives the same GUID as the plain one.
				ASSERT_EQ(Read.Record.DesignOptionIds.size(), 5u);
				EXPECT_EQ(Read.Record.DesignOptionIds[0], FGuid(1, 2, 3, 4));
				EXPECT_FALSE(Read.Record.DesignOptionIds[1].IsValid());
				EXPECT_FALSE(Read.Record.DesignOptionIds[2].IsValid());
				EXPECT_EQ(Read.Record.DesignOptionIds[3], FGuid(1, 2, 3, 4));
				EXPECT_FALSE(Read.Record.DesignOptionIds[4].IsValid());
				EXPECT_EQ(Describe(Read.Errors), "designOptionIds[1]: not a GUID; designOptionIds[2]: not a GUID; designOptionIds[4]: not a GUID");
			}},
		{"nested errors name their path",
			R"({"assembly":{"products":[{},{"role":"column","properties":[{"propertyType":5,"selectType":"bracingPattern"}]}]}})",
			[](const std::string& Text) {
				const auto Read = FBFLocalhubStructuralAssemblyToolStart::Decode(*Parse(Text));
				ASSERT_EQ(Read.Record.Assembly->Products.size(), 2u);
				// Later siblings of a bad key are still read: the role here and the select type
				// below arrive although propertyType fails.
				EXPECT_EQ(Read.Record.Assembly->Products[1]->Role, EBFStructuralRole::Column);
				ASSERT_EQ(Read.Record.Assembly->Products[1]->Properties.size(), 1u);
				EXPECT_EQ(Read.Record.Assembly->Products[1]->Properties[0]->SelectType, EBFStructuralPropertySelectType::BracingPattern);
				// The path is built from keys and array indexes on the way down. The empty first
				// product adds no error but still counts, so the faulty one is products[1].
				EXPECT_EQ(Describe(Read.Errors), "assembly.products[1].properties[0].propertyType: names no enumerator");
			}},
	};
	for (const auto& Case : Cases)
	{
		// Puts the case's name into any failure message. An ASSERT inside a check returns from
		// that lambda alone, so the remaining cases still run.
		SCOPED_TRACE(Case.Case);
		Case.Check(Case.Text);
	}
}

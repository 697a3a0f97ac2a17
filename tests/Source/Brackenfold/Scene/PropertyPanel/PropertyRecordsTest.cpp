// Property records: their keys, their JSON both ways, the JSON of references wherever they sit,
// the records of one object and the page's set request.
#include "PanelTestProject.h"
#include "PanelTestTypes.h"

#include "Source/Brackenfold/Data/Attributes/BFPropertiesDataObject.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertiesEventSetValue.h"

#include <string>
#include <vector>

namespace
{
using PropertyRecords = PanelTestProject;

TEST_F(PropertyRecords, OneNameAndTypeIgnoringCaseIsOneRecordAndTheLaterWins)
{
	UPanelTestTwins* Twins = Make<UPanelTestTwins>();
	const std::vector<FBFPropertyRecord> Listed = RecordsOf(Twins);
	// The type is part of the key: the two float members fall together, while the int32 "Height"
	// remains a record of its own.
	ASSERT_EQ(Listed.size(), 2u);
	// The property "Height" is replaced in its place by the getter "height" of the same type.
	EXPECT_EQ(Listed[0].DisplayName, "height");
	EXPECT_EQ(Listed[0].Type, "float");
	// ToText puts the value in an array, hence the brackets around each expected text here and
	// below.
	EXPECT_EQ(ToText(Listed[0].Value), "[2]");
	EXPECT_EQ(Listed[1].DisplayName, "Height");
	EXPECT_EQ(Listed[1].Type, "int32");
	EXPECT_EQ(ToText(Listed[1].Value), "[3]");
}

TEST_F(PropertyRecords, AReferenceIsItsGuidAloneAndNestedOnesAreSummaries)
{
	UPanelTestNested* Nested = Make<UPanelTestNested>();
	UPanelTestKeyPlan* Plan = Make<UPanelTestKeyPlan>();
	Plan->Name = "Podium";
	const std::string Id = Plan->GetObjectId().ToString();
	// The form for a reference inside a struct, list or map. A reference that is itself the
	// property's value is written with its Guid alone.
	const std::string Summary = "{\"Guid\":\"" + Id + "\",\"Type\":\"PanelTestKeyPlan\",\"FriendlyName\":\"Podium\"}";

	std::vector<FBFPropertyRecord> Listed = RecordsOf(Nested);
	ASSERT_EQ(Listed.size(), 5u);
	// An unset reference still has its record, with a JSON null as the value.
	EXPECT_EQ(ToText(Listed[0].Value), "[null]");

	Nested->Direct = Plan;
	Nested->Wrapped.Plan = Plan;
	Nested->Listed = {Plan, nullptr};
	Nested->Areas.Add(Plan, 12.5f);
	Nested->Named.Add(FName("North"), 3.0f);
	Listed = RecordsOf(Nested);
	ASSERT_EQ(Listed.size(), 5u);
	EXPECT_EQ(ToText(Listed[0].Value), "[{\"Guid\":\"" + Id + "\"}]");
	// The struct's member Plan is written with a lower-case first letter, as is the map key
	// "North" further down.
	EXPECT_EQ(ToText(Listed[1].Value), "[{\"plan\":" + Summary + "}]");
	// The null entry is written too, so the positions in the list survive.
	EXPECT_EQ(ToText(Listed[2].Value), "[[" + Summary + ",null]]");
	// A number is no object: each pair's value is an empty object.
	EXPECT_EQ(ToText(Listed[3].Value), "[{\"KeyValues\":[{\"Key\":" + Summary + ",\"Value\":{}}]}]");
	// Names as keys give a plain JSON object. Keys that are objects can't be JSON keys, so the map
	// above becomes a list of pairs.
	EXPECT_EQ(ToText(Listed[4].Value), "[{\"north\":3}]");
	EXPECT_EQ(Listed[3].Type, "TMap<UPanelTestKeyPlan*,float>");
}

TEST_F(PropertyRecords, NestedGuidsAreReadFromTheProjectAndOnlyOfTheirClass)
{
	UPanelTestNested* Nested = Make<UPanelTestNested>();
	UPanelTestKeyPlan* Plan = Make<UPanelTestKeyPlan>();
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	const std::shared_ptr<FBFPropertyMetadata> Listed = Member(Nested, "Listed", "TArray<UPanelTestKeyPlan*>");
	// Three ids: one of the right class, one registered under another class and one that the
	// project doesn't know.
	auto Ids = std::make_shared<FJsonValueArray>(FJsonValueArrayType{GuidValue(Plan), GuidValue(Building), GuidValue(FGuid::NewGuid().ToString())});
	ASSERT_TRUE(Listed->SetValueFromJson(Project, Nested, Ids));
	// The ids that fail become null but keep their places, and the call as a whole still succeeds.
	ASSERT_EQ(Nested->Listed.size(), 3u);
	EXPECT_EQ(Nested->Listed[0], Plan);
	EXPECT_EQ(Nested->Listed[1], nullptr);
	EXPECT_EQ(Nested->Listed[2], nullptr);
	// The object found stays where it is.
	EXPECT_EQ(Plan->GetOuter(), Project);
}

TEST(PropertyRecord, JsonKeepsItsKeyOrderAndFlagsKeepTheirLowByte)
{
	// The two type texts swap names on the way out: the unit text is written as "Type" and the C++
	// type as "TypeHint".
	const FBFPropertyRecord Height{"Default Level Height", std::make_shared<FJsonValueNumber>(304.8f), "float", 0, "Type=Property, Unit=Length"};
	EXPECT_EQ(BFJsonUtils::ObjectToString(Height.ToJson()),
		"{\"DisplayName\":\"Default Level Height\",\"Value\":304.79998779296875,\"Type\":\"Type=Property, Unit=Length\","
		"\"Flags\":0,\"TypeHint\":\"float\"}");

	// The fraction is cut off, then the low byte is kept: 263.9 becomes 263, which is 256 + 7, so
	// 7 remains. For -1 all the low bits are set, which gives 255.
	const std::pair<double, uint8> FlagRows[] = {{263.0, 7}, {263.9, 7}, {8.0, 8}, {-1.0, 255}};
	for (const auto& [Sent, Kept] : FlagRows)
	{
		auto Json = std::make_shared<FJsonObject>();
		Json->SetStringField("DisplayName", "Key Plan");
		Json->SetNumberField("Flags", Sent);
		const FBFPropertyRecord Record = FBFPropertyRecord::FromJson(*Json);
		EXPECT_EQ(Record.Flags, Kept) << Sent;
		EXPECT_EQ(Record.DisplayName, "Key Plan");
		EXPECT_EQ(Record.Type, "");
		// Without a type the record names no member.
		EXPECT_FALSE(Record.IsValid());
	}
	EXPECT_TRUE((FBFPropertyRecord{"Name", nullptr, "FString", 0, ""}).IsValid());
	EXPECT_FALSE((FBFPropertyRecord{"", nullptr, "FString", 0, ""}).IsValid());
}

TEST_F(PropertyRecords, TheRecordsOfAnObjectAndOfAGarbageObject)
{
	UPanelTestFigure* Figure = Make<UPanelTestFigure>();
	const FBFPropertiesDataObject Shown(Figure);
	EXPECT_EQ(Shown.Object.Get(), Figure);
	EXPECT_EQ(Shown.Properties.Num(), 3);
	// A live object gets -1 here, while the garbage one below is left with 0.
	EXPECT_EQ(Shown.Index, -1);

	// Marking is enough: the memory is still there, but from here on the object counts as gone and
	// is treated like null.
	Figure->MarkAsGarbage();
	const FBFPropertiesDataObject Gone(Figure);
	EXPECT_EQ(Gone.Object.Get(), nullptr);
	EXPECT_EQ(Gone.Properties.Num(), 0);
	EXPECT_EQ(Gone.Index, 0);
	EXPECT_EQ(FBFPropertiesDataObject(nullptr).Properties.Num(), 0);
}

TEST_F(PropertyRecords, ASetRequestKeepsOnlyLiveObjectsOfTheProject)
{
	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	UPanelTestLevel* Deleted = Make<UPanelTestLevel>();
	UPanelTestLevel* Second = Make<UPanelTestLevel>();
	Deleted->MarkAsGarbage();
	// Seven entries, of which two name live objects of the project. They are kept in the order
	// sent, Second before Level, and not in the order they were made.
	const std::string Text = "{\"Objects\":[\"" + Second->GetObjectId().ToString() + "\",\"00000000000000000000000000000000\",\"" +
		FGuid::NewGuid().ToString() + "\",\"nonsense\",7,\"" + Deleted->GetObjectId().ToString() + "\",\"" + Level->GetObjectId().ToString() +
		"\"],\"Property\":{\"DisplayName\":\"Key Plan\",\"Value\":{\"Guid\":\"AB\"},"
		"\"Type\":\"Type=Property, Unit=Select\",\"Flags\":263,\"TypeHint\":\"UPanelTestKeyPlan*\"},"
		"\"Metadata\":-3.7,\"MetadataFlags\":511}";
	const std::shared_ptr<FJsonObject> Json = BFJsonUtils::StringToObject(Text);
	ASSERT_NE(Json, nullptr);
	const FBFPropertiesEventSetValue Event = FBFPropertiesEventSetValue::FromJson(*Json, Project);
	ASSERT_EQ(Event.Objects.size(), 2u);
	EXPECT_EQ(Event.Objects[0], Second);
	EXPECT_EQ(Event.Objects[1], Level);
	EXPECT_EQ(Event.Property.DisplayName, "Key Plan");
	// Read back from "TypeHint"; the text under "Type" holds the unit and would find no member.
	EXPECT_EQ(Event.Property.Type, "UPanelTestKeyPlan*");
	EXPECT_EQ(Event.Property.Flags, 7);
	// Cut towards zero: -3.7 gives -3, where rounding down would give -4.
	EXPECT_EQ(Event.Metadata, -3);
	// 511 is 0x1FF, and its low byte is 0xFF.
	EXPECT_EQ(Event.MetadataFlags, 0xFF);
	// The name and type as read from the request are enough to find the member on a kept object.
	EXPECT_NE(BFPropertyMetadata::FindMember(Level, Event.Property.DisplayName, Event.Property.Type), nullptr);

	// Ids are resolved through the project, so without one no object is kept.
	EXPECT_TRUE(FBFPropertiesEventSetValue::FromJson(*Json, nullptr).Objects.empty());
}
}

// Member metadata: the walk over a class's exposed members, their lookup, their values, writes and
// choices, on the panel's test classes.
#include "PanelTestProject.h"
#include "PanelTestTypes.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertiesEventSetValue.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadataIterator.h"

#include <string>
#include <vector>

namespace
{
using PropertyPanel = PanelTestProject;

// One expected row of the record table. Value holds what ToText prints, so a plain 120 is written
// as [120]; Type is the C++ type text, and TypeHint is the descriptor text or empty.
struct FExpectedRecord
{
	const char* DisplayName;
	const char* Value;
	const char* Type;
	uint8 Flags;
	const char* TypeHint;
};

// The expected rows are compared by index, so the order is part of the test: the exposed property
// comes first and the getters follow. The plain DefaultLevelHeight property is registered without
// a marker and gets no row; its getter supplies that one.
TEST_F(PropertyPanel, BuildingRecordsFollowTheWalkOrder)
{
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	Building->BuildingDescription = "North wing";
	// Flags is 0 where a write is possible and 1 where the member is read-only. Default Level
	// Height has 0 because its getter names a setter. Building Height is computed from the
	// defaults: 300 * 3 = 900.
	const FExpectedRecord Expected[] = {
		{"Description", "[\"North wing\"]", "FString", 0, "Type=Property, Unit=Text"},
		{"Footprint Area", "[120]", "float", 1, "Type=Property, Unit=Area"},
		{"Default Level Height", "[300]", "float", 0, "Type=Property, Unit=Length"},
		{"Gross Floor Area", "[360]", "float", 1, "Type=Property, Unit=Area"},
		{"Level Count", "[3]", "int32", 1, "Type=Property, Unit=Whole"},
		{"Building Height", "[900]", "float", 1, "Type=Property, Unit=Length"},
	};
	const std::vector<FBFPropertyRecord> Records = RecordsOf(Building);
	// The sizes must match before the loop, since it indexes Expected by the position in Records.
	ASSERT_EQ(Records.size(), std::size(Expected));
	for (std::size_t Index = 0; Index < Records.size(); ++Index)
	{
		SCOPED_TRACE(Expected[Index].DisplayName);
		EXPECT_EQ(Records[Index].DisplayName, Expected[Index].DisplayName);
		EXPECT_EQ(ToText(Records[Index].Value), Expected[Index].Value);
		EXPECT_EQ(Records[Index].Type, Expected[Index].Type);
		EXPECT_EQ(Records[Index].Flags, Expected[Index].Flags);
		EXPECT_EQ(Records[Index].TypeHint, Expected[Index].TypeHint);
	}
	// The JSON is crosswise to the record's fields: the descriptor text goes under Type and the
	// C++ type under TypeHint. Value is the bare 300, because the brackets seen above come from
	// ToText and not from the record.
	EXPECT_EQ(BFJsonUtils::ObjectToString(Records[2].ToJson()),
		"{\"DisplayName\":\"Default Level Height\",\"Value\":300,\"Type\":\"Type=Property, Unit=Length\","
		"\"Flags\":0,\"TypeHint\":\"float\"}");
}

TEST_F(PropertyPanel, ReferencesAndBareMembersList)
{
	// Transform is registered with neither display name nor descriptor, so the record shows the
	// engine name and an empty hint. Its read-only property flag gives Flags 1.
	UPanelTestPlacement* Placement = Make<UPanelTestPlacement>();
	const std::vector<FBFPropertyRecord> PlacementRecords = RecordsOf(Placement);
	ASSERT_EQ(PlacementRecords.size(), 1u);
	EXPECT_EQ(PlacementRecords[0].DisplayName, "Transform");
	EXPECT_EQ(PlacementRecords[0].Type, "FTransform");
	EXPECT_EQ(PlacementRecords[0].TypeHint, "");
	EXPECT_EQ(PlacementRecords[0].Flags, 1);

	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	std::vector<FBFPropertyRecord> LevelRecords = RecordsOf(Level);
	ASSERT_EQ(LevelRecords.size(), 1u);
	EXPECT_EQ(LevelRecords[0].Type, "UPanelTestKeyPlan*");
	// 5 is 1 for read-only plus 4 for a member with choices. Space Type below has choices and a
	// setter, so it keeps just the 4.
	EXPECT_EQ(LevelRecords[0].Flags, 5);
	EXPECT_EQ(ToText(LevelRecords[0].Value), "[null]");
	Level->KeyPlan = Make<UPanelTestKeyPlan>();
	// Records hold the values as they were when fetched, so they are fetched again after the
	// assignment. A set reference is written as an object with the target's id, an empty one as
	// null.
	LevelRecords = RecordsOf(Level);
	EXPECT_EQ(ToText(LevelRecords[0].Value), "[{\"Guid\":\"" + Level->KeyPlan->GetObjectId().ToString() + "\"}]");

	UPanelTestSpace* Space = Make<UPanelTestSpace>();
	EXPECT_EQ(Member(Space, "space type", "upaneltestspacetype*")->Flags, 4);
	// The key plan class registers no members at all, which gives an empty set and not a failure.
	EXPECT_TRUE(RecordsOf(Make<UPanelTestKeyPlan>()).empty());
}

// A lookup needs both the display name and the type text, each compared without regard to case.
// The engine name DefaultLevelHeight finds nothing here, because the exposed getter is known by
// its display name with spaces.
TEST_F(PropertyPanel, FindIgnoresCaseAndNeedsTheTypeText)
{
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	EXPECT_NE(BFPropertyMetadata::FindMember(Building, "DEFAULT level height", "FLOAT"), nullptr);
	EXPECT_EQ(BFPropertyMetadata::FindMember(Building, "Default Level Height", "int32"), nullptr);
	// An empty type is not a wildcard: it does not match a member whose type is float.
	EXPECT_EQ(BFPropertyMetadata::FindMember(Building, "Default Level Height", ""), nullptr);
	EXPECT_EQ(BFPropertyMetadata::FindMember(Building, "DefaultLevelHeight", "float"), nullptr);
	EXPECT_EQ(BFPropertyMetadata::FindMember(nullptr, "Default Level Height", "float"), nullptr);
}

TEST_F(PropertyPanel, SetsPropertiesAndGettersThroughTheirSetters)
{
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	// Description is an exposed property and is written directly. Default Level Height below is a
	// getter, so its write goes through the function named in its SetterFunction metadata.
	EXPECT_TRUE(Member(Building, "Description", "FString")->SetValueFromJson(Project, Building, std::make_shared<FJsonValueString>("South wing")));
	EXPECT_EQ(Building->BuildingDescription, "South wing");
	EXPECT_TRUE(Member(Building, "Default Level Height", "float")->SetValueFromJson(Project, Building, std::make_shared<FJsonValueNumber>(400.0)));
	EXPECT_FLOAT_EQ(Building->DefaultLevelHeight, 400.0f);

	// A getter without setter refuses; so does a value that does not convert.
	EXPECT_FALSE(Member(Building, "Level Count", "int32")->SetValueFromJson(Project, Building, std::make_shared<FJsonValueNumber>(9.0)));
	EXPECT_EQ(Building->LevelCount, 3);
	// An empty array cannot become a float. The write has to fail before the setter runs, so the
	// 400 from the earlier write stays.
	EXPECT_FALSE(Member(Building, "Default Level Height", "float")
					 ->SetValueFromJson(Project, Building, std::make_shared<FJsonValueArray>(FJsonValueArrayType{})));
	EXPECT_FLOAT_EQ(Building->DefaultLevelHeight, 400.0f);
}

TEST_F(PropertyPanel, GuidRetargetsAndUnknownIdsClear)
{
	UPanelTestSpace* Space = Make<UPanelTestSpace>();
	UPanelTestSpaceType* Office = Make<UPanelTestSpaceType>();
	const std::shared_ptr<FBFPropertyMetadata> SpaceType = Member(Space, "Space Type", "UPanelTestSpaceType*");
	// The id resolves because Make registered Office in the project. AssignableSpaceTypes is still
	// empty here, so this also shows that a member with a setter is not held to its listed
	// choices.
	EXPECT_TRUE(SpaceType->SetValueFromJson(Project, Space, GuidValue(Office)));
	EXPECT_EQ(Space->SpaceType, Office);

	// Three ways to name no object: the zero id, text that is no id, and a well-formed new id that
	// nothing in the project has. Each one counts as a successful write of null.
	const std::string Clearing[] = {"00000000000000000000000000000000", "not a guid", FGuid::NewGuid().ToString()};
	for (const std::string& Text : Clearing)
	{
		// The reference is set again in each round; otherwise the null left by the round before
		// would satisfy the check.
		Space->SpaceType = Office;
		EXPECT_TRUE(SpaceType->SetValueFromJson(Project, Space, GuidValue(Text))) << Text;
		EXPECT_EQ(Space->SpaceType, nullptr) << Text;
	}

	// An object without a "Guid" text changes nothing.
	Space->SpaceType = Office;
	auto NumberId = std::make_shared<FJsonObject>();
	// The key is present but holds a number. That is refused like a missing key, while unreadable
	// text under the same key clears the reference.
	NumberId->SetNumberField("Guid", 7);
	EXPECT_FALSE(SpaceType->SetValueFromJson(Project, Space, std::make_shared<FJsonValueObject>(std::make_shared<FJsonObject>())));
	EXPECT_FALSE(SpaceType->SetValueFromJson(Project, Space, std::make_shared<FJsonValueObject>(NumberId)));
	EXPECT_EQ(Space->SpaceType, Office);
}

TEST_F(PropertyPanel, ChoicesListTheObjectsAndTheNewKeyPlanEntry)
{
	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	UPanelTestKeyPlan* First = Make<UPanelTestKeyPlan>();
	First->Name = "Plan A";
	// The null in the array is deliberate: it becomes the None entry. With the entry that
	// GetRelevantKeyPlans adds to its set, two array items give three choices.
	Level->RelevantKeyPlans = {First, nullptr};
	const TSet<FBFDataSourceValue> Choices = Member(Level, "Key Plan", "UPanelTestKeyPlan*")->GetDataSourceValues(Level);
	// Copied to a vector so that entries can be checked by position: the array's items come first,
	// then the additional entry.
	const std::vector<FBFDataSourceValue> Listed(Choices.begin(), Choices.end());
	ASSERT_EQ(Listed.size(), 3u);
	// The entry's type is the class name without its U prefix, unlike the member's type text,
	// which keeps the prefix and the asterisk.
	EXPECT_EQ(Listed[0].Type, "PanelTestKeyPlan");
	EXPECT_EQ(Listed[0].FriendlyName, "Plan A");
	EXPECT_EQ(ToText(Listed[0].Value), ToText(GuidValue(First)));
	// None has the id 0, and its value is the number 0 instead of an object with a Guid.
	EXPECT_EQ(Listed[1].UniqueId, 0u);
	EXPECT_EQ(Listed[1].Type, "None");
	EXPECT_EQ(ToText(Listed[1].Value), "[0]");
	EXPECT_EQ(Listed[2].FriendlyName, "New Key Plan");
	EXPECT_EQ(Listed[2].BehaviorFlags, EBFDataSourceBehaviorFlags::SetOnceAndDuplicateAcross);

	UPanelTestSpace* Space = Make<UPanelTestSpace>();
	// For this member the OptionsFunction metadata names a property, not a function, so the array
	// itself is the source and there are no additional entries.
	Space->AssignableSpaceTypes = {Make<UPanelTestSpaceType>()};
	EXPECT_EQ(Member(Space, "Space Type", "UPanelTestSpaceType*")->GetDataSourceValues(Space).Num(), 1);
	// The object's own method takes the name and type as text and finds the member without regard
	// to case, with the same result as asking the metadata.
	EXPECT_EQ(Space->GetDataSourceValues("space TYPE", "UPanelTestSpaceType*").Num(), 1);
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	EXPECT_EQ(Member(Building, "Default Level Height", "float")->GetDataSourceValues(Building).Num(), 0);
	EXPECT_EQ(Building->GetDataSourceValues("Default Level Height", "float").Num(), 0);
}

// The page may send any set: a read-only member only takes one of its choices, and a reference
// only an object of its own class.
TEST_F(PropertyPanel, ReadOnlyMembersTakeOnlyTheirChoices)
{
	// Both key plans are registered in the project, so both ids resolve. What separates them is
	// that RelevantKeyPlans holds just the first.
	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	UPanelTestKeyPlan* Offered = Make<UPanelTestKeyPlan>();
	UPanelTestKeyPlan* Elsewhere = Make<UPanelTestKeyPlan>();
	Level->RelevantKeyPlans = {Offered};
	const std::shared_ptr<FBFPropertyMetadata> KeyPlan = Member(Level, "Key Plan", "UPanelTestKeyPlan*");

	EXPECT_TRUE(KeyPlan->SetValueFromJson(Project, Level, GuidValue(Offered)));
	EXPECT_EQ(Level->KeyPlan, Offered);
	EXPECT_FALSE(KeyPlan->SetValueFromJson(Project, Level, GuidValue(Elsewhere)));
	// SetObjectValue skips the id lookup but applies the same check against the choices.
	EXPECT_FALSE(KeyPlan->SetObjectValue(Level, Elsewhere));
	EXPECT_EQ(Level->KeyPlan, Offered);
	// No object is not among the choices either.
	EXPECT_FALSE(KeyPlan->SetValueFromJson(Project, Level, GuidValue("00000000000000000000000000000000")));
	EXPECT_FALSE(KeyPlan->SetObjectValue(Level, nullptr));
	EXPECT_EQ(Level->KeyPlan, Offered);

	UPanelTestPlacement* Placement = Make<UPanelTestPlacement>();
	auto Moved = std::make_shared<FJsonObject>();
	// Transform is read-only and has no data source, so there is no choice that a write could
	// match.
	EXPECT_FALSE(Member(Placement, "Transform", "FTransform")->SetValueFromJson(Project, Placement, std::make_shared<FJsonValueObject>(Moved)));
}

TEST_F(PropertyPanel, ReferencesTakeOnlyObjectsOfTheirClass)
{
	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	UPanelTestKeyPlan* KeyPlan = Make<UPanelTestKeyPlan>();
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	Level->RelevantKeyPlans = {KeyPlan};
	Level->KeyPlan = KeyPlan;
	// The building's id resolves, but to an object of another class. That is refused and leaves
	// the reference alone, whereas an id that resolves to nothing counts as null.
	EXPECT_FALSE(Member(Level, "Key Plan", "UPanelTestKeyPlan*")->SetValueFromJson(Project, Level, GuidValue(Building)));
	EXPECT_EQ(Level->KeyPlan, KeyPlan);

	UPanelTestSpace* Space = Make<UPanelTestSpace>();
	// Space Type has a setter and is not bound to its choices, so the refusals below come from the
	// class check alone.
	const std::shared_ptr<FBFPropertyMetadata> SpaceType = Member(Space, "Space Type", "UPanelTestSpaceType*");
	EXPECT_FALSE(SpaceType->SetValueFromJson(Project, Space, GuidValue(Building)));
	EXPECT_FALSE(SpaceType->SetObjectValue(Space, Building));
	EXPECT_EQ(Space->SpaceType, nullptr);
	// A setter is passed no object too.
	Space->SpaceType = Make<UPanelTestSpaceType>();
	EXPECT_TRUE(SpaceType->SetObjectValue(Space, nullptr));
	EXPECT_EQ(Space->SpaceType, nullptr);
}

// The walk takes the members of the derived class before those of its base. LevelName has no
// display name and is shown as its engine name split into words, Level Name.
TEST_F(PropertyPanel, AClassPropertyComesBeforeABaseClassGetterAndNamesFallBackToTheEngineName)
{
	UPanelTestFigure* Figure = Make<UPanelTestFigure>();
	std::vector<std::string> Walked;
	std::vector<std::string> Types;
	// Next has to be called before the first Get, as the iterator starts ahead of the first
	// member.
	for (FBFPropertyMetadataIterator It(Figure->GetClass()); It.Next();)
	{
		Walked.push_back(It.Get()->DisplayName);
		Types.push_back(It.Get()->Type);
	}
	EXPECT_EQ(Walked, (std::vector<std::string>{"Level Name", "Plan", "Area", "Refresh"}));
	EXPECT_EQ(Types, (std::vector<std::string>{"FString", "UPanelTestKeyPlan*", "float", ""}));

	// Get returns null both before the first Next and after the last one.
	FBFPropertyMetadataIterator Done(Figure->GetClass());
	EXPECT_EQ(Done.Get(), nullptr);
	while (Done.Next())
	{
	}
	EXPECT_EQ(Done.Get(), nullptr);

	// The function returning nothing has no record.
	const std::vector<FBFPropertyRecord> Listed = RecordsOf(Figure);
	// Four members were walked, but Refresh has no value to record. Area is 2 * 2 = 4 from the
	// default Width.
	ASSERT_EQ(Listed.size(), 3u);
	EXPECT_EQ(Listed[2].DisplayName, "Area");
	EXPECT_EQ(Listed[2].Flags, BFPropertyMarkers::RecordReadOnly);
	EXPECT_EQ(ToText(Listed[2].Value), "[4]");
}

TEST_F(PropertyPanel, AGetterWithoutSetterIsReadOnlyAndAWriteCallsNothing)
{
	UPanelTestFigure* Figure = Make<UPanelTestFigure>();
	const std::shared_ptr<FBFPropertyMetadata> Area = Member(Figure, "Area", "float");
	EXPECT_TRUE(Area->IsReadOnly());
	EXPECT_FALSE(Area->SetValueFromJson(Project, Figure, std::make_shared<FJsonValueNumber>(9.0)));
	// GetArea counts its calls, so 0 shows that a refused write does not even run the getter.
	// Fetching the records first would raise the count.
	EXPECT_EQ(Figure->AreaCalls, 0);
	EXPECT_FLOAT_EQ(Figure->Width, 2.0f);
	EXPECT_FALSE(Member(Figure, "Refresh", "")->SetValueFromJson(Project, Figure, std::make_shared<FJsonValueNumber>(1.0)));
	EXPECT_FALSE(Member(Figure, "Refresh", "")->SetObjectValue(Figure, nullptr));
	EXPECT_EQ(Figure->RefreshCalls, 0);
}

TEST_F(PropertyPanel, AnEmptyTypeFindsOnlyAMemberWithoutType)
{
	UPanelTestFigure* Figure = Make<UPanelTestFigure>();
	const std::shared_ptr<FBFPropertyMetadata> Refresh = BFPropertyMetadata::FindMember(Figure, "refresh", "");
	ASSERT_NE(Refresh, nullptr);
	// Refresh is registered without a display name, so the lookup text is compared with its engine
	// name.
	EXPECT_EQ(Refresh->Name, FName("Refresh"));
	EXPECT_EQ(BFPropertyMetadata::FindMember(Figure, "Refresh", "void"), nullptr);
	EXPECT_EQ(BFPropertyMetadata::FindMember(Figure, "Level Name", ""), nullptr);
	// The empty type would fit Refresh, but an empty name matches no member.
	EXPECT_EQ(BFPropertyMetadata::FindMember(Figure, "", ""), nullptr);
}

TEST_F(PropertyPanel, ChoicesTakeOneNoneAndLetTheSetPartReplaceAnObjectsEntry)
{
	UPanelTestFigure* Figure = Make<UPanelTestFigure>();
	UPanelTestKeyPlan* First = Make<UPanelTestKeyPlan>();
	UPanelTestKeyPlan* Second = Make<UPanelTestKeyPlan>();
	First->Name = "First";
	Second->Name = "Second";
	const std::shared_ptr<FBFPropertyMetadata> Plan = Member(Figure, "Plan", "UPanelTestKeyPlan*");

	// Five items give three choices: the second null falls together with the first None, and the
	// plain UObject gets no entry.
	Figure->Offered = {First, nullptr, Second, nullptr, NewObject<UObject>()};
	std::vector<FBFDataSourceValue> Listed;
	for (const FBFDataSourceValue& Value : Plan->GetDataSourceValues(Figure))
	{
		Listed.push_back(Value);
	}
	ASSERT_EQ(Listed.size(), 3u);
	EXPECT_EQ(Listed[0].FriendlyName, "First");
	EXPECT_EQ(Listed[0].UniqueId, PointerHash(First));
	EXPECT_EQ(Listed[1].FriendlyName, "None");
	EXPECT_EQ(Listed[2].FriendlyName, "Second");

	// The copy keeps the UniqueId of First, so adding it from the set part replaces that entry in
	// place. The count stays 3 and the new name is at index 0.
	FBFDataSourceValue Renamed = FBFDataSourceValue::FromDataObject(First);
	Renamed.FriendlyName = "First, renamed";
	Figure->Extra = {Renamed};
	Listed.clear();
	for (const FBFDataSourceValue& Value : Plan->GetDataSourceValues(Figure))
	{
		Listed.push_back(Value);
	}
	ASSERT_EQ(Listed.size(), 3u);
	EXPECT_EQ(Listed[0].FriendlyName, "First, renamed");

	// A read-only reference takes what its data source lists, none included when listed.
	EXPECT_TRUE(Plan->SetValueFromJson(Project, Figure, GuidValue(Second)));
	EXPECT_EQ(Figure->Plan, Second);
	// Null is accepted here because Offered contains null. The level's key plan refuses it when
	// its list has none.
	EXPECT_TRUE(Plan->SetObjectValue(Figure, nullptr));
	EXPECT_EQ(Figure->Plan, nullptr);

	EXPECT_EQ(Plan->GetDataSourceValues(nullptr).Num(), 0);
	// The pointer is still non-null, but an object marked as garbage is treated like no object.
	// This comes last because the figure is of no use afterwards.
	Figure->MarkAsGarbage();
	EXPECT_EQ(Plan->GetDataSourceValues(Figure).Num(), 0);
}

TEST(DataSourceValue, JsonKeepsItsKeyOrderAndNamesHashTheirName)
{
	const FBFDataSourceValue Entry = FBFDataSourceValue::FromName("New Key Plan", EBFDataSourceBehaviorFlags::SetOnceAndDuplicateAcross);
	// The hash is worked out at run time, since an entry made from a name uses it both as Value
	// and as UniqueId. The expected text is compared whole, which also fixes the key order.
	const std::string Id = std::to_string(GetTypeHash(FName("New Key Plan")));
	EXPECT_EQ(Entry.UniqueId, GetTypeHash(FName("New Key Plan")));
	EXPECT_EQ(Entry.Type, "");
	EXPECT_EQ(BFJsonUtils::ObjectToString(Entry.ToJson()),
		"{\"Type\":\"\",\"Value\":" + Id + ",\"FriendlyName\":\"New Key Plan\",\"UniqueId\":" + Id + ",\"BehaviorFlags\":2}");
	EXPECT_EQ(BFJsonUtils::ObjectToString(FBFDataSourceValue::FromDataObject(nullptr).ToJson()),
		"{\"Type\":\"None\",\"Value\":0,\"FriendlyName\":\"None\",\"UniqueId\":0,\"BehaviorFlags\":0}");
}
}

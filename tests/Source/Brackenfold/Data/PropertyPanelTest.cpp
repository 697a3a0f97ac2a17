/*
 * Checks the property panel, which shows an object's members as records and writes values from a
 * page back to them. A record carries a display name, a value, a type text, flags and a hint. A
 * member is found again by display name and type, and SetFromJson then applies a JSON value to it,
 * turning ids into objects through a resolver. The fixture plays the project: Make enters each
 * object in a registry, and Resolver reads that registry, so an object made any other way would be
 * unknown to a set. The last tests parse the records and requests a page sends.
 */
#include "PanelTestTypes.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertiesEventSetValue.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyPanel.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// Builds the form in which a reference travels, an object with a Guid field. The text is not
// checked, so tests can pass ids that are malformed or unknown.
std::shared_ptr<FJsonValue> GuidValue(const std::string& Text)
{
	auto Object = std::make_shared<FJsonObject>();
	Object->SetStringField("Guid", Text);
	return std::make_shared<FJsonValueObject>(Object);
}

std::shared_ptr<FJsonValue> GuidValue(const UBFBaseDataObject* Object)
{
	return GuidValue(Object->GetObjectId().ToString());
}

// The value is wrapped in an array of one to be written, which is why expected texts carry
// brackets: 300 reads as [300].
std::string ToText(const std::shared_ptr<FJsonValue>& Value)
{
	return BFJsonUtils::ArrayToString({Value});
}

// A project stand-in: the objects the page may name by id.
class PropertyPanel : public ::testing::Test
{
protected:
	// Objects are filed under the id they have at this moment. A test that changed an id later
	// would have to file the object again.
	template <typename T>
	T* Make()
	{
		T* Object = NewObject<T>();
		Registry[Object->GetObjectId()] = Object;
		return Object;
	}

	FBFDataObjectResolver Resolver()
	{
		// The lambda looks in the registry when called, so it also finds objects made after it was
		// created. An unknown id gives null, which a set may treat as clearing the reference.
		return [this](const FGuid& Id) -> UBFBaseDataObject* {
			auto It = Registry.find(Id);
			return It == Registry.end() ? nullptr : It->second;
		};
	}

	// The search needs the class alone. The object is passed for convenience, and the metadata can
	// be used with the object given to SetFromJson.
	static FBFPropertyMetadata Member(const UObject* Object, const char* DisplayName, const char* Type)
	{
		std::optional<FBFPropertyMetadata> Found = BFPropertyPanel::FindMember(Object->GetClass(), DisplayName, Type);
		EXPECT_TRUE(Found.has_value()) << DisplayName;
		return *Found;
	}

	struct FLess
	{
		// The map needs a strict order for its keys, and comparing the ids as text provides one.
		// The order itself has no meaning for the tests.
		bool operator()(const FGuid& A, const FGuid& B) const { return A.ToString() < B.ToString(); }
	};
	std::map<FGuid, UBFBaseDataObject*, FLess> Registry;
};

struct FExpectedRecord
{
	const char* DisplayName;
	const char* Value;
	const char* Type;
	// In these tests 1 goes with members that cannot be set freely and 4 with references, so the
	// key plan of a level has 5.
	uint8 Flags;
	const char* TypeHint;
};

TEST_F(PropertyPanel, BuildingRecordsFollowTheWalkOrder)
{
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	Building->BuildingDescription = "North wing";
	// Compared position by position, so the order of the records is part of what is checked. The
	// figures agree with each other: 3 levels of 120 make 360, and 3 of 300 make 900.
	const FExpectedRecord Expected[] = {
		{"Description", "[\"North wing\"]", "FString", 0, "Type=Property, Unit=Text"},
		{"Footprint Area", "[120]", "float", 1, "Type=Property, Unit=Area"},
		{"Default Level Height", "[300]", "float", 0, "Type=Property, Unit=Length"},
		{"Gross Floor Area", "[360]", "float", 1, "Type=Property, Unit=Area"},
		{"Level Count", "[3]", "int32", 1, "Type=Property, Unit=Whole"},
		{"Building Height", "[900]", "float", 1, "Type=Property, Unit=Length"},
	};
	const std::vector<FBFPropertyRecord> Records = BFPropertyPanel::GetPropertyRecords(Building);
	// Stops the test on a wrong count, as the loop below uses the record index on the expected
	// array too.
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
	// In a record's own JSON the value stands bare, 300 without the brackets that ToText adds.
	EXPECT_EQ(BFJsonUtils::ObjectToString(Records[2].ToJson()),
		"{\"DisplayName\":\"Default Level Height\",\"Value\":300,\"Type\":\"float\",\"Flags\":0,"
		"\"TypeHint\":\"Type=Property, Unit=Length\"}");
}

TEST_F(PropertyPanel, ReferencesAndBareMembersList)
{
	UPanelTestPlacement* Placement = Make<UPanelTestPlacement>();
	const std::vector<FBFPropertyRecord> PlacementRecords = BFPropertyPanel::GetPropertyRecords(Placement);
	ASSERT_EQ(PlacementRecords.size(), 1u);
	EXPECT_EQ(PlacementRecords[0].DisplayName, "Transform");
	EXPECT_EQ(PlacementRecords[0].Type, "FTransform");
	EXPECT_EQ(PlacementRecords[0].TypeHint, "");
	EXPECT_EQ(PlacementRecords[0].Flags, 1);

	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	std::vector<FBFPropertyRecord> LevelRecords = BFPropertyPanel::GetPropertyRecords(Level);
	ASSERT_EQ(LevelRecords.size(), 1u);
	EXPECT_EQ(LevelRecords[0].Type, "UPanelTestKeyPlan*");
	EXPECT_EQ(LevelRecords[0].Flags, 5);
	EXPECT_EQ(ToText(LevelRecords[0].Value), "[null]");
	Level->KeyPlan = Make<UPanelTestKeyPlan>();
	// Records hold the values from the time they were taken, so they are fetched again after the
	// key plan is set.
	LevelRecords = BFPropertyPanel::GetPropertyRecords(Level);
	EXPECT_EQ(ToText(LevelRecords[0].Value), "[{\"Guid\":\"" + Level->KeyPlan->GetObjectId().ToString() + "\"}]");

	UPanelTestSpace* Space = Make<UPanelTestSpace>();
	// The type text is given in lower case on purpose, since the search ignores case for it as
	// well as for the name.
	EXPECT_EQ(Member(Space, "space type", "upaneltestspacetype*").GetFlags(), 4);
	EXPECT_TRUE(BFPropertyPanel::GetPropertyRecords(Make<UPanelTestKeyPlan>()).empty());
}

TEST_F(PropertyPanel, FindIgnoresCaseAndNeedsTheTypeText)
{
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	EXPECT_TRUE(BFPropertyPanel::FindMember(Building->GetClass(), "DEFAULT level height", "FLOAT").has_value());
	EXPECT_FALSE(BFPropertyPanel::FindMember(Building->GetClass(), "Default Level Height", "int32").has_value());
	// An empty type is no wildcard. The spelling without spaces fails too, because the name must
	// match the displayed one, spaces included.
	EXPECT_FALSE(BFPropertyPanel::FindMember(Building->GetClass(), "Default Level Height", "").has_value());
	EXPECT_FALSE(BFPropertyPanel::FindMember(Building->GetClass(), "DefaultLevelHeight", "float").has_value());
}

TEST_F(PropertyPanel, SetsPropertiesAndGettersThroughTheirSetters)
{
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	EXPECT_TRUE(BFPropertyPanel::SetFromJson(Building, Member(Building, "Description", "FString"),
		std::make_shared<FJsonValueString>("South wing"), Resolver()));
	EXPECT_EQ(Building->BuildingDescription, "South wing");
	EXPECT_TRUE(BFPropertyPanel::SetFromJson(Building, Member(Building, "Default Level Height", "float"),
		std::make_shared<FJsonValueNumber>(400.0), Resolver()));
	EXPECT_FLOAT_EQ(Building->DefaultLevelHeight, 400.0f);

	// A getter without setter refuses; so does a value that does not convert.
	EXPECT_FALSE(BFPropertyPanel::SetFromJson(Building, Member(Building, "Level Count", "int32"),
		std::make_shared<FJsonValueNumber>(9.0), Resolver()));
	// A refused set has to leave the member as it was, so the old value is checked after the false
	// answer here and again below.
	EXPECT_EQ(Building->LevelCount, 3);
	EXPECT_FALSE(BFPropertyPanel::SetFromJson(Building, Member(Building, "Default Level Height", "float"),
		std::make_shared<FJsonValueArray>(FJsonValueArrayType{}), Resolver()));
	EXPECT_FLOAT_EQ(Building->DefaultLevelHeight, 400.0f);
}

TEST_F(PropertyPanel, GuidRetargetsAndUnknownIdsClear)
{
	UPanelTestSpace* Space = Make<UPanelTestSpace>();
	UPanelTestSpaceType* Office = Make<UPanelTestSpaceType>();
	const FBFPropertyMetadata SpaceType = Member(Space, "Space Type", "UPanelTestSpaceType*");
	EXPECT_TRUE(BFPropertyPanel::SetFromJson(Space, SpaceType, GuidValue(Office), Resolver()));
	EXPECT_EQ(Space->SpaceType, Office);

	// Three ways to name no object: the zero id, text that is no id, and a well-formed id the
	// registry lacks. Each counts as a successful set to null, because the space type may be set
	// freely.
	const std::string Clearing[] = {"00000000000000000000000000000000", "not a guid", FGuid::NewGuid().ToString()};
	for (const std::string& Text : Clearing)
	{
		// Set again in every round, or the null left by the previous text would satisfy the check.
		Space->SpaceType = Office;
		EXPECT_TRUE(BFPropertyPanel::SetFromJson(Space, SpaceType, GuidValue(Text), Resolver())) << Text;
		EXPECT_EQ(Space->SpaceType, nullptr) << Text;
	}

	// An object without "Guid" changes nothing.
	Space->SpaceType = Office;
	EXPECT_FALSE(BFPropertyPanel::SetFromJson(Space, SpaceType, std::make_shared<FJsonValueObject>(std::make_shared<FJsonObject>()), Resolver()));
	EXPECT_EQ(Space->SpaceType, Office);
}

TEST_F(PropertyPanel, ChoicesListTheObjectsAndTheNewKeyPlanEntry)
{
	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	UPanelTestKeyPlan* First = Make<UPanelTestKeyPlan>();
	First->Name = "Plan A";
	// The null among the key plans is kept as an entry of its own, with id 0 and no value.
	// Together with Plan A and the entry for a new key plan that makes 3.
	Level->RelevantKeyPlans = {First, nullptr};
	TSet<FBFDataSourceValue> Choices = BFPropertyPanel::GetChoices(Level, Member(Level, "Key Plan", "UPanelTestKeyPlan*"));
	// Copied to a vector so that the entries can be checked by position.
	std::vector<FBFDataSourceValue> Listed(Choices.begin(), Choices.end());
	ASSERT_EQ(Listed.size(), 3u);
	EXPECT_EQ(Listed[0].TypeName, "PanelTestKeyPlan");
	EXPECT_EQ(Listed[0].DisplayName, "Plan A");
	// A choice carries the same Guid form that SetFromJson takes, so the page can send a chosen
	// value straight back.
	EXPECT_EQ(ToText(Listed[0].Value), ToText(GuidValue(First)));
	EXPECT_EQ(Listed[1].Id, 0);
	EXPECT_EQ(Listed[1].Value, nullptr);
	EXPECT_EQ(Listed[2].DisplayName, "New Key Plan");
	EXPECT_EQ(Listed[2].BehaviorFlags, EBFDataSourceBehaviorFlags::SetOnceAndDuplicateAcross);

	UPanelTestSpace* Space = Make<UPanelTestSpace>();
	Space->AssignableSpaceTypes = {Make<UPanelTestSpaceType>()};
	// A space type gets no entry for a new object, so one assignable type gives one choice.
	EXPECT_EQ(BFPropertyPanel::GetChoices(Space, Member(Space, "Space Type", "UPanelTestSpaceType*")).Num(), 1);
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	EXPECT_EQ(BFPropertyPanel::GetChoices(Building, Member(Building, "Default Level Height", "float")).Num(), 0);
}

// The page may send any set: a read-only member only takes one of its choices, and a reference
// only an object of its own class.
TEST_F(PropertyPanel, ReadOnlyMembersTakeOnlyTheirChoices)
{
	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	UPanelTestKeyPlan* Offered = Make<UPanelTestKeyPlan>();
	// Made through the registry like the offered one, so the resolver does find it. The refusal
	// below comes from its absence among the choices, not from an unknown id.
	UPanelTestKeyPlan* Elsewhere = Make<UPanelTestKeyPlan>();
	Level->RelevantKeyPlans = {Offered};
	const FBFPropertyMetadata KeyPlan = Member(Level, "Key Plan", "UPanelTestKeyPlan*");

	EXPECT_TRUE(BFPropertyPanel::SetFromJson(Level, KeyPlan, GuidValue(Offered), Resolver()));
	EXPECT_EQ(Level->KeyPlan, Offered);
	EXPECT_FALSE(BFPropertyPanel::SetFromJson(Level, KeyPlan, GuidValue(Elsewhere), Resolver()));
	EXPECT_EQ(Level->KeyPlan, Offered);
	// No object is not among the choices either.
	EXPECT_FALSE(BFPropertyPanel::SetFromJson(Level, KeyPlan, GuidValue("00000000000000000000000000000000"), Resolver()));
	EXPECT_EQ(Level->KeyPlan, Offered);

	UPanelTestPlacement* Placement = Make<UPanelTestPlacement>();
	// Transform is marked 1 and is not a reference, so it has no choice that could match and the
	// set is refused.
	auto Moved = std::make_shared<FJsonObject>();
	EXPECT_FALSE(BFPropertyPanel::SetFromJson(Placement, Member(Placement, "Transform", "FTransform"),
		std::make_shared<FJsonValueObject>(Moved), Resolver()));
}

TEST_F(PropertyPanel, ReferencesTakeOnlyObjectsOfTheirClass)
{
	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	UPanelTestKeyPlan* KeyPlan = Make<UPanelTestKeyPlan>();
	UPanelTestBuilding* Building = Make<UPanelTestBuilding>();
	Level->RelevantKeyPlans = {KeyPlan};
	Level->KeyPlan = KeyPlan;
	// The building resolves, but it is neither a key plan nor among the choices, so the level
	// keeps its key plan.
	EXPECT_FALSE(BFPropertyPanel::SetFromJson(Level, Member(Level, "Key Plan", "UPanelTestKeyPlan*"), GuidValue(Building), Resolver()));
	EXPECT_EQ(Level->KeyPlan, KeyPlan);

	UPanelTestSpace* Space = Make<UPanelTestSpace>();
	// The space type can be set freely, so here the class alone decides. An id that finds nothing
	// would clear the reference and answer true, while an object of the wrong class is refused.
	EXPECT_FALSE(BFPropertyPanel::SetFromJson(Space, Member(Space, "Space Type", "UPanelTestSpaceType*"), GuidValue(Building), Resolver()));
	EXPECT_EQ(Space->SpaceType, nullptr);
}

TEST(PropertyRecord, FlagsKeepTheirLowByte)
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("DisplayName", "Key Plan");
	// The fraction is dropped first and then the higher bits: 263.9 becomes 263, which is 256 + 7,
	// and 7 remains. The type is left out and reads as empty text.
	Json->SetNumberField("Flags", 263.9);
	const FBFPropertyRecord Record = FBFPropertyRecord::FromJson(*Json);
	EXPECT_EQ(Record.DisplayName, "Key Plan");
	EXPECT_EQ(Record.Flags, 7);
	EXPECT_EQ(Record.Type, "");
}

TEST_F(PropertyPanel, SetRequestKeepsOnlyObjectsOfTheProject)
{
	UPanelTestLevel* Level = Make<UPanelTestLevel>();
	// Five entries of which one may stay: the level's id, the zero id, an unknown id, text that is
	// no id, and a number in place of text. A bad entry is skipped and does not spoil the request.
	const std::string Text = "{\"Objects\":[\"" + Level->GetObjectId().ToString() +
		"\",\"00000000000000000000000000000000\",\"" + FGuid::NewGuid().ToString() +
		"\",\"nonsense\",7],\"Property\":{\"DisplayName\":\"Key Plan\",\"Value\":{\"Guid\":\"AB\"},"
		"\"Type\":\"UPanelTestKeyPlan*\",\"Flags\":263,\"TypeHint\":\"Type=Property, Unit=Select\"},"
		"\"Metadata\":-3.7,\"MetadataFlags\":511}";
	const std::shared_ptr<FJsonObject> Json = BFJsonUtils::StringToObject(Text);
	ASSERT_NE(Json, nullptr);
	const FBFPropertiesEventSetValue Event = FBFPropertiesEventSetValue::FromJson(*Json, Resolver());
	ASSERT_EQ(Event.Objects.size(), 1u);
	EXPECT_EQ(Event.Objects[0], Level);
	EXPECT_EQ(Event.Property.DisplayName, "Key Plan");
	EXPECT_EQ(Event.Property.Type, "UPanelTestKeyPlan*");
	EXPECT_EQ(Event.Property.Flags, 7);
	// Cut toward zero, as rounding down would give -4. The metadata flags keep their low byte like
	// the property flags do: 511 is 0x1FF and becomes 0xFF.
	EXPECT_EQ(Event.Metadata, -3);
	EXPECT_EQ(Event.MetadataFlags, 0xFF);
	// The parsed name and type are enough to find the member again, which is the step between a
	// request and SetFromJson.
	EXPECT_TRUE(BFPropertyPanel::FindMember(Level->GetClass(), Event.Property.DisplayName, Event.Property.Type).has_value());
}
}

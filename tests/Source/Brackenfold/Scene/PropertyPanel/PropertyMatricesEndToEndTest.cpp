// The property panel on a real project, from a new building with a second key plan: the page's
// property matrices answer, byte for byte, and the writes and choices the page asks for.
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Function.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFPropertyMatricesJson.h"
#include "Source/Brackenfold/Utils/BFPropertySource.h"
#include "tests/Support/ModelTestFixture.h"

#include <fstream>
#include <map>
#include <algorithm>
#include <sstream>
#include <string>

#ifndef BF_PANEL_GOLDEN_DIR
#error "BF_PANEL_GOLDEN_DIR names the folder of the panel's golden answers"
#endif

namespace
{
// A file that can't be opened gives an empty string, so the comparison with the answer fails and
// not the read.
std::string ReadGolden(const char* Name)
{
	std::ifstream File(std::string(BF_PANEL_GOLDEN_DIR) + "/" + Name);
	std::stringstream Text;
	Text << File.rdbuf();
	std::string Golden = Text.str();
	// The answer has no line end after its last brace, while a text file often does; both "\n" and
	// "\r\n" are dropped.
	while (!Golden.empty() && (Golden.back() == '\n' || Golden.back() == '\r'))
	{
		Golden.pop_back();
	}
	return Golden;
}

// Each id (32 upper-case hexadecimal digits) becomes "GUID-n", numbered by first appearance.
std::string NormaliseGuids(const std::string& Text)
{
	auto IsDigit = [](char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F'); };
	std::map<std::string, int> Seen;
	std::string Out;
	std::size_t At = 0;
	while (At < Text.size())
	{
		std::size_t End = At;
		while (End < Text.size() && IsDigit(Text[End]))
		{
			++End;
		}
		// The run is the longest one from At, so 33 digits in a row are no id and are copied
		// unchanged.
		if (End - At == 32)
		{
			// The size is read before the insertion, so the first id gets 1 and the second 2. For
			// an id met before, emplace inserts nothing and returns the old entry with its old
			// number.
			const auto Entry = Seen.emplace(Text.substr(At, 32), static_cast<int>(Seen.size()) + 1).first;
			Out += "GUID-" + std::to_string(Entry->second);
		}
		else
		{
			// A character that is no digit gives an empty run, and the max copies that one
			// character. "Area" is copied as "A", then "r", "e" and "a", since lower-case letters
			// are no digits here.
			Out += Text.substr(At, std::max<std::size_t>(End - At, 1));
		}
		// Moves at least one character on; with an empty run End equals At, and the loop would
		// never finish.
		At = std::max(End, At + 1);
	}
	return Out;
}

std::shared_ptr<FJsonValue> GuidValue(const UBFBaseDataObject* Object)
{
	auto Json = std::make_shared<FJsonObject>();
	Json->SetStringField("Guid", Object->GetObjectId().ToString());
	return std::make_shared<FJsonValueObject>(Json);
}

// Counts the calls of the building's height setter while it lives; the setter still sets.
class FCountedHeightSetter
{
public:
	FCountedHeightSetter()
		: Setter(UBFBuildingData::StaticClass()->FindFunctionByName(FName("SetDefaultLevelHeight")))
	{
		// Counts calls that go through the reflected function. A direct C++ call of
		// SetDefaultLevelHeight bypasses the invoker and leaves Calls alone.
		Install([this](UBFBuildingData& Building, float Height) {
			++Calls;
			Building.SetDefaultLevelHeight(Height);
		});
	}
	~FCountedHeightSetter()
	{
		// The function object belongs to the class and outlives this counter, so the invoker that
		// captured this has to be replaced by one that captures nothing.
		Install([](UBFBuildingData& Building, float Height) { Building.SetDefaultLevelHeight(Height); });
	}

	int Calls = 0;

private:
	template <typename CallType>
	void Install(CallType Call)
	{
		// The parameters arrive as a raw block whose start is the setter's one float. Neither cast
		// is checked, so the context has to be a building.
		Setter->SetInvoker([Call](UObject* Context, void* Parms) { Call(*static_cast<UBFBuildingData*>(Context), *static_cast<float*>(Parms)); },
			UFunction::NoReturnValue);
	}

	UFunction* Setter;
};

class PropertyMatricesEndToEnd : public FBFModelTestFixture
{
protected:
	PropertyMatricesEndToEnd()
	{
		// CreateBuildingData does not list the building in the project, so that is done by hand.
		// It does supply one level and one key plan, which the two index reads below rely on.
		Building = Project()->CreateBuildingData(Project());
		Project()->BuildingDesigns.emplace_back(Building);
		Level = Building->GetLevels()[0];
		First = Building->GetKeyPlans()[0];
		// Made outside the building: a lookup that re-parents would move it.
		Second = UBFKeyPlanData::CreateKeyPlan(Project(), Project(), "Podium");
		Building->AddKeyPlan(Second);
	}

	// Gives the text "null" when there is no JSON, so that a test can compare strings in either
	// case.
	static std::string Answer(const std::vector<FBFPropertySource>& Sources)
	{
		const std::shared_ptr<FJsonObject> Json = BFJsonUtils::PropertyMatricesToJson(Sources);
		return Json ? BFJsonUtils::ObjectToString(Json) : std::string("null");
	}

	// Without JSON or without the array the list is empty, so a caller has to assert the size
	// before it indexes.
	static std::vector<std::shared_ptr<FJsonObject>> Matrices(const std::vector<FBFPropertySource>& Sources)
	{
		std::vector<std::shared_ptr<FJsonObject>> Found;
		const std::shared_ptr<FJsonObject> Json = BFJsonUtils::PropertyMatricesToJson(Sources);
		const FJsonValueArrayType* List = nullptr;
		if (Json && Json->TryGetArrayField("PropertyMatrices", List))
		{
			for (const std::shared_ptr<FJsonValue>& Matrix : *List)
			{
				Found.push_back(Matrix->AsObject());
			}
		}
		return Found;
	}

	UBFBuildingData* Building = nullptr;
	UBFLevelData* Level = nullptr;
	UBFKeyPlanData* First = nullptr;
	UBFKeyPlanData* Second = nullptr;
};

TEST_F(PropertyMatricesEndToEnd, TheBuildingsAnswerIsTheGoldenText)
{
	const std::string Text = Answer({{Building, 2, -1}});
	EXPECT_EQ(NormaliseGuids(Text), ReadGolden("BuildingPropertyMatrices.json"));
	// Normalising hides which id was written, so the raw text is searched for the building's own.
	EXPECT_NE(Text.find(Building->GetObjectId().ToString()), std::string::npos);

	const std::vector<std::shared_ptr<FJsonObject>> Found = Matrices({{Building, 2, -1}});
	ASSERT_EQ(Found.size(), 1u);
	const FJsonValueArrayType& Records = Found[0]->GetArrayField("PropertySet");
	ASSERT_GE(Records.size(), 3u);
	// The height is a float written out as a double, so 304.8 appears with all the digits of its
	// nearest float. The comparison is of text, so the order of the keys counts too.
	EXPECT_EQ(BFJsonUtils::ObjectToString(Records[2]->AsObject()),
		"{\"DisplayName\":\"Default Level Height\",\"Value\":304.79998779296875,\"Type\":\"Type=Property, Unit=Length\","
		"\"Flags\":0,\"TypeHint\":\"float\"}");
}

TEST_F(PropertyMatricesEndToEnd, TheHeightIsSetThroughItsSetterOnceAndAFigureIsRefused)
{
	const FCountedHeightSetter Counted;
	const std::shared_ptr<FBFPropertyMetadata> Height = BFPropertyMetadata::FindMember(Building, "Default Level Height", "float");
	ASSERT_NE(Height, nullptr);
	EXPECT_TRUE(Height->SetValueFromJson(Project(), Building, std::make_shared<FJsonValueNumber>(350.0)));
	// Zero calls would mean that the field was written past its setter, two that the setter ran
	// twice for one request.
	EXPECT_EQ(Counted.Calls, 1);
	EXPECT_FLOAT_EQ(Building->GetDefaultLevelHeight(), 350.0f);

	const std::shared_ptr<FBFPropertyMetadata> Footprint = BFPropertyMetadata::FindMember(Building, "Footprint Area", "float");
	ASSERT_NE(Footprint, nullptr);
	// The refused write must not reach the height's setter either, so the count stays at 1.
	EXPECT_FALSE(Footprint->SetValueFromJson(Project(), Building, std::make_shared<FJsonValueNumber>(10.0)));
	EXPECT_EQ(Counted.Calls, 1);
}

TEST_F(PropertyMatricesEndToEnd, TheLevelsKeyPlanIsChosenAmongTheBuildingsKeyPlans)
{
	const FBFPropertyRecordSet Records = Level->GetPropertyRecords();
	// Records are looked up by name and type without regard to case, so this lower-case probe
	// finds "Key Plan". Its empty value and zero flags play no part.
	const FBFPropertyRecord* KeyPlan = Records.Find(FBFPropertyRecord{"key plan", nullptr, "ubfkeyplandata*", 0, ""});
	ASSERT_NE(KeyPlan, nullptr);
	EXPECT_EQ(KeyPlan->Flags, 5);
	// The record carries the Guid alone; the choices below add a type, a friendly name and an id
	// of their own.
	EXPECT_EQ(BFJsonUtils::ArrayToString({KeyPlan->Value}), "[{\"Guid\":\"" + First->GetObjectId().ToString() + "\"}]");

	FJsonValueArrayType Choices;
	for (const FBFDataSourceValue& Choice : Level->GetDataSourceValues("Key Plan", "UBFKeyPlanData*"))
	{
		Choices.push_back(std::make_shared<FJsonValueObject>(Choice.ToJson()));
	}
	// The entry for a new plan has no object behind it, so the hash of its name serves both as its
	// value and as its unique id.
	const std::string NewKeyPlan = std::to_string(GetTypeHash(FName("New Key Plan")));
	// The unique id is a hash of the plan's address, which can differ from run to run, so the
	// expected text is built from the live objects and not kept in a golden file.
	auto Entry = [](const UBFKeyPlanData* Plan) {
		return "{\"Type\":\"BFKeyPlanData\",\"Value\":{\"Guid\":\"" + Plan->GetObjectId().ToString() + "\"},\"FriendlyName\":\"" + Plan->Name +
			"\",\"UniqueId\":" + std::to_string(PointerHash(Plan)) + ",\"BehaviorFlags\":0}";
	};
	// Existing plans come first, in the building's order, with behaviour flags 0. The entry that
	// makes a plan is last, with an empty type and flags 2.
	EXPECT_EQ(BFJsonUtils::ArrayToString(Choices), "[" + Entry(First) + "," + Entry(Second) + ",{\"Type\":\"\",\"Value\":" + NewKeyPlan +
		",\"FriendlyName\":\"New Key Plan\",\"UniqueId\":" + NewKeyPlan + ",\"BehaviorFlags\":2}]");

	const std::shared_ptr<FBFPropertyMetadata> Member = BFPropertyMetadata::FindMember(Level, KeyPlan->DisplayName, KeyPlan->Type);
	ASSERT_NE(Member, nullptr);
	EXPECT_TRUE(Member->SetValueFromJson(Project(), Level, GuidValue(Second)));
	EXPECT_EQ(Level->KeyPlan, Second);
	EXPECT_EQ(Second->GetOuter(), Project());
	// The building's id is registered and can be found, but it is no key plan. Both ways of
	// writing refuse it and leave the level's plan and the building's outer as they were.
	EXPECT_FALSE(Member->SetValueFromJson(Project(), Level, GuidValue(Building)));
	EXPECT_FALSE(Member->SetObjectValue(Level, Building));
	EXPECT_EQ(Level->KeyPlan, Second);
	EXPECT_EQ(Building->GetOuter(), Project());
	EXPECT_TRUE(Member->SetObjectValue(Level, First));
	EXPECT_EQ(Level->KeyPlan, First);
}

TEST_F(PropertyMatricesEndToEnd, MatricesGroupByPropertiesSortByTypeAndMarkDifferences)
{
	// The level is passed first but its matrix comes second, since "BFBuildingData" sorts before
	// "BFLevelData". The third figure of a source returns as its SourceKey.
	const std::vector<std::shared_ptr<FJsonObject>> Mixed = Matrices({{Level, 0, 7}, {Building, 0, 9}});
	ASSERT_EQ(Mixed.size(), 2u);
	EXPECT_EQ(Mixed[0]->GetStringField("Type"), "BFBuildingData");
	EXPECT_EQ(Mixed[1]->GetStringField("Type"), "BFLevelData");
	EXPECT_EQ(Mixed[1]->GetArrayField("PrimaryObjectSet")[0]->AsObject()->GetNumberField("SourceKey"), 7.0);

	UBFLevelData* Upper = Building->AddLevel("", First);
	Upper->SetOverriddenLevelHeight(400.0f);
	// Three sources name two objects, as Level is passed under keys 1 and 3. They share one
	// matrix, and its object set lists Level once.
	const std::vector<std::shared_ptr<FJsonObject>> Levels = Matrices({{Level, 0, 1}, {Upper, 0, 2}, {Level, 0, 3}});
	ASSERT_EQ(Levels.size(), 1u);
	EXPECT_EQ(Levels[0]->GetArrayField("PrimaryObjectSet").size(), 2u);
	std::map<std::string, double> Flags;
	for (const std::shared_ptr<FJsonValue>& Record : Levels[0]->GetArrayField("PropertySet"))
	{
		Flags[Record->AsObject()->GetStringField("DisplayName")] = Record->AsObject()->GetNumberField("Flags");
	}
	// Only the heights differ, 400 against the default 304.8, so "Level Height" gets 2. Both
	// levels use the first key plan, which keeps its usual 5, and both names are empty. The map
	// makes the check independent of record order.
	EXPECT_EQ(Flags, (std::map<std::string, double>{{"Key Plan", 5.0}, {"Level Height", 2.0}, {"Name", 0.0}}));

	// No sources, or none with an object, gives no JSON at all and not an empty list of matrices.
	EXPECT_EQ(Answer({}), "null");
	EXPECT_EQ(Answer({{nullptr, 0, 0}}), "null");
}
}

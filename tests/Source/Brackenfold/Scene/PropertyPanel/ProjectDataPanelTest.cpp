/*
 * Checks which property records a building and a level hand to the panel, and what follows when a
 * key plan is picked for the level. The fixture builds a project with one building and one level,
 * after installing the pipeline managers that a new key plan runs. A choice reaches the level by
 * two routes, as JSON through the member's metadata and as a named option through the level
 * itself, and both end in its KeyPlan pointer.
 */
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/BFFixedNames.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class ProjectDataPanel : public ::testing::Test
{
protected:
	ProjectDataPanel()
	{
		Project = NewObject<UBFProjectData>();
		Building = NewObject<UBFBuildingData>(Project);
		Building->RegisterAsNewObject();
		Level = NewObject<UBFLevelData>(Building);
		Level->RegisterAsNewObject();
		Building->AddLevel(Level);
	}

	// Registration lets the project find the plan by id, which a Guid sent as JSON depends on.
	UBFKeyPlanData* AddKeyPlan(const std::string& Name)
	{
		UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Building);
		KeyPlan->RegisterAsNewObject();
		KeyPlan->Name = Name;
		Building->AddKeyPlan(KeyPlan);
		return KeyPlan;
	}

	static std::shared_ptr<FJsonValue> GuidValue(const UBFBaseDataObject* Object)
	{
		auto Json = std::make_shared<FJsonObject>();
		Json->SetStringField("Guid", Object->GetObjectId().ToString());
		return std::make_shared<FJsonValueObject>(Json);
	}

	// A new key plan is restored, which runs its four pipelines.
	template <typename T>
	static std::shared_ptr<T> Install()
	{
		auto Manager = std::make_shared<T>();
		BFInitializedSingleton<T>::Initialize(Manager);
		return Manager;
	}
	// Default member initialisers run before the constructor's body, so the four singletons are in
	// place before any data object is made. A shared_ptr<void> still destroys its manager through
	// the type it was made with.
	std::shared_ptr<void> Managers[4] = {Install<FBFSpacesPipelineManager>(), Install<FBFStructuralFramesPipelineManager>(),
		Install<FBFNonStructuralWallsPipelineManager>(), Install<FBFDeckRegionsPipelineManager>()};
	UBFProjectData* Project = nullptr;
	UBFBuildingData* Building = nullptr;
	UBFLevelData* Level = nullptr;
};

TEST_F(ProjectDataPanel, BuildingDesignListsItsSixMembers)
{
	const char* const Names[] = {
		"Description", "Footprint Area", "Default Level Height", "Gross Floor Area", "Level Count", "Building Height"};
	const uint8 Flags[] = {0, 1, 0, 1, 1, 1};
	const FBFPropertyRecordSet RecordSet = Building->GetPropertyRecords();
	const std::vector<FBFPropertyRecord> Records(RecordSet.begin(), RecordSet.end());
	// An assertion that ends the test, since more records than names would make the loop read past
	// both arrays.
	ASSERT_EQ(Records.size(), std::size(Names));
	for (std::size_t Index = 0; Index < Records.size(); ++Index)
	{
		EXPECT_EQ(Records[Index].DisplayName, Names[Index]);
		EXPECT_EQ(Records[Index].Flags, Flags[Index]) << Names[Index];
	}
	ASSERT_NE(Records[5].Value, nullptr);
	// One level of 304.8 makes the building's height. The nearest float is 304.79998779296875,
	// about 1.2e-5 away, hence the tolerance.
	EXPECT_NEAR(Records[5].Value->AsNumber(), 304.8, 1e-4);
}

TEST_F(ProjectDataPanel, LevelKeyPlanIsAChoiceThatRetargetsOrMakesAKeyPlan)
{
	UBFKeyPlanData* First = AddKeyPlan("Typical");
	UBFKeyPlanData* Second = AddKeyPlan("Podium");
	Level->KeyPlan = First;

	const FBFPropertyRecordSet Records = Level->GetPropertyRecords();
	const FBFPropertyRecord* KeyPlanRecord = nullptr;
	for (const FBFPropertyRecord& Record : Records)
	{
		// The pointer refers into Records, which therefore has to outlive it.
		KeyPlanRecord = Record.DisplayName == "Key Plan" ? &Record : KeyPlanRecord;
	}
	ASSERT_NE(KeyPlanRecord, nullptr);
	EXPECT_EQ(KeyPlanRecord->Flags, 5);
	ASSERT_NE(KeyPlanRecord->Value, nullptr);
	EXPECT_EQ(KeyPlanRecord->Value->AsObject()->GetStringField("Guid"), First->GetObjectId().ToString());

	const std::shared_ptr<FBFPropertyMetadata> Member = BFPropertyMetadata::FindMember(Level, "Key Plan", "UBFKeyPlanData*");
	ASSERT_NE(Member, nullptr);
	// Two existing key plans and the entry that makes a new one: 2 + 1 = 3.
	EXPECT_EQ(Member->GetDataSourceValues(Level).Num(), 3);
	EXPECT_TRUE(Member->SetValueFromJson(Project, Level, GuidValue(Second)));
	EXPECT_EQ(Level->KeyPlan, Second);

	const FProperty* KeyPlanMember = UBFLevelData::StaticClass()->FindPropertyByName("KeyPlan");
	// An option naming an existing plan points the level at it, so the building still has two.
	Level->HandlePropertyOptionChosen(KeyPlanMember, FName("Podium"));
	EXPECT_EQ(Building->GetKeyPlans().size(), 2u);
	// This option makes a plan: the list grows from 2 to 3, and the level takes the one appended
	// at the back.
	Level->HandlePropertyOptionChosen(KeyPlanMember, FName(BFFixedNames::NewKeyPlan));
	ASSERT_EQ(Building->GetKeyPlans().size(), 3u);
	EXPECT_NE(Level->KeyPlan, Second);
	EXPECT_EQ(Level->KeyPlan, Building->GetKeyPlans().back());
	// The plan made by the choice must also be registered, or a later lookup by its id would miss
	// it.
	EXPECT_EQ(Project->FindObjectByGuid(Level->KeyPlan->GetObjectId()), Level->KeyPlan);
}
}

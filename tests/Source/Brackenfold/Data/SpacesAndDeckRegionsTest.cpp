/*
 * Tests spaces and their types, the floor area added up from them, and the starting values of a
 * deck region. The fixture keeps the types in the project's library and the spaces in one key
 * plan, and the levels a test adds point to that plan, so a space counts once for each level.
 * Tests set areas and flags directly on these shared objects and then ask the space, level or
 * building for its answer.
 */
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMetadata.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A project with a library, an app state whose default space type counts towards nothing, and one
// building whose key plan the test fills with spaces.
class SpacesAndDeckRegions : public ::testing::Test
{
protected:
	// The library has to exist before AddSpaceType runs, since the new type is created inside it
	// and appended to its list. The default type goes the same way, so it is also one of the
	// library's types and shows up among the choices of a space.
	SpacesAndDeckRegions()
	{
		Project->Library = NewObject<UBFLibraryData>(Project);
		Project->AppState = NewObject<UBFAppState>(Project);
		Project->AppState->DefaultProjectSpaceType = AddSpaceType("Default");
		Building = NewObject<UBFBuildingData>(Project);
		KeyPlan = NewObject<UBFKeyPlanData>(Building);
		Building->AddKeyPlan(KeyPlan);
	}

	// The contribution flags stay as constructed; a test that wants the type to count sets them on
	// the returned object.
	UBFSpaceTypeData* AddSpaceType(const std::string& Name)
	{
		UBFSpaceTypeData* SpaceType = NewObject<UBFSpaceTypeData>(Project->Library);
		SpaceType->Name = Name;
		Project->Library->ProjectSpaceTypes.emplace_back(SpaceType);
		return SpaceType;
	}

	// The area is written straight into the field, so no outline is needed. A null type is stored
	// as it is and resolved to the project's default when the type is asked for.
	UBFSpaceData* AddSpace(float Area, UBFSpaceTypeData* SpaceType)
	{
		UBFSpaceData* Space = NewObject<UBFSpaceData>(KeyPlan);
		Space->Area = Area;
		Space->SpaceTypeData = SpaceType;
		KeyPlan->Spaces.emplace_back(Space);
		return Space;
	}

	// Levels made here share the fixture's single key plan, so two levels double whatever the plan
	// adds up to.
	UBFLevelData* AddLevel()
	{
		UBFLevelData* Level = NewObject<UBFLevelData>(Building);
		Level->KeyPlan = KeyPlan;
		Building->AddLevel(Level);
		return Level;
	}

	UBFProjectData* Project = NewObject<UBFProjectData>();
	UBFBuildingData* Building = nullptr;
	UBFKeyPlanData* KeyPlan = nullptr;
};

TEST_F(SpacesAndDeckRegions, ANewSpaceHasNoAreaYetAndTakesTheDefaultType)
{
	// This space sits below the project, which lets GetSpaceType reach the app state and its
	// default. Fresh is made without an owner, so the checks on it stay with its own fields, names
	// and whether it can be deleted.
	UBFSpaceData* Space = AddSpace(-1.0f, nullptr);
	const UBFSpaceData* Fresh = NewObject<UBFSpaceData>();
	EXPECT_FLOAT_EQ(Fresh->Area, -1.0f);
	EXPECT_TRUE(Fresh->bIsValid);
	EXPECT_EQ(Fresh->SpaceTypeData, nullptr);
	EXPECT_EQ(Fresh->TopologyHash, 0u);
	EXPECT_FALSE(Fresh->OwnerGuid.IsValid());
	EXPECT_FALSE(Fresh->CanBeDeleted());
	EXPECT_EQ(Fresh->OnChanged.GetName(), "UBFSpaceData::OnChanged");
	EXPECT_EQ(Fresh->OnSpaceTypeChanged.GetName(), "UBFSpaceData::OnSpaceTypeChanged");
	EXPECT_EQ(Space->GetSpaceType(), Project->AppState->DefaultProjectSpaceType);

	int32 TypeChanges = 0;
	Space->OnSpaceTypeChanged.AddLambda([&]() { ++TypeChanges; });
	UBFSpaceTypeData* Office = AddSpaceType("office");
	Space->SetSpaceType(Office);
	EXPECT_EQ(Space->GetSpaceType(), Office);
	EXPECT_EQ(TypeChanges, 1);
}

TEST_F(SpacesAndDeckRegions, AssignableTypesGoByNameWithoutRegardToCase)
{
	// Drops the "Default" type that the constructor added, which would otherwise be a fourth name
	// in the list.
	Project->Library->ProjectSpaceTypes.clear();
	for (const char* Name : {"office", "Lobby", "apartment"})
	{
		AddSpaceType(Name);
	}
	std::vector<std::string> Names;
	for (const UBFSpaceTypeData* SpaceType : AddSpace(10.0f, nullptr)->GetAssignableSpaceTypes())
	{
		Names.push_back(SpaceType->Name);
	}
	// A plain comparison by character code would put "Lobby" first, because capitals come before
	// small letters.
	EXPECT_EQ(Names, (std::vector<std::string>{"apartment", "Lobby", "office"}));
}

TEST_F(SpacesAndDeckRegions, GrossFloorAreaCountsContributingSpacesOncePerLevel)
{
	// A building without levels or spaces answers zero.
	EXPECT_FLOAT_EQ(Building->GetGrossFloorArea(), 0.0f);
	UBFSpaceTypeData* Office = AddSpaceType("Office");
	Office->bContributesToGFA = true;
	AddSpace(20.0f, Office);
	// Neither a type that does not count nor the default type (which counts towards nothing) adds.
	AddSpace(7.0f, AddSpaceType("Void"));
	AddSpace(5.0f, nullptr);
	UBFLevelData* First = AddLevel();
	AddLevel();

	EXPECT_FLOAT_EQ(First->GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags::GrossFloorArea), 20.0f);
	EXPECT_FLOAT_EQ(First->GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags::Rentable), 0.0f);
	// Two levels with 20 each give 40, although the space exists only once.
	EXPECT_FLOAT_EQ(Building->GetGrossFloorArea(), 40.0f);

	// The flags change with no notice to the level or building, so the totals have to be worked
	// out from the current flags. The untyped space of 5 now counts through the default type: 20 +
	// 5 = 25 for a level, 2 * 25 = 50 for the building, while the 7 of "Void" stays out.
	Project->AppState->DefaultProjectSpaceType->bContributesToGFA = true;
	Project->AppState->DefaultProjectSpaceType->bSellableOrRentable = true;
	EXPECT_FLOAT_EQ(First->GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags::Rentable), 5.0f);
	EXPECT_FLOAT_EQ(First->GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags::Any), 25.0f);
	EXPECT_FLOAT_EQ(Building->GetGrossFloorArea(), 50.0f);
}

TEST_F(SpacesAndDeckRegions, ASpaceShowsItsAreaAndItsTypeAsAChoice)
{
	AddSpaceType("Office");
	UBFSpaceData* Space = AddSpace(12.5f, nullptr);
	const FBFPropertyRecordSet RecordSet = Space->GetPropertyRecords();
	const std::vector<FBFPropertyRecord> Records(RecordSet.begin(), RecordSet.end());
	ASSERT_EQ(Records.size(), 2u);
	EXPECT_EQ(Records[0].DisplayName, "Space Area");
	EXPECT_EQ(Records[0].Flags, 1);
	EXPECT_NEAR(Records[0].Value->AsNumber(), 12.5, 1e-6);
	EXPECT_EQ(Records[1].DisplayName, "Space Type");
	EXPECT_EQ(Records[1].Flags, 4);
	// The space stores no type, so the record names the default type by its id instead of being
	// empty.
	EXPECT_EQ(Records[1].Value->AsObject()->GetStringField("Guid"), Project->AppState->DefaultProjectSpaceType->GetObjectId().ToString());

	const std::shared_ptr<FBFPropertyMetadata> Member = BFPropertyMetadata::FindMember(Space, "Space Type", "UBFSpaceTypeData*");
	ASSERT_NE(Member, nullptr);
	// The two choices are "Default" from the fixture and "Office" from this test.
	EXPECT_EQ(Member->GetDataSourceValues(Space).Num(), 2);
}

TEST_F(SpacesAndDeckRegions, ANewDeckRegionSpansAlongYWithoutOptionsYet)
{
	const UBFDeckRegion* Region = NewObject<UBFDeckRegion>();
	EXPECT_TRUE(Region->EdgeLoops.empty());
	EXPECT_EQ(Region->PanelizationIndex, 0);
	EXPECT_EQ(Region->NumPanelizationOptions, -1);
	EXPECT_EQ(Region->CalculatedLabelLocation, FVector2D(0.0, 0.0));
	EXPECT_EQ(Region->PanelizationDirection, FVector2D(0.0, 1.0));
	EXPECT_FALSE(Region->CanBeDeleted());
	// AssemblyType.Value is a plain number, hence the cast of the enumerator.
	EXPECT_EQ(Region->Assembly.AssemblyType.Value, static_cast<uint32>(EBFAssemblyType::DeckAssembly));
	EXPECT_EQ(Region->Assembly.FramingType, EBFFramingType::Undefined);
	// The assembly id stays unset, while the instance id is drawn anew for each region. The second
	// region below shows that the id is not one value copied from the class defaults.
	EXPECT_FALSE(Region->Assembly.AssemblyId.IsValid());
	EXPECT_TRUE(Region->Assembly.InstanceId.IsValid());
	EXPECT_NE(Region->Assembly.InstanceId, NewObject<UBFDeckRegion>()->Assembly.InstanceId);
	// Path names leave out the U that the C++ class names start with.
	EXPECT_EQ(UBFDeckRegion::StaticClass()->GetPathName(), "/Script/Brackenfold.BFDeckRegion");
	EXPECT_EQ(UBFSpaceData::StaticClass()->GetPathName(), "/Script/Brackenfold.BFSpaceData");
}
}

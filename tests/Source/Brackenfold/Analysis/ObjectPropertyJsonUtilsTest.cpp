// Object, property and JSON helpers beside the geometry utilities.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertiesDataObject.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Utils/BFAssemblyUtils.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFObjectUtils.h"
#include "Source/Brackenfold/Utils/BFObjectWalk.h"
#include "Source/Brackenfold/Utils/BFPropertyUtils.h"
#include "Source/Brackenfold/Utils/BFTypedObjectRegistry.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
class ObjectPropertyJsonUtilsTest : public ::testing::Test
{
protected:
	ObjectPropertyJsonUtilsTest() { Project->AddToRoot(); }
	~ObjectPropertyJsonUtilsTest() override { Project->RemoveFromRoot(); }

	// A closed right triangle, so tests can rely on nodes 0, 1 and 2 being there.
	UBFPolyLineData* MakePolyline(const UClass* RoleClass)
	{
		return UBFPolyLineData::CreatePolyLine(KeyPlan, RoleClass, /*bClosed=*/true, {{0, 0}, {10, 0}, {10, 10}});
	}

	UBFProjectData* Project = NewObject<UBFProjectData>();
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Project);
};
}

TEST_F(ObjectPropertyJsonUtilsTest, TheRegistryFindsObjectsByClassOrByClassAndRole)
{
	UBFPolyLineData* Bay = MakePolyline(UBFStructuralBayPolylineRole::StaticClass());
	UBFPolyLineData* Boundary = MakePolyline(UBFBoundaryPolylineRole::StaticClass());
	UBFNodeData* Node = NewObject<UBFNodeData>(Project);
	FBFTypedObjectRegistry Registry;
	// Boundary is put under the bay role's key on purpose. The lookup builds its key from the
	// object's own role, so it searches elsewhere and does not find it.
	Registry.PolylinesByRole.Add(
		FBFTypedObjectRoleKey{UBFPolyLineData::StaticClass(), UBFStructuralBayPolylineRole::StaticClass()}, {Bay, Boundary});
	Registry.ObjectsByClass.Add(UBFNodeData::StaticClass(), {Node});

	EXPECT_TRUE(Registry.Contains(Bay));
	EXPECT_FALSE(Registry.Contains(Boundary)) << "listed under another role's key";
	EXPECT_TRUE(Registry.Contains(Node));
	EXPECT_FALSE(Registry.Contains(NewObject<UBFNodeData>(Project)));
	EXPECT_FALSE(Registry.Contains(nullptr));

	// The same object listed by class alone is found whatever its role, so either container is
	// enough.
	Registry.ObjectsByClass.Add(UBFPolyLineData::StaticClass(), {Boundary});
	EXPECT_TRUE(Registry.Contains(Boundary));
}

TEST_F(ObjectPropertyJsonUtilsTest, RenewingAnAssemblyInstanceKeepsTheAssembly)
{
	UBFPolyLineData* Bay = MakePolyline(UBFStructuralBayPolylineRole::StaticClass());
	UBFStructuralBayPolylineRole* Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent());
	Role->GetAssembly().AssemblyId = FGuid(7, 7, 7, 7);
	Role->GetAssembly().NumPurlins = 4;
	// Taken as a copy, so it still holds the old id after the renewal has written a new one into
	// the same assembly.
	const FGuid BayInstance = Role->GetAssembly().InstanceId;
	BFAssemblyUtils::RenewAssemblyInstanceId(Role);
	EXPECT_NE(Role->GetAssembly().InstanceId, BayInstance);
	EXPECT_EQ(Role->GetAssembly().AssemblyId, FGuid(7, 7, 7, 7));
	EXPECT_EQ(Role->GetAssembly().NumPurlins, 4);

	UBFDeckRegion* Deck = NewObject<UBFDeckRegion>(Project);
	Deck->Assembly.AssemblyId = FGuid(8, 8, 8, 8);
	const FGuid DeckInstance = Deck->Assembly.InstanceId;
	BFAssemblyUtils::RenewAssemblyInstanceId(Deck);
	EXPECT_NE(Deck->Assembly.InstanceId, DeckInstance);
	EXPECT_EQ(Deck->Assembly.AssemblyId, FGuid(8, 8, 8, 8));

	// Null and an object of a type with no assembly to renew may both be passed in; nothing is
	// expected of these calls but that they return.
	BFAssemblyUtils::RenewAssemblyInstanceId(nullptr);
	BFAssemblyUtils::RenewAssemblyInstanceId(KeyPlan);
}

TEST_F(ObjectPropertyJsonUtilsTest, GatheredPropertiesKeepEachNameOnce)
{
	auto Named = [](const char* DisplayName, const char* Type) {
		FBFPropertyRecord Record;
		Record.DisplayName = DisplayName;
		Record.Type = Type;
		return Record;
	};
	FBFPropertyRecordSet Records;
	Records.Add(Named("Level Height", "float"));
	Records.Add(Named("LEVEL height", "FLOAT"));
	Records.Add(Named("Level Height", "int32"));
	// Display name and type together identify a record, both without regard to case. The first two
	// fall together, while the third has the same name but another type and stays separate.
	EXPECT_EQ(Records.Num(), 2);

	UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Project);
	Placement->BuildingDesign = NewObject<UBFBuildingData>(Project);
	const FBFPropertiesDataObject PlacementRecords(Placement);
	const FBFPropertiesDataObject BuildingRecords(Placement->BuildingDesign.Get());
	EXPECT_EQ(PlacementRecords.Index, -1);

	// Gathering from the placement must also bring in the properties of the building design it
	// refers to, with the placement as the only owner.
	const FBFPropertyCollection Collection = BFPropertyUtils::GatherProperties(Placement, /*Source=*/7, 3);
	EXPECT_EQ(Collection.Source, 7);
	EXPECT_EQ(Collection.TypeName, UBFBuildingPlacementData::StaticClass()->GetName());
	ASSERT_EQ(Collection.Owners.Num(), 1);
	EXPECT_EQ(Collection.Owners.begin()->Object.Get(), Placement);
	EXPECT_EQ(Collection.Owners.begin()->SourceKey, 3);
	// Builds the expected set by hand: the placement's records, then those of the building that
	// are not there yet, so a property both have counts once.
	FBFPropertyRecordSet Union = PlacementRecords.Properties;
	for (const FBFPropertyRecord& Record : BuildingRecords.Properties)
	{
		if (!Union.Contains(Record))
		{
			Union.Add(Record);
		}
	}
	EXPECT_EQ(Collection.Properties.Num(), Union.Num());
	// Without this, the test would also pass if the building had nothing to add.
	EXPECT_GT(Collection.Properties.Num(), PlacementRecords.Properties.Num());

	// A garbage object shows nothing.
	UBFBuildingData* Gone = NewObject<UBFBuildingData>(Project);
	Gone->MarkAsGarbage();
	const FBFPropertiesDataObject GoneRecords(Gone);
	// The records drop the reference to the garbage object, and the index is 0 instead of the -1
	// seen for a live one.
	EXPECT_EQ(GoneRecords.Object.Get(), nullptr);
	EXPECT_EQ(GoneRecords.Properties.Num(), 0);
	EXPECT_EQ(GoneRecords.Index, 0);
}

TEST_F(ObjectPropertyJsonUtilsTest, JsonReadersFillMissingNumbersWithZero)
{
	EXPECT_EQ(BFJsonUtils::ReadVector2D(BFJsonUtils::StringToObject(R"({"X": 1.5, "Y": -2})")), FVector2D(1.5, -2));
	// X is missing and reads as 0, while the Y that is present is kept. A null object reads as the
	// zero vector below.
	EXPECT_EQ(BFJsonUtils::ReadVector2D(BFJsonUtils::StringToObject(R"({"Y": 3})")), FVector2D(0, 3));
	EXPECT_EQ(BFJsonUtils::ReadVector(BFJsonUtils::StringToObject(R"({"X": 1, "Z": 4})")), FVector(1, 0, 4));
	EXPECT_EQ(BFJsonUtils::ReadVector(nullptr), FVector(0, 0, 0));

	// The rotation is already of unit length, as 0.36 + 0.64 = 1, so normalising it on the way
	// would not spoil the comparison. Each part has its own values, so mixing two of them up would
	// show.
	const FTransform Full(FQuat(0, 0, 0.6, 0.8), FVector(10, 20, 30), FVector(2, 3, 4));
	const FTransform Read = BFJsonUtils::ReadTransform(BFJsonUtils::TransformToJson(Full));
	EXPECT_EQ(Read.GetRotation(), Full.GetRotation());
	EXPECT_EQ(Read.GetTranslation(), Full.GetTranslation());
	EXPECT_EQ(Read.GetScale3D(), Full.GetScale3D());
}

TEST_F(ObjectPropertyJsonUtilsTest, AMissingTransformPartKeepsTheIdentitysAndIsReported)
{
	FBFRecordedReports Reports;
	const FTransform Empty = BFJsonUtils::ReadTransform(BFJsonUtils::StringToObject("{}"));
	EXPECT_EQ(Empty.GetRotation(), FQuat::Identity);
	EXPECT_EQ(Empty.GetTranslation(), FVector(0, 0, 0));
	EXPECT_EQ(Empty.GetScale3D(), FVector(1, 1, 1));
	// One report each for rotation, translation and scale. Taking them also empties the recorder,
	// so the count further down starts afresh.
	EXPECT_EQ(Reports.Take().size(), 3u);

	const FTransform Partial =
		BFJsonUtils::ReadTransform(BFJsonUtils::StringToObject(R"({"Translation": {"X": 5}, "Scale": 2, "Rotation": {"W": 1}})"));
	// A part that is present but incomplete has its missing numbers filled with 0 and is not
	// reported. Only the scale, a plain number here, falls back to the identity's (1, 1, 1) and
	// gives the single report.
	EXPECT_EQ(Partial.GetTranslation(), FVector(5, 0, 0));
	EXPECT_EQ(Partial.GetScale3D(), FVector(1, 1, 1)) << "a scale that is not an object";
	EXPECT_EQ(Partial.GetRotation(), FQuat(0, 0, 0, 1));
	const std::vector<std::string> Texts = Reports.Take();
	ASSERT_EQ(Texts.size(), 1u);
	EXPECT_NE(Texts[0].find("\"Scale\""), std::string::npos) << Texts[0];
}

// Garbage never reaches the caller; an object being deleted reaches it only under strict
// deletion, where the being-deleted test is not made. A false answer ends the walk.
TEST_F(ObjectPropertyJsonUtilsTest, TheOuterWalkHandsOnlyLiveObjectsToTheCaller)
{
	UBFNodeData* Kept = NewObject<UBFNodeData>(KeyPlan);
	UBFNodeData* Gone = NewObject<UBFNodeData>(KeyPlan);
	Gone->MarkAsGarbage();
	UBFNodeData* Deleting = NewObject<UBFNodeData>(KeyPlan);
	Deleting->bBeingDeleted = true;
	// A plain object with no deletion mark of its own must be handed over in both modes.
	UObject* NotDeleteable = NewObject<UObject>(KeyPlan);
	auto Visited = [this]() {
		std::vector<UObject*> Objects;
		BFUtils::ForEachObjectWithOuter(
			KeyPlan,
			[&Objects](UObject* Object) {
				Objects.push_back(Object);
				// Answering true keeps the walk going, so the list holds each object that was let
				// through.
				return true;
			},
			/*bIncludeNested=*/false, RF_NoFlags, EInternalObjectFlags::None);
		return Objects;
	};
	auto Holds = [](const std::vector<UObject*>& Objects, const UObject* Object) {
		return std::find(Objects.begin(), Objects.end(), Object) != Objects.end();
	};
	for (const bool bStrict : {false, true})
	{
		// The flag holds for as long as this object lives, so the walk has to run inside the same
		// scope.
		FBFScopedFeatureFlags Flags(bStrict ? "-enablefeatures=StrictUObjectDeletion" : "-disablefeatures=StrictUObjectDeletion");
		const std::vector<UObject*> Objects = Visited();
		EXPECT_TRUE(Holds(Objects, Kept)) << bStrict;
		EXPECT_TRUE(Holds(Objects, NotDeleteable)) << bStrict;
		EXPECT_FALSE(Holds(Objects, Gone)) << bStrict;
		// The one expectation that depends on the mode: the object being deleted is seen under
		// strict deletion and held back otherwise.
		EXPECT_EQ(Holds(Objects, Deleting), bStrict);
	}

	FBFScopedFeatureFlags Defaults;
	int32 Calls = 0;
	BFUtils::ForEachObjectWithOuter(
		KeyPlan,
		[&Calls](UObject*) {
			++Calls;
			return false;
		},
		/*bIncludeNested=*/false, RF_NoFlags, EInternalObjectFlags::None);
	// The key plan holds several objects that could be visited, so a single call shows that the
	// false answer stopped the walk.
	EXPECT_EQ(Calls, 1);
}

TEST_F(ObjectPropertyJsonUtilsTest, ObjectPredicateAndSharedSubObjects)
{
	EXPECT_FALSE(BFObjectUtils::IsBuildingOrKeyPlanWithUnderlay(nullptr));
	// A key plan counts only once it has an underlay image; a building counts without one.
	EXPECT_FALSE(BFObjectUtils::IsBuildingOrKeyPlanWithUnderlay(KeyPlan));
	EXPECT_TRUE(BFObjectUtils::IsBuildingOrKeyPlanWithUnderlay(NewObject<UBFBuildingData>(Project)));
	KeyPlan->UnderlayImageData = NewObject<UBFReferenceUnderlayImageData>(KeyPlan);
	EXPECT_TRUE(BFObjectUtils::IsBuildingOrKeyPlanWithUnderlay(KeyPlan));
	EXPECT_FALSE(BFObjectUtils::IsBuildingOrKeyPlanWithUnderlay(NewObject<UBFNodeData>(Project)));

	UBFPolyLineData* Polyline = MakePolyline(UBFBoundaryPolylineRole::StaticClass());
	UBFNodeData* A = Polyline->GetNodes()[0];
	UBFNodeData* B = Polyline->GetNodes()[1];
	UBFNodeData* C = Polyline->GetNodes()[2];
	// A null main object stands for the polyline, so a case in the table names a main object only
	// when it is to differ.
	auto Key = [Polyline](UBFBaseDataObject* Main, UBFNodeData* First, UBFNodeData* Second) {
		FBFSelectionKey Result;
		Result.MainObject = Main ? Main : Polyline;
		Result.SubObject1 = First;
		Result.SubObject2 = Second;
		return Result;
	};
	struct FCase
	{
		const char* Name;
		FBFSelectionKey First;
		FBFSelectionKey Second;
		bool bExpected;
	};
	// Null never matches null, which is why the first case expects false. A shared node counts in
	// either position, but only if the main objects agree: the last case shares both nodes and
	// still expects false.
	const FCase Cases[] = {
		{"both sub-objects null", Key(nullptr, nullptr, nullptr), Key(nullptr, nullptr, nullptr), false},
		{"a shared first node", Key(nullptr, A, B), Key(nullptr, A, C), true},
		{"first against second", Key(nullptr, A, B), Key(nullptr, C, A), true},
		{"only the other key's second", Key(nullptr, nullptr, C), Key(nullptr, B, C), true},
		{"nothing shared", Key(nullptr, A, B), Key(nullptr, C, nullptr), false},
		{"another main object", Key(nullptr, A, B), Key(KeyPlan, A, B), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.First.SharesSubObject(Case.Second), Case.bExpected) << Case.Name;
		// Asks the other way round as well, since a match between first and second sub-objects
		// could easily be tested in one direction only.
		EXPECT_EQ(Case.Second.SharesSubObject(Case.First), Case.bExpected) << Case.Name << " (swapped)";
	}
}

/*
 * Checks the operations that a selection key offers beyond comparison: choosing its type, giving
 * an offset plane, extending its container list from a focus chain, and writing JSON. It also
 * covers the weak form of the key, which keeps ids and looks the objects up again in a project.
 * The grafting tests share a fixture that installs a recording crash reporter, so that a failed
 * assertion can be read back as messages.
 */
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

namespace
{
// SetKeyType comes last because it derives the type from the main object and the indices set
// before it. The role is created with the class passed in, so one helper covers several roles.
FBFSelectionKey PolylineKey(UClass* RoleClass, int32 SecondIndex)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>();
	Polyline->SetRoleComponent(NewObject<UBFPolylineRole>(Polyline, RoleClass));
	FBFSelectionKey Key;
	Key.MainObject = Polyline;
	Key.SubObjIndex1 = 0;
	Key.SubObjIndex2 = SecondIndex;
	Key.SetKeyType();
	return Key;
}

// A second index of -1 means there is no second point, which gives Point. With index 1 the role
// decides: the deck partition role gives LineSegmentTop, the guide role plain LineSegment.
TEST(SelectionKeyOperations, PolylineKeysTakeTheirTypeFromIndexAndLevelTop)
{
	EXPECT_EQ(PolylineKey(UBFDeckPartitionPolylineRole::StaticClass(), -1).KeyType, EBFSelectionKeyType::Point);
	EXPECT_EQ(PolylineKey(UBFDeckPartitionPolylineRole::StaticClass(), 1).KeyType, EBFSelectionKeyType::LineSegmentTop);
	EXPECT_EQ(PolylineKey(UBFGuidePolylineRole::StaticClass(), 1).KeyType, EBFSelectionKeyType::LineSegment);
}

// Converting a plane to FVector keeps X, Y and Z, so W needs its own check. Without an elevation
// the fallback comes back unchanged; an elevation of 120 gives the normal (0, 0, 1) with W = 120.
TEST(SelectionKeyOperations, OffsetPlaneIsTheElevationOrTheFallback)
{
	FBFSelectionKey Key;
	const FPlane Fallback(0.25, 0.5, 0.75, 3.0);
	const FPlane Unchanged = Key.GetOffsetPlane(Fallback);
	EXPECT_EQ(FVector(Unchanged), FVector(Fallback));
	EXPECT_EQ(Unchanged.W, Fallback.W);
	Key.Elevation = 120.0f;
	const FPlane Horizontal = Key.GetOffsetPlane(Fallback);
	EXPECT_EQ(FVector(Horizontal), FVector(0.0, 0.0, 1.0));
	EXPECT_EQ(Horizontal.W, 120.0);
}

// The key lists its containers from the inside out, KeyPlan then Level, while the focus chains
// passed in run from the outside in. Grafting finds an entry common to both and appends what lies
// outside it.
class Grafting : public ::testing::Test
{
protected:
	Grafting()
	{
		Option->Canvas = NewObject<UBFDesignCanvas>(Option);
		Key.ParentHierarchy = {KeyPlan, Level};
	}

	// Reporter is declared before Scope, which refers to it, so it is built first and destroyed
	// last.
	FRecordingCrashReporter Reporter;
	TScopedDesktopService<ICrashReporter> Scope{Reporter};
	UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>();
	UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>();
	UBFLevelData* Level = NewObject<UBFLevelData>();
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>();
	FBFSelectionKey Key;
};

// With no common entry there is no place to attach the chain, so the call returns false and leaves
// the list as it was. A key without containers ends the same way.
TEST_F(Grafting, WithoutASharedEntryNothingChanges)
{
	EXPECT_FALSE(Key.GraftOntoFocusChain({Option, Placement}));
	EXPECT_EQ(Key.ParentHierarchy, (std::vector<TObjectPtr<UObject>>{KeyPlan, Level}));
	EXPECT_FALSE(FBFSelectionKey().GraftOntoFocusChain({Option}));
}

// Level is the common entry. The rest of the chain is appended in reverse, Placement and then
// Option, with the canvas of the option put between them. The canvas is not part of the chain
// passed in.
TEST_F(Grafting, TheCanvasGoesBeforeTheLastEntry)
{
	EXPECT_TRUE(Key.GraftOntoFocusChain({Option, Placement, Level}));
	EXPECT_EQ(Key.ParentHierarchy, (std::vector<TObjectPtr<UObject>>{KeyPlan, Level, Placement, Option->Canvas.Get(), Option}));
	EXPECT_TRUE(Reporter.GetMessages().empty());
}

// The outermost entry is a placement, so no canvas can be inserted. The graft still succeeds and
// appends Placement, but two messages are reported, the first of them a failed assertion.
TEST_F(Grafting, AMissingDesignOptionIsReported)
{
	EXPECT_TRUE(Key.GraftOntoFocusChain({Placement, Level}));
	EXPECT_EQ(Key.ParentHierarchy, (std::vector<TObjectPtr<UObject>>{KeyPlan, Level, Placement}));
	ASSERT_EQ(Reporter.GetMessages().size(), 2u);
	EXPECT_NE(Reporter.GetMessages()[0].Message.find("Assertion Failed"), std::string::npos);
}

// Resolving writes its result into the weak key as well. The first call fills in Level; after the
// deletion the second call must replace that earlier result with null, while KeyPlan is still
// found.
TEST(SelectionKeyOperations, ResolvingAfterADeletionGivesNull)
{
	UBFProjectData* Project = NewObject<UBFProjectData>();
	UBFLevelData* Level = NewObject<UBFLevelData>(Project);
	Level->RegisterAsNewObject();
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Project);
	KeyPlan->RegisterAsNewObject();
	FBFSelectionKey Key;
	Key.MainObject = Level;
	Key.SubObject1 = KeyPlan;
	FBFWeakRefSelectionKey WeakKey(Key);

	EXPECT_EQ(WeakKey.ResolveKey(Project).Key.MainObject, Level);
	ASSERT_TRUE(Project->UnregisterCreatedObject(Level));
	WeakKey.ResolveKey(Project);
	EXPECT_EQ(WeakKey.Key.MainObject, nullptr);
	EXPECT_EQ(WeakKey.Key.SubObject1, KeyPlan);
}

// A weak key can be built from ids without any object at hand. A default data object key gives an
// invalid id, and bIsKeySet stays false.
TEST(SelectionKeyOperations, WeakKeysFromDataObjectKeysAndSchemaTakeOnlyTheIds)
{
	const FGuid Main = FGuid::NewGuid();
	const FBFWeakRefSelectionKey FromKeys(EBFSelectionKeyType::Object, FBFDataObjectKey(Main), FBFDataObjectKey(), FBFDataObjectKey());
	EXPECT_EQ(FromKeys.MainObject, Main);
	EXPECT_FALSE(FromKeys.SubObjectOne.IsValid());
	EXPECT_EQ(FromKeys.Type, EBFSelectionKeyType::Object);
	EXPECT_FALSE(FromKeys.bIsKeySet);

	// Starts as a copy with type Object, so the last check shows that reading the schema replaces
	// the ids and leaves the type alone.
	FBFWeakRefSelectionKey FromSchema = FromKeys;
	auto Schema = std::make_shared<BFSchema::selectionKey>();
	FromSchema.SetFromSchema(Schema);
	EXPECT_EQ(FromSchema.MainObject, Schema->MainObject);
	EXPECT_EQ(FromSchema.SubObjectTwo, Schema->SubObject2);
	EXPECT_EQ(FromSchema.Type, EBFSelectionKeyType::Object);
}

// The class UBFLevelData is written without its leading U.
TEST(SelectionKeyOperations, JsonNamesTheClassWithoutItsPrefix)
{
	FBFSelectionKey Key;
	Key.MainObject = NewObject<UBFLevelData>();
	EXPECT_EQ(Key.GetJSONObject()->GetObjectField("MainObject")->GetStringField("Type"), "BFLevelData");
}
}

// The data, world-access and JSON-form utilities that the classes of today allow.
#include "Source/Brackenfold/Utils/BFDataUtils.h"

#include "Platform/Json/JsonValue.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Utils/BFJsonForms.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFObjectUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

namespace
{
// The fixture fills the project with the scripted sample before each test, so the tests can take
// its first building and that building's first key plan without checking for null.
class Utilities : public FBFModelTestFixture
{
protected:
	Utilities() { BFDataSample::MakeScriptedProject(*Project()); }

	UBFBuildingData* Building() const { return Project()->BuildingDesigns.front(); }
	UBFKeyPlanData* SharedKeyPlan() const { return Building()->GetKeyPlans().front(); }
};
}

TEST_F(Utilities, ADeletedObjectIsInvalidUnlessDeletionIsStrict)
{
	UBFKeyPlanData* KeyPlan = SharedKeyPlan();
	EXPECT_TRUE(BFDataUtils::IsValidAndNotDeleted(KeyPlan));
	EXPECT_FALSE(BFDataUtils::IsValidAndNotDeleted(nullptr));
	// Without the feature flag, this mark alone makes the object invalid, although it is still in
	// memory.
	KeyPlan->bBeingDeleted = true;
	EXPECT_FALSE(BFDataUtils::IsValidAndNotDeleted(KeyPlan));
	// The deletion mark stays set, so the changed answer below comes from the feature flag alone:
	// under strict deletion the mark no longer counts.
	UseFeatureFlags("-enablefeatures=StrictUObjectDeletion");
	EXPECT_TRUE(BFDataUtils::IsValidAndNotDeleted(KeyPlan));
	// Garbage is invalid under strict deletion too.
	KeyPlan->MarkAsGarbage();
	EXPECT_FALSE(BFDataUtils::IsValidAndNotDeleted(KeyPlan));
}

TEST_F(Utilities, TheWorldLeadsToTheDataOwnerAndItsProject)
{
	EXPECT_EQ(BFWorldAccess::GetDataOwnerOrNull(Owner()), Owner());
	EXPECT_EQ(BFWorldAccess::GetProjectData(Owner()), Project());
	// A world created here has no data owner, so the project lookup has to answer null for a world
	// that exists but was never set up.
	UWorld* Empty = UWorld::CreateWorld(EWorldType::Game, nullptr);
	EXPECT_EQ(BFWorldAccess::GetProjectData(Empty), nullptr);
	Empty->DestroyWorld();
	EXPECT_EQ(BFWorldAccess::GetDataOwnerOrNull(nullptr), nullptr);
}

TEST_F(Utilities, TheDanglingDescriptionListsTheObjectAndItsFourDataOwners)
{
	// A node of a polyline of a key plan of a building of the project: four data-object owners,
	// then the history, which is none.
	UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(SharedKeyPlan()->KeyplanItems.GetAllItems()[0].Get());
	const UBFNodeData* Node = Polyline->GetNodes()[0];
	UBFProjectHistoryData* History = Owner()->ProjectHistory;
	// The state has to be saved first, because the copy of the node is looked up by id in the
	// newest history entry.
	History->SaveStateBeforeModification("Edit", nullptr, Project(), nullptr, true);
	const FBFProjectHistoryEntry& Entry = History->HistoryStack.back();
	const UBFBaseDataObject* Copy = Entry.FindObjectByGuid(Node->GetObjectId());
	ASSERT_NE(Copy, nullptr);

	// This object serves just to produce a stale weak pointer; it is not the node that gets
	// described.
	UBFNodeData* Gone = NewObject<UBFNodeData>(Project());
	const FWeakObjectPtr Slot(Gone);
	Gone->MarkAsGarbage();
	CollectGarbage();
	// Passing false asks for an object that is really gone, not one merely marked as garbage, so
	// the collection above must have run.
	ASSERT_TRUE(Slot.IsStale(/*bIncludingGarbage=*/false));
	// The stale slot no longer leads to an object, so the description has to be found through the
	// id, which here is that of the live node.
	const std::string Text = BFDataUtils::DescribeDanglingObject(History, Slot, Node->GetObjectId());
	std::vector<std::string> Lines;
	// Splits the text at "\r\n". For "a\r\nb" the first pass stores "a" and moves Start to 3; the
	// second finds no separator, stores "b" and ends the loop. A lone "\n" does not split.
	for (std::size_t Start = 0, End = 0; End != std::string::npos; Start = End + 2)
	{
		End = Text.find("\r\n", Start);
		Lines.push_back(Text.substr(Start, End == std::string::npos ? std::string::npos : End - Start));
	}
	// One line for the copied node and one for each of its four owners.
	ASSERT_EQ(Lines.size(), 5u) << Text;
	// The heading ends in a bare "\n", so it shares the first piece with the description of the
	// copy.
	EXPECT_EQ(Lines[0], "Dangling Object (Hierarchy Inverted Below:\n" + BFDataUtils::DescribeDataObject(Copy));
	EXPECT_NE(Lines[1].find("(BFPolyLineData)"), std::string::npos);
	EXPECT_NE(Lines[2].find("(BFKeyPlanData)"), std::string::npos);
	EXPECT_NE(Lines[3].find("(BFBuildingData)"), std::string::npos);
	EXPECT_NE(Lines[4].find("(BFProjectData)"), std::string::npos);
	// An empty id matches no saved object, which gives the fallback text even though the history
	// and the slot are unchanged.
	EXPECT_EQ(BFDataUtils::DescribeDanglingObject(History, Slot, FGuid()), "Unable to query information about dangling object");
}

TEST_F(Utilities, ACanvasArraysFormSkipsPolylinesNotToBeStored)
{
	FBFCanvasArray Items;
	UBFPolyLineData* Stored = MakePolyline(Project(), UBFSpatialPolylineRole::StaticClass(), 3);
	Items.Add(Stored);
	// Same role and point count as the stored polyline, so the transient flag is the one thing
	// that can keep it out.
	Items.Add(MakePolyline(Project(), UBFSpatialPolylineRole::StaticClass(), 3, RF_Transient));
	const std::shared_ptr<FJsonObject> Form = Items.GetJSONObject();
	const auto& Written = Form->GetArrayField("items");
	ASSERT_EQ(Written.size(), 1u);
	const std::shared_ptr<FJsonObject> Item = Written[0]->AsObject();
	EXPECT_EQ(Item->GetStringField("type"), "polyline");
	EXPECT_EQ(Item->GetObjectField("object")->GetStringField("Guid"), Stored->GetObjectId().ToString());
}

TEST_F(Utilities, TheSummaryOfNullIsEmpty)
{
	// The object form of null is an empty object, while the value form below is a JSON null.
	// Callers that embed the value can therefore tell a missing object from an empty one.
	EXPECT_EQ(BFJsonUtils::ObjectToString(BFJsonForms::MakeObjectSummary(nullptr)), "{}");
	EXPECT_EQ(BFJsonForms::MakeObjectSummaryValue(nullptr)->GetType(), EJson::Null);
	const std::shared_ptr<FJsonObject> Summary = BFJsonForms::MakeObjectSummary(SharedKeyPlan());
	EXPECT_EQ(Summary->GetStringField("Guid"), SharedKeyPlan()->GetObjectId().ToString());
	EXPECT_EQ(Summary->GetStringField("Type"), SharedKeyPlan()->GetClass()->GetName());
	EXPECT_EQ(Summary->GetStringField("FriendlyName"), "Typical");
}

TEST_F(Utilities, TheOwnerChainComesBeforeReferences)
{
	UBFLevelData* Level = Building()->GetLevels().front();
	auto IsKeyPlan = [](UObject* Object) { return Cast<UBFKeyPlanData>(Object) != nullptr; };
	// The level's owners hold no key plan; the level refers to one inside the building.
	EXPECT_EQ(BFObjectUtils::FindInOuterChainOrReferences(Level, nullptr, IsKeyPlan), nullptr);
	// With the building as second argument the search goes on into references and finds the
	// level's own key plan.
	EXPECT_EQ(BFObjectUtils::FindInOuterChainOrReferences(Level, Building(), IsKeyPlan), Level->KeyPlan);
	// The building is itself an owner of the level, so the owner chain answers this predicate.
	EXPECT_EQ(BFObjectUtils::FindInOuterChainOrReferences(Level, Building(), [](UObject* Object) { return Cast<UBFBuildingData>(Object) != nullptr; }),
		Building());
}

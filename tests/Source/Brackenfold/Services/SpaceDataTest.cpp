// Spaces and space types: type assignment and its events, deleted types, the pipeline's update,
// the readers from the shared document with their stub types, selection and hit tests.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "Platform/Json/JsonObject.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Each test starts with a registered space on the first key plan of the sample project, a
// rectangle of 400 by 300, and with a registered type that is not yet assigned to it. TypeChanges
// counts the broadcasts of this one space's OnSpaceTypeChanged. A test that assigns a type as part
// of its preparation sets the counter back to 0 before the step it measures.
class SpaceData : public FBFModelTestFixture
{
protected:
	SpaceData()
	{
		BFDataSample::MakeScriptedProject(*Project());
		KeyPlan = Project()->BuildingDesigns.front()->GetKeyPlans().front();
		Space = MakeRegistered<UBFSpaceData>(KeyPlan);
		// The first corner is not repeated at the end. The closing edge along X = 0 still belongs
		// to the outline, which the hit test at (0, 150) relies on.
		Space->EdgeLoops.emplace_back().Points = {FVector2D(0.0, 0.0), FVector2D(400.0, 0.0), FVector2D(400.0, 300.0), FVector2D(0.0, 300.0)};
		KeyPlan->Spaces.push_back(Space);
		Office = MakeRegistered<UBFSpaceTypeData>(Project());
		Office->Name = "Office";
		Space->OnSpaceTypeChanged.AddLambda([this]() { ++TypeChanges; });
	}

	UBFKeyPlanData* KeyPlan = nullptr;
	UBFSpaceData* Space = nullptr;
	UBFSpaceTypeData* Office = nullptr;
	int32 TypeChanges = 0;
};
}

TEST_F(SpaceData, SettingTheSameTypeBroadcastsNothingRebindsOnceAndStillQueues)
{
	Space->SetSpaceType(Office);
	EXPECT_EQ(TypeChanges, 1);
	// Drops what the first assignment queued, so that the single path counted below comes from the
	// second call alone.
	Owner()->TakeOutgoingChanges();

	Space->SetSpaceType(Office);
	EXPECT_EQ(TypeChanges, 0 + 1);
	const std::vector<FBFCrdtChangePath> Queued = Owner()->TakeOutgoingChanges();
	ASSERT_EQ(Queued.size(), 1u);
	// The path ends in the space's id, below the spaces collection. The writer of that last
	// segment yields the whole space, with the type as a reference inside it, so assigning a type
	// queues the space and not the type.
	EXPECT_EQ(Queued[0].Segments[Queued[0].Segments.size() - 2].Key, std::optional<std::string>("spaces"));
	EXPECT_EQ(Queued[0].Segments.back().Key, std::optional<std::string>(Space->GetObjectId().ToString()));
	EXPECT_TRUE(Queued[0].Resolvers.back()(Project()));
	const auto Written = std::static_pointer_cast<BFSchema::space>(Queued[0].Writers.back()());
	EXPECT_EQ(Written->SpaceType.Target, Office->GetObjectId());

	// The type's own change reaches the space's listeners once: the handlers were bound once.
	Office->OnSpaceTypeDataChanged.Broadcast("test", Office);
	// One from the first assignment, none from the second, one from the type's own event. Handlers
	// bound again by the second call would make it 3.
	EXPECT_EQ(TypeChanges, 2);
}

TEST_F(SpaceData, ADeletedTypeBroadcastsTwiceAndLeavesTheDefault)
{
	UBFSpaceTypeData* Default = MakeRegistered<UBFSpaceTypeData>(Project());
	Default->Color = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
	Project()->AppState->DefaultProjectSpaceType = Default;
	Space->SetSpaceType(Office);
	TypeChanges = 0;
	// The assignment above has queued a path and raised the counter; both are cleared so that only
	// the effects of the deletion are measured.
	Owner()->TakeOutgoingChanges();

	Office->MarkForDeletion();
	EXPECT_EQ(TypeChanges, 2);
	// The space no longer holds a type, and GetSpaceType falls back to the project's default.
	// GetSpaceColor does not take that fallback: it gives white, not the default's green.
	EXPECT_EQ(Space->SpaceTypeData, nullptr);
	EXPECT_EQ(Space->GetSpaceType(), Default);
	EXPECT_EQ(Space->GetSpaceColor(), FLinearColor::White);
	// Two broadcasts, but one waiting path for the space.
	EXPECT_EQ(Owner()->TakeOutgoingChanges().size(), 1u);
}

TEST_F(SpaceData, PipelineDataReplacesNodesLoopsAndOwner)
{
	int32 Changes = 0;
	Space->OnChanged.AddLambda([&Changes](UBFBaseDataObject*) { ++Changes; });
	// This node is in neither of the sets passed below, so merging the nodes instead of replacing
	// them would leave three.
	Space->Nodes = {FGuid(1, 1, 1, 1)};
	TSet<FGuid> NodeIds;
	NodeIds.Add(FGuid(2, 2, 2, 2));
	NodeIds.Add(FGuid(3, 3, 3, 3));
	// Passes the space's own loops back in; the loop must still be there after the update.
	Space->SetPipelineData(NodeIds, Space->EdgeLoops, FGuid(4, 4, 4, 4));
	EXPECT_EQ(Space->Nodes, (std::vector<FGuid>{FGuid(2, 2, 2, 2), FGuid(3, 3, 3, 3)}));
	EXPECT_EQ(Space->EdgeLoops.size(), 1u);
	EXPECT_EQ(Space->OwnerGuid, FGuid(4, 4, 4, 4));

	// Empty arguments clear the nodes and loops; they do not mean that the old values are kept.
	// This call counts as a change too, which makes two in all.
	Space->SetPipelineData(TSet<FGuid>(), {}, FGuid());
	EXPECT_TRUE(Space->Nodes.empty());
	EXPECT_TRUE(Space->EdgeLoops.empty());
	EXPECT_EQ(Changes, 2);
	// Both changes write the space at the same place: its path waits once, and again once taken.
	EXPECT_EQ(Owner()->TakeOutgoingChanges().size(), 1u);
	Space->SetPipelineData(NodeIds, {}, FGuid());
	EXPECT_EQ(Owner()->TakeOutgoingChanges().size(), 1u);
}

TEST_F(SpaceData, SpacesReadTheirTypeOrAShareOfOneStub)
{
	// No object made by this test has this id, so the first read has to put a stub in its place.
	const FGuid Unknown(0xABCu, 1u, 2u, 3u);
	// Starts from what the space itself writes, so its rectangle travels through the document and
	// must come back as one loop.
	auto Document = FBFCrdtMapping::WriteSpace(*Space);
	Document->Area = 12.5f;
	Document->TopologyHash = -2;
	Document->Nodes = {FBFSchemaWeakRef(FGuid(5, 5, 5, 5), "node")};
	Document->SpaceType = FBFSchemaWeakRef(Unknown, "spaceType");

	UBFSpaceData* First = MakeRegistered<UBFSpaceData>(KeyPlan);
	First->InitFromCrdt(*Document, Project());
	UBFSpaceData* Second = MakeRegistered<UBFSpaceData>(KeyPlan);
	Second->InitFromCrdt(*Document, Project());
	ASSERT_NE(First->SpaceTypeData, nullptr);
	// The first read leaves its stub registered under the unknown id. The second read finds it
	// there and shares it instead of making another.
	EXPECT_EQ(First->SpaceTypeData, Second->SpaceTypeData);
	EXPECT_EQ(First->SpaceTypeData->GetObjectId(), Unknown);
	EXPECT_EQ(Project()->FindObjectByGuid<UBFSpaceTypeData>(Unknown), First->SpaceTypeData);
	EXPECT_TRUE(Project()->IsStubFromCrdt(Unknown));
	EXPECT_EQ(First->Area, 12.5f);
	// The signed -2 of the document is kept bit for bit in an unsigned field: 4294967296 - 2 =
	// 4294967294, which is 0xFFFFFFFE.
	EXPECT_EQ(First->TopologyHash, 0xFFFFFFFEu);
	EXPECT_EQ(First->Nodes, std::vector<FGuid>{FGuid(5, 5, 5, 5)});
	EXPECT_EQ(First->EdgeLoops.size(), 1u);

	Document->SpaceType = FBFSchemaWeakRef(Office->GetObjectId(), "spaceType");
	UBFSpaceData* Typed = MakeRegistered<UBFSpaceData>(KeyPlan);
	Typed->InitFromCrdt(*Document, Project());
	EXPECT_EQ(Typed->SpaceTypeData, Office);

	// A zero id leaves the type as it was.
	Document->SpaceType = FBFSchemaWeakRef();
	// Cleared directly, past SetSpaceType. The read must then neither make a stub for the zero id
	// nor fill in some other type.
	Typed->SpaceTypeData = nullptr;
	Typed->InitFromCrdt(*Document, Project());
	EXPECT_EQ(Typed->SpaceTypeData, nullptr);
}

TEST_F(SpaceData, SpaceTypesReadTheirColourAsSrgbHexadecimal)
{
	struct FCase
	{
		const char* Text;
		FLinearColor Expected;
	};
	// The hash sign is optional, and three digits are doubled, so f00 reads as FF0000. The colour
	// channels are all 00 or FF, where sRGB and linear values agree. Only alpha has a middle
	// value: 0x80 is 128 and must come out as plain 128 / 255, about 0.502, without the sRGB
	// curve.
	const FCase Cases[] = {{"#FF0000", FLinearColor(1.0f, 0.0f, 0.0f, 1.0f)}, {"FF0000", FLinearColor(1.0f, 0.0f, 0.0f, 1.0f)},
		{"#f00", FLinearColor(1.0f, 0.0f, 0.0f, 1.0f)}, {"0000FF80", FLinearColor(0.0f, 0.0f, 1.0f, 128.0f / 255.0f)}};
	for (const FCase& Case : Cases)
	{
		auto Document = BFSchema::spaceType::Create();
		Document->DisplayName = "Retail";
		Document->Color = Case.Text;
		Document->bIsSellableOrRentable = true;
		Document->bContributesToGfa = true;
		Document->bIsVoid = true;
		UBFSpaceTypeData* Read = MakeRegistered<UBFSpaceTypeData>(Project());
		Read->InitFromCrdt(*Document);
		EXPECT_EQ(Read->Color, Case.Expected) << Case.Text;
		EXPECT_EQ(Read->Name, "Retail");
		EXPECT_TRUE(Read->bSellableOrRentable);
		// The one flag not set above; a reader that filled it from a neighbouring flag would fail
		// here.
		EXPECT_FALSE(Read->bContributesToFAR);
		EXPECT_TRUE(Read->bContributesToGFA);
		EXPECT_TRUE(Read->bIsVoidSpace);
	}
}

TEST_F(SpaceData, AJsonUpdateOfATypeReachesItsSpacesAndItsOwnListeners)
{
	Space->SetSpaceType(Office);
	TypeChanges = 0;
	int32 TypeOwnChanges = 0;
	Office->OnChanged.AddLambda([&TypeOwnChanges](UBFBaseDataObject*) { ++TypeOwnChanges; });
	// The object has no fields, so the update has to notify even though it brings no new value.
	Office->UpdateFromJSONObject(std::make_shared<FJsonObject>(), Project());
	EXPECT_EQ(TypeChanges, 1);
	EXPECT_EQ(TypeOwnChanges, 1);
}

TEST_F(SpaceData, SelectionKeysAndHitTests)
{
	const FBFFocusChain& Chain = Owner()->GetFocusManager()->GetFocusChain(Project());
	TSet<FBFSelectionKey> Keys;
	EXPECT_TRUE(Space->GatherSelectionCandidates(Keys, Chain));
	ASSERT_EQ(Keys.Num(), 1);
	EXPECT_EQ(Keys.begin()->KeyType, EBFSelectionKeyType::SpaceFace);
	EXPECT_EQ(Keys.begin()->SubObject1, Space);
	EXPECT_EQ(Keys.begin()->MainObject, Chain.GetTipObject(Project()));

	// Without loops there is no face to select and no outline or bounds to hit, so all three
	// queries answer false.
	UBFSpaceData* Empty = MakeRegistered<UBFSpaceData>(KeyPlan);
	TSet<FBFSelectionKey> None;
	EXPECT_FALSE(Empty->GatherSelectionCandidates(None, Chain));
	EXPECT_FALSE(Empty->IsNearOutline(FVector2D(0.0, 0.0), 10.0f));
	EXPECT_FALSE(Empty->IsInsideBounds(FVector2D(1.0, 1.0)));

	struct FCase
	{
		FVector2D Point;
		bool bNear;
		bool bInside;
	};
	// With a tolerance of 3, (200, 2) is near because it lies 2 from the edge Y = 0, while (200,
	// 150) is 150 from the nearest edge. (0, 150) lies on the outline and yet counts as outside,
	// so the bounds leave out their edge at X = 0. (-5, 150) is 5 away and misses both.
	const FCase Cases[] = {{FVector2D(200.0, 2.0), true, true}, {FVector2D(200.0, 150.0), false, true}, {FVector2D(0.0, 150.0), true, false},
		{FVector2D(-5.0, 150.0), false, false}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Space->IsNearOutline(Case.Point, 3.0f), Case.bNear) << Case.Point.X << "," << Case.Point.Y;
		EXPECT_EQ(Space->IsInsideBounds(Case.Point), Case.bInside) << Case.Point.X << "," << Case.Point.Y;
	}
}

// Product representations: the pushes of the products run's last stage for every placement of the
// building, the representation ids and handles, the style indices of an update, what an update
// releases, the invalid instances, points along a segment and the material variant names.
#include "tests/Source/Brackenfold/Data/ProjectOwnerFixture.h"

#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFUpdateProductRepresentationsStage.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFDefaultProductRepresentationPusher.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFMaterialStyleFlags.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationUtils.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyleStrategy.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
	// Records the placements of every push, in order, then pushes as the plain pusher does.
	class FRecordingPusher : public FBFDefaultProductRepresentationPusher
	{
	public:
		// The call is recorded before it is passed on, so the order of Pushes is the order in
		// which the stage called the pusher. The base class still does the real work, which lets a
		// test check the manager's content as well as the calls.
		void RebuildStructuralWallRepresentation(
			FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) override
		{
			Record(std::string(StructuralWallName), Placements);
			FBFDefaultProductRepresentationPusher::RebuildStructuralWallRepresentation(Stage, Placements);
		}
		void RebuildProductsRepresentation(FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) override
		{
			Record(std::string(ProductsName), Placements);
			FBFDefaultProductRepresentationPusher::RebuildProductsRepresentation(Stage, Placements);
		}

		// One entry per call, even when the call carries no placements, so an empty push can be
		// told from no push. The placement pointers are for comparison and own nothing.
		std::vector<std::pair<std::string, std::vector<UBFBuildingPlacementData*>>> Pushes;

	private:
		// Only the placement pointer is kept from each element, in the order given, so a test
		// compares plain pointer lists.
		void Record(std::string Name, const std::vector<FBFProductRepresentationPlacement>& Placements)
		{
			std::vector<UBFBuildingPlacementData*> Made;
			for (const FBFProductRepresentationPlacement& Placement : Placements)
			{
				Made.push_back(Placement.Placement);
			}
			Pushes.emplace_back(std::move(Name), std::move(Made));
		}
	};

	// Swaps the recording pusher in for the length of one test and gives each test a building and
	// an empty pipeline data block. Tests place the building, set up Data, call RunStage, then
	// look at Pushes and at the manager.
	class ProductRepresentations : public ProjectOwnerFixture
	{
	protected:
		ProductRepresentations()
		{
			Building = AddBuilding();
			// Install hands back the pusher it replaces, which has to be kept for the destructor.
			// Pusher already exists here because member initialisers run before the constructor
			// body.
			Previous = IBFProductRepresentationPusher::Install(Pusher);
		}
		// Puts the earlier pusher back; otherwise pushes made after this test would still land in
		// this fixture's recorder.
		~ProductRepresentations() override { IBFProductRepresentationPusher::Install(Previous); }

		// The pinned singleton is dereferenced without a check, so it must already be initialised
		// when a test calls this.
		FBFRepresentationManager& Manager() { return *BFInitializedSingleton<FBFRepresentationManager>::Pin(); }

		// The canvas is created with the option as its outer, and the option is registered before
		// the canvas it contains. Each call adds a further option to the project, so two calls
		// give two separate canvases.
		UBFTopLevelDesignOptionData* AddCanvas()
		{
			UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>(Project);
			Option->Canvas = NewObject<UBFDesignCanvas>(Option);
			Project->DesignOptions.emplace_back(Option);
			Option->RegisterAsNewObject();
			Option->Canvas->RegisterAsNewObject();
			return Option;
		}

		UBFBuildingPlacementData* PlaceOn(UBFTopLevelDesignOptionData* Option, UBFBuildingData* Placed)
		{
			// With the canvas as outer, the chain runs placement, canvas, option. GetTypedOuter
			// relies on that chain when a test goes from a placement back to its design option.
			UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Option->Canvas);
			// The building is set before the placement is registered and added to the canvas, so
			// neither step sees a placement without its building.
			Placement->BuildingDesign = Placed;
			Placement->RegisterAsNewObject();
			Option->Canvas->AddPlaceableData(Placement);
			return Placement;
		}

		void RunStage()
		{
			// Each run gets a new stage over the same Data, so whatever one run leaves for the
			// next is held in Data and not in the stage. Execute is expected to return true even
			// where nothing is pushed, as for a stashed building.
			FBFUpdateProductRepresentationsStage Stage(&Data);
			EXPECT_TRUE(Stage.Execute(Building));
		}

		// Data whose overrides the stage hands over.
		void HoldOverrides(bool bResultsCurrent)
		{
			// The three ids differ in their first word, so a full set counts 3. Nothing is cleared
			// first, so a test that calls this repeatedly empties the map itself.
			for (uint32 Number = 1; Number <= 3; ++Number)
			{
				Data.PreviousOverrides.Add(FGuid(Number, 0, 0, 1), FBFProductInstanceOverrideProperties());
			}
			Data.bResultsCurrent = bResultsCurrent;
		}

		UBFBuildingData* Building = nullptr;
		FBFStructuralProductsPipelineData Data;
		std::shared_ptr<FRecordingPusher> Pusher = std::make_shared<FRecordingPusher>();
		std::shared_ptr<IBFProductRepresentationPusher> Previous;
	};

	// The GUID md5sum's digest names: the 32 hex digits as four little-endian words, bit 31 of
	// the second set.
	FGuid GuidFromMd5sum(const std::string& Hex)
	{
		uint32 Words[4] = {};
		for (int32 Byte = 0; Byte < 16; ++Byte)
		{
			const uint32 Value = static_cast<uint32>(std::stoul(Hex.substr(static_cast<std::size_t>(2 * Byte), 2), nullptr, 16));
			// Byte 0 of each group of four goes into the lowest eight bits. The digits 068f80c7
			// are the bytes 06, 8f, 80, c7 and give the word 0xC7808F06.
			Words[Byte / 4] |= Value << (8 * (Byte % 4));
		}
		return FGuid(Words[0], Words[1] | 0x80000000u, Words[2], Words[3]);
	}

	// Answers each question with a fixed value and ignores the style, the layers and the number
	// passed in, so a flags test depends on nothing but the three values given to the constructor.
	// An unset optional is returned unset, which is a different answer from false or 1.
	class FFixedStrategy : public FBFRepresentationStyleStrategy
	{
	public:
		FFixedStrategy(std::optional<float> InOpacity, std::optional<bool> InOnTop, std::optional<bool> InOutlined)
			: Opacity(InOpacity), OnTop(InOnTop), Outlined(InOutlined)
		{
		}
		std::optional<FBFRepresentationMeshEffect> GetMeshEffect(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override
		{
			return std::nullopt;
		}
		std::optional<float> GetOpacity(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override { return Opacity; }
		std::optional<bool> GetDrawOnTop(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override { return OnTop; }
		std::optional<bool> GetOutlined(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const override { return Outlined; }

	private:
		std::optional<float> Opacity;
		std::optional<bool> OnTop;
		std::optional<bool> Outlined;
	};
}

TEST_F(ProductRepresentations, ABuildingOnTwoCanvasesGetsBothRepresentationsForEachPlacement)
{
	UBFBuildingPlacementData* First = PlaceOn(AddCanvas(), Building);
	UBFTopLevelDesignOptionData* Second = AddCanvas();
	// A different building on the same canvas as Third. It shows that placements are chosen by
	// their building: choosing by canvas would bring this one into the pushes.
	UBFBuildingPlacementData* Other = PlaceOn(Second, AddBuilding());
	UBFBuildingPlacementData* Third = PlaceOn(Second, Building);
	RunStage();

	using FPlacements = std::vector<UBFBuildingPlacementData*>;
	ASSERT_EQ(Pusher->Pushes.size(), 2u);
	EXPECT_EQ(Pusher->Pushes[0], (std::pair<std::string, FPlacements>{"StructuralWall", {First, Third}})) << "walls first";
	EXPECT_EQ(Pusher->Pushes[1], (std::pair<std::string, FPlacements>{"Products", {First, Third}}));
	for (const char* Name : {"StructuralWall", "Products"})
	{
		for (UBFBuildingPlacementData* Placement : {First, Third})
		{
			EXPECT_NE(Manager().FindContent(FBFRepresentationManager::MakeRepresentationKey(Name, {Placement->GetObjectId()})), nullptr)
				<< Name;
		}
		// Having no content under either name shows that the other building's placement was passed
		// over, not just left out of the recorded list.
		EXPECT_EQ(Manager().FindContent(FBFRepresentationManager::MakeRepresentationKey(Name, {Other->GetObjectId()})), nullptr);
	}
	EXPECT_TRUE(Manager().IsDirty());

	// The representations leave with their placement.
	const FGuid FirstId = First->GetObjectId();
	// The id was copied beforehand because the keys below are still needed once the placement is
	// gone. The placement leaves its canvas first, is then marked for deletion, and the flush
	// comes before the manager is checked.
	First->GetTypedOuter<UBFTopLevelDesignOptionData>()->Canvas->RemovePlaceableData(First);
	First->MarkForDeletion();
	Owner->Broker->FlushPendingChanges();
	EXPECT_EQ(Manager().FindContent(FBFRepresentationManager::MakeRepresentationKey("StructuralWall", {FirstId})), nullptr);
	EXPECT_EQ(Manager().FindContent(FBFRepresentationManager::MakeRepresentationKey("Products", {FirstId})), nullptr);
	// Third shows the same building, so its content staying proves that removal goes by placement
	// and not by building.
	EXPECT_NE(Manager().FindContent(FBFRepresentationManager::MakeRepresentationKey("Products", {Third->GetObjectId()})), nullptr);
}

TEST_F(ProductRepresentations, TheOverridesAreHandedOverOnlyAfterARunWithCurrentInputs)
{
	struct FCase
	{
		const char* Name;
		bool bResultsCurrent;
		int32 Left;
	};
	// With current results the three overrides drop to 0; without them all 3 stay. The flag ends
	// up false in both cases.
	const FCase Cases[] = {{"current: emptied", true, 0}, {"not current: kept for the next run", false, 3}};
	for (const FCase& Case : Cases)
	{
		// Data and the recorder outlive each pass of the loop. Without clearing both, overrides
		// and pushes from one case would be counted in the next.
		Data.PreviousOverrides.Empty();
		HoldOverrides(Case.bResultsCurrent);
		Pusher->Pushes.clear();
		RunStage();
		EXPECT_EQ(Data.PreviousOverrides.Num(), Case.Left) << Case.Name;
		// The stage lowers the flag itself, so one set of current results allows one handover and
		// the flag must be raised again before another.
		EXPECT_FALSE(Data.bResultsCurrent) << Case.Name;
		// Without placements both pushes go out empty.
		ASSERT_EQ(Pusher->Pushes.size(), 2u) << Case.Name;
		EXPECT_TRUE(Pusher->Pushes[0].second.empty() && Pusher->Pushes[1].second.empty()) << Case.Name;
	}
	// An empty push must not leave an empty representation behind under either name.
	EXPECT_EQ(Manager().NumRepresentations(), 0);
}

TEST_F(ProductRepresentations, AStashedBuildingPushesNothingAndKeepsItsOverrides)
{
	// The building does have a placement, so the missing pushes can only come from the stash. In
	// the test above, a building with no placements still caused two empty pushes.
	PlaceOn(AddCanvas(), Building);
	Building->Stash();
	ASSERT_TRUE(Building->IsStashed());
	HoldOverrides(true);
	RunStage();
	EXPECT_TRUE(Pusher->Pushes.empty());
	EXPECT_EQ(Data.PreviousOverrides.Num(), 3);
	// The flag stays up along with the overrides, so the handover is still due; a normal run would
	// have cleared both.
	EXPECT_TRUE(Data.bResultsCurrent);
}

TEST_F(ProductRepresentations, TheSameNameAndParentsGiveTheSameHandle)
{
	const FGuid Parent(1, 2, 3, 4);
	const FGuid Second(5, 6, 7, 8);
	// The locked pointer is held for the whole test, so the comparisons below are against a live
	// handle and not a reused address.
	const std::shared_ptr<FBFRepresentationHandle> Handle = Manager().GetOrCreateRepresentation("Products", {Parent}).lock();
	ASSERT_NE(Handle, nullptr);
	EXPECT_EQ(Manager().GetOrCreateRepresentation("Products", {Parent}).lock(), Handle);
	EXPECT_NE(Manager().GetOrCreateRepresentation("StructuralWall", {Parent}).lock(), Handle);
	EXPECT_NE(Manager().GetOrCreateRepresentation("Products", {Parent, Second}).lock(), Handle);
	// With one parent, the name is hashed onto that parent's own id. With several, the parents are
	// first combined into one id and the name is hashed onto the result.
	EXPECT_EQ(Handle->Key, FBFGuidUtils::HashString(Parent, std::string_view("Products")));
	EXPECT_EQ(FBFRepresentationManager::MakeRepresentationKey("Products", {Parent, Second}),
		FBFGuidUtils::HashString(FBFGuidUtils::Combine(Parent, Second), std::string_view("Products")));
	// Without parents the id depends only on the name.
	EXPECT_EQ(FBFRepresentationManager::MakeRepresentationKey("ToolSnapOriginDebug", {}),
		FBFGuidUtils::HashString(FBFGuidUtils::GuidFromName("ToolSnapOriginDebug"), std::string_view("ToolSnapOriginDebug")));
	EXPECT_NE(FBFRepresentationManager::MakeRepresentationKey("Floaties", {}), FBFRepresentationManager::MakeRepresentationKey("ToolSnapOriginDebug", {}));
	// The three are Products under one parent, StructuralWall under the same parent, and Products
	// under two parents. The repeated request added none, and computing a key creates nothing.
	EXPECT_EQ(Manager().NumRepresentations(), 3);
}

// The digests are md5sum's: printf '%s' Products | md5sum, and the same for the others.
TEST(ProductRepresentationIds, TheGuidFromANameIsItsMd5DigestWithBit31OfTheSecondWordSet)
{
	const std::pair<std::string, std::string> Cases[] = {
		{"Products", "068f80c7519d0528fb08e82137a72131"},
		{"StructuralWall", "46514ef011698fe94911322277cb6315"},
		{"", "d41d8cd98f00b204e9800998ecf8427e"},
	};
	for (const auto& [Name, Digest] : Cases)
	{
		EXPECT_EQ(FBFGuidUtils::GuidFromName(Name), GuidFromMd5sum(Digest)) << Name;
	}
	// Written out as literal words so that the byte order is checked without the helper above. The
	// second group, 519d0528, reads as 0x28059D51, and setting bit 31 makes it 0xA8059D51.
	EXPECT_EQ(FBFGuidUtils::GuidFromName("Products"), FGuid(0xC7808F06u, 0xA8059D51u, 0x21E808FBu, 0x3121A737u));
}

TEST_F(ProductRepresentations, EqualStylesShareOneIndexOfTheUpdate)
{
	FBFRepresentationUpdate Update = Manager().BeginUpdate(Manager().GetOrCreateRepresentation("Products", {FGuid(1, 1, 1, 1)}));
	FBFRepresentationStyle Column;
	Column.Role = EBFStructuralRole::Column;
	Column.LevelIds = {FGuid(9, 9, 9, 9)};
	FBFRepresentationStyle Beam = Column;
	Beam.Role = EBFStructuralRole::PrimaryBeam;
	FBFRepresentationStyle Reset = Column;
	Reset.LevelIndex = 3;
	// Resetting an optional may leave the 3 in its storage, so equality and hash must look at
	// whether a value is present and not at the raw bytes.
	Reset.LevelIndex.reset();
	EXPECT_EQ(Update.FindOrAddStyle(Column), 0);
	EXPECT_EQ(Update.FindOrAddStyle(Beam), 1);
	EXPECT_EQ(Update.FindOrAddStyle(Column), 0);
	EXPECT_EQ(Update.FindOrAddStyle(Reset), 0) << "an optional that was set and reset is unset";
	// Equal styles must also hash equally, or a lookup by hash could miss the stored style and add
	// a duplicate.
	EXPECT_EQ(GetTypeHash(Reset), GetTypeHash(Column));
	EXPECT_EQ(GetTypeHash(FBFRepresentationStyle()), 0u);
	// Beam is changed after it was stored under index 1. Getting index 2 below shows that the
	// update kept its own copy, with one level, and that this change did not reach it.
	Beam.LevelIds.push_back(FGuid(8, 8, 8, 8));
	EXPECT_EQ(Update.FindOrAddStyle(Beam), 2) << "level lists compare element by element";
	ASSERT_EQ(Update.GetContent().Styles.size(), 3u);
	EXPECT_EQ(Update.GetContent().Styles[0], Column);
	EXPECT_EQ(Update.GetContent().Styles[2], Beam);
}

TEST_F(ProductRepresentations, ACommitReplacesTheContentAndAnUpdateLeftUncommittedChangesNothing)
{
	const std::weak_ptr<FBFRepresentationHandle> Handle = Manager().GetOrCreateRepresentation("StructuralWall", {FGuid(2, 2, 2, 2)});
	const FGuid Key = Handle.lock()->Key;
	const FBFRepresentationLine Line{FVector3f(0, 0, 0), FVector3f(100, 0, 0), FLinearColor::Red, 0, -1, 2.0f, {}};
	{
		FBFRepresentationUpdate Update = Manager().BeginUpdate(Handle);
		Update.AddLines(FTransform(), std::vector<FBFRepresentationLine>{Line, Line});
		Update.Commit();
	}
	// One AddLines call makes one entry however many lines it carries; the two lines are found
	// together inside that entry.
	ASSERT_EQ(Manager().FindContent(Key)->Entries.size(), 1u);
	EXPECT_EQ(Manager().FindContent(Key)->Entries[0].Kind, EBFRepresentationElementKind::Lines);
	EXPECT_EQ(std::get<std::vector<FBFRepresentationLine>>(Manager().FindContent(Key)->GetElement(Manager().FindContent(Key)->Entries[0])).size(), 2u);
	// The two identical lines leave a single default style in the list, not one each.
	EXPECT_EQ(Manager().FindContent(Key)->Styles, std::vector<FBFRepresentationStyle>{FBFRepresentationStyle()});
	// The first commit left the manager dirty. Clearing it here means that the next check speaks
	// only for the update that ends without a commit.
	Manager().ClearDirty();
	{
		FBFRepresentationUpdate Update = Manager().BeginUpdate(Handle);
		Update.AddPoints(FTransform(), std::vector<FBFRepresentationPoint>{FBFRepresentationPoint{}});
	}
	EXPECT_FALSE(Manager().IsDirty());
	EXPECT_EQ(Manager().FindContent(Key)->GetElements(EBFRepresentationElementKind::Lines).size(), 1u);
	{
		FBFRepresentationUpdate Update = Manager().BeginUpdate(Handle);
		Update.AddPoints(FTransform(), std::vector<FBFRepresentationPoint>{FBFRepresentationPoint{}});
		Update.Commit();
	}
	EXPECT_TRUE(Manager().IsDirty());
	EXPECT_TRUE(Manager().FindContent(Key)->GetElements(EBFRepresentationElementKind::Lines).empty()) << "the last commit wins, nothing is merged";
	EXPECT_EQ(Manager().FindContent(Key)->GetElements(EBFRepresentationElementKind::Points).size(), 1u);
	EXPECT_EQ(Manager().FindContent(Key)->Entries.size(), 1u);
}

// The update holds the manager strongly and the representation weakly, and lets the manager go
// last: a manager whose owner let it go lives until its last update ends.
TEST(ProductRepresentationUpdate, TheManagerIsReleasedLastAndTheHandleNeverKeptAlive)
{
	auto Owned = std::make_shared<FBFRepresentationManager>();
	// A weak pointer does not count as an owner, so watching the manager cannot keep it alive and
	// spoil the result.
	const std::weak_ptr<FBFRepresentationManager> Watch = Owned;
	const std::weak_ptr<FBFRepresentationHandle> Handle = Owned->GetOrCreateRepresentation("Floaties", {});
	// Held in an optional so that the test can end the update at a chosen moment, after the owner
	// has let go of the manager.
	std::optional<FBFRepresentationUpdate> Update(Owned->BeginUpdate(Handle));
	Update->FindOrAddStyle(FBFRepresentationStyle());
	Owned.reset();
	EXPECT_FALSE(Watch.expired()) << "kept by the update";
	EXPECT_FALSE(Handle.expired()) << "kept by the manager, not by the update";
	Update.reset();
	EXPECT_TRUE(Watch.expired());
	EXPECT_TRUE(Handle.expired());
}

TEST_F(ProductRepresentations, TheInvalidInstancesOfEveryLevelAreCollected)
{
	// A local that stays in scope to the end of the test, so the key plan, levels and placement
	// are all added while it exists.
	FBFEventContext Edit("Adding the levels");
	UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project, Building, "Plan");
	Building->AddKeyPlan(KeyPlan);
	TSet<FBFProductInstanceKey> Expected;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		UBFLevelData* Level = UBFLevelData::CreateLevel(Project, Building, KeyPlan, "Level " + std::to_string(Index));
		Building->AddLevel(Level);
		// The middle level is given no calculated plan, so collecting has to pass over such a
		// level and still reach the one after it.
		if (Index == 1)
		{
			continue;
		}
		Level->CalculatedStructuralPlan = NewObject<UBFCalculatedStructuralPlan>(Level);
		for (uint32 Number = 0; Number < 50; ++Number)
		{
			FBFProductInstance Instance;
			// The level's index and the number are both part of the id, so no two instances share
			// one, even across levels.
			Instance.InstanceId = FGuid(0x1A, static_cast<uint32>(Index), Number, 7);
			Instance.LevelId = Level->GetObjectId();
			// Numbers 3, 10, 17, 24, 31, 38 and 45 leave remainder 3 and are invalid: 7 out of 50
			// on each of the two levels with a plan, 14 in all.
			Instance.bIsValid = Number % 7 != 3;
			Level->CalculatedStructuralPlan->Instances.Add(Instance);
			if (!Instance.bIsValid)
			{
				Expected.Add(FBFProductInstanceKey{Instance.InstanceId, Instance.LevelId});
			}
		}
	}
	UBFBuildingPlacementData* Placement = PlaceOn(AddCanvas(), Building);
	const TSet<FBFProductInstanceKey> Found = BFProductRepresentationUtils::CollectInvalidInstanceKeys(*Placement);
	EXPECT_EQ(Found.Num(), 14);
	EXPECT_EQ(Found.Num(), Expected.Num());
	// The counts already match, so finding every expected key proves that the two sets are equal,
	// with no valid instance among those found.
	for (const FBFProductInstanceKey& Key : Expected)
	{
		EXPECT_TRUE(Found.Contains(Key));
	}
}

TEST(ProductRepresentationPoints, PointsAlongASegmentEndAtItsEnd)
{
	const FVector Start(0, 0, 5);
	// A length of 10 at spacing 1 gives 9 points, so the real step is 10/9, a little over the
	// spacing asked for. The first point lies at about 1.11 and the last at 10; the start itself
	// is not returned.
	const std::vector<FVector> Points = BFProductRepresentationUtils::MakePointsAlongSegment(Start, FVector(10, 0, 5), 1.0f);
	ASSERT_EQ(Points.size(), 9u);
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		EXPECT_NEAR(Points[Index].X, 10.0 / 9.0 * static_cast<double>(Index + 1), 1e-5) << Index;
		EXPECT_EQ(Points[Index].Y, 0.0);
		EXPECT_EQ(Points[Index].Z, 5.0);
	}
	EXPECT_NEAR(Points.back().X, 10.0, 1e-5);

	struct FCase
	{
		const char* Name;
		FVector End;
		float Spacing;
	};
	// Each case must give an empty list, not a lone start or end point. In the first, the length
	// 1.9 is below twice the spacing, 2. A spacing that is not a number compares false with
	// everything, so a simple test for zero or less would let it through.
	const FCase None[] = {
		{"shorter than twice the spacing", FVector(1.9, 0, 5), 1.0f},
		{"zero length", Start, 1.0f},
		{"zero spacing", FVector(10, 0, 5), 0.0f},
		{"negative spacing", FVector(10, 0, 5), -1.0f},
		{"spacing not a number", FVector(10, 0, 5), std::numeric_limits<float>::quiet_NaN()},
		{"infinite spacing", FVector(10, 0, 5), std::numeric_limits<float>::infinity()},
	};
	for (const FCase& Case : None)
	{
		EXPECT_TRUE(BFProductRepresentationUtils::MakePointsAlongSegment(Start, Case.End, Case.Spacing).empty()) << Case.Name;
	}
}

TEST(ProductRepresentationMaterials, TheEightVariantNamesAndTheFlagsThatChooseThem)
{
	// The number is a set of bits: 1 for transparent, 2 for draw on top, 4 for outlined. The name
	// joins its parts in that order, so 5 = 1 + 4 is Transparent_Outlined.
	const std::pair<uint8, const char*> Names[] = {
		{0, "Opaque"}, {1, "Transparent"}, {2, "Opaque_DrawOnTop"}, {3, "Transparent_DrawOnTop"}, {4, "Opaque_Outlined"},
		{5, "Transparent_Outlined"}, {6, "Opaque_DrawOnTop_Outlined"}, {7, "Transparent_DrawOnTop_Outlined"},
	};
	for (const auto& [Flags, Name] : Names)
	{
		EXPECT_EQ(FBFMaterialStyleFlags::ToMaterialName(Flags), Name);
	}

	struct FCase
	{
		const char* Name;
		FFixedStrategy Strategy;
		uint8 Flags;
	};
	// Unset answers count as opaque, not on top and not outlined, the same as opacity 1 with two
	// false values. Opacity 0 still counts as transparent, so the last case adds up to 1 + 2 + 4 =
	// 7.
	const FCase Cases[] = {
		{"nothing set", FFixedStrategy(std::nullopt, std::nullopt, std::nullopt), 0},
		{"opacity 1 is opaque", FFixedStrategy(1.0f, false, false), 0},
		{"opacity below 1", FFixedStrategy(0.5f, std::nullopt, std::nullopt), 1},
		{"draw on top", FFixedStrategy(std::nullopt, true, std::nullopt), 2},
		{"all three", FFixedStrategy(0.0f, true, true), 7},
	};
	const FBFVisibleLayers Layers;
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(BFProductRepresentationUtils::GetMaterialFlags(Case.Strategy, FBFRepresentationStyle(), 0.0, Layers), Case.Flags) << Case.Name;
	}
}

// The first stage of a gravity run on the building of the model tests: what it collects per level,
// the error-list update that stops it, the building's gravity hash, and a key plan with several
// envelopes. Whole runs through the manager: a failed run that a fix recovers, and an empty building.
#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFGravityInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownLinksStage.h"
#include "tests/Source/Brackenfold/Analysis/PipelineFixture.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;

namespace
{
// Each test gets its own fixture object, so Data and Stage start fresh. The helpers write straight
// into the project's model, and a test then either calls Stage.Execute, which fills Data, or
// RunGravity, which goes through the manager. Results of a whole run are read from two places, the
// project's error list and the local hub's update queue. Of the four levels, 0 and 1 share the
// first key plan, level 2 has the second and level 3 the third; many expected values below rest on
// that.
class GravityInputs : public FPipelineFixture
{
protected:
	// The level's calculated plan, made when missing, holding exactly the instances.
	void SetLevelInstances(int32 Level, const std::vector<FBFProductInstance>& Instances)
	{
		UBFLevelData* LevelData = Levels[static_cast<size_t>(Level)];
		if (LevelData->CalculatedStructuralPlan == nullptr)
		{
			LevelData->CalculatedStructuralPlan = NewObject<UBFCalculatedStructuralPlan>(LevelData);
			Project->RegisterCreatedObject(LevelData->CalculatedStructuralPlan);
		}
		// Starting from an empty pool makes a second call replace what the first one stored. The
		// recovery test depends on it when it sets {Left, Beam} and later {Left, Right, Beam} on
		// the same level.
		LevelData->CalculatedStructuralPlan->Instances = FBFProductInstancePool();
		for (const FBFProductInstance& Instance : Instances)
		{
			LevelData->CalculatedStructuralPlan->Instances.Add(Instance);
		}
	}

	// Files an error under the building's own id. The code is the same 16 that the gravity run
	// files for a badly supported beam, so the source kind alone can decide whether the inputs
	// stage stops.
	void CommitBuildingError(uint8 SourceKind)
	{
		FBFPipelineError Error;
		Error.Code = 16;
		Error.SourceId = Building->GetObjectId();
		Error.SourceKind = SourceKind;
		Project->AppState->ErrorList.Commit(Error);
	}

	// The errors of the building in the project's list that the gravity run filed.
	std::vector<FBFPipelineError> GravityErrorsInList() const
	{
		std::vector<FBFPipelineError> Filed;
		// Find gives null when the building has no entry, and the result then stays empty. The
		// filter is needed because errors of other runs are kept under the same building id.
		if (const std::vector<FBFPipelineError>* Errors = Project->AppState->ErrorList.Errors.Find(Building->GetObjectId()))
		{
			std::copy_if(Errors->begin(), Errors->end(), std::back_inserter(Filed),
				[](const FBFPipelineError& Error) { return Error.SourceKind == FBFTakedownReport::GravitySourceKind; });
		}
		return Filed;
	}

	// The one update the local hub received since the last call.
	std::shared_ptr<const FBFLocalhubGravityTakeDownGraphUpdate> TakeOneUpdate()
	{
		// Taking empties the queue, so a test that wants the updates of one run has to take and
		// drop earlier ones first. The count is checked with EXPECT, since ASSERT cannot be used
		// in a function that returns a value. With no update the caller gets null and has to check
		// for it; with several the test fails but still gets one to look at.
		const FBFLocalhubUpdateQueue::FGravityUpdateSet Updates = UpdateQueue->TakeGravityTakeDownGraphUpdates();
		EXPECT_EQ(Updates.Num(), 1);
		for (const FBFLocalhubUpdateQueue::FGravityUpdate& Update : Updates)
		{
			return Update;
		}
		return nullptr;
	}

	// Run starts the pipeline and RunAllPipelineTasks carries it to its end, so the caller can
	// read Data and the queue right away. The pipeline is returned because a failed run leaves its
	// state there.
	std::shared_ptr<FBFGravityPipeline> RunGravity()
	{
		auto Pipeline = FBFGravityPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false);
		Pipeline->Run(Project);
		RunAllPipelineTasks();
		return Pipeline;
	}

	// Regions are appended in call order, which is the order the snapshots are compared in. The
	// loops are stored as given, one edge loop per point list.
	UBFDeckRegion* AddDeckRegion(UBFKeyPlanData* KeyPlan, const std::vector<std::vector<FVector2D>>& Loops, const FBFProductAssembly& Assembly)
	{
		UBFDeckRegion* Region = NewObject<UBFDeckRegion>(KeyPlan);
		Region->RegisterAsNewObject();
		for (const std::vector<FVector2D>& Loop : Loops)
		{
			Region->EdgeLoops.push_back(FBFEdgeLoop{Loop});
		}
		Region->Assembly = Assembly;
		KeyPlan->DeckRegions.emplace_back(Region);
		return Region;
	}

	// SpaceType may be null; the inputs stage then puts the project's default type in its place.
	UBFSpaceData* AddSpace(UBFKeyPlanData* KeyPlan, const std::vector<FVector2D>& Outline, UBFSpaceTypeData* SpaceType)
	{
		UBFSpaceData* Space = NewObject<UBFSpaceData>(KeyPlan);
		Space->RegisterAsNewObject();
		Space->EdgeLoops = {FBFEdgeLoop{Outline}};
		Space->SpaceTypeData = SpaceType;
		KeyPlan->Spaces.emplace_back(Space);
		return Space;
	}

	UBFSpaceTypeData* MakeSpaceType()
	{
		UBFSpaceTypeData* SpaceType = NewObject<UBFSpaceTypeData>(Project);
		SpaceType->RegisterAsNewObject();
		return SpaceType;
	}

	// The building-area run keeps one envelope per key plan, on the outline; this adds another, as
	// a plan may hold until that run removes it.
	static void AddEnvelope(UBFKeyPlanData* KeyPlan, const std::vector<FVector2D>& Outline)
	{
		// The new envelope goes in after the one the key plan already has, so the earlier one
		// stays the first that EnvelopeNodes and CollectOutline find.
		KeyPlan->KeyplanItems.Add(UBFPolyLineData::CreatePolyLine(KeyPlan, UBFDeckBoundaryPolylineRole::StaticClass(), true, Outline));
	}

	// The node positions of the key plan's first envelope, read off the polyline.
	static std::vector<FVector2D> EnvelopeNodes(const UBFKeyPlanData* KeyPlan)
	{
		// Reads the model without going through CollectOutline, so that the expected outlines do
		// not come from the code under test. The result is empty for a key plan without envelope,
		// which is why tests check for four corners before they rely on it.
		const std::vector<TObjectPtr<UBFBaseDataObject>> Envelopes =
			KeyPlan->KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), UBFDeckBoundaryPolylineRole::StaticClass());
		std::vector<FVector2D> Points;
		if (!Envelopes.empty())
		{
			for (const UBFNodeData* Node : Cast<UBFPolyLineData>(Envelopes[0].Get())->GetNodes())
			{
				Points.push_back(Node->GetNodeCoords());
			}
		}
		return Points;
	}

	static FBFStructuralProductPrecursor Precursor(EBFStructuralRole Role, const FGuid& ProductId, int32 Index)
	{
		FBFStructuralProductPrecursor Precursor;
		Precursor.Role = Role;
		Precursor.ProductId = ProductId;
		Precursor.PrecursorIndex = Index;
		return Precursor;
	}

	// Each call makes a new assembly id, which lets a test tell which assembly a snapshot was
	// taken from.
	static FBFProductAssembly AssemblyOf(std::vector<FBFStructuralProductPrecursor> Products)
	{
		FBFProductAssembly Assembly;
		Assembly.AssemblyId = FGuid::NewGuid();
		Assembly.Products = std::move(Products);
		return Assembly;
	}

	// Stage keeps a pointer to Data. Declared in this order, Data is built before the stage and
	// destroyed after it.
	FBFGravityPipelineData Data;
	FBFGravityInputsStage Stage{&Data};
};
}

// Runs the stage directly, without the manager, on a model where each input has a recognisable
// value, then checks what Data holds level by level. At the end the links stage runs on the same
// Data.
TEST_F(GravityInputs, CollectsEveryLevelsInstancesOutlineHeightSpacesAndDecks)
{
	Project->Library = NewObject<UBFLibraryData>(Project);
	const FGuid Panel = FGuid::NewGuid();
	const FGuid Slab = FGuid::NewGuid();
	FBFProduct PanelProduct;
	PanelProduct.bIsPanelized = true;
	Project->Library->ProductPool.Products.Add(Panel, PanelProduct);
	Project->Library->ProductPool.Products.Add(Slab, FBFProduct());
	// With the key plan's own regions gone, index i of the snapshots matches index i of
	// Assemblies.
	KeyPlans[0]->DeckRegions.clear();
	// This id is not put in the product pool, so the last assembly's topping names a product the
	// library cannot find.
	const FGuid Unknown = FGuid::NewGuid();
	const std::vector<FBFProductAssembly> Assemblies = {
		// The first topping decides, whatever follows; precursor indices stay as stored.
		AssemblyOf({Precursor(EBFStructuralRole::PanelSplineMajorAxisConnector, Panel, 7), Precursor(EBFStructuralRole::StructuralTopping, Panel, 5),
			Precursor(EBFStructuralRole::StructuralTopping, Slab, 9)}),
		AssemblyOf({Precursor(EBFStructuralRole::StructuralTopping, Slab, 2)}),
		AssemblyOf({Precursor(EBFStructuralRole::NonStructuralTopping, Panel, 0)}),
		AssemblyOf({Precursor(EBFStructuralRole::StructuralTopping, Unknown, 0)}),
	};
	std::vector<UBFDeckRegion*> Regions;
	for (const FBFProductAssembly& Assembly : Assemblies)
	{
		Regions.push_back(AddDeckRegion(KeyPlans[0], {Square(0, 0, 1000), Square(100, 100, 50)}, Assembly));
	}
	Regions[0]->SetPanelizationDirection(FVector2D(0, 1));
	UBFSpaceTypeData* Office = MakeSpaceType();
	// A type other than Office, so the space without a type shows by its region id where its type
	// came from.
	Project->AppState->DefaultProjectSpaceType = MakeSpaceType();
	KeyPlans[0]->Spaces.clear();
	AddSpace(KeyPlans[0], Square(0, 0, 500), Office);
	AddSpace(KeyPlans[0], Square(500, 0, 500), nullptr);
	const FBFProductInstance Column = MakeInstance(EBFStructuralRole::Column, {FVector2D(0, 0)});
	// Level 0 alone gets a calculated plan here; the checks on level 1 need it to stay without
	// one.
	SetLevelInstances(0, {Column});
	Building->ProductInstancesLastUpdatedAt = 1234;

	Stage.Execute(Building);

	ASSERT_FALSE(Stage.bAborted);
	EXPECT_EQ(Data.BuildingId, Building->GetObjectId());
	EXPECT_EQ(Data.ProductInstancesLastUpdatedAt, 1234);
	EXPECT_EQ(Data.Report.BuildingId, Building->GetObjectId());
	EXPECT_EQ(Data.Report.ProductInstancesLastUpdatedAt, 1234);
	EXPECT_EQ(Data.Report.Errors.SourceKind, FBFTakedownReport::GravitySourceKind);
	EXPECT_EQ(Data.Report.Errors.SourceId, Building->GetObjectId());
	// The sizes are asserted rather than expected because the checks below index these lists by
	// level and would read past the end of a short one.
	ASSERT_EQ(Data.LevelIds.size(), Levels.size());
	ASSERT_EQ(Data.LevelInstances.size(), Levels.size());
	ASSERT_EQ(Data.LevelInstancePools.size(), Levels.size());
	ASSERT_EQ(Data.Tributary.LevelOutlines.size(), Levels.size());
	ASSERT_EQ(Data.Tributary.Regions.size(), Levels.size());
	ASSERT_EQ(Data.DeckRegions.size(), Levels.size());
	EXPECT_EQ(Data.Tributary.LevelHeights, (std::vector<float>{300.0f, 300.0f, 400.0f, 350.0f}));
	for (size_t Level = 0; Level < Levels.size(); ++Level)
	{
		EXPECT_EQ(Data.LevelIds[Level], Levels[Level]->GetObjectId());
	}

	// Level 0 holds a copy of its plan's instance; the instance list points into that copy.
	ASSERT_EQ(Data.LevelInstances[0].size(), 1u);
	EXPECT_EQ(Data.LevelInstances[0][0]->InstanceId, Column.InstanceId);
	EXPECT_NE(Data.LevelInstances[0][0], Levels[0]->CalculatedStructuralPlan->Instances.Get(Column.InstanceId));
	EXPECT_TRUE(Data.LevelInstances[1].empty());

	// Each level's envelope, each corner once; levels 0 and 1 share theirs.
	const std::vector<FVector2D> Shared = EnvelopeNodes(KeyPlans[0]);
	ASSERT_EQ(Shared.size(), 4u);
	EXPECT_EQ(Data.Tributary.LevelOutlines[0], Shared);
	EXPECT_EQ(Data.Tributary.LevelOutlines[1], Shared);
	EXPECT_EQ(Data.Tributary.LevelOutlines[2], EnvelopeNodes(KeyPlans[1]));
	EXPECT_EQ(Data.Tributary.LevelOutlines[3], EnvelopeNodes(KeyPlans[2]));
	// Guards the two checks above: if both key plans had the same envelope, an outline given to
	// the wrong level would go unnoticed.
	EXPECT_NE(Data.Tributary.LevelOutlines[2], Data.Tributary.LevelOutlines[3]);

	// The spaces in order, one without a type under the project's default type.
	for (const size_t Level : {size_t(0), size_t(1)})
	{
		const std::vector<FTributaryRegion>& Spaces = Data.Tributary.Regions[Level];
		ASSERT_EQ(Spaces.size(), 2u);
		EXPECT_EQ(Spaces[0].Kind, 0);
		EXPECT_EQ(Spaces[0].RegionId, Office->GetObjectId());
		EXPECT_EQ(Spaces[0].Rings, (std::vector<std::vector<FVector2D>>{Square(0, 0, 500)}));
		EXPECT_EQ(Spaces[1].RegionId, Project->AppState->DefaultProjectSpaceType->GetObjectId());
		EXPECT_EQ(Spaces[1].Rings, (std::vector<std::vector<FVector2D>>{Square(500, 0, 500)}));
	}

	const std::vector<FBFDeckRegionSnapshot>& Snapshots = Data.DeckRegions[0];
	ASSERT_EQ(Snapshots.size(), Regions.size());
	// One flag per assembly. The first has a connector, then a topping of the panelized product,
	// then one of the slab: the connector is passed over and the first topping gives true. The
	// second has just the slab, the third has the panelized product but in a non-structural
	// topping, and the fourth has the unknown product, so all three give false.
	const bool Panelized[] = {true, false, false, false};
	for (size_t Index = 0; Index < Regions.size(); ++Index)
	{
		SCOPED_TRACE(Index);
		EXPECT_EQ(Snapshots[Index].DeckRegionId, Regions[Index]->GetObjectId());
		EXPECT_EQ(Snapshots[Index].EdgeLoops, (std::vector<std::vector<FVector2D>>{Square(0, 0, 1000), Square(100, 100, 50)}));
		// Expected to be zero for every snapshot, including the one of region 0, whose direction
		// was set to (0, 1).
		EXPECT_EQ(Snapshots[Index].PanelizationDirection, FVector2D(0, 0));
		EXPECT_EQ(Snapshots[Index].Assembly.AssemblyId, Assemblies[Index].AssemblyId);
		EXPECT_EQ(Snapshots[Index].bToppingPanelized, Panelized[Index]);
	}
	std::vector<int32> Indices;
	for (const FBFStructuralProductPrecursor& Product : Snapshots[0].Assembly.Products)
	{
		Indices.push_back(Product.PrecursorIndex);
	}
	// 7, 5, 9 is neither sorted nor counted up from zero, so sorting or renumbering the products
	// on the way into the snapshot would fail here.
	EXPECT_EQ(Indices, (std::vector<int32>{7, 5, 9}));
	// Level 1 shares the first key plan and so has the same four regions; level 2 has those of the
	// second key plan.
	EXPECT_EQ(Data.DeckRegions[1].size(), Regions.size());
	EXPECT_EQ(Data.DeckRegions[2].size(), KeyPlans[1]->DeckRegions.size());

	// A level without calculated plan gets no nodes.
	FBFTakedownLinksStage Links(&Data);
	// This stage reads the Data the inputs stage has filled, so it has to come second. The one
	// column of level 0 gives one node, and level 1 still has its entry, an empty one.
	Links.Execute(Building);
	ASSERT_EQ(Data.Nexus.NodesByInstanceId.size(), Levels.size());
	EXPECT_EQ(Data.Nexus.NodesByInstanceId[0].Num(), 1);
	EXPECT_TRUE(Data.Nexus.NodesByInstanceId[1].IsEmpty());
}

// An error of an earlier gravity run must not stop the stage, or a failed building could not be
// run again after a change to the model. Errors of another run do stop it, and the hub is then
// told with an update that has a message and no links.
TEST_F(GravityInputs, StopsWithTheErrorListUpdateOnlyOnErrorsOfOtherRuns)
{
	struct FCase
	{
		const char* Name;
		std::optional<uint8> ErrorKind;
		bool bStops;
	};
	// The stopping case has to stay last: Data is shared by the cases, and the check that nothing
	// is collected then also shows that what the earlier cases left in it is cleared.
	const std::vector<FCase> Cases = {
		{"no errors", std::nullopt, false},
		{"an error of an earlier gravity run", FBFTakedownReport::GravitySourceKind, false},
		{"an error of the products run", uint8(1), true},
	};
	Building->ProductInstancesLastUpdatedAt = 77;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Project->AppState->ErrorList.Errors.Empty();
		if (Case.ErrorKind)
		{
			CommitBuildingError(*Case.ErrorKind);
		}
		// Two different values, so the outcomes can be told apart: a stopped stage leaves 11 and
		// 10, while one that goes on sets both to the same new hash.
		Building->CurrentGravityHash = 11;
		Building->LastGravityResultsHash = 10;
		UpdateQueue->TakeGravityTakeDownGraphUpdates();
		// A new stage for each case, so bAborted does not carry over from the one before.
		FBFGravityInputsStage Inputs(&Data);

		Inputs.Execute(Building);

		EXPECT_EQ(Inputs.bAborted, Case.bStops);
		if (!Case.bStops)
		{
			EXPECT_TRUE(UpdateQueue->TakeGravityTakeDownGraphUpdates().IsEmpty());
			EXPECT_NE(Building->CurrentGravityHash, 11) << "the hash is computed afresh";
			EXPECT_EQ(Building->LastGravityResultsHash, Building->CurrentGravityHash);
			EXPECT_EQ(Data.Tributary.LevelOutlines.size(), Levels.size());
			continue;
		}
		EXPECT_EQ(Building->CurrentGravityHash, 11);
		EXPECT_EQ(Building->LastGravityResultsHash, 10);
		EXPECT_TRUE(Data.LevelIds.empty()) << "nothing is collected";
		const auto Update = TakeOneUpdate();
		ASSERT_NE(Update, nullptr);
		EXPECT_EQ(Update->BuildingId, Building->GetObjectId());
		EXPECT_EQ(Update->ProductInstancesLastUpdatedAt, 77);
		EXPECT_TRUE(Update->Links.empty());
		ASSERT_EQ(Update->Messages.size(), 1u);
		EXPECT_EQ(static_cast<int32>(Update->Messages[0]->Level), 3);
		EXPECT_EQ(static_cast<int32>(Update->Messages[0]->Code), 9);
		EXPECT_TRUE(Update->Messages[0]->ProductInstanceKeys.empty());
	}
}

TEST_F(GravityInputs, AKeyPlanWithSeveralEnvelopesGivesTheFirstOnesRingWithAReport)
{
	FBFRecordedReports Reports;
	// Read before the second envelope is added, so it can hold just the ring that was there first.
	const std::vector<FVector2D> First = EnvelopeNodes(KeyPlans[1]);
	ASSERT_EQ(First.size(), 4u);
	AddEnvelope(KeyPlans[1], Square(600, 0, 200));

	EXPECT_EQ(FBFGravityInputsStage::CollectOutline(*KeyPlans[1]), First);
	const std::vector<std::string> Texts = Reports.Take();
	ASSERT_EQ(Texts.size(), 1u);
	EXPECT_NE(Texts[0].find("holds 2 building envelopes"), std::string::npos) << Texts[0];

	EXPECT_EQ(FBFGravityInputsStage::CollectOutline(*KeyPlans[2]), EnvelopeNodes(KeyPlans[2]));
	EXPECT_TRUE(Reports.Take().empty()) << "one envelope is no fault";
}

// The stage finds a key plan's outline once for the levels that share it: every level still gets
// the outline and the envelope report that reading its own key plan gives, in level order.
TEST_F(GravityInputs, LevelsSharingAKeyPlanGetItsOutlineAndReportEach)
{
	FBFRecordedReports Reports;
	AddEnvelope(KeyPlans[0], Square(600, 0, 200));
	AddEnvelope(KeyPlans[1], Square(900, 0, 100));
	// A third envelope on this key plan makes its report name another count than the first key
	// plan's, so reports in the wrong order would not compare equal.
	AddEnvelope(KeyPlans[1], Square(1200, 0, 100));
	std::vector<std::vector<FVector2D>> Expected;
	for (const UBFLevelData* Level : Levels)
	{
		Expected.push_back(FBFGravityInputsStage::CollectOutline(*Level->KeyPlan.Get()));
	}
	const std::vector<std::string> ExpectedReports = Reports.Take();
	// Levels 0 and 1 each report the two envelopes of the first key plan, level 2 reports the
	// three of the second, and level 3 has one envelope and reports nothing: 2 + 1 + 0 = 3. Taking
	// them also empties the recorder, so the last check sees the stage's own reports alone.
	ASSERT_EQ(ExpectedReports.size(), 3u) << "levels 0 and 1 on the first key plan, level 2 on the second";

	Stage.Execute(Building);

	ASSERT_FALSE(Stage.bAborted);
	EXPECT_EQ(Data.Tributary.LevelOutlines, Expected);
	EXPECT_EQ(Reports.Take(), ExpectedReports);
}

// Two whole runs on one building. The error filed by the first is still in the list when the
// second starts, so this also shows that a gravity error does not block the next gravity run.
TEST_F(GravityInputs, AFailedRunIsRecoveredOnceTheModelIsFixed)
{
	const FBFProductInstance Left = MakeInstance(EBFStructuralRole::Column, {FVector2D(0, 0)});
	const FBFProductInstance Right = MakeInstance(EBFStructuralRole::Column, {FVector2D(1000, 0)});
	const FBFProductInstance Beam = MakeInstance(EBFStructuralRole::PrimaryBeam, {FVector2D(0, 0), FVector2D(1000, 0)}, 300);
	// Without Right, the beam's end at (1000, 0) has no column under it, and the run is expected
	// to file the beam as the faulty instance.
	SetLevelInstances(0, {Left, Beam});
	UpdateQueue->TakeGravityTakeDownGraphUpdates();

	const auto Pipeline = RunGravity();

	const auto Failure = TakeOneUpdate();
	ASSERT_NE(Failure, nullptr);
	EXPECT_TRUE(Failure->Links.empty());
	EXPECT_EQ(Failure->Messages.size(), 1u);
	// Copies of the errors, so they stay readable whatever later runs do to the list.
	const std::vector<FBFPipelineError> Filed = GravityErrorsInList();
	ASSERT_EQ(Filed.size(), 1u);
	EXPECT_EQ(Filed[0].Code, 16);
	ASSERT_EQ(Filed[0].RelatedInstances.size(), 1u);
	EXPECT_EQ(Filed[0].RelatedInstances[0].InstanceId, Beam.InstanceId);
	// The run ends before the tributary stage has filled any level's cells.
	for (const FTributaryCellMap& Cells : Pipeline->Data.Tributary.Cells)
	{
		EXPECT_TRUE(Cells.IsEmpty()) << "no tributary areas are computed";
	}

	SetLevelInstances(0, {Left, Right, Beam});
	RunGravity();

	const auto Published = TakeOneUpdate();
	ASSERT_NE(Published, nullptr);
	// Compares the pointers, not the contents: the hub gets the very update the pipeline holds.
	// Pipeline comes from the first run, so this also needs the manager to give the same pipeline
	// for the building both times.
	EXPECT_EQ(Published, Pipeline->Data.Update);
	EXPECT_FALSE(Published->Links.empty());
	EXPECT_TRUE(Published->Messages.empty());
	// The successful run has taken the earlier run's error out of the list.
	EXPECT_TRUE(GravityErrorsInList().empty());
}

// No links alone does not mean failure: a failed run has a message with it, an empty building has
// none.
TEST_F(GravityInputs, ABuildingWithoutInstancesPublishesAnEmptyUpdate)
{
	UpdateQueue->TakeGravityTakeDownGraphUpdates();

	RunGravity();

	const auto Update = TakeOneUpdate();
	ASSERT_NE(Update, nullptr);
	EXPECT_EQ(Update->BuildingId, Building->GetObjectId());
	EXPECT_TRUE(Update->Links.empty());
	EXPECT_TRUE(Update->Messages.empty());
}

// Calls UpdateGravityHash directly on three buildings: one without elements, one with a single
// element that feeds the hash, and the fixture's own.
TEST_F(GravityInputs, TheGravityHashFollowsTheElementsThatFeedTheSolution)
{
	UBFBuildingData* Empty = AddBuilding();
	Empty->CurrentGravityHash = 5;
	Empty->LastGravityResultsHash = 4;
	Empty->UpdateGravityHash();
	EXPECT_EQ(Empty->CurrentGravityHash, 5) << "no elements: both stay";
	EXPECT_EQ(Empty->LastGravityResultsHash, 4);

	// One key plan whose boundary is the one element that feeds the solution.
	UBFBuildingData* Single = AddBuilding();
	// Declared outside the block because the plan is used after it, while the event context has to
	// end before the pipeline tasks run.
	UBFKeyPlanData* Plan = nullptr;
	{
		FBFEventContext Context("Adding a building");
		Plan = UBFKeyPlanData::CreateKeyPlan(Project, Single, "Plan");
		SetOutline(Plan, Square(0, 0, 100));
		Single->AddKeyPlan(Plan);
		Single->AddLevel(UBFLevelData::CreateLevel(Project, Single, Plan, "Level"));
	}
	RunAllPipelineTasks();
	const FGuid BoundaryId = Plan->GetBoundaryPolyline()->GetObjectId();
	Single->CurrentGravityHash = 5;
	Single->UpdateGravityHash();
	EXPECT_EQ(Single->LastGravityResultsHash, 0) << "the hash of the last results is the gravity run's to set";
	// With one id the hash is a single fold: the CRC of the id's raw bytes combined into a start
	// value of 0. The order of ids plays no part here.
	EXPECT_EQ(Single->CurrentGravityHash, static_cast<int32>(HashCombine(0, FCrc::MemCrc32(&BoundaryId, sizeof(FGuid)))));

	// Twice in a row: the second equals the first and neither touches the last results' hash; a
	// level sharing the key plan adds nothing, an element that does not feed the solution neither.
	const int32 First = Single->CurrentGravityHash;
	{
		FBFEventContext Context("Adding a level");
		// The boundary is now reached through two levels, yet its id may be folded in just once.
		// The envelope added next does not feed the hash, so the value has to stay the same.
		Single->AddLevel(UBFLevelData::CreateLevel(Project, Single, Plan, "Level above"));
		AddEnvelope(Plan, Square(0, 0, 50));
	}
	Single->UpdateGravityHash();
	EXPECT_EQ(Single->LastGravityResultsHash, 0);
	EXPECT_EQ(Single->CurrentGravityHash, First);

	// The building of the fixture has three boundaries: another hash.
	Building->UpdateGravityHash();
	EXPECT_NE(Building->CurrentGravityHash, First);
}

// The structural corridor with its decks end to end, from the drawn polylines through the frames,
// walls, deck regions and products pipelines to the levels' calculated structural plans and the
// shared document: what each plan holds, the wall joints, the changes queued, a second run that
// changes nothing, a moved partition, a lost override after a load, and the same results in
// sequence and in every process.
//
// What the rules give, worked out by hand:
// - Pushes: every run pushes "StructuralWall" and then "Products" for the one placement.
// - Wall joints. The walls' arrangement splits the corridor walls where the partitions meet them:
//   y = 500 at x = 1000, y = 700 at x = 700 and 1400, so 2 + 3 pieces and the 3 partitions make 8
//   trimmed walls; the three T-junctions get a joint each. Trim pairs: each of the 7 free ends 3
//   (its two faces and its cap), each of the 3 T-junctions 2 per wall meeting there (3 walls):
//   7 × 3 + 3 × 6 = 39.
// - No column continues: every column has beams ending at it (and a column-to-column connector).
// - Moving the partition (1400, 700)-(1400, 1200) to x = 1500 on key plan A moves its layer; it
//   also moves the vertex at its far end where the north bay's secondary beam is split, so the two
//   pieces on either side of it change too (the rules give three changed instances where one was
//   expected); key plan B's level is untouched.
#include "StructuralCorridorFixture.h"

#include "BuildingOnDesignOption.h"

#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFDefaultProductRepresentationPusher.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace
{
	using enum EBFStructuralRole;

	// Records each push with the number of placements it was given, then pushes as the plain one.
	class FRecordingPusher : public FBFDefaultProductRepresentationPusher
	{
	public:
		void RebuildStructuralWallRepresentation(
			FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) override
		{
			Pushes.emplace_back("StructuralWall", Placements.size());
			FBFDefaultProductRepresentationPusher::RebuildStructuralWallRepresentation(Stage, Placements);
		}
		void RebuildProductsRepresentation(FBFUpdateProductRepresentationsStage& Stage, const std::vector<FBFProductRepresentationPlacement>& Placements) override
		{
			Pushes.emplace_back("Products", Placements.size());
			FBFDefaultProductRepresentationPusher::RebuildProductsRepresentation(Stage, Placements);
		}

		std::vector<std::pair<std::string, std::size_t>> Pushes;
	};

	class StructuralCorridorEndToEnd : public FStructuralCorridorFixture
	{
	protected:
		StructuralCorridorEndToEnd()
		{
			Previous = IBFProductRepresentationPusher::Install(Pusher);
			PlaceOnNewDesignOption(Project, Building);
			AddDecks();
			GiveLevelsFixedIds();
		}

		~StructuralCorridorEndToEnd() override { IBFProductRepresentationPusher::Install(Previous); }

		UBFCalculatedStructuralPlan* PlanOf(int32 Level) const { return Levels[static_cast<std::size_t>(Level)]->CalculatedStructuralPlan; }

		// Per level, the ids of its plan in order.
		std::vector<std::vector<FGuid>> PlanIds() const
		{
			std::vector<std::vector<FGuid>> Ids;
			for (int32 Level = 0; Level < 3; ++Level)
			{
				Ids.push_back(PlanOf(Level) != nullptr ? PlanOf(Level)->Instances.GetOrderedStructIds() : std::vector<FGuid>());
			}
			return Ids;
		}

		// The queued product instance changes: per change, its level's index and the instance id.
		std::vector<std::pair<int32, std::string>> TakeQueued()
		{
			std::vector<std::pair<int32, std::string>> Instances;
			for (const FBFCrdtChangePath& Path : Owner->TakeOutgoingChanges())
			{
				const std::vector<FBFCrdtPathSegment>& Segments = Path.Segments;
				const std::size_t Count = Segments.size();
				if (Count < 4 || Segments[Count - 2].Key != std::optional<std::string>("productInstances"))
				{
					continue;
				}
				const auto LevelsKey = std::find_if(Segments.begin(), Segments.end(),
					[](const FBFCrdtPathSegment& Segment) { return Segment.Key == std::optional<std::string>("levels"); });
				const int32 Level = LevelsKey != Segments.end() && LevelsKey + 1 != Segments.end() ? (LevelsKey + 1)->Index.value_or(-1) : -1;
				Instances.emplace_back(Level, *Segments[Count - 1].Key);
			}
			return Instances;
		}

		FRecordingMessageDialogHandler Dialogs;
		TScopedDesktopService<IMessageDialogHandler> DialogsScope{Dialogs};
		std::shared_ptr<FRecordingPusher> Pusher = std::make_shared<FRecordingPusher>();
		std::shared_ptr<IBFProductRepresentationPusher> Previous;
	};
}

TEST_F(StructuralCorridorEndToEnd, TheDrawnBuildingsProductsReachItsPlansAndTheDocument)
{
	Owner->TakeOutgoingChanges();
	auto Products = RunStructure();
	FBFStructuralProductsWorkingData& Working = *Products->Data.GetWorkingData();
	ASSERT_EQ(Working.FrameLevelData.size(), 3u);
	std::size_t Total = 0;
	std::set<std::string> Published;
	for (int32 Level = 0; Level < 3; ++Level)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(Level)];
		UBFCalculatedStructuralPlan* Plan = PlanOf(Level);
		ASSERT_NE(Plan, nullptr) << Level;
		EXPECT_EQ(Plan->Instances.GetOrderedStructIds(), Block.ProductInstances.GetOrderedStructIds()) << "level " << Level;
		Total += Plan->Instances.GetOrderedStructIds().size();
		for (const FGuid& Id : Plan->Instances.GetOrderedStructIds())
		{
			EXPECT_TRUE(Plan->Instances.Get(Id)->AdditionalLevelIds.empty()) << "no column continues";
		}
		EXPECT_EQ(Block.WallJointPolygons.size(), 3u) << Level;
		EXPECT_EQ(Block.TrimmedWalls.size(), 8u) << Level;
		EXPECT_EQ(Block.FaceLineTrimPoints.size(), 39u) << Level;
		EXPECT_EQ(Plan->FaceLineTrimPoints, Block.FaceLineTrimPoints) << Level;
		for (const FGuid& Id : Plan->Instances.GetOrderedStructIds())
		{
			Published.insert(Id.ToString());
		}
	}

	// The key plans' runs start one products run, the explicit one a second that changes nothing.
	std::set<std::string> Queued;
	std::size_t NumQueued = 0;
	for (const auto& [Level, Id] : TakeQueued())
	{
		Queued.insert(Id);
		++NumQueued;
	}
	EXPECT_EQ(NumQueued, Total) << "one change per instance";
	EXPECT_EQ(Queued, Published);
	EXPECT_GT(Building->ProductInstancesLastUpdatedAt, 0);
	EXPECT_EQ(Products->Data.Errors.GetErrorCount(), 0);

	// Each run pushes the walls, then the products, for the building's placement.
	const std::vector<std::pair<std::string, std::size_t>> OneRun = {{"StructuralWall", 1}, {"Products", 1}};
	ASSERT_GE(Pusher->Pushes.size(), 2u);
	const std::vector<std::pair<std::string, std::size_t>> LastRun(Pusher->Pushes.end() - 2, Pusher->Pushes.end());
	EXPECT_EQ(LastRun, OneRun);

	// A second run changes nothing and queues nothing.
	const int32 Stamp = Building->ProductInstancesLastUpdatedAt = 1234;
	const std::vector<std::vector<FGuid>> Before = PlanIds();
	Pusher->Pushes.clear();
	Products->Run(Project);
	RunAllPipelineTasks();
	EXPECT_EQ(Pusher->Pushes, OneRun);
	// A run makes its working data afresh.
	FBFStructuralProductsWorkingData& Second = *Products->Data.GetWorkingData();
	ASSERT_EQ(Second.LevelProductUpdates.size(), 3u);
	for (int32 Level = 0; Level < 3; ++Level)
	{
		EXPECT_TRUE(Second.LevelProductUpdates[static_cast<std::size_t>(Level)].ChangedInstanceIds.empty()) << Level;
	}
	EXPECT_TRUE(TakeQueued().empty());
	EXPECT_EQ(Building->ProductInstancesLastUpdatedAt, Stamp);
	EXPECT_EQ(PlanIds(), Before);
}

TEST_F(StructuralCorridorEndToEnd, AMovedPartitionChangesItsLayerOnItsKeyPlansLevelsOnly)
{
	auto Products = RunStructure();
	const std::vector<std::vector<FGuid>> Before = PlanIds();
	const auto LayerOf = [this](int32 Level) {
		for (const FGuid& Id : PlanOf(Level)->Instances.GetOrderedStructIds())
		{
			const FBFProductInstance* Instance = PlanOf(Level)->Instances.Get(Id);
			if (Instance->Role == Wall && Instance->OwnerId == CorridorId(PartitionRightNumber))
			{
				return Id;
			}
		}
		return FGuid();
	};
	const FGuid Layer = LayerOf(0);
	ASSERT_TRUE(Layer.IsValid());

	UBFPolyLineData* Partition = Cast<UBFPolyLineData>(Project->FindObjectByGuid(CorridorId(PartitionRightNumber)));
	TakeQueued();
	for (UBFNodeData* Node : Partition->GetNodes())
	{
		Node->SetNodeCoords(FVector2D(1500, Node->GetNodeCoords().Y));
	}
	RunAllPipelineTasks();
	Products = RunStructure();
	// The run that saw the move queued its changes; the explicit run after it found none.
	std::map<int32, std::vector<FGuid>> ChangedByLevel;
	for (const auto& [Level, Id] : TakeQueued())
	{
		FGuid Parsed;
		ASSERT_TRUE(FGuid::Parse(Id, Parsed));
		ChangedByLevel[Level].push_back(Parsed);
	}
	EXPECT_EQ(ChangedByLevel.count(2), 0u) << "key plan B's level is untouched";
	for (const int32 Level : {0, 1})
	{
		const std::vector<FGuid>& Changed = ChangedByLevel[Level];
		EXPECT_EQ(LayerOf(Level), Level == 0 ? Layer : LayerOf(1)) << "the layer keeps its id";
		EXPECT_NE(std::find(Changed.begin(), Changed.end(), LayerOf(Level)), Changed.end()) << Level;
		EXPECT_EQ(Changed.size(), 1u) << "the layer alone: the edge beam runs on across its end, level " << Level;
		for (const FGuid& Id : Changed)
		{
			const FBFProductInstance* Instance = PlanOf(Level)->Instances.Get(Id);
			ASSERT_NE(Instance, nullptr);
			EXPECT_TRUE(Id == LayerOf(Level) || Instance->Role == SecondaryBeam) << Level;
		}
	}
	EXPECT_EQ(PlanIds(), Before) << "every id stays, in its place";
}

TEST_F(StructuralCorridorEndToEnd, AnOverrideLostInALoadIsReportedOnce)
{
	FBFScopedFeatureFlags Flags("-disablefeatures=HideWarningMessageDialogs");
	auto Products = RunStructure();
	// An override on the first column of level 0, then its product swapped: its id changes.
	FBFProductInstance* Overridden = nullptr;
	for (const FGuid& Id : PlanOf(0)->Instances.GetOrderedStructIds())
	{
		FBFProductInstance* Instance = PlanOf(0)->Instances.Get(Id);
		if (Instance->Role == Column && Overridden == nullptr)
		{
			Overridden = Instance;
		}
	}
	ASSERT_NE(Overridden, nullptr);
	const FGuid OverriddenId = Overridden->InstanceId;
	Overridden->OverrideProperties.VariantId = VariantId(2);
	std::vector<FBFProductInstancePool> Saved;
	for (int32 Level = 0; Level < 3; ++Level)
	{
		Saved.push_back(PlanOf(Level)->Instances);
	}
	UBFPolyLineData* Bay = Cast<UBFPolyLineData>(Project->FindObjectByGuid(Overridden->OwnerId));
	ASSERT_NE(Bay, nullptr);
	UBFStructuralBayPolylineRole* Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent());
	FBFProductAssembly Swapped = Role->GetAssembly();
	for (FBFStructuralProductPrecursor& Precursor : Swapped.Products)
	{
		if (Precursor.Role == Column)
		{
			Precursor.ProductId = ProductId(12);
			Precursor.DefaultVariant = VariantId(12);
		}
	}
	Role->SetAssembly(Swapped);
	RunKeyPlans(/*bFrames=*/true, /*bWalls=*/true);

	// As if the project had just been read from a file saved before the swap was worked out: the
	// plans hold the earlier instances and the override.
	for (int32 Level = 0; Level < 3; ++Level)
	{
		PlanOf(Level)->Instances = Saved[static_cast<std::size_t>(Level)];
	}
	Products->MarkProjectJustLoaded();
	Products->Run(Project);
	RunAllPipelineTasks();
	EXPECT_FALSE(PlanOf(0)->Instances.Contains(OverriddenId)) << "the column has another id";
	const std::vector<FRecordedMessageDialog> Shown = Dialogs.GetDialogs();
	ASSERT_EQ(Shown.size(), 1u);
	EXPECT_EQ(Shown[0].Title, "Lost Overrides");
	const std::string Ending = "Lost overrides: 1\n Lost roles: Column,";
	EXPECT_TRUE(Shown[0].Message.ends_with(Ending)) << Shown[0].Message;
	EXPECT_EQ(Products->Data.LostOverrides.Num(), 0);

	Products->Run(Project);
	RunAllPipelineTasks();
	EXPECT_EQ(Dialogs.GetDialogs().size(), 1u) << "once per load";
}

TEST_F(StructuralCorridorEndToEnd, TheSameIdsPoolsAndOrderInSequenceAndInEveryProcess)
{
	RunStructure();
	const std::vector<std::vector<FGuid>> Parallel = PlanIds();
	// A digest of every level's ids in order, as the first process that ran this test printed it.
	uint32 Digest = 2166136261u;
	for (const std::vector<FGuid>& Level : Parallel)
	{
		for (const FGuid& Id : Level)
		{
			for (const uint32 Word : {Id.A, Id.B, Id.C, Id.D})
			{
				Digest = (Digest ^ Word) * 16777619u;
			}
		}
	}
	EXPECT_EQ(Digest, 634360873u) << "every process gives the same ids in the same order";

	for (UBFLevelData* Level : Levels)
	{
		Level->CalculatedStructuralPlan = nullptr;
	}
	SetRunInSequence(true);
	RunStructure();
	SetRunInSequence(false);
	EXPECT_EQ(PlanIds(), Parallel);
}

// An unchanged building analysed again keeps every level's instances, the toppings among them, in
// their order: a peer sees no rewrite.
TEST_F(StructuralCorridorEndToEnd, AnotherRunOfTheUnchangedBuildingKeepsEveryLevelsOrder)
{
	AddDecks();
	auto Products = RunStructure();
	const std::vector<std::vector<FGuid>> First = PlanIds();
	ASSERT_FALSE(First[0].empty());
	for (int32 Run = 0; Run < 4; ++Run)
	{
		Products->Run(Project);
		RunAllPipelineTasks();
		ASSERT_EQ(PlanIds(), First) << "run " << Run + 2;
	}
}

// With the pipelines on the game thread the products run starts while the frames results are
// published, and still finishes.
TEST_F(StructuralCorridorEndToEnd, PipelinesOnTheGameThreadFinishTheProductsRun)
{
	SetPipelinesOnGameThread(true);
	RunStructure();
	SetPipelinesOnGameThread(false);
	const std::vector<std::vector<FGuid>> Ids = PlanIds();
	EXPECT_FALSE(Ids[0].empty());
	EXPECT_FALSE(Ids[2].empty());
}

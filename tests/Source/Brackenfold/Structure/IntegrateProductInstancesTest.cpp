// Publishing a products run: the lost-override dialog once after a load, each level's calculated
// structural plan replaced by its merged pool, one shared-document change per added, changed or
// removed instance, the building's time of the last change; nothing when the levels are no longer
// those of the run or the building is stashed.
#include "ProductsDataFigures.h"

#include "Platform/Core/Time/DateTime.h"
#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingMessageDialogHandler.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFIntegrateProductInstancesStage.h"
#include "tests/Source/Brackenfold/Data/BuildingStackFixture.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <optional>

using namespace StructureTest;

namespace
{
	// Compared character for character with the dialog's message. The text ends in a newline, and
	// each case's ending follows it directly.
	const std::string LostOverridesText = "Loading this file resulted in the loss of a number of product overrides.\n"
										  "This can occur either due to a bug or a change in our software between versions.\n"
										  "Report to a developer, but you should be able to run the gravity solver to get back sizing.\n";

	// Number serves as both precursor index and instance id, so a test can name an instance by one
	// small number and two numbers give two descriptions.
	FBFProductInstance Made(uint32 Number, EBFStructuralRole Role, double X = 0.0)
	{
		FBFProductInstance Instance = Described(700, 1, Role, static_cast<int32>(Number));
		Instance.InstanceId = Id(Number);
		Instance.PhysicalPositions = {FVector(X, 0, 0)};
		return Instance;
	}

	class IntegrateProductInstances : public BuildingStackFixture
	{
	protected:
		// Levels belongs to the base fixture, which is built first, so its size can be used for
		// Data here. The level ids are then copied in building order, because the stage aborts
		// when they don't match the building.
		IntegrateProductInstances()
			: Data(MakeProductsData(static_cast<int32>(Levels.size())))
		{
			FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
			Working.LevelIds.clear();
			for (UBFLevelData* Level : Levels)
			{
				Working.LevelIds.push_back(Level->GetObjectId());
			}
			// Gives every level an empty update, so Update can index any level without a further
			// check.
			Working.LevelProductUpdates.resize(Levels.size());
		}

		FBFLevelProductUpdate& Update(int32 Level) { return Data->GetWorkingData()->LevelProductUpdates[static_cast<std::size_t>(Level)]; }

		// The level's plan, made when missing, holding the instances.
		UBFCalculatedStructuralPlan& PlanHolding(int32 Level, std::initializer_list<FBFProductInstance> Instances)
		{
			UBFLevelData* LevelData = Levels[static_cast<std::size_t>(Level)];
			if (LevelData->CalculatedStructuralPlan == nullptr)
			{
				// The plan is owned by its level and registered with the project, as the test
				// expects of a plan the stage makes itself.
				LevelData->CalculatedStructuralPlan = NewObject<UBFCalculatedStructuralPlan>(LevelData);
				Project->RegisterCreatedObject(LevelData->CalculatedStructuralPlan);
			}
			for (const FBFProductInstance& Instance : Instances)
			{
				LevelData->CalculatedStructuralPlan->Instances.Add(Instance);
			}
			return *LevelData->CalculatedStructuralPlan;
		}

		// True means only that the stage did not abort. A stashed building also gives true,
		// although nothing was published.
		bool Run()
		{
			FBFIntegrateProductInstancesStage Stage(Data.get());
			Stage.Execute(Building);
			return !Stage.bAborted;
		}

		// Per queued change, its last key when it names a product instance ("" otherwise).
		std::vector<std::string> QueuedInstanceKeys()
		{
			std::vector<std::string> Keys;
			// Taking the changes also empties the queue, so tests call it before the run to drop
			// what their setup queued.
			for (const FBFCrdtChangePath& Path : Owner->TakeOutgoingChanges())
			{
				const std::size_t Count = Path.Segments.size();
				// An instance path ends in "productInstances" followed by the instance id. The
				// length is tested first, since Count - 2 would wrap around on a shorter path.
				const bool bInstance = Count >= 2 && Path.Segments[Count - 2].Key == std::optional<std::string>("productInstances");
				Keys.push_back(bInstance ? *Path.Segments[Count - 1].Key : "");
			}
			return Keys;
		}

		std::unique_ptr<FBFStructuralProductsPipelineData> Data;
		FRecordingMessageDialogHandler Dialogs;
		// Declared after Dialogs, which it refers to, so it is destroyed first and the handler
		// outlives its registration.
		TScopedDesktopService<IMessageDialogHandler> DialogsScope{Dialogs};
		FBFRecordedReports Reports;
	};
}

TEST_F(IntegrateProductInstances, LostOverridesAreCountedAndTheirRolesListedOnce)
{
	// The dialog appears only with HideWarningMessageDialogs switched off. The next test runs
	// without this line and sees no dialog.
	FBFScopedFeatureFlags Flags("-disablefeatures=HideWarningMessageDialogs");
	struct FCase
	{
		std::vector<uint32> Lost;
		std::string Ending;
	};
	// Each role in the message is followed by a comma, the last one included. Ids 1 and 3 are both
	// columns, so losing both still lists Column once.
	const std::vector<FCase> Cases = {
		{{1, 2}, " Lost overrides: 2\n Lost roles: Column,PrimaryBeam,"},
		{{1, 2, 3, 9}, " Lost overrides: 4\n Lost roles: Column,PrimaryBeam,"}, // each role once
		{{9}, " Lost overrides: 1\n Lost roles: "}, // on no level: counted, no role
	};
	for (const FCase& Case : Cases)
	{
		// The roles are read from the plans before the run replaces them.
		PlanHolding(1, {Made(1, EBFStructuralRole::Column), Made(2, PrimaryBeam), Made(3, EBFStructuralRole::Column)});
		for (const uint32 Number : Case.Lost)
		{
			Data->LostOverrides.Add(Id(Number));
		}
		// The handler keeps the dialogs of earlier cases, so the check is for one more than
		// before.
		const std::size_t Before = Dialogs.GetDialogs().size();
		ASSERT_TRUE(Run());
		const std::vector<FRecordedMessageDialog> Shown = Dialogs.GetDialogs();
		ASSERT_EQ(Shown.size(), Before + 1);
		EXPECT_EQ(Shown.back().Title, "Lost Overrides");
		EXPECT_EQ(Shown.back().Message, LostOverridesText + Case.Ending);
		EXPECT_EQ(Data->LostOverrides.Num(), 0);
	}
}

TEST_F(IntegrateProductInstances, HiddenWarningsShowNoDialogButForgetTheLostOverrides)
{
	Data->LostOverrides.Add(Id(1));
	ASSERT_TRUE(Run());
	EXPECT_TRUE(Dialogs.GetDialogs().empty());
	EXPECT_EQ(Data->LostOverrides.Num(), 0);
}

TEST_F(IntegrateProductInstances, EachLevelGetsItsPoolAndEachChangeOneDocumentPath)
{
	PlanHolding(0, {Made(1, EBFStructuralRole::Column)});
	ASSERT_EQ(Levels[2]->CalculatedStructuralPlan, nullptr);
	// Drops the changes queued while the plan was set up, so that only those of the run are
	// compared.
	Owner->TakeOutgoingChanges();
	// An old time that the run must replace when something changed and must keep when nothing did.
	Building->ProductInstancesLastUpdatedAt = 17;
	// Level 0 unchanged, level 2 without a plan yet, level 3 with its removal.
	Update(0).Instances.Add(Made(1, EBFStructuralRole::Column));
	Update(2).Instances.Add(Made(5, PrimaryBeam));
	Update(2).Instances.Add(Made(6, PrimaryBeam));
	// The reverse of the order in the pool. The queued paths must follow this list, 6 before 5,
	// while the plan keeps 5 before 6.
	Update(2).ChangedInstanceIds = {Id(6), Id(5)};
	Update(2).InstancesWithNewConnections.Add(Id(6));
	// Id 8 is listed as changed but is in no pool, which is how a removal looks to the stage.
	Update(3).ChangedInstanceIds = {Id(8)};
	Data->GetWorkingData()->FrameLevelData[2].FaceLineTrimPoints = {{FVector2D(1, 2), FVector2D(3, 4)}};
	// Read before the run and cut to whole seconds, so it is a lower bound for the time the stage
	// writes.
	const int32 Now = static_cast<int32>(FDateTime::UtcNow().ToUnixTimestamp());
	Reports.Take();
	ASSERT_TRUE(Run());
	EXPECT_EQ(Reports.Take(), std::vector<std::string>{}) << "the change paths of a building that is not stashed report nothing";

	EXPECT_EQ(Levels[0]->CalculatedStructuralPlan->Instances.GetOrderedStructIds(), std::vector<FGuid>{Id(1)});
	UBFCalculatedStructuralPlan* Created = Levels[2]->CalculatedStructuralPlan;
	ASSERT_NE(Created, nullptr);
	EXPECT_EQ(Created->GetOuter(), Levels[2]);
	EXPECT_EQ(Project->FindObjectByGuid(Created->GetObjectId()), Created) << "registered with the project";
	EXPECT_EQ(Created->Instances.GetOrderedStructIds(), (std::vector<FGuid>{Id(5), Id(6)}));
	EXPECT_EQ(Created->FaceLineTrimPoints, Data->GetWorkingData()->FrameLevelData[2].FaceLineTrimPoints);
	EXPECT_TRUE(Created->InstancesWithNewConnections.Contains(Id(6)));
	// A level whose merged pool is empty still gets a plan.
	ASSERT_NE(Levels[3]->CalculatedStructuralPlan, nullptr);

	// Two levels changed: each queues its instances, then the building, whose path the second level
	// finds already waiting.
	EXPECT_EQ(QueuedInstanceKeys(), (std::vector<std::string>{Id(6).ToString(), Id(5).ToString(), "", Id(8).ToString()}));
	EXPECT_GE(Building->ProductInstancesLastUpdatedAt, Now);
	// The five seconds leave room for a slow run.
	EXPECT_LE(Building->ProductInstancesLastUpdatedAt, Now + 5);

	// Nothing changed: the plans are replaced all the same, nothing is queued, the time stays.
	Building->ProductInstancesLastUpdatedAt = 17;
	for (int32 Level = 0; Level < 4; ++Level)
	{
		Update(Level).ChangedInstanceIds.clear();
	}
	// Added without listing its id as changed: the plan must take it over, yet no path may be
	// queued, because queueing follows ChangedInstanceIds alone.
	Update(0).Instances.Add(Made(2, PrimaryBeam));
	ASSERT_TRUE(Run());
	EXPECT_TRUE(Levels[0]->CalculatedStructuralPlan->Instances.Contains(Id(2)));
	EXPECT_TRUE(QueuedInstanceKeys().empty());
	EXPECT_EQ(Building->ProductInstancesLastUpdatedAt, 17);
}

TEST_F(IntegrateProductInstances, LevelsReplacedOrReorderedSinceTheRunBeganAbortIt)
{
	Data->LostOverrides.Add(Id(1));
	Update(0).Instances.Add(Made(1, EBFStructuralRole::Column));
	Update(0).ChangedInstanceIds = {Id(1)};
	Owner->TakeOutgoingChanges();
	std::vector<FGuid>& LevelIds = Data->GetWorkingData()->LevelIds;
	// The same ids in another order, so the stage has to compare them position by position;
	// comparing them as a set would let this pass.
	std::swap(LevelIds[0], LevelIds[1]);
	EXPECT_FALSE(Run());
	EXPECT_EQ(Levels[0]->CalculatedStructuralPlan, nullptr) << "nothing is written into another level's plan";
	EXPECT_TRUE(QueuedInstanceKeys().empty());
	EXPECT_EQ(Data->LostOverrides.Num(), 0) << "the report comes first";

	// Puts the order right again, so that the missing entry in FrameLevelData is the only mismatch
	// left.
	std::swap(LevelIds[0], LevelIds[1]);
	Data->GetWorkingData()->FrameLevelData.pop_back();
	EXPECT_FALSE(Run()) << "a level count that changed";
}

TEST_F(IntegrateProductInstances, AStashedBuildingIsLeftAlone)
{
	Data->LostOverrides.Add(Id(1));
	Update(0).ChangedInstanceIds = {Id(1)};
	Building->Stash();
	ASSERT_TRUE(Building->IsStashed());
	// Taken after stashing, so changes the stashing itself may queue are not blamed on the run.
	Owner->TakeOutgoingChanges();
	EXPECT_TRUE(Run());
	// Still there, unlike after an aborted run: a stashed building is turned away before the lost
	// overrides are reported and cleared.
	EXPECT_EQ(Data->LostOverrides.Num(), 1);
	EXPECT_TRUE(Building->IsStashed());
	EXPECT_TRUE(QueuedInstanceKeys().empty());
}

/*
 * Runs the takedown stages over hand-made levels and checks which update comes out and where it
 * ends up. When the links stage finds an error it aborts, and the queue holds an update with a
 * message and no links. Otherwise the later stages fill Data.Update, and the queue stays empty
 * until the publish stage runs. The stages share the pipeline data and the queue of
 * FTakedownStages, so that fixture has to exist before a stage executes. The last test adds a
 * project and a building, since publishing also depends on errors recorded for the building.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFPublishTakedownGraphStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFStructuralElementLinksStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownGraphUpdateStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownLinksStage.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"
#include "tests/Source/Brackenfold/Gravity/TakedownStagesFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
// Gathers the ids at both ends of the links. The set drops repeats, so it tells which elements
// take part and not how many links there are.
std::set<FGuid> IdsOf(const FBFLocalhubStructuralGraphLinks& Links)
{
	std::set<FGuid> Ids;
	for (const auto& Link : Links)
	{
		Ids.insert(Link->PieceA->Id);
		Ids.insert(Link->PieceB->Id);
	}
	return Ids;
}
}

TEST(TakedownStages, ABeamOnOneColumnFailsWithOneUpdate)
{
	// The role is written with its enum name because the variable hides the enumerator Column,
	// even within its own initializer.
	const FBFProductInstance Column = MakeInstance(EBFStructuralRole::Column, {FVector2D(0, 0)});
	// The beam runs from X = 0 to 1000 and only its start lies on the column, so the links stage
	// ends the run.
	const FBFProductInstance Beam = MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(1000, 0)}, 300);
	FTakedownStages Stages({{Column, Beam}});

	EXPECT_FALSE(Stages.Run());

	EXPECT_EQ(Stages.ErrorCodes(), (std::vector<int32>{16}));
	const std::vector<FBFPipelineError> Errors = AllErrors(Stages.Data.Report.Errors);
	ASSERT_EQ(Errors[0].RelatedInstances.size(), 1u);
	EXPECT_EQ(Errors[0].RelatedInstances[0].InstanceId, Beam.InstanceId);
	// Run returns before the later stages, so the data holds no update; the one that reports the
	// failure is already in the queue.
	EXPECT_EQ(Stages.Data.Update, nullptr);
	const FBFLocalhubUpdateQueue::FGravityUpdateSet Updates = Stages.Queue->TakeGravityTakeDownGraphUpdates();
	// With an empty set the loop below would check nothing and pass.
	ASSERT_EQ(Updates.Num(), 1);
	for (const FBFLocalhubUpdateQueue::FGravityUpdate& Update : Updates)
	{
		EXPECT_EQ(Update->BuildingId, FGuid(9, 9, 9, 9));
		EXPECT_EQ(Update->ProductInstancesLastUpdatedAt, 42);
		EXPECT_TRUE(Update->Links.empty());
		ASSERT_EQ(Update->Messages.size(), 1u);
		EXPECT_EQ(Update->Messages[0]->Level, EBFGravityTakeDownMessageLevel::Error);
		EXPECT_EQ(Update->Messages[0]->Code, EBFGravityTakeDownMessageCode::ErrorListError);
		EXPECT_TRUE(Update->Messages[0]->ProductInstanceKeys.empty());
	}
}

TEST(TakedownStages, ABeamOnTwoColumnsGivesAnUpdateWithItsLinks)
{
	const FBFProductInstance Left = MakeInstance(EBFStructuralRole::Column, {FVector2D(0, 0)});
	const FBFProductInstance Right = MakeInstance(EBFStructuralRole::Column, {FVector2D(1000, 0)});
	const FBFProductInstance Beam = MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(1000, 0)}, 300);
	FTakedownStages Stages({{Left, Right, Beam}});
	ASSERT_TRUE(Stages.Data.Report.Errors.Errors.IsEmpty());

	// The stages are executed one by one, since the tributary piece has to be added once the links
	// stage has made the nodes and before the later stages run. Run() leaves no gap for that.
	FBFTakedownLinksStage Links(&Stages.Data);
	Links.Execute(nullptr);
	ASSERT_FALSE(Links.bAborted);
	FTributaryPiece Piece;
	Piece.Rings = {{FVector(-100, -100, 0), FVector(100, -100, 0), FVector(100, 100, 0), FVector(-100, 100, 0)}};
	Piece.ItemId = Left.InstanceId;
	Stages.Data.Nexus.NodesByInstanceId[0].FindChecked(Left.InstanceId)->TributaryPieces.push_back(Piece);
	FBFStructuralElementLinksStage(&Stages.Data).Execute(nullptr);
	FBFTakedownGraphUpdateStage(&Stages.Data).Execute(nullptr);

	EXPECT_TRUE(Stages.ErrorCodes().empty());
	// A successful run keeps its update in the data and queues nothing; that is left to the
	// publish stage.
	EXPECT_TRUE(Stages.Queue->TakeGravityTakeDownGraphUpdates().IsEmpty());
	const std::shared_ptr<FBFLocalhubGravityTakeDownGraphUpdate> Update = Stages.Data.Update;
	ASSERT_NE(Update, nullptr);
	EXPECT_EQ(Update->BuildingId, FGuid(9, 9, 9, 9));
	EXPECT_TRUE(Update->Messages.empty());
	// Two links join the beam to its columns and the third is the area link. The lower bound also
	// makes end() - 1 and back() below valid.
	ASSERT_GE(Update->Links.size(), 3u);
	FBFLocalhubStructuralGraphLinks ElementLinks(Update->Links.begin(), Update->Links.end() - 1);
	// Element links come first and the area link last. Each element link has one interface here,
	// so their number equals that of the graph's links.
	EXPECT_EQ(ElementLinks.size(), static_cast<size_t>(Stages.Data.ElementGraph.Links.Num()));
	EXPECT_EQ(IdsOf(ElementLinks), (std::set<FGuid>{Left.InstanceId, Right.InstanceId, Beam.InstanceId}));
	const FBFLocalhubStructuralGraphLink& AreaLink = *Update->Links.back();
	EXPECT_EQ(AreaLink.PieceA->Id, Left.InstanceId);
	// The piece lies at height 0, but the column's end of the link is its top at 300.
	EXPECT_EQ(AreaLink.PieceA->LinkPoints, (std::vector<FVector>{FVector(0, 0, 300)}));
	EXPECT_EQ(AreaLink.PieceB->Type, EBFStructuralGraphMemberType::SpaceTypeArea);
	EXPECT_EQ(AreaLink.PieceB->TributaryAreaItemId, Left.InstanceId);
}

TEST(TakedownStages, ABuildingWithoutInstancesGetsAnEmptyUpdate)
{
	FTakedownStages Stages(std::vector<std::vector<FBFProductInstance>>(2));

	EXPECT_TRUE(Stages.Run());

	// An empty building is not a failure: the run goes on and gives an update without links, not a
	// null one.
	ASSERT_NE(Stages.Data.Update, nullptr);
	EXPECT_TRUE(Stages.Data.Update->Links.empty());
	EXPECT_TRUE(Stages.Data.Update->Messages.empty());
	// A level without instances still takes up a slot, so level indices keep their meaning.
	EXPECT_EQ(Stages.Data.LevelInstancePools.size(), 2u);
	EXPECT_TRUE(Stages.ErrorCodes().empty());
}

TEST(TakedownStages, ResetForgetsThePreviousRun)
{
	const FBFProductInstance Column = MakeInstance(EBFStructuralRole::Column, {FVector2D(0, 0)});
	const FBFProductInstance Beam = MakeInstance(PrimaryBeam, {FVector2D(0, 0), FVector2D(1000, 0)}, 300);
	FTakedownStages Stages({{Column, Beam}});
	// A beam on one column makes the run fail, which leaves an error and a message for Reset to
	// clear. The check below confirms that there is something to forget.
	Stages.Run();
	ASSERT_TRUE(Stages.Data.Report.bHasMessages);

	Stages.Data.Reset(1);

	EXPECT_EQ(Stages.Data.BuildingId, FGuid());
	EXPECT_EQ(Stages.Data.ProductInstancesLastUpdatedAt, -1);
	EXPECT_TRUE(Stages.Data.LevelInstances.empty());
	EXPECT_TRUE(Stages.Data.LevelInstancePools.empty());
	EXPECT_TRUE(Stages.Data.Nexus.Nodes.empty());
	EXPECT_TRUE(Stages.Data.ElementGraph.Links.IsEmpty());
	EXPECT_FALSE(Stages.Data.Report.bHasMessages);
	EXPECT_TRUE(Stages.Data.Report.Messages.IsEmpty());
	EXPECT_TRUE(Stages.ErrorCodes().empty());
}

TEST(TakedownStages, PublishingIsStoppedByTheBuildingsErrorsButNotByTheGravityRunsOwn)
{
	struct FCase
	{
		const char* Name;
		// The source kind of an error stored for the building before publishing, or nothing.
		// bRaised instead puts a message into the report of this run.
		std::optional<uint8> ErrorKind;
		bool bRaised;
		bool bPublished;
	};
	const std::vector<FCase> Cases = {
		{"no errors", std::nullopt, false, true},
		{"an error of an earlier gravity run", FBFPublishTakedownGraphStage::GravitySourceKind, false, true},
		{"an error of the products run", uint8(1), false, false},
		{"messages of this run", std::nullopt, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A new project for each case has its own error list, so an error committed in one case
		// cannot stop the next.
		UBFProjectData* Project = NewObject<UBFProjectData>();
		Project->AppState = NewObject<UBFAppState>(Project);
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		// The fixture gives the pipeline data the same id, so the stored error and the run concern
		// one building.
		Building->SetObjectId(FGuid(9, 9, 9, 9));
		if (Case.ErrorKind)
		{
			FBFPipelineError Error;
			Error.Code = 15;
			Error.SourceId = Building->GetObjectId();
			Error.SourceKind = *Case.ErrorKind;
			Project->AppState->ErrorList.Commit(Error);
		}
		// This also installs a new queue as the singleton, so the update counted below stems from
		// this case.
		FTakedownStages Stages(std::vector<std::vector<FBFProductInstance>>(1));
		ASSERT_TRUE(Stages.Run());
		if (Case.bRaised)
		{
			// The update was built before this message is raised and holds none itself, so the
			// stage has to consult the report to stop.
			Stages.Data.Report.RaiseErrorListMessage();
		}
		FBFPublishTakedownGraphStage Publish(&Stages.Data);

		Publish.Execute(Building);

		EXPECT_EQ(Publish.bAborted, !Case.bPublished);
		const FBFLocalhubUpdateQueue::FGravityUpdateSet Updates = Stages.Queue->TakeGravityTakeDownGraphUpdates();
		// One update is queued either way. When published it is the very object the run built,
		// without messages; otherwise it is a different one that carries a single message.
		ASSERT_EQ(Updates.Num(), 1);
		for (const FBFLocalhubUpdateQueue::FGravityUpdate& Update : Updates)
		{
			EXPECT_EQ(Update == Stages.Data.Update, Case.bPublished);
			EXPECT_EQ(Update->Messages.size(), Case.bPublished ? 0u : 1u);
		}
	}
}

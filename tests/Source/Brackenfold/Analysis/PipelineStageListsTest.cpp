/*
 * Pins down the stages of the pipeline kinds: their classes, their order, the side they run on and
 * the thread changes a run makes. The expected lists are tables written with BF_STAGE and gathered
 * by Rows; the first test makes a pipeline for each row, runs it twice and compares its stages and
 * recorded visits with the table. The other tests pick single stages by index and look at their
 * fields, so they depend on the order in the tables. Stages are built by the first Run, so a
 * pipeline has to run before its stages are read.
 */
#include "PipelineFixture.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBeginIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFEndIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFGravityInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFPublishTakedownGraphStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFStructuralElementLinksStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownGraphUpdateStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownLinksStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryAreasStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryLoadPiecesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildLoopHierarchyStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildSimplifiedPlanStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildingAreaStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateDeckRegionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectDeckRegionInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFrameInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectSpaceInputsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDetectPlanChangesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDiffSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFExtractEdgeLoopsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindCoincidentNodesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindIntersectionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFHalfEdgeExtractor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateDeckRegionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFPublishFrameResultsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSkipUnchangedFramesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSpaceEdgeLoopUpdater.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFStructuralBayAreasStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFStructuralPrecursorsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFTraceEdgeLoopsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateDeckRegionSeedsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateSpaceSeedsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingEdgeProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFColumnProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFContinuousColumnsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFDeckPanelProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFExtractBuildingStructureStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFIntegrateProductInstancesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelConnectorProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFMergeProductInstancesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFPhysicalPositionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFSwapGroupsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFTouchingInstancesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFUpdateProductRepresentationsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalConnectorProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalOffsetStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFWaitForVariantProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFWallJointsStage.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace
{
	// One expected stage: its exact class and whether it runs off the game thread. The class is
	// kept as a type_index because a type_info cannot be copied and so cannot sit in a vector.
	struct FListedStage
	{
		std::type_index Class;
		bool bOnWorker;
	};

	// Sides for the tables: false is a stage on the game thread, true one on a worker. Reading
	// down a table, there is a hop wherever the letter changes.
	constexpr bool G = false;
	constexpr bool W = true;

// typeid needs the complete class, so a stage named in a table must have its header included
// above.
#define BF_STAGE(Class, Side)                                                                                                              \
	FListedStage { typeid(Class), Side }

	// Used by both the frames and the non-structural walls rows. One game-thread stage, seven
	// worker stages and three game-thread stages change sides twice, hence the 2 hops in both
	// rows.
	const std::vector<FListedStage> FramesList = {
		BF_STAGE(FBFCollectFrameInputsStage, G),
		BF_STAGE(FBFDetectPlanChangesStage, W),
		BF_STAGE(FBFFindCoincidentNodesStage, W),
		BF_STAGE(FBFFindIntersectionsStage, W),
		BF_STAGE(FBFBuildSimplifiedPlanStage, W),
		BF_STAGE(FBFStructuralBayAreasStage, W),
		BF_STAGE(FBFSkipUnchangedFramesStage, W),
		BF_STAGE(FBFStructuralPrecursorsStage, W),
		BF_STAGE(FBFBeginIntegrationStage, G),
		BF_STAGE(FBFPublishFrameResultsStage, G),
		BF_STAGE(FBFEndIntegrationStage, G),
	};

	// One pipeline kind: how to make it, whom it belongs to and what its first run must show. Name
	// only labels a failure.
	struct FListRow
	{
		const char* Name;
		// Makes a new pipeline on each call, so a row starts with one that has no stages yet.
		std::function<std::shared_ptr<FBFPlanAnalysisPipeline>()> Make;
		// Chooses the owner key: the building when true, the first key plan when false.
		bool bOnBuilding;
		std::vector<FListedStage> Stages;
		// Changes of side between neighbouring stages. Entering the first stage does not count, so
		// the building area's single stage gives 0.
		int32 Hops;
	};

	class PipelineStageLists : public FPipelineFixture
	{
	protected:
		// The deck regions row runs on the first key plan, so that plan needs the boundary before
		// any test starts.
		PipelineStageLists() { AddDeckBoundary(KeyPlans[0]); }

		std::vector<FListRow> Rows() const
		{
			// Positions matter beyond this table, because the tests below cast stages by index:
			// moving a stage means changing those indices too. The intersections stage is at index
			// 4 for the deck regions, whose list opens with two game-thread stages, and at 3 for
			// the spaces and the frames. Gravity returns to the game thread in the middle: G G W G
			// W W G changes side four times. The products list holds the building edge stage twice
			// in a row, and the two are told apart by their Mode.
			return {
				{"DeckRegions", [] { return std::make_shared<FBFDeckRegionsPipeline>(); }, false,
					{
						BF_STAGE(FBFCollectDeckRegionInputsStage, G),
						BF_STAGE(FBFUpdateDeckRegionSeedsStage, G),
						BF_STAGE(FBFDetectPlanChangesStage, W),
						BF_STAGE(FBFFindCoincidentNodesStage, W),
						BF_STAGE(FBFFindIntersectionsStage, W),
						BF_STAGE(FBFBuildSimplifiedPlanStage, W),
						BF_STAGE(FBFHalfEdgeExtractor, W),
						BF_STAGE(FBFTraceEdgeLoopsStage, W),
						BF_STAGE(FBFExtractEdgeLoopsStage, W),
						BF_STAGE(FBFBuildLoopHierarchyStage, W),
						BF_STAGE(FBFCollectFacesStage, W),
						BF_STAGE(FBFCalculateDeckRegionsStage, W),
						BF_STAGE(FBFBeginIntegrationStage, G),
						BF_STAGE(FBFIntegrateDeckRegionsStage, G),
						BF_STAGE(FBFEndIntegrationStage, G),
					},
					2},
				{"Spaces", [] { return std::make_shared<FBFSpacesPipeline>(); }, false,
					{
						BF_STAGE(FBFCollectSpaceInputsStage, G),
						BF_STAGE(FBFDetectPlanChangesStage, W),
						BF_STAGE(FBFFindCoincidentNodesStage, W),
						BF_STAGE(FBFFindIntersectionsStage, W),
						BF_STAGE(FBFUpdateSpaceSeedsStage, W),
						BF_STAGE(FBFBuildSimplifiedPlanStage, W),
						BF_STAGE(FBFHalfEdgeExtractor, W),
						BF_STAGE(FBFTraceEdgeLoopsStage, W),
						BF_STAGE(FBFExtractEdgeLoopsStage, W),
						BF_STAGE(FBFBuildLoopHierarchyStage, W),
						BF_STAGE(FBFCollectFacesStage, W),
						BF_STAGE(FBFCalculateSpacesStage, W),
						BF_STAGE(FBFInheritSpaceTypesStage, W),
						BF_STAGE(FBFDiffSpacesStage, W),
						BF_STAGE(FBFBeginIntegrationStage, G),
						BF_STAGE(FBFIntegrateSpacesStage, G),
						BF_STAGE(FBFSpaceEdgeLoopUpdater, G),
						BF_STAGE(FBFEndIntegrationStage, G),
					},
					2},
				{"StructuralFrames", [] { return std::make_shared<FBFStructuralFramesPipeline>(); }, false, FramesList, 2},
				{"NonStructuralWalls", [] { return std::make_shared<FBFNonStructuralWallsPipeline>(); }, false, FramesList, 2},
				{"Gravity", [] { return std::make_shared<FBFGravityPipeline>(); }, true,
					{
						BF_STAGE(FBFGravityInputsStage, G),
						BF_STAGE(FBFTakedownLinksStage, G),
						BF_STAGE(FBFTributaryAreasStage, W),
						BF_STAGE(FBFTributaryLoadPiecesStage, G),
						BF_STAGE(FBFStructuralElementLinksStage, W),
						BF_STAGE(FBFTakedownGraphUpdateStage, W),
						BF_STAGE(FBFPublishTakedownGraphStage, G),
					},
					4},
				{"BuildingArea", [] { return std::make_shared<FBFBuildingAreaPipeline>(); }, true,
					{
						BF_STAGE(FBFBuildingAreaStage, G),
					},
					0},
				{"StructuralProducts", [] { return std::make_shared<FBFStructuralProductsPipeline>(); }, true,
					{
						BF_STAGE(FBFExtractBuildingStructureStage, G),
						BF_STAGE(FBFWaitForVariantProductsStage, W),
						BF_STAGE(FBFColumnProductsStage, W),
						BF_STAGE(FBFBuildingEdgeProductsStage, W),
						BF_STAGE(FBFBuildingEdgeProductsStage, W),
						BF_STAGE(FBFTouchingInstancesStage, W),
						BF_STAGE(FBFLevelConnectorProductsStage, W),
						BF_STAGE(FBFVerticalConnectorProductsStage, W),
						BF_STAGE(FBFSwapGroupsStage, W),
						BF_STAGE(FBFDeckPanelProductsStage, W),
						BF_STAGE(FBFVerticalOffsetStage, W),
						BF_STAGE(FBFPhysicalPositionsStage, W),
						BF_STAGE(FBFContinuousColumnsStage, W),
						BF_STAGE(FBFWallJointsStage, W),
						BF_STAGE(FBFMergeProductInstancesStage, W),
						BF_STAGE(FBFBeginIntegrationStage, G),
						BF_STAGE(FBFIntegrateProductInstancesStage, G),
						BF_STAGE(FBFUpdateProductRepresentationsStage, G),
						BF_STAGE(FBFEndIntegrationStage, G),
					},
					2},
			};
		}
	};

	TEST_F(PipelineStageLists, EachKindBuildsItsListOnceAndHopsOncePerChangeOfSide)
	{
		// The products run on what the frames of every level's key plan published.
		for (UBFKeyPlanData* Plan : KeyPlans)
		{
			// Only what these runs publish is needed, so the pipelines are not kept here; their
			// manager made them and can be asked again.
			FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(Plan, /*bPrune=*/false)->Run(Project);
		}
		RunAllPipelineTasks();
		// Starts after the frames runs have drained, so their visits are not recorded.
		FStageTrace Trace;
		for (const FListRow& Row : Rows())
		{
			SCOPED_TRACE(Row.Name);
			const std::shared_ptr<FBFPlanAnalysisPipeline> Pipeline = Row.Make();
			// The pipeline was made directly and not by a manager, so its key is set by hand
			// before Run.
			Pipeline->OwnerKey = Row.bOnBuilding ? FBFDataObjectKey(Building) : FBFDataObjectKey(KeyPlans[0]);
			ASSERT_TRUE(Pipeline->Run(Project));
			RunAllPipelineTasks();
			// Stops the test on a mismatch, because the loop below uses one index for both lists.
			ASSERT_EQ(Pipeline->Stages.size(), Row.Stages.size());
			for (std::size_t Index = 0; Index < Row.Stages.size(); ++Index)
			{
				const FBFPipelineStage& Stage = *Pipeline->Stages[Index];
				// typeid on a reference gives the class of the object itself, so a class derived
				// from the listed one would not pass.
				EXPECT_EQ(std::type_index(typeid(Stage)), Row.Stages[Index].Class) << "stage " << Index + 1;
				EXPECT_EQ(Stage.RunsOffGameThread(), Row.Stages[Index].bOnWorker) << "stage " << Index + 1;
				// The stages are linked in list order and the last link is null: of the 15 deck
				// regions stages, the one at index 14 has no Next.
				EXPECT_EQ(Stage.Next, Index + 1 < Row.Stages.size() ? Pipeline->Stages[Index + 1].get() : nullptr);
			}
			// The key plan's own pipelines may run too, when a published result reaches its subscriptions.
			std::vector<FStageVisit> Visits = Trace.Take();
			// Visits are matched by the address of their stage. Those of other pipelines have to
			// go before the size and the hops are compared, or they would be counted in this row.
			std::erase_if(Visits, [&](const FStageVisit& Visit) {
				return std::none_of(
					Pipeline->Stages.begin(), Pipeline->Stages.end(), [&](const auto& Stage) { return Stage.get() == Visit.Stage; });
			});
			EXPECT_EQ(Visits.size(), Row.Stages.size()) << "a first run goes through every stage";
			EXPECT_EQ(FStageTrace::CountHops(Visits), Row.Hops);
			EXPECT_FALSE(Pipeline->IsRunning());

			// Remembers the first stage by address. The pipeline still owns it, so a list rebuilt
			// by the second run would show a different object in front.
			const FBFPipelineStage* First = Pipeline->Stages.front().get();
			ASSERT_TRUE(Pipeline->Run(Project));
			RunAllPipelineTasks();
			EXPECT_EQ(Pipeline->Stages.front().get(), First) << "later runs reuse the stages";
			// Empties the trace for the next row. This row's stages are freed with their pipeline,
			// and a later stage may get the same address, so a visit left over could pass the
			// filter as one of the next row's.
			Trace.Take();
		}
	}

	TEST_F(PipelineStageLists, FramesAndWallsDifferOnlyInTheirMaskAndWhetherCrossingsAreErrors)
	{
		struct FCase
		{
			// The walls pipeline derives from the frames one, so one pointer type holds both. Both
			// build the same list, and the fields compared below are what tells them apart.
			std::shared_ptr<FBFStructuralFramesPipeline> Pipeline;
			uint64 Mask;
			bool bStructural;
		};
		// Each mask is a single bit, bit 19 for the frames and bit 20 for the walls, so the two
		// have no attribute bit in common.
		const FCase Cases[] = {{std::make_shared<FBFStructuralFramesPipeline>(), 0x80000, true},
			{std::make_shared<FBFNonStructuralWallsPipeline>(), 0x100000, false}};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.bStructural ? "frames" : "walls");
			Case.Pipeline->OwnerKey = FBFDataObjectKey(KeyPlans[0]);
			ASSERT_TRUE(Case.Pipeline->Run(Project));
			RunAllPipelineTasks();
			EXPECT_EQ(Case.Pipeline->InputAttributeMask, Case.Mask);
			EXPECT_EQ(Case.Pipeline->IsStructural(), Case.bStructural);
			// The pipeline passes its mask on to the collecting stage at index 0. Both places are
			// compared, since a change to only one of them would make the stage collect with the
			// wrong mask.
			EXPECT_EQ(static_cast<const FBFCollectFrameInputsStage&>(*Case.Pipeline->Stages[0]).InputMask, Case.Mask);
			// Index 3 is the intersections stage of FramesList. The cast is not checked at run
			// time and relies on the order that the list test compares.
			EXPECT_EQ(static_cast<const FBFFindIntersectionsStage&>(*Case.Pipeline->Stages[3]).bReportErrors, Case.bStructural);
			// Compares addresses: the runner must be given this pipeline's own list, not an equal
			// one from elsewhere.
			EXPECT_EQ(Case.Pipeline->ErrorList, &Case.Pipeline->Data.ErrorList);
		}
	}

	TEST_F(PipelineStageLists, StagesCarryTheirFieldsAndTheKindsTheirErrorLists)
	{
		const auto Deck = std::make_shared<FBFDeckRegionsPipeline>();
		const auto Spaces = std::make_shared<FBFSpacesPipeline>();
		const auto Gravity = std::make_shared<FBFGravityPipeline>();
		const auto Area = std::make_shared<FBFBuildingAreaPipeline>();
		const auto Products = std::make_shared<FBFStructuralProductsPipeline>();
		// Two pipelines belong to the key plan and three to the building, the same split as
		// bOnBuilding in the rows.
		Deck->OwnerKey = Spaces->OwnerKey = FBFDataObjectKey(KeyPlans[0]);
		Gravity->OwnerKey = Area->OwnerKey = Products->OwnerKey = FBFDataObjectKey(Building);
		// The element type is written out because five pointers to different classes give the
		// compiler no common type to deduce.
		for (FBFPlanAnalysisPipeline* Pipeline :
			std::initializer_list<FBFPlanAnalysisPipeline*>{Deck.get(), Spaces.get(), Gravity.get(), Area.get(), Products.get()})
		{
			// All five are started before anything is drained, so their runs may overlap. What is
			// read afterwards are fields of each pipeline and its own stages.
			ASSERT_TRUE(Pipeline->Run(Project));
		}
		// Has to come before the reads below: a worker stage still running could be writing to the
		// same fields.
		RunAllPipelineTasks();

		// Crossings count as errors for the structural frames only; the deck regions and the
		// spaces find them without reporting, as the walls do.
		EXPECT_FALSE(static_cast<const FBFFindIntersectionsStage&>(*Deck->Stages[4]).bReportErrors);
		EXPECT_FALSE(static_cast<const FBFFindIntersectionsStage&>(*Spaces->Stages[3]).bReportErrors);
		// The same class stands at index 3 and 4, so the class alone cannot show that the two came
		// in the right order. Mode does: 0 first, then 1.
		EXPECT_EQ(static_cast<const FBFBuildingEdgeProductsStage&>(*Products->Stages[3]).Mode, 0);
		EXPECT_EQ(static_cast<const FBFBuildingEdgeProductsStage&>(*Products->Stages[4]).Mode, 1);
		// The wait stage keeps its start time and hang flag as fields, and stages are reused by
		// later runs. After a finished run both must be clear, or the next wait would begin with
		// old values.
		const auto& Wait = static_cast<const FBFWaitForVariantProductsStage&>(*Products->Stages[1]);
		EXPECT_FALSE(Wait.WaitStart.has_value());
		EXPECT_FALSE(Wait.bHangReported);
		// The first and the last integration stage, at index 15 and 18, must point to the same
		// context object, the one in the pipeline. With two objects, the end would not close what
		// the beginning opened.
		EXPECT_EQ(static_cast<const FBFBeginIntegrationStage&>(*Products->Stages[15]).IntegrationContext, &Products->IntegrationContext);
		EXPECT_EQ(static_cast<const FBFEndIntegrationStage&>(*Products->Stages[18]).IntegrationContext, &Products->IntegrationContext);
		// The seed stage works on the pipeline's data through a pointer. That data holds the
		// notice queue and the frozen flag, so a copy would never see a posted notice.
		EXPECT_EQ(static_cast<const FBFUpdateSpaceSeedsStage&>(*Spaces->Stages[4]).Data, &Spaces->Data);

		// The deck regions and the building area have no error list. Null is the expected value
		// for them, and code that reads ErrorList has to allow for it.
		EXPECT_EQ(Deck->ErrorList, nullptr);
		EXPECT_EQ(Spaces->ErrorList, &Spaces->Data.ErrorList);
		EXPECT_EQ(Area->ErrorList, nullptr);
		// Gravity's list sits inside its report, while the spaces and the products hold theirs
		// directly in their data. The pointer on the base class hides this difference from the
		// runner.
		EXPECT_EQ(Gravity->ErrorList, &Gravity->Data.Report.Errors);
		EXPECT_EQ(Products->ErrorList, &Products->Data.Errors);
	}
}

/*
 * Drives one whole run of the spaces pipeline from a user action and checks its order from the
 * outside. A hook on every pipeline stage records the visits of this one pipeline, and at the two
 * stages that integrate spaces it defers a marker to the end of the event context open at that
 * moment. The markers and the count taken at the ending stage then show that both stages shared
 * one context and that nothing was delivered before that stage.
 */
#include "PipelineFixture.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFEndIntegrationStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSpaceEdgeLoopUpdater.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

#include <string>
#include <vector>

namespace
{
	class SpacesRunEndToEnd : public FPipelineFixture
	{
	};

	// Three space polylines of a key plan change in one action: the spaces pipeline runs once, all
	// 18 stages with one hop to the workers and one back, and what its integration stages defer is
	// delivered together when the run's integration context ends.
	TEST_F(SpacesRunEndToEnd, ThreeChangedSpacePolylinesInOneActionGiveOneRunWithOneIntegration)
	{
		std::vector<UBFPolyLineData*> Polylines;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			UBFPolyLineData* Polyline =
				UBFPolyLineData::CreatePolyLine(KeyPlans[0], UBFSpatialPolylineRole::StaticClass(), true, Square(100.0 * Index, 0, 90));
			// Without this attribute the polylines would not count as input of the spaces
			// pipeline, and the rest of the test would say nothing.
			ASSERT_NE(static_cast<uint64>(Polyline->GetAttributes()) & static_cast<uint64>(EBFPolylineAttributes::SpacePipelineInput), 0u);
			KeyPlans[0]->KeyplanItems.Add(Polyline);
			Polylines.push_back(Polyline);
		}
		// Adding them ran the key plan's pipelines already.
		RunAllPipelineTasks();
		const auto Spaces = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlans[0], /*bPrune=*/false);

		std::vector<const FBFEventContext*> Contexts;
		std::vector<std::string> Arrivals;
		std::vector<std::size_t> ArrivedBeforeTheEnd;
		const int32 Owners[2] = {};
		std::vector<FStageVisit> Visits;
		FBFPipelineStage::SetRunHook([&](const FBFPipelineStage& Stage, bool bEnteredByHop) {
			// The hook sees the stages of other pipelines too, so these are left out of the
			// counts.
			if (Stage.Pipeline.lock() != Spaces)
			{
				return;
			}
			Visits.push_back({&Stage, typeid(Stage), IsInGameThread(), bEnteredByHop, {}});
			const bool bSpaces = typeid(Stage) == typeid(FBFIntegrateSpacesStage);
			if (bSpaces || typeid(Stage) == typeid(FBFSpaceEdgeLoopUpdater))
			{
				FBFEventContext* Context = FBFEventContext::GetThreadContext();
				Contexts.push_back(Context);
				const std::string What = bSpaces ? "spaces written" : "spaces refreshed";
				// Each stage defers under its own address, so the two markers have different
				// owners and can't be taken for one and the same.
				Context->DeferToEnd(&Owners[bSpaces ? 0 : 1], 0, [&Arrivals, What] { Arrivals.push_back(What); });
			}
			else if (typeid(Stage) == typeid(FBFEndIntegrationStage))
			{
				ArrivedBeforeTheEnd.push_back(Arrivals.size());
			}
		});
		{
			// The inner scope matters: the queued pipelines start only when this context is
			// destroyed at its closing brace.
			FBFEventContext Edit("Moving space outlines");
			for (UBFPolyLineData* Polyline : Polylines)
			{
				KeyPlans[0]->QueuePipelinesForChangedData(Polyline, 0, /*bForce=*/false);
			}
			EXPECT_FALSE(Spaces->IsRunning()) << "deferred to the end of the action";
		}
		EXPECT_TRUE(Spaces->IsRunning());
		RunAllPipelineTasks();
		// The hook captures locals by reference, so it is cleared before the first check below
		// that could leave the test early.
		FBFPipelineStage::SetRunHook({});

		ASSERT_EQ(Visits.size(), 18u) << "one run through the whole list";
		EXPECT_EQ(FStageTrace::CountHops(Visits), 2);
		ASSERT_EQ(Contexts.size(), 2u);
		EXPECT_EQ(Contexts[0], Contexts[1]) << "one integration context";
		// A single entry means the ending stage was entered once, and its value 0 that no marker
		// had arrived by then.
		EXPECT_EQ(ArrivedBeforeTheEnd, (std::vector<std::size_t>{0}));
		EXPECT_EQ(Arrivals, (std::vector<std::string>{"spaces written", "spaces refreshed"}));
		EXPECT_EQ(Spaces->IntegrationContext, nullptr);
		EXPECT_EQ(FBFEventContext::GetThreadContext(), nullptr);
		EXPECT_FALSE(Spaces->IsRunning());
	}
}

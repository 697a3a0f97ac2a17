#include "PipelineFixture.h"

#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateDeckRegionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFPublishFrameResultsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFIntegrateProductInstancesStage.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace
{
	class AbortedIntegration : public FPipelineFixture
	{
	};

	// A run whose owner goes while its integration stages write: the next game-thread stage aborts
	// the run. The integration context must not stay open behind it: it would remain the game
	// thread's current context and hold back the deferred work of every later edit.
	TEST_F(AbortedIntegration, AnAbortedRunFinishesItsIntegrationContextInEveryKindThatHasOne)
	{
		struct FCase
		{
			const char* Name;
			std::function<std::shared_ptr<FBFIntegratingPipeline>()> Make;
			std::type_index WritingStage;
			bool bOnBuilding;
		};
		const FCase Cases[] = {
			{"deck regions", [] { return std::make_shared<FBFDeckRegionsPipeline>(); }, typeid(FBFIntegrateDeckRegionsStage), false},
			{"spaces", [] { return std::make_shared<FBFSpacesPipeline>(); }, typeid(FBFIntegrateSpacesStage), false},
			{"structural frames", [] { return std::make_shared<FBFStructuralFramesPipeline>(); }, typeid(FBFPublishFrameResultsStage),
				false},
			{"structural products", [] { return std::make_shared<FBFStructuralProductsPipeline>(); },
				typeid(FBFIntegrateProductInstancesStage), true},
		};
		AddDeckBoundary(KeyPlans[0]);
		// The products run on what the frames of every level's key plan published.
		for (UBFKeyPlanData* Plan : KeyPlans)
		{
			FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(Plan, /*bPrune=*/false)->Run(Project);
		}
		RunAllPipelineTasks();
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			UBFBaseDataObject* Owner = Case.bOnBuilding ? static_cast<UBFBaseDataObject*>(Building) : KeyPlans[0];
			const std::shared_ptr<FBFIntegratingPipeline> Pipeline = Case.Make();
			Pipeline->OwnerKey = FBFDataObjectKey(Owner);
			std::string ContextName;
			bool bDeferredRan = false;
			const int32 Marker = 0;
			FBFPipelineStage::SetRunHook([&](const FBFPipelineStage& Stage, bool) {
				if (std::type_index(typeid(Stage)) != Case.WritingStage)
				{
					return;
				}
				// What the writing stage defers waits for the end of the integration.
				FBFEventContext* Context = FBFEventContext::GetThreadContext();
				ASSERT_NE(Context, nullptr);
				ContextName = Context->GetName();
				Context->DeferToEnd(&Marker, 0, [&] { bDeferredRan = true; });
				Owner->MarkAsGarbage();
			});
			ASSERT_TRUE(Pipeline->Run(Project));
			RunAllPipelineTasks();
			FBFPipelineStage::SetRunHook({});
			Owner->ClearGarbage();

			EXPECT_EQ(ContextName, BFPipelineUtils::IntegrationContextName);
			EXPECT_TRUE(bDeferredRan) << "finished with the aborted run";
			EXPECT_EQ(FBFEventContext::GetThreadContext(), nullptr);
			EXPECT_EQ(Pipeline->IntegrationContext, nullptr);
			EXPECT_FALSE(Pipeline->IsRunning());
		}
	}
}

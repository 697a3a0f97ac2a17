// The spaces stages that follow the face stages in the analysis benchmarks: calculated spaces,
// their inherited types and the diff, with the seeds a tool's drag freezes.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDiffSpacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"
#include "tests/Source/Brackenfold/Analysis/KeyplanTopologySupport.h"

#include <vector>

namespace BenchSpaces
{
	// The spaces stages after the face stages, as the spaces pipeline runs them.
	struct FSpacesStages
	{
		explicit FSpacesStages(FBFSpacesAnalysisData& InData)
			: Data(InData)
			, Faces(InData)
			, Calculate(&InData)
			, Inherit(&InData)
			, Diff(&InData)
		{
		}

		void Run(const KeyplanTopology::FPlanDraft& Draft)
		{
			Faces.Run(Draft);
			Calculate.Execute(nullptr);
			Inherit.Execute(nullptr);
			Diff.Execute(nullptr);
		}

		// Every calculated space becomes a seed, frozen as during a tool's drag.
		void FreezeSeeds()
		{
			Data.SpaceSeeds.clear();
			for (const FBFCalculatedSpace& Space : Data.CalculatedSpaces)
			{
				FBFSpaceSeed& Seed = Data.SpaceSeeds.emplace_back();
				for (const std::vector<FVector2D>& Loop : Space.GetEdgeLoopPoints(Data))
				{
					Seed.EdgeLoops.push_back(FBFEdgeLoop{Loop});
				}
				Seed.TopologyHash = Space.GetTopologyHash();
				Seed.SpaceTypeKey = FBFDataObjectKey(FGuid(7, 7, 7, Seed.TopologyHash));
			}
			Data.bSeedsFrozen = true;
		}

		FBFSpacesAnalysisData& Data;
		KeyplanTopology::FFaceStages Faces;
		FBFCalculateSpacesStage Calculate;
		FBFInheritSpaceTypesStage Inherit;
		FBFDiffSpacesStage Diff;
	};
}

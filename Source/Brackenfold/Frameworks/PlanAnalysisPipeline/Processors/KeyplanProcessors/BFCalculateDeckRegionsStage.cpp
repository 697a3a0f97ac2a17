/*
 * Turns the current input set's regions into deck-region records. Loop node ids become point
 * outlines, the seed matcher looks for a seed for each outline, and a matched outline takes over
 * that seed's identity and settings. Label points come last, once the records have reached their
 * final place in the map.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateDeckRegionsStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedMatcher.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <optional>
#include <utility>
#include <vector>

namespace
{
	// Corners whose triangle with their neighbours is smaller than this go when simplifying.
	constexpr float SimplifyCornerArea = 1e-4f;
}

bool FBFCalculateDeckRegionsStage::Execute(UBFBaseDataObject*)
{
	Data->CalculatedDeckRegions.Empty();
	const FBFPlanarGraph& Graph = Data->GetCurrentInputSet().Graph;

	std::vector<std::vector<std::vector<FVector2D>>> SeedLoops;
	SeedLoops.reserve(Data->DeckRegionSeeds.size());
	for (const FBFCalculatedDeckRegion& Seed : Data->DeckRegionSeeds)
	{
		SeedLoops.push_back(Seed.EdgeLoops);
	}
	// The matcher answers with positions in this list, which has one entry per seed in seed order,
	// so an answer also indexes DeckRegionSeeds.
	const FBFSeedMatcher Matcher(std::move(SeedLoops), /*bInEqualOutlineFirst=*/true, &SeedAnswers);
	const bool bSimplify = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SimplifyDeckRegions);

	std::vector<std::vector<std::vector<FVector2D>>> Outlines;
	Outlines.reserve(Data->Regions.size());
	for (const std::vector<FBFPlanarEdgeLoop>& Region : Data->Regions)
	{
		std::vector<std::vector<FVector2D>>& Loops = Outlines.emplace_back();
		for (const FBFPlanarEdgeLoop& Loop : Region)
		{
			std::vector<FVector2D>& Points = Loops.emplace_back();
			for (const FGuid& NodeId : BFKeyplanUtils::GetEdgeLoopNodeIds(Loop, Data->HalfEdges))
			{
				Points.push_back(Graph.GetPoint(NodeId));
			}
		}
		if (bSimplify)
		{
			// Simplifying comes before the search, so the matcher compares the same outline that
			// is stored.
			Loops = FBFPolygon2D(FBFSeedMatcher::MakePolygon(Loops), SimplifyCornerArea).ToPointArrays();
		}
	}
	// The search needs the outlines intact, so it must finish before the loop below moves them out
	// one by one.
	const std::vector<std::optional<int32>> Best = Matcher.FindBestSeeds(Outlines);
	for (std::size_t Index = 0; Index < Outlines.size(); ++Index)
	{
		FBFCalculatedDeckRegion Calculated;
		Calculated.EdgeLoops = std::move(Outlines[Index]);
		// Without a match the record keeps its default Id, direction and assembly.
		if (const std::optional<int32>& Seed = Best[Index])
		{
			const FBFCalculatedDeckRegion& Found = Data->DeckRegionSeeds[static_cast<std::size_t>(*Seed)];
			Calculated.Id = Found.Id;
			Calculated.PanelizationDirection = Found.PanelizationDirection;
			Calculated.Assembly = Found.Assembly;
		}
		// The map holds a list per Id, so outlines without a seed collect under one key instead of
		// replacing each other.
		Data->CalculatedDeckRegions.FindOrAdd(Calculated.Id).push_back(std::move(Calculated));
	}

	// Each label reads only its own region, so they are found in parallel.
	std::vector<FBFCalculatedDeckRegion*> Labelled;
	// Moving the outlines out left their count unchanged, so it still equals the number of
	// records. Pointers are taken only now because adding records can move earlier ones.
	Labelled.reserve(Outlines.size());
	for (auto& [Id, Records] : Data->CalculatedDeckRegions)
	{
		for (FBFCalculatedDeckRegion& Record : Records)
		{
			Labelled.push_back(&Record);
		}
	}
	ParallelFor("ParallelFor Task", static_cast<int32>(Labelled.size()), 16, [&Labelled](int32 Index) {
		FBFCalculatedDeckRegion& Record = *Labelled[static_cast<std::size_t>(Index)];
		const FBFPolygon2D Polygon = FBFSeedMatcher::MakePolygon(Record.EdgeLoops);
		Record.CalculatedLabelLocation = BFUtils2D::FindLabelPoint(FBFPolygonView(Polygon));
	});
	return true;
}

/*
 * Prepares the load areas and deck records of all levels, then cuts them into load pieces. The
 * order matters: BuildTributaryPieces runs only once the uncovered regions are computed and every
 * level has its list of decks.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryLoadPiecesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryDeckRecord.h"

using namespace BF::BuildingAnalysis;

FTributaryDeckRecord FBFTributaryLoadPiecesStage::MakeDeckRecord(const FBFDeckRegionSnapshot& Region)
{
	FTributaryDeckRecord Record;
	Record.Id = Region.DeckRegionId;
	Record.Rings = Region.EdgeLoops;
	Record.Assembly = Region.Assembly;
	Record.Flags = Region.bToppingPanelized ? 1 : 0;
	return Record;
}

bool FBFTributaryLoadPiecesStage::Execute(UBFBaseDataObject*)
{
	FTributaryLevels& Tributary = Data->Tributary;
	// The parallel loop starts at the second level, since the lowest has none below it to leave
	// uncovered: with 4 levels it runs indexes 0 to 2, which are levels 1 to 3.
	const int32 NumLevels = Data->Nexus.GetNumLevels();
	// Each task writes only the load areas of its own level.
	ParallelFor("ParallelFor Task", NumLevels - 1, 1, [&Tributary](int32 Index) { Tributary.ComputeUncoveredRegions(Index + 1); });

	Tributary.Decks.clear();
	Tributary.Decks.reserve(static_cast<size_t>(NumLevels));
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		// Every level gets a list, empty when it has no deck regions, so that Decks can be indexed
		// by level.
		std::vector<FTributaryDeckRecord>& Decks = Tributary.Decks.emplace_back();
		if (Level < static_cast<int32>(Data->DeckRegions.size()))
		{
			for (const FBFDeckRegionSnapshot& Region : Data->DeckRegions[Level])
			{
				Decks.push_back(MakeDeckRecord(Region));
			}
		}
	}
	// Levels that repeat a floor repeat its cells, decks and regions.
	FTributaryPieceShapeCache Shapes;
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		// These calls share one cache and run one after another, unlike the parallel loop above.
		Tributary.BuildTributaryPieces(Level, Data->Nexus, &Shapes);
	}

	// Tested only at the end, so the pieces are built even for a run that then fails.
	if (Data->Report.bHasMessages)
	{
		Data->Report.SendFailureUpdate();
		bAborted = true;
	}
	return true;
}

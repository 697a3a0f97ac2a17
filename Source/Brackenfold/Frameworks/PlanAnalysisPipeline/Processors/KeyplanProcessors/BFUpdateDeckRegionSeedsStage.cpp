/*
 * Turns the key plan's deck regions into calculated seeds, each a copy of a region's loop points,
 * direction and assembly. Execute drains the freeze queue first, and the answer picks the path:
 * refresh the directions of the existing seeds, or clear them and build all of them anew through
 * MakeSeed.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFUpdateDeckRegionSeedsStage.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"

namespace
{
	FBFCalculatedDeckRegion MakeSeed(const UBFDeckRegion& Region)
	{
		FBFCalculatedDeckRegion Seed;
		Seed.Id = Region.GetObjectId();
		for (const FBFEdgeLoop& Loop : Region.EdgeLoops)
		{
			Seed.EdgeLoops.push_back(Loop.Points);
		}
		Seed.PanelizationDirection = Region.GetPanelizationDirection();
		Seed.Assembly = Region.Assembly;
		for (std::size_t Index = 0; Index < Seed.Assembly.Products.size(); ++Index)
		{
			// The index is the product's place in the assembly, so three products get 0, 1 and 2.
			// It is written to the seed's copy, and the region stays as it was.
			Seed.Assembly.Products[Index].PrecursorIndex = static_cast<int32>(Index);
		}
		return Seed;
	}
}

bool FBFUpdateDeckRegionSeedsStage::Execute(UBFBaseDataObject* Owner)
{
	const auto* KeyPlan = Cast<UBFKeyPlanData>(Owner);
	// Frozen since before this run and still frozen: the tool use under way goes on.
	const bool bFrozenThroughout = Data->SeedFreezeQueue.DrainInto(
		Data->bSeedsFrozen, EBFSeedFreezeMessageKind::DeckRegionsToolStarted, EBFSeedFreezeMessageKind::DeckRegionsToolEnded);
	// Checked after the drain, so the messages are taken even when the owner is no key plan.
	if (KeyPlan == nullptr)
	{
		return true;
	}
	if (bFrozenThroughout)
	{
		// A tool use under way goes on: its outlines stay, but a direction the user turned since counts.
		for (const UBFDeckRegion* Region : KeyPlan->DeckRegions)
		{
			for (FBFCalculatedDeckRegion& Seed : Data->DeckRegionSeeds)
			{
				// Seeds are matched by id, so a region added during the freeze gets no seed until
				// the next full rebuild.
				if (Region != nullptr && Seed.Id == Region->GetObjectId())
				{
					Seed.PanelizationDirection = Region->GetPanelizationDirection();
				}
			}
		}
		return true;
	}
	Data->DeckRegionSeeds.clear();
	for (const UBFDeckRegion* Region : KeyPlan->DeckRegions)
	{
		if (Region != nullptr)
		{
			Data->DeckRegionSeeds.push_back(MakeSeed(*Region));
		}
	}
	return true;
}

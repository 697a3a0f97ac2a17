/*
 * Copies a deck region into a self-contained record by value.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionSnapshot.h"

#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

FBFDeckRegionSnapshot::FBFDeckRegionSnapshot(const UBFDeckRegion& DeckRegion)
	: DeckRegionId(DeckRegion.GetObjectId())
	, PanelizationDirection(DeckRegion.GetPanelizationDirection())
	, Assembly(DeckRegion.Assembly)
{
	for (const FBFEdgeLoop& Loop : DeckRegion.EdgeLoops)
	{
		EdgeLoops.push_back(Loop.Points);
	}
	// Numbers the products of the copy only; the region itself is const here. Three products get
	// 0, 1 and 2, whatever indices they carried before.
	for (std::size_t Index = 0; Index < Assembly.Products.size(); ++Index)
	{
		Assembly.Products[Index].PrecursorIndex = static_cast<int32>(Index);
	}
}

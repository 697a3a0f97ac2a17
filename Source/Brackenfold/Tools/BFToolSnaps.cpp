/*
 * Asks the tools manager for its active snap segments and points, keeps those whose key names the
 * given object as main object and passes them back for removal; does nothing without a manager, a
 * snappable object or active snaps.
 */
#include "Source/Brackenfold/Tools/BFToolSnaps.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Tools/BFTool.h"

#include <vector>

void BFToolSnaps::Release(const UBFTool& Tool, UBFBaseDataObject* Object)
{
	UBFToolsManagerComponent* Tools = Tool.GetToolsManager();
	auto* Owner = Cast<IBFSnappableData>(Object);
	std::vector<FBFSnappableLineSegment> Segments;
	std::vector<FBFSnappablePoint> Points;
	if (Tools == nullptr || Owner == nullptr || !Tools->GetActiveSnaps(Segments, Points))
	{
		return;
	}
	// Erasing from these local lists only narrows what the removal calls below receive, so another
	// object's snaps are not removed under this owner.
	std::erase_if(Segments, [Object](const FBFSnappableLineSegment& Segment) { return Segment.Key.MainObject.Get() != Object; });
	std::erase_if(Points, [Object](const FBFSnappablePoint& Point) { return Point.Key.MainObject.Get() != Object; });
	Tools->RemoveLineSnap(Owner, Segments);
	Tools->RemovePointSnap(Owner, Points);
}

// The backward corner walk shared by ring cleaning and corner removal: visits the points from the
// last to the first and removes each point for which ShouldRemove(previous, point, next) holds,
// where the neighbours are those of the array as it stands at that moment (indices wrapping on
// the current count). A removal does not restart the walk: the next point visited is the one
// before, whose next neighbour is now the point after the removed one. With bKeepEnds the first
// and last points are never tested. Runs in linear time.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

namespace BFCornerWalk
{

template <typename TShouldRemove>
bool RemoveCornersBackwards(std::vector<FVector2D>& Points, bool bKeepEnds, TShouldRemove&& ShouldRemove)
{
	const int32 Count = static_cast<int32>(Points.size());
	if (Count == 0)
	{
		return false;
	}
	std::vector<uint8> bKept(Count, 1);
	// The nearest kept point after the one visited; before any is found the walk wraps to point 0,
	// which stays until it is visited last.
	int32 NextKept = 0;
	// The largest kept index: the previous neighbour of point 0.
	int32 LastKept = -1;
	bool bRemovedAny = false;
	for (int32 Index = Count - 1; Index >= 0; --Index)
	{
		const bool bTested = !bKeepEnds || (Index != 0 && Index != Count - 1);
		if (bTested)
		{
			const int32 Previous = Index > 0 ? Index - 1 : (LastKept >= 0 ? LastKept : 0);
			if (ShouldRemove(Points[Previous], Points[Index], Points[NextKept]))
			{
				bKept[Index] = 0;
				bRemovedAny = true;
				continue;
			}
		}
		NextKept = Index;
		if (LastKept < 0)
		{
			LastKept = Index;
		}
	}
	if (bRemovedAny)
	{
		int32 Write = 0;
		for (int32 Read = 0; Read < Count; ++Read)
		{
			if (bKept[Read])
			{
				Points[Write++] = Points[Read];
			}
		}
		Points.resize(Write);
	}
	return bRemovedAny;
}

} // namespace BFCornerWalk

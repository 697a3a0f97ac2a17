/*
 * Boxes a segment by sorting its end coordinates, so its direction does not matter, and shrinks
 * copies of it to one end.
 */
#include "Source/Brackenfold/Utils/Spatial/BFSegmentRecord.h"

#include <algorithm>

FBox2D FBFSegmentRecord::GetBounds() const
{
	const FVector2D A(Start.X, Start.Y);
	const FVector2D B(End.X, End.Y);
	return FBox2D(FVector2D(std::min(A.X, B.X), std::min(A.Y, B.Y)), FVector2D(std::max(A.X, B.X), std::max(A.Y, B.Y)));
}

FBFSegmentRecord FBFSegmentRecord::CollapsedToEndpoint(bool bKeepStart) const
{
	// Starting from a full copy keeps the Transform, which neither branch writes.
	FBFSegmentRecord Copy = *this;
	if (bKeepStart)
	{
		Copy.EndId = StartId;
		Copy.EndIndex = StartIndex;
		Copy.End = Start;
	}
	else
	{
		Copy.StartId = EndId;
		Copy.StartIndex = EndIndex;
		Copy.Start = End;
	}
	return Copy;
}

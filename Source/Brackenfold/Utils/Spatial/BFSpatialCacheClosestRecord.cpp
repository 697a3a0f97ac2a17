// The record of a result set nearest to a point, as the cursor picks a line.
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"

#include "Platform/Core/Math/MathUtility.h"

#include <limits>

namespace
{
	// Narrowing to float makes distances that differ only beyond float precision compare equal, so
	// such records count as ties.
	float SquaredDistance(const FVector2D& A, const FVector2D& B) { return static_cast<float>(FVector2D::DistSquared(A, B)); }

	// Stands for the whole record by the straight line from its first to its last node, in the
	// nodes' own coordinates without the record's transform. One entry gives a zero-length line.
	bool FirstAndLastNode(const FBFSpatialCacheResult& Record, FVector2D& OutStart, FVector2D& OutEnd)
	{
		const UBFNodeData* First = Record.Entries.empty() ? nullptr : Record.Entries.front().Node.Get();
		const UBFNodeData* Last = Record.Entries.empty() ? nullptr : Record.Entries.back().Node.Get();
		if (First == nullptr || Last == nullptr)
		{
			return false;
		}
		OutStart = First->GetNodeCoords();
		OutEnd = Last->GetNodeCoords();
		return true;
	}

	struct FCandidate
	{
		int32 Record = -1;
		FVector2D Start;
		FVector2D End;
	};

	// Among records equally near, the one that leaves the shared nearest point towards the query.
	int32 BreakTie(const std::vector<FCandidate>& Ties, const FVector2D& Nearest, const FVector2D& Point)
	{
		int32 Best = -1;
		float BestDistance = std::numeric_limits<float>::max();
		for (const FCandidate& Tie : Ties)
		{
			// Only a record that ends exactly at the nearest point has a direction to compare.
			if (Tie.Start != Nearest && Tie.End != Nearest)
			{
				continue;
			}
			const FVector2D& Other = Tie.Start == Nearest ? Tie.End : Tie.Start;
			// A step of length one makes direction count, not segment length. With Nearest (0,0)
			// and Point (-3,1), a segment to (10,0) scores 17 and one to (0,-10) scores 13, so the
			// second wins.
			const float Distance = SquaredDistance(Nearest + (Other - Nearest).GetSafeNormal(), Point);
			if (Best < 0 || Distance < BestDistance)
			{
				Best = Tie.Record;
				BestDistance = Distance;
			}
		}
		// When no tied record ends at the nearest point, the earliest one wins.
		return Best >= 0 ? Best : Ties.front().Record;
	}
} // namespace

std::optional<FBFSpatialCacheResult> FBFSpatialCacheResultSet::FindClosestToPoint(const FVector2D& Point) const
{
	FBFSpatialCacheResult Closest;
	if (!FindClosestRecord(Point, Closest, [](const FBFSpatialCacheResult& Record, FVector2D& OutStart, FVector2D& OutEnd) {
			return FirstAndLastNode(Record, OutStart, OutEnd);
		}))
	{
		return std::nullopt;
	}
	return Closest;
}

bool FBFSpatialCacheResultSet::FindClosestRecord(const FVector2D& Point, FBFSpatialCacheResult& OutRecord,
	TFunctionRef<bool(const FBFSpatialCacheResult& Record, FVector2D& OutStart, FVector2D& OutEnd)> EndPoints) const
{
	std::vector<FCandidate> Ties;
	float Smallest = std::numeric_limits<float>::max();
	FVector2D Nearest;
	for (int32 Index = 0; Index < Num(); ++Index)
	{
		FCandidate Candidate{Index, {}, {}};
		if (!EndPoints(Records[Index], Candidate.Start, Candidate.End))
		{
			continue;
		}
		const FVector2D OnSegment = FMath::ClosestPointOnSegment2D(Point, Candidate.Start, Candidate.End);
		const float Distance = SquaredDistance(OnSegment, Point);
		// The first usable record is taken whatever its distance; a strictly nearer one discards
		// all ties so far.
		if (Ties.empty() || Distance < Smallest)
		{
			Ties = {Candidate};
			Smallest = Distance;
			Nearest = OnSegment;
		}
		else if (Distance == Smallest)
		{
			Ties.push_back(Candidate);
		}
	}
	if (Ties.empty())
	{
		return false;
	}
	// OutRecord is written only on success.
	OutRecord = Records[Ties.size() == 1 ? Ties.front().Record : BreakTie(Ties, Nearest, Point)];
	return true;
}

/*
 * Picks the one instance nearest in plan to a target, in a single pass that keeps the best and
 * second best squared distances, and gives none when those two tie.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFNearestInstance.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"

#include <cmath>
#include <limits>

namespace BF::BuildingAnalysis
{
namespace
{
// The plan mid-point of the first two physical positions; the one position, or the origin, when
// there are fewer.
FVector2D GetPlanMidpoint(const FBFProductInstance& Instance)
{
	const std::vector<FVector>& Positions = Instance.PhysicalPositions;
	if (Positions.empty())
	{
		return FVector2D(0.0, 0.0);
	}
	const FVector& First = Positions[0];
	const FVector& Second = Positions.size() > 1 ? Positions[1] : Positions[0];
	return FVector2D((First.X + Second.X) * 0.5, (First.Y + Second.Y) * 0.5);
}
}

FBFProductInstance* FindUniqueNearestInstance(std::vector<FBFProductInstance*> Candidates, const FBFProductInstance& Target)
{
	const FVector2D TargetMidpoint = GetPlanMidpoint(Target);
	FBFProductInstance* Nearest = nullptr;
	float NearestDistance = std::numeric_limits<float>::max();
	// Stays at the maximum with a single candidate, so the tie test below cannot reject it.
	float SecondDistance = std::numeric_limits<float>::max();
	for (FBFProductInstance* Candidate : Candidates)
	{
		if (Candidate == nullptr)
		{
			continue;
		}
		const FVector2D Delta = GetPlanMidpoint(*Candidate) - TargetMidpoint;
		const float Distance = static_cast<float>(Delta.X) * static_cast<float>(Delta.X) + static_cast<float>(Delta.Y) * static_cast<float>(Delta.Y);
		if (Distance < NearestDistance)
		{
			// The old best becomes the second best: squared distances 9, 4, 6 leave 4 as nearest
			// and 6 as second.
			SecondDistance = NearestDistance;
			NearestDistance = Distance;
			Nearest = Candidate;
		}
		else if (Distance < SecondDistance)
		{
			SecondDistance = Distance;
		}
	}
	// The tolerance applies to squared distances. A candidate listed twice ties with itself, so it
	// gives null when it is the nearest.
	if (Nearest == nullptr || std::fabs(SecondDistance - NearestDistance) <= 1e-8f)
	{
		return nullptr;
	}
	return Nearest;
}
}

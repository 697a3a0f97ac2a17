// Which of several product instances lies nearest to another, in plan.
#pragma once

#include <vector>

struct FBFProductInstance;

namespace BF::BuildingAnalysis
{
// The candidate whose mid-point (of its first two physical positions) lies nearest in plan to the
// target's, distances squared in single precision; null without candidates, or when the two
// nearest lie within 1e-8 of each other. A single candidate is the nearest.
[[nodiscard]] FBFProductInstance* FindUniqueNearestInstance(std::vector<FBFProductInstance*> Candidates, const FBFProductInstance& Target);
}

// Guards the take-down graph update against points that are not finite: a calculation that
// divides by a near-zero length can yield them, and the page cannot draw or solve with them.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphLink.h"

#include <memory>

class FBFPipelineErrorList;
struct FBFProductInstance;

namespace BF::BuildingAnalysis
{
// Whether every link point and hole point of both pieces is finite.
[[nodiscard]] bool HasOnlyFinitePoints(const FBFLocalhubStructuralGraphLink& Link);

// Appends the link when all its points are finite; otherwise drops it and reports code 17 with
// Element as related object (when Errors is given).
void AppendFiniteLink(FBFLocalhubStructuralGraphLinks& Links, std::shared_ptr<FBFLocalhubStructuralGraphLink> Link,
	FBFPipelineErrorList* Errors, const FBFProductInstance& Element);

// The report of a dropped link: code 17 with Element as related object, when Errors is given.
void ReportNonFiniteLink(FBFPipelineErrorList* Errors, const FBFProductInstance& Element);
}

// The small services the level connector, vertical connector and swap group stages share on
// instances: the precursor an instance's assembly holds for a role, whether its own precursor is
// continuous or double, whether two instances run parallel, moving a beam end to a connector on
// every level, and reporting an instance's error on every level of its group.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Enums/BFStructuralErrorCode.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"

#include <optional>
#include <vector>

class FBFPipelineErrorList;
class FBFStructuralProductsPipelineData;
struct FBFKeyPlanDataBlock;
struct FBFProductInstance;
struct FBFStructuralProductsWorkingData;

namespace BF::BuildingAnalysis
{
	// The first precursor of the role in the assembly the block holds for the instance's owner.
	[[nodiscard]] std::optional<FBFStructuralProductPrecursor> FindOwnerPrecursor(
		const FBFKeyPlanDataBlock& Block, const FBFProductInstance& Instance, EBFStructuralRole Role);
	// The flag of the precursor of the instance's own product in its owner's assembly; false when
	// either is absent.
	[[nodiscard]] bool IsInstanceContinuous(const FBFKeyPlanDataBlock& Block, const FBFProductInstance& Instance);
	[[nodiscard]] bool IsInstanceDouble(const FBFKeyPlanDataBlock& Block, const FBFProductInstance& Instance);
	[[nodiscard]] bool IsPrecursorFlagSet(const FBFStructuralProductPrecursor& Precursor, EBFStructuralPropertyKey Key);

	// The unit directions of the two instances' first two plan positions are parallel or opposite.
	[[nodiscard]] bool IsParallelTo(FBFProductInstance& Instance, FBFProductInstance& Other);

	// On the instance's counterpart on the level, whichever of its first two physical positions lies
	// nearer to the point (the second when both are as near) becomes the point.
	void MoveNearestPhysicalEnd(FBFStructuralProductsWorkingData& Working, const FBFProductInstance& Instance, const FVector& Point,
		int32 RepresentativeLevel, int32 LevelIndex);

	// Records the error about the instance, repeats it for its counterparts on the group's other
	// levels, and marks the instance and its counterparts not valid.
	void ReportProductInstanceError(FBFStructuralProductsPipelineData& Data, FBFPipelineErrorList& Errors, EBFStructuralErrorCode Code,
		FBFProductInstance& Instance, const std::vector<int32>& LevelGroup);
}

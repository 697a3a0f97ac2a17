/*
 * Answers questions about a product instance from its owner's assembly and its plan direction, and
 * carries changes over to the matching instances on other levels of a group. The assembly
 * questions read the block passed in, so that block has to hold the assembly of the instance's
 * owner. The changes across levels go through FindCounterpart, and a level where it finds nothing
 * is skipped.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceServices.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <cmath>

namespace BF::BuildingAnalysis
{
	namespace
	{
		// Directions whose cosine is at least this are parallel.
		constexpr float ParallelCosine = 0.999845f;

		// Matches by product id, where FindOwnerPrecursor matches by role. An owner without an
		// assembly gives null, which the continuous and double checks read as false.
		const FBFStructuralProductPrecursor* FindOwnProductPrecursor(const FBFKeyPlanDataBlock& Block, const FBFProductInstance& Instance)
		{
			if (!Block.AssembliesByOwner.HasAssembly(Instance.OwnerId))
			{
				return nullptr;
			}
			for (const FBFStructuralProductPrecursor& Precursor : Block.AssembliesByOwner.GetAssembly(Instance.OwnerId).Products)
			{
				if (Precursor.ProductId == Instance.ProductId)
				{
					return &Precursor;
				}
			}
			return nullptr;
		}

		FVector2D UnitDirection(FBFProductInstance& Instance)
		{
			const std::vector<FVector2D>& Points = Instance.Get2DLogicalPositions();
			if (Points.size() < 2)
			{
				// A zero direction makes the cosine 0, so an instance with fewer than two points
				// is parallel to nothing.
				return FVector2D(0.0, 0.0);
			}
			return (Points[1] - Points[0]).GetSafeNormal();
		}
	}

	std::optional<FBFStructuralProductPrecursor> FindOwnerPrecursor(
		const FBFKeyPlanDataBlock& Block, const FBFProductInstance& Instance, EBFStructuralRole Role)
	{
		if (!Block.AssembliesByOwner.HasAssembly(Instance.OwnerId))
		{
			return std::nullopt;
		}
		for (const FBFStructuralProductPrecursor& Precursor : Block.AssembliesByOwner.GetAssembly(Instance.OwnerId).Products)
		{
			if (Precursor.Role == Role)
			{
				return Precursor;
			}
		}
		return std::nullopt;
	}

	bool IsPrecursorFlagSet(const FBFStructuralProductPrecursor& Precursor, EBFStructuralPropertyKey Key)
	{
		// HasProperty is asked first, so a missing property reads as false and FindProperty's
		// result is not dereferenced.
		return Precursor.HasProperty(Key) && Precursor.FindProperty(Key)->GetBoolValue();
	}

	bool IsInstanceContinuous(const FBFKeyPlanDataBlock& Block, const FBFProductInstance& Instance)
	{
		const FBFStructuralProductPrecursor* Precursor = FindOwnProductPrecursor(Block, Instance);
		return Precursor != nullptr && IsPrecursorFlagSet(*Precursor, EBFStructuralPropertyKey::IsContinuous);
	}

	bool IsInstanceDouble(const FBFKeyPlanDataBlock& Block, const FBFProductInstance& Instance)
	{
		const FBFStructuralProductPrecursor* Precursor = FindOwnProductPrecursor(Block, Instance);
		return Precursor != nullptr && IsPrecursorFlagSet(*Precursor, EBFStructuralPropertyKey::IsDouble);
	}

	bool IsParallelTo(FBFProductInstance& Instance, FBFProductInstance& Other)
	{
		const float Cosine = static_cast<float>(FVector2D::DotProduct(UnitDirection(Instance), UnitDirection(Other)));
		// The limit is the cosine of about one degree; directions two degrees apart give about
		// 0.9994 and fail.
		return std::abs(Cosine) >= ParallelCosine;
	}

	void MoveNearestPhysicalEnd(FBFStructuralProductsWorkingData& Working, const FBFProductInstance& Instance, const FVector& Point,
		int32 RepresentativeLevel, int32 LevelIndex)
	{
		FBFProductInstance* Counterpart = FindCounterpart(Working, Instance.InstanceId, RepresentativeLevel, LevelIndex);
		if (Counterpart == nullptr || Counterpart->PhysicalPositions.size() < 2)
		{
			return;
		}
		std::vector<FVector>& Ends = Counterpart->PhysicalPositions;
		const bool bFirst = FVector::DistSquared(Ends[0], Point) < FVector::DistSquared(Ends[1], Point);
		// The whole point is replaced, height included. With ends at x = 0 and x = 10 and a point
		// at x = 9, the squared distances are 81 and 1, so the second end moves.
		Ends[bFirst ? 0 : 1] = Point;
	}

	void ReportProductInstanceError(FBFStructuralProductsPipelineData& Data, FBFPipelineErrorList& Errors, EBFStructuralErrorCode Code,
		FBFProductInstance& Instance, const std::vector<int32>& LevelGroup)
	{
		FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
		// An empty group falls back to level 0; the error is still recorded and the instance
		// marked, and the loops over the group do nothing.
		const int32 Representative = LevelGroup.empty() ? 0 : LevelGroup.front();
		{
			// Has to come before the duplication below, which repeats the error added last.
			Errors.AddError(static_cast<int32>(Code)).AddObject(Instance);
		}
		// Kept parallel to LevelGroup, entry by entry.
		std::vector<FGuid> LevelIds;
		for (const int32 Level : LevelGroup)
		{
			LevelIds.push_back(Working.LevelIds[static_cast<std::size_t>(Level)]);
		}
		Errors.DuplicateLastErrorForLevels(
			[&Working, Representative](const FGuid& Id, int32 Level) {
				const FBFProductInstance* Counterpart = FindCounterpart(Working, Id, Representative, Level);
				// Without a counterpart on the level, the repeated error keeps the original id.
				return Counterpart != nullptr ? Counterpart->InstanceId : Id;
			},
			LevelGroup, LevelIds);
		Instance.bIsValid = false;
		// Starts at 1 because entry 0 is the representative level, where the instance itself has
		// just been marked.
		for (std::size_t Position = 1; Position < LevelGroup.size(); ++Position)
		{
			if (FBFProductInstance* Counterpart = FindCounterpart(Working, Instance.InstanceId, Representative, LevelGroup[Position]))
			{
				Counterpart->bIsValid = false;
			}
		}
	}
}

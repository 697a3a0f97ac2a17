/*
 * Makes straight two-point product instances for plan edges and stores them per level. One path
 * builds a single instance from a precursor; the other stamps a record onto several levels and
 * notes which stored instances belong together. Both end in StoreForLevel, which finalizes, pools
 * and indexes in that order.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFEdgeInstances.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFInstanceConnectionIndex.h"

#include <cmath>

namespace BF::BuildingAnalysis
{
namespace
{
FBFProductInstance MakeLinearInstance(const FGuid& OwnerId, const FGuid& ProductId, EBFStructuralRole Role, int32 PrecursorIndex,
	const FVector2D& Start, const FVector2D& End)
{
	FBFProductInstance Instance;
	Instance.Dimensionality = DimensionalityWrapper{1};
	Instance.OwnerId = OwnerId;
	Instance.ProductId = ProductId;
	Instance.Role = Role;
	Instance.PrecursorIndex = PrecursorIndex;
	std::vector<FVector> Positions{FVector(Start.X, Start.Y, 0.0), FVector(End.X, End.Y, 0.0)};
	Instance.PhysicalPositions = Positions;
	// The move comes last because PhysicalPositions needs its copy of the same points first.
	Instance.SetLogicalPositions(std::move(Positions));
	Instance.UpVector = FVector(0.0, 0.0, 1.0);
	const FVector Delta(End.X - Start.X, End.Y - Start.Y, 0.0);
	const double LengthSquared = Delta.X * Delta.X + Delta.Y * Delta.Y;
	// Ends closer than 0.0001 units get a zero direction instead of a division by almost nothing.
	// From (0, 0) to (3, 4) the squared length is 25, the factor 0.2 and the direction (0.6, 0.8,
	// 0).
	Instance.ForwardVector = LengthSquared < 1e-8 ? FVector(0.0, 0.0, 0.0) : Delta * (1.0 / std::sqrt(LengthSquared));
	return Instance;
}

// Finalised for the level, pooled, and the pooled copy registered with the level's index.
FBFProductInstance* StoreForLevel(FBFProductInstance Instance, const FEdgeInstanceLevel& Level, const FFinalizeProductInstance& Finalize)
{
	// Runs before pooling, since later changes to this local instance would not reach the pooled
	// copy.
	Finalize(Instance, Level.LevelIndex);
	Level.Pool.Add(Instance);
	FBFProductInstance* Stored = Level.Pool.Get(Instance.InstanceId);
	// The index gets the pooled object, as the local one ends with this call. The lookup by
	// InstanceId must succeed, because its result is dereferenced.
	Level.Index.AddInstance(*Stored);
	return Stored;
}
}

FBFProductInstance MakeEdgeInstance(const FBFStructuralProductPrecursor& Precursor, const FVector2D& Start, const FVector2D& End)
{
	return MakeLinearInstance(Precursor.OwnerId, Precursor.ProductId, Precursor.Role, Precursor.PrecursorIndex, Start, End);
}

FBFProductInstance* CreateEdgeInstance(const FBFStructuralProductPrecursor& Precursor, int32 Multiplier, const FVector2D& Start,
	const FVector2D& End, const FEdgeInstanceLevel& Level, const FFinalizeProductInstance& Finalize)
{
	FBFProductInstance Instance = MakeEdgeInstance(Precursor, Start, End);
	// Replaces the plain index set by MakeEdgeInstance: index 3 with multiplier 100 becomes 300.
	Instance.PrecursorIndex = Precursor.PrecursorIndex * Multiplier;
	return StoreForLevel(std::move(Instance), Level, Finalize);
}

void CreateLevelEdgeInstances(const FEdgeProductRecord& Record, const std::vector<int32>& LevelIndices,
	const std::function<FEdgeInstanceLevel(int32 LevelIndex)>& LevelAt, const FFinalizeProductInstance& Finalize,
	FMultiLevelInstanceMap& MultiLevelInstances)
{
	const FBFProductInstance Template =
		MakeLinearInstance(Record.OwnerId, Record.ProductId, Record.Role, Record.PrecursorIndex, Record.Start, Record.End);
	std::vector<std::pair<int32, FGuid>>* Entry = nullptr;
	for (const int32 LevelIndex : LevelIndices)
	{
		const FBFProductInstance* Stored = StoreForLevel(Template, LevelAt(LevelIndex), Finalize);
		if (Entry == nullptr)
		{
			// The first level's instance id becomes the key for the whole group; an empty level
			// list adds no entry. The pointer is kept across the loop, so LevelAt and Finalize
			// must not add to this map.
			Entry = &MultiLevelInstances.FindOrAdd(Stored->InstanceId);
			Entry->reserve(LevelIndices.size());
		}
		// For levels 2 and 5 stored as A and B, the entry under A reads (2, A), (5, B).
		Entry->emplace_back(LevelIndex, Stored->InstanceId);
	}
}
}

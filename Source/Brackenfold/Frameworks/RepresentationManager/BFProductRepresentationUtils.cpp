/*
 * Answers three separate questions for the drawing of products: which instances are invalid, where
 * points fall along a segment and which material bits apply. Only the first shares data between
 * threads: nested parallel loops over levels and instances write into one presized array through
 * an atomic counter, and the calling thread then gathers the result into a set.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationUtils.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFMaterialStyleFlags.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyleStrategy.h"

#include <atomic>
#include <cmath>

namespace BFProductRepresentationUtils
{
	TSet<FBFProductInstanceKey> CollectInvalidInstanceKeys(UBFBuildingPlacementData& Placement)
	{
		TSet<FBFProductInstanceKey> Keys;
		UBFBuildingData* Building = Placement.BuildingDesign.Get();
		if (Building == nullptr)
		{
			return Keys;
		}
		// Has to come before GetLevels, whose plans are walked below.
		if (Building->IsStashed())
		{
			Building->EnsureUnstashed();
		}
		const std::vector<TObjectPtr<UBFLevelData>>& Levels = Building->GetLevels();
		std::size_t Room = 0;
		for (const TObjectPtr<UBFLevelData>& Level : Levels)
		{
			if (Level != nullptr && Level->CalculatedStructuralPlan != nullptr)
			{
				// Counts valid instances too, so the sum is an upper bound on the keys found.
				Room += Level->CalculatedStructuralPlan->Instances.GetOrderedStructIds().size();
			}
		}
		// Reserved in full, so the tasks' appends never move it.
		std::vector<FBFProductInstanceKey> Found(Room);
		std::atomic<std::size_t> Count = 0;
		ParallelFor("ParallelFor Task", static_cast<int32>(Levels.size()), 1,
			[&Levels, &Found, &Count](int32 LevelIndex)
			{
				const UBFLevelData* Level = Levels[static_cast<std::size_t>(LevelIndex)].Get();
				if (Level == nullptr || Level->CalculatedStructuralPlan == nullptr)
				{
					return;
				}
				const FBFProductInstancePool& Pool = Level->CalculatedStructuralPlan->Instances;
				const std::vector<FGuid>& Ids = Pool.GetOrderedStructIds();
				ParallelFor("ParallelFor Task", static_cast<int32>(Ids.size()), 1,
					[&Pool, &Ids, &Found, &Count](int32 Index)
					{
						const FBFProductInstance* Instance = Pool.Get(Ids[static_cast<std::size_t>(Index)]);
						if (Instance != nullptr && !Instance->bIsValid)
						{
							// fetch_add hands out each slot once, so no two tasks write the same
							// element. The order of the keys can differ between runs, which does
							// not matter in a set.
							Found[Count.fetch_add(1)] = FBFProductInstanceKey{Instance->InstanceId, Instance->LevelId};
						}
					});
			});
		Keys.Reserve(static_cast<int32>(Count.load()));
		for (std::size_t Index = 0; Index < Count.load(); ++Index)
		{
			Keys.Add(Found[Index]);
		}
		return Keys;
	}

	std::vector<FVector> MakePointsAlongSegment(const FVector& Start, const FVector& End, float Spacing)
	{
		if (!std::isfinite(Spacing) || Spacing <= 0.0f)
		{
			return {};
		}
		const FVector Delta = End - Start;
		const float Length = static_cast<float>(Delta.Size());
		const double Squared = Delta.SizeSquared();
		// A near-zero segment gets a zero direction instead of a division by zero.
		const FVector Direction = Squared < 1e-8 ? FVector(0.0, 0.0, 0.0) : Delta / std::sqrt(Squared);
		// A length of 100 with a spacing of 20 gives 5 - 1 = 4 points, 25 apart: at 25, 50, 75 and
		// 100.
		const float Steps = std::floor(Length / Spacing) - 1.0f;
		// Written as a negation so that a NaN length returns empty too.
		if (!(Steps >= 1.0f))
		{
			return {};
		}
		const int32 Count = static_cast<int32>(Steps);
		const float Step = Length / static_cast<float>(Count);
		std::vector<FVector> Points;
		Points.reserve(static_cast<std::size_t>(Count));
		for (int32 Index = 1; Index <= Count; ++Index)
		{
			Points.push_back(Start + Direction * (static_cast<double>(Step) * Index));
		}
		return Points;
	}

	uint8 GetMaterialFlags(const FBFRepresentationStyleStrategy& Strategy, const FBFRepresentationStyle& Element, double Time, const FBFVisibleLayers& Layers)
	{
		uint8 Flags = 0;
		if (Strategy.GetOpacity(Time, Element, Layers).value_or(1.0f) < 1.0f)
		{
			Flags |= FBFMaterialStyleFlags::Transparent;
		}
		if (Strategy.GetDrawOnTop(Time, Element, Layers).value_or(false))
		{
			Flags |= FBFMaterialStyleFlags::DrawOnTop;
		}
		if (Strategy.GetOutlined(Time, Element, Layers).value_or(false))
		{
			Flags |= FBFMaterialStyleFlags::Outlined;
		}
		return Flags;
	}
}

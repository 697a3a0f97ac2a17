/*
 * Gives product instances repeatable ids and keeps a map from a representative instance and a
 * level to that level's instance. Finalising runs in a fixed order: level id, suffix, instance id,
 * then the override stored under that id. Suffixes follow the order of calls, so instances of one
 * signature must be finalised in the same order in every run to keep their ids. In the map, the
 * representative has to be recorded before further levels are added.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFWallSegmentNode.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <algorithm>
#include <array>
#include <vector>

namespace BF::BuildingAnalysis
{
	namespace
	{
		constexpr std::array<EBFStructuralRole, 2> WallMemberRoles{EBFStructuralRole::Wall, EBFStructuralRole::StructuralWall};

		// Each step mixes into the result of the one before, so a change to the inputs or their
		// order changes the ids, and stored overrides no longer match.
		FGuid MakeInstanceId(const FBFProductInstance& Instance)
		{
			FGuid Id = FBFGuidUtils::MixSeed(
				FBFGuidUtils::Combine(Instance.OwnerId, Instance.ProductId), static_cast<uint32>(static_cast<uint8>(Instance.Role)));
			Id = FBFGuidUtils::MixSeed(FBFGuidUtils::Combine(Id, Instance.LevelId), static_cast<uint32>(Instance.PrecursorIndex));
			return FBFGuidUtils::MixSeed(Id, static_cast<uint32>(Instance.SignatureSuffix));
		}
	}

	void FinalizeProductInstance(FBFProductInstance& Instance, FBFKeyPlanDataBlock& Block, const FBFStructuralProductsPipelineData& Data,
		int32 LevelIndex, const FGuid& DefaultVariant)
	{
		const FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
		Instance.OverrideProperties.VariantId = FGuid();
		Instance.LevelId = Working.LevelIds[static_cast<std::size_t>(LevelIndex)];
		int32& Count = Block.SignatureCounts.FindOrAdd(Instance.GetSignatureHash(), 0);
		// Raised before use through the reference into the block's counts, so suffixes start at 1
		// and the third instance of one signature gets 3.
		Instance.SignatureSuffix = ++Count;
		Instance.InstanceId = MakeInstanceId(Instance);
		Instance.VariantId = DefaultVariant;
		// Overrides are keyed by the finished id, so this look-up has to follow MakeInstanceId.
		if (const FBFProductInstanceOverrideProperties* Stored = Data.PreviousOverrides.Find(Instance.InstanceId))
		{
			// The override is kept as stored, so it is there again once its variant returns.
			Instance.OverrideProperties = *Stored;
			if (Stored->VariantId.IsValid() && Working.ProductPool.Variants.Contains(Stored->VariantId))
			{
				Instance.VariantId = Stored->VariantId;
			}
		}
	}

	void AddRepresentativeInstanceId(FInstanceIdsByOwnerAndIndex& Map, const FGuid& Representative, int32 LevelIndex, int32 GroupSize)
	{
		TMap<int32, FGuid>& Levels = Map.FindOrAdd(Representative);
		Levels.Reserve(GroupSize);
		Levels.Add(LevelIndex, Representative);
	}

	void AddInstanceIdByOwnerAndIndex(
		FInstanceIdsByOwnerAndIndex& Map, const FGuid& Representative, const FGuid& InstanceId, int32 LevelIndex)
	{
		// Levels are added only under a representative already present; an unknown one is reported
		// and the map stays unchanged.
		TMap<int32, FGuid>* Levels = Map.Find(Representative);
		if (Levels == nullptr)
		{
			BF_REPORT_ASSERTION_FAILED();
			return;
		}
		Levels->Add(LevelIndex, InstanceId);
	}

	FGuid& FindInstanceIdByOwnerAndIndex(
		const FInstanceIdsByOwnerAndIndex& Map, FGuid& OutInstanceId, const FGuid& Representative, int32 LevelIndex)
	{
		const TMap<int32, FGuid>* Levels = Map.Find(Representative);
		const FGuid* Found = Levels != nullptr ? Levels->Find(LevelIndex) : nullptr;
		if (Found == nullptr)
		{
			BF_REPORT_ASSERTION_FAILED();
			// On a miss the output is reset, so the caller does not go on with an id left from an
			// earlier look-up.
			OutInstanceId = FGuid();
			return OutInstanceId;
		}
		OutInstanceId = *Found;
		return OutInstanceId;
	}

	bool HasInstanceIdByOwnerAndIndex(const FInstanceIdsByOwnerAndIndex& Map, const FGuid& Representative, int32 LevelIndex)
	{
		const TMap<int32, FGuid>* Levels = Map.Find(Representative);
		return Levels != nullptr && Levels->Contains(LevelIndex);
	}

	FBFProductInstance* FilterElementsByRoleSet(const FBFWallSegmentNode& LineNode)
	{
		std::vector<FBFProductInstance*> Walls;
		for (FBFProductInstance* Member : LineNode.Instances)
		{
			// Null members and other roles are dropped before counting, so the position chosen
			// below counts walls alone.
			if (Member != nullptr && std::find(WallMemberRoles.begin(), WallMemberRoles.end(), Member->Role) != WallMemberRoles.end())
			{
				Walls.push_back(Member);
			}
		}
		if (Walls.empty())
		{
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			return nullptr;
		}
		const std::size_t Count = Walls.size();
		// Nine walls give index 4, the fifth; eight still give index 1.
		return Walls[Count == 1 ? 0 : Count <= 8 ? 1 : Count / 2];
	}
}

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateSpacesStage.h"

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"

#include <algorithm>

namespace
{
	// The key plan's deletion override takes the space out of its list; one not bound to it yet
	// must not stay listed either.
	void DeleteSpace(UBFKeyPlanData& KeyPlan, UBFSpaceData* Space)
	{
		Space->MarkForDeletion();
		std::erase(KeyPlan.Spaces, Space);
	}
}

bool FBFIntegrateSpacesStage::Execute(UBFBaseDataObject* Owner)
{
	auto* KeyPlan = Cast<UBFKeyPlanData>(Owner);
	if (KeyPlan == nullptr || (Data->SpacesToCreate.empty() && Data->SpacesToRemove.empty()))
	{
		return true;
	}
	const FBFChangeBrokerBatchScope Batch(KeyPlan->GetChangeBroker());

	const std::vector<TObjectPtr<UBFSpaceData>> Before = KeyPlan->Spaces;
	for (auto It = Before.rbegin(); It != Before.rend(); ++It)
	{
		if (*It != nullptr && (*It)->TopologyHash == 0)
		{
			DeleteSpace(*KeyPlan, *It);
		}
	}

	// For a hash that several spaces share, the seed's own space is found by its id.
	TMap<uint32, UBFSpaceData*> SpacesByHash;
	TSet<uint32> SharedHashes;
	for (UBFSpaceData* Space : KeyPlan->Spaces)
	{
		if (Space == nullptr)
		{
			continue;
		}
		if (SpacesByHash.Contains(Space->TopologyHash))
		{
			SharedHashes.Add(Space->TopologyHash);
		}
		SpacesByHash.Add(Space->TopologyHash, Space);
	}
	const auto SpaceOf = [&](const FBFSpaceSeed& Seed) -> UBFSpaceData* {
		if (!SharedHashes.Contains(Seed.TopologyHash))
		{
			UBFSpaceData* const* Space = SpacesByHash.Find(Seed.TopologyHash);
			return Space != nullptr ? *Space : nullptr;
		}
		const auto Found = std::find_if(KeyPlan->Spaces.begin(), KeyPlan->Spaces.end(),
			[&Seed](const TObjectPtr<UBFSpaceData>& Space) { return Space != nullptr && Space->GetObjectId() == Seed.SpaceId; });
		return Found != KeyPlan->Spaces.end() ? Found->Get() : nullptr;
	};

	// A space the input stage recorded is gone: the lists no longer fit the key plan, so this run
	// writes nothing. The next run must compare with the spaces as they are then even when the
	// plan itself did not change, or the missing spaces would never be made again.
	for (const FBFSpaceSeed& Seed : static_cast<const FBFSeededKeyplanInputSet&>(Data->GetCurrentInputSet()).CollectedSpaceSeeds)
	{
		if (SpaceOf(Seed) == nullptr)
		{
			Data->bForceRebuild = true;
			bAborted = true;
			return true;
		}
	}

	UBFProjectData* Project = KeyPlan->GetProjectData(/*bThroughDataOwner=*/false);
	for (const FBFCalculatedSpace& Calculated : Data->SpacesToCreate)
	{
		UBFSpaceData* Space = NewObject<UBFSpaceData>(KeyPlan);
		if (Project != nullptr)
		{
			Project->RegisterCreatedObject(Space);
		}
		Space->TopologyHash = Calculated.GetTopologyHash();
		Calculated.ApplyToSpace(*Space, *Data);
		KeyPlan->Spaces.emplace_back(Space);
	}
	for (const FBFSpaceSeed& Seed : Data->SpacesToRemove)
	{
		if (UBFSpaceData* Space = SpaceOf(Seed))
		{
			DeleteSpace(*KeyPlan, Space);
		}
	}
	return true;
}

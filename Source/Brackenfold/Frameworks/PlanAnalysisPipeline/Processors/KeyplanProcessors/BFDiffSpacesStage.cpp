#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDiffSpacesStage.h"

#include "Platform/Core/Containers/Map.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Utils/Analysis/BFAnalysisHashes.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
	// How many seeds and calculated spaces carry one topology hash.
	struct FHashCounts
	{
		int32 Seeds = 0;
		int32 Calculated = 0;

		// The hash alone says which existing space a calculated space continues only while neither
		// side holds it twice.
		[[nodiscard]] bool IsShared() const { return Seeds > 1 || Calculated > 1; }
	};

	// The members of a shared hash: indices of the seeds, the calculated spaces in set order.
	struct FSharedHash
	{
		std::vector<std::size_t> SeedIndices;
		std::vector<const FBFCalculatedSpace*> Spaces;
	};

	// Within a shared hash, a calculated space continues the first seed left whose node set is its
	// own. When one of each is left over, they are the same space whose nodes changed, as the hash
	// alone would have matched them. Marks the matched seeds and spaces.
	void MatchSharedHash(const FSharedHash& Group, const std::vector<FBFSpaceSeed>& Seeds, std::vector<bool>& SeedMatched,
		TSet<const FBFCalculatedSpace*>& SpacesMatched)
	{
		std::vector<const FBFCalculatedSpace*> SpacesLeft;
		for (const FBFCalculatedSpace* Space : Group.Spaces)
		{
			const uint64 Fingerprint = BF::BuildingAnalysis::FingerprintNodeSet(Space->NodeIds);
			const auto Seed = std::find_if(Group.SeedIndices.begin(), Group.SeedIndices.end(),
				[&](std::size_t Index) { return !SeedMatched[Index] && Seeds[Index].NodeSetFingerprint == Fingerprint; });
			if (Seed == Group.SeedIndices.end())
			{
				SpacesLeft.push_back(Space);
				continue;
			}
			SeedMatched[*Seed] = true;
			SpacesMatched.Add(Space);
		}
		std::vector<std::size_t> SeedsLeft;
		std::copy_if(Group.SeedIndices.begin(), Group.SeedIndices.end(), std::back_inserter(SeedsLeft), [&](std::size_t Index) { return !SeedMatched[Index]; });
		if (SpacesLeft.size() == 1 && SeedsLeft.size() == 1)
		{
			SeedMatched[SeedsLeft.front()] = true;
			SpacesMatched.Add(SpacesLeft.front());
		}
	}
}

bool FBFDiffSpacesStage::Execute(UBFBaseDataObject*)
{
	Data->SpacesToCreate.clear();
	Data->SpacesToRemove.clear();
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	const auto& Seeds = static_cast<const FBFSeededKeyplanInputSet&>(Data->GetCurrentInputSet()).CollectedSpaceSeeds;
	TMap<uint32, FHashCounts> Groups;
	Groups.Reserve(static_cast<int32>(Seeds.size()) + Data->CalculatedSpaces.Num());
	for (const FBFSpaceSeed& Seed : Seeds)
	{
		++Groups.FindOrAdd(Seed.TopologyHash).Seeds;
	}
	// The spaces' topology hashes, worked out in parallel and read in set order.
	std::vector<const FBFCalculatedSpace*> Spaces;
	Spaces.reserve(static_cast<std::size_t>(Data->CalculatedSpaces.Num()));
	for (const FBFCalculatedSpace& Space : Data->CalculatedSpaces)
	{
		Spaces.push_back(&Space);
	}
	std::vector<uint32> SpaceHashes(Spaces.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Spaces.size()), 1024, [&](int32 Index) {
		SpaceHashes[static_cast<std::size_t>(Index)] = Spaces[static_cast<std::size_t>(Index)]->GetTopologyHash();
	});
	bool bAnyShared = false;
	for (const uint32 Hash : SpaceHashes)
	{
		FHashCounts& Group = Groups.FindOrAdd(Hash);
		++Group.Calculated;
		bAnyShared = bAnyShared || Group.IsShared();
	}
	for (const FBFSpaceSeed& Seed : Seeds)
	{
		bAnyShared = bAnyShared || Groups.FindChecked(Seed.TopologyHash).IsShared();
	}

	std::vector<bool> SeedMatched(Seeds.size(), false);
	TSet<const FBFCalculatedSpace*> SpacesMatched;
	if (bAnyShared)
	{
		TMap<uint32, FSharedHash> Shared;
		for (std::size_t Index = 0; Index < Seeds.size(); ++Index)
		{
			if (Groups.FindChecked(Seeds[Index].TopologyHash).IsShared())
			{
				Shared.FindOrAdd(Seeds[Index].TopologyHash).SeedIndices.push_back(Index);
			}
		}
		std::size_t Index = 0;
		for (const FBFCalculatedSpace& Space : Data->CalculatedSpaces)
		{
			const uint32 Hash = SpaceHashes[Index++];
			if (Groups.FindChecked(Hash).IsShared())
			{
				Shared.FindOrAdd(Hash).Spaces.push_back(&Space);
			}
		}
		for (const auto& Group : Shared)
		{
			MatchSharedHash(Group.Value, Seeds, SeedMatched, SpacesMatched);
		}
	}

	// The spaces to create are picked first and then copied in parallel, each copy into its slot.
	std::vector<const FBFCalculatedSpace*> Created;
	for (std::size_t Index = 0; Index < Spaces.size(); ++Index)
	{
		const FHashCounts& Group = Groups.FindChecked(SpaceHashes[Index]);
		if (Group.IsShared() ? !SpacesMatched.Contains(Spaces[Index]) : Group.Seeds == 0)
		{
			Created.push_back(Spaces[Index]);
		}
	}
	Data->SpacesToCreate.resize(Created.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Created.size()), 256, [&](int32 Index) {
		Data->SpacesToCreate[static_cast<std::size_t>(Index)] = *Created[static_cast<std::size_t>(Index)];
	});
	for (std::size_t Index = 0; Index < Seeds.size(); ++Index)
	{
		const FHashCounts& Group = Groups.FindChecked(Seeds[Index].TopologyHash);
		if (Group.IsShared() ? !SeedMatched[Index] : Group.Calculated == 0)
		{
			Data->SpacesToRemove.push_back(Seeds[Index]);
		}
	}
	return true;
}

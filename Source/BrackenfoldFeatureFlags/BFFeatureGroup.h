// A named bundle of feature flags that "-featuregroup=" switches on and off together.
#pragma once

#include "Source/BrackenfoldFeatureFlags/BFFeatureFlags.h"

#include "Platform/Core/Containers/Set.h"

#include <span>
#include <string>
#include <vector>

struct FBFFeatureGroup
{
	// Lower case.
	std::string Name;
	std::vector<EBFFeatureFlags> EnabledFlags;
	std::vector<EBFFeatureFlags> DisabledFlags;
};

// The fixed groups, in the order "-featuregroup=" tries them.
std::span<const FBFFeatureGroup> GetBFFeatureGroups();

// Case-insensitive (ASCII) text keys for the flag module's sets of names and groups.
struct FBFIgnoreCaseStringKeyFuncs : DefaultKeyFuncs<std::string>
{
	static bool Matches(const std::string& A, const std::string& B);
	static uint32 GetKeyHash(const std::string& Key);
};

struct FBFFeatureGroupKeyFuncs : BaseKeyFuncs<FBFFeatureGroup, std::string>
{
	static const std::string& GetSetKey(const FBFFeatureGroup& Group) { return Group.Name; }
	static bool Matches(const std::string& A, const std::string& B) { return FBFIgnoreCaseStringKeyFuncs::Matches(A, B); }
	static uint32 GetKeyHash(const std::string& Key) { return FBFIgnoreCaseStringKeyFuncs::GetKeyHash(Key); }
};

using FBFFeatureNameSet = TSet<std::string, FBFIgnoreCaseStringKeyFuncs>;
using FBFFeatureGroupSet = TSet<FBFFeatureGroup, FBFFeatureGroupKeyFuncs>;

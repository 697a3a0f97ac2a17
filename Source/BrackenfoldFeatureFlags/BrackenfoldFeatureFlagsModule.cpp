/*
 * Turns the flag defaults and three command-line options into two bit masks and two sets of
 * forwarded names, then publishes the module through one atomic pointer. Start-up collects enables
 * and disables separately and combines them only at the end, so the order of the options does not
 * matter. The static queries read the published module and do not change it.
 */
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Core/Misc/Parse.h"
#include "Platform/Framework/Modules/ModuleManager.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Core/String/StringUtils.h"

#include <algorithm>

IMPLEMENT_MODULE(FBrackenfoldFeatureFlagsModule, BrackenfoldFeatureFlags)

namespace
{
// Flag n owns bit n, so a 64-bit mask has room for the values 0 to 63. The 1 is widened before the
// shift because a 32-bit one could not reach bit 32 and above.
uint64 FlagBit(EBFFeatureFlags Flag)
{
	return uint64(1) << static_cast<uint32>(Flag);
}

const EBFFeatureFlags* FindFlagByName(const std::string& Name)
{
	for (const FBFFeatureFlagInfo& Info : GBFFeatureFlagTable)
	{
		if (FBFIgnoreCaseStringKeyFuncs::Matches(std::string(Info.Name), Name))
		{
			// Points into the global table, so the result outlives the call.
			return &Info.Flag;
		}
	}
	return nullptr;
}
}

void FBrackenfoldFeatureFlagsModule::StartupModule()
{
	StartupWithCommandLine(FCommandLine::Get());
}

void FBrackenfoldFeatureFlagsModule::StartupWithCommandLine(std::string_view CommandLine)
{
	// Clearing everything first lets the same module be started again without keeping results of
	// an earlier command line.
	EnabledFlags = 0;
	DisabledFlags = 0;
	ForwardedEnabledFeatures.Empty();
	ForwardedDisabledFeatures.Empty();
	ActiveFeatureGroups.Empty();

	for (const FBFFeatureFlagInfo& Info : GBFFeatureFlagTable)
	{
		if (Info.bDefaultOn)
		{
			EnabledFlags |= FlagBit(Info.Flag);
		}
	}

	std::string Value;
	if (FParse::Value(CommandLine, "-featuregroup=", Value))
	{
		ApplyFeatureGroup(Value);
	}
	if (FParse::Value(CommandLine, "-enablefeatures=", Value))
	{
		// The list adds to the defaults and the group's flags already in the mask; it does not
		// replace them.
		ReadFeatureList(Value, EnabledFlags, ForwardedEnabledFeatures);
	}
	if (FParse::Value(CommandLine, "-disablefeatures=", Value))
	{
		ReadFeatureList(Value, DisabledFlags, ForwardedDisabledFeatures);
	}

	// A disable wins over every enable, whether it came from the group or the list.
	EnabledFlags &= ~DisabledFlags;
	// Forwarded names follow the same rule as the flags: a name in both lists stays only in the
	// disabled set.
	for (const std::string& Name : ForwardedDisabledFeatures)
	{
		ForwardedEnabledFeatures.Remove(Name);
	}

	// Must come last: the release store pairs with the acquire load in GetPublished, so a thread
	// that sees the pointer also sees the finished masks and sets.
	PublishedModule.store(this, std::memory_order_release);
}

void FBrackenfoldFeatureFlagsModule::ShutdownModule()
{
	const FBrackenfoldFeatureFlagsModule* Expected = this;
	// Clears the pointer only if it still names this module, so shutting down one module leaves
	// another that was published later in place.
	PublishedModule.compare_exchange_strong(Expected, nullptr, std::memory_order_acq_rel);
}

void FBrackenfoldFeatureFlagsModule::ApplyFeatureGroup(std::string_view Value)
{
	// The whole value names one group; "inprogress,readyforqa" names none.
	const std::string GroupName = FStringUtils::ToLower(Value);
	for (const FBFFeatureGroup& Group : GetBFFeatureGroups())
	{
		if (!FBFIgnoreCaseStringKeyFuncs::Matches(Group.Name, GroupName))
		{
			continue;
		}
		for (EBFFeatureFlags Flag : Group.EnabledFlags)
		{
			EnabledFlags |= FlagBit(Flag);
		}
		for (EBFFeatureFlags Flag : Group.DisabledFlags)
		{
			DisabledFlags |= FlagBit(Flag);
		}
		ActiveFeatureGroups.Add(Group);
		// The first matching group ends the search; a name that matches none leaves the masks and
		// the active set unchanged.
		return;
	}
}

void FBrackenfoldFeatureFlagsModule::ReadFeatureList(std::string_view Value, uint64& TargetFlags, FBFFeatureNameSet& ForwardedNames)
{
	const std::string List = FStringUtils::ToLower(Value);
	size_t Start = 0;
	// The bound is inclusive so that the last piece is read too. For "a,,b" the pieces are "a", an
	// empty one that is skipped, and "b"; Start then becomes 5, past the size of 4, and the loop
	// ends.
	while (Start <= List.size())
	{
		const size_t Comma = std::min(List.find(',', Start), List.size());
		// Pieces are not trimmed: " MarqueeZoom" names no flag and is forwarded as it is.
		const std::string Piece = List.substr(Start, Comma - Start);
		Start = Comma + 1;
		if (Piece.empty())
		{
			continue;
		}
		if (const EBFFeatureFlags* Flag = FindFlagByName(Piece))
		{
			TargetFlags |= FlagBit(*Flag);
		}
		else
		{
			ForwardedNames.Add(Piece);
		}
	}
}

const FBrackenfoldFeatureFlagsModule& FBrackenfoldFeatureFlagsModule::GetPublished()
{
	const FBrackenfoldFeatureFlagsModule* Module = PublishedModule.load(std::memory_order_acquire);
	if (Module == nullptr) [[unlikely]]
	{
		LowLevelFatalError("A feature flag was asked for before the module BrackenfoldFeatureFlags started or after it shut down.");
	}
	return *Module;
}

std::string FBrackenfoldFeatureFlagsModule::GetFeatureFlagName(EBFFeatureFlags Flag)
{
	const uint32 Value = static_cast<uint32>(Flag);
	// Indexing by value relies on the table following the enumeration; Count and anything above it
	// give an empty string.
	return Value < BFFeatureFlagCount ? std::string(GBFFeatureFlagTable[Value].Name) : std::string();
}

FBFFeatureNameSet FBrackenfoldFeatureFlagsModule::GetForwardedEnabledFeatures()
{
	// Returned by value, so the caller's set does not depend on the module staying alive.
	return GetPublished().ForwardedEnabledFeatures;
}

FBFFeatureNameSet FBrackenfoldFeatureFlagsModule::GetForwardedDisabledFeatures()
{
	return GetPublished().ForwardedDisabledFeatures;
}

FBFFeatureGroupSet FBrackenfoldFeatureFlagsModule::GetActiveFeatureGroups()
{
	return GetPublished().ActiveFeatureGroups;
}

bool FBrackenfoldFeatureFlagsModule::IsInternal()
{
	return FParse::Param(FCommandLine::Get(), "internal");
}

/*
 * Runs the feature flag module against different command lines and compares what it publishes with
 * the defaults in the flag table. The table tests go through a scoped flags object, which takes
 * the command line as its argument, while the later tests set the process command line and put it
 * back themselves. One test drives the module through registration, start-up and unloading, and
 * the last asks for a flag while no module is up. The module's state is shared by the whole
 * process, so a test has to leave nothing started behind it.
 */
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include "Platform/Core/Misc/CommandLine.h"
#include "Platform/Framework/Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

DECLARE_MODULE_FACTORY(BrackenfoldFeatureFlags);

namespace
{
using enum EBFFeatureFlags;

// Asks the module about each flag in the table, so one comparison with an expected set also
// catches flags that changed without being named in a case.
std::set<EBFFeatureFlags> EnabledSet()
{
	std::set<EBFFeatureFlags> Enabled;
	for (const FBFFeatureFlagInfo& Info : GBFFeatureFlagTable)
	{
		if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(Info.Flag))
		{
			Enabled.insert(Info.Flag);
		}
	}
	return Enabled;
}

std::set<EBFFeatureFlags> DefaultSet()
{
	std::set<EBFFeatureFlags> Defaults;
	for (const FBFFeatureFlagInfo& Info : GBFFeatureFlagTable)
	{
		if (Info.bDefaultOn)
		{
			Defaults.insert(Info.Flag);
		}
	}
	return Defaults;
}

std::vector<std::string> Names(const FBFFeatureNameSet& Set)
{
	return Set.Array();
}

std::vector<std::string> GroupNames()
{
	std::vector<std::string> Result;
	for (const FBFFeatureGroup& Group : FBrackenfoldFeatureFlagsModule::GetActiveFeatureGroups())
	{
		Result.push_back(Group.Name);
	}
	return Result;
}
}

TEST(FeatureFlags, TableHoldsTheFlagsWithTheirDefaults)
{
	EXPECT_EQ(BFFeatureFlagCount, 48u);
	// So 21 of the 48 flags start switched off.
	EXPECT_EQ(DefaultSet().size(), 27u);
	EXPECT_EQ(FBrackenfoldFeatureFlagsModule::GetFeatureFlagName(KeyplanAnalyisAbortOnBadTopo), "KeyplanAnalyisAbortOnBadTopo");
	EXPECT_EQ(FBrackenfoldFeatureFlagsModule::GetFeatureFlagName(MarqueeZoom), "MarqueeZoom");
	EXPECT_EQ(FBrackenfoldFeatureFlagsModule::GetFeatureFlagName(HideWarningMessageDialogs), "HideWarningMessageDialogs");
	// Count lies one past the last flag and has no row in the table, so its name is empty.
	EXPECT_EQ(FBrackenfoldFeatureFlagsModule::GetFeatureFlagName(Count), "");
}

// One row per command line: flags switched on and off against the defaults, and what is
// forwarded to the HTML application.
TEST(FeatureFlags, CommandLinesGiveEnabledAndForwardedSets)
{
	// TurnedOn and TurnedOff are differences from the defaults. A known flag that a switch names
	// but that already has that state is listed in neither.
	struct FCase
	{
		const char* CommandLine;
		std::vector<EBFFeatureFlags> TurnedOn;
		std::vector<EBFFeatureFlags> TurnedOff;
		std::vector<std::string> ForwardedEnabled;
		std::vector<std::string> ForwardedDisabled;
		std::vector<std::string> Groups;
	};
	// Names the table doesn't know are forwarded in lower case, known ones are not. A name in both
	// lists counts as disabled: NewPanel with NEWPANEL forwards only a disabled "newpanel". Of a
	// repeated switch the first one counts, so DemoHelpers stays off after MarqueeZoom. A group
	// switch takes a single name, so "inprogress,readyforqa" matches no group. Blanks are kept,
	// which makes " demohelpers" an unknown name. Matching follows the enum's spelling, so
	// KeyplanAnalysisAbortOnBadTopo is forwarded.
	const FCase Cases[] = {
		{"", {}, {}, {}, {}, {}},
		{"-featuregroup=InProgress -enablefeatures=NewPanel,,MarqueeZoom,ProductConnectionHighlighting -disablefeatures=NEWPANEL,ProductSelection",
			{RepresentationFloaties, DebugUnderlayInputHack, BreakZoomStateOnMouseMove, MarqueeZoom},
			{ProductSelection},
			{},
			{"newpanel"},
			{"inprogress"}},
		{"-enablefeatures=SelectionRefactor -disablefeatures=selectionrefactor", {}, {}, {}, {}, {}},
		{"-featuregroup=inprogress -enablefeatures=ProductConnectionHighlighting",
			{RepresentationFloaties, DebugUnderlayInputHack, BreakZoomStateOnMouseMove, MarqueeZoom}, {}, {}, {}, {"inprogress"}},
		{"-featuregroup=inprogress,readyforqa", {}, {}, {}, {}, {}},
		{"-featuregroup=nosuchgroup", {}, {}, {}, {}, {}},
		{"-enablefeatures=MarqueeZoom,,CameraHistory", {MarqueeZoom}, {}, {}, {}, {}},
		{"-enablefeatures=NewPanel", {}, {}, {"newpanel"}, {}, {}},
		{"-enablefeatures=NewPanel,Beta -disablefeatures=NEWPANEL", {}, {}, {"beta"}, {"newpanel"}, {}},
		{"-disablefeatures=DisableEcoMode", {}, {}, {}, {}, {}},
		{"-featuregroup=crdtmainthread", {}, {CrdtInteractionsOffMainThread}, {}, {}, {"crdtmainthread"}},
		{"-featuregroup=SELECTIONREFACTOR", {SelectionRefactor}, {ProductSelection}, {}, {}, {"selectionrefactor"}},
		{"-featuregroup=pointerdebug -featuregroup=readyforqa", {DebugDanglingPointersSlow}, {}, {}, {}, {"pointerdebug"}},
		{"-featuregroup=readyforqa -disablefeatures=RepresentationFloaties", {}, {}, {}, {}, {"readyforqa"}},
		{"-enablefeatures=MarqueeZoom -enablefeatures=DemoHelpers", {MarqueeZoom}, {}, {}, {}, {}},
		{"-ENABLEFEATURES=demohelpers", {DemoHelpers}, {}, {}, {}, {}},
		{"-enablefeatures=\"MarqueeZoom, DemoHelpers\"", {MarqueeZoom}, {}, {" demohelpers"}, {}, {}},
		{"-enablefeatures=KeyplanAnalysisAbortOnBadTopo", {}, {}, {"keyplananalysisabortonbadtopo"}, {}, {}},
		{"-disablefeatures=keyplananalyisabortonbadtopo,CameraHistory", {}, {KeyplanAnalyisAbortOnBadTopo, CameraHistory}, {}, {}, {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.CommandLine);
		// Declared inside the loop, so it is destroyed before the next row builds its own.
		FBFScopedFeatureFlags Flags(Case.CommandLine);
		// Additions go in before removals, so a flag listed in both would be expected off.
		std::set<EBFFeatureFlags> Expected = DefaultSet();
		Expected.insert(Case.TurnedOn.begin(), Case.TurnedOn.end());
		for (EBFFeatureFlags Flag : Case.TurnedOff)
		{
			Expected.erase(Flag);
		}
		EXPECT_EQ(EnabledSet(), Expected);
		EXPECT_EQ(Names(FBrackenfoldFeatureFlagsModule::GetForwardedEnabledFeatures()), Case.ForwardedEnabled);
		EXPECT_EQ(Names(FBrackenfoldFeatureFlagsModule::GetForwardedDisabledFeatures()), Case.ForwardedDisabled);
		EXPECT_EQ(GroupNames(), Case.Groups);
	}
}

TEST(FeatureFlags, ForwardedNamesKeepTheirOrderAndIgnoreCase)
{
	FBFScopedFeatureFlags Flags("-enablefeatures=Zeta,alpha,ZETA,Mid");
	const FBFFeatureNameSet Forwarded = FBrackenfoldFeatureFlagsModule::GetForwardedEnabledFeatures();
	// ZETA repeats Zeta and is dropped; the first occurrence keeps its place, and the names are
	// not sorted.
	EXPECT_EQ(Names(Forwarded), (std::vector<std::string>{"zeta", "alpha", "mid"}));
	EXPECT_TRUE(Forwarded.Contains("ALPHA"));
}

TEST(FeatureFlags, IsInternalReadsTheSwitchOnEveryCall)
{
	// The checks below are EXPECT and not ASSERT, so a failure still reaches the line that
	// restores the command line.
	const std::string Previous = FCommandLine::Get();
	FCommandLine::Set("-featuregroup=inprogress");
	EXPECT_FALSE(FBrackenfoldFeatureFlagsModule::IsInternal());
	// Either prefix and any case will do, but the whole word has to match: "-internalish" below
	// does not count.
	FCommandLine::Set("-x /INTERNAL");
	EXPECT_TRUE(FBrackenfoldFeatureFlagsModule::IsInternal());
	FCommandLine::Set("-internalish");
	EXPECT_FALSE(FBrackenfoldFeatureFlagsModule::IsInternal());
	FCommandLine::Set(Previous);
}

TEST(FeatureFlags, ModuleReadsTheProcessCommandLineAndUnpublishesAtShutdown)
{
	const std::string Previous = FCommandLine::Get();
	// Has to be set before start-up, which is when the module reads its switches.
	FCommandLine::Set("-enablefeatures=DemoHelpers");
	{
		const FStaticModule Table[] = {BF_STATIC_MODULE(BrackenfoldFeatureFlags, EModuleStartup::AtLaunch)};
		FModuleManager Manager;
		Manager.RegisterStaticModules(Table);
		Manager.StartupModulesAtLaunch();
		EXPECT_TRUE(FBrackenfoldFeatureFlagsModule::IsAvailable());
		EXPECT_TRUE(FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(DemoHelpers));
		// Unloading takes the published state away while the manager still exists, so IsAvailable
		// is already false inside this block.
		Manager.UnloadModulesAtShutdown();
		EXPECT_FALSE(FBrackenfoldFeatureFlagsModule::IsAvailable());
	}
	FCommandLine::Set(Previous);
}

TEST(FeatureFlagsDeathTest, AskingBeforeStartUpStopsTheProgram)
{
	// The threadsafe style runs the test binary again for the death statement instead of only
	// forking, which matters when other threads may be running.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// With a module still up from an earlier test, the question below would be answered and
	// nothing would die.
	ASSERT_FALSE(FBrackenfoldFeatureFlagsModule::IsAvailable());
	EXPECT_DEATH(FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(MarqueeZoom), "before the module BrackenfoldFeatureFlags started");
}

/*
 * Checks that the style manager calls its listeners only when a mode really changes, and what a
 * new facade mesh configuration contains.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFFacadeMeshConfiguration.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
TEST(StyleManager, BroadcastsOnlyChanges)
{
	UBFStyleManager* Style = NewObject<UBFStyleManager>();
	std::vector<bool> DarkModes;
	int32 ModeChanges = 0;
	Style->OnDarkModeChanged.AddLambda([&](bool bDark) { DarkModes.push_back(bDark); });
	Style->OnModelDisplayModeChanged.AddLambda([&](EBFModelDisplayMode) { ++ModeChanges; });

	// Light mode is the starting state, so this call must stay silent; so must the second of the
	// two calls with true below.
	Style->SetIsDarkMode(false);
	EXPECT_TRUE(DarkModes.empty());
	Style->SetIsDarkMode(true);
	Style->SetIsDarkMode(true);
	EXPECT_EQ(DarkModes, std::vector<bool>{true});
	EXPECT_TRUE(Style->IsDarkMode());

	Style->ToggleModelDisplayMode();
	EXPECT_EQ(Style->GetModelDisplayMode(), EBFModelDisplayMode::Realistic);
	// The second toggle returns to Analytical and does not go on to the Max marker.
	Style->ToggleModelDisplayMode();
	EXPECT_EQ(Style->GetModelDisplayMode(), EBFModelDisplayMode::Analytical);
	EXPECT_EQ(ModeChanges, 2);
}

TEST(FacadeMeshConfiguration, StartsWithOneDefinitionOfThreePieceSets)
{
	const UBFFacadeMeshConfiguration* Configuration = NewObject<UBFFacadeMeshConfiguration>();
	// Stops the test here if the count is wrong, since the next line indexes the first definition.
	ASSERT_EQ(Configuration->Definitions.size(), 1u);
	EXPECT_EQ(Configuration->Definitions[0].MeshPieces.Num(), 3);
	EXPECT_EQ(Configuration->ConfigurationName, "Configuration Name");
	EXPECT_FLOAT_EQ(Configuration->Seed, 1.7014117e38f);
}
}

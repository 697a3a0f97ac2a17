/*
 * Checks that a player controller, its data owner and its tools manager are wired to each other.
 * The fixture supplies the controller, data owner, project and change broker, and the tests
 * compare them by pointer with what the tools manager resolves. Putting a design option into focus
 * shows that the active canvas is found through the focus chain. A tools manager made without a
 * controller gives null for the same lookups.
 */
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFImageAssetCache.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

namespace
{
using PlayerControllerShell = FBFModelTestFixture;

TEST_F(PlayerControllerShell, TheControllerOwnsTheDataOwnerAndTheToolsManager)
{
	ASSERT_NE(Owner(), nullptr);
	EXPECT_EQ(Owner()->GetName(), "DataOwnerObject");
	EXPECT_EQ(Owner()->GetOuter(), Controller());
	UBFToolsManagerComponent* Tools = Controller()->ToolsManager;
	ASSERT_NE(Tools, nullptr);
	EXPECT_EQ(Tools->GetName(), "ToolsManagerComp");
	EXPECT_EQ(Tools->GetDataOwner(), Owner());
	EXPECT_EQ(Tools->GetProjectData(), Project());
	EXPECT_EQ(Tools->GetChangeBroker(), Broker());
	ASSERT_NE(Tools->GetProjectHistory(), nullptr);
	// The history is the very object the data owner holds, so both routes lead to one history.
	EXPECT_EQ(Tools->GetProjectHistory(), Owner()->ProjectHistory);
	EXPECT_TRUE(Tools->bNewPolyLinesWithHighestPriority);
	EXPECT_EQ(Tools->CurrentLineReferenceFlags, EBFLevelReferenceModeFlags::None);
	ASSERT_NE(Controller()->MeshAssetCache, nullptr);
	EXPECT_EQ(Controller()->MeshAssetCache->GetName(), "MeshAssetCache");
	ASSERT_NE(Controller()->ImageAssetCache, nullptr);
	EXPECT_EQ(Controller()->ImageAssetCache->GetName(), "ImageAssetCache");
	EXPECT_EQ(Owner()->GetToolsManager(), Tools);
	EXPECT_EQ(Owner()->GetSelectionData(), Tools->SelectionData);
	EXPECT_TRUE(Controller()->bIsInSuspense) << "IoSuspense is on by default";
	Tick();
	EXPECT_GT(World()->GetTimeSeconds(), 0.0);
}

TEST_F(PlayerControllerShell, TheToolsManagerOwnsSelectionAndFocusAndFindsTheActiveCanvas)
{
	UBFToolsManagerComponent* Tools = Controller()->ToolsManager;
	ASSERT_NE(Tools->SelectionData, nullptr);
	EXPECT_EQ(Tools->SelectionData->GetName(), "SelectionDataObject");
	ASSERT_NE(Tools->FocusManager, nullptr);
	EXPECT_EQ(Tools->FocusManager->GetName(), "FocusManager");
	EXPECT_EQ(Tools->GetActiveCanvas(), nullptr) << "nothing in focus";

	// The option has its canvas and is listed in the project before the focus moves to it, so the
	// canvas can be found as soon as the chain names the option.
	UBFTopLevelDesignOptionData* Option = MakeRegistered<UBFTopLevelDesignOptionData>(Project());
	Option->Canvas = MakeRegistered<UBFDesignCanvas>(Option);
	Project()->DesignOptions.emplace_back(Option);
	ASSERT_TRUE(Tools->FocusManager->SetNewFocusChain(Project(), {Option}));
	EXPECT_EQ(Tools->GetActiveCanvas(), Option->Canvas);
}

TEST_F(PlayerControllerShell, AToolsManagerOutsideTheControllerReachesNothing)
{
	// With no outer given there is no controller above the component, and the lookups must answer
	// null instead of failing.
	UBFToolsManagerComponent* Loose = NewObject<UBFToolsManagerComponent>();
	EXPECT_EQ(Loose->GetDataOwner(), nullptr);
	EXPECT_EQ(Loose->GetProjectData(), nullptr);
	EXPECT_EQ(Loose->GetProjectHistory(), nullptr);
	EXPECT_EQ(Loose->GetActiveCanvas(), nullptr);
}
}

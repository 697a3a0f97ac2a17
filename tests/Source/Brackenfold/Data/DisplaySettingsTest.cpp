/*
 * Checks how display settings are stored, announced and turned into colours, line styles and
 * material parameters. The first two tests go through the fixture's data owner, listening to its
 * delegates and draining its reports. The others build the style objects they need, mostly without
 * a world, and read the results directly. Where a delegate is involved, the listener is added
 * before the first setter call, because a broadcast reaches just the listeners bound at that
 * moment.
 */
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Structures/BFDisplayRecords.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Frameworks/Style/BFCommonRenderGlobals.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyle.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using DisplaySettings = FBFModelTestFixture;

TEST_F(DisplaySettings, GridAndOverlaySettersBroadcastEveryTime)
{
	std::vector<std::string> Heard;
	Owner()->OnGridSettingsChanged.AddLambda([&](const FBFGridSnapSettings& Settings) { Heard.push_back("grid " + std::to_string(Settings.GridExtent)); });
	Owner()->OnOverlaySettingsChanged.AddLambda([&](const FBFOverlaySettings& Settings) {
		// The digits stand for overlays, guides and dimensions in that order, so \"010\" means
		// that the guides flag alone is set.
		Heard.push_back(std::string("overlays ") + (Settings.bOverlaysVisible ? "1" : "0") + (Settings.bGuidesVisible ? "1" : "0") +
			(Settings.bDimensionsVisible ? "1" : "0"));
	});
	const FBFGridSnapSettings Unchanged = Owner()->GetGridSnapSettings();
	// Passing back the settings just read still broadcasts: the setter does not compare old and
	// new. The same holds for the overlays below, where the second identical call adds a second
	// \"overlays 010\".
	Owner()->SetGridSnapSettings(Unchanged);
	EXPECT_EQ(Owner()->OnGridSettingsChanged.GetName(), "UBFDataOwner::SetGridSnapSettings::OnGridSettingsChanged");
	FBFOverlaySettings Hidden;
	Hidden.bOverlaysVisible = false;
	Hidden.bDimensionsVisible = false;
	Owner()->SetOverlaySettings(Hidden);
	Owner()->SetOverlaySettings(Hidden);
	EXPECT_EQ(Heard, (std::vector<std::string>{"grid 50", "overlays 010", "overlays 010"}));
	Heard.clear();

	Owner()->EnsureOverlaysVisible(true);
	EXPECT_EQ(Heard, std::vector<std::string>{"overlays 111"}) << "hidden overlays: all three come on";
	EXPECT_EQ(Owner()->OnOverlaySettingsChanged.GetName(), "UBFDataOwner::SetOverlaySettings::OnOverlaySettingsChanged");
	FBFOverlaySettings GuidesHidden;
	GuidesHidden.bGuidesVisible = false;
	Owner()->SetOverlaySettings(GuidesHidden);
	Heard.clear();
	// The overlays flag alone decides. If it is off, all three flags are turned on with one
	// broadcast; if it is on, the call changes nothing, and guides hidden by choice stay hidden.
	Owner()->EnsureOverlaysVisible(true);
	EXPECT_TRUE(Heard.empty()) << "overlays shown: nothing, though the guides are hidden";
	EXPECT_FALSE(Owner()->GetVisibilitySettings().OverlaySettings.bGuidesVisible);
}

TEST_F(DisplaySettings, TheGravityModeTakesOnlyItsSixValues)
{
	struct FCase
	{
		int32 Mode;
		int32 Stored;
		bool bReported;
	};
	// The rows run in order on one owner, so a refused mode shows the value left by an earlier
	// row: 6 and -1 leave the 5 of the first row, and 1000 leaves the 0 set just before it. Each
	// refusal makes one report, which TakeReports removes before the next row.
	const FCase Cases[] = {{5, 5, false}, {6, 5, true}, {-1, 5, true}, {0, 0, false}, {1000, 0, true}};
	for (const FCase& Case : Cases)
	{
		Owner()->SetGravityVisualizationMode(Case.Mode);
		EXPECT_EQ(Owner()->GetGravityVisualizationMode(), Case.Stored) << Case.Mode;
		EXPECT_EQ(TakeReports().size(), Case.bReported ? 1u : 0u) << Case.Mode;
	}
}

TEST(StyleTheme, TheThemeFollowsDarkModeThroughTheGameInstance)
{
	UBFGameInstance* GameInstance = NewObject<UBFGameInstance>();
	// Rooting keeps the game instance from being garbage collected while the test uses it; the
	// last line of the test undoes it.
	GameInstance->AddToRoot();
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, GameInstance);
	// The world is the outer of the style manager, which is how it gets to the game instance and
	// its tuneables.
	UBFStyleManager* Style = NewObject<UBFStyleManager>(World);
	const UBFTuneables* Tuneables = GameInstance->TuneableDataAsset;
	ASSERT_NE(Tuneables, nullptr);
	// Addresses are compared, not contents, so GetTheme has to return a reference to the asset's
	// own theme. A copy with equal values would fail.
	EXPECT_EQ(&Style->GetTheme(), &Tuneables->GetLightMode());
	Style->SetIsDarkMode(true);
	EXPECT_EQ(&Style->GetTheme(), &Tuneables->GetDarkMode());
	EXPECT_TRUE(Style->GetIsDarkMode());

	UBFStyleManager* Loose = NewObject<UBFStyleManager>();
	EXPECT_NE(&Loose->GetTheme(), &Tuneables->GetLightMode()) << "no game instance: the default theme";
	World->DestroyWorld();
	GameInstance->RemoveFromRoot();
}

TEST(StyleTheme, TheToggleAlwaysBroadcastsUnderTheSetterName)
{
	UBFStyleManager* Style = NewObject<UBFStyleManager>();
	int32 Heard = 0;
	Style->OnModelDisplayModeChanged.AddLambda([&](EBFModelDisplayMode) { ++Heard; });
	// Max is stored like an ordinary mode. It stands for a mode that is neither Analytical nor
	// Realistic, to show that the toggle tests for Analytical alone.
	Style->SetModelDisplayMode(EBFModelDisplayMode::Max);
	Style->ToggleModelDisplayMode();
	EXPECT_EQ(Style->GetModelDisplayMode(), EBFModelDisplayMode::Analytical) << "any mode but Analytical goes to Analytical";
	// One broadcast comes from the direct call and one from the toggle, which goes through the
	// setter and so leaves the setter's name on the delegate.
	EXPECT_EQ(Heard, 2);
	EXPECT_EQ(Style->OnModelDisplayModeChanged.GetName(), "UBFStyleManager::SetModelDisplayMode::OnModelDisplayModeChanged");
}

TEST(StyleTheme, MaterialParametersAreSetForTheStateUnderTheNamesThatAreSet)
{
	// Just one colour and one scalar get a parameter name, while the entry below fills all four
	// values. This tells a value skipped for its missing name from one that was not set.
	FBFSelectionMeshDisplayData Display;
	Display.Color1ParamName = FName("Tint");
	Display.Scalar2ParamName = FName("Glow");
	FBFSelectionMaterialParamsEntry Entry;
	Entry.Color1 = FLinearColor(1.0f, 0.5f, 0.0f, 1.0f);
	Entry.Color2 = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
	Entry.Scalar1 = 3.0f;
	Entry.Scalar2 = 0.25f;
	Display.ParamsBySelectionState.Add(EBFSelectionState::Hovered, Entry);

	UMaterialInstanceDynamic* Material = NewObject<UMaterialInstanceDynamic>();
	// The entry is stored for Hovered, so asking for Selected finds none and leaves the material
	// untouched. This call has to come first, while both parameter maps are still empty.
	BFStyle::SetMaterialParameters(Display, Material, EBFSelectionState::Selected);
	EXPECT_EQ(Material->VectorParameterValues.Num() + Material->ScalarParameterValues.Num(), 0) << "no entry for the state";

	BFStyle::SetMaterialParameters(Display, Material, EBFSelectionState::Hovered);
	EXPECT_EQ(Material->VectorParameterValues.Num(), 1) << "the none name of the second colour is skipped";
	EXPECT_EQ(Material->VectorParameterValues.FindRef(FName("Tint")), Entry.Color1);
	// Scalar1 holds 3 but has no parameter name, so the one scalar written is Scalar2 under
	// \"Glow\".
	EXPECT_EQ(Material->ScalarParameterValues.Num(), 1);
	EXPECT_EQ(Material->ScalarParameterValues.FindRef(FName("Glow")), 0.25f);
}

// A marquee style whose six entries tell apart by their line size.
struct FNumberedMarqueeStyle : FBFMarqueeStyle
{
	FNumberedMarqueeStyle()
	{
		// The order sets the number each entry gets: twice the mode, plus one for partial. Mode 1
		// with the partial flag is therefore entry 3.
		FBFLineActorSettings* const Entries[] = {&ExclusiveFullMarquee, &ExclusivePartialMarquee, &AdditiveFullMarquee,
			&AdditivePartialMarquee, &NegativeFullMarquee, &NegativePartialMarquee};
		for (int32 Index = 0; Index < 6; ++Index)
		{
			Entries[Index]->LineSize = static_cast<float>(Index);
		}
	}
};

TEST(StyleTheme, TheMarqueeStyleIsPickedByModeAndPartialFlag)
{
	const FNumberedMarqueeStyle Style;
	struct FCase
	{
		int32 Mode;
		bool bPartial;
		float Entry;
	};
	// The last two rows are out of range: a mode other than 0 and 1 takes the negative styles, so
	// 7 with partial gives entry 5 and -1 without it gives entry 4.
	const FCase Cases[] = {{0, false, 0}, {0, true, 1}, {1, false, 2}, {1, true, 3}, {2, false, 4}, {2, true, 5}, {7, true, 5}, {-1, false, 4}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Style.GetLineStyle(Case.Mode, Case.bPartial).LineSize, Case.Entry) << Case.Mode << " " << Case.bPartial;
	}
}

TEST(StyleTheme, TheFadeColourIsTheThemesOnlyWhileIsolating)
{
	UBFCommonRenderGlobals* Globals = NewObject<UBFCommonRenderGlobals>();
	const FBFTheme Theme;
	// Isolation is off in new globals, so the answer is black with zero alpha whatever the theme
	// holds.
	EXPECT_EQ(Globals->GetIsolatedFadeColor(Theme), FLinearColor(0.0f, 0.0f, 0.0f, 0.0f));
	Globals->bUseIsolationFocus = true;
	EXPECT_EQ(Globals->GetIsolatedFadeColor(Theme), Theme.IsolatedFadeColor);
}
}

/*
 * Checks how new visible layers are compared with the current ones, stored and broadcast, which
 * layer decides whether an object can be edited, and how layers map to polyline bits. The tests on
 * the fixture call the manager's static functions against the project of the setting and find the
 * broadcasts, in order, in Heard. The VisibilityLayers tests work on plain values and need no
 * project.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/Structures/BFOverlaySettings.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibility.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "tests/Source/Brackenfold/Services/Support/ServicesTestOwner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using enum EBFVisibilityLayerName;

struct FVisibilityManagerTest : testing::Test
{
	// Outlives the setting, whose end may still run queued broadcasts.
	std::vector<std::string> Heard;
	FBFServicesTestOwner Setting;

	FVisibilityManagerTest()
	{
		Setting.RecordVisibilityEvents(Heard);
		// Writes into the same list as the manager's two events, so one comparison of Heard also
		// proves that the overlay broadcast comes before them. The overlays and guides must be
		// visible in every broadcast; only the dimensions vary.
		Setting.Owner()->OnOverlaySettingsChanged.AddLambda([this](const FBFOverlaySettings& Settings) {
			EXPECT_TRUE(Settings.bOverlaysVisible);
			EXPECT_TRUE(Settings.bGuidesVisible);
			Heard.push_back(Settings.bDimensionsVisible ? "dimensions shown" : "dimensions hidden");
		});
	}

	void ExpectOverlayTrace() const
	{
		EXPECT_EQ(Setting.Owner()->OnOverlaySettingsChanged.GetName(),
			"FBFVisibilityManager::SetVisibleLayersInternal::HandleDimensionsLayer::DataOwner->OnOverlaySettingsChanged");
	}

	// Refers to the live state, so a test can prepare its layers through it without the comparison
	// and broadcasts of the manager.
	FBFVisibleLayers& Current() { return Setting.StateOwner()->GetCurrentState().Layers; }
	// Name must be a real layer, since GetLayer gives null for other values.
	FBFVisibilityLayer& Layer(FBFVisibleLayers& Layers, EBFVisibilityLayerName Name) { return *Layers.GetLayer(Name); }

	// The role decides which layer the polyline is on; a polyline without a role is tested
	// separately below.
	UBFPolyLineData* MakePolyLine(const UClass* Role)
	{
		UBFPolyLineData* PolyLine = NewObject<UBFPolyLineData>(Setting.Project());
		PolyLine->SetRoleComponent(NewObject<UBFPolylineRole>(PolyLine, Role));
		return PolyLine;
	}
};

TEST_F(FVisibilityManagerTest, SetVisibleLayersInternalComparesStoresAndTells)
{
	struct FCase
	{
		const char* Name;
		EBFVisibilityLayerName Layer;
		float Opacity;
		bool bVisible;
		bool bForce;
		bool bChanged;
	};
	// The layer under test starts at an opacity of 0.5. A step of 0.00005 counts as equal, while
	// 0.0001 is already a change. Undefined, which is layer 0, is compared like the others.
	const FCase Cases[] = {
		{"opacity within the tolerance", Site, 0.5f + 0.00005f, true, false, false},
		{"opacity off by the tolerance", Site, 0.5f + 0.0001f, true, false, true},
		{"layer 0 alone", Undefined, 0.5f, false, false, true},
		{"forced, unchanged", Site, 0.5f, true, true, true},
		{"Dimensions opacity alone", Dimensions, 0.75f, true, false, true},
		{"Dimensions hidden", Dimensions, 0.5f, false, false, true},
		{"Dimensions within the tolerance", Dimensions, 0.5f + 0.00005f, true, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case stores its layers in the shared state, so the next one has to start from
		// defaults again.
		Current() = FBFVisibleLayers();
		Layer(Current(), Case.Layer).Opacity = 0.5f;
		Heard.clear();
		FBFVisibleLayers New = Current();
		Layer(New, Case.Layer).Opacity = Case.Opacity;
		Layer(New, Case.Layer).bVisible = Case.bVisible;

		EXPECT_EQ(FBFVisibilityManager::SetVisibleLayersInternal(Setting.Manager(), New, Case.bForce), Case.bChanged);
		std::vector<std::string> Expected;
		// Only the Dimensions layer has a handler; forcing runs it whatever changed.
		if ((Case.bChanged && Case.Layer == Dimensions) || Case.bForce)
		{
			// The handler tells the state of the Dimensions layer, not of the layer that changed.
			// The forced Site case therefore expects the dimensions as shown, their default.
			Expected.push_back(Case.bVisible || Case.Layer != Dimensions ? "dimensions shown" : "dimensions hidden");
		}
		if (Case.bChanged)
		{
			Expected.insert(Expected.end(), {"possibly", "settings"});
		}
		EXPECT_EQ(Heard, Expected);
		// Within the tolerance the call returns false and tells nobody, yet it stores the new
		// value: after the first case the state holds 0.50005, and a following call would be
		// compared with that.
		EXPECT_EQ(Layer(Current(), Case.Layer).Opacity, Case.Opacity) << "stored also when equal";
	}
}

TEST_F(FVisibilityManagerTest, SetLayerFlagsChangesEachListedLayerWithoutAnUndoStep)
{
	const std::size_t HistoryBefore = Setting.Owner()->ProjectHistory->HistoryStack.size();
	// An empty optional leaves its flag alone. Undefined is in the list but must stay as it was,
	// so only Site differs from the defaults. The whole list causes one pair of broadcasts, not
	// one for each layer.
	FBFVisibilityManager::SetLayerFlags({Undefined, Site}, /*bVisible=*/false, std::nullopt);
	FBFVisibleLayers Expected;
	Layer(Expected, Site).bVisible = false;
	EXPECT_TRUE(Current() == Expected);
	EXPECT_EQ(Heard, (std::vector<std::string>{"possibly", "settings"}));
	EXPECT_EQ(Setting.Owner()->ProjectHistory->HistoryStack.size(), HistoryBefore);

	Heard.clear();
	// With neither flag given there is nothing to change, so the listed layers cause no broadcast.
	FBFVisibilityManager::SetLayerFlags({Site, Grid}, std::nullopt, std::nullopt);
	EXPECT_TRUE(Heard.empty());
}

TEST_F(FVisibilityManagerTest, SetVisibleLayersRecordsAnUndoStep)
{
	FBFVisibleLayers New;
	Layer(New, Grid).bVisible = false;
	// In contrast to SetLayerFlags, this call leaves a step on the history stack.
	EXPECT_TRUE(FBFVisibilityManager::SetVisibleLayers(New));
	ASSERT_FALSE(Setting.Owner()->ProjectHistory->HistoryStack.empty());
	EXPECT_EQ(Setting.Owner()->ProjectHistory->HistoryStack.back().Description, "Setting visible layers");
}

TEST_F(FVisibilityManagerTest, AreObjectsEditableFollowsTheLayersOfTheObjects)
{
	Layer(Current(), Guides).bEditable = false;
	UBFPolyLineData* Guide = MakePolyLine(UBFGuidePolylineRole::StaticClass());
	// From here to the end of the test, Site is this polyline and hides the layer of that name.
	UBFPolyLineData* Site = MakePolyLine(UBFSitePolylineRole::StaticClass());
	UBFReferenceUnderlayImageData* Underlay = NewObject<UBFReferenceUnderlayImageData>(Setting.Project());

	EXPECT_TRUE(FBFVisibilityManager::AreObjectsEditable({}));
	// Neither a null entry nor an object such as the project, which is on no locked layer, makes
	// the list uneditable.
	EXPECT_TRUE(FBFVisibilityManager::AreObjectsEditable({nullptr, Site, Setting.Project()}));
	// One object on a locked layer is enough to refuse the whole list.
	EXPECT_FALSE(FBFVisibilityManager::AreObjectsEditable({Site, Guide}));
	// Guides is the only layer locked so far, so the underlay image must follow it.
	EXPECT_FALSE(FBFVisibilityManager::AreObjectsEditable({Underlay}));

	UBFSpaceData* Space = NewObject<UBFSpaceData>(Setting.Project());
	EXPECT_TRUE(FBFVisibilityManager::AreObjectsEditable({Space}));
	Layer(Current(), Program).bEditable = false;
	EXPECT_FALSE(FBFVisibilityManager::AreObjectsEditable({Space})) << "spaces follow the Program layer";

	// Guides is still locked, but with the feature off the layers no longer decide. The flag lasts
	// until the end of the test.
	FBFScopedFeatureFlags FlagOff("-disablefeatures=VisibilityLayerDrivenEditability");
	EXPECT_TRUE(FBFVisibilityManager::AreObjectsEditable({Guide, Underlay}));
}

TEST_F(FVisibilityManagerTest, APolylineWithoutAVisibilityBitIsOnTheUndefinedLayer)
{
	UBFPolyLineData* Bare = NewObject<UBFPolyLineData>(Setting.Project());
	EXPECT_TRUE(FBFVisibilityManager::AreObjectsEditable({Bare}));
	Layer(Current(), Undefined).bEditable = false;
	EXPECT_FALSE(FBFVisibilityManager::AreObjectsEditable({Bare}));
	const std::vector<std::string> Reports = Setting.TakeReports();
	// One report for each of the two queries; the query still gives an answer from the Undefined
	// layer.
	ASSERT_EQ(Reports.size(), 2u);
	EXPECT_NE(Reports[0].find("Unexpected Code Entry"), std::string::npos);
}

TEST(VisibilityLayers, APolylineIsOnTheLayerOfTheFirstRowItCarries)
{
	using enum EBFPolylineAttributes;
	// Carries the bits of two rows, and the frame's row comes before that of the guides.
	EXPECT_EQ(BFVisibility::FindPolylineLayer(static_cast<uint64>(FrameVisibility | GuidesVisibility)), StructuralSkeleton);
	EXPECT_EQ(BFVisibility::FindPolylineLayer(static_cast<uint64>(FacadeWallsVisibility)), FacadeWalls);
	// This attribute is no visibility bit, so there is no layer to give.
	EXPECT_EQ(BFVisibility::FindPolylineLayer(static_cast<uint64>(TopOfLevel)), std::nullopt);
}

TEST(VisibilityLayers, AnyVisibleTestsTheListedLayersAndSkipsValuesThatAreNoLayer)
{
	FBFVisibleLayers Layers(false);
	Layers.GetLayer(Site)->bVisible = true;
	const auto NoLayer = static_cast<EBFVisibilityLayerName>(16);
	const auto FarOff = static_cast<EBFVisibilityLayerName>(200);
	// An empty list has no visible layer, in contrast to AreObjectsEditable, which accepts an
	// empty list.
	EXPECT_FALSE(Layers.AnyVisible({}));
	EXPECT_TRUE(Layers.AnyVisible(std::vector{Grid, Site}));
	EXPECT_FALSE(Layers.AnyVisible(std::vector{Grid, NoLayer, FarOff}));
	EXPECT_EQ(Layers.GetLayer(NoLayer), nullptr);
	// Setting a value that is no layer must change nothing, so Site stays the only visible one.
	Layers.SetLayer(FarOff, FBFVisibilityLayer(true));
	EXPECT_EQ(Layers.GetVisibleLayerIndices(), std::vector{Site});
}

TEST(VisibilityLayers, TheVisibleLayersGiveThePolylineBitsOfTheirLayers)
{
	FBFVisibilityState State;
	State.Layers = FBFVisibleLayers(false);
	State.Layers.GetLayer(Grid)->bVisible = true;
	State.Layers.GetLayer(Problems)->bVisible = true;
	// Grid and Problems are visible but contribute no polyline bits.
	EXPECT_EQ(State.GetVisibleLayers(), 0u);
	State.Layers.GetLayer(FacadeWalls)->bVisible = true;
	// Showing FacadeWalls sets all the bits from 31 to 63, not a single one.
	EXPECT_EQ(State.GetVisibleLayers(), 0xFFFFFFFF80000000ull);
}

TEST(VisibilityLayers, ALayerIsDrawnOnTopOnlyWhenVisible)
{
	FBFVisibilityLayer Layer(false);
	// The flag is kept while the layer is hidden and takes effect once the layer is shown, without
	// being set again.
	Layer.SetDrawOnTop(true);
	EXPECT_FALSE(Layer.ShouldDrawOnTop());
	EXPECT_TRUE(Layer.IsHiddenOrTranslucent());
	Layer.bVisible = true;
	EXPECT_TRUE(Layer.ShouldDrawOnTop());
}

TEST(VisibilityLayers, StatesDifferByCameraModeFocusChainOrLayers)
{
	FBFVisibilityState Base;
	// Two entries, so that Tip can differ in the last one while the start of the chain stays the
	// same.
	Base.FocusChain.Entries = {FBFDataObjectKey(FGuid::NewGuid()), FBFDataObjectKey(FGuid::NewGuid())};
	FBFVisibilityState Camera = Base;
	Camera.CameraMode = static_cast<int32>(EBFCameraMode::Plan);
	FBFVisibilityState Tip = Base;
	Tip.FocusChain.Entries.back() = FBFDataObjectKey(FGuid::NewGuid());
	FBFVisibilityState Opacity = Base;
	Opacity.Layers.GetLayer(Grid)->Opacity = 0.5f;
	FBFVisibilityState Slight = Base;
	Slight.Layers.GetLayer(Grid)->Opacity = 1.0f - 0.00005f;

	EXPECT_FALSE(Base != Base);
	// The comparison of states has a tolerance for opacity too: 0.00005 below 1 is equal, whereas
	// 0.5 is not.
	EXPECT_FALSE(Base != Slight);
	EXPECT_TRUE(Base != Camera);
	EXPECT_TRUE(Base != Tip);
	EXPECT_TRUE(Base != Opacity);
}

TEST_F(FVisibilityManagerTest, TheDimensionsHandlerBroadcastsUnderItsTraceName)
{
	FBFVisibleLayers New = Current();
	Layer(New, Dimensions).bVisible = false;
	// The dimensions start visible, so hiding them is a real change and runs the handler without
	// forcing. The trace name is read from the event only after that broadcast.
	EXPECT_TRUE(FBFVisibilityManager::SetVisibleLayersInternal(Setting.Manager(), New, false));
	ExpectOverlayTrace();
}
}

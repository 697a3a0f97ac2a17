// Which product entries the product style filter hands to the strategy.
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleFilter.h"

#include "tests/Source/Brackenfold/Frameworks/RepresentationManager/ProductStyleTestRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
	using namespace ProductStyleTestRecords;

	// Each row pairs a style record with a function that sets up the filter and the layers, a time
	// and the expected answer, and one loop runs them all through ShouldApplyStyle. The unkeyed
	// rows pass or fail on role, notch and layer state; the keyed ones mostly depend on the key
	// being in one of the filter's sets or among its recent snaps. A row's name is printed when it
	// fails.
	struct FFilterCase
	{
		std::string Name;
		FBFRepresentationStyle Style;
		std::function<void(FBFProductStyleFilter&, FBFVisibleLayers&)> Arrange;
		double Time;
		bool bApplies;
	};
}

TEST(ProductStyleFilter, TheRoleRulesThenTheKeyRules)
{
	using enum EBFStructuralRole;
	const auto Nothing = [](FBFProductStyleFilter&, FBFVisibleLayers&) {};
	const auto Selected = [](FBFProductStyleFilter& Filter, FBFVisibleLayers&) { Filter.SelectedOrHoveredKeys.Add(Key); };
	const auto Invalid = [](FBFProductStyleFilter& Filter, FBFVisibleLayers&) { Filter.InvalidKeys.Add(Key); };
	const auto Snapped = [](FBFProductStyleFilter& Filter, FBFVisibleLayers&)
	{
		// The snap at 10.0 lasts 0.5, and the end is inclusive: 10.5 still applies and 10.51
		// doesn't.
		Filter.Blinks.SnapSettings.BlinkDuration = 0.5f;
		Filter.Blinks.RecentSnaps.Add(Key, FBFRecentProductSnap{10.0, true});
	};
	const auto ConnectionsOnTop = [](FBFProductStyleFilter&, FBFVisibleLayers& Layers)
	{ Layers.GetLayer(EBFVisibilityLayerName::StructuralConnection)->SetDrawOnTop(true); };
	const auto SlabsAt = [](float Opacity)
	{
		// The opacity is captured by value because the returned function runs after SlabsAt has
		// ended.
		return [Opacity](FBFProductStyleFilter&, FBFVisibleLayers& Layers) { Layers.GetLayer(EBFVisibilityLayerName::StructuralSlab)->Opacity = Opacity; };
	};

	const FFilterCase Cases[] = {
		{"an unkeyed plain column", Styled(Column, false), Nothing, 0.0, false},
		{"an unkeyed connector drawn on top", Styled(BeamToBeamConnector, false), ConnectionsOnTop, 0.0, true},
		{"a panel spline connector is no connector here", Styled(PanelSplineMajorAxisConnector, false), ConnectionsOnTop, 0.0, false},
		{"an unkeyed notched connector", Styled(ColumnToFloorConnector, false, true), Nothing, 0.0, true},
		{"a see-through structural topping", Styled(StructuralTopping, false), SlabsAt(0.4f), 0.0, true},
		{"a structural topping at opacity exactly 1", Styled(StructuralTopping, false), SlabsAt(1.0f), 0.0, false},
		{"a selected topping", Styled(StructuralTopping, true), Selected, 0.0, true},
		{"an invalid beam while problems show", Styled(PrimaryBeam, true), Invalid, 0.0, true},
		{"an invalid beam with problems hidden", Styled(PrimaryBeam, true),
			[&Invalid](FBFProductStyleFilter& Filter, FBFVisibleLayers& Layers)
			{
				// The key is invalid here as in the row before; hiding the Problems layer is the
				// only difference, so that layer alone turns the answer to false.
				Invalid(Filter, Layers);
				Layers.GetLayer(EBFVisibilityLayerName::Problems)->bVisible = false;
			},
			0.0, false},
		{"an overlay key", Styled(std::nullopt, true), [](FBFProductStyleFilter& Filter, FBFVisibleLayers&) { Filter.OverlayKeys.Add(Key); }, 0.0, true},
		{"a snap at its duration still blinks", Styled(Column, true), Snapped, 10.5, true},
		{"a snap just past its duration", Styled(Column, true), Snapped, 10.51, false},
	};
	for (const FFilterCase& Case : Cases)
	{
		// A new filter and new layers for each row keep one row's keys and opacities from leaking
		// into the next.
		FBFProductStyleFilter Filter;
		FBFVisibleLayers Layers;
		Case.Arrange(Filter, Layers);
		// It starts with a value so that the reset shows: the filter must empty the level index
		// whether or not the style applies.
		std::optional<int32> LevelIndex = 3;
		EXPECT_EQ(Filter.ShouldApplyStyle(Case.Time, LevelIndex, Layers, Case.Style), Case.bApplies) << Case.Name;
		EXPECT_FALSE(LevelIndex.has_value()) << Case.Name;
	}
}

// How the product style strategy draws the entries the filter passed.
#include "Platform/Core/Math/LinearColor.h"
#include "Source/Brackenfold/Data/Structures/BFVisibleLayers.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleStrategy.h"

#include "tests/Source/Brackenfold/Frameworks/RepresentationManager/ProductStyleTestRecords.h"

#include <gtest/gtest.h>

namespace
{
	using namespace ProductStyleTestRecords;

	// The tests ask the strategy directly for draw-on-top, opacity, outline and mesh effect, with
	// no driver or world behind it. Each one fills the strategy's key sets, overlays or blinks and
	// the visible layers by hand, then compares the answer for a shared record. An empty optional
	// means the strategy has no say on that property. Together they fix the precedence for a mesh
	// effect: a running blink first, then overlay and invalid looks, then the notch.
	FBFRepresentationMeshEffectStyle Look(FColor Color, EBFHatchingPattern Hatching)
	{
		FBFRepresentationMeshEffectStyle Style;
		Style.Color = Color;
		Style.HatchingPattern = Hatching;
		return Style;
	}

	class ProductStyleStrategy : public ::testing::Test
	{
	protected:
		ProductStyleStrategy()
		{
			// The two looks differ in both colour and hatching, so a result shows which of them
			// was chosen.
			Strategy.InvalidStyle = Look(FColor(200, 0, 0, 255), EBFHatchingPattern::DiagonalDotsFine);
			Strategy.NotchedStyle = Look(FColor(0, 0, 200, 255), EBFHatchingPattern::Opaque);
		}
		void ConnectionsOnTop() { Layers.GetLayer(EBFVisibilityLayerName::StructuralConnection)->SetDrawOnTop(true); }

		FBFProductStyleStrategy Strategy;
		FBFVisibleLayers Layers;
	};
}

TEST_F(ProductStyleStrategy, ASelectedToppingIsStyledButNotOnTopWhileOtherSelectedProductsAre)
{
	Strategy.SelectedOrHoveredKeys.Add(Key);
	EXPECT_EQ(Strategy.GetDrawOnTop(0.0, Styled(EBFStructuralRole::StructuralTopping, true), Layers), std::nullopt);
	EXPECT_EQ(Strategy.GetDrawOnTop(0.0, Styled(EBFStructuralRole::Column, true), Layers), true);
	// The same role without a key can't match the selected set, so it gets no answer.
	EXPECT_EQ(Strategy.GetDrawOnTop(0.0, Styled(EBFStructuralRole::Column, false), Layers), std::nullopt);
	EXPECT_EQ(Strategy.GetOutlined(0.0, Styled(EBFStructuralRole::Column, true), Layers), std::nullopt);
}

TEST_F(ProductStyleStrategy, ANotchedConnectorIsHiddenUnlessConnectionsDrawOnTop)
{
	const FBFRepresentationStyle Notched = Styled(EBFStructuralRole::BeamToColumnConnector, true, true);
	// The key is in no set here, so the result comes from the notch flag and the role. Connections
	// are not drawn on top by default, which gives opacity 0 and no effect.
	EXPECT_EQ(Strategy.GetOpacity(0.0, Notched, Layers), 0.0f);
	EXPECT_EQ(Strategy.GetMeshEffect(0.0, Notched, Layers), std::nullopt);

	ConnectionsOnTop();
	EXPECT_EQ(Strategy.GetOpacity(0.0, Notched, Layers), 1.0f);
	EXPECT_EQ(Strategy.GetDrawOnTop(0.0, Notched, Layers), true);
	EXPECT_EQ(Strategy.GetMeshEffect(0.0, Notched, Layers), (FBFRepresentationMeshEffect{FColor(0, 0, 200, 255), EBFHatchingPattern::Opaque}));
}

TEST_F(ProductStyleStrategy, AToppingTakesItsLayersOpacityUnlessItIsExactlyOne)
{
	// At exactly 1 the strategy returns nothing rather than 1, matching the filter, which doesn't
	// pass such a topping on its role alone.
	Layers.GetLayer(EBFVisibilityLayerName::StructuralSlab)->Opacity = 1.0f;
	EXPECT_EQ(Strategy.GetOpacity(0.0, Styled(EBFStructuralRole::StructuralTopping, false), Layers), std::nullopt);
	Layers.GetLayer(EBFVisibilityLayerName::StructuralSlab)->Opacity = 0.25f;
	EXPECT_EQ(Strategy.GetOpacity(0.0, Styled(EBFStructuralRole::StructuralTopping, false), Layers), 0.25f);
	// The slab layer still holds 0.25, so 0.5 can only have come from the nonstructural layer.
	Layers.GetLayer(EBFVisibilityLayerName::NonstructuralHorizontalAssemblyElements)->Opacity = 0.5f;
	EXPECT_EQ(Strategy.GetOpacity(0.0, Styled(EBFStructuralRole::NonStructuralTopping, false), Layers), 0.5f);
	EXPECT_EQ(Strategy.GetOpacity(0.0, Styled(std::nullopt, true), Layers), std::nullopt);
}

TEST_F(ProductStyleStrategy, AnOverlayWithoutColourKeepsTheInvalidLookAndAColourAddsInLinearSpace)
{
	FBFProductInstanceStyle Overlay;
	Overlay.Key = Key;
	// The entry has a key but no colour. Its mere presence is enough to suppress the notched look.
	Strategy.OverlayStyles.Add(Key, Overlay);
	const FBFRepresentationStyle NotchedConnector = Styled(EBFStructuralRole::BeamToBeamConnector, true, true);
	ConnectionsOnTop();
	EXPECT_EQ(Strategy.GetMeshEffect(0.0, NotchedConnector, Layers), std::nullopt) << "the overlay entry wins over the notch";
	Strategy.InvalidKeys.Add(Key);
	EXPECT_EQ(Strategy.GetMeshEffect(0.0, NotchedConnector, Layers),
		(FBFRepresentationMeshEffect{FColor(200, 0, 0, 255), EBFHatchingPattern::DiagonalDotsFine}));

	Strategy.OverlayStyles.Find(Key)->OverlayColor = FColor(250, 50, 0, 128);
	// This guards the example itself: in linear space the reds are about 0.58 and 0.96, which sum
	// to about 1.53, so the expected 255 really tests the clamp. Green is 0 plus 50 and stays 50.
	ASSERT_GT(FLinearColor(FColor(200, 0, 0, 255)).R + FLinearColor(FColor(250, 50, 0, 128)).R, 1.0f);
	EXPECT_EQ(Strategy.GetMeshEffect(0.0, NotchedConnector, Layers),
		(FBFRepresentationMeshEffect{FColor(255, 50, 0, 255), EBFHatchingPattern::DiagonalDotsFine}))
		<< "red and alpha clamp";

	// With no invalid look the base is opaque black, so the overlay's colour comes through
	// unchanged. Alpha is 1 plus about 0.5, clamped, which is why 128 goes in and 255 comes out.
	Strategy.InvalidKeys.Remove(Key);
	EXPECT_EQ(Strategy.GetMeshEffect(0.0, NotchedConnector, Layers),
		(FBFRepresentationMeshEffect{FColor(250, 50, 0, 255), EBFHatchingPattern::None}))
		<< "over opaque black";
}

TEST_F(ProductStyleStrategy, ASnapBlinksFromItsFullColourToTransparentBlackThenStops)
{
	Strategy.Blinks.SnapSettings.BlinkColor = FColor(243, 156, 18, 255);
	Strategy.Blinks.SnapSettings.BlinkDuration = 2.0f;
	Strategy.Blinks.SnapSettings.BlinkLineColorEasingFunction = EEasingFunc::Linear;
	Strategy.Blinks.RecentSnaps.Add(Key, FBFRecentProductSnap{100.0, true});
	// The key is invalid as well, to show that a running blink hides the invalid look and that the
	// look returns afterwards.
	Strategy.InvalidKeys.Add(Key);
	const FBFRepresentationStyle Column = Styled(EBFStructuralRole::Column, true);

	EXPECT_EQ(
		Strategy.GetMeshEffect(100.0, Column, Layers), (FBFRepresentationMeshEffect{FColor(243, 156, 18, 255), EBFHatchingPattern::None}));
	// The age of 2.0 equals the duration, which still counts as blinking, and the fade has reached
	// its end colour.
	EXPECT_EQ(Strategy.GetMeshEffect(102.0, Column, Layers), (FBFRepresentationMeshEffect{FColor(0, 0, 0, 0), EBFHatchingPattern::None}));
	EXPECT_EQ(Strategy.GetMeshEffect(102.01, Column, Layers),
		(FBFRepresentationMeshEffect{FColor(200, 0, 0, 255), EBFHatchingPattern::DiagonalDotsFine}))
		<< "past its duration the key has its own look again";
	// Draw-on-top looks only at whether the key is in the recent snaps, so whoever fills them has
	// to remove expired keys.
	EXPECT_EQ(Strategy.GetDrawOnTop(500.0, Column, Layers), true) << "a recent snap draws on top whatever its age";

	// With a zero duration and an age of zero the fade is taken as complete, so the end colour is
	// returned instead of a division by zero.
	Strategy.Blinks.SnapSettings.BlinkDuration = 0.0f;
	EXPECT_EQ(Strategy.GetMeshEffect(100.0, Column, Layers), (FBFRepresentationMeshEffect{FColor(0, 0, 0, 0), EBFHatchingPattern::None}))
		<< "a blink without duration is over at once";
}

// What the tuning, visibility and key records hold before any asset, project or user sets them.
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFGridLine.h"
#include "Source/Brackenfold/Data/Structures/BFToolSettings.h"
#include "Source/Brackenfold/Data/Structures/BFTransform2D.h"
#include "Source/Brackenfold/Data/Structures/BFVisibilitySettings.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The values are compared exactly, without a tolerance, so a default must be the same float as the
// literal in its row.
TEST(StructDefaults, TuningSettings)
{
	struct FCase
	{
		const char* Name;
		float Value;
		float Expected;
	};
	// A const object without an initialiser compiles only if its type has a constructor of its own
	// or gives its members defaults, so these declarations also guard against a plain
	// uninitialised field.
	const FBFCrossSectionSettings CrossSection;
	const FBFDemoCameraSettings DemoCamera;
	const FBFSelectionDefaults Selection;
	const FBFSpineDefaults Spine;
	const FBFStampToolSettings Stamp;
	// The rows copy their values out of the records above, so the records have to be declared
	// first.
	const FCase Cases[] = {
		{"CrossSectionMoveAcceleration", CrossSection.CrossSectionMoveAcceleration, 20.0f},
		{"CrossSectionMoveDeceleration", CrossSection.CrossSectionMoveDeceleration, 1.0f},
		{"CrossSectionRotateDeceleration", CrossSection.CrossSectionRotateDeceleration, 1.0f},
		{"CrossSectionRotateAcceleration", CrossSection.CrossSectionRotateAcceleration, 10.0f},
		{"CrossSectionHighlightJitterAcceleration", CrossSection.CrossSectionHighlightJitterAcceleration, 15.0f},
		{"CrossSectionHighlightJitterDeceleration", CrossSection.CrossSectionHighlightJitterDeceleration, 4.0f},
		{"CrossSectionHighlightDefaultDistance", CrossSection.CrossSectionHighlightDefaultDistance, 13.0f},
		{"CameraMoveAccel", DemoCamera.CameraMoveAccel, 10.0f},
		{"CameraRotationAccel", DemoCamera.CameraRotationAccel, 5.0f},
		{"SnappingDistance", Selection.SnappingDistance, 10.0f},
		{"PixelSelectionRadius", Selection.PixelSelectionRadius, 10.0f},
		{"CorridorHalfWidth", Spine.CorridorHalfWidth, 91.44f},
		{"BuildingHalfWidth", Spine.BuildingHalfWidth, 914.4f},
		{"LikeKindSnapBias", Stamp.LikeKindSnapBias, 5.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Value, Case.Expected) << Case.Name;
	}
	const FBFSnapWidgetSettings SnapWidget;
	EXPECT_EQ(SnapWidget.SnapIndicatorWidget.Get(), nullptr);
	EXPECT_TRUE(SnapWidget.SnapDisplayText.IsEmpty());
}

TEST(StructDefaults, VisibilitySettingsShowOverlaysAndTheTenFootGrid)
{
	const FBFVisibilitySettings Settings;
	EXPECT_TRUE(Settings.OverlaySettings.bOverlaysVisible);
	EXPECT_TRUE(Settings.OverlaySettings.bGuidesVisible);
	EXPECT_TRUE(Settings.OverlaySettings.bDimensionsVisible);
	// Ten feet in centimetres: 10 * 30.48 = 304.8.
	EXPECT_EQ(Settings.GridSettings.GridLineSpacing, 304.8f);
	EXPECT_EQ(Settings.GridSettings.GridExtent, 50);
	EXPECT_EQ(Settings.GridSettings.GridMajorInterval, 10);
	EXPECT_EQ(Settings.GravityVisualizationMode, EBFGravityVisualizationMode::None);
	// Asserted before the loop, because with an empty list the loop would pass without checking a
	// single layer.
	ASSERT_EQ(Settings.VisibleLayers.GetLayers().size(), 16u);
	for (const FBFVisibilityLayer& Layer : Settings.VisibleLayers.GetLayers())
	{
		EXPECT_TRUE(Layer.bVisible && Layer.bEditable && !Layer.GetDrawOnTop());
		EXPECT_EQ(Layer.Opacity, 1.0f);
	}
}

// A layer made by itself is hidden, while the layers inside a default FBFVisibleLayers are shown.
// The visibility therefore comes from the container's constructor, and changing the layer's own
// default would not be enough to change what a project shows.
TEST(StructDefaults, ALoneLayerStartsHiddenButEditable)
{
	const FBFVisibilityLayer Layer;
	EXPECT_FALSE(Layer.bVisible);
	EXPECT_EQ(Layer.Opacity, 1.0f);
	EXPECT_FALSE(Layer.GetDrawOnTop());
	EXPECT_TRUE(Layer.bEditable);
	// Making the container without an argument must equal asking for visible layers explicitly.
	EXPECT_TRUE(FBFVisibleLayers() == FBFVisibleLayers(/*bVisible=*/true));
}

TEST(StructDefaults, VisibilityStateHasNoFocusAndNoCameraModeYet)
{
	const FBFVisibilityState State;
	EXPECT_TRUE(State.FocusChain.Entries.empty());
	// Compares the whole set of layers, so a new state starts with them all visible.
	EXPECT_TRUE(State.Layers == FBFVisibleLayers());
	EXPECT_EQ(State.CameraMode, 3);
}

TEST(StructDefaults, KeysNameNothing)
{
	const FBFSelectionKey Key;
	EXPECT_EQ(Key.MainObject.Get(), nullptr);
	EXPECT_EQ(Key.SubObject1.Get(), nullptr);
	EXPECT_EQ(Key.SubObject2.Get(), nullptr);
	// The unset index is -1 and not 0, since 0 would name a first element.
	EXPECT_EQ(Key.SubObjIndex1, -1);
	EXPECT_EQ(Key.SubObjIndex2, -1);
	EXPECT_FALSE(Key.bIsExtendedKey);
	EXPECT_EQ(Key.KeyType, EBFSelectionKeyType::Unknown);
	// An optional keeps "no elevation" apart from an elevation of 0.
	EXPECT_FALSE(Key.Elevation.has_value());
	EXPECT_TRUE(Key.ParentHierarchy.empty());

	const FBFWeakRefSelectionKey WeakRef;
	// A default key equals any other default key, so this comparison alone cannot tell an unset
	// holder from one that was given an empty key. That difference is carried by bIsKeySet,
	// checked next.
	EXPECT_TRUE(WeakRef.Key == FBFSelectionKey());
	EXPECT_FALSE(WeakRef.bIsKeySet);
	// Joined with "or" under EXPECT_FALSE, so one valid pointer among the three is enough to fail.
	EXPECT_FALSE(WeakRef.MainObject.IsValid() || WeakRef.SubObjectOne.IsValid() || WeakRef.SubObjectTwo.IsValid());
	EXPECT_EQ(WeakRef.Type, EBFSelectionKeyType::Unknown);

	const FBFWeakSelectionKey Weak;
	EXPECT_TRUE(Weak.Key == FBFSelectionKey());
	EXPECT_FALSE(Weak.bIsKeySet);
	EXPECT_TRUE(Weak.WeakObjectPtrs.empty());
}

TEST(StructDefaults, GridLineAndPlanTransform)
{
	const FBFGridLine Line;
	EXPECT_EQ(Line.Start, FVector2D(0, 0));
	EXPECT_EQ(Line.End, FVector2D(0, 0));
	EXPECT_EQ(Line.LineType, EBFGridLineType::NONE);

	const FBFTransform2D Transform;
	// The cells of the identity matrix, which together with the zero translation leave a point
	// where it is. The parentheses around the vector keep the commas in its braces from splitting
	// the macro's arguments.
	EXPECT_EQ(Transform.MatrixCells, (std::vector<float>{1.0f, 0.0f, 0.0f, 1.0f}));
	EXPECT_EQ(Transform.Translation, FVector2D(0, 0));
}
} // namespace

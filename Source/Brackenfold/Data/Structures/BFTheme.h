// FBFTheme: the look of the viewport (line styles per overlay, layer and structural role,
// selection looks and colours, effects, grid, inference points, display-mode lighting, gravity
// views, product marks, post-processing). The tuning asset holds a light and a dark theme; its
// saved values override these defaults.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Framework/Engine/WeightedBlendables.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Structures/BFDisplayRecords.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Enums/BFGridLineType.h"
#include "Source/Brackenfold/Enums/BFLineType.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"
#include "Source/Brackenfold/Enums/BFOverlayType.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"

// Scalars and colours get their defaults here, five maps and the two snap effects get theirs in
// the constructor, and the remaining records rely on the defaults of their own types.
struct FBFTheme
{
	DECLARE_STRUCT(FBFTheme)

	FBFTheme();

	// One map per kind of element, each keyed by display mode. All seven start empty.
	TMap<EBFModelDisplayMode, FBFSelectionMeshDisplayData> SpaceMeshSelectionByDisplayMode;
	TMap<EBFModelDisplayMode, FBFSelectionMeshDisplayData> BoundaryMeshSelectionByDisplayMode;
	TMap<EBFModelDisplayMode, FBFSelectionMeshDisplayData> WallMeshSelectionByDisplayMode;
	TMap<EBFModelDisplayMode, FBFSelectionMeshDisplayData> CorridorMeshSelectionByDisplayMode;
	TMap<EBFModelDisplayMode, FBFSelectionMeshDisplayData> CoreMeshSelectionByDisplayMode;
	TMap<EBFModelDisplayMode, FBFSelectionMeshDisplayData> RoofMeshSelectionByDisplayMode;
	TMap<EBFModelDisplayMode, FBFSelectionMeshDisplayData> DeckRegionMeshSelectionByDisplayMode;

	// This map and the two multiplier maps below share the selection-state key but are filled
	// separately, so a state can have a colour and lack a multiplier.
	TMap<EBFSelectionState, FLinearColor> ColorBySelectionState;
	// Alpha is zero as well, so the default is fully transparent.
	FLinearColor SecondarySelectionColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	TMap<EBFSelectionState, float> BrightnessMultBySelectionState;
	TMap<EBFSelectionState, float> ThicknessMultBySelectionState;

	FBFMarqueeStyle MarqueeStyle;
	FBFInferencePointData InferencePointData;
	FBFLineActorSettings InferenceLineStyle;
	TMap<EBFOverlayType, FBFLineActorSettings> OverlayTypeToLineStyle;
	FBFRotateActorData RotateActorData;

	TMap<EBFVisibilityLayerName, FBFLineActorSettings> VisibilityLayerToLineStyle;
	TMap<EBFStructuralRole, FBFLineActorSettings> StructuralRoleToLine;
	TMap<EBFStructuralRole, FBFLineActorSettings> StructuralRoleToLineStylePlanView;
	// FColor has byte channels from 0 to 255, while the FLinearColor fields use floats where 1.0
	// is full, so a number cannot be copied from one kind to the other unscaled.
	FColor PlanViewRefrenceLineColor = FColor(0, 0, 0, 0);

	FBFBlinkSettings BlinkSettings;
	FBFBlinkSettings ProductSnapEffectSettings;
	FBFBlinkSettings ProductUnsnapEffectSettings;

	TMap<EBFGridLineType, FBFGridLineRenderSettings> GridSettings;

	// Both sizes are equal by default, so an active point differs in colour alone: red in place of
	// blue.
	float InferencePointSize = 16.0f;
	float ActiveInferencePointSize = 16.0f;
	FLinearColor InferencePointColor = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
	float InferencePointLineTypeScale = 3.0f;
	FLinearColor ActiveInferencePointColor = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);

	FLinearColor UnfocusedLineColor = FLinearColor(0.5f, 0.5f, 0.5f, 1.0f);
	float UnfocusedLineThickness = 3.0f;

	// Has entries for Analytical and Realistic once constructed; a lookup for another mode finds
	// nothing by default.
	TMap<EBFModelDisplayMode, FBFDisplayModeProfile> DisplayModeProfiles;

	FLinearColor SelectedMeshColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	FLinearColor SelectedMeshOutlineColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	FLinearColor HoveredMeshColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	// Alpha 0.35 makes this default translucent, while the three mesh colours above are opaque
	// black.
	FLinearColor IsolatedFadeColor = FLinearColor(1.0f, 1.0f, 1.0f, 0.35f);

	FLinearColor GravityTributaryAreaLineColor = FLinearColor(1.0f, 1.0f, 0.0f, 1.0f);
	float GravityTributaryAreaLineThickness = 12.0f;
	FLinearColor GravityLiveLoadLineColor = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
	float GravityLiveLoadLineThickness = 16.0f;
	EBFLineType GravityLiveLoadLineType = EBFLineType::Dashed;
	// One foot on the scale of FBFSpineDefaults, where 91.44 is three feet: 91.44 / 3 = 30.48.
	float GravityLiveLoadInsetDistance = 30.48f;
	FLinearColor GravityLiveLoadPointColor = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
	float GravityLiveLoadLinePatternScale = 3.0f;
	float GravityLiveLoadPointSize = 8.0f;
	// Filled over the same roles as the plan-view map, yet separate from it: changing a style in
	// one does not affect the other.
	TMap<EBFStructuralRole, FBFLineActorSettings> GravityTakeDownRoleToLineStyle;

	FBFRepresentationMeshEffectStyle InvalidProductStyle;
	FBFRepresentationMeshEffectStyle NotchedProductStyle;

	FWeightedBlendables PlanViewPostProcessMaterials;
	FWeightedBlendables PerspectiveViewPostProcessMaterials;
};

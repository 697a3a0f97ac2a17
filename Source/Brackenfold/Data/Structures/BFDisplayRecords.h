// The small display records the theme is made of. Each is a reflected struct of its own; they are
// declared together as one family, as the theme uses them.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/Easing.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Enums/BFHatchingPattern.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

#include <optional>
#include <string>
#include <vector>

// Six looks of the selection marquee: exclusive, additive and negative, each full or partial.
struct FBFMarqueeStyle
{
	DECLARE_STRUCT(FBFMarqueeStyle)

	// The style of a marquee in a selection mode (0 exclusive, 1 additive, any other negative) that
	// selects partially covered objects or only fully covered ones.
	const FBFLineActorSettings& GetLineStyle(int32 SelectionMode, bool bSelectsPartially) const;

protected:
	FBFLineActorSettings ExclusiveFullMarquee;
	FBFLineActorSettings ExclusivePartialMarquee;
	FBFLineActorSettings AdditiveFullMarquee;
	FBFLineActorSettings AdditivePartialMarquee;
	FBFLineActorSettings NegativeFullMarquee;
	FBFLineActorSettings NegativePartialMarquee;
};

// The lighting of one model display mode.
struct FBFDisplayModeProfile
{
	DECLARE_STRUCT(FBFDisplayModeProfile)

	std::vector<std::string> ConsoleCommands;
	float DirectionalLightIntensity = 15.0f;
	float DirectionalLightShadowAmount = 1.0f;
	float SkyLightIntensity = 1.0f;
	bool bVisibleClouds = false;
	float AOIntensity = 1.0f;
	float AORadius = 100.0f;
	float AOPower = 2.0f;
	float AOBias = 4.0f;
	float VignetteAmount = 0.0f;
};

// A blink effect on a line.
struct FBFBlinkSettings
{
	DECLARE_STRUCT(FBFBlinkSettings)

	EEasingFunc BlinkLineColorEasingFunction = EEasingFunc::CircularIn;
	EEasingFunc BlinkLineThicknessEasingFunction = EEasingFunc::CircularIn;
	FColor BlinkColor = FColor(243, 156, 18, 255);
	float BlinkLineThicknessMultiplier = 1.25f;
	float BlinkDuration = 1.0f;
};

struct FBFGridLineRenderSettings
{
	DECLARE_STRUCT(FBFGridLineRenderSettings)

	float GridLineWidth = 10.0f;
	FColor GridLineColor = FColor(80, 80, 80, 255);
};

// Colours of the inference axes.
struct FBFInferencePointData
{
	DECLARE_STRUCT(FBFInferencePointData)

	FLinearColor XAxisColor = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
	FLinearColor YAxisColor = FLinearColor(0.0f, 0.0f, 1.0f, 1.0f);
	FLinearColor NormalAxisColor = FLinearColor(0.5f, 0.5f, 0.5f, 1.0f);
	FLinearColor ActiveAxisColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
	float ActiveLineThickness = 14.0f;
};

// Colours of the rotate tool's gizmo.
struct FBFRotateActorData
{
	DECLARE_STRUCT(FBFRotateActorData)

	FLinearColor PointColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
	FLinearColor ReferenceLineColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	FLinearColor AngleLineColor = FLinearColor(1.0f, 1.0f, 0.0f, 1.0f);
};

// The parameter values of a selection material for one selection state.
struct FBFSelectionMaterialParamsEntry
{
	DECLARE_STRUCT(FBFSelectionMaterialParamsEntry)

	FLinearColor Color1 = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	FLinearColor Color2 = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);
	float Scalar1 = 0.0f;
	float Scalar2 = 0.0f;
};

// How meshes of one kind look when hovered or selected: the material and the names of the
// parameters that receive an entry's values.
struct FBFSelectionMeshDisplayData
{
	DECLARE_STRUCT(FBFSelectionMeshDisplayData)

	TObjectPtr<UMaterialInterface> SelectionMaterial;
	FName Color1ParamName;
	FName Color2ParamName;
	FName Scalar1ParamName;
	FName Scalar2ParamName;
	TMap<EBFSelectionState, FBFSelectionMaterialParamsEntry> ParamsBySelectionState;
};

// How a product mesh is marked (invalid or notched products).
struct FBFRepresentationMeshEffectStyle
{
	DECLARE_STRUCT(FBFRepresentationMeshEffectStyle)

	bool bOverrideColor = false;
	FColor Color = FColor(255, 255, 255, 255);
	EBFHatchingPattern HatchingPattern = EBFHatchingPattern::None;
	bool bDrawOnTop = false;
	float Opacity = 1.0f;
};

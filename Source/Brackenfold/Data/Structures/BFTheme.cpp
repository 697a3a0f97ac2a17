// The theme and the display records it is made of.
#include "Source/Brackenfold/Data/Structures/BFTheme.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"

namespace
{
// One default line style per enumerator before Last, Last included.
template <typename TEnum>
void AddDefaultStyles(TMap<TEnum, FBFLineActorSettings>& Styles, TEnum Last)
{
	// The bound is inclusive: a Last with value 3 adds keys 0, 1, 2 and 3. Every integer in the
	// range is cast to a key, so the enumeration has to count up from zero without gaps, or the
	// map gains keys that name no enumerator.
	for (int32 Value = 0; Value <= static_cast<int32>(Last); ++Value)
	{
		Styles.Add(static_cast<TEnum>(Value), FBFLineActorSettings());
	}
}

// Changes the colour alone and leaves the other blink settings at the struct's defaults. Returning
// the whole record lets the constructor use it in its initialiser list.
FBFBlinkSettings BlinkIn(FColor Color)
{
	FBFBlinkSettings Settings;
	Settings.BlinkColor = Color;
	return Settings;
}
}

// Adds to the defaults given in the header: a green blink for snapping, a red one for unsnapping,
// and entries for five maps. The other maps, among them the selection maps, StructuralRoleToLine
// and GridSettings, start empty, so a lookup in them has to handle a missing key.
FBFTheme::FBFTheme()
	: ProductSnapEffectSettings(BlinkIn(FColor(0, 255, 0, 255)))
	, ProductUnsnapEffectSettings(BlinkIn(FColor(255, 0, 0, 255)))
{
	// Each call names the last enumerator to cover. One declared after it gets no entry until the
	// name here is changed.
	AddDefaultStyles(OverlayTypeToLineStyle, EBFOverlayType::MarqueeSelectPreview);
	AddDefaultStyles(VisibilityLayerToLineStyle, EBFVisibilityLayerName::FacadeWalls);
	// Both role maps cover the same range, from zero to the same connector role, so a new last
	// role means changing these two lines together.
	AddDefaultStyles(StructuralRoleToLineStylePlanView, EBFStructuralRole::FloorToContinuousWallConnector);
	AddDefaultStyles(GravityTakeDownRoleToLineStyle, EBFStructuralRole::FloorToContinuousWallConnector);
	// These two display modes are the ones with a profile at construction; both hold the default
	// profile until other values are stored.
	DisplayModeProfiles.Add(EBFModelDisplayMode::Analytical, FBFDisplayModeProfile());
	DisplayModeProfiles.Add(EBFModelDisplayMode::Realistic, FBFDisplayModeProfile());
}

namespace
{
// The base flags of the properties registered below: editable in the editor, and readable but not
// writable from Blueprints.
constexpr uint64 Edit = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
}

// Registers each field under a text name together with its member pointer. The compiler checks the
// pointer but not the string, so a renamed field needs its string changed by hand, and a string
// paired with the wrong member would still compile if the types allow it. The blocks below work
// the same way.
IMPLEMENT_STRUCT(FBFLineActorSettings, "/Script/Brackenfold")
{
	// Colour, size and render flags of the line come in three variants: normal, unfocused and
	// invalid. The point has no unfocused colour and just one size.
	Struct.Property("LineColor", &ThisStruct::LineColor, Edit);
	Struct.Property("LineColorUnfocused", &ThisStruct::LineColorUnfocused, Edit);
	Struct.Property("LineColorInvalid", &ThisStruct::LineColorInvalid, Edit);
	Struct.Property("PointColor", &ThisStruct::PointColor, Edit);
	Struct.Property("PointColorInvalid", &ThisStruct::PointColorInvalid, Edit);
	Struct.Property("LineSize", &ThisStruct::LineSize, Edit);
	Struct.Property("LineSizeUnfocused", &ThisStruct::LineSizeUnfocused, Edit);
	Struct.Property("LineSizeInvalid", &ThisStruct::LineSizeInvalid, Edit);
	Struct.Property("PointSize", &ThisStruct::PointSize, Edit);
	Struct.Property("LineType", &ThisStruct::LineType, Edit);
	Struct.Property("RenderFlags", &ThisStruct::RenderFlags, Edit);
	Struct.Property("RenderFlagsUnfocused", &ThisStruct::RenderFlagsUnfocused, Edit);
	Struct.Property("RenderFlagsInvalid", &ThisStruct::RenderFlagsInvalid, Edit);
	Struct.Property("LineTypeScale", &ThisStruct::LineTypeScale, Edit);
	Struct.Property("LineVerticalOffset", &ThisStruct::LineVerticalOffset, Edit);
}

// Looks a style up by its position in a table of pairs. With mode 1 and a partial selection the
// index is 2 * 1 + 1 = 3, the additive partial style. The result refers to a member of this
// object, so it must not be used after the object is gone.
const FBFLineActorSettings& FBFMarqueeStyle::GetLineStyle(int32 SelectionMode, bool bSelectsPartially) const
{
	// Declaration order: each pair's full entry, then its partial one.
	const FBFLineActorSettings* const Entries[] = {&ExclusiveFullMarquee, &ExclusivePartialMarquee, &AdditiveFullMarquee,
		&AdditivePartialMarquee, &NegativeFullMarquee, &NegativePartialMarquee};
	// A mode other than 0 and 1, negative ones included, falls to the last pair: -1 and 7 both
	// give pair 2, the negative marquees. The index therefore stays within 0 to 5.
	const int32 Pair = SelectionMode == 0 || SelectionMode == 1 ? SelectionMode : 2;
	return *Entries[2 * Pair + (bSelectsPartially ? 1 : 0)];
}

IMPLEMENT_STRUCT(FBFMarqueeStyle, "/Script/Brackenfold")
{
	// Adds the marker for members that are protected in C++; other code gets a style through
	// GetLineStyle.
	constexpr uint64 Protected = Edit | CPF_NativeAccessSpecifierProtected;
	Struct.Property("ExclusiveFullMarquee", &ThisStruct::ExclusiveFullMarquee, Protected);
	Struct.Property("ExclusivePartialMarquee", &ThisStruct::ExclusivePartialMarquee, Protected);
	Struct.Property("AdditiveFullMarquee", &ThisStruct::AdditiveFullMarquee, Protected);
	Struct.Property("AdditivePartialMarquee", &ThisStruct::AdditivePartialMarquee, Protected);
	Struct.Property("NegativeFullMarquee", &ThisStruct::NegativeFullMarquee, Protected);
	Struct.Property("NegativePartialMarquee", &ThisStruct::NegativePartialMarquee, Protected);
}

// The theme keeps these per display mode, so a field added here can have a different value in each
// mode.
IMPLEMENT_STRUCT(FBFDisplayModeProfile, "/Script/Brackenfold")
{
	Struct.Property("ConsoleCommands", &ThisStruct::ConsoleCommands, Edit);
	Struct.Property("DirectionalLightIntensity", &ThisStruct::DirectionalLightIntensity, Edit);
	Struct.Property("DirectionalLightShadowAmount", &ThisStruct::DirectionalLightShadowAmount, Edit);
	Struct.Property("SkyLightIntensity", &ThisStruct::SkyLightIntensity, Edit);
	Struct.Property("bVisibleClouds", &ThisStruct::bVisibleClouds, Edit);
	Struct.Property("AOIntensity", &ThisStruct::AOIntensity, Edit);
	Struct.Property("AORadius", &ThisStruct::AORadius, Edit);
	Struct.Property("AOPower", &ThisStruct::AOPower, Edit);
	Struct.Property("AOBias", &ThisStruct::AOBias, Edit);
	Struct.Property("VignetteAmount", &ThisStruct::VignetteAmount, Edit);
}

// The two easing functions are the engine's own enumeration, which is not reflected here; they are
// kept natively.
IMPLEMENT_STRUCT(FBFBlinkSettings, "/Script/Brackenfold")
{
	Struct.Property("BlinkColor", &ThisStruct::BlinkColor, Edit);
	Struct.Property("BlinkLineThicknessMultiplier", &ThisStruct::BlinkLineThicknessMultiplier, Edit);
	Struct.Property("BlinkDuration", &ThisStruct::BlinkDuration, Edit);
}

IMPLEMENT_STRUCT(FBFGridLineRenderSettings, "/Script/Brackenfold")
{
	Struct.Property("GridLineWidth", &ThisStruct::GridLineWidth, Edit);
	Struct.Property("GridLineColor", &ThisStruct::GridLineColor, Edit);
}

IMPLEMENT_STRUCT(FBFInferencePointData, "/Script/Brackenfold")
{
	Struct.Property("XAxisColor", &ThisStruct::XAxisColor, Edit);
	Struct.Property("YAxisColor", &ThisStruct::YAxisColor, Edit);
	Struct.Property("NormalAxisColor", &ThisStruct::NormalAxisColor, Edit);
	Struct.Property("ActiveAxisColor", &ThisStruct::ActiveAxisColor, Edit);
	Struct.Property("ActiveLineThickness", &ThisStruct::ActiveLineThickness, Edit);
}

IMPLEMENT_STRUCT(FBFRotateActorData, "/Script/Brackenfold")
{
	Struct.Property("PointColor", &ThisStruct::PointColor, Edit);
	Struct.Property("ReferenceLineColor", &ThisStruct::ReferenceLineColor, Edit);
	Struct.Property("AngleLineColor", &ThisStruct::AngleLineColor, Edit);
}

// The values of one look: two colours and two scalars, in step with the four ParamName properties
// of FBFSelectionMeshDisplayData. A third colour or scalar would need a field here and a parameter
// name there.
IMPLEMENT_STRUCT(FBFSelectionMaterialParamsEntry, "/Script/Brackenfold")
{
	Struct.Property("Color1", &ThisStruct::Color1, Edit);
	Struct.Property("Color2", &ThisStruct::Color2, Edit);
	Struct.Property("Scalar1", &ThisStruct::Scalar1, Edit);
	Struct.Property("Scalar2", &ThisStruct::Scalar2, Edit);
}

IMPLEMENT_STRUCT(FBFSelectionMeshDisplayData, "/Script/Brackenfold")
{
	Struct.Property("SelectionMaterial", &ThisStruct::SelectionMaterial, Edit);
	Struct.Property("Color1ParamName", &ThisStruct::Color1ParamName, Edit);
	Struct.Property("Color2ParamName", &ThisStruct::Color2ParamName, Edit);
	Struct.Property("Scalar1ParamName", &ThisStruct::Scalar1ParamName, Edit);
	Struct.Property("Scalar2ParamName", &ThisStruct::Scalar2ParamName, Edit);
	Struct.Property("ParamsBySelectionState", &ThisStruct::ParamsBySelectionState, Edit);
}

// The theme has two of these, one for invalid and one for notched products. The override flag is
// separate from Color, so a colour can stay stored while the flag is off.
IMPLEMENT_STRUCT(FBFRepresentationMeshEffectStyle, "/Script/Brackenfold")
{
	Struct.Property("bOverrideColor", &ThisStruct::bOverrideColor, Edit);
	Struct.Property("Color", &ThisStruct::Color, Edit);
	Struct.Property("HatchingPattern", &ThisStruct::HatchingPattern, Edit);
	Struct.Property("bDrawOnTop", &ThisStruct::bDrawOnTop, Edit);
	Struct.Property("Opacity", &ThisStruct::Opacity, Edit);
}

// Lists the members in the order of the header, none left out. A field added to FBFTheme without a
// line here would work in C++ but be unknown to reflection, so nothing that goes through reflected
// properties would reach it.
IMPLEMENT_STRUCT(FBFTheme, "/Script/Brackenfold")
{
	Struct.Property("SpaceMeshSelectionByDisplayMode", &ThisStruct::SpaceMeshSelectionByDisplayMode, Edit);
	Struct.Property("BoundaryMeshSelectionByDisplayMode", &ThisStruct::BoundaryMeshSelectionByDisplayMode, Edit);
	Struct.Property("WallMeshSelectionByDisplayMode", &ThisStruct::WallMeshSelectionByDisplayMode, Edit);
	Struct.Property("CorridorMeshSelectionByDisplayMode", &ThisStruct::CorridorMeshSelectionByDisplayMode, Edit);
	Struct.Property("CoreMeshSelectionByDisplayMode", &ThisStruct::CoreMeshSelectionByDisplayMode, Edit);
	Struct.Property("RoofMeshSelectionByDisplayMode", &ThisStruct::RoofMeshSelectionByDisplayMode, Edit);
	Struct.Property("DeckRegionMeshSelectionByDisplayMode", &ThisStruct::DeckRegionMeshSelectionByDisplayMode, Edit);
	Struct.Property("ColorBySelectionState", &ThisStruct::ColorBySelectionState, Edit);
	Struct.Property("SecondarySelectionColor", &ThisStruct::SecondarySelectionColor, Edit);
	Struct.Property("BrightnessMultBySelectionState", &ThisStruct::BrightnessMultBySelectionState, Edit);
	Struct.Property("ThicknessMultBySelectionState", &ThisStruct::ThicknessMultBySelectionState, Edit);
	Struct.Property("MarqueeStyle", &ThisStruct::MarqueeStyle, Edit);
	Struct.Property("InferencePointData", &ThisStruct::InferencePointData, Edit);
	Struct.Property("InferenceLineStyle", &ThisStruct::InferenceLineStyle, Edit);
	Struct.Property("OverlayTypeToLineStyle", &ThisStruct::OverlayTypeToLineStyle, Edit);
	Struct.Property("RotateActorData", &ThisStruct::RotateActorData, Edit);
	Struct.Property("VisibilityLayerToLineStyle", &ThisStruct::VisibilityLayerToLineStyle, Edit);
	// Unlike the plan-view map on the next line, this one gets no entries from the constructor.
	Struct.Property("StructuralRoleToLine", &ThisStruct::StructuralRoleToLine, Edit);
	Struct.Property("StructuralRoleToLineStylePlanView", &ThisStruct::StructuralRoleToLineStylePlanView, Edit);
	Struct.Property("PlanViewRefrenceLineColor", &ThisStruct::PlanViewRefrenceLineColor, Edit);
	// The three blink records share one type. The constructor colours the snap and unsnap ones and
	// leaves this one at the struct's own default.
	Struct.Property("BlinkSettings", &ThisStruct::BlinkSettings, Edit);
	Struct.Property("ProductSnapEffectSettings", &ThisStruct::ProductSnapEffectSettings, Edit);
	Struct.Property("ProductUnsnapEffectSettings", &ThisStruct::ProductUnsnapEffectSettings, Edit);
	Struct.Property("GridSettings", &ThisStruct::GridSettings, Edit);
	Struct.Property("InferencePointSize", &ThisStruct::InferencePointSize, Edit);
	Struct.Property("ActiveInferencePointSize", &ThisStruct::ActiveInferencePointSize, Edit);
	Struct.Property("InferencePointColor", &ThisStruct::InferencePointColor, Edit);
	Struct.Property("InferencePointLineTypeScale", &ThisStruct::InferencePointLineTypeScale, Edit);
	Struct.Property("ActiveInferencePointColor", &ThisStruct::ActiveInferencePointColor, Edit);
	Struct.Property("UnfocusedLineColor", &ThisStruct::UnfocusedLineColor, Edit);
	Struct.Property("UnfocusedLineThickness", &ThisStruct::UnfocusedLineThickness, Edit);
	Struct.Property("DisplayModeProfiles", &ThisStruct::DisplayModeProfiles, Edit);
	Struct.Property("SelectedMeshColor", &ThisStruct::SelectedMeshColor, Edit);
	Struct.Property("SelectedMeshOutlineColor", &ThisStruct::SelectedMeshOutlineColor, Edit);
	Struct.Property("HoveredMeshColor", &ThisStruct::HoveredMeshColor, Edit);
	Struct.Property("IsolatedFadeColor", &ThisStruct::IsolatedFadeColor, Edit);
	Struct.Property("GravityTributaryAreaLineColor", &ThisStruct::GravityTributaryAreaLineColor, Edit);
	Struct.Property("GravityTributaryAreaLineThickness", &ThisStruct::GravityTributaryAreaLineThickness, Edit);
	Struct.Property("GravityLiveLoadLineColor", &ThisStruct::GravityLiveLoadLineColor, Edit);
	Struct.Property("GravityLiveLoadLineThickness", &ThisStruct::GravityLiveLoadLineThickness, Edit);
	Struct.Property("GravityLiveLoadLineType", &ThisStruct::GravityLiveLoadLineType, Edit);
	Struct.Property("GravityLiveLoadInsetDistance", &ThisStruct::GravityLiveLoadInsetDistance, Edit);
	Struct.Property("GravityLiveLoadPointColor", &ThisStruct::GravityLiveLoadPointColor, Edit);
	Struct.Property("GravityLiveLoadLinePatternScale", &ThisStruct::GravityLiveLoadLinePatternScale, Edit);
	Struct.Property("GravityLiveLoadPointSize", &ThisStruct::GravityLiveLoadPointSize, Edit);
	Struct.Property("GravityTakeDownRoleToLineStyle", &ThisStruct::GravityTakeDownRoleToLineStyle, Edit);
	Struct.Property("InvalidProductStyle", &ThisStruct::InvalidProductStyle, Edit);
	Struct.Property("NotchedProductStyle", &ThisStruct::NotchedProductStyle, Edit);
	Struct.Property("PlanViewPostProcessMaterials", &ThisStruct::PlanViewPostProcessMaterials, Edit);
	Struct.Property("PerspectiveViewPostProcessMaterials", &ThisStruct::PerspectiveViewPostProcessMaterials, Edit);
}

/*
 * Answers separately for colour, opacity and drawing on top, with an empty optional where the
 * strategy sets nothing. Colour is settled by precedence: a running blink hides everything else,
 * then comes the invalid look with any overlay, and the notched look applies where there is no
 * overlay record. Opacity depends on role and layers alone, so it also works for entries without a
 * product key, while colour needs one. The layer tests and the blink lookup are shared with the
 * filter, which keeps the two in agreement.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleStrategy.h"

#include "Platform/Core/Math/Easing.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Source/Brackenfold/BFStructuralRoleSets.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductStyleLayers.h"

namespace
{
	using namespace BFProductStyleLayers;
	using namespace BFStructuralRoleSets;

	bool IsRole(const FBFRepresentationStyle& Style, std::span<const EBFStructuralRole> Roles)
	{
		return Style.Role.has_value() && Contains(Roles, *Style.Role);
	}

	bool IsNotchedConnector(const FBFRepresentationStyle& Style)
	{
		return IsRole(Style, ConnectorRoles) && Style.bIsNotched.value_or(false);
	}

	FBFRepresentationMeshEffect EffectOf(const FBFRepresentationMeshEffectStyle& Style)
	{
		return {Style.Color, Style.HatchingPattern};
	}

	// The blink colour fading from the settings' colour to transparent black as the blink runs out.
	FBFRepresentationMeshEffect BlinkEffect(float Elapsed, const FBFBlinkSettings& Settings)
	{
		// A blink without duration is over as soon as it starts.
		const double Progress = Settings.BlinkDuration > 0.0f ? Elapsed / Settings.BlinkDuration : 1.0;
		// The weight goes from 1 to 0 as the progress goes from 0 to 1; with linear easing, 0.25 s
		// into a 1 s blink gives 0.75. It scales all four channels, alpha included, so the colour
		// thins out as it darkens.
		const double Weight = FEasing::Ease(1.0, 0.0, Progress, Settings.BlinkLineColorEasingFunction, 2.0, 2);
		const FLinearColor Color = FLinearColor(Settings.BlinkColor) * static_cast<float>(Weight);
		return {Color.ToFColor(true), EBFHatchingPattern::None};
	}

	// The overlay colour added to the base in linear space (opaque black without a base).
	FBFRepresentationMeshEffect AddOverlay(const std::optional<FBFRepresentationMeshEffect>& Base, const FColor& Overlay)
	{
		const FColor BaseColor = Base.has_value() ? Base->Color : FColor(0, 0, 0, 255);
		FLinearColor Sum = FLinearColor(BaseColor) + FLinearColor(Overlay);
		// The alpha bytes are added as ints, so 255 + 128 gives 383 and about 1.5 here, where a
		// byte sum would wrap to 127.
		Sum.A = static_cast<float>(BaseColor.A + Overlay.A) / 255.0f;
		return {Sum.ToFColor(true), Base.has_value() ? Base->HatchingPattern : EBFHatchingPattern::None};
	}
}

std::optional<FBFRepresentationMeshEffect> FBFProductStyleStrategy::GetMeshEffect(
	double Time, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const
{
	if (!Style.ProductInstanceKey.has_value())
	{
		return std::nullopt;
	}
	const FBFProductInstanceKey& Key = *Style.ProductInstanceKey;
	if (const std::optional<float> Elapsed = Blinks.FindBlinkElapsed(Time, Key))
	{
		// Find cannot return null here, since FindBlinkElapsed has just found the key in the same
		// map.
		return BlinkEffect(*Elapsed, Blinks.SettingsOf(*Blinks.RecentSnaps.Find(Key)));
	}
	std::optional<FBFRepresentationMeshEffect> Base;
	if (IsVisible(Layers, EBFVisibilityLayerName::Problems) && InvalidKeys.Contains(Key))
	{
		Base = EffectOf(InvalidStyle);
	}
	if (const FBFProductInstanceStyle* Overlay = OverlayStyles.Find(Key))
	{
		// An overlay record ends the search even without a colour, so a connector with such a
		// record does not reach the notched look below.
		return Overlay->OverlayColor.has_value() ? AddOverlay(Base, *Overlay->OverlayColor) : Base;
	}
	if (DrawsOnTop(Layers, EBFVisibilityLayerName::StructuralConnection) && IsNotchedConnector(Style))
	{
		// This replaces the invalid look rather than adding to it.
		return EffectOf(NotchedStyle);
	}
	return Base;
}

std::optional<float> FBFProductStyleStrategy::GetOpacity(double, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const
{
	if (IsRole(Style, StructuralToppingRoles))
	{
		if (const std::optional<float> Opacity = FindSeeThroughOpacity(Layers, EBFVisibilityLayerName::StructuralSlab))
		{
			return Opacity;
		}
	}
	if (Style.Role == EBFStructuralRole::NonStructuralTopping)
	{
		if (const std::optional<float> Opacity = FindSeeThroughOpacity(Layers, EBFVisibilityLayerName::NonstructuralHorizontalAssemblyElements))
		{
			return Opacity;
		}
	}
	if (IsNotchedConnector(Style))
	{
		// A notched connector shows only while connections are drawn on top.
		return DrawsOnTop(Layers, EBFVisibilityLayerName::StructuralConnection) ? 1.0f : 0.0f;
	}
	return std::nullopt;
}

std::optional<bool> FBFProductStyleStrategy::GetDrawOnTop(double, const FBFRepresentationStyle& Style, const FBFVisibleLayers& Layers) const
{
	if (IsRole(Style, ConnectorRoles) && DrawsOnTop(Layers, EBFVisibilityLayerName::StructuralConnection))
	{
		return true;
	}
	if (Style.ProductInstanceKey.has_value())
	{
		const FBFProductInstanceKey& Key = *Style.ProductInstanceKey;
		const bool bSelectedNonTopping = SelectedOrHoveredKeys.Contains(Key) && !IsRole(Style, ToppingRoles);
		// No time is checked here: a key stays on top as long as its record is in the map, and
		// UpdateRecentSnaps leaves out the finished ones. A freshly snapped topping thus draws on
		// top, though a merely selected one does not.
		if (bSelectedNonTopping || Blinks.RecentSnaps.Contains(Key))
		{
			return true;
		}
	}
	return std::nullopt;
}

std::optional<bool> FBFProductStyleStrategy::GetOutlined(double, const FBFRepresentationStyle&, const FBFVisibleLayers&) const
{
	return std::nullopt;
}

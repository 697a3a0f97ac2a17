// The immediate-mode overlay drawn over a rendered frame: the SlateIM roots described in the
// frame, laid out (canvas slots at their positions, borders around their padded content, texts at
// their measured size) and painted into the frame's pixels, later roots and later widgets over
// earlier ones. Texts are set with FreeType in DejaVu Sans, which stands in for every font asset
// (none are shipped here); a font size is in points at 96 dots per inch.
#pragma once

#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/ImmediateUI/SlateIM.h"

#include <string_view>
#include <vector>

namespace OverlayCompositor
{
	// Copies of the roots described in the current frame, taken on the game thread.
	[[nodiscard]] std::vector<FSlateIMRoot> CaptureCurrentRoots();
	// Paints the roots over the pixels (rows from the top, sRGB).
	void Composite(const std::vector<FSlateIMRoot>& Roots, FIntPoint Size, std::vector<FColor>& Pixels);
	// The size a text takes at the font size; zero when no font can be loaded.
	[[nodiscard]] FVector2D MeasureText(std::string_view Text, int32 FontSize);
}

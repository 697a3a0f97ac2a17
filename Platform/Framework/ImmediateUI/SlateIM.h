// SlateIM: immediate-mode widgets over the game viewport. Every frame the caller describes each of
// its roots anew (a root by name, canvases, borders and texts in slots); the renderer draws the
// roots described in the current frame over the scene and tests read them back. Game thread only.
#pragma once

#include "Platform/Framework/ImmediateUI/SlateIMWidget.h"

#include <string>
#include <string_view>
#include <vector>

struct FSlateIMRoot
{
	std::string Name;
	// The frame (GFrameCounter) it was described in.
	uint64 Frame = 0;
	std::vector<FSlateIMWidget> Widgets;
};

namespace SlateIM
{
	// Opens the root of the name for this frame, replacing what it held; false (nothing is open)
	// while another root is open.
	bool BeginViewportRoot(std::string_view Name);
	void EndRoot();

	void BeginCanvas();
	void EndCanvas();
	// The slot of the next widget added to the open canvas.
	void NextCanvasSlot(const FVector2D& Position, bool bAutoSize, ESlateIMAlignment Horizontal, ESlateIMAlignment Vertical);
	// The padding, minimum width and alignment of the next widget added inside a border.
	void Padding(const FSlateIMMargin& Margin);
	void MinWidth(float Width);
	void HAlign(ESlateIMAlignment Alignment);
	void VAlign(ESlateIMAlignment Alignment);

	void BeginBorder(const FLinearColor& BrushColor, const FSlateIMMargin& ContentPadding);
	void EndBorder();
	void Text(std::string_view Text, const FSlateIMTextStyle& Style);

	// The roots described in the current frame, in the order they were first opened.
	std::vector<const FSlateIMRoot*> GetCurrentRoots();
	// The root of the name as last described; null when it never was.
	const FSlateIMRoot* FindRoot(std::string_view Name);
	// Forgets every root (tests).
	void ResetForTests();
}

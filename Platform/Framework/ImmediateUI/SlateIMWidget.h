// FSlateIMWidget: one widget of an immediate-mode root as described in one frame: a canvas, a
// border or a text, with the slot it was placed in. Parent is the index of the enclosing widget in
// the root's list, -1 at the top.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Vector2D.h"

#include <string>

enum class ESlateIMWidgetKind : uint8
{
	Canvas,
	Border,
	Text,
};

enum class ESlateIMAlignment : uint8
{
	Fill,
	Left,
	Center,
	Right,
};

struct FSlateIMMargin
{
	float Left = 0.0f;
	float Top = 0.0f;
	float Right = 0.0f;
	float Bottom = 0.0f;

	static FSlateIMMargin Uniform(float Value) { return {Value, Value, Value, Value}; }
	friend bool operator==(const FSlateIMMargin&, const FSlateIMMargin&) = default;
};

// A font asset by path and size; the empty path, or one that does not load, is the default font.
struct FSlateIMFont
{
	std::string FontObjectPath;
	int32 Size = 10;
};

struct FSlateIMTextStyle
{
	FSlateIMFont Font;
	FLinearColor ColorAndOpacity = FLinearColor::White;
};

// Where a widget sits in its parent: on a canvas at a position (aligned by the widget's own size
// when auto sized), elsewhere filling or aligned within the parent's padding.
struct FSlateIMSlot
{
	FVector2D Position;
	bool bAutoSize = false;
	ESlateIMAlignment HorizontalAlignment = ESlateIMAlignment::Fill;
	ESlateIMAlignment VerticalAlignment = ESlateIMAlignment::Fill;
	FSlateIMMargin Padding;
	float MinWidth = 0.0f;
};

struct FSlateIMWidget
{
	ESlateIMWidgetKind Kind = ESlateIMWidgetKind::Canvas;
	int32 Parent = -1;
	FSlateIMSlot Slot;
	// Borders: the solid brush's colour and the padding of their content.
	FLinearColor BrushColor = FLinearColor::White;
	FSlateIMMargin ContentPadding;
	// Texts.
	std::string Text;
	FSlateIMTextStyle TextStyle;
};

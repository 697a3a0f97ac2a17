// FBFLineActorSettings: the style of one kind of line and its points, in its normal, unfocused and
// invalid looks (colour, size, render flags); an invalid line is drawn on top.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Enums/BFLineType.h"

struct FBFLineActorSettings
{
	DECLARE_STRUCT(FBFLineActorSettings)

	// The render module's "draw on top" flag.
	static constexpr uint8 DrawOnTopRenderFlag = 32;

	FLinearColor LineColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	FLinearColor LineColorUnfocused = FLinearColor(0.5f, 0.5f, 0.5f, 1.0f);
	FLinearColor LineColorInvalid = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
	FLinearColor PointColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	FLinearColor PointColorInvalid = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
	float LineSize = 8.0f;
	float LineSizeUnfocused = 3.0f;
	float LineSizeInvalid = 8.0f;
	float PointSize = 4.0f;
	EBFLineType LineType = EBFLineType::Solid;
	uint8 RenderFlags = 0;
	uint8 RenderFlagsUnfocused = 0;
	uint8 RenderFlagsInvalid = DrawOnTopRenderFlag;
	float LineTypeScale = 3.0f;
	float LineVerticalOffset = 0.0f;
};

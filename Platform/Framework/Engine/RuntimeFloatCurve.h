// FRuntimeFloatCurve: the engine's editable float curve, as a list of (time, value) keys joined by
// straight lines. A stand-in that holds the keys; evaluation comes with its first reader.
#pragma once

#include "Platform/Object/ObjectMacros.h"

#include <vector>

struct FRichCurveKey
{
	float Time = 0.0f;
	float Value = 0.0f;

	friend bool operator==(const FRichCurveKey&, const FRichCurveKey&) = default;
};

struct FRuntimeFloatCurve
{
	DECLARE_STRUCT(FRuntimeFloatCurve)

	std::vector<FRichCurveKey> Keys;
};

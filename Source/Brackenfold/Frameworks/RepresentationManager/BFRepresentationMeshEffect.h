// FBFRepresentationMeshEffect: the colour (sRGB bytes) and hatching a style strategy gives an entry.
#pragma once

#include "Platform/Core/Math/Color.h"
#include "Source/Brackenfold/Enums/BFHatchingPattern.h"

struct FBFRepresentationMeshEffect
{
	FColor Color;
	EBFHatchingPattern HatchingPattern = EBFHatchingPattern::None;

	friend bool operator==(const FBFRepresentationMeshEffect&, const FBFRepresentationMeshEffect&) = default;
};

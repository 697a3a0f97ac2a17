// The drawable elements a representation holds, in the field order the consumer reads. Producers
// write flags 0 and a line id of -1; the reserved bytes stay zero.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

#include <array>
#include <cstddef>
#include <string>

struct FBFRepresentationLine
{
	FVector3f Start;
	FVector3f End;
	FLinearColor Color;
	uint8 Flags = 0;
	int32 Id = -1;
	float Thickness = 0.0f;
	std::array<uint8, 12> Reserved{};

	friend bool operator==(const FBFRepresentationLine&, const FBFRepresentationLine&) = default;
};
static_assert(sizeof(FBFRepresentationLine) == 64, "a line is 64 bytes");
static_assert(offsetof(FBFRepresentationLine, Id) == 44 && offsetof(FBFRepresentationLine, Reserved) == 52);

struct FBFRepresentationPoint
{
	FVector Position;
	float Size = 0.0f;
	FLinearColor Color;
	uint8 Flags = 0;
	std::array<uint8, 16> Reserved{};

	friend bool operator==(const FBFRepresentationPoint&, const FBFRepresentationPoint&) = default;
};
static_assert(sizeof(FBFRepresentationPoint) == 64, "a point is 64 bytes");
static_assert(offsetof(FBFRepresentationPoint, Flags) == 44 && offsetof(FBFRepresentationPoint, Reserved) == 45);

// One instance of a streamed product mesh.
struct FBFRepresentationMeshInstance
{
	FGuid AssetId;
	FGuid SecondaryAssetId;
	bool bDisableProceduralTextureScaling = false;

	friend bool operator==(const FBFRepresentationMeshInstance&, const FBFRepresentationMeshInstance&) = default;
};

// One triangle or quad of a plan polygon, extruded upwards by its entry's transform; a triangle
// repeats its third corner as the fourth.
struct FBFRepresentationExtrudedQuad
{
	FGuid MaterialAssetId;
	FGuid SecondMaterialAssetId;
	uint8 Flags = 0;
	std::array<FVector2f, 4> Corners{};
	// The direction of the surface pattern as a fraction of a full turn.
	float RotationTurns = 0.0f;

	friend bool operator==(const FBFRepresentationExtrudedQuad&, const FBFRepresentationExtrudedQuad&) = default;
};

// The element kind no producer adds; it carries nothing and is never drawn.
struct FBFRepresentationReserved
{
	friend bool operator==(const FBFRepresentationReserved&, const FBFRepresentationReserved&) = default;
};

// A text label. Mode 1 places it at a world position, any other value at a screen position; bFlag
// draws a box behind it; Id orders labels, lower ones drawn first.
struct FBFRepresentationText
{
	std::string Text;
	float Size = 9.0f;
	int32 Mode = 1;
	bool bFlag = true;
	int32 Id = -1;

	friend bool operator==(const FBFRepresentationText&, const FBFRepresentationText&) = default;
};

// The game thread's snapshot of what the base pass draws: every visible, registered static,
// instanced static and dynamic mesh component of a world as flat triangles in world space
// relative to the view origin, with their material colour and opacity and each triangle's
// selection id (a dynamic mesh's from the vertex colour of the triangle's first corner, an instance's
// from the bits of its custom value 0).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Vector.h"

#include <vector>

class UWorld;

struct FBasePassVertex
{
	float Position[3] = {0, 0, 0};
	float Normal[3] = {0, 0, 1};
	float Color[4] = {1, 1, 1, 1};
	// The selection id's low and high byte, each / 255.
	float Selection[2] = {0, 0};
};
static_assert(sizeof(FBasePassVertex) == 12 * sizeof(float));

struct FSceneMeshDraws
{
	// Three vertices per triangle.
	std::vector<FBasePassVertex> Opaque;
	std::vector<FBasePassVertex> Translucent;
	// The triangles of primitives that render custom depth, again.
	std::vector<FBasePassVertex> CustomDepth;
};

namespace SceneMeshGather
{
	// Positions are relative to the origin (kept in single precision near the view).
	FSceneMeshDraws Gather(const UWorld& World, const FVector& Origin);
} // namespace SceneMeshGather

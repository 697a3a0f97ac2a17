// The game thread's snapshot of what the base pass draws: every visible, registered static,
// instanced static and dynamic mesh component of a world as flat triangles in world space
// relative to the view origin, with their material colour, texture (a dynamic material's first
// texture parameter, over the meshes' first UV set) and opacity, and each triangle's
// selection id (a dynamic mesh's from the vertex colour of the triangle's first corner, an instance's
// from the bits of its custom value 0; with four or more custom values an instance is a product:
// value 1 its hatching pattern, value 2 a packed sRGB colour replacing the material's unless 0, value 3 its opacity, and with
// thirteen values the mesh's unit square laid onto the plan quad of values 4 to 11). An instanced component without a mesh whose instances carry
// a packed colour and a size (custom values 0 and 1) is a list of points: each instance a disc of
// that diameter facing the camera, in that colour (R << 24 | G << 16 | B << 8 | A, linear), drawn
// for as long as the instance exists.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Vector.h"

#include <memory>
#include <vector>

class UWorld;

struct FBasePassVertex
{
	float Position[3] = {0, 0, 0};
	float Normal[3] = {0, 0, 1};
	float Color[4] = {1, 1, 1, 1};
	// The selection id's low and high byte, each / 255.
	float Selection[2] = {0, 0};
	float UV[2] = {0, 0};
	// The hatching drawn over the surface: 0 none, 1 to 3 diagonal dots medium, fine and bold,
	// 4 a diagonal wood grain; anything else leaves the surface plain.
	float Hatching = 0;
};
static_assert(sizeof(FBasePassVertex) == 15 * sizeof(float));

// A texture's pixels as the game thread saw them: 8-bit BGRA rows from the top, sRGB.
struct FBasePassTexture
{
	int32 Width = 0;
	int32 Height = 0;
	std::vector<uint8> Pixels;
};

// Opaque triangles drawn with one texture.
struct FTexturedTriangles
{
	std::shared_ptr<const FBasePassTexture> Texture;
	std::vector<FBasePassVertex> Vertices;
};

// The plane that cuts every surface while the world's global material parameters switch it on
// (SectionPlaneParameters): relative to the view origin, like the positions.
struct FBasePassSection
{
	bool bEnabled = false;
	float Origin[3] = {0, 0, 0};
	float Normal[3] = {0, 1, 0};
	float IntersectionDistance = 0;
};

struct FSceneMeshDraws
{
	// Three vertices per triangle.
	std::vector<FBasePassVertex> Opaque;
	std::vector<FTexturedTriangles> TexturedOpaque;
	std::vector<FBasePassVertex> Translucent;
	// Opaque triangles of materials drawn without depth test, over everything else.
	std::vector<FBasePassVertex> Foreground;
	// The triangles of primitives that render custom depth, again.
	std::vector<FBasePassVertex> CustomDepth;
	// The triangles of outlined primitives, again: a line is drawn around their silhouette.
	std::vector<FBasePassVertex> Outlined;
	FBasePassSection Section;
};

namespace SceneMeshGather
{
	// Positions are relative to the origin (kept in single precision near the view); the view
	// rotation turns the point discs towards the camera.
	FSceneMeshDraws Gather(const UWorld& World, const FVector& Origin, const FMatrix& ViewRotation);
} // namespace SceneMeshGather

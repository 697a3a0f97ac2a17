// BFMeshGeneratorUtils: what the mesh generators read from the data objects, and the three shared
// builders of their geometry: the slab, the wall band and the interior walls.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSectionKey.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFNodeChainPoint.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFWallAlignment.h"

#include <vector>

class FBFInteriorPolyLineMeshGenerator;
class FBFMeshGeneratorBase;
class IBFHasSpatialData;
struct FBFMeshSelectionSections;

namespace BFMeshGeneratorUtils
{
	// The polyline's nodes in order with their ids: a node repeated back to back counts once and a
	// closed chain does not repeat its first node at the end. Empty without nodes.
	[[nodiscard]] std::vector<FBFNodeChainPoint> GatherNodeChain(IBFHasSpatialData* Polyline);

	// The rings triangulated together (earcut; the first ring the outline, the others holes):
	// indices into the rings' points taken in order, three per triangle.
	[[nodiscard]] std::vector<uint32> TriangulateRings(const std::vector<std::vector<FVector2D>>& Rings);

	// A slab from z = 0 down to -Thickness over the rings: 2N vertices (the top copies, then the
	// bottom ones), the top cap wound as wanted (the whole index list reversed when its first
	// triangle runs the other way) and recorded as the one face section of Sections with Key, the
	// bottom cap reversed, then the side walls of every ring. Nothing for 2 points or fewer.
	void BuildSlab(FBFMeshGeneratorBase& Generator, const std::vector<std::vector<FVector2D>>& Rings, std::vector<uint32> Indices,
		float Thickness, bool bWantClockwise, FBFMeshSelectionSections& Sections, const FBFMeshSectionKey& Key);

	// A closed band of wall tubes of the given thickness and height along the chain, the last node
	// joined back to the first; the side faces carry the key of their segment's two nodes.
	// Nothing for fewer than 3 nodes.
	void BuildWallBand(FBFMeshGeneratorBase& Generator, const std::vector<FBFNodeChainPoint>& Chain, float Thickness, float Height,
		EBFWallAlignment Alignment, FBFMeshSelectionSections& Sections);

	// The wall tubes along an interior polyline's chain; an open one gets end faces, cut along the
	// wall it runs into where a junction was found. Nothing for a closed chain under 3 nodes or an
	// open one under 2.
	void BuildInteriorWalls(
		FBFMeshGeneratorBase& Generator, const FBFInteriorPolyLineMeshGenerator& Source, FBFMeshSelectionSections& Sections);
}

// FBFMeshGeneratorBase: the base of the mesh generators. The build step fills the buffers (a mesh
// description: positions with their colours, UVs, normals, triangles and groups) and the selection
// sections; CreateMeshObject turns the buffers into a dynamic mesh with recomputed normals.
//
// Gathering reads data objects and runs on the game thread only; the build step and
// CreateMeshObject run on a worker and touch nothing but the generator.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshSelectionSections.h"
#include "Source/Brackenfold/Utils/Mesh/BFMeshDescription.h"

#include <memory>

class FBFShapeMeshBuilder;
class FDynamicMesh3;

class FBFMeshGeneratorBase
{
public:
	virtual ~FBFMeshGeneratorBase() = default;

	// Fills the buffers and Sections; returns the generator.
	virtual FBFMeshGeneratorBase& BuildMesh() = 0;
	// The buffers as a dynamic mesh (vertex ids = buffer positions, groups = polygon id + 1, vertex
	// colours when the buffers have them), its orientation made consistent and its normals
	// recomputed and split where faces meet at more than 60 degrees.
	virtual void CreateMeshObject(FDynamicMesh3& OutMesh) const;
	// Reads what the build step needs from the data objects; false when there is nothing to build
	// from (the objects are gone).
	virtual bool GatherSource() { return true; }

	// Appends the shape's triangles to the buffers and one section per quad and polygon to Into.
	void AppendShape(const FBFShapeMeshBuilder& Builder, FBFMeshSelectionSections& Into);

	// The mesh buffers; the colours (VertexValues) grow with the vertices, zero-filled.
	FBFMeshDescription Buffers;
	// Null until a build step made them; copies share them.
	std::shared_ptr<FBFMeshSelectionSections> Sections;
};

// UStaticMesh: a static mesh asset as one merged mesh: vertices (position, normal, first UV set),
// triangles as three vertex indices each, and material slots whose sections name their triangles.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/Object.h"

#include <utility>
#include <vector>

struct FStaticMaterial
{
	FName MaterialSlotName;
};

// Triangles [FirstTriangle, FirstTriangle + NumTriangles) drawn with one material slot.
struct FStaticMeshSection
{
	int32 MaterialIndex = 0;
	int32 FirstTriangle = 0;
	int32 NumTriangles = 0;
};

struct FStaticMeshData
{
	std::vector<FVector> Positions;
	// One per position; zero when the source had none.
	std::vector<FVector> Normals;
	// One per position; zero when the source had none.
	std::vector<FVector2D> UVs;
	// Three per triangle, each below Positions.size().
	std::vector<uint32> Indices;
	std::vector<FStaticMeshSection> Sections;
	std::vector<FStaticMaterial> StaticMaterials;

	int32 GetNumTriangles() const { return static_cast<int32>(Indices.size() / 3); }
};

class UStaticMesh : public UObject
{
	DECLARE_CLASS(UStaticMesh, UObject)

public:
	void SetMeshData(FStaticMeshData InMeshData) { MeshData = std::move(InMeshData); }
	const FStaticMeshData& GetMeshData() const { return MeshData; }

private:
	FStaticMeshData MeshData;
};

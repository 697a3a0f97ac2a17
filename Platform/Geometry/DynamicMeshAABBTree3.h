// FDynamicMeshAABBTree3: a bounding-box tree over the triangles of a dynamic mesh, for nearest-point
// and ray queries. It records the mesh's shape stamp when built; once the mesh's positions or
// triangles have changed the tree is out of date (IsValid) until it is built again. Ties between equally near triangles go to the
// lower triangle id, so answers do not depend on the tree's shape.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Geometry/Ray3.h"

#include <limits>
#include <vector>

class FDynamicMesh3;

class FDynamicMeshAABBTree3
{
public:
	// Triangles per leaf at most.
	static constexpr int32 LeafTriangleCount = 8;

	FDynamicMeshAABBTree3() = default;
	explicit FDynamicMeshAABBTree3(const FDynamicMesh3* InMesh, bool bAutoBuild = true) { SetMesh(InMesh, bAutoBuild); }

	void SetMesh(const FDynamicMesh3* InMesh, bool bAutoBuild = true);
	// Over every triangle of the mesh as it is now.
	void Build();

	const FDynamicMesh3* GetMesh() const { return Mesh; }
	uint64 GetMeshChangeStamp() const { return MeshChangeStamp; }
	// Built over the mesh as it is now.
	bool IsValid() const;
	// The box of every triangle; invalid for an empty tree.
	FBox GetBoundingBox() const { return Nodes.empty() ? FBox() : Nodes.front().Bounds; }

	// The triangle nearest to the point within MaxDistance, or -1; its squared distance in OutDistanceSquared.
	int32 FindNearestTriangle(
		const FVector& Point, double& OutDistanceSquared, double MaxDistance = std::numeric_limits<double>::max()) const;
	// The point of the mesh nearest to Point; Point itself for an empty mesh.
	FVector FindNearestPoint(const FVector& Point) const;
	// The first triangle the ray meets (either side) within MaxDistance, or -1; the distance along the ray in OutDistance.
	int32 FindNearestHitTriangle(const FRay3d& Ray, double& OutDistance, double MaxDistance = std::numeric_limits<double>::max()) const;

	// The exact geometric tests the queries use, for brute-force comparisons.
	static FVector ClosestPointOnTriangle(const FVector& Point, const FVector& A, const FVector& B, const FVector& C);
	// The distance along the ray to the triangle, or a negative value when it misses.
	static double RayTriangleDistance(const FRay3d& Ray, const FVector& A, const FVector& B, const FVector& C);

private:
	struct FNode
	{
		FBox Bounds;
		// Children for an inner node; for a leaf, First is the start of its range in TriangleOrder.
		int32 First = 0;
		int32 Second = 0;
		bool bLeaf = false;
	};

	int32 BuildRange(int32 Begin, int32 End, std::vector<FVector>& Centroids);
	FBox TriangleBounds(int32 TriangleId) const;

	const FDynamicMesh3* Mesh = nullptr;
	uint64 MeshChangeStamp = 0;
	std::vector<FNode> Nodes;
	std::vector<int32> TriangleOrder;
};

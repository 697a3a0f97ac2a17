/*
 * Builds a binary tree of boxes over mesh triangles and answers nearest-triangle and ray queries
 * by walking it with an explicit stack. Build orders triangle ids so that each leaf owns a
 * contiguous range of TriangleOrder, while inner nodes hold indices of two children in Nodes; the
 * root is node 0. Queries skip a box that cannot beat the best result so far and run the exact
 * triangle tests in the leaves. They do not check IsValid: boxes date from the build while corners
 * are read from the mesh at query time, so the caller must build again after a shape change. The
 * mesh is held by pointer and must outlive its use here.
 */
#include "Platform/Geometry/DynamicMeshAABBTree3.h"

#include "Platform/Geometry/DynamicMesh3.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
	double BoxDistanceSquared(const FBox& Box, const FVector& Point)
	{
		double Sum = 0.0;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const double Below = Box.Min[Axis] - Point[Axis];
			const double Above = Point[Axis] - Box.Max[Axis];
			// At most one of the two gaps is positive. For a box from 0 to 2 and a point at 5,
			// Below is -5 and Above is 3, so the axis adds 9; a point inside adds nothing.
			const double Outside = std::max({Below, Above, 0.0});
			Sum += Outside * Outside;
		}
		return Sum;
	}

	// The entry distance of the ray into the box, or a negative value when it misses within MaxDistance.
	double RayBoxEntry(const FRay3d& Ray, const FBox& Box, double MaxDistance)
	{
		// Starting at 0 makes a ray that begins inside the box enter at 0, and a box wholly behind
		// the origin fail because Far drops below Near.
		double Near = 0.0;
		double Far = MaxDistance;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const double Direction = Ray.Direction[Axis];
			const double Origin = Ray.Origin[Axis];
			if (std::abs(Direction) < 1e-300)
			{
				// A ray parallel to this pair of faces either stays between them or misses;
				// dividing would give infinities, or NaN for an origin exactly on a face.
				if (Origin < Box.Min[Axis] || Origin > Box.Max[Axis])
				{
					return -1.0;
				}
				continue;
			}
			double T0 = (Box.Min[Axis] - Origin) / Direction;
			double T1 = (Box.Max[Axis] - Origin) / Direction;
			// A negative direction meets the Max face first: from 5 along -1 into a box from 1 to
			// 2, T0 is 4 and T1 is 3, so they trade places.
			if (T0 > T1)
			{
				std::swap(T0, T1);
			}
			Near = std::max(Near, T0);
			Far = std::min(Far, T1);
			if (Near > Far)
			{
				return -1.0;
			}
		}
		return Near;
	}

	// Nearer, or as near with the lower id.
	bool IsBetter(double Distance, int32 Triangle, double BestDistance, int32 BestTriangle)
	{
		// With no triangle chosen yet, a distance equal to the limit still counts, which makes
		// MaxDistance inclusive.
		return Distance < BestDistance || (Distance == BestDistance && (BestTriangle < 0 || Triangle < BestTriangle));
	}
}

void FDynamicMeshAABBTree3::SetMesh(const FDynamicMesh3* InMesh, bool bAutoBuild)
{
	Mesh = InMesh;
	Nodes.clear();
	TriangleOrder.clear();
	// Mesh stamps start at 1 and only rise, so 0 marks the tree as not built.
	MeshChangeStamp = 0;
	if (bAutoBuild)
	{
		Build();
	}
}

bool FDynamicMeshAABBTree3::IsValid() const { return Mesh != nullptr && MeshChangeStamp == Mesh->GetShapeChangeStamp(); }

FBox FDynamicMeshAABBTree3::TriangleBounds(int32 TriangleId) const
{
	const FIndex3i& T = Mesh->GetTriangle(TriangleId);
	FBox Bounds(Mesh->GetVertex(T.A), Mesh->GetVertex(T.A));
	Bounds += Mesh->GetVertex(T.B);
	Bounds += Mesh->GetVertex(T.C);
	return Bounds;
}

void FDynamicMeshAABBTree3::Build()
{
	Nodes.clear();
	TriangleOrder.clear();
	if (Mesh == nullptr)
	{
		return;
	}
	// Recorded before the empty check, so a tree built over an empty mesh still counts as valid.
	MeshChangeStamp = Mesh->GetShapeChangeStamp();
	const int32 Count = Mesh->TriangleCount();
	if (Count == 0)
	{
		return;
	}
	TriangleOrder.resize(Count);
	std::vector<FVector> Centroids(Count);
	for (int32 Triangle = 0; Triangle < Count; ++Triangle)
	{
		TriangleOrder[Triangle] = Triangle;
		const FIndex3i& T = Mesh->GetTriangle(Triangle);
		Centroids[Triangle] = (Mesh->GetVertex(T.A) + Mesh->GetVertex(T.B) + Mesh->GetVertex(T.C)) / 3.0;
	}
	// Only a hint, since leaves may be part full: 36 triangles halve down to leaves of 4 and 5,
	// giving 15 nodes where 10 are reserved.
	Nodes.reserve(2 * (Count / LeafTriangleCount + 1));
	BuildRange(0, Count, Centroids);
}

// Splits the range at the median of the centroids along the widest axis of their box.
int32 FDynamicMeshAABBTree3::BuildRange(int32 Begin, int32 End, std::vector<FVector>& Centroids)
{
	// The node is addressed by index throughout, because the recursive calls append to Nodes and
	// may move its storage, leaving a reference dangling.
	const int32 NodeIndex = static_cast<int32>(Nodes.size());
	Nodes.emplace_back();
	FBox Bounds = TriangleBounds(TriangleOrder[Begin]);
	FBox CentroidBounds(Centroids[TriangleOrder[Begin]], Centroids[TriangleOrder[Begin]]);
	for (int32 Index = Begin + 1; Index < End; ++Index)
	{
		Bounds += TriangleBounds(TriangleOrder[Index]);
		CentroidBounds += Centroids[TriangleOrder[Index]];
	}
	Nodes[NodeIndex].Bounds = Bounds;
	if (End - Begin <= LeafTriangleCount)
	{
		Nodes[NodeIndex].bLeaf = true;
		Nodes[NodeIndex].First = Begin;
		// For a leaf, Second is the end of the range, one past its last triangle.
		Nodes[NodeIndex].Second = End;
		return NodeIndex;
	}
	const FVector Extent = CentroidBounds.Max - CentroidBounds.Min;
	const int32 Axis = (Extent.X >= Extent.Y && Extent.X >= Extent.Z) ? 0 : (Extent.Y >= Extent.Z ? 1 : 2);
	// Nine triangles split into 4 and 5. Halving by count keeps both sides non-empty even when all
	// centroids coincide.
	const int32 Middle = Begin + (End - Begin) / 2;
	std::nth_element(
		TriangleOrder.begin() + Begin, TriangleOrder.begin() + Middle, TriangleOrder.begin() + End, [&Centroids, Axis](int32 L, int32 R) {
			// Equal centroids are ordered by id, so the split does not depend on how the library
			// arranges ties.
			return Centroids[L][Axis] < Centroids[R][Axis] || (Centroids[L][Axis] == Centroids[R][Axis] && L < R);
		});
	const int32 Left = BuildRange(Begin, Middle, Centroids);
	const int32 Right = BuildRange(Middle, End, Centroids);
	Nodes[NodeIndex].First = Left;
	Nodes[NodeIndex].Second = Right;
	return NodeIndex;
}

int32 FDynamicMeshAABBTree3::FindNearestTriangle(const FVector& Point, double& OutDistanceSquared, double MaxDistance) const
{
	int32 Best = -1;
	// The default limit is kept as it is, since squaring it would overflow. When nothing is found,
	// this starting value is what the caller receives.
	double BestDistance = MaxDistance == std::numeric_limits<double>::max() ? MaxDistance : MaxDistance * MaxDistance;
	if (Nodes.empty())
	{
		OutDistanceSquared = BestDistance;
		return Best;
	}
	std::vector<int32> Stack{0};
	while (!Stack.empty())
	{
		const FNode& Node = Nodes[Stack.back()];
		Stack.pop_back();
		// A box exactly as near as the best is still searched, as it may hold a lower id at the
		// same distance.
		if (BoxDistanceSquared(Node.Bounds, Point) > BestDistance)
		{
			continue;
		}
		if (!Node.bLeaf)
		{
			// The nearer child last, so it is searched first.
			const bool bFirstNearer =
				BoxDistanceSquared(Nodes[Node.First].Bounds, Point) <= BoxDistanceSquared(Nodes[Node.Second].Bounds, Point);
			Stack.push_back(bFirstNearer ? Node.Second : Node.First);
			Stack.push_back(bFirstNearer ? Node.First : Node.Second);
			continue;
		}
		for (int32 Index = Node.First; Index < Node.Second; ++Index)
		{
			const int32 Triangle = TriangleOrder[Index];
			const FIndex3i& T = Mesh->GetTriangle(Triangle);
			const FVector Closest = ClosestPointOnTriangle(Point, Mesh->GetVertex(T.A), Mesh->GetVertex(T.B), Mesh->GetVertex(T.C));
			const double Distance = FVector::DistSquared(Point, Closest);
			if (Distance <= BestDistance && IsBetter(Distance, Triangle, BestDistance, Best))
			{
				Best = Triangle;
				BestDistance = Distance;
			}
		}
	}
	OutDistanceSquared = BestDistance;
	return Best;
}

FVector FDynamicMeshAABBTree3::FindNearestPoint(const FVector& Point) const
{
	double DistanceSquared = 0.0;
	const int32 Triangle = FindNearestTriangle(Point, DistanceSquared);
	if (Triangle < 0)
	{
		return Point;
	}
	// The search returns only the id and squared distance, so the point is worked out again for
	// the winner.
	const FIndex3i& T = Mesh->GetTriangle(Triangle);
	return ClosestPointOnTriangle(Point, Mesh->GetVertex(T.A), Mesh->GetVertex(T.B), Mesh->GetVertex(T.C));
}

int32 FDynamicMeshAABBTree3::FindNearestHitTriangle(const FRay3d& Ray, double& OutDistance, double MaxDistance) const
{
	int32 Best = -1;
	double BestDistance = MaxDistance;
	std::vector<int32> Stack;
	if (!Nodes.empty())
	{
		Stack.push_back(0);
	}
	while (!Stack.empty())
	{
		const FNode& Node = Nodes[Stack.back()];
		Stack.pop_back();
		// Passing the best distance as the limit shrinks the search with each hit, yet keeps boxes
		// entered at exactly that distance for the tie rule.
		if (RayBoxEntry(Ray, Node.Bounds, BestDistance) < 0.0)
		{
			continue;
		}
		if (!Node.bLeaf)
		{
			// First is popped first whatever the ray's direction; the order affects only how soon
			// boxes are skipped, not the answer.
			Stack.push_back(Node.Second);
			Stack.push_back(Node.First);
			continue;
		}
		for (int32 Index = Node.First; Index < Node.Second; ++Index)
		{
			const int32 Triangle = TriangleOrder[Index];
			const FIndex3i& T = Mesh->GetTriangle(Triangle);
			const double Distance = RayTriangleDistance(Ray, Mesh->GetVertex(T.A), Mesh->GetVertex(T.B), Mesh->GetVertex(T.C));
			if (Distance >= 0.0 && Distance <= BestDistance && IsBetter(Distance, Triangle, BestDistance, Best))
			{
				Best = Triangle;
				BestDistance = Distance;
			}
		}
	}
	OutDistance = BestDistance;
	return Best;
}

// The region test over the triangle's vertices, edges and face.
FVector FDynamicMeshAABBTree3::ClosestPointOnTriangle(const FVector& P, const FVector& A, const FVector& B, const FVector& C)
{
	const FVector AB = B - A;
	const FVector AC = C - A;
	const FVector AP = P - A;
	const double D1 = AB | AP;
	const double D2 = AC | AP;
	if (D1 <= 0.0 && D2 <= 0.0)
	{
		return A;
	}
	const FVector BP = P - B;
	const double D3 = AB | BP;
	const double D4 = AC | BP;
	if (D3 >= 0.0 && D4 <= D3)
	{
		return B;
	}
	const double VC = D1 * D4 - D3 * D2;
	// The last condition prevents 0/0 when A and B coincide. With A (0,0,0), B (4,0,0), C (0,4,0)
	// and P (1,-2,0), D1 is 4 and D3 is -12, so the point lies a quarter along AB, at (1,0,0).
	if (VC <= 0.0 && D1 >= 0.0 && D3 <= 0.0 && D1 - D3 > 0.0)
	{
		return A + AB * (D1 / (D1 - D3));
	}
	const FVector CP = P - C;
	const double D5 = AB | CP;
	const double D6 = AC | CP;
	if (D6 >= 0.0 && D5 <= D6)
	{
		return C;
	}
	const double VB = D5 * D2 - D1 * D6;
	if (VB <= 0.0 && D2 >= 0.0 && D6 <= 0.0 && D2 - D6 > 0.0)
	{
		return A + AC * (D2 / (D2 - D6));
	}
	const double VA = D3 * D6 - D5 * D4;
	// D4 - D3 and D5 - D6 measure P along the edge BC, from B and from C.
	if (VA <= 0.0 && D4 - D3 >= 0.0 && D5 - D6 >= 0.0 && (D4 - D3) + (D5 - D6) > 0.0)
	{
		return B + (C - B) * ((D4 - D3) / ((D4 - D3) + (D5 - D6)));
	}
	const double Sum = VA + VB + VC;
	if (Sum == 0.0)
	{
		// A triangle without area whose edges all have length: the nearest of its three edges' points.
		FVector Best = A;
		for (const auto& [S, E] : {std::pair{A, B}, std::pair{B, C}, std::pair{C, A}})
		{
			const FVector Edge = E - S;
			const double Length = Edge.SizeSquared();
			// The clamp keeps the point between the edge's ends, and an edge without length stands
			// for its start point.
			const FVector OnEdge = Length > 0.0 ? S + Edge * std::clamp(((P - S) | Edge) / Length, 0.0, 1.0) : S;
			if (FVector::DistSquared(P, OnEdge) < FVector::DistSquared(P, Best))
			{
				Best = OnEdge;
			}
		}
		return Best;
	}
	// The three areas become weights. In the same triangle, P (1,1,5) gives VA 128, VB 64 and VC
	// 64, hence (1,1,0).
	return A + AB * (VB / Sum) + AC * (VC / Sum);
}

double FDynamicMeshAABBTree3::RayTriangleDistance(const FRay3d& Ray, const FVector& A, const FVector& B, const FVector& C)
{
	const FVector Edge1 = B - A;
	const FVector Edge2 = C - A;
	const FVector P = Ray.Direction ^ Edge2;
	const double Determinant = Edge1 | P;
	// Near zero, the ray runs along the triangle's plane or the triangle has no area. Taking the
	// absolute value lets hits from either side through.
	if (std::abs(Determinant) < 1e-12)
	{
		return -1.0;
	}
	const double Inverse = 1.0 / Determinant;
	const FVector S = Ray.Origin - A;
	const double U = (S | P) * Inverse;
	if (U < 0.0 || U > 1.0)
	{
		return -1.0;
	}
	const FVector Q = S ^ Edge1;
	const double V = (Ray.Direction | Q) * Inverse;
	// U and V are the weights of B and C; borders count as hits, so a ray through a shared edge
	// can meet both triangles.
	if (V < 0.0 || U + V > 1.0)
	{
		return -1.0;
	}
	// T counts lengths of Ray.Direction, so it is a true distance for a unit direction.
	const double T = (Edge2 | Q) * Inverse;
	return T >= 0.0 ? T : -1.0;
}

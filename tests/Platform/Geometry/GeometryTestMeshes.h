// Small meshes for the geometry tests: a unit cube on shared corners, a prism over a regular
// polygon, and a seeded soup of random triangles.
#pragma once

#include "Platform/Geometry/DynamicMesh3.h"

#include <cmath>
#include <random>

namespace GeometryTestMeshes
{
	// Faces outwards in the mesh's convention: (C - A) x (B - A) points out of the cube.
	inline FDynamicMesh3 MakeCube(double Size = 1.0)
	{
		FDynamicMesh3 Mesh;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			Mesh.AppendVertex(FVector((Corner & 1) ? Size : 0.0, (Corner & 2) ? Size : 0.0, (Corner & 4) ? Size : 0.0));
		}
		// Each face as a quad wound counter-clockwise seen from outside (right-handed), then both
		// triangles reversed to the left-handed convention.
		const int32 Faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
		for (int32 Face = 0; Face < 6; ++Face)
		{
			const int32* Q = Faces[Face];
			Mesh.AppendTriangle(FIndex3i(Q[0], Q[2], Q[1]), Face + 1);
			Mesh.AppendTriangle(FIndex3i(Q[0], Q[3], Q[2]), Face + 1);
		}
		return Mesh;
	}

	// The side walls of an upright prism over a regular polygon of Sides corners, facing out.
	inline FDynamicMesh3 MakePrismSides(int32 Sides, double Radius = 10.0, double Height = 5.0)
	{
		FDynamicMesh3 Mesh;
		for (int32 Index = 0; Index < Sides; ++Index)
		{
			const double Angle = 2.0 * 3.14159265358979323846 * Index / Sides;
			Mesh.AppendVertex(FVector(Radius * std::cos(Angle), Radius * std::sin(Angle), 0.0));
			Mesh.AppendVertex(FVector(Radius * std::cos(Angle), Radius * std::sin(Angle), Height));
		}
		for (int32 Index = 0; Index < Sides; ++Index)
		{
			const int32 Bottom = 2 * Index;
			const int32 Top = Bottom + 1;
			const int32 NextBottom = 2 * ((Index + 1) % Sides);
			const int32 NextTop = NextBottom + 1;
			Mesh.AppendTriangle(FIndex3i(Bottom, Top, NextBottom));
			Mesh.AppendTriangle(FIndex3i(NextBottom, Top, NextTop));
		}
		return Mesh;
	}

	inline FDynamicMesh3 MakeRandomSoup(uint32 Seed, int32 Triangles)
	{
		std::mt19937 Random(Seed);
		std::uniform_real_distribution<double> Coordinate(-100.0, 100.0);
		std::uniform_real_distribution<double> Offset(-8.0, 8.0);
		FDynamicMesh3 Mesh;
		for (int32 Index = 0; Index < Triangles; ++Index)
		{
			const FVector Centre(Coordinate(Random), Coordinate(Random), Coordinate(Random));
			const int32 A = Mesh.AppendVertex(Centre + FVector(Offset(Random), Offset(Random), Offset(Random)));
			const int32 B = Mesh.AppendVertex(Centre + FVector(Offset(Random), Offset(Random), Offset(Random)));
			const int32 C = Mesh.AppendVertex(Centre + FVector(Offset(Random), Offset(Random), Offset(Random)));
			Mesh.AppendTriangle(FIndex3i(A, B, C));
		}
		return Mesh;
	}
}

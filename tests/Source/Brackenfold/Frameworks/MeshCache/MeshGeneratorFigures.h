// Shared figures of the generator tests: node chains with numbered ids, and small measures of a
// generator's buffers and sections.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFNodeChainPoint.h"

#include <cmath>
#include <vector>

namespace MeshGeneratorFigures
{
	inline FGuid NodeId(int32 Index) { return FGuid(0x0DE5u, 0u, 0u, static_cast<uint32>(Index + 1)); }

	inline std::vector<FBFNodeChainPoint> Chain(const std::vector<FVector2D>& Points)
	{
		std::vector<FBFNodeChainPoint> Nodes;
		for (size_t Index = 0; Index < Points.size(); ++Index)
		{
			Nodes.push_back(FBFNodeChainPoint{Points[Index], NodeId(static_cast<int32>(Index))});
		}
		return Nodes;
	}

	// A square of the side, counter-clockwise from the origin.
	inline std::vector<FVector2D> Square(double Side) { return {{0, 0}, {Side, 0}, {Side, Side}, {0, Side}}; }

	// A regular polygon of Count corners, counter-clockwise.
	inline std::vector<FVector2D> RegularPolygon(int32 Count, double Radius)
	{
		std::vector<FVector2D> Points;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const double Angle = 2.0 * 3.14159265358979323846 * Index / Count;
			Points.push_back({Radius * std::cos(Angle), Radius * std::sin(Angle)});
		}
		return Points;
	}

	inline FVector Position(const FBFMeshGeneratorBase& Generator, int32 Vertex) { return Generator.Buffers.Positions[Vertex]; }

	// Twice the area of the buffer triangle.
	inline double DoubleArea(const FBFMeshGeneratorBase& Generator, const FBFMeshDescription::FTriangle& Triangle)
	{
		const FVector A = Position(Generator, Triangle[0]);
		return ((Position(Generator, Triangle[1]) - A) ^ (Position(Generator, Triangle[2]) - A)).Size();
	}

	// Six times the enclosed volume, positive when the triangles face outwards.
	inline double SixTimesVolume(const FDynamicMesh3& Mesh)
	{
		double Sum = 0.0;
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			const FIndex3i& T = Mesh.GetTriangle(Triangle);
			const FVector& A = Mesh.GetVertex(T.A);
			Sum += A | ((Mesh.GetVertex(T.C) - A) ^ (Mesh.GetVertex(T.B) - A));
		}
		return Sum;
	}
}

// The slab builder and the triangulation of the generators' rings.
#include "Dependencies/earcut/earcut.hpp"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorBase.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"

#include <algorithm>
#include <array>

namespace BFMeshGeneratorUtils
{
	std::vector<uint32> TriangulateRings(const std::vector<std::vector<FVector2D>>& Rings)
	{
		std::vector<std::vector<std::array<double, 2>>> Points;
		Points.reserve(Rings.size());
		for (const std::vector<FVector2D>& Ring : Rings)
		{
			std::vector<std::array<double, 2>>& Out = Points.emplace_back();
			Out.reserve(Ring.size());
			for (const FVector2D& Point : Ring)
			{
				Out.push_back({Point.X, Point.Y});
			}
		}
		return mapbox::earcut<uint32>(Points);
	}

	void BuildSlab(FBFMeshGeneratorBase& Generator, const std::vector<std::vector<FVector2D>>& Rings, std::vector<uint32> Indices,
		float Thickness, bool bWantClockwise, FBFMeshSelectionSections& Sections, const FBFMeshSectionKey& Key)
	{
		std::vector<FVector2D> Points;
		for (const std::vector<FVector2D>& Ring : Rings)
		{
			Points.insert(Points.end(), Ring.begin(), Ring.end());
		}
		const int32 N = static_cast<int32>(Points.size());
		if (N <= 2)
		{
			return;
		}
		const int32 TripleCount = static_cast<int32>(Indices.size() / 3);
		Indices.resize(3 * TripleCount);
		if (TripleCount > 0 && Indices[0] < uint32(N) && Indices[1] < uint32(N) && Indices[2] < uint32(N))
		{
			const std::vector<FVector2D> First{Points[Indices[0]], Points[Indices[1]], Points[Indices[2]]};
			if (FBFPointSequenceRef(First).IsClockwiseBySignedArea() != bWantClockwise)
			{
				std::reverse(Indices.begin(), Indices.end());
			}
		}

		FBFMeshDescription& Buffers = Generator.Buffers;
		const std::optional<int32> LargestGroup = Buffers.GetMaxGroupId();
		int32 Group = LargestGroup ? *LargestGroup + 1 : 1;
		const int32 C = Buffers.NumVertices();
		int32 Slot = Buffers.NumTriangles();
		Buffers.Grow(2 * N, 2 * (TripleCount + N), 2 * N, 2 * N);
		for (int32 Index = 0; Index < N; ++Index)
		{
			Buffers.Positions[C + Index] = FVector(Points[Index].X, Points[Index].Y, 0.0);
			Buffers.Positions[C + N + Index] = FVector(Points[Index].X, Points[Index].Y, -double(Thickness));
			Buffers.ElementValues3[C + Index] = FVector3f(0.0f, 0.0f, 1.0f);
			Buffers.ElementValues3[C + N + Index] = FVector3f(0.0f, 0.0f, 1.0f);
		}
		const auto Write = [&Buffers, &Slot](const FBFMeshDescription::FTriangle& Triangle, int32 TriangleGroup) {
			for (std::vector<FBFMeshDescription::FTriangle>& Buffer : Buffers.TriangleIndices)
			{
				Buffer[Slot] = Triangle;
			}
			Buffers.TriangleGroups[Slot] = TriangleGroup;
			++Slot;
		};

		FBFMeshFaceSection TopCap{{}, {Key}};
		for (int32 Triple = 0; Triple < TripleCount; ++Triple)
		{
			const FBFMeshDescription::FTriangle Triangle{
				C + int32(Indices[3 * Triple]), C + int32(Indices[3 * Triple + 1]), C + int32(Indices[3 * Triple + 2])};
			Write(Triangle, Group);
			TopCap.Triangles.push_back(Triangle);
		}
		Sections.FaceSections = {std::move(TopCap)};

		for (int32 Triple = 0; Triple < TripleCount; ++Triple)
		{
			const int32 Bottom = C + N;
			Write({Bottom + int32(Indices[3 * Triple + 2]), Bottom + int32(Indices[3 * Triple + 1]), Bottom + int32(Indices[3 * Triple])},
				Group + 1);
		}

		Group += 2;
		int32 RingStart = 0;
		for (const std::vector<FVector2D>& Ring : Rings)
		{
			const int32 Count = static_cast<int32>(Ring.size());
			for (int32 Point = 0; Point < Count; ++Point)
			{
				const int32 A = C + RingStart + Point;
				const int32 ANext = C + RingStart + (Point + 1) % Count;
				Write({A, ANext, A + N}, Group);
				Write({ANext, ANext + N, A + N}, Group);
				++Group;
			}
			RingStart += Count;
		}
	}
}

// TDynamicMeshVectorOverlay: per-corner values of a mesh (UVs, normals). Each triangle names three
// elements; an element has a value and the vertex it sits on, so triangles that meet at a vertex
// may share one element (a smooth normal) or use their own (a split).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Geometry/IndexTypes.h"

#include <vector>

template <typename ValueType> class TDynamicMeshVectorOverlay
{
public:
	int32 ElementCount() const { return static_cast<int32>(Values.size()); }
	int32 AppendElement(const ValueType& Value, int32 ParentVertex)
	{
		Values.push_back(Value);
		Parents.push_back(ParentVertex);
		return static_cast<int32>(Values.size()) - 1;
	}
	const ValueType& GetElement(int32 ElementId) const { return Values[ElementId]; }
	void SetElement(int32 ElementId, const ValueType& Value) { Values[ElementId] = Value; }
	int32 GetParentVertex(int32 ElementId) const { return Parents[ElementId]; }

	// Triangles without elements of their own read (-1, -1, -1).
	FIndex3i GetTriangle(int32 TriangleId) const
	{
		return TriangleId < static_cast<int32>(Triangles.size()) ? Triangles[TriangleId] : FIndex3i(-1, -1, -1);
	}
	void SetTriangle(int32 TriangleId, const FIndex3i& Elements)
	{
		if (TriangleId >= static_cast<int32>(Triangles.size()))
		{
			Triangles.resize(TriangleId + 1, FIndex3i(-1, -1, -1));
		}
		Triangles[TriangleId] = Elements;
	}

	void ClearElements()
	{
		Values.clear();
		Parents.clear();
		Triangles.assign(Triangles.size(), FIndex3i(-1, -1, -1));
	}

private:
	std::vector<ValueType> Values;
	std::vector<int32> Parents;
	std::vector<FIndex3i> Triangles;
};

using FDynamicMeshUVOverlay = TDynamicMeshVectorOverlay<FVector2f>;
using FDynamicMeshNormalOverlay = TDynamicMeshVectorOverlay<FVector3f>;

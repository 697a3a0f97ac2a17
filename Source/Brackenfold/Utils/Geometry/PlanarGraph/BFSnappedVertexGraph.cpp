#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFSnappedVertexGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double MergeDistanceSquared = 1.0;

// Cells are one unit wide, so every point closer than one unit lies in one of the nine cells around.
int64 CellCoordinate(double Value)
{
	constexpr double Limit = 1.0e15;
	return static_cast<int64>(std::floor(std::clamp(Value, -Limit, Limit)));
}

uint64 CellKey(int64 X, int64 Y)
{
	return (static_cast<uint64>(X) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64>(Y);
}

bool IsFinite(const FVector2D& Point)
{
	return std::isfinite(Point.X) && std::isfinite(Point.Y);
}
}

FGuid FBFSnappedVertexGraph::AddOrMergeVertex(const FGuid& VertexId, const FBFPlanarGraph& SourceGraph)
{
	return AddOrMergeVertex(VertexId, SourceGraph.GetPoint(VertexId));
}

FGuid FBFSnappedVertexGraph::AddOrMergeVertex(const FGuid& VertexId, const FVector2D& Point)
{
	const bool bFinite = IsFinite(Point);
	const int64 CellX = bFinite ? CellCoordinate(Point.X) : 0;
	const int64 CellY = bFinite ? CellCoordinate(Point.Y) : 0;
	if (bFinite)
	{
		// The first registered position within reach is the one with the lowest index.
		int32 FirstNear = INDEX_NONE;
		for (int64 DX = -1; DX <= 1; ++DX)
		{
			for (int64 DY = -1; DY <= 1; ++DY)
			{
				const auto Cell = PositionCells.find(CellKey(CellX + DX, CellY + DY));
				if (Cell == PositionCells.end())
				{
					continue;
				}
				for (const int32 Index : Cell->second)
				{
					if ((FirstNear == INDEX_NONE || Index < FirstNear)
						&& FVector2D::DistSquared(Positions[static_cast<std::size_t>(Index)].Point, Point) < MergeDistanceSquared)
					{
						FirstNear = Index;
					}
				}
			}
		}
		if (FirstNear != INDEX_NONE)
		{
			const FGuid Target = Positions[static_cast<std::size_t>(FirstNear)].VertexId;
			FindOrAddVertex(Target).Aliases.push_back(VertexId);
			AliasToVertex.Add(VertexId, Target);
			return Target;
		}
	}
	FindOrAddVertex(VertexId);
	if (bFinite)
	{
		PositionCells[CellKey(CellX, CellY)].push_back(static_cast<int32>(Positions.size()));
	}
	Positions.push_back(FBFSnappedPosition{VertexId, Point});
	return VertexId;
}

FBFSnappedVertex& FBFSnappedVertexGraph::FindOrAddVertex(const FGuid& VertexId)
{
	FBFSnappedVertex& Vertex = Vertices.FindOrAdd(VertexId);
	Vertex.Id = VertexId;
	return Vertex;
}

void FBFSnappedVertexGraph::AddEdge(const FBFSnappedEdge& Edge)
{
	FindOrAddVertex(Edge.GetA()).Edges.FindOrAdd(Edge);
	FindOrAddVertex(Edge.GetB()).Edges.FindOrAdd(Edge);
}

FBFSnappedEdgeSet FBFSnappedVertexGraph::CollectEdges() const
{
	FBFSnappedEdgeSet Result;
	for (const auto& Pair : Vertices)
	{
		for (const FBFSnappedEdge& Edge : Pair.Value.Edges)
		{
			Result.FindOrAdd(Edge);
		}
		for (const FBFSnappedEdge& Edge : Pair.Value.SortedEdges)
		{
			Result.FindOrAdd(Edge);
		}
	}
	return Result;
}

FGuid FBFSnappedVertexGraph::Resolve(const FGuid& VertexId) const
{
	const FGuid* Target = AliasToVertex.Find(VertexId);
	return Target == nullptr ? VertexId : *Target;
}

void FBFSnappedVertexGraph::Reset()
{
	Vertices.Empty();
	AliasToVertex.Empty();
	Positions.clear();
	PositionCells.clear();
}

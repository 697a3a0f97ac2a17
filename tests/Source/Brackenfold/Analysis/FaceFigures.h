// For tests: faces of a key plan made from outlines. Each outline's corners become vertices of the
// data's current plan graph (ids numbered from the outline's tag), and the face's outer loop walks
// them in order through a half-edge graph, which also gives the loop its bounds.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeGraph.h"

#include <vector>

namespace FaceFigures
{
inline FGuid CornerId(uint32 Tag, std::size_t Corner)
{
	return FGuid(Tag, static_cast<uint32>(Corner) + 1, 0xFACE, 0);
}

inline std::vector<FGuid> AddOutline(FBFPlanarGraph& Graph, uint32 Tag, const std::vector<FVector2D>& Corners)
{
	std::vector<FGuid> Ids;
	for (std::size_t Corner = 0; Corner < Corners.size(); ++Corner)
	{
		Ids.push_back(CornerId(Tag, Corner));
		if (!Graph.HasVertex(Ids.back()))
		{
			Graph.VertexIds.Add(Ids.back());
			Graph.AddVertex(Ids.back(), Corners[Corner]);
		}
	}
	return Ids;
}

// The loop through the ids in order, closed back to the first.
inline FBFPlanarEdgeLoop MakeLoop(FBFHalfEdgeGraph& HalfEdges, const FBFPlanarGraph& Graph, const std::vector<FGuid>& Ids)
{
	FBFPlanarEdgeLoop Loop;
	for (std::size_t Index = 0; Index < Ids.size(); ++Index)
	{
		const FBFHalfEdgeKey Key(FBFPlanEdge(Ids[Index], Ids[(Index + 1) % Ids.size()]), 1);
		HalfEdges.AddEdge(Key, {Ids[Index], {}});
		Loop.Key.HalfEdges.push_back(Key);
	}
	HalfEdges.LinkFaceEdges(Loop, [&Graph](const FGuid& Tail) { return Graph.GetPoint(Tail); });
	return Loop;
}

// A face whose outer loop runs through vertices already in the graph.
inline FBFLoopComponent MakeFaceThrough(const FBFPlanarGraph& Graph, const std::vector<FGuid>& OuterIds)
{
	FBFHalfEdgeGraph HalfEdges;
	FBFLoopComponent Face;
	Face.Outer = MakeLoop(HalfEdges, Graph, OuterIds);
	Face.Loops.push_back(Face.Outer);
	Face.Bounds = Face.Outer.Bounds;
	Face.bFinalized = true;
	return Face;
}

inline FBFLoopComponent MakeFace(FBFKeyplanAnalysisData& Data, uint32 Tag, const std::vector<FVector2D>& Corners)
{
	FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
	return MakeFaceThrough(Graph, AddOutline(Graph, Tag, Corners));
}

inline std::vector<FVector2D> Square(double MinX, double MinY, double Size)
{
	return {{MinX, MinY}, {MinX + Size, MinY}, {MinX + Size, MinY + Size}, {MinX, MinY + Size}};
}
}

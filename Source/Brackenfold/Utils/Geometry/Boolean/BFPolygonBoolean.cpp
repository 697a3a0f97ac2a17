#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"

#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
using FSplitMap = TMap<FBFGuidPairKey, TSet<FGuid>, TBFUnorderedGuidPairMapKeyFuncs<TSet<FGuid>>>;

FBFSnappedEdge RepointEdge(const FBFSnappedEdge& Edge, const FGuid& From, const FGuid& To)
{
	FBFSnappedEdge Result = Edge;
	if (Result.Edge.First == From)
	{
		Result.Edge.First = To;
	}
	if (Result.Edge.Second == From)
	{
		Result.Edge.Second = To;
	}
	return Result;
}

void AddNodesForInputVertices(FBFBooleanEngineState& State)
{
	for (const FGuid& VertexId : State.VertexIds)
	{
		State.VertexGraph.FindOrAddVertex(VertexId);
	}
}

// An edge whose two ends are one vertex encloses nothing and would break the face walk (both of its
// half-edges would lead to the same next half-edge), so it never enters the graph.
void LinkEdges(FBFBooleanEngineState& State)
{
	for (const FBFGuidPairKey& Edge : State.Edges)
	{
		if (Edge.First != Edge.Second)
		{
			State.VertexGraph.AddEdge(FBFSnappedEdge(Edge, Edge));
		}
	}
}

// Every other member's edges move to the representative (its first member), which keeps its own
// position; edges inside the group disappear.
void MergeGroup(FBFSnappedVertexGraph& Graph, const TSet<FGuid>& Group)
{
	if (Group.Num() < 2)
	{
		return;
	}
	const std::vector<FGuid> Members = Group.Array();
	const FGuid& Representative = Members.front();
	const std::vector<FGuid> Others(Members.begin() + 1, Members.end());
	const TSet<FGuid> OtherSet(Group.Difference(TSet<FGuid>{Representative}));

	for (const FGuid& Other : Others)
	{
		FBFSnappedVertex* OtherNode = Graph.FindVertex(Other);
		if (OtherNode == nullptr)
		{
			continue;
		}
		const std::vector<FBFSnappedEdge> Edges = OtherNode->Edges.Array();
		FBFSnappedEdgeSet Repointed;
		for (const FBFSnappedEdge& Edge : Edges)
		{
			const FGuid FarEnd = Edge.GetOtherEnd(Other);
			const FBFSnappedEdge Moved = RepointEdge(Edge, Other, Representative);
			const bool bCollapsed = FarEnd == Representative;
			if (FBFSnappedVertex* FarNode = Graph.FindVertex(FarEnd))
			{
				FarNode->Edges.Remove(Edge);
				if (!bCollapsed)
				{
					FarNode->Edges.FindOrAdd(Moved);
				}
			}
			if (!bCollapsed)
			{
				Repointed.FindOrAdd(Moved);
			}
		}
		Graph.FindVertex(Other)->Edges = std::move(Repointed);
	}

	FBFSnappedVertex* RepresentativeNode = Graph.FindVertex(Representative);
	if (RepresentativeNode == nullptr)
	{
		return;
	}
	for (const FGuid& Other : Others)
	{
		if (const FBFSnappedVertex* OtherNode = Graph.FindVertex(Other))
		{
			for (const FBFSnappedEdge& Edge : OtherNode->Edges)
			{
				RepresentativeNode->Edges.FindOrAdd(Edge);
			}
		}
	}
	for (auto It = RepresentativeNode->Edges.CreateIterator(); It; ++It)
	{
		if (OtherSet.Contains(It->GetA()) || OtherSet.Contains(It->GetB()))
		{
			It.RemoveCurrent();
		}
	}
	RepresentativeNode->Edges.Compact();
	for (const FGuid& Other : Others)
	{
		Graph.Vertices.Remove(Other);
		Graph.AliasToVertex.Add(Other, Representative);
		Graph.FindVertex(Representative)->Aliases.push_back(Other);
	}
}

void AddNodesForCrossings(FBFBooleanEngineState& State)
{
	for (const FGuid& Crossing : State.IntersectionVertexIds)
	{
		State.VertexGraph.AddOrMergeVertex(Crossing, State.GetPoint(Crossing));
	}
}

// Splits the edge (A, B) at V when A's node holds it: A keeps (A, V), B keeps (V, B), V gets both.
void SplitEdge(FBFSnappedVertexGraph& Graph, const FBFGuidPairKey& Edge, const FGuid& Vertex)
{
	const FBFSnappedEdge Key(Edge);
	{
		const FBFSnappedVertex* StartNode = Graph.FindVertex(Edge.First);
		if (StartNode == nullptr || !StartNode->Edges.Contains(Key))
		{
			return;
		}
	}
	Graph.FindOrAddVertex(Vertex);
	const FBFGuidPairKey Source = Graph.FindVertex(Edge.First)->Edges.Find(Key)->Source;
	const FBFSnappedEdge First(FBFGuidPairKey(Edge.First, Vertex), Source);
	const FBFSnappedEdge Second(FBFGuidPairKey(Vertex, Edge.Second), Source);

	FBFSnappedVertex* StartNode = Graph.FindVertex(Edge.First);
	StartNode->Edges.Remove(Key);
	StartNode->Edges.FindOrAdd(First);
	if (FBFSnappedVertex* EndNode = Graph.FindVertex(Edge.Second))
	{
		EndNode->Edges.Remove(Key);
		EndNode->Edges.FindOrAdd(Second);
	}
	FBFSnappedVertex* SplitNode = Graph.FindVertex(Vertex);
	SplitNode->Edges.FindOrAdd(First);
	SplitNode->Edges.FindOrAdd(Second);
}

void SplitEdgesAtVertices(FBFBooleanEngineState& State)
{
	if (State.VerticesOnEdges.IsEmpty())
	{
		return;
	}
	FBFSnappedVertexGraph& Graph = State.VertexGraph;
	FSplitMap SplitMap;
	for (const FBFBooleanVertexOnEdge& Record : State.VerticesOnEdges)
	{
		const FBFGuidPairKey Edge(Graph.Resolve(Record.Edge.First), Graph.Resolve(Record.Edge.Second));
		SplitMap.FindOrAdd(Edge).Add(Graph.Resolve(Record.Vertex));
	}

	struct FEdgeSplits
	{
		FBFGuidPairKey Edge;
		std::vector<FGuid> Vertices;
	};
	std::vector<FEdgeSplits> Splits;
	Splits.reserve(static_cast<std::size_t>(SplitMap.Num()));
	for (const auto& Pair : SplitMap)
	{
		Splits.push_back(FEdgeSplits{Pair.Key, Pair.Value.Array()});
	}
	std::stable_sort(Splits.begin(), Splits.end(),
		[](const FEdgeSplits& X, const FEdgeSplits& Y) { return X.Vertices.size() < Y.Vertices.size(); });

	for (FEdgeSplits& Split : Splits)
	{
		const FVector2D Start = State.GetPoint(Split.Edge.First);
		std::vector<std::pair<double, FGuid>> ByDistance;
		ByDistance.reserve(Split.Vertices.size());
		for (const FGuid& Vertex : Split.Vertices)
		{
			ByDistance.emplace_back(FVector2D::Distance(Start, State.GetPoint(Vertex)), Vertex);
		}
		std::stable_sort(ByDistance.begin(), ByDistance.end(),
			[](const auto& X, const auto& Y) { return X.first < Y.first; });

		FBFGuidPairKey Current = Split.Edge;
		for (const auto& [Distance, Vertex] : ByDistance)
		{
			// A vertex that resolved to an end of the edge would make an edge from a node to itself.
			if (Vertex == Current.First || Vertex == Current.Second)
			{
				continue;
			}
			SplitEdge(Graph, Current, Vertex);
			Current = FBFGuidPairKey(Vertex, Split.Edge.Second);
		}
	}
}

void SortEdgesAroundNodes(FBFBooleanEngineState& State)
{
	std::vector<std::pair<float, FBFSnappedEdge>> ByAngle;
	for (auto& Pair : State.VertexGraph.Vertices)
	{
		FBFSnappedVertex& Node = Pair.Value;
		const FVector2D Position = State.GetPoint(Node.Id);
		ByAngle.clear();
		for (const FBFSnappedEdge& Edge : Node.Edges)
		{
			ByAngle.emplace_back(BFPolygonBoolean::GetDirectionAngle(Position, State.GetPoint(Edge.GetOtherEnd(Node.Id))), Edge);
		}
		Node.Edges.Empty();
		std::stable_sort(ByAngle.begin(), ByAngle.end(), [](const auto& X, const auto& Y) { return X.first < Y.first; });
		Node.SortedEdges.clear();
		Node.SortedEdges.reserve(ByAngle.size());
		for (const auto& [Angle, Edge] : ByAngle)
		{
			Node.SortedEdges.push_back(Edge);
		}
		Node.bSorted = true;
	}
}
}

namespace BFPolygonBoolean
{
void ResolveGraph(FBFBooleanEngineState& State)
{
	AddNodesForInputVertices(State);
	LinkEdges(State);
	for (const TSet<FGuid>& Group : State.ConnectedGroups.GetGroups())
	{
		MergeGroup(State.VertexGraph, Group);
	}
	AddNodesForCrossings(State);
	SplitEdgesAtVertices(State);
	SortEdgesAroundNodes(State);
	State.bResolved = true;
}

bool IsVertexNearVertex(const FVector2D& A, const FVector2D& B)
{
	return FVector2D::DistSquared(A, B) < 1.0;
}

bool IsVertexNearEdge(const FVector2D& Vertex, const FVector2D& EdgeStart, const FVector2D& EdgeEnd)
{
	return BFUtils2D::DistanceToSegment(Vertex, EdgeStart, EdgeEnd) < 1.0f;
}

float ComputeLoopArea(const std::vector<FVector2D>& Points)
{
	double Sum = 0.0;
	const std::size_t Num = Points.size();
	for (std::size_t Index = 0; Index < Num; ++Index)
	{
		const FVector2D& A = Points[Index];
		const FVector2D& B = Points[(Index + 1) % Num];
		Sum += A.X * B.Y - B.X * A.Y;
	}
	return static_cast<float>(std::abs(Sum) * 0.5);
}

float GetDirectionAngle(const FVector2D& From, const FVector2D& To)
{
	const FVector2D Direction = BFUtils2D::SafeNormal(To - From);
	const float Radians = static_cast<float>(std::atan2(Direction.Y, Direction.X));
	return std::fmod(Radians * 57.295776f + 360.0f, 360.0f);
}

bool AllEdgesPassFilter(const std::vector<FVector2D>& ContainerPoints, const FBFPlanarEdgeLoop& Candidate, const FBFBooleanEngineState& State)
{
	const FBFPolygonView Container(ContainerPoints);
	for (const FBFHalfEdgeKey& Key : Candidate.Key.HalfEdges)
	{
		if (!Container.IsPointInside(State.GetPoint(FBFBooleanEngine::GetTail(State, Key))))
		{
			return false;
		}
	}
	return true;
}

bool AllEdgesPassFilter(const FBFPlanarEdgeLoop& Container, const FBFPlanarEdgeLoop& Candidate, const FBFBooleanEngineState& State)
{
	return AllEdgesPassFilter(FBFBooleanEngine::GetLoopPoints(State, Container), Candidate, State);
}

bool IsBoxStrictlyInside(const FBox2D& Inner, const FBox2D& Outer)
{
	return Outer.Min.X < Inner.Min.X && Inner.Max.X < Outer.Max.X && Outer.Min.Y < Inner.Min.Y && Inner.Max.Y < Outer.Max.Y;
}

bool RepeatsInputRing(const FBFPlanarEdgeLoop& Loop, const std::vector<FGuid>& RingIds, const TSet<FGuid>& RingIdSet, const FBFBooleanEngineState& State)
{
	TSet<FGuid> Tails;
	Tails.Reserve(Loop.Num());
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		Tails.Add(FBFBooleanEngine::GetTail(State, Key));
	}
	for (const FGuid& RingId : RingIds)
	{
		if (!Tails.Contains(RingId))
		{
			return false;
		}
	}
	const std::size_t NumRingIds = RingIds.size();
	for (const FGuid& Tail : Tails)
	{
		if (RingIdSet.Contains(Tail))
		{
			continue;
		}
		const FVector2D Point = State.GetPoint(Tail);
		bool bOnRing = false;
		for (std::size_t Index = 0; Index < NumRingIds && !bOnRing; ++Index)
		{
			const FVector2D Start = State.GetPoint(RingIds[Index]);
			const FVector2D End = State.GetPoint(RingIds[(Index + 1) % NumRingIds]);
			bOnRing = BFUtils2D::DistanceToSegment(Point, Start, End) <= 1.0f;
		}
		if (!bOnRing)
		{
			return false;
		}
	}
	return true;
}
}

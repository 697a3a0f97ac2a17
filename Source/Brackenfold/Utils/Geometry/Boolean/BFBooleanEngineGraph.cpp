// The graph phases of the boolean engine: vertices and edges of the inputs, groups of near
// vertices, vertices on edges and crossings; and the entering of an arrangement by hand.
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace
{
using FEdge = FBFBooleanArena::FEdge;

// Seeds the GUID of the cleaned ring of a hole from its polygon, so its vertex ids repeat from run
// to run.
constexpr std::string_view HoleRingText = "BooleanHoleRing";

// Edges of one ring this close, or a corner this sharp, may meet once the tagging moves the ring's
// vertices by its tolerance: twice the tolerance, and a little more for rounding.
constexpr double ClearanceDistance = 2.0 * FBFBooleanEngine::ContainmentTolerance + 1e-3;

// The vertex of a ring point: known GUIDs keep their first position.
int32 FindOrAddInputVertex(FBFBooleanArena& Arena, const FGuid& Guid, const FVector2D& Point)
{
	const uint32 Hash = FBFGuidIndexMap::SlotHash(Guid);
	const int32 Known = Arena.VertexOfGuid.Find(Guid, Hash, Arena.Guids);
	if (Known != INDEX_NONE)
	{
		Arena.bInputsShareVertices = true;
		return Known;
	}
	Arena.Bounds += Point;
	++Arena.NumInputVertices;
	return Arena.AddVertex(Guid, Hash, Point);
}

int32 FindOrAddEdge(FBFBooleanArena& Arena, int32 Start, int32 End, int32 Ring)
{
	const int32 EdgeIndex = static_cast<int32>(Arena.Edges.size());
	const int32 Found = Arena.EdgeOfPair.FindOrAdd(FBFIndexHashMap::PackPair(Start, End), EdgeIndex);
	if (Found == EdgeIndex)
	{
		Arena.Edges.push_back(FEdge{Start, End});
		Arena.EdgeRing.push_back(Ring);
	}
	return Found;
}

[[nodiscard]] double DistanceSquaredToSegment(const FVector2D& Point, const FVector2D& Start, const FVector2D& End)
{
	return FVector2D::DistSquared(Point, FMath::ClosestPointOnSegment2D(Point, Start, End));
}

// Zero when the segments touch, cross or lie on one line.
[[nodiscard]] double SegmentDistanceSquared(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FVector2D& D)
{
	const double SideC = (B - A) ^ (C - A);
	const double SideD = (B - A) ^ (D - A);
	const double SideA = (D - C) ^ (A - C);
	const double SideB = (D - C) ^ (B - C);
	if (!(SideC * SideD > 0.0) && !(SideA * SideB > 0.0))
	{
		return 0.0;
	}
	return std::min({DistanceSquaredToSegment(A, C, D), DistanceSquaredToSegment(B, C, D), DistanceSquaredToSegment(C, A, B),
		DistanceSquaredToSegment(D, A, B)});
}

// Every corner's end points lie farther than the clearance from the corner's other edge; false for
// fewer than 3 points and for points that are not finite.
[[nodiscard]] bool CornersHaveClearance(const std::vector<FVector2D>& Points)
{
	const std::size_t Num = Points.size();
	if (Num < 3)
	{
		return false;
	}
	constexpr double Squared = ClearanceDistance * ClearanceDistance;
	for (std::size_t Index = 0; Index < Num; ++Index)
	{
		const FVector2D& Before = Points[(Index + Num - 1) % Num];
		const FVector2D& Corner = Points[Index];
		const FVector2D& After = Points[(Index + 1) % Num];
		if (!(DistanceSquaredToSegment(Before, Corner, After) > Squared) || !(DistanceSquaredToSegment(After, Corner, Before) > Squared))
		{
			return false;
		}
	}
	return true;
}

void AddRing(FBFBooleanArena& Arena, const FGuid& RingGuid, const std::vector<FVector2D>& Points, bool bHole, bool bAsGiven)
{
	const int32 Ring = static_cast<int32>(Arena.bRingHasClearance.size());
	Arena.bRingHasClearance.push_back(bAsGiven && CornersHaveClearance(Points) ? 1 : 0);
	const uint32 Num = static_cast<uint32>(Points.size());
	if (Num == 0)
	{
		return;
	}
	const int32 First = FindOrAddInputVertex(Arena, FBFGuidUtils::MixSeed(RingGuid, 0), Points[0]);
	int32 Start = First;
	for (uint32 Index = 0; Index < Num; ++Index)
	{
		const uint32 NextIndex = (Index + 1) % Num;
		const int32 End = NextIndex == 0 ? First : FindOrAddInputVertex(Arena, FBFGuidUtils::MixSeed(RingGuid, NextIndex), Points[NextIndex]);
		FindOrAddEdge(Arena, Start, End, Ring);
		if (bHole)
		{
			Arena.HoleVertices.push_back(Start);
		}
		Start = End;
	}
}

[[nodiscard]] bool ShareAnEnd(const FEdge& P, const FEdge& Q)
{
	return P.A == Q.A || P.A == Q.B || P.B == Q.A || P.B == Q.B;
}

void ConnectVertices(FBFBooleanArena& Arena, int32 A, int32 B)
{
	int32& GroupOfA = Arena.GroupOf[static_cast<std::size_t>(A)];
	int32& GroupOfB = Arena.GroupOf[static_cast<std::size_t>(B)];
	if (GroupOfA != INDEX_NONE && GroupOfB != INDEX_NONE)
	{
		return;
	}
	if (GroupOfA == INDEX_NONE && GroupOfB == INDEX_NONE)
	{
		if (!FBFConnectedGroups::CanAddGroup(Arena.NumGroups))
		{
			return;
		}
		if (static_cast<std::size_t>(Arena.NumGroups) == Arena.Groups.size())
		{
			Arena.Groups.emplace_back();
		}
		std::vector<int32>& Members = Arena.Groups[static_cast<std::size_t>(Arena.NumGroups)];
		Members.clear();
		GroupOfA = Arena.NumGroups;
		GroupOfB = Arena.NumGroups;
		Members.push_back(A);
		if (B != A)
		{
			Members.push_back(B);
		}
		++Arena.NumGroups;
		return;
	}
	const int32 Unknown = GroupOfA == INDEX_NONE ? A : B;
	const int32 Group = GroupOfA == INDEX_NONE ? GroupOfB : GroupOfA;
	Arena.Groups[static_cast<std::size_t>(Group)].push_back(Unknown);
	Arena.GroupOf[static_cast<std::size_t>(Unknown)] = Group;
}

void RecordVertexOnEdge(FBFBooleanArena& Arena, int32 Edge, int32 Vertex)
{
	const int32 Index = static_cast<int32>(Arena.VerticesOnEdges.size());
	if (Arena.VertexOnEdgeSet.FindOrAdd(FBFIndexHashMap::PackPair(Edge, Vertex), Index) == Index)
	{
		Arena.VerticesOnEdges.push_back(FBFBooleanArena::FVertexOnEdge{Edge, Vertex});
	}
}

// A crossing vertex: a repeated id takes the new position, as a map entry would.
int32 FindOrAddCrossing(FBFBooleanArena& Arena, const FGuid& Id, const FVector2D& Point)
{
	const uint32 Hash = FBFGuidIndexMap::SlotHash(Id);
	int32 Vertex = Arena.VertexOfGuid.Find(Id, Hash, Arena.Guids);
	if (Vertex == INDEX_NONE)
	{
		Vertex = Arena.AddVertex(Id, Hash, Point);
	}
	else
	{
		Arena.Positions[static_cast<std::size_t>(Vertex)] = Point;
	}
	if (Arena.bIsCrossing[static_cast<std::size_t>(Vertex)] == 0)
	{
		Arena.bIsCrossing[static_cast<std::size_t>(Vertex)] = 1;
		Arena.Crossings.push_back(Vertex);
	}
	return Vertex;
}

// An end point near another edge joins the edge's end it is near to, or else splits the edge.
void ConnectEndPointToEdge(FBFBooleanArena& Arena, int32 Vertex, int32 EdgeIndex)
{
	const FEdge& Edge = Arena.Edges[static_cast<std::size_t>(EdgeIndex)];
	const FVector2D& Point = Arena.PositionOf(Vertex);
	const FVector2D& EdgeStart = Arena.PositionOf(Edge.A);
	const FVector2D& EdgeEnd = Arena.PositionOf(Edge.B);
	if (!BFPolygonBoolean::IsVertexNearEdge(Point, EdgeStart, EdgeEnd))
	{
		return;
	}
	const bool bNearStart = BFPolygonBoolean::IsVertexNearVertex(Point, EdgeStart);
	const bool bNearEnd = BFPolygonBoolean::IsVertexNearVertex(Point, EdgeEnd);
	if (bNearStart)
	{
		ConnectVertices(Arena, Vertex, Edge.A);
	}
	if (bNearEnd)
	{
		ConnectVertices(Arena, Vertex, Edge.B);
	}
	if (!bNearStart && !bNearEnd)
	{
		RecordVertexOnEdge(Arena, EdgeIndex, Vertex);
	}
}

// Two edges of one ring that may meet once the ring is moved: the ring loses its clearance. The
// candidate pairs hold every pair of edges that close.
void LoseClearanceWhenNear(FBFBooleanArena& Arena, int32 I, int32 J)
{
	const int32 Ring = Arena.EdgeRing[static_cast<std::size_t>(I)];
	if (Ring == INDEX_NONE || Ring != Arena.EdgeRing[static_cast<std::size_t>(J)]
		|| Arena.bRingHasClearance[static_cast<std::size_t>(Ring)] == 0)
	{
		return;
	}
	const FEdge& P = Arena.Edges[static_cast<std::size_t>(I)];
	const FEdge& Q = Arena.Edges[static_cast<std::size_t>(J)];
	const FVector2D& PA = Arena.PositionOf(P.A);
	const FVector2D& PB = Arena.PositionOf(P.B);
	const FVector2D& QA = Arena.PositionOf(Q.A);
	const FVector2D& QB = Arena.PositionOf(Q.B);
	// Boxes apart by more than the clearance along an axis hold edges at least that far apart.
	if (std::max(QA.X, QB.X) + ClearanceDistance < std::min(PA.X, PB.X) || std::max(PA.X, PB.X) + ClearanceDistance < std::min(QA.X, QB.X)
		|| std::max(QA.Y, QB.Y) + ClearanceDistance < std::min(PA.Y, PB.Y) || std::max(PA.Y, PB.Y) + ClearanceDistance < std::min(QA.Y, QB.Y))
	{
		return;
	}
	if (!(SegmentDistanceSquared(PA, PB, QA, QB) > ClearanceDistance * ClearanceDistance))
	{
		Arena.bRingHasClearance[static_cast<std::size_t>(Ring)] = 0;
	}
}

// Coordinates up to this size leave the rounding of a side test far below the distance at which
// AreApart answers, so its answer is exact for the pair tests.
constexpr double MaxExtentForApartTest = 1.0e9;

// C and D lie on one side of the line through A and B (at least one unit long), both farther from
// it than the square root of DistanceSquared.
[[nodiscard]] bool IsBeyondLine(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FVector2D& D, double DistanceSquared)
{
	const FVector2D Direction = B - A;
	const double LengthSquared = Direction.SizeSquared();
	if (!(LengthSquared >= 1.0))
	{
		return false;
	}
	const double SideC = Direction ^ (C - A);
	const double SideD = Direction ^ (D - A);
	const double Limit = DistanceSquared * LengthSquared;
	return ((SideC > 0.0 && SideD > 0.0) || (SideC < 0.0 && SideD < 0.0)) && SideC * SideC > Limit && SideD * SideD > Limit;
}

// The edges are farther apart than the square root of DistanceSquared: a line through one of them
// has the other wholly on one side, that far off.
[[nodiscard]] bool AreApart(const FVector2D& PA, const FVector2D& PB, const FVector2D& QA, const FVector2D& QB, double DistanceSquared)
{
	return IsBeyondLine(PA, PB, QA, QB, DistanceSquared) || IsBeyondLine(QA, QB, PA, PB, DistanceSquared);
}

// The pairs of edges (i < j, ascending by i, then j) that the pair phases must test, found once for
// both: the pairs whose boxes, grown by the margin the pair tests need, overlap, less those that
// share an end (both phases pass over them) and those plainly farther apart than any pair test
// reaches. A pair left out can neither touch, cross nor come near, so the phases give what testing
// every pair gives. Edges with a coordinate that is not a number meet nothing, as every test on
// them fails.
void FindCandidatePairs(FBFBooleanArena& Arena)
{
	const double InMargin = BFPolygonBoolean::PairTestMargin(Arena.Bounds.Min, Arena.Bounds.Max);
	const double Margin = std::isnan(InMargin) ? std::numeric_limits<double>::infinity() : InMargin;
	// The boxes in edge order.
	std::vector<FBFBooleanArena::FBox>& Boxes = Arena.EdgeBoxes;
	Boxes.clear();
	double Extent = 0.0;
	const int32 NumEdges = static_cast<int32>(Arena.Edges.size());
	for (int32 Index = 0; Index < NumEdges; ++Index)
	{
		const FEdge& Edge = Arena.Edges[static_cast<std::size_t>(Index)];
		const FVector2D& A = Arena.PositionOf(Edge.A);
		const FVector2D& B = Arena.PositionOf(Edge.B);
		if (!(std::isnan(A.X) || std::isnan(A.Y) || std::isnan(B.X) || std::isnan(B.Y)))
		{
			Extent = std::max({Extent, std::abs(A.X), std::abs(A.Y), std::abs(B.X), std::abs(B.Y)});
			Boxes.push_back(FBFBooleanArena::FBox{std::min(A.X, B.X) - Margin, std::min(A.Y, B.Y) - Margin, std::max(A.X, B.X) + Margin,
				std::max(A.Y, B.Y) + Margin, Index});
		}
	}
	std::vector<uint64>& Pairs = Arena.CandidatePairs;
	Arena.BoxPairs.Find(Boxes, Pairs);

	// Beyond four margins (at least twice the clearance distance, the farthest any pair test
	// reaches) with coordinates far below the limit, rounding cannot bring a pair back within reach.
	const bool bTestApart = Extent <= MaxExtentForApartTest && Margin <= MaxExtentForApartTest;
	const double ApartSquared = 16.0 * Margin * Margin;
	std::size_t Kept = 0;
	for (const uint64 Pair : Pairs)
	{
		const FEdge& P = Arena.Edges[static_cast<std::size_t>(Pair >> 32)];
		const FEdge& Q = Arena.Edges[static_cast<std::size_t>(Pair & 0xFFFFFFFFu)];
		if (ShareAnEnd(P, Q)
			|| (bTestApart && AreApart(Arena.PositionOf(P.A), Arena.PositionOf(P.B), Arena.PositionOf(Q.A), Arena.PositionOf(Q.B), ApartSquared)))
		{
			continue;
		}
		Pairs[Kept++] = Pair;
	}
	Pairs.resize(Kept);
}

}

void FBFBooleanEngine::AddPolygons(const std::vector<FBFPolygon2D>& Polygons, FBFBooleanArena& Arena)
{
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		AddRing(Arena, Polygon.Guid, Polygon.Points, /*bHole=*/false, /*bAsGiven=*/true);
		uint32 HoleIndex = 0;
		for (const FBFHoleRing2D& Hole : Polygon.Holes)
		{
			FBFRing2D Cleaned(Hole.Points);
			Cleaned.Guid = FBFGuidUtils::HashString(Polygon.Guid, HoleRingText, HoleIndex++);
			AddRing(Arena, Cleaned.Guid, Cleaned.Points, /*bHole=*/true, /*bAsGiven=*/Cleaned.Points == Hole.Points);
			Arena.HoleStarts.push_back(static_cast<int32>(Arena.HoleVertices.size()));
		}
	}
	if (Arena.bInputsShareVertices)
	{
		std::fill(Arena.bRingHasClearance.begin(), Arena.bRingHasClearance.end(), 0);
	}
}

void FBFBooleanEngine::BuildConnectivity(FBFBooleanArena& Arena)
{
	FindCandidatePairs(Arena);
	const std::vector<uint64>& Pairs = Arena.CandidatePairs;
	std::size_t Next = 0;
	const int32 NumEdges = static_cast<int32>(Arena.Edges.size());
	for (int32 I = 0; I < NumEdges; ++I)
	{
		const FEdge P = Arena.Edges[static_cast<std::size_t>(I)];
		if (BFPolygonBoolean::IsVertexNearVertex(Arena.PositionOf(P.A), Arena.PositionOf(P.B)))
		{
			ConnectVertices(Arena, P.A, P.B);
		}
		for (; Next < Pairs.size() && static_cast<int32>(Pairs[Next] >> 32) == I; ++Next)
		{
			const int32 J = static_cast<int32>(Pairs[Next] & 0xFFFFFFFFu);
			const FEdge Q = Arena.Edges[static_cast<std::size_t>(J)];
			LoseClearanceWhenNear(Arena, I, J);
			ConnectEndPointToEdge(Arena, P.A, J);
			ConnectEndPointToEdge(Arena, P.B, J);
			ConnectEndPointToEdge(Arena, Q.A, I);
			ConnectEndPointToEdge(Arena, Q.B, I);
		}
	}
}

void FBFBooleanEngine::SplitIntersections(FBFBooleanArena& Arena)
{
	struct FCrossing
	{
		int32 P;
		int32 Q;
		FVector2D Point;
	};
	std::vector<FCrossing> Crossings;
	// The candidate pairs of BuildConnectivity: the edges and their positions have not changed.
	for (const uint64 Pair : Arena.CandidatePairs)
	{
		const int32 I = static_cast<int32>(Pair >> 32);
		const int32 J = static_cast<int32>(Pair & 0xFFFFFFFFu);
		const FEdge P = Arena.Edges[static_cast<std::size_t>(I)];
		{
			const FEdge Q = Arena.Edges[static_cast<std::size_t>(J)];
			FVector2D Point;
			if (!BFUtils2D::IntersectSegments(Arena.PositionOf(P.A), Arena.PositionOf(P.B), Arena.PositionOf(Q.A), Arena.PositionOf(Q.B), Point, 0.0f))
			{
				continue;
			}
			if (Arena.HasVertexOnEdge(I, Q.A) || Arena.HasVertexOnEdge(I, Q.B) || Arena.HasVertexOnEdge(J, P.A) || Arena.HasVertexOnEdge(J, P.B))
			{
				continue;
			}
			if (Arena.AreConnected(P.A, Q.A) || Arena.AreConnected(P.A, Q.B) || Arena.AreConnected(P.B, Q.A) || Arena.AreConnected(P.B, Q.B))
			{
				continue;
			}
			Crossings.push_back(FCrossing{I, J, Point});
			Arena.CrossingSegments.push_back(FBFBooleanArena::FCrossingSegments{
				Arena.PositionOf(P.A), Arena.PositionOf(P.B), Arena.PositionOf(Q.A), Arena.PositionOf(Q.B)});
		}
	}

	for (const FCrossing& Crossing : Crossings)
	{
		const FEdge& P = Arena.Edges[static_cast<std::size_t>(Crossing.P)];
		const FEdge& Q = Arena.Edges[static_cast<std::size_t>(Crossing.Q)];
		// The ends with their engine hashes, needed only here.
		std::array<std::pair<uint32, int32>, 4> Ends{};
		const std::array<int32, 4> EndVertices{P.A, P.B, Q.A, Q.B};
		for (std::size_t Index = 0; Index < Ends.size(); ++Index)
		{
			const int32 End = EndVertices[Index];
			Arena.bIsCrossingEnd[static_cast<std::size_t>(End)] = 1;
			Ends[Index] = {GetTypeHash(Arena.Guids[static_cast<std::size_t>(End)]), End};
		}
		// Equal hashes of different GUIDs fall back to the GUIDs' order.
		std::sort(Ends.begin(), Ends.end(), [&Arena](const std::pair<uint32, int32>& X, const std::pair<uint32, int32>& Y) {
			return X.first < Y.first
				|| (X.first == Y.first && Arena.Guids[static_cast<std::size_t>(X.second)] < Arena.Guids[static_cast<std::size_t>(Y.second)]);
		});
		auto GuidOf = [&Arena](const std::pair<uint32, int32>& End) -> const FGuid& { return Arena.Guids[static_cast<std::size_t>(End.second)]; };
		const FGuid CrossingId = FBFGuidUtils::Combine(
			FBFGuidUtils::Combine(FBFGuidUtils::Combine(GuidOf(Ends[0]), GuidOf(Ends[1])), GuidOf(Ends[2])), GuidOf(Ends[3]));
		const int32 Vertex = FindOrAddCrossing(Arena, CrossingId, Crossing.Point);
		RecordVertexOnEdge(Arena, Crossing.P, Vertex);
		RecordVertexOnEdge(Arena, Crossing.Q, Vertex);
	}
}

int32 FBFBooleanEngine::AddVertex(FBFBooleanArena& Arena, const FGuid& Id, const FVector2D& Point)
{
	BF_CHECK(Arena.Crossings.empty());
	return FindOrAddInputVertex(Arena, Id, Point);
}

int32 FBFBooleanEngine::AddEdge(FBFBooleanArena& Arena, const FGuid& A, const FGuid& B)
{
	const int32 Start = Arena.FindVertex(A);
	const int32 End = Arena.FindVertex(B);
	BF_CHECK(Start != INDEX_NONE && End != INDEX_NONE);
	return FindOrAddEdge(Arena, Start, End, INDEX_NONE);
}

int32 FBFBooleanEngine::AddCrossingVertex(FBFBooleanArena& Arena, const FGuid& Id, const FVector2D& Point)
{
	return FindOrAddCrossing(Arena, Id, Point);
}

void FBFBooleanEngine::AddConnection(FBFBooleanArena& Arena, const FGuid& A, const FGuid& B)
{
	const int32 First = Arena.FindVertex(A);
	const int32 Second = Arena.FindVertex(B);
	BF_CHECK(First != INDEX_NONE && Second != INDEX_NONE);
	ConnectVertices(Arena, First, Second);
}

void FBFBooleanEngine::AddVertexOnEdge(FBFBooleanArena& Arena, const FGuid& EdgeA, const FGuid& EdgeB, const FGuid& Vertex)
{
	const int32 Edge = Arena.FindEdge(Arena.FindVertex(EdgeA), Arena.FindVertex(EdgeB));
	const int32 OnEdge = Arena.FindVertex(Vertex);
	BF_CHECK(Edge != INDEX_NONE && OnEdge != INDEX_NONE);
	RecordVertexOnEdge(Arena, Edge, OnEdge);
}

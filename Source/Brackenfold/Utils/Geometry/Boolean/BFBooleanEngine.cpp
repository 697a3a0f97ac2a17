#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonViewCache.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanIndexEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeBoxTree.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace
{
// Seeds the GUID of the cleaned ring of a hole from its polygon, so its vertex ids repeat from run
// to run.
constexpr std::string_view HoleRingText = "BooleanHoleRing";

void AddRing(const FGuid& RingGuid, const std::vector<FVector2D>& Points, FBFBooleanEngineState& State, std::vector<FGuid>* OutIds)
{
	const uint32 Num = static_cast<uint32>(Points.size());
	for (uint32 Index = 0; Index < Num; ++Index)
	{
		const FGuid Start = FBFGuidUtils::MixSeed(RingGuid, Index);
		const FGuid End = FBFGuidUtils::MixSeed(RingGuid, (Index + 1) % Num);
		if (!State.HasVertex(Start))
		{
			State.AddVertex(Start, Points[Index]);
		}
		if (!State.HasVertex(End))
		{
			State.AddVertex(End, Points[(Index + 1) % Num]);
		}
		State.AddUndirectedEdge(FBFGuidPairKey(Start, End));
		if (OutIds != nullptr)
		{
			OutIds->push_back(Start);
		}
	}
}

// The edges in set order with their end positions.
struct FEdgeArray
{
	std::vector<FBFGuidPairKey> Edges;
	std::vector<FVector2D> Starts;
	std::vector<FVector2D> Ends;

	explicit FEdgeArray(const FBFBooleanEngineState& State)
	{
		Edges = State.Edges.Array();
		Starts.reserve(Edges.size());
		Ends.reserve(Edges.size());
		for (const FBFGuidPairKey& Edge : Edges)
		{
			Starts.push_back(State.GetPoint(Edge.First));
			Ends.push_back(State.GetPoint(Edge.Second));
		}
	}

	[[nodiscard]] int32 Num() const { return static_cast<int32>(Edges.size()); }

	[[nodiscard]] bool ShareAnEnd(int32 I, int32 J) const
	{
		const FBFGuidPairKey& P = Edges[static_cast<std::size_t>(I)];
		const FBFGuidPairKey& Q = Edges[static_cast<std::size_t>(J)];
		return P.First == Q.First || P.First == Q.Second || P.Second == Q.First || P.Second == Q.Second;
	}
};

// An end point near another edge joins the edge's end it is near to, or else splits the edge.
void ConnectEndPointToEdge(const FGuid& Vertex, const FVector2D& Point, const FBFGuidPairKey& Edge, const FVector2D& EdgeStart,
	const FVector2D& EdgeEnd, FBFBooleanEngineState& State)
{
	if (!BFPolygonBoolean::IsVertexNearEdge(Point, EdgeStart, EdgeEnd))
	{
		return;
	}
	const bool bNearStart = BFPolygonBoolean::IsVertexNearVertex(Point, EdgeStart);
	const bool bNearEnd = BFPolygonBoolean::IsVertexNearVertex(Point, EdgeEnd);
	if (bNearStart)
	{
		State.ConnectedGroups.AddConnection(Vertex, Edge.First);
	}
	if (bNearEnd)
	{
		State.ConnectedGroups.AddConnection(Vertex, Edge.Second);
	}
	if (!bNearStart && !bNearEnd)
	{
		State.VerticesOnEdges.Add(FBFBooleanVertexOnEdge{Edge, Vertex});
	}
}

// Each ring of an input is tested against its outline moved as ContainsPoint moves it for the
// tolerance, triangulated once for the whole call.
struct FMovedRing
{
	std::vector<FVector2D> Points;
	FBFPolygonViewCache Cache;

	FMovedRing(const std::vector<FVector2D>& RingPoints, float Tolerance)
	{
		Points = BFUtils2D::ComputeOffsetPoints(FBFPolygonView(RingPoints), -Tolerance, nullptr);
		(void)FBFPolygonView(Points).Triangulate(&Cache);
	}

	[[nodiscard]] bool Contains(const FVector2D& Point) const
	{
		// The filled cache is only read, so results may be tested from several threads.
		return FBFPolygonView(Points).ContainsPoint(Point, 0.0f, const_cast<FBFPolygonViewCache*>(&Cache));
	}
};

struct FInputContainment
{
	FGuid Guid;
	FMovedRing Outer;
	std::vector<FMovedRing> Holes;

	explicit FInputContainment(const FBFPolygon2D& Input)
		: Guid(Input.Guid)
		, Outer(Input.Points, FBFBooleanEngine::ContainmentTolerance)
	{
		Holes.reserve(Input.Holes.size());
		for (const FBFHoleRing2D& Hole : Input.Holes)
		{
			Holes.emplace_back(Hole.Points, -FBFBooleanEngine::ContainmentTolerance);
		}
	}

	[[nodiscard]] bool Contains(const FVector2D& Point) const
	{
		if (!Outer.Contains(Point))
		{
			return false;
		}
		return std::none_of(Holes.begin(), Holes.end(), [&Point](const FMovedRing& Hole) { return Hole.Contains(Point); });
	}
};

// Below this many results tagging stays on the calling thread.
constexpr int32 ParallelTaggingThreshold = 32;

// The phases up to the result polygons, on dense indices. False when the face walk fails.
bool CollectResults(const std::vector<FBFPolygon2D>& Inputs, bool bOuterBoundariesOnly, FBFBooleanArena& Arena,
	std::vector<FBFPolygon2D>& OutResults, std::vector<uint8>& OutRepeatsInputHole)
{
	FBFBooleanIndexEngine::AddPolygons(Inputs, Arena);
	FBFBooleanIndexEngine::BuildConnectivity(Arena);
	FBFBooleanIndexEngine::SplitIntersections(Arena);
	FBFBooleanIndexEngine::ResolveGraph(Arena);
	if (!FBFBooleanIndexEngine::BuildEdgeIndex(Arena) || !FBFBooleanIndexEngine::LinkFaces(Arena))
	{
		return false;
	}
	FBFBooleanIndexEngine::ExtractFaces(Arena);
	FBFBooleanIndexEngine::BuildContainmentTree(Arena);
	OutResults = bOuterBoundariesOnly ? FBFBooleanIndexEngine::CollectOuterBoundaries(Arena)
									  : FBFBooleanIndexEngine::CollectFacesWithHoles(Arena, OutRepeatsInputHole);
	return true;
}
}

FBFBooleanResult FBFBooleanEngine::Compute(const std::vector<FBFPolygon2D>& Polygons, bool bOuterBoundariesOnly)
{
	std::vector<FBFPolygon2D> Inputs;
	Inputs.reserve(Polygons.size());
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		if (Polygon.Points.size() >= 3)
		{
			Inputs.push_back(Polygon);
		}
	}
	if (Inputs.empty())
	{
		return {};
	}

	// The scratch state of this thread, unless a call on this thread is still using it (a task of
	// an outer loop run while this thread waits in an inner one).
	thread_local FBFBooleanArena ThreadArena;
	std::unique_ptr<FBFBooleanArena> OwnArena;
	FBFBooleanArena* Arena = &ThreadArena;
	if (ThreadArena.bInUse)
	{
		OwnArena = std::make_unique<FBFBooleanArena>();
		Arena = OwnArena.get();
	}
	Arena->Reset();
	Arena->bInUse = true;
	std::vector<FBFPolygon2D> Results;
	std::vector<uint8> RepeatsInputHole;
	const bool bLinked = CollectResults(Inputs, bOuterBoundariesOnly, *Arena, Results, RepeatsInputHole);
	Arena->bInUse = false;
	if (!bLinked)
	{
		return {};
	}
	if (bOuterBoundariesOnly)
	{
		return TagResults(std::move(Results), Inputs);
	}
	// A face that repeats a hole of one input is still a face of any other input that covers it.
	return TagResults(std::move(Results), Inputs, &RepeatsInputHole);
}

void FBFBooleanEngine::AddPolygons(const std::vector<FBFPolygon2D>& Polygons, FBFBooleanEngineState& State)
{
	for (const FBFPolygon2D& Polygon : Polygons)
	{
		AddRing(Polygon.Guid, Polygon.Points, State, nullptr);
		uint32 HoleIndex = 0;
		for (const FBFHoleRing2D& Hole : Polygon.Holes)
		{
			FBFRing2D Cleaned(Hole.Points);
			Cleaned.Guid = FBFGuidUtils::HashString(Polygon.Guid, HoleRingText, HoleIndex++);
			std::vector<FGuid>& HoleIds = State.HoleLoops.emplace_back();
			AddRing(Cleaned.Guid, Cleaned.Points, State, &HoleIds);
		}
	}
}

void FBFBooleanEngine::BuildConnectivity(FBFBooleanEngineState& State)
{
	const FEdgeArray Edges(State);
	const FBFEdgeBoxTree Tree(Edges.Starts, Edges.Ends, FBFEdgeBoxTree::MarginFor(State.Bounds.Min, State.Bounds.Max));
	std::vector<int32> Later;
	for (int32 I = 0; I < Edges.Num(); ++I)
	{
		const std::size_t SI = static_cast<std::size_t>(I);
		const FBFGuidPairKey& P = Edges.Edges[SI];
		if (BFPolygonBoolean::IsVertexNearVertex(Edges.Starts[SI], Edges.Ends[SI]))
		{
			State.ConnectedGroups.AddConnection(P.First, P.Second);
		}
		Tree.QueryLater(I, Later);
		for (const int32 J : Later)
		{
			if (Edges.ShareAnEnd(I, J))
			{
				continue;
			}
			const std::size_t SJ = static_cast<std::size_t>(J);
			const FBFGuidPairKey& Q = Edges.Edges[SJ];
			ConnectEndPointToEdge(P.First, Edges.Starts[SI], Q, Edges.Starts[SJ], Edges.Ends[SJ], State);
			ConnectEndPointToEdge(P.Second, Edges.Ends[SI], Q, Edges.Starts[SJ], Edges.Ends[SJ], State);
			ConnectEndPointToEdge(Q.First, Edges.Starts[SJ], P, Edges.Starts[SI], Edges.Ends[SI], State);
			ConnectEndPointToEdge(Q.Second, Edges.Ends[SJ], P, Edges.Starts[SI], Edges.Ends[SI], State);
		}
	}
}

void FBFBooleanEngine::SplitIntersections(FBFBooleanEngineState& State)
{
	struct FCrossing
	{
		int32 P;
		int32 Q;
		FVector2D Point;
	};
	const FEdgeArray Edges(State);
	const FBFEdgeBoxTree Tree(Edges.Starts, Edges.Ends, FBFEdgeBoxTree::MarginFor(State.Bounds.Min, State.Bounds.Max));
	std::vector<FCrossing> Crossings;
	std::vector<int32> Later;
	for (int32 I = 0; I < Edges.Num(); ++I)
	{
		const std::size_t SI = static_cast<std::size_t>(I);
		const FBFGuidPairKey& P = Edges.Edges[SI];
		Tree.QueryLater(I, Later);
		for (const int32 J : Later)
		{
			if (Edges.ShareAnEnd(I, J))
			{
				continue;
			}
			const std::size_t SJ = static_cast<std::size_t>(J);
			const FBFGuidPairKey& Q = Edges.Edges[SJ];
			// The crossing test goes first only because it is cheaper than the lookups; a pair is
			// recorded when it crosses and none of the lookups excludes it, in either order.
			FVector2D Point;
			if (!BFUtils2D::IntersectSegments(Edges.Starts[SI], Edges.Ends[SI], Edges.Starts[SJ], Edges.Ends[SJ], Point, 0.0f))
			{
				continue;
			}
			if (State.VerticesOnEdges.Contains(FBFBooleanVertexOnEdge{P, Q.First})
				|| State.VerticesOnEdges.Contains(FBFBooleanVertexOnEdge{P, Q.Second})
				|| State.VerticesOnEdges.Contains(FBFBooleanVertexOnEdge{Q, P.First})
				|| State.VerticesOnEdges.Contains(FBFBooleanVertexOnEdge{Q, P.Second}))
			{
				continue;
			}
			const FBFConnectedGroups& Groups = State.ConnectedGroups;
			if (Groups.AreConnected(P.First, Q.First) || Groups.AreConnected(P.First, Q.Second)
				|| Groups.AreConnected(P.Second, Q.First) || Groups.AreConnected(P.Second, Q.Second))
			{
				continue;
			}
			Crossings.push_back(FCrossing{I, J, Point});
			State.CrossingSegments.push_back(FBFBooleanCrossingSegments{Edges.Starts[SI], Edges.Ends[SI], Edges.Starts[SJ], Edges.Ends[SJ]});
		}
	}

	for (const FCrossing& Crossing : Crossings)
	{
		const FBFGuidPairKey& P = Edges.Edges[static_cast<std::size_t>(Crossing.P)];
		const FBFGuidPairKey& Q = Edges.Edges[static_cast<std::size_t>(Crossing.Q)];
		std::array<FGuid, 4> Ends{P.First, P.Second, Q.First, Q.Second};
		for (const FGuid& End : Ends)
		{
			State.CrossingEndPoints.Add(End);
		}
		// Equal hashes of different GUIDs fall back to the GUIDs' order, so the id never depends on
		// the order the edges were found in.
		std::sort(Ends.begin(), Ends.end(), [](const FGuid& X, const FGuid& Y) {
			const uint32 HashX = GetTypeHash(X);
			const uint32 HashY = GetTypeHash(Y);
			return HashX < HashY || (HashX == HashY && X < Y);
		});
		const FGuid CrossingId =
			FBFGuidUtils::Combine(FBFGuidUtils::Combine(FBFGuidUtils::Combine(Ends[0], Ends[1]), Ends[2]), Ends[3]);
		State.VertexPoints.Add(CrossingId, Crossing.Point);
		State.IntersectionVertexIds.Add(CrossingId);
		State.VerticesOnEdges.Add(FBFBooleanVertexOnEdge{P, CrossingId});
		State.VerticesOnEdges.Add(FBFBooleanVertexOnEdge{Q, CrossingId});
	}
}

FBFBooleanResult FBFBooleanEngine::TagResults(std::vector<FBFPolygon2D> Results, const std::vector<FBFPolygon2D>& Inputs,
	const std::vector<uint8>* DropWhenUncovered)
{
	std::vector<FInputContainment> Containment;
	if (!Results.empty())
	{
		Containment.reserve(Inputs.size());
		for (const FBFPolygon2D& Input : Inputs)
		{
			Containment.emplace_back(Input);
		}
	}

	const int32 NumResults = static_cast<int32>(Results.size());
	std::vector<std::vector<FGuid>> Tags(Results.size());
	std::vector<uint8> bTagged(Results.size(), 0);
	ParallelFor(
		NumResults,
		[&](int32 Index) {
			const FBFPolygon2D& Result = Results[static_cast<std::size_t>(Index)];
			if (Result.Points.size() <= 2)
			{
				return;
			}
			bTagged[static_cast<std::size_t>(Index)] = 1;
			FVector2D Interior;
			if (!Result.GetInteriorPoint(Interior))
			{
				return;
			}
			for (const FInputContainment& Input : Containment)
			{
				if (Input.Contains(Interior))
				{
					Tags[static_cast<std::size_t>(Index)].push_back(Input.Guid);
				}
			}
		},
		NumResults < ParallelTaggingThreshold);

	FBFBooleanResult Tagged;
	Tagged.Reserve(NumResults);
	for (std::size_t Index = 0; Index < Results.size(); ++Index)
	{
		const bool bDropped = DropWhenUncovered != nullptr && Index < DropWhenUncovered->size() && (*DropWhenUncovered)[Index] != 0
			&& Tags[Index].empty();
		if (bTagged[Index] != 0 && !bDropped)
		{
			Tagged.Add(std::move(Results[Index]), std::move(Tags[Index]));
		}
	}
	return Tagged;
}

std::vector<FVector2D> FBFBooleanEngine::GetLoopPoints(const FBFBooleanEngineState& State, const FBFPlanarEdgeLoop& Loop)
{
	std::vector<FVector2D> Points;
	Points.reserve(Loop.Key.HalfEdges.size());
	for (const FBFHalfEdgeKey& Key : Loop.Key.HalfEdges)
	{
		Points.push_back(State.GetPoint(GetTail(State, Key)));
	}
	return Points;
}

// The engine builds every key from the one stored orientation of its edge, so the key names the
// same tail as its record and no lookup is needed.
FGuid FBFBooleanEngine::GetTail(const FBFBooleanEngineState& State, const FBFHalfEdgeKey& Key)
{
	(void)State;
	return Key.GetTail();
}

/*
 * Turns the wall centre lines of a level into joint polygons, face lines and trimmed walls.
 * Execute takes the first level of each key-plan group, builds the arrangement of its walls in an
 * arena, intersects the wall faces around each vertex, shortens the centre lines to the joints
 * found and copies the result to the group's other levels. The order is fixed: TrimWalls needs the
 * joint polygons by vertex index, and both steps need the resolved arena. WallsByVertexPair leads
 * from an arena edge back to its wall; pointers into it are held, so it must not change once
 * built.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFWallJointsStage.h"

#include "Dependencies/earcut/earcut.hpp"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanArena.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFPolygonBoolean.h"

#include <array>
#include <optional>
#include <unordered_set>

namespace
{
using FEdge = FBFBooleanArena::FEdge;

// How far the face rays reach past the vertex.
constexpr double RayLength = 500000.0;
// Squared, so it stands for a length of 0.0001: shorter edges get no direction.
constexpr double ZeroDirectionSquared = 1e-8;
const FLinearColor Red(1.0f, 0.0f, 0.0f, 1.0f);
const FLinearColor Green(0.0f, 1.0f, 0.0f, 1.0f);

// The two faces of one wall edge meeting a vertex: F the edge's far end, C the vertex, N the right
// normal of the edge's direction into the vertex, H half the wall's thickness.
struct FEdgeFaces
{
	FVector2D F;
	FVector2D C;
	FVector2D N;
	double H = 0.0;
	const FBFWallRecord* Wall = nullptr;

	// For an edge from F (0, 0) to C (100, 0) with H 10, N is (0, -1), so the right face runs
	// along y = -10 and the left along y = 10.
	FVector2D RightStart() const { return F + N * H; }
	FVector2D RightEnd() const { return C + N * H; }
	FVector2D LeftStart() const { return F - N * H; }
	FVector2D LeftEnd() const { return C - N * H; }
	// The ray starts at the far end, not at the vertex, so it covers the face itself as well as
	// its extension past the vertex.
	FVector2D RightRayEnd() const { return RightStart() + BFUtils2D::SafeNormal(RightEnd() - RightStart()) * RayLength; }
	FVector2D LeftRayEnd() const { return LeftStart() + BFUtils2D::SafeNormal(LeftEnd() - LeftStart()) * RayLength; }
};

std::optional<FVector2D> Intersect(const FVector2D& A0, const FVector2D& A1, const FVector2D& B0, const FVector2D& B1)
{
	FVector2D Point;
	if (BFUtils2D::IntersectSegments(A0, A1, B0, B1, Point, 0.0f))
	{
		return Point;
	}
	return std::nullopt;
}

// The wall an arrangement edge came from, found by the vertex ids of its source edge.
const FBFWallRecord* WallOf(const FBFBooleanArena& Arena, const FEdge& Edge, const FBFWallJointsStage::FWallsByVertexPair& Walls)
{
	if (Edge.Source == INDEX_NONE)
	{
		return nullptr;
	}
	// Splitting turns one wall into several edges with a common source edge, so the pieces find
	// the same wall.
	const FEdge& Source = Arena.Edges[static_cast<std::size_t>(Edge.Source)];
	return Walls.Find(FBFGuidPairKey(Arena.Guids[static_cast<std::size_t>(Source.A)], Arena.Guids[static_cast<std::size_t>(Source.B)]));
}

FEdgeFaces FacesAt(const FBFBooleanArena& Arena, int32 Vertex, const FEdge& Edge, const FBFWallJointsStage::FWallsByVertexPair& Walls)
{
	FEdgeFaces Faces;
	// The far end is whichever end is not the vertex, so the direction runs into the vertex
	// however the edge is stored.
	Faces.F = Arena.PositionOf(Edge.A == Vertex ? Edge.B : Edge.A);
	Faces.C = Arena.PositionOf(Vertex);
	const FVector2D Into = Faces.C - Faces.F;
	const double LengthSquared = Into.SizeSquared();
	const FVector2D D = LengthSquared > ZeroDirectionSquared ? Into / std::sqrt(LengthSquared) : FVector2D(0.0, 0.0);
	Faces.N = FVector2D(D.Y, -D.X);
	Faces.Wall = WallOf(Arena, Edge, Walls);
	// The half thickness goes through single precision. Without a wall it is 0 and both faces lie
	// on the centre line.
	Faces.H = Faces.Wall != nullptr ? static_cast<double>(static_cast<float>(Faces.Wall->TotalThickness * 0.5)) : 0.0;
	return Faces;
}

FVector OnFloor(const FVector2D& Point)
{
	return FVector(Point.X, Point.Y, 0.0);
}

FVector3f OnFloorInSinglePrecision(const FVector2D& Point)
{
	return FVector3f(static_cast<float>(Point.X), static_cast<float>(Point.Y), 0.0f);
}

FBFRepresentationPoint DebugPoint(const FVector2D& Point)
{
	FBFRepresentationPoint Made;
	Made.Position = OnFloor(Point);
	Made.Size = 15.0f;
	Made.Color = Red;
	return Made;
}

FBFRepresentationLine DebugLine(const FVector2D& Start, const FVector2D& End, const FLinearColor& Color)
{
	FBFRepresentationLine Made;
	Made.Start = OnFloorInSinglePrecision(Start);
	Made.End = OnFloorInSinglePrecision(End);
	Made.Color = Color;
	Made.Thickness = 2.0f;
	return Made;
}

// The vertices of the resolved arrangement, in the order of its vertex map.
std::vector<int32> ResolvedVertices(const FBFBooleanArena& Arena)
{
	std::vector<int32> Vertices;
	for (int32 Slot = 0; Slot < Arena.NodeOrder.NumSlots(); ++Slot)
	{
		if (Arena.NodeOrder.IsUsed(Slot))
		{
			Vertices.push_back(Arena.NodeOrder[Slot]);
		}
	}
	return Vertices;
}

// Each resolved edge once, in the order the vertices' stars first name it.
std::vector<FEdge> ResolvedEdges(const FBFBooleanArena& Arena)
{
	std::vector<FEdge> Edges;
	std::unordered_set<uint64> Seen;
	for (const int32 Vertex : ResolvedVertices(Arena))
	{
		for (const FEdge& Edge : Arena.Nodes[static_cast<std::size_t>(Vertex)].Sorted)
		{
			// An edge appears in the stars of both its ends, so the key puts the larger index in
			// the high 32 bits and the smaller in the low: 3 to 7 and 7 to 3 give the same key. An
			// edge from a vertex to itself is left out.
			const uint64 Low = static_cast<uint32>(std::min(Edge.A, Edge.B));
			const uint64 High = static_cast<uint32>(std::max(Edge.A, Edge.B));
			if (Edge.A != Edge.B && Seen.insert((High << 32) | Low).second)
			{
				Edges.push_back(Edge);
			}
		}
	}
	return Edges;
}

std::vector<uint32> Triangulate(const FBFPolygon2D& Polygon)
{
	std::vector<std::array<double, 2>> Ring;
	Ring.reserve(Polygon.Points.size());
	for (const FVector2D& Point : Polygon.Points)
	{
		Ring.push_back({Point.X, Point.Y});
	}
	return mapbox::earcut<uint32>(std::vector<std::vector<std::array<double, 2>>>{Ring});
}

FGuid LevelInstanceId(const FBFStructuralProductsWorkingData& Working, const FGuid& Representative, int32 LevelIndex)
{
	FGuid Found = Representative;
	if (BF::BuildingAnalysis::HasInstanceIdByOwnerAndIndex(Working.InstanceIdsByOwnerAndIndex, Representative, LevelIndex))
	{
		BF::BuildingAnalysis::FindInstanceIdByOwnerAndIndex(Working.InstanceIdsByOwnerAndIndex, Found, Representative, LevelIndex);
	}
	return Found;
}

TSet<FGuid> LevelInstanceIds(const FBFStructuralProductsWorkingData& Working, const TSet<FGuid>& Representatives, int32 LevelIndex)
{
	TSet<FGuid> Ids;
	for (const FGuid& Representative : Representatives)
	{
		Ids.Add(LevelInstanceId(Working, Representative, LevelIndex));
	}
	return Ids;
}
}

bool FBFWallJointsStage::Execute(UBFBaseDataObject*)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	Data->LevelDebugGeometry.assign(Working.FrameLevelData.size(), FBFLevelDebugGeometry());
	for (const std::vector<int32>& Group : Working.KeyPlanLevelGroups)
	{
		if (Group.empty())
		{
			continue;
		}
		const int32 Representative = Group.front();
		FBFBooleanArena Arena;
		Arena.Reset();
		FWallsByVertexPair WallsByVertexPair;
		BuildWallArrangement(Representative, Arena, WallsByVertexPair);
		const FJointPolygonsByVertex JointPolygons = CalculateJointPolygons(Representative, Data->bDrawDebugGeometry, Arena, WallsByVertexPair);
		TrimWalls(Representative, Arena, JointPolygons, WallsByVertexPair);
		CopyToGroupLevels(Representative, Group);
	}
	return true;
}

void FBFWallJointsStage::BuildWallArrangement(int32 LevelIndex, FBFBooleanArena& Arena, FWallsByVertexPair& WallsByVertexPair)
{
	const FBFKeyPlanDataBlock& Block = Data->GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)];
	for (const auto& [WallId, Wall] : Block.WallsById)
	{
		// The start vertex carries the wall's id and the end vertex one derived from it, so the
		// same wall yields the same pair of ids on each run and the pair names the wall.
		const FGuid EndId = FBFGuidUtils::MixSeed(WallId, 1);
		FBFBooleanEngine::AddVertex(Arena, WallId, Wall.Start);
		FBFBooleanEngine::AddVertex(Arena, EndId, Wall.End);
		FBFBooleanEngine::AddEdge(Arena, WallId, EndId);
		WallsByVertexPair.Add(FBFGuidPairKey(WallId, EndId), Wall);
	}
	// Coincident ends merge, ends on other walls split them, crossing walls split each other.
	FBFBooleanEngine::BuildConnectivity(Arena);
	FBFBooleanEngine::SplitIntersections(Arena);
	BFPolygonBoolean::ResolveGraph(Arena);
}

FBFWallJointsStage::FJointPolygonsByVertex FBFWallJointsStage::CalculateJointPolygons(
	int32 LevelIndex, bool bDrawDebugGeometry, const FBFBooleanArena& Arena, const FWallsByVertexPair& WallsByVertexPair)
{
	FBFKeyPlanDataBlock& Block = Data->GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)];
	FBFLevelDebugGeometry& Debug = Data->LevelDebugGeometry[static_cast<std::size_t>(LevelIndex)];
	FJointPolygonsByVertex JointPolygons;
	for (const int32 Vertex : ResolvedVertices(Arena))
	{
		std::vector<FEdgeFaces> Star;
		for (const FEdge& Edge : Arena.Nodes[static_cast<std::size_t>(Vertex)].Sorted)
		{
			Star.push_back(FacesAt(Arena, Vertex, Edge, WallsByVertexPair));
		}
		const std::size_t Count = Star.size();
		std::vector<FVector2D> Corners;
		std::vector<TSet<FGuid>> Sets;
		for (std::size_t Index = 0; Index < Count; ++Index)
		{
			// The neighbours wrap around the star; Count is added before 1 is subtracted because
			// the index is unsigned. With two walls the previous and the next are the same wall.
			const FEdgeFaces& Previous = Star[(Index + Count - 1) % Count];
			const FEdgeFaces& Current = Star[Index];
			const FEdgeFaces& Next = Star[(Index + 1) % Count];
			Sets.push_back(Current.Wall != nullptr ? Current.Wall->LayerInstanceIds : TSet<FGuid>());

			// X1 is the corner shared with the previous wall, on the left face line, and X2 the
			// one shared with the next, on the right. Y1 and Y2 are those corners carried straight
			// across the wall to its other face, if they hit it between its ends. For the wall
			// from (0, 0) to (100, 0) with half thickness 10, met at (100, 0) by an equal wall
			// from (100, 100), X1 is (90, 10), Y1 (90, -10) and X2 (110, -10); Y2 is missing, as
			// the left face ends at x = 100.
			const std::optional<FVector2D> X1 = Intersect(Previous.RightStart(), Previous.RightRayEnd(), Current.LeftStart(), Current.LeftRayEnd());
			std::optional<FVector2D> Y1 =
				X1 ? Intersect(*X1, *X1 + Current.N * RayLength, Current.RightStart(), Current.RightEnd()) : std::nullopt;
			const std::optional<FVector2D> X2 = Intersect(Current.RightStart(), Current.RightRayEnd(), Next.LeftStart(), Next.LeftRayEnd());
			std::optional<FVector2D> Y2 = X2 ? Intersect(*X2, *X2 - Current.N * RayLength, Current.LeftStart(), Current.LeftEnd()) : std::nullopt;
			// Where X2 lies nearer than Y1 to the far end of the left face, it replaces Y1; the
			// next test does the same for Y2 with X1 and the right face.
			if (Y1 && X2 && FVector2D::DistSquared(Current.LeftStart(), *X2) < FVector2D::DistSquared(Current.LeftStart(), *Y1))
			{
				Y1 = X2;
			}
			if (Y2 && X1 && FVector2D::DistSquared(Current.RightStart(), *X1) < FVector2D::DistSquared(Current.RightStart(), *Y2))
			{
				Y2 = X1;
			}
			for (const std::optional<FVector2D>& Corner : {X2, Y1, Y2, X1})
			{
				if (Corner)
				{
					Corners.push_back(*Corner);
					if (bDrawDebugGeometry)
					{
						Debug.Points.push_back(DebugPoint(*Corner));
					}
				}
			}

			// A face line starts at the middle of the face, because the vertex at the edge's other
			// end adds the other half. Where the rays miss, the line runs to the plain face end.
			const std::pair<FVector2D, FVector2D> RightTrim(
				BFUtils2D::GetMidpoint(Current.RightStart(), Current.RightEnd()), X2 ? *X2 : Current.RightEnd());
			const std::pair<FVector2D, FVector2D> LeftTrim(BFUtils2D::GetMidpoint(Current.LeftStart(), Current.LeftEnd()), X1 ? *X1 : Current.LeftEnd());
			Block.FaceLineTrimPoints.push_back(RightTrim);
			Block.FaceLineTrimPoints.push_back(LeftTrim);
			if (Count == 1)
			{
				// A free end: its cap.
				Block.FaceLineTrimPoints.emplace_back(RightTrim.second, LeftTrim.second);
			}
			if (bDrawDebugGeometry)
			{
				Debug.Lines.push_back(DebugLine(Current.RightStart(), Current.RightRayEnd(), Red));
				Debug.Lines.push_back(DebugLine(Current.LeftStart(), Current.LeftRayEnd(), Green));
			}
		}

		// Three corners or fewer make no joint, as at the free end of a wall, whose two faces are
		// parallel and do not meet. The face lines added above stay.
		if (Corners.size() <= 3)
		{
			continue;
		}
		const std::vector<FVector2D> Ordered = BFUtils2D::OrderPointsAroundCentre(Corners, Arena.PositionOf(Vertex));
		if (Ordered.empty())
		{
			continue;
		}
		FBFPolygon2D Outline(std::vector<std::vector<FVector2D>>{Ordered});
		Outline.EnforceWinding();
		const FVector2D Size = Outline.Bounds.Max - Outline.Bounds.Min;
		// Walls that meet at a very small angle have face crossings far from the vertex; an
		// outline larger than MaxJointSize in either direction is dropped and its walls stay
		// untrimmed there.
		if (Outline.Points.size() < 3 || Size.X > MaxJointSize || Size.Y > MaxJointSize)
		{
			continue;
		}
		FBFWallJointPolygon Joint;
		static_cast<FBFPolygon2D&>(Joint) = Outline;
		// Must follow EnforceWinding, since the triangle indices refer to the points in their
		// final order.
		Joint.TriangleIndices = Triangulate(Outline);
		Joint.WallInstanceIds = std::move(Sets);
		Block.WallJointPolygons.push_back(std::move(Joint));
		JointPolygons.Add(Vertex, std::move(Outline));
	}
	return JointPolygons;
}

void FBFWallJointsStage::TrimWalls(
	int32 LevelIndex, const FBFBooleanArena& Arena, const FJointPolygonsByVertex& JointPolygons, const FWallsByVertexPair& WallsByVertexPair)
{
	FBFKeyPlanDataBlock& Block = Data->GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)];
	const std::vector<FEdge> Edges = ResolvedEdges(Arena);
	Block.TrimmedWalls.reserve(Block.TrimmedWalls.size() + Edges.size());
	for (const FEdge& Edge : Edges)
	{
		const FBFWallRecord* Wall = WallOf(Arena, Edge, WallsByVertexPair);
		if (Wall == nullptr)
		{
			continue;
		}
		FVector2D A = Arena.PositionOf(Edge.A);
		FVector2D B = Arena.PositionOf(Edge.B);
		// An end inside a joint moves to where the centre line leaves it.
		if (const FBFPolygon2D* Joint = JointPolygons.Find(Edge.A))
		{
			// In the example of CalculateJointPolygons the joint spans (90, -10) to (110, 10), so
			// the centre line's end at (100, 0) moves to (90, 0). No hit, or more than one, leaves
			// the end where it is.
			const std::vector<FVector2D> Hits = BFUtils2D::IntersectSegmentWithPolygon(A, B, Joint->Points);
			if (Hits.size() == 1)
			{
				A = Hits.front();
			}
		}
		if (const FBFPolygon2D* Joint = JointPolygons.Find(Edge.B))
		{
			const std::vector<FVector2D> Hits = BFUtils2D::IntersectSegmentWithPolygon(A, B, Joint->Points);
			if (Hits.size() == 1)
			{
				B = Hits.front();
			}
		}
		// An edge may be stored against the direction of its wall, so the end nearer to the wall's
		// start is written first. A wall split by others gives one record for each piece, with the
		// same thickness and layers.
		const bool bInOrder = FVector2D::DistSquared(B, Wall->Start) >= FVector2D::DistSquared(A, Wall->Start);
		Block.TrimmedWalls.push_back(FBFWallRecord{bInOrder ? A : B, bInOrder ? B : A, Wall->TotalThickness, Wall->LayerInstanceIds});
	}
}

void FBFWallJointsStage::CopyToGroupLevels(int32 LevelIndex, std::vector<int32> LevelGroup)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const FBFKeyPlanDataBlock& Source = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
	for (const int32 Level : LevelGroup)
	{
		// The source level must be passed over, or the loops below would append to the lists they
		// are reading.
		if (Level == LevelIndex)
		{
			continue;
		}
		FBFKeyPlanDataBlock& Target = Working.FrameLevelData[static_cast<std::size_t>(Level)];
		for (const FBFWallRecord& Wall : Source.TrimmedWalls)
		{
			FBFWallRecord Copy = Wall;
			// The geometry is taken over as it is; only the instance ids differ, and those are
			// looked up for the target level, with the representative's id kept where the level
			// has no entry.
			Copy.LayerInstanceIds = LevelInstanceIds(Working, Wall.LayerInstanceIds, Level);
			Target.TrimmedWalls.push_back(std::move(Copy));
		}
		for (const FBFWallJointPolygon& Joint : Source.WallJointPolygons)
		{
			FBFWallJointPolygon Copy = Joint;
			for (TSet<FGuid>& Ids : Copy.WallInstanceIds)
			{
				Ids = LevelInstanceIds(Working, Ids, Level);
			}
			Target.WallJointPolygons.push_back(std::move(Copy));
		}
		Data->LevelDebugGeometry[static_cast<std::size_t>(Level)] = Data->LevelDebugGeometry[static_cast<std::size_t>(LevelIndex)];
		Target.FaceLineTrimPoints = Source.FaceLineTrimPoints;
	}
}

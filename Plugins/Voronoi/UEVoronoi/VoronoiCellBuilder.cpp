// Boost's headers come first: the platform's short assertion macros would clash with them.
#include <boost/polygon/voronoi.hpp>

#include "Plugins/Voronoi/UEVoronoi/VoronoiCellBuilder.h"

#include "Plugins/Voronoi/UEVoronoi/VoronoiArcDiscretizer.h"
#include "Plugins/Voronoi/UEVoronoi/VoronoiClipBox.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

namespace
{
using FDiagram = boost::polygon::voronoi_diagram<double>;
using FCell = FDiagram::cell_type;
using FEdge = FDiagram::edge_type;
using FVertex = FDiagram::vertex_type;
using FUlpComparison = boost::polygon::detail::ulp_comparison<double>;

constexpr int UlpTolerance = 128;

struct FSegmentSite
{
	FVector2D Start;
	FVector2D End;
};

// Reads the sites of the diagram's cells as doubles.
class FSiteLookup
{
public:
	explicit FSiteLookup(const FVoronoiCellBuilder& InBuilder) : Builder(InBuilder) {}

	[[nodiscard]] bool IsSegmentIndex(std::size_t Index) const { return Index >= Builder.Points.size(); }

	[[nodiscard]] FSegmentSite GetSegment(const FCell& Cell) const
	{
		const FVoronoiCellBuilder::FSegment& Segment = Builder.Segments[Cell.source_index() - Builder.Points.size()];
		return {ToVector(Segment.Start), ToVector(Segment.End)};
	}

	// The point a cell's region is nearest to: its point site or the segment end whose cell it
	// is. The interior of a segment answers its second end, or its first end when that second end
	// is Other (the boundary between a segment and its own end).
	[[nodiscard]] FVector2D GetPoint(const FCell& Cell, const FVector2D* Other = nullptr) const
	{
		if (!IsSegmentIndex(Cell.source_index()))
		{
			return ToVector(Builder.Points[Cell.source_index()]);
		}
		const FSegmentSite Segment = GetSegment(Cell);
		switch (Cell.source_category())
		{
		case boost::polygon::SOURCE_CATEGORY_SEGMENT_START_POINT:
			return Segment.Start;
		case boost::polygon::SOURCE_CATEGORY_SEGMENT_END_POINT:
			return Segment.End;
		default:
			return Other != nullptr && *Other == Segment.End ? Segment.Start : Segment.End;
		}
	}

	// The point a segment site is made for, used to find whether its cell reaches into the box.
	[[nodiscard]] FVector2D GetRepresentativePoint(const FCell& Cell) const
	{
		if (!IsSegmentIndex(Cell.source_index()))
		{
			return GetPoint(Cell);
		}
		const FSegmentSite Segment = GetSegment(Cell);
		return (Segment.Start + Segment.End) * 0.5;
	}

private:
	static FVector2D ToVector(const FIntPoint& Point) { return FVector2D(Point.X, Point.Y); }

	const FVoronoiCellBuilder& Builder;
};

// The box of ComputeCells: centred on the outline's bounds, half-size twice their larger extent.
FVoronoiClipBox MakeClipBox(const std::vector<FVector2D>& OutlinePoints)
{
	FVector2D Min = OutlinePoints.front();
	FVector2D Max = OutlinePoints.front();
	for (const FVector2D& Point : OutlinePoints)
	{
		Min = FVector2D::Min(Min, Point);
		Max = FVector2D::Max(Max, Point);
	}
	const double Extent = std::max(Max.X - Min.X, Max.Y - Min.Y);
	const FVector2D Center = (Min + Max) * 0.5;
	return FVoronoiClipBox(Center - FVector2D(2.0 * Extent, 2.0 * Extent), Center + FVector2D(2.0 * Extent, 2.0 * Extent));
}

// One cell's outline while its edges are walked: the points of each edge piece, and whether each
// piece starts and ends on the box boundary, which is where the box's own boundary closes the cell.
class FCellOutline
{
public:
	explicit FCellOutline(const FVoronoiClipBox& InBox) : Box(InBox) {}

	// Adds an edge piece; bStartsOnBox and bEndsOnBox tell whether its first and last points are
	// box crossings.
	void AddPiece(std::vector<FVector2D> Points, bool bStartsOnBox, bool bEndsOnBox)
	{
		if (!Points.empty())
		{
			Pieces.push_back({std::move(Points), bStartsOnBox, bEndsOnBox});
		}
	}

	[[nodiscard]] bool IsEmpty() const { return Pieces.empty(); }

	// The pieces in order, with the box corners walked between a piece that leaves the box and the
	// next piece, which enters it again.
	[[nodiscard]] std::vector<FVector2D> Close() const
	{
		std::vector<FVector2D> Result;
		for (std::size_t Index = 0; Index < Pieces.size(); ++Index)
		{
			const FPiece& Piece = Pieces[Index];
			Result.insert(Result.end(), Piece.Points.begin(), Piece.Points.end());
			const FPiece& Next = Pieces[(Index + 1) % Pieces.size()];
			if (Piece.bEndsOnBox && Next.bStartsOnBox)
			{
				Box.AppendCornersBetween(Piece.Points.back(), Next.Points.front(), Result);
			}
		}
		return Result;
	}

private:
	struct FPiece
	{
		std::vector<FVector2D> Points;
		bool bStartsOnBox;
		bool bEndsOnBox;
	};

	const FVoronoiClipBox& Box;
	std::vector<FPiece> Pieces;
};

// Walks the cells of a diagram and turns each edge into the points of its cell's polygon.
class FCellWalker
{
public:
	FCellWalker(const FSiteLookup& InSites, const FVoronoiClipBox& InBox, double InMaxDistance)
		: Sites(InSites), Box(InBox), MaxDistance(InMaxDistance)
	{
	}

	// The polygon of the region of Cell's site: Cell and, for a segment site, the cells of its
	// ends, which carry the same source index and are walked as one face.
	[[nodiscard]] std::vector<FVector2D> BuildPolygon(const FCell& Cell) const
	{
		const std::size_t Index = Cell.source_index();
		const auto IsSameSite = [Index](const FEdge* Edge) { return Edge->twin()->cell()->source_index() == Index; };
		const FEdge* Start = FindBoundaryEdge(Cell, IsSameSite);
		FCellOutline Outline(Box);
		if (Start != nullptr)
		{
			const FEdge* Edge = Start;
			std::size_t Steps = 0;
			do
			{
				AddEdge(*Edge, Outline);
				Edge = Edge->next();
				while (IsSameSite(Edge) && ++Steps < MaxSteps)
				{
					Edge = Edge->twin()->next();
				}
			} while (Edge != Start && ++Steps < MaxSteps);
		}
		if (Outline.IsEmpty())
		{
			// No edge reaches into the box: the box lies wholly inside this cell or wholly outside.
			return Box.IsStrictlyInside(Sites.GetRepresentativePoint(Cell)) ? Box.GetCorners() : std::vector<FVector2D>();
		}
		return Outline.Close();
	}

private:
	static constexpr std::size_t MaxSteps = 1u << 24;

	template <typename TIsSameSite>
	static const FEdge* FindBoundaryEdge(const FCell& Cell, const TIsSameSite& IsSameSite)
	{
		const FEdge* First = Cell.incident_edge();
		if (First == nullptr)
		{
			return nullptr;
		}
		const FEdge* Edge = First;
		do
		{
			if (!IsSameSite(Edge))
			{
				return Edge;
			}
			Edge = Edge->next();
		} while (Edge != First);
		return nullptr;
	}

	static FVector2D ToVector(const FVertex& Vertex) { return FVector2D(Vertex.x(), Vertex.y()); }

	void AddEdge(const FEdge& Edge, FCellOutline& Outline) const
	{
		if (Edge.is_curved())
		{
			AddCurvedEdge(Edge, Outline);
		}
		else if (Edge.vertex0() != nullptr && Edge.vertex1() != nullptr)
		{
			AddFiniteEdge(Edge, Outline);
		}
		else
		{
			AddInfiniteEdge(Edge, Outline);
		}
	}

	void AddFiniteEdge(const FEdge& Edge, FCellOutline& Outline) const
	{
		const FVector2D V0 = ToVector(*Edge.vertex0());
		const FVector2D V1 = ToVector(*Edge.vertex1());
		std::vector<FVector2D> Points;
		const bool bStartsInside = Box.IsStrictlyInside(V0);
		const bool bEndsInside = Box.IsStrictlyInside(V1);
		if (bStartsInside)
		{
			Points.push_back(V0);
		}
		if (!VertexEquality(*Edge.vertex0(), *Edge.vertex1()))
		{
			Box.AppendCrossings(V0, V1 - V0, 0.0, 1.0, Points);
		}
		if (bEndsInside)
		{
			Points.push_back(V1);
		}
		Outline.AddPiece(std::move(Points), !bStartsInside, !bEndsInside);
	}

	void AddInfiniteEdge(const FEdge& Edge, FCellOutline& Outline) const
	{
		const FCell& Own = *Edge.cell();
		const FCell& Twin = *Edge.twin()->cell();
		const FVector2D TwinPoint = Sites.GetPoint(Twin);
		const FVector2D OwnPoint = Sites.GetPoint(Own, &TwinPoint);
		const FVector2D OtherPoint = Own.contains_segment() ? TwinPoint : Sites.GetPoint(Twin, &OwnPoint);
		// Perpendicular to the two sites, with this cell on its left.
		const FVector2D Direction(OwnPoint.Y - OtherPoint.Y, OtherPoint.X - OwnPoint.X);
		std::vector<FVector2D> Points;
		if (Edge.vertex0() != nullptr)
		{
			const FVector2D V0 = ToVector(*Edge.vertex0());
			const bool bInside = Box.IsStrictlyInside(V0);
			if (bInside)
			{
				Points.push_back(V0);
			}
			Box.AppendCrossings(V0, Direction, 0.0, FVoronoiClipBox::Unbounded, Points);
			Outline.AddPiece(std::move(Points), !bInside, true);
		}
		else if (Edge.vertex1() != nullptr)
		{
			const FVector2D V1 = ToVector(*Edge.vertex1());
			const bool bInside = Box.IsStrictlyInside(V1);
			if (bInside)
			{
				Points.push_back(V1);
			}
			Box.AppendCrossings(V1, -Direction, 0.0, FVoronoiClipBox::Unbounded, Points);
			std::reverse(Points.begin(), Points.end());
			Outline.AddPiece(std::move(Points), true, !bInside);
		}
		else
		{
			FVector2D Origin = (OwnPoint + OtherPoint) * 0.5;
			if (Own.contains_segment())
			{
				Origin = TwinPoint;
			}
			else if (Twin.contains_segment())
			{
				Origin = OwnPoint;
			}
			Box.AppendCrossings(Origin, Direction, -FVoronoiClipBox::Unbounded, FVoronoiClipBox::Unbounded, Points);
			Outline.AddPiece(std::move(Points), true, true);
		}
	}

	void AddCurvedEdge(const FEdge& Edge, FCellOutline& Outline) const
	{
		if (Edge.vertex0() == nullptr || Edge.vertex1() == nullptr)
		{
			return;
		}
		const FCell& Own = *Edge.cell();
		const FCell& Twin = *Edge.twin()->cell();
		const FCell& SegmentCell = Own.contains_segment() ? Own : Twin;
		const FCell& PointCell = Own.contains_segment() ? Twin : Own;
		const FSegmentSite Segment = Sites.GetSegment(SegmentCell);
		const std::vector<FVector2D> Arc = VoronoiArc::Discretize(
			Sites.GetPoint(PointCell), Segment.Start, Segment.End, ToVector(*Edge.vertex0()), ToVector(*Edge.vertex1()), MaxDistance);

		std::vector<FVector2D> Points;
		for (std::size_t Index = 0; Index < Arc.size(); ++Index)
		{
			if (Box.IsStrictlyInside(Arc[Index]))
			{
				Points.push_back(Arc[Index]);
			}
			if (Index + 1 < Arc.size() && PointsDiffer(Arc[Index], Arc[Index + 1]))
			{
				Box.AppendCrossings(Arc[Index], Arc[Index + 1] - Arc[Index], 0.0, 1.0, Points);
			}
		}
		Outline.AddPiece(std::move(Points), !Box.IsStrictlyInside(Arc.front()), !Box.IsStrictlyInside(Arc.back()));
	}

	// More than 128 units in the last place apart in X or in Y.
	static bool PointsDiffer(const FVector2D& A, const FVector2D& B)
	{
		const FUlpComparison Compare;
		return Compare(A.X, B.X, UlpTolerance) != FUlpComparison::EQUAL || Compare(A.Y, B.Y, UlpTolerance) != FUlpComparison::EQUAL;
	}

	const FSiteLookup& Sites;
	const FVoronoiClipBox& Box;
	double MaxDistance;
	boost::polygon::voronoi_diagram_traits<double>::vertex_equality_predicate_type VertexEquality;
};
}

uint64 FVoronoiCellBuilder::AddPoint(const FIntPoint& Point)
{
	Points.push_back(Point);
	return Points.size() - 1;
}

void FVoronoiCellBuilder::ComputeCells(const std::vector<FVector2D>& OutlinePoints, FVoronoiCellMap& Cells, float MaxDiscretizationDistance) const
{
	if (OutlinePoints.empty() || (Points.empty() && Segments.empty()))
	{
		return;
	}
	boost::polygon::voronoi_builder<int32> Builder;
	for (const FIntPoint& Point : Points)
	{
		Builder.insert_point(Point.X, Point.Y);
	}
	for (const FSegment& Segment : Segments)
	{
		Builder.insert_segment(Segment.Start.X, Segment.Start.Y, Segment.End.X, Segment.End.Y);
	}
	FDiagram Diagram;
	Builder.construct(&Diagram);

	const FVoronoiClipBox Box = MakeClipBox(OutlinePoints);
	const FSiteLookup Sites(*this);
	const FCellWalker Walker(Sites, Box, MaxDiscretizationDistance);
	std::unordered_set<std::size_t> Done;
	for (const FCell& Cell : Diagram.cells())
	{
		if (!Done.insert(Cell.source_index()).second)
		{
			continue;
		}
		std::vector<FVector2D> Polygon = Walker.BuildPolygon(Cell);
		if (!Polygon.empty())
		{
			Cells.Add(static_cast<uint64>(Cell.source_index()), std::move(Polygon));
		}
	}
}

/*
 * Builds, tests, cuts and joins rings without snapping their coordinates. Joining matches edges by
 * exact equality, so it relies on cutting to give neighbouring cells identical points along a
 * shared edge. Cut and joined rings both pass through MakeExactPolygon, and an empty result from
 * the join tells the caller to unite the cells another way.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryConvexCells.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace
{
	struct FPointLess
	{
		bool operator()(const FVector2D& A, const FVector2D& B) const { return A.X != B.X ? A.X < B.X : A.Y < B.Y; }
	};

	struct FEdgeLess
	{
		bool operator()(const std::pair<FVector2D, FVector2D>& A, const std::pair<FVector2D, FVector2D>& B) const
		{
			// Direction is part of the key: P to Q and Q to P are different edges, which lets the
			// join look up the opposite one.
			return FPointLess()(A.first, B.first) || (A.first == B.first && FPointLess()(A.second, B.second));
		}
	};

	double SignedArea(const std::vector<FVector2D>& Ring)
	{
		double Twice = 0.0;
		for (std::size_t Index = 0; Index < Ring.size(); ++Index)
		{
			Twice += Ring[Index] ^ Ring[(Index + 1) % Ring.size()];
		}
		return Twice * 0.5;
	}

	// Where the edge from P to Q meets the line through A and B, computed from the lesser end.
	FVector2D CutPoint(const FVector2D& P, const FVector2D& Q, const FVector2D& A, const FVector2D& B)
	{
		// Interpolating from P or from Q can differ in the last bits, and the two cells sharing an
		// edge walk it in opposite directions.
		const bool bOrdered = FPointLess()(P, Q);
		const FVector2D& From = bOrdered ? P : Q;
		const FVector2D& To = bOrdered ? Q : P;
		const double SideFrom = (B - A) ^ (From - A);
		const double SideTo = (B - A) ^ (To - A);
		// ClipConvexCell calls this only when the ends lie on different sides, so the divisor is
		// not zero. With side values 30 and -10 the cut lies 30 / 40 = 0.75 of the way along.
		return From + (To - From) * (SideFrom / (SideFrom - SideTo));
	}
}

std::optional<FBFPolygon2D> BF::BuildingAnalysis::MakeExactPolygon(std::vector<FVector2D> Points)
{
	// This drops only adjacent repeats; the loop after it removes a last point that equals the
	// first.
	Points.erase(std::unique(Points.begin(), Points.end()), Points.end());
	while (Points.size() > 1 && Points.front() == Points.back())
	{
		Points.pop_back();
	}
	// The area is compared with exact zero so that very thin wedges survive.
	if (Points.size() < 3 || SignedArea(Points) == 0.0)
	{
		return std::nullopt;
	}
	FBFPolygon2D Polygon;
	Polygon.Points = std::move(Points);
	Polygon.Guid = FGuid::NewGuid();
	Polygon.EnforceWinding();
	Polygon.UpdateBounds();
	return Polygon;
}

bool BF::BuildingAnalysis::IsConvexRing(const std::vector<FVector2D>& Ring)
{
	if (Ring.size() < 3)
	{
		return false;
	}
	int32 Turn = 0;
	for (std::size_t Index = 0; Index < Ring.size(); ++Index)
	{
		const FVector2D& A = Ring[Index];
		const FVector2D& B = Ring[(Index + 1) % Ring.size()];
		const FVector2D& C = Ring[(Index + 2) % Ring.size()];
		const double Cross = (B - A) ^ (C - B);
		const int32 Sign = Cross > 0.0 ? 1 : (Cross < 0.0 ? -1 : 0);
		if (Sign != 0 && Turn != 0 && Sign != Turn)
		{
			return false;
		}
		// A straight corner keeps the earlier turn, so a ring with only straight corners ends at 0
		// and is refused.
		Turn = Sign != 0 ? Sign : Turn;
	}
	return Turn != 0;
}

std::optional<FBFPolygon2D> BF::BuildingAnalysis::ClipConvexCell(const FBFPolygon2D& Cell, const std::vector<FVector2D>& Outline)
{
	// The sign makes the side test work for either winding of the outline.
	const double Orientation = SignedArea(Outline) > 0.0 ? 1.0 : -1.0;
	std::vector<FVector2D> Polygon = Cell.Points;
	// Each pass cuts what the previous side left. For a side at X = 10 with the inside to its
	// left, the edge (8, 5) to (12, 5) keeps (8, 5), gains (10, 5) and loses (12, 5).
	for (std::size_t Side = 0; Side < Outline.size() && !Polygon.empty(); ++Side)
	{
		const FVector2D& A = Outline[Side];
		const FVector2D& B = Outline[(Side + 1) % Outline.size()];
		const auto Inside = [&](const FVector2D& Point) { return Orientation * ((B - A) ^ (Point - A)) >= 0.0; };
		std::vector<FVector2D> Kept;
		for (std::size_t Index = 0; Index < Polygon.size(); ++Index)
		{
			const FVector2D& P = Polygon[Index];
			const FVector2D& Q = Polygon[(Index + 1) % Polygon.size()];
			const bool bInsideP = Inside(P);
			if (bInsideP)
			{
				Kept.push_back(P);
			}
			if (bInsideP != Inside(Q))
			{
				Kept.push_back(CutPoint(P, Q, A, B));
			}
		}
		Polygon = std::move(Kept);
	}
	return MakeExactPolygon(std::move(Polygon));
}

std::optional<std::vector<FBFPolygon2D>> BF::BuildingAnalysis::JoinCellsAlongSharedEdges(const std::vector<FBFPolygon2D>& Cells)
{
	// Every edge wound one way (positive area), counted per direction.
	std::map<std::pair<FVector2D, FVector2D>, int32, FEdgeLess> Edges;
	for (const FBFPolygon2D& Cell : Cells)
	{
		if (!Cell.Holes.empty())
		{
			return std::nullopt;
		}
		std::vector<FVector2D> Ring = Cell.Points;
		// Shared edges run in opposite directions only when all the rings are wound alike.
		if (SignedArea(Ring) < 0.0)
		{
			std::reverse(Ring.begin(), Ring.end());
		}
		for (std::size_t Index = 0; Index < Ring.size(); ++Index)
		{
			const FVector2D& From = Ring[Index];
			const FVector2D& To = Ring[(Index + 1) % Ring.size()];
			const auto Opposite = Edges.find({To, From});
			if (Opposite != Edges.end())
			{
				if (--Opposite->second == 0)
				{
					Edges.erase(Opposite);
				}
				continue;
			}
			++Edges[{From, To}];
		}
	}
	std::multimap<FVector2D, FVector2D, FPointLess> Next;
	for (const auto& [Edge, Count] : Edges)
	{
		// An edge left twice in the same direction means two cells lie on the same side of it and
		// overlap, so the join gives up.
		if (Count != 1)
		{
			return std::nullopt;
		}
		Next.emplace(Edge.first, Edge.second);
	}
	std::vector<FBFPolygon2D> Result;
	while (!Next.empty())
	{
		std::vector<FVector2D> Ring;
		const FVector2D Start = Next.begin()->first;
		FVector2D At = Start;
		do
		{
			// Several edges may start at one point where rings touch at a corner. Each step erases
			// the edge it takes, so the walk must end.
			const auto Step = Next.find(At);
			if (Step == Next.end())
			{
				return std::nullopt;
			}
			Ring.push_back(At);
			At = Step->second;
			Next.erase(Step);
		} while (At != Start);
		// With the cells wound positively, the border of a gap between them runs the other way and
		// has negative area; such a hole is not represented here.
		if (SignedArea(Ring) <= 0.0)
		{
			return std::nullopt;
		}
		std::optional<FBFPolygon2D> Polygon = MakeExactPolygon(std::move(Ring));
		if (!Polygon)
		{
			return std::nullopt;
		}
		Result.push_back(std::move(*Polygon));
	}
	return Result;
}

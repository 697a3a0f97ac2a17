/*
 * Splits each floor into the loaded pieces that its toppings carry. ComputeUncoveredRegions adds
 * the part of the level below that a level leaves open to that level's Regions list, and
 * BuildTributaryPieces for the floor below reads that list, so it has to run first for the level
 * above. BuildTributaryPieces then cuts cells by decks and by regions in CutCells, or takes the
 * same cuts from the shape cache, and works with positions until the end. There the positions are
 * turned back into the level's own item ids and regions, and the pieces are appended to the graph
 * nodes that FindDeckOwners matched to the decks.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryLevels.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCellClip.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryConvexCells.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <map>

namespace
{
using namespace BF::BuildingAnalysis;

// The first ring cleaned as the outline, the others as holes.
FBFPolygon2D MakeRingsPolygon(const std::vector<std::vector<FVector2D>>& Rings)
{
	// An empty ring list gives an empty polygon, so the polygon lists built from decks and regions
	// keep one entry per deck or region and their positions stay aligned.
	return Rings.empty() ? FBFPolygon2D() : FBFPolygon2D(Rings);
}

// A piece that lies well inside the other is kept as it is, and two convex ones are cut exactly:
// the boolean engine would merge their near points and lose the thin wedges of the tributary cells.
// Whether the boxes lie further apart than the boolean engine's merge distance and any rounding
// of the exact cut: then no piece is kept either way.
bool AreBoxesApart(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	// With A ending at X = 10, a B starting at X = 12 still goes on to the cut, since 12 > 10 + 2
	// is false; one starting at 12.5 is dropped.
	constexpr double Gap = 2.0;
	// Without a valid box nothing can be ruled out, so the pair goes on to the full tests.
	if (!A.Bounds.bIsValid || !B.Bounds.bIsValid)
	{
		return false;
	}
	return A.Bounds.Min.X > B.Bounds.Max.X + Gap || B.Bounds.Min.X > A.Bounds.Max.X + Gap || A.Bounds.Min.Y > B.Bounds.Max.Y + Gap
		|| B.Bounds.Min.Y > A.Bounds.Max.Y + Gap;
}

// Hands each part of A inside B to Keep, from the cheapest test to the dearest: boxes apart, A
// whole, the convex cut, then the boolean engine. The roles are not symmetric, since just A can be
// kept whole. Each path applies MinPieceArea, so a part of area 1.4 is dropped and one of 1.5 is
// kept. Keep takes the polygon over by move.
template <typename TKeep>
void ForEachKeptIntersection(const FBFPolygon2D& A, const FBFPolygon2D& B, const TKeep& Keep)
{
	if (AreBoxesApart(A, B))
	{
		return;
	}
	if (A.Holes.empty() && IsWellInside(A, B))
	{
		FBFPolygon2D Whole = A;
		// The copy is a piece of its own and the same A may be kept against several B, so it must
		// not share A's GUID.
		Whole.Guid = FGuid::NewGuid();
		if (Whole.GetArea() >= FTributaryLevels::MinPieceArea)
		{
			Keep(std::move(Whole));
		}
		return;
	}
	// The exact cut takes a single ring on each side, so a hole in either polygon sends the pair
	// to the boolean engine.
	const bool bConvexCut = A.Holes.empty() && B.Holes.empty() && IsConvexRing(B.Points);
	if (bConvexCut && IsConvexRing(A.Points))
	{
		std::optional<FBFPolygon2D> Clipped = ClipConvexCell(A, B.Points);
		if (Clipped && Clipped->GetArea() >= FTributaryLevels::MinPieceArea)
		{
			Keep(std::move(*Clipped));
		}
		return;
	}
	for (FBFPolygon2D& Result : BFUtils2D::IntersectPolygons(A, B))
	{
		if (Result.GetArea() >= FTributaryLevels::MinPieceArea)
		{
			Keep(std::move(Result));
		}
	}
}

// The topping nodes of the level that own its decks: the owner of each unflagged deck (the last
// one found when several name it), and the toppings of flagged decks.
struct FDeckOwners
{
	// Keyed by the position in the level's deck list, the same number that
	// FTributaryCutPiece::DeckIndex holds.
	std::map<int32, FConnectedInstanceNodeRef> OwnerByDeck;
	std::vector<FConnectedInstanceNodeRef> FlaggedToppings;
};

FDeckOwners FindDeckOwners(const FConnectedInstanceGraph& Graph, int32 LevelIndex, const std::vector<FTributaryDeckRecord>& Decks)
{
	FDeckOwners Owners;
	// Tests the upper end alone; BuildTributaryPieces has already turned negative levels away.
	if (LevelIndex >= static_cast<int32>(Graph.NodesByInstanceId.size()))
	{
		return Owners;
	}
	for (const auto& [InstanceId, Node] : Graph.NodesByInstanceId[LevelIndex])
	{
		// The null test comes first because the matching below reads Node->Instance. It also lets
		// later code use the instance of a returned topping without testing again.
		if (Node->Instance == nullptr || Node->GetRole() != EBFStructuralRole::StructuralTopping)
		{
			continue;
		}
		for (int32 DeckIndex = 0; DeckIndex < static_cast<int32>(Decks.size()); ++DeckIndex)
		{
			if (Decks[DeckIndex].Id != Node->Instance->OwnerId)
			{
				continue;
			}
			// A flagged deck never gets an entry in OwnerByDeck, so cell pieces cut from it find
			// no owner later; its topping is served by AddDirectPieces instead.
			if (Decks[DeckIndex].Flags == 0)
			{
				Owners.OwnerByDeck[DeckIndex] = Node;
			}
			else
			{
				Owners.FlaggedToppings.push_back(Node);
			}
		}
	}
	return Owners;
}

FTributaryPiece MakePiece(double Elevation, const FBFPolygon2D& Polygon, const FTributaryRegion& Region, const FGuid& ItemId)
{
	FTributaryPiece Piece;
	Piece.Rings = FTributaryLevels::ToElevatedRings(Elevation, Polygon);
	Piece.RegionKind = Region.Kind;
	Piece.RegionId = Region.RegionId;
	Piece.ItemId = ItemId;
	return Piece;
}

// A flagged deck's planar topping: its own outline with its openings, cut by each region it meets.
void AddDirectPieces(FConnectedInstanceNode& Topping, const std::vector<FTributaryRegion>& Regions, double Elevation)
{
	const std::vector<FVector2D>& Outline = Topping.GetPlanPositions();
	// The outline goes in as the single ring; the openings follow one by one, with their Z
	// dropped.
	FBFPolygon2D ToppingPolygon(std::vector<std::vector<FVector2D>>{Outline});
	for (const FBFPlanarHole& Hole : Topping.Instance->Holes)
	{
		std::vector<FVector2D> HolePoints;
		HolePoints.reserve(Hole.Points.size());
		for (const FVector& Point : Hole.Points)
		{
			HolePoints.emplace_back(Point.X, Point.Y);
		}
		ToppingPolygon.AddHoleRaw(std::move(HolePoints));
	}
	for (const FTributaryRegion& Region : Regions)
	{
		// Tests the outer rings before the costlier region polygon is made. The empty test has to
		// stand first, as front() on an empty list is undefined.
		if (Region.Rings.empty()
			|| !BFUtils2D::LoopsIntersect(FBFPolygonView(Region.Rings.front()), FBFPolygonView(Outline), 1.0f,
				/*bAllowCollinear=*/true, /*bSeparateFlags=*/true))
		{
			continue;
		}
		ForEachKeptIntersection(ToppingPolygon, MakeRingsPolygon(Region.Rings),
			[&](FBFPolygon2D Result) { Topping.TributaryPieces.push_back(MakePiece(Elevation, Result, Region, Topping.InstanceId)); });
	}
}

// The level's cells cut by the eligible decks, then by the regions, in cell-map order.
std::vector<FTributaryCutPiece> CutCells(const FTributaryCellMap& Cells, const std::vector<FTributaryDeckRecord>& Decks,
	const std::vector<FBFPolygon2D>& DeckPolygons, const std::vector<FBFPolygon2D>& RegionPolygons)
{
	// A cell after the deck cut, with the positions it came from, waiting for the region cut.
	struct FCellPiece
	{
		FBFPolygon2D Polygon;
		int32 ItemIndex = 0;
		int32 DeckIndex = 0;
	};
	std::vector<FCellPiece> CellPieces;
	int32 ItemIndex = 0;
	for (const auto& [ItemId, ItemCells] : Cells)
	{
		for (const FBFPolygon2D& Cell : ItemCells)
		{
			for (int32 DeckIndex = 0; DeckIndex < static_cast<int32>(Decks.size()); ++DeckIndex)
			{
				// Ineligible decks are passed over but still counted, so DeckIndex remains a
				// position in the full deck list.
				if (Decks[DeckIndex].IsEligible())
				{
					ForEachKeptIntersection(Cell, DeckPolygons[DeckIndex],
						[&](FBFPolygon2D Result) { CellPieces.push_back({std::move(Result), ItemIndex, DeckIndex}); });
				}
			}
		}
		// Advances for items without cells too, so that the number matches the position in
		// ItemIds, which is filled from the same map in the same order.
		++ItemIndex;
	}
	std::vector<FTributaryCutPiece> Pieces;
	for (const FCellPiece& CellPiece : CellPieces)
	{
		for (int32 RegionIndex = 0; RegionIndex < static_cast<int32>(RegionPolygons.size()); ++RegionIndex)
		{
			ForEachKeptIntersection(CellPiece.Polygon, RegionPolygons[RegionIndex], [&](FBFPolygon2D Result) {
				Pieces.push_back({std::move(Result), CellPiece.ItemIndex, CellPiece.DeckIndex, RegionIndex});
			});
		}
	}
	return Pieces;
}

// Covers all that CutCells reads, and has to grow with it: an input left out would let two
// different floors share one set of pieces. Item, deck and region ids and region kinds stay out,
// because cut pieces refer to them by position.
FTributaryShapeKey MakePiecesKey(const FTributaryCellMap& Cells, const std::vector<FTributaryDeckRecord>& Decks,
	const std::vector<FBFPolygon2D>& DeckPolygons, const std::vector<FBFPolygon2D>& RegionPolygons)
{
	FTributaryShapeKey Key;
	Key.Add(static_cast<double>(Cells.Num()));
	for (const auto& [ItemId, ItemCells] : Cells)
	{
		Key.Add(static_cast<double>(ItemCells.size()));
		for (const FBFPolygon2D& Cell : ItemCells)
		{
			Key.Add(Cell);
		}
	}
	Key.Add(static_cast<double>(Decks.size()));
	for (std::size_t DeckIndex = 0; DeckIndex < Decks.size(); ++DeckIndex)
	{
		// Eligibility decides whether a deck is cut at all, so equal outlines with different
		// eligibility must give different keys.
		Key.Add(Decks[DeckIndex].IsEligible() ? 1.0 : 0.0);
		Key.Add(DeckPolygons[DeckIndex]);
	}
	Key.Add(static_cast<double>(RegionPolygons.size()));
	for (const FBFPolygon2D& Region : RegionPolygons)
	{
		Key.Add(Region);
	}
	return Key;
}
}

void FTributaryLevels::ComputeUncoveredRegions(int32 LevelIndex)
{
	if (LevelIndex < 1 || LevelIndex >= static_cast<int32>(LevelOutlines.size()) || LevelIndex >= static_cast<int32>(Regions.size()))
	{
		return;
	}
	// If the lower outline is 10 by 10 and the upper covers 6 by 10 of it, one region of 4 by 10
	// is left, area 40, and is added to the upper level's list. A second call for the same level
	// would add it again.
	const FBFPolygon2D Lower(std::vector<std::vector<FVector2D>>{LevelOutlines[LevelIndex - 1]});
	const FBFPolygon2D Upper(std::vector<std::vector<FVector2D>>{LevelOutlines[LevelIndex]});
	for (const FBFPolygon2D& Uncovered : BFUtils2D::SubtractPolygon(Lower, Upper))
	{
		if (Uncovered.GetArea() >= MinPieceArea)
		{
			Regions[LevelIndex].push_back({FTributaryRegion::RoofKind, FGuid(), Uncovered.ToPointArrays()});
		}
	}
}

double FTributaryLevels::GetElevation(int32 LevelIndex) const
{
	double Elevation = 0.0;
	// Heights of 3, 4 and 5 give 7 for level 1. An index past the last height gives the full sum,
	// and a negative one gives 0.
	for (int32 Index = 0; Index <= LevelIndex && Index < static_cast<int32>(LevelHeights.size()); ++Index)
	{
		Elevation += static_cast<double>(LevelHeights[Index]);
	}
	return Elevation;
}

std::vector<std::vector<FVector>> FTributaryLevels::ToElevatedRings(double Elevation, const FBFPolygon2D& Polygon)
{
	const auto Lift = [Elevation](const std::vector<FVector2D>& Points) {
		std::vector<FVector> Ring;
		Ring.reserve(Points.size());
		for (const FVector2D& Point : Points)
		{
			Ring.emplace_back(Point.X, Point.Y, Elevation);
		}
		return Ring;
	};
	std::vector<std::vector<FVector>> Rings = {Lift(Polygon.Points)};
	for (const FBFHoleRing2D& Hole : Polygon.Holes)
	{
		Rings.push_back(Lift(FBFRing2D(Hole.Points).Points));
	}
	return Rings;
}

void FTributaryLevels::BuildTributaryPieces(int32 LevelIndex, FConnectedInstanceGraph& Graph, FTributaryPieceShapeCache* Shapes) const
{
	const int32 NumLevels = static_cast<int32>(LevelOutlines.size());
	// The level must exist in the outlines, cells and decks alike; a missing Regions entry is
	// allowed and handled below as no regions.
	if (LevelIndex < 0 || LevelIndex >= NumLevels || LevelIndex >= static_cast<int32>(Cells.size()) || LevelIndex >= static_cast<int32>(Decks.size()))
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	const std::vector<FTributaryDeckRecord>& LevelDecks = Decks[LevelIndex];
	std::vector<FBFPolygon2D> DeckPolygons;
	DeckPolygons.reserve(LevelDecks.size());
	for (const FTributaryDeckRecord& Deck : LevelDecks)
	{
		DeckPolygons.push_back(MakeRingsPolygon(Deck.Rings));
	}

	const bool bTopLevel = LevelIndex == NumLevels - 1;
	const std::vector<FTributaryRegion> TopRegions = {{FTributaryRegion::RoofKind, FGuid(), {LevelOutlines[LevelIndex]}}};
	// Static so that the reference below can bind to a lasting empty list; the other choices are
	// const lists as well, so none is copied.
	static const std::vector<FTributaryRegion> NoRegions;
	const std::vector<FTributaryRegion>& LevelRegions =
		bTopLevel ? TopRegions : (LevelIndex + 1 < static_cast<int32>(Regions.size()) ? Regions[LevelIndex + 1] : NoRegions);
	std::vector<FBFPolygon2D> RegionPolygons;
	RegionPolygons.reserve(LevelRegions.size());
	for (const FTributaryRegion& Region : LevelRegions)
	{
		RegionPolygons.push_back(MakeRingsPolygon(Region.Rings));
	}

	const FTributaryCellMap& LevelCells = Cells[LevelIndex];
	std::vector<FTributaryCutPiece> Pieces;
	if (Shapes == nullptr)
	{
		Pieces = CutCells(LevelCells, LevelDecks, DeckPolygons, RegionPolygons);
	}
	else
	{
		FTributaryShapeKey Key = MakePiecesKey(LevelCells, LevelDecks, DeckPolygons, RegionPolygons);
		if (const std::vector<FTributaryCutPiece>* Known = Shapes->Find(Key))
		{
			Pieces.reserve(Known->size());
			for (const FTributaryCutPiece& Piece : *Known)
			{
				// The kept polygons stay as they are in the cache; each level that reuses them
				// gets copies with GUIDs of their own.
				Pieces.push_back({CopyWithNewGuids(Piece.Polygon), Piece.ItemIndex, Piece.DeckIndex, Piece.RegionIndex});
			}
		}
		else
		{
			Pieces = CutCells(LevelCells, LevelDecks, DeckPolygons, RegionPolygons);
			// The cache takes a copy of the pieces, since they are still needed below, while the
			// key is moved because nothing reads it again.
			Shapes->Add(std::move(Key), Pieces);
		}
	}

	// Positions become this level's ids here, which is what lets pieces cut for another level be
	// reused. The key starts with the item count, so a reused ItemIndex stays within this list.
	std::vector<FGuid> ItemIds;
	ItemIds.reserve(static_cast<std::size_t>(LevelCells.Num()));
	for (const auto& [ItemId, ItemCells] : LevelCells)
	{
		ItemIds.push_back(ItemId);
	}
	const FDeckOwners Owners = FindDeckOwners(Graph, LevelIndex, LevelDecks);
	const double Elevation = GetElevation(LevelIndex);
	for (const FTributaryCutPiece& Piece : Pieces)
	{
		const auto Owner = Owners.OwnerByDeck.find(Piece.DeckIndex);
		if (Owner != Owners.OwnerByDeck.end())
		{
			Owner->second->TributaryPieces.push_back(MakePiece(
				Elevation, Piece.Polygon, LevelRegions[static_cast<std::size_t>(Piece.RegionIndex)], ItemIds[static_cast<std::size_t>(Piece.ItemIndex)]));
		}
	}
	for (const FConnectedInstanceNodeRef& Topping : Owners.FlaggedToppings)
	{
		// FindDeckOwners returns no topping without an instance, so this needs no null test.
		if (Topping->Instance->Dimensionality.Value == 2)
		{
			AddDirectPieces(*Topping, LevelRegions, Elevation);
		}
	}
}

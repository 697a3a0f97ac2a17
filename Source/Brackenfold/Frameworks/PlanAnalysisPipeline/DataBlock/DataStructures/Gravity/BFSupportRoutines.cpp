/*
 * Pairs column points across neighbouring levels, gathers the ids that belong to an edge, adds
 * segment instances to a pool and compares node positions. The routines do not call one another
 * and keep no changing state between calls; results go out through return values, OutPairs or the
 * pool. Pairing filters the lower level's nodes first and only then looks for a node at the same
 * point one level up.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFSupportRoutines.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionPointNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionQueries.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFInstanceConnectionIndex.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

#include <algorithm>

namespace BF::BuildingAnalysis
{
namespace
{
// What may end at a column point that continues to the level above.
constexpr FStructuralRoleSet ContinuingColumnRoles{EBFStructuralRole::Column, EBFStructuralRole::ColumnToFoundationConnector,
	EBFStructuralRole::WallToFoundationConnector, EBFStructuralRole::WallToFloorConnector, EBFStructuralRole::WallToWallConnector,
	EBFStructuralRole::ColumnToFloorConnector};
// A column point this near a deck counts as under it.
constexpr float DeckTolerance = 1.0f;

bool HoldsColumn(const FBFConnectionPointNode& Node)
{
	return FirstColumnOfPointNode(Node) != nullptr;
}

// A node continues only if nothing passes through it, every instance ending there has a permitted
// role, and no deck of its level covers it or comes within the tolerance.
bool ContinuesUpwards(const FBFConnectionPointNode& Node, const std::vector<FBFPolygon2D>& Decks)
{
	if (!Node.PassingInstances.empty())
	{
		return false;
	}
	const bool bOnlyColumnRoles = std::all_of(Node.EndInstances.begin(), Node.EndInstances.end(), [](const FBFProductInstance* Instance) {
		return ContinuingColumnRoles.Contains(Instance->Role);
	});
	return bOnlyColumnRoles && std::none_of(Decks.begin(), Decks.end(), [&Node](const FBFPolygon2D& Deck) {
		return FBFPolygonView(Deck).ContainsPointWithHoles(Node.Point, DeckTolerance);
	});
}
}

void PairColumnPoints(int32 LevelIndex, const std::vector<const FBFInstanceConnectionIndex*>& Indexes,
	const std::vector<std::vector<FBFPolygon2D>>& Decks, std::vector<FColumnPointPair>& OutPairs)
{
	// The top level has nothing above it to pair with, so it leaves OutPairs unchanged, as does a
	// negative index.
	if (LevelIndex < 0 || LevelIndex + 1 >= static_cast<int32>(Indexes.size()))
	{
		return;
	}
	// Static, so that LevelDecks can refer to an empty list without a copy when Decks has no entry
	// for the level.
	static const std::vector<FBFPolygon2D> NoDecks;
	const std::vector<FBFPolygon2D>& LevelDecks = LevelIndex < static_cast<int32>(Decks.size()) ? Decks[LevelIndex] : NoDecks;
	const FBFInstanceConnectionIndex& Upper = *Indexes[LevelIndex + 1];
	for (const std::shared_ptr<FBFConnectionPointNode>& Node : Indexes[LevelIndex]->PointNodes)
	{
		if (!HoldsColumn(*Node) || !ContinuesUpwards(*Node, LevelDecks))
		{
			continue;
		}
		std::shared_ptr<FBFConnectionPointNode> Above = Upper.FindPointNode(Node->Point);
		if (Above && HoldsColumn(*Above))
		{
			OutPairs.push_back({Node, std::move(Above)});
		}
	}
}

TSet<FGuid> CollectEdgeIds(const FGuid& A, const FGuid& B, const std::vector<FEdgeElementRecord>& Edges)
{
	// Both ends are in the result even when no edge matches. Several edges between the same ends
	// all add their element.
	TSet<FGuid> Ids;
	Ids.Add(A);
	Ids.Add(B);
	const FBFGuidPairKey Pair(A, B);
	const uint32 PairHash = BFHash::GetUnorderedGuidPairHash(Pair);
	for (const FEdgeElementRecord& Edge : Edges)
	{
		// The hash only finds candidates: pairs whose hashes collide are different edges.
		const FBFGuidPairKey EdgePair(Edge.EndA, Edge.EndB);
		if (BFHash::GetUnorderedGuidPairHash(EdgePair) == PairHash && EdgePair.Equals(Pair))
		{
			Ids.Add(Edge.ElementId);
		}
	}
	return Ids;
}

// Template is taken by value, so these changes never reach the caller's instance.
FBFProductInstance* AddSegmentProductInstance(FBFProductInstance Template, const FVector2D& P, const FVector2D& Q,
	FBFProductInstancePool& Pool, int32 LevelIndex, const FFinalizeProductInstance& Finalize)
{
	++Template.PrecursorIndex;
	// Clears the template's id so the new instance does not carry it. The lookup at the end must
	// read the id again after Finalize and Add.
	Template.InstanceId = FGuid();
	std::vector<FVector> Positions{FVector(P.X, P.Y, 0.0), FVector(Q.X, Q.Y, 0.0)};
	// The physical positions are copied before the vector is moved into the logical ones; swapping
	// the two lines would leave them empty.
	Template.PhysicalPositions = Positions;
	Template.SetLogicalPositions(std::move(Positions));
	Template.Reset2DLogicalPositions();
	Finalize(Template, LevelIndex);
	Pool.Add(Template);
	return Pool.Get(Template.InstanceId);
}

bool ArePointsCoincident(const FGuid& A, const FGuid& B, const TMap<FGuid, FVector2D>& Points)
{
	const std::optional<FVector2D> PointA = PositionOfNode(Points, A);
	const std::optional<FVector2D> PointB = PositionOfNode(Points, B);
	return PointA && PointB && FVector2D::DistSquared(*PointA, *PointB) < 1.0;
}
}

/*
 * Finds which product instances of a level meet at a point, share a wall segment or touch a box.
 * AddInstance files an instance under its end points, under a wall segment if it has a wall role,
 * and in a tree of instance boxes; RemoveInstance takes it out again. The node arrays and the
 * trees share the same node objects, so a change made through one shows in the other. Passing
 * instances are worked out apart, by CollectPassingInstances, which has to run after the last add
 * to take it into account. Instances are held as plain pointers into memory owned elsewhere.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFInstanceConnectionIndex.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace
{
constexpr float BoxMargin = 1.0f;
// Compared with a squared distance, so no root is needed: (0, 0) and (1, 0) give 1 and are the
// same point, (0, 0) and (1, 1) give 2 and are not.
constexpr double SamePointDistanceSquared = 1.0;

bool IsWithinOneUnit(const FVector2D& A, const FVector2D& B)
{
	return FVector2D::DistSquared(A, B) <= SamePointDistanceSquared;
}

FBox2D GetPointBox(const FVector2D& Point)
{
	const std::vector<FVector2D> Points{Point};
	return BFUtils2D::GetBoundingBox(FBFPolygonView(Points), BoxMargin);
}

// The first two plan positions of the wall lie within 1 unit of the node's first two points, in
// that order.
bool IsOnWallSegment(const FBFWallSegmentNode& Node, const std::vector<FVector2D>& Positions)
{
	return Node.Points.size() >= 2 && Positions.size() >= 2 && IsWithinOneUnit(Node.Points[0], Positions[0])
		&& IsWithinOneUnit(Node.Points[1], Positions[1]);
}
}

FBFInstanceConnectionIndex::FBFInstanceConnectionIndex() : FBFInstanceConnectionIndex(FBox2D()) {}

// The trees are made up front because the other methods dereference them without a null check.
FBFInstanceConnectionIndex::FBFInstanceConnectionIndex(const FBox2D& Bounds)
	: PointTree(std::make_unique<FPointTree>(Bounds, MinimumQuadSize))
	, WallSegmentTree(std::make_unique<FWallSegmentTree>(Bounds, MinimumQuadSize))
	, InstanceTree(std::make_unique<FInstanceTree>(Bounds, MinimumQuadSize))
{
}

FBFInstanceConnectionIndex::FBFInstanceConnectionIndex(const FBFInstanceConnectionIndex& Other)
{
	// The nodes are duplicated but the instance pointers are kept, so both indexes refer to the
	// same instances.
	CopyFrom(Other, [](FBFProductInstance* Instance) { return Instance; });
}

FBFInstanceConnectionIndex& FBFInstanceConnectionIndex::operator=(const FBFInstanceConnectionIndex& Other)
{
	if (this != &Other)
	{
		CopyFrom(Other, [](FBFProductInstance* Instance) { return Instance; });
	}
	return *this;
}

FBFInstanceConnectionIndex::FBFInstanceConnectionIndex(const FBFInstanceConnectionIndex& Other, FBFProductInstancePool& Pool)
{
	Assign(Other, Pool);
}

// Copies Other for a copied pool: each instance pointer is replaced by the instance of the same id
// in Pool, so the new index does not point into the old pool.
void FBFInstanceConnectionIndex::Assign(const FBFInstanceConnectionIndex& Other, FBFProductInstancePool& Pool)
{
	if (this == &Other)
	{
		return;
	}
	// Each instance is looked up once; an id the pool does not hold is a broken contract of the
	// caller (the index lists only its level's pooled instances) and leaves the entry out.
	std::unordered_map<const FBFProductInstance*, FBFProductInstance*> Mapped;
	CopyFrom(Other, [&Pool, &Mapped](FBFProductInstance* Instance) -> FBFProductInstance* {
		if (Instance == nullptr)
		{
			return nullptr;
		}
		// An instance comes up several times, at its end points and again in the instance tree. A
		// failed lookup is remembered as null too, so a missing id is reported once per instance.
		const auto [It, bAdded] = Mapped.try_emplace(Instance, nullptr);
		if (bAdded)
		{
			It->second = Pool.Get(Instance->InstanceId);
			if (It->second == nullptr)
			{
				BF_REPORT_FAILED_ASSERTION("Connection index instance %s is missing from the copied pool", Instance->InstanceId.ToString().c_str());
			}
		}
		return It->second;
	});
}

FBFInstanceConnectionIndex::FBFInstanceConnectionIndex(FBFInstanceConnectionIndex&& Other)
{
	*this = std::move(Other);
}

FBFInstanceConnectionIndex& FBFInstanceConnectionIndex::operator=(FBFInstanceConnectionIndex&& Other)
{
	if (this != &Other)
	{
		bIsInitialized = Other.bIsInitialized;
		bPassingInstancesCollected = Other.bPassingInstancesCollected;
		PointNodes = std::move(Other.PointNodes);
		PointTree = std::move(Other.PointTree);
		WallSegmentNodes = std::move(Other.WallSegmentNodes);
		WallSegmentTree = std::move(Other.WallSegmentTree);
		InstanceTree = std::move(Other.InstanceTree);
		// Moving from the trees leaves them null, so Other gets empty ones and can still be
		// queried or filled.
		Other.bIsInitialized = false;
		Other.bPassingInstancesCollected = false;
		Other.PointNodes.clear();
		Other.WallSegmentNodes.clear();
		Other.PointTree = std::make_unique<FPointTree>(FBox2D(), MinimumQuadSize);
		Other.WallSegmentTree = std::make_unique<FWallSegmentTree>(FBox2D(), MinimumQuadSize);
		Other.InstanceTree = std::make_unique<FInstanceTree>(FBox2D(), MinimumQuadSize);
	}
	return *this;
}

template <typename FMapInstance> void FBFInstanceConnectionIndex::CopyFrom(const FBFInstanceConnectionIndex& Other, FMapInstance&& MapInstance)
{
	const auto MapInstances = [&MapInstance](const std::vector<FBFProductInstance*>& Instances) {
		std::vector<FBFProductInstance*> Result;
		Result.reserve(Instances.size());
		for (FBFProductInstance* Instance : Instances)
		{
			// Instances mapped to null are dropped, but their node is copied even if it ends up
			// with none.
			if (FBFProductInstance* Copy = MapInstance(Instance))
			{
				Result.push_back(Copy);
			}
		}
		return Result;
	};

	// Old node to new node. The cloned trees look their items up here, so that they hold the very
	// nodes of the new arrays; with separate copies, an instance added through the tree would be
	// absent from the array.
	std::unordered_map<const FBFConnectionPointNode*, std::shared_ptr<FBFConnectionPointNode>> PointCopies;
	std::vector<std::shared_ptr<FBFConnectionPointNode>> NewPointNodes;
	NewPointNodes.reserve(Other.PointNodes.size());
	for (const std::shared_ptr<FBFConnectionPointNode>& Node : Other.PointNodes)
	{
		auto Copy = std::make_shared<FBFConnectionPointNode>(
			FBFConnectionPointNode{Node->Point, MapInstances(Node->EndInstances), MapInstances(Node->PassingInstances)});
		PointCopies.emplace(Node.get(), Copy);
		NewPointNodes.push_back(std::move(Copy));
	}
	std::unordered_map<const FBFWallSegmentNode*, std::shared_ptr<FBFWallSegmentNode>> WallCopies;
	std::vector<std::shared_ptr<FBFWallSegmentNode>> NewWallNodes;
	NewWallNodes.reserve(Other.WallSegmentNodes.size());
	for (const std::shared_ptr<FBFWallSegmentNode>& Node : Other.WallSegmentNodes)
	{
		auto Copy = std::make_shared<FBFWallSegmentNode>(FBFWallSegmentNode{Node->Points, MapInstances(Node->Instances)});
		WallCopies.emplace(Node.get(), Copy);
		NewWallNodes.push_back(std::move(Copy));
	}

	// Every tree item is a node of the arrays above, so each finds its copy.
	const auto CopyOf = [](const auto& Copies, const auto& Node) -> std::optional<typename std::decay_t<decltype(Copies)>::mapped_type> {
		const auto Found = Copies.find(Node.get());
		if (Found == Copies.end())
		{
			return std::nullopt;
		}
		return Found->second;
	};
	auto NewPointTree = Other.PointTree->template CloneMapped<std::shared_ptr<FBFConnectionPointNode>>(
		[&](const std::shared_ptr<FBFConnectionPointNode>& Node) { return CopyOf(PointCopies, Node); });
	auto NewWallTree = Other.WallSegmentTree->template CloneMapped<std::shared_ptr<FBFWallSegmentNode>>(
		[&](const std::shared_ptr<FBFWallSegmentNode>& Node) { return CopyOf(WallCopies, Node); });
	auto NewInstanceTree = Other.InstanceTree->template CloneMapped<FBFProductInstance*>(
		[&](FBFProductInstance* Instance) -> std::optional<FBFProductInstance*> {
			FBFProductInstance* Copy = MapInstance(Instance);
			return Copy != nullptr ? std::optional<FBFProductInstance*>(Copy) : std::nullopt;
		});

	// The members change only from here on, after all the copies have been built in locals.
	bIsInitialized = Other.bIsInitialized;
	bPassingInstancesCollected = Other.bPassingInstancesCollected;
	PointNodes = std::move(NewPointNodes);
	PointTree = std::move(NewPointTree);
	WallSegmentNodes = std::move(NewWallNodes);
	WallSegmentTree = std::move(NewWallTree);
	InstanceTree = std::move(NewInstanceTree);
}

void FBFInstanceConnectionIndex::Reset(const FBox2D& Bounds)
{
	*this = FBFInstanceConnectionIndex(Bounds);
	// Set after the assignment, which overwrites the flag with that of the fresh index.
	bIsInitialized = true;
}

void FBFInstanceConnectionIndex::AddInstance(FBFProductInstance& Instance)
{
	const std::vector<FVector2D>& Positions = Instance.Get2DLogicalPositions();
	for (const FVector2D& Position : Positions)
	{
		const FBox2D Box = GetPointBox(Position);
		std::shared_ptr<FBFConnectionPointNode> Found;
		PointTree->ForEachOverlapping(Box, [&](const FPointTree::FItem& Item) {
			// A node keeps the position it was made with, so closeness does not chain: with a node
			// at x = 0, an end at 0.9 joins it, but one at 1.8 gets a node of its own. Where two
			// nodes are near enough, the first one visited is taken.
			if (!Found && IsWithinOneUnit(Item.Payload->Point, Position))
			{
				Found = Item.Payload;
			}
		});
		if (Found)
		{
			Found->EndInstances.push_back(&Instance);
			continue;
		}
		auto Node = std::make_shared<FBFConnectionPointNode>(FBFConnectionPointNode{Position, {&Instance}, {}});
		// The array and the tree hold the same node, so instances added later through either are
		// seen by both.
		PointNodes.push_back(Node);
		PointTree->Insert(Node, Box);
	}

	if (BF::BuildingAnalysis::WallRoles.Contains(Instance.Role))
	{
		FBFRing2D Ring = FBFRing2D::FromRawPoints(Instance.GetLogicalPositions());
		Ring.EnforceWinding();
		const FBox2D Box = BFUtils2D::GetBoundingBox(FBFPolygonView(Ring), BoxMargin);
		std::shared_ptr<FBFWallSegmentNode> Found;
		WallSegmentTree->ForEachOverlapping(Box, [&](const FWallSegmentTree::FItem& Item) {
			// Two walls share a node only when their first two positions agree in order, so a wall
			// laid the other way round gets its own.
			if (!Found && IsOnWallSegment(*Item.Payload, Positions))
			{
				Found = Item.Payload;
			}
		});
		if (Found)
		{
			Found->Instances.push_back(&Instance);
		}
		else
		{
			auto Node = std::make_shared<FBFWallSegmentNode>(FBFWallSegmentNode{Positions, {&Instance}});
			WallSegmentNodes.push_back(Node);
			WallSegmentTree->Insert(Node, Box);
		}
	}

	InstanceTree->Insert(&Instance, BFUtils2D::GetBoundingBox(FBFPolygonView(Positions), BoxMargin));
}

// Searches by the box of the instance's current positions, so it has to be called before the
// instance is moved. Nodes left without instances stay in the arrays and trees, and lookups can
// still return them.
void FBFInstanceConnectionIndex::RemoveInstance(FBFProductInstance& Instance)
{
	const FBFProductInstance* Removed = &Instance;
	const FBox2D Box = BFUtils2D::GetBoundingBox(FBFPolygonView(Instance.Get2DLogicalPositions()), BoxMargin);
	PointTree->ForEachOverlapping(Box, [Removed](const FPointTree::FItem& Item) {
		// Takes out all entries of the instance, which is listed twice when two of its positions
		// fell on the same node.
		std::erase(Item.Payload->EndInstances, Removed);
		std::erase(Item.Payload->PassingInstances, Removed);
	});
	WallSegmentTree->ForEachOverlapping(Box, [Removed](const FWallSegmentTree::FItem& Item) { std::erase(Item.Payload->Instances, Removed); });
	InstanceTree->RemoveOverlapping(Box, [Removed](FBFProductInstance* Candidate) { return Candidate == Removed; });
}

void FBFInstanceConnectionIndex::CollectPassingInstances()
{
	for (const std::shared_ptr<FBFConnectionPointNode>& Node : PointNodes)
	{
		// Cleared first, so that a repeated run after further changes does not list an instance
		// twice.
		Node->PassingInstances.clear();
		const std::vector<FVector2D> Point{Node->Point};
		InstanceTree->ForEachOverlapping(GetPointBox(Node->Point), [&](const FInstanceTree::FItem& Item) {
			FBFProductInstance* Candidate = Item.Payload;
			// An instance that ends at the node is not counted as passing it as well.
			if (std::find(Node->EndInstances.begin(), Node->EndInstances.end(), Candidate) != Node->EndInstances.end())
			{
				return;
			}
			// The box overlap is just a first filter: the box of a line from (0, 0) to (100, 100)
			// also covers (90, 10), some 57 units away from the line. The positions themselves are
			// therefore tested, with the same 1 unit margin.
			if (BFUtils2D::Intersects(FBFPolygonView(Point), FBFPolygonView(Candidate->Get2DLogicalPositions()), BoxMargin))
			{
				Node->PassingInstances.push_back(Candidate);
			}
		});
	}
	bPassingInstancesCollected = true;
}

// Matches points by the same 1 unit rule as AddInstance, and returns null when no node is that
// close.
std::shared_ptr<FBFConnectionPointNode> FBFInstanceConnectionIndex::FindPointNode(const FVector2D& Point) const
{
	std::shared_ptr<FBFConnectionPointNode> Found;
	PointTree->ForEachOverlapping(GetPointBox(Point), [&](const FPointTree::FItem& Item) {
		if (!Found && IsWithinOneUnit(Item.Payload->Point, Point))
		{
			Found = Item.Payload;
		}
	});
	return Found;
}

// The nodes are stored under boxes widened by the margin, so the result can include a node whose
// point lies just outside Box. They are the index's own nodes, not copies.
std::vector<std::shared_ptr<FBFConnectionPointNode>> FBFInstanceConnectionIndex::QueryPointNodes(const FBox2D& Box) const
{
	return PointTree->QueryBox(Box);
}

std::vector<std::shared_ptr<FBFWallSegmentNode>> FBFInstanceConnectionIndex::QueryWallSegmentNodes(const FBox2D& Box) const
{
	return WallSegmentTree->QueryBox(Box);
}

// Compares boxes, not shapes, so a slanting instance can be returned without touching Box; callers
// that need contact have to test it.
std::vector<FBFProductInstance*> FBFInstanceConnectionIndex::QueryInstances(const FBox2D& Box) const
{
	return InstanceTree->QueryBox(Box);
}

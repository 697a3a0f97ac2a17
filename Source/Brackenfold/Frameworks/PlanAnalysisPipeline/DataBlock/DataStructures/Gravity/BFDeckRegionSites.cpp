#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFDeckRegionSites.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributarySegmentClip.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <set>

namespace BF::BuildingAnalysis
{
namespace
{
// How near a column may stand to the region's outline or to one of its openings and still count.
constexpr float SiteTolerance = 1.0f;

constexpr FStructuralRoleSet SegmentSiteRoles{
	EBFStructuralRole::PrimaryBeam, EBFStructuralRole::SecondaryBeam, EBFStructuralRole::StructuralWall};

// The sites of one deck region, node by node: the region's openings grown by the tolerance, so that
// a column at an opening's edge stays out as well as one inside it.
class FDeckRegionSites
{
public:
	explicit FDeckRegionSites(const FBFDeckRegionSnapshot& InRegion)
		: Region(InRegion)
		, Reach(BFUtils2D::GetBoundingBox(FBFPolygonView(InRegion.EdgeLoops.front()), ReachMargin))
	{
		for (size_t Loop = 1; Loop < Region.EdgeLoops.size(); ++Loop)
		{
			GrownOpenings.push_back(BFUtils2D::ComputeOffsetPoints(FBFPolygonView(Region.EdgeLoops[Loop]), -SiteTolerance));
		}
	}

	// No node whose plan box stays clear of this one gives a site.
	[[nodiscard]] const FBox2D& GetReach() const { return Reach; }

	void Add(FConnectedInstanceNode& Node)
	{
		if (!Node.GetPlanBox(0.0f).Intersect(Reach))
		{
			return;
		}
		const std::vector<FVector2D>& Positions = Node.GetPlanPositions();
		const EBFStructuralRole Role = Node.GetRole();
		if (Role == EBFStructuralRole::Column && !Positions.empty())
		{
			AddColumn(Node.InstanceId, Positions[0]);
		}
		else if (SegmentSiteRoles.Contains(Role) && Positions.size() >= 2)
		{
			AddSegment(*Node.Instance, Positions[0], Positions[1]);
		}
	}

	FDeckRegionSiteItems Items;

private:
	void AddColumn(const FGuid& InstanceId, const FVector2D& Position)
	{
		if (!FBFPolygonView(Region.EdgeLoops.front()).ContainsPointWithHoles(Position, SiteTolerance))
		{
			return;
		}
		for (const std::vector<FVector2D>& Opening : GrownOpenings)
		{
			if (FBFPolygonView(Opening).ContainsPointWithHoles(Position, SiteTolerance))
			{
				return;
			}
		}
		Items.Points.push_back({InstanceId, Position});
	}

	// A mated pair of members shares one line: the first one met stands for both.
	void AddSegment(const FBFProductInstance& Instance, const FVector2D& Start, const FVector2D& End)
	{
		if (!Instance.Mates.empty() && Processed.contains(Instance.Mates.front()))
		{
			return;
		}
		std::vector<FVector2D> IsolatedPoints;
		for (const FPlanSegment& Segment : ClipSegmentToFloor(Region.EdgeLoops, Start, End, IsolatedPoints))
		{
			Items.Segments.push_back({Instance.InstanceId, Segment.first, Segment.second});
			Processed.insert(Instance.InstanceId);
		}
		for (const FVector2D& Point : IsolatedPoints)
		{
			Items.Points.push_back({Instance.InstanceId, Point});
		}
	}

	// Beyond every tolerance of the containment and clipping tests.
	static constexpr float ReachMargin = 4.0f * SiteTolerance;

	const FBFDeckRegionSnapshot& Region;
	FBox2D Reach;
	std::vector<std::vector<FVector2D>> GrownOpenings;
	std::set<FGuid> Processed;
};

std::vector<FConnectedInstanceNode*> LoadCollectingNodes(const TMap<FGuid, FConnectedInstanceNodeRef>& LevelNodes)
{
	std::vector<FConnectedInstanceNode*> Nodes;
	for (const auto& [InstanceId, Node] : LevelNodes)
	{
		if (Node->bIsTopOfNexus && Node->Instance != nullptr)
		{
			Nodes.push_back(Node.get());
		}
	}
	return Nodes;
}

std::vector<FBox2D> PlanBoxes(const std::vector<FConnectedInstanceNode*>& Nodes)
{
	std::vector<FBox2D> Boxes;
	Boxes.reserve(Nodes.size());
	for (const FConnectedInstanceNode* Node : Nodes)
	{
		Boxes.push_back(Node->GetPlanBox(0.0f));
	}
	return Boxes;
}
}

FDeckRegionSiteItems GatherDeckRegionSites(const FBFDeckRegionSnapshot& Region, std::span<FConnectedInstanceNode* const> Nodes)
{
	FDeckRegionSites Sites(Region);
	for (FConnectedInstanceNode* Node : Nodes)
	{
		Sites.Add(*Node);
	}
	return std::move(Sites.Items);
}

FDeckRegionSiteNodes::FDeckRegionSiteNodes(const TMap<FGuid, FConnectedInstanceNodeRef>& LevelNodes)
	: Nodes(LoadCollectingNodes(LevelNodes))
	, Grid(PlanBoxes(Nodes))
{
}

FDeckRegionSiteItems FDeckRegionSiteNodes::Gather(const FBFDeckRegionSnapshot& Region) const
{
	FDeckRegionSites Sites(Region);
	// The grid answers ascending, so the nodes are tried in the level's order.
	for (const int32 Index : Grid.Query(Sites.GetReach()))
	{
		Sites.Add(*Nodes[static_cast<size_t>(Index)]);
	}
	return std::move(Sites.Items);
}
}

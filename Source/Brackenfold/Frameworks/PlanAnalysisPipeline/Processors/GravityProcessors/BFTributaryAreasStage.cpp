#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTributaryAreasStage.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryCells.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributarySegmentClip.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <set>

using namespace BF::BuildingAnalysis;

namespace
{
// How near a column may stand to the region's outline or to one of its openings and still count.
constexpr float SiteTolerance = 1.0f;

constexpr FStructuralRoleSet SegmentSiteRoles{
	EBFStructuralRole::PrimaryBeam, EBFStructuralRole::SecondaryBeam, EBFStructuralRole::StructuralWall};

// The sites of one deck region: the region's openings grown by the tolerance, so that a column at
// an opening's edge stays out as well as one inside it.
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

	void Add(FConnectedInstanceNode& Node)
	{
		// An element whose box stays clear of the region's gives it no site.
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

	std::vector<FTributaryPointItem> Points;
	std::vector<FTributarySegmentItem> Segments;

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
		Points.push_back({InstanceId, Position});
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
			Segments.push_back({Instance.InstanceId, Segment.first, Segment.second});
			Processed.insert(Instance.InstanceId);
		}
		for (const FVector2D& Point : IsolatedPoints)
		{
			Points.push_back({Instance.InstanceId, Point});
		}
	}

	// Beyond every tolerance of the containment and clipping tests.
	static constexpr float ReachMargin = 4.0f * SiteTolerance;

	const FBFDeckRegionSnapshot& Region;
	FBox2D Reach;
	std::vector<std::vector<FVector2D>> GrownOpenings;
	std::set<FGuid> Processed;
};
}

bool FBFTributaryAreasStage::Execute(UBFBaseDataObject*)
{
	const FConnectedInstanceGraph& Nexus = Data->Nexus;
	const int32 NumLevels = Nexus.GetNumLevels();
	std::vector<FTributaryCellMap>& Cells = Data->Tributary.Cells;
	Cells.clear();
	Cells.reserve(static_cast<size_t>(NumLevels));
	if (Data->RawCells != nullptr)
	{
		Data->RawCells->clear();
	}
	// Levels that repeat a floor repeat its sites and outline.
	FTributaryCellShapeCache Shapes;
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		FTributaryCellMap& LevelCells = Cells.emplace_back();
		FTributaryRawOutput* Raw = Data->RawCells != nullptr ? &Data->RawCells->emplace_back() : nullptr;
		if (Level >= static_cast<int32>(Data->DeckRegions.size()))
		{
			continue;
		}
		for (const FBFDeckRegionSnapshot& Region : Data->DeckRegions[Level])
		{
			if (Region.EdgeLoops.empty() || Region.EdgeLoops.front().size() < 3)
			{
				continue;
			}
			FDeckRegionSites Sites(Region);
			for (const auto& [InstanceId, Node] : Nexus.NodesByInstanceId[Level])
			{
				if (Node->bIsTopOfNexus && Node->Instance != nullptr)
				{
					Sites.Add(*Node);
				}
			}
			ComputeTributaryCells(Sites.Points, Sites.Segments, Region.EdgeLoops.front(), LevelCells, Raw, &Shapes);
		}
	}
	return true;
}

/*
 * Places deck panels and the linear products along deck edges. Each level group is worked out once
 * on its first level, and the outcome is written to all levels of the group. PanelizeDeckRegions
 * readies the per-region lists and then runs the panelizer, whose callbacks from BindCallbacks
 * create the instances; PlaceDeckSplineConnectors follows with its own search for edges that two
 * regions share. RunDeckPanelizer adapts the panelizer's interface to those callbacks. Linear
 * products from both paths end in CreateLinearProductInstance.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFDeckPanelProductsStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFDeckPanelizer.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFDeckProductInstanceCalculator.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Lookup2D/BFGeometryLookup2D.h"

#include <algorithm>
#include <cmath>

using namespace BF::BuildingAnalysis;

namespace
{
	// This is a squared length, so edges up to roughly 1e-4 long count as having no length.
	constexpr double ZeroLengthSquared = 9.99999993922529e-9;
	constexpr float NearWallDistance = 1.0f;

	bool IsTopping(EBFStructuralRole Role)
	{
		return Role == EBFStructuralRole::StructuralTopping || Role == EBFStructuralRole::NonStructuralTopping;
	}

	// Gives the number of panel slots of a region. ToppingSlot numbers those slots with the same
	// IsTopping test, and the two must keep agreeing on what a topping is.
	int32 CountToppings(const FBFProductAssembly& Assembly)
	{
		return static_cast<int32>(std::count_if(Assembly.Products.begin(), Assembly.Products.end(),
			[](const FBFStructuralProductPrecursor& Product) { return IsTopping(Product.Role); }));
	}

	// The angle is taken in single precision, as the panel direction is compared elsewhere.
	bool IsAlongPanelization(const FVector2D& Start, const FVector2D& End, const FVector2D& Direction)
	{
		FVector2D Delta = End - Start;
		const double LengthSquared = Delta.X * Delta.X + Delta.Y * Delta.Y;
		// An edge without length becomes the zero vector, which gives a cosine of 0 and so 90
		// degrees: it does not count as along. Direction is not normalized here and needs unit
		// length.
		Delta = LengthSquared <= ZeroLengthSquared ? FVector2D(0.0, 0.0) : Delta / std::sqrt(LengthSquared);
		// The absolute value makes both headings of an edge alike. The clamp keeps rounding from
		// pushing the value above 1, where acos would return NaN.
		const float Cosine = std::clamp(static_cast<float>(std::abs(Delta.X * Direction.X + Delta.Y * Direction.Y)), -1.0f, 1.0f);
		const float Degrees = std::acos(Cosine) * 57.2957763671875f;
		// For direction (1, 0), an edge from (0, 0) to (10, 2) lies at about 11 degrees and is
		// along; one to (2, 10) lies at about 79 degrees and is not.
		return Degrees < 45.0f;
	}

	double LengthSquared(const FVector2D& Start, const FVector2D& End)
	{
		const FVector2D Delta = End - Start;
		return Delta.X * Delta.X + Delta.Y * Delta.Y;
	}

	std::vector<FBFDeckEdgeSegment> MakeSegments(const std::vector<FBFDeckRegionSnapshot>& Regions)
	{
		std::vector<FBFDeckEdgeSegment> Segments;
		for (const FBFDeckRegionSnapshot& Region : Regions)
		{
			for (const std::vector<FVector2D>& Loop : Region.EdgeLoops)
			{
				for (std::size_t Index = 0; Index < Loop.size(); ++Index)
				{
					FBFDeckEdgeSegment& Made = Segments.emplace_back();
					Made.SegmentId = FGuid::NewGuid();
					Made.Start = Loop[Index];
					// The last point joins the first, so a loop of four points gives four edges
					// without repeating its first point.
					Made.End = Loop[(Index + 1) % Loop.size()];
					// Points into the caller's region list, which has to stay in place as long as
					// the segments are used.
					Made.Region = &Region;
					Made.bAlongPanelization = IsAlongPanelization(Made.Start, Made.End, Region.PanelizationDirection);
				}
			}
		}
		return Segments;
	}

	// The segments found at both ends of the segment, in the order of the start's query.
	std::vector<const FBFDeckEdgeSegment*> FindCommonSegments(const FBFGeometryLookup2D<const FBFDeckEdgeSegment*>& Lookup, const FBFDeckEdgeSegment& Segment)
	{
		// Both ends of each edge are in the lookup, so a neighbour that runs the other way round
		// is found as well, and the segment itself can be among the results.
		const std::vector<const FBFDeckEdgeSegment*> AtStart = Lookup.Query(Segment.Start);
		const std::vector<const FBFDeckEdgeSegment*> AtEnd = Lookup.Query(Segment.End);
		TSet<FGuid> EndIds;
		for (const FBFDeckEdgeSegment* Found : AtEnd)
		{
			EndIds.Add(Found->SegmentId);
		}
		std::vector<const FBFDeckEdgeSegment*> Common;
		TSet<FGuid> Taken;
		for (const FBFDeckEdgeSegment* Found : AtStart)
		{
			// An edge that touches only the start, such as the previous one in the loop, is
			// missing from EndIds. Taken keeps an edge that the query returns twice from being
			// listed twice.
			if (EndIds.Contains(Found->SegmentId) && !Taken.Contains(Found->SegmentId))
			{
				Taken.Add(Found->SegmentId);
				Common.push_back(Found);
			}
		}
		return Common;
	}

	// The slot of the assembly's product at Index among its toppings, or -1 when it is no topping.
	// The panelizer gives panels a precursor index of their own, so the product is found by its place.
	int32 ToppingSlot(const FBFProductAssembly& Assembly, int32 Index)
	{
		if (Index < 0 || static_cast<std::size_t>(Index) >= Assembly.Products.size() || !IsTopping(Assembly.Products[static_cast<std::size_t>(Index)].Role))
		{
			return -1;
		}
		// Counts the toppings before the product. With a structural topping, a connector and a
		// non-structural topping in this order, index 2 gives slot 1, while index 1 has already
		// returned -1.
		return static_cast<int32>(std::count_if(Assembly.Products.begin(), Assembly.Products.begin() + Index,
			[](const FBFStructuralProductPrecursor& Product) { return IsTopping(Product.Role); }));
	}
}

// An empty panelizer is replaced by RunDeckPanelizer, so Panelizer can be called without a check.
FBFDeckPanelProductsStage::FBFDeckPanelProductsStage(FBFStructuralProductsPipelineData* InData, FPanelizer InPanelizer)
	: Data(InData)
	, Panelizer(InPanelizer ? std::move(InPanelizer) : FPanelizer(&FBFDeckPanelProductsStage::RunDeckPanelizer))
{
}

bool FBFDeckPanelProductsStage::Execute(UBFBaseDataObject*)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	// Groups never share a level, so the tasks write disjoint blocks; under
	// bf.Debug.RunParallelForInSequence the groups run in order on this thread.
	ParallelFor("ParallelFor Task", static_cast<int32>(Working.KeyPlanLevelGroups.size()), 1,
		[this, &Working](int32 GroupIndex)
		{
			const std::vector<int32>& Group = Working.KeyPlanLevelGroups[static_cast<std::size_t>(GroupIndex)];
			// Both steps below take the group's front level, which an empty group does not have.
			if (Group.empty())
			{
				return;
			}
			PanelizeDeckRegions(Group);
			PlaceDeckSplineConnectors(Group);
		});
	return true;
}

void FBFDeckPanelProductsStage::PanelizeDeckRegions(const std::vector<int32>& Group)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	// Each level's lists are sized from its own regions before the panelizer starts, because the
	// callbacks name a panel's place by slot number on every level of the group.
	for (const int32 Level : Group)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(Level)];
		for (const FBFDeckRegionSnapshot& Region : Working.DeckRegionsByLevel[static_cast<std::size_t>(Level)])
		{
			std::vector<std::vector<FBFProductInstance*>>& Slots = Block.DeckPanelInstancesByRegion.FindOrAdd(Region.DeckRegionId);
			// Clearing first empties the slots as well; resize alone would keep instances already
			// listed in them.
			Slots.clear();
			Slots.resize(static_cast<std::size_t>(CountToppings(Region.Assembly)));
			Block.DeckLinearInstancesByRegion.FindOrAdd(Region.DeckRegionId);
		}
	}
	const int32 Primary = Group.front();
	// The callbacks refer to Group and the working data without copying them, so they must not be
	// used after the caller's group is gone. Here they are local and serve the panelizer call
	// below.
	const FBFDeckPanelCallbacks Callbacks = BindCallbacks(Group);
	Panelizer(FBFDeckPanelizerRun{Working.FrameLevelData[static_cast<std::size_t>(Primary)],
		Working.DeckRegionsByLevel[static_cast<std::size_t>(Primary)], *Data, Callbacks});
}

FBFDeckPanelCallbacks FBFDeckPanelProductsStage::BindCallbacks(const std::vector<int32>& Group)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	FBFKeyPlanDataBlock& Primary = Working.FrameLevelData[static_cast<std::size_t>(Group.front())];
	FBFDeckPanelCallbacks Callbacks;
	Callbacks.OnPanel = [this, &Group, &Working](const FBFStructuralProductPrecursor& Topping, const FBFProductAssembly& Assembly,
							const FBFDeckPanelCallbacks::FInstances& Supports, const FVector2D* Direction,
							const FBFDeckPanelCallbacks::FRings& Rings, const FGuid& RegionId, int32 Slot)
	{
		// The first ring doubles as the nominal outline below, so without rings there is nothing
		// to place.
		if (Rings.empty())
		{
			return;
		}
		for (const int32 Level : Group)
		{
			FBFDeckProductInstanceCalculator::CreatePanelInstance(*this, Level, Working.FrameLevelData[static_cast<std::size_t>(Level)],
				Rings.front(), Rings, Supports, Assembly, /*bValid=*/true, Topping, RegionId, Slot, Direction);
		}
	};
	// Unlike OnPanel, this one receives the nominal and the actual outline separately and is told
	// whether the panel is valid.
	Callbacks.OnPanelWithOutline = [this, &Group, &Working](const std::vector<FVector2D>& Nominal, const std::vector<FVector2D>& Actual, bool bValid,
									   const FBFStructuralProductPrecursor& Topping, const FBFProductAssembly& Assembly,
									   const FBFDeckPanelCallbacks::FInstances& Supports, const FVector2D* Direction, const FGuid& RegionId,
									   int32 Slot)
	{
		for (const int32 Level : Group)
		{
			FBFDeckProductInstanceCalculator::CreatePanelInstance(*this, Level, Working.FrameLevelData[static_cast<std::size_t>(Level)],
				Nominal, {Actual}, Supports, Assembly, bValid, Topping, RegionId, Slot, Direction);
		}
	};
	Callbacks.OnLinearProduct = [this, &Group, &Working](const FVector2D& Start, const FVector2D& End, const FBFStructuralProductPrecursor& Precursor,
									const FBFDeckRegionSnapshot& Region)
	{
		for (const int32 Level : Group)
		{
			CreateLinearProductInstance(Level, Working.FrameLevelData[static_cast<std::size_t>(Level)], Start, End, Precursor, Region);
		}
	};
	Callbacks.GetPolylineNodeIds = [&Primary](int32 Polyline)
	{
		const std::vector<FGuid>* Nodes = Primary.AssembliesByOwner.StartNodesByBay.Find(Polyline);
		return Nodes != nullptr ? *Nodes : std::vector<FGuid>{};
	};
	// Walks the same node list as GetPolylineNodeIds, so ids and positions match index by index. A
	// polyline without an entry gives an empty list in both.
	Callbacks.GetPolylineNodePositions = [&Primary](int32 Polyline)
	{
		std::vector<FVector2D> Positions;
		if (const std::vector<FGuid>* Nodes = Primary.AssembliesByOwner.StartNodesByBay.Find(Polyline))
		{
			for (const FGuid& Node : *Nodes)
			{
				Positions.push_back(Primary.InputSet.Graph.GetPoint(Node));
			}
		}
		return Positions;
	};
	return Callbacks;
}

void FBFDeckPanelProductsStage::RunDeckPanelizer(const FBFDeckPanelizerRun& Run)
{
	std::vector<FBFPanelizerRegionRecord> Records;
	for (const FBFDeckRegionSnapshot& Region : Run.Regions)
	{
		Records.push_back(FBFPanelizerRegionRecord{Region.DeckRegionId, Region.EdgeLoops, Region.PanelizationDirection, Region.Assembly});
	}
	auto FindRegion = [&Run](const FGuid& RegionId) -> const FBFDeckRegionSnapshot*
	{
		for (const FBFDeckRegionSnapshot& Region : Run.Regions)
		{
			if (Region.DeckRegionId == RegionId)
			{
				return &Region;
			}
		}
		return nullptr;
	};
	const FBFDeckPanelCallbacks& Callbacks = Run.Callbacks;
	FBFDeckPanelizerInput Input{Records, Run.Data.GetWorkingData()->ProductPool, {}, {}, {}, {}};
	// The supports come from the first level's pool alone; the callbacks pass the same ones on for
	// every level of the group.
	Input.Supports.Build(Run.PrimaryBlock.ProductInstances);
	Input.OnPanel = [&Callbacks](const std::vector<FVector2D>& Outline, const std::vector<FVector2D>& Inset, bool bSupported,
						const FBFStructuralProductPrecursor& Topping, const FBFProductAssembly& Assembly, const FBFDeckPanelizerInput::FInstances& Supports,
						const FVector2D& Direction, const FGuid& RegionId, int32 PrecursorIndex)
	{
		Callbacks.OnPanelWithOutline(Outline, Inset, bSupported, Topping, Assembly, Supports, &Direction, RegionId, ToppingSlot(Assembly, PrecursorIndex));
	};
	Input.OnConnector = [&Callbacks, &FindRegion](const FVector2D& Start, const FVector2D& End, const FBFStructuralProductPrecursor& Precursor, const FGuid& RegionId)
	{
		// A connector whose region id is not among the run's regions is dropped, since the linear
		// product is listed under its region.
		if (const FBFDeckRegionSnapshot* Region = FindRegion(RegionId))
		{
			Callbacks.OnLinearProduct(Start, End, Precursor, *Region);
		}
	};
	// An unpanelized topping is one panel with the region's loops; the spline connector precursors
	// are placed by the shared-edge search, not here.
	Input.OnOtherProduct = [&Callbacks](const FBFStructuralProductPrecursor& Precursor, const FBFProductAssembly& Assembly,
							   const FBFDeckPanelizerInput::FInstances& Supports, const FVector2D& Direction, const FBFDeckPanelizerInput::FLoops& Loops,
							   const FBFPanelizerRegionRecord& Record, int32 PrecursorIndex)
	{
		if (IsTopping(Precursor.Role))
		{
			Callbacks.OnPanel(Precursor, Assembly, Supports, &Direction, Loops, Record.RegionId, ToppingSlot(Assembly, PrecursorIndex));
		}
	};
	FBFDeckPanelizer(Input).Panelize();
}

std::optional<FBFStructuralProductPrecursor> FBFDeckPanelProductsStage::FindDeckRegionPrecursor(const FBFDeckRegionSnapshot& Region, EBFStructuralRole Role)
{
	for (const FBFStructuralProductPrecursor& Product : Region.Assembly.Products)
	{
		if (Product.Role == Role)
		{
			// The copy gets the region as its owner, so instances made from it belong to the deck
			// region while the assembly stays unchanged. Only the first product of the role is
			// returned.
			FBFStructuralProductPrecursor Found = Product;
			Found.OwnerId = Region.DeckRegionId;
			return Found;
		}
	}
	return std::nullopt;
}

void FBFDeckPanelProductsStage::PlaceDeckSplineConnectors(const std::vector<int32>& Group)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const std::vector<FBFDeckEdgeSegment> Segments = MakeSegments(Working.DeckRegionsByLevel[static_cast<std::size_t>(Group.front())]);
	const auto Lookup = FBFGeometryLookup2D<const FBFDeckEdgeSegment*>::Create(EBFGeometryLookup2DFeatures::Required);
	Lookup->Reserve(static_cast<int32>(2 * Segments.size()));
	// The lookup holds addresses of the elements of Segments, so the vector must not be resized
	// while the lookup is in use.
	for (const FBFDeckEdgeSegment& Segment : Segments)
	{
		Lookup->Add(Segment.Start, &Segment);
		Lookup->Add(Segment.End, &Segment);
	}
	TSet<FGuid> Visited;
	Visited.Reserve(static_cast<int32>(Segments.size()));
	for (const FBFDeckEdgeSegment& Segment : Segments)
	{
		// An edge without length must not be searched: both its ends are one point, so each edge
		// touching that point would pass as shared.
		if (Visited.Contains(Segment.SegmentId) || LengthSquared(Segment.Start, Segment.End) <= ZeroLengthSquared)
		{
			continue;
		}
		Visited.Add(Segment.SegmentId);
		const std::vector<const FBFDeckEdgeSegment*> Common = FindCommonSegments(*Lookup, Segment);
		// Marks the partners too, so a shared edge is decided once. If an edge of region A finds
		// one of region B, the latter is skipped when its turn comes, whether or not a connector
		// was placed.
		for (const FBFDeckEdgeSegment* Found : Common)
		{
			Visited.Add(Found->SegmentId);
		}
		DecideSharedEdge(Segment, Common, Group);
	}
}

// Only the first two regions found take part. Both toppings and both connector precursors come
// from the two regions compared, the first one's region also owning the connector; a shared edge
// without any connector precursor places nothing and the search goes on.
void FBFDeckPanelProductsStage::DecideSharedEdge(
	const FBFDeckEdgeSegment& Segment, const std::vector<const FBFDeckEdgeSegment*>& Common, const std::vector<int32>& Group)
{
	const FBFDeckEdgeSegment* First = Common.empty() ? nullptr : Common.front();
	const FBFDeckEdgeSegment* Second = nullptr;
	for (const FBFDeckEdgeSegment* Found : Common)
	{
		if (Found->Region->DeckRegionId != First->Region->DeckRegionId)
		{
			Second = Found;
			break;
		}
	}
	if (Second == nullptr)
	{
		return;
	}
	const FBFDeckRegionSnapshot& FirstRegion = *First->Region;
	const FBFDeckRegionSnapshot& SecondRegion = *Second->Region;
	if (FirstRegion.Assembly.Products.empty() || SecondRegion.Assembly.Products.empty())
	{
		return;
	}
	const std::optional<FBFStructuralProductPrecursor> T1 = FindDeckRegionPrecursor(FirstRegion, EBFStructuralRole::StructuralTopping);
	const std::optional<FBFStructuralProductPrecursor> T2 = FindDeckRegionPrecursor(SecondRegion, EBFStructuralRole::StructuralTopping);
	// Only regions with the same structural topping product are joined; non-structural toppings
	// are not consulted.
	if (!T1.has_value() || !T2.has_value() || T1->ProductId != T2->ProductId)
	{
		return;
	}
	// One region is enough: an edge along X between a region panelized along X and one panelized
	// along Y takes the major axis role.
	const bool bAlong = First->bAlongPanelization || Second->bAlongPanelization;
	const EBFStructuralRole Role = bAlong ? EBFStructuralRole::PanelSplineMajorAxisConnector : EBFStructuralRole::PanelSplineMinorAxisConnector;
	const std::optional<FBFStructuralProductPrecursor> C1 = FindDeckRegionPrecursor(FirstRegion, Role);
	const std::optional<FBFStructuralProductPrecursor> C2 = FindDeckRegionPrecursor(SecondRegion, Role);
	if (C1.has_value() && C2.has_value() && C1->ProductId == C2->ProductId)
	{
		PlaceConnectorAlongEdge(Segment, Group, FirstRegion, *C1);
	}
}

void FBFDeckPanelProductsStage::PlaceConnectorAlongEdge(
	const FBFDeckEdgeSegment& Segment, const std::vector<int32>& Group, const FBFDeckRegionSnapshot& Region, const FBFStructuralProductPrecursor& Precursor)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const FBFKeyPlanDataBlock& Primary = Working.FrameLevelData[static_cast<std::size_t>(Group.front())];
	const std::vector<FVector2D> Line = {Segment.Start, Segment.End};
	std::vector<std::vector<FVector2D>> Covering;
	for (const std::shared_ptr<FBFWallSegmentNode>& Candidate : Primary.ElementIndex.QueryWallSegmentNodes(FBox2D(Line.data(), 2)))
	{
		// Only the wall's first two points are compared with the edge, so a node with fewer is
		// ruled out before they are read.
		if (Candidate->Points.size() < 2
			|| !BFUtils2D::AreBothPointsNearLine(Segment.Start, Segment.End, Candidate->Points[0], Candidate->Points[1], NearWallDistance))
		{
			continue;
		}
		const FBFProductInstance* Wall = FilterElementsByRoleSet(*Candidate);
		const FBFProductInstance* Stored = Wall != nullptr ? Primary.ProductInstances.Get(Wall->InstanceId) : nullptr;
		if (Stored != nullptr && Stored->FramingType == EBFFramingType::Continuous)
		{
			Covering.push_back(Candidate->Points);
		}
	}
	// Without a covering wall the whole edge is one piece. Otherwise the pieces come from
	// projecting the walls onto the edge, and an empty result places nothing.
	const std::vector<std::vector<FVector2D>> Pieces = Covering.empty() ? std::vector<std::vector<FVector2D>>{Line}
																		: BFUtils2D::ProjectPolygonsOntoLineA(Line, Covering);
	// The walls were looked up on the first level only, so every level of the group gets the same
	// pieces.
	for (const int32 Level : Group)
	{
		for (const std::vector<FVector2D>& Piece : Pieces)
		{
			CreateLinearProductInstance(Level, Working.FrameLevelData[static_cast<std::size_t>(Level)], Piece[0], Piece[1], Precursor, Region);
		}
	}
}

void FBFDeckPanelProductsStage::CreateLinearProductInstance(int32 LevelIndex, FBFKeyPlanDataBlock& Block, const FVector2D& Start, const FVector2D& End,
	const FBFStructuralProductPrecursor& Precursor, const FBFDeckRegionSnapshot& Region)
{
	// Applies to panelizer connectors and to edge pieces alike; such a short line has no usable
	// direction for the forward vector.
	if (LengthSquared(Start, End) <= ZeroLengthSquared)
	{
		return;
	}
	FBFProductInstance Instance;
	const std::vector<FVector> Positions = {FVector(Start.X, Start.Y, 0.0), FVector(End.X, End.Y, 0.0)};
	Instance.SetLogicalPositions(Positions);
	Instance.PhysicalPositions = Positions;
	Instance.Dimensionality.Value = 1;
	Instance.UpVector = FVector(0.0, 0.0, 1.0);
	const FVector Forward(End.X - Start.X, End.Y - Start.Y, 0.0);
	const double ForwardSquared = Forward.SizeSquared();
	// From (0, 0) to (3, 4) the squared length is 25, so the vector is divided by 5 and becomes
	// (0.6, 0.8, 0).
	Instance.ForwardVector = ForwardSquared == 1.0 ? Forward : ForwardSquared >= ZeroLengthSquared ? Forward / std::sqrt(ForwardSquared) : FVector(0.0, 0.0, 0.0);
	Instance.ProductId = Precursor.ProductId;
	Instance.Role = Precursor.Role;
	Instance.OwnerId = Precursor.OwnerId;
	Instance.PrecursorIndex = Precursor.PrecursorIndex;
	FBFProductInstance* Stored = StoreLevelInstance(*Data, Instance, LevelIndex, Precursor.DefaultVariant, /*bIndexed=*/false);
	// The list keeps the pointer that StoreLevelInstance returned, since the local Instance ends
	// with this call.
	Block.DeckLinearInstancesByRegion.FindOrAdd(Region.DeckRegionId).push_back(Stored);
}

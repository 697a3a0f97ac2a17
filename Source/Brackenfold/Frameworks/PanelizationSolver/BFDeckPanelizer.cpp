/*
 * Works in three stages: it sorts the products of the region records and sets up a region for the
 * panels, lays the regions in parallel, then passes the results to the sinks. The first stage
 * already calls OnOtherProduct, so those calls come before any OnPanel or OnConnector. Regions is
 * the state the stages share: it is filled before the parallel loop, each task works on the entry
 * at its own index, and the hand-out only reads it. Within a region the panels go out first, then
 * the segments of the cut lines, then those of the lane seams.
 */
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFDeckPanelizer.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <limits>

namespace
{
bool IsJointConnector(EBFStructuralRole Role)
{
	switch (Role)
	{
	case EBFStructuralRole::BeamToColumnConnector:
	case EBFStructuralRole::BeamToColumnMidspanConnector:
	case EBFStructuralRole::BeamToBeamConnector:
	case EBFStructuralRole::BeamToWallConnector:
	case EBFStructuralRole::ColumnToColumnConnector:
	case EBFStructuralRole::ColumnToBeamConnector:
	case EBFStructuralRole::ColumnToFoundationConnector:
	case EBFStructuralRole::ColumnToFloorConnector:
	case EBFStructuralRole::WallToFloorConnector:
	case EBFStructuralRole::WallToFoundationConnector:
	case EBFStructuralRole::WallToWallConnector:
	case EBFStructuralRole::FloorToPlatformWallConnector:
	case EBFStructuralRole::FloorToContinuousWallConnector:
		return true;
	default:
		return false;
	}
}

// Every instance of the index's stations whose segment meets the region's outline (tolerance 1,
// as a panel collects its supports), each once, in station order: a topping rests on what lies
// under its region, not on every support of its level.
std::vector<const FBFProductInstance*> StationInstances(const FBFPanelizationSupportIndex& Supports, const std::vector<FVector2D>& Outline)
{
	std::vector<const FBFProductInstance*> Instances;
	const FBFPolygonView Region(Outline);
	for (const auto* Stations : {&Supports.LineStations, &Supports.FurtherStations})
	{
		for (const auto& Station : *Stations)
		{
			if (Station->Points.size() < 2 || !BFUtils2D::SegmentTouchesLoop(Station->Points[0], Station->Points[1], Region, 1.0f))
			{
				continue;
			}
			for (const FBFProductInstance* Instance : Station->Instances)
			{
				if (std::find(Instances.begin(), Instances.end(), Instance) == Instances.end())
				{
					Instances.push_back(Instance);
				}
			}
		}
	}
	return Instances;
}

// Reports an index past 32 bits and keeps its low 32 bits, as the identities built from it do.
int32 PanelPrecursorIndex(int32 RegionPrecursorIndex, int32 PanelId)
{
	// The stride is 2^24, so precursor 2 with panel 5 gives 33554437. Widening to 64 bits first
	// keeps the product from overflowing before the range check: precursor 128 with panel 0 gives
	// 2147483648, one past the int32 maximum.
	const int64 Index = static_cast<int64>(RegionPrecursorIndex) * FBFDeckPanelizer::PrecursorIndexStride + PanelId;
	if (Index > std::numeric_limits<int32>::max() || Index < std::numeric_limits<int32>::min())
	{
		BF_REPORT_FAILED_ASSERTION("The panel precursor index %lld does not fit 32 bits", static_cast<long long>(Index));
	}
	return static_cast<int32>(static_cast<uint32>(static_cast<uint64>(Index)));
}
}

void FBFDeckPanelizer::Panelize()
{
	BuildLanes();
	ParallelFor("ParallelFor Task", static_cast<int32>(Regions.size()), 1, [this](int32 Index) { Regions[static_cast<std::size_t>(Index)]->PanelizeLaneTask(); });
	for (const std::shared_ptr<FBFPanelizationRegion>& Region : Regions)
	{
		HandOut(*Region);
	}
}

void FBFDeckPanelizer::BuildLanes()
{
	Regions.clear();
	for (const FBFPanelizerRegionRecord& Record : Input.Regions)
	{
		auto Region = std::make_shared<FBFPanelizationRegion>();
		const std::vector<FBFStructuralProductPrecursor>& Products = Record.Assembly.Products;
		for (std::size_t Index = 0; Index < Products.size(); ++Index)
		{
			const FBFStructuralProductPrecursor& Precursor = Products[Index];
			const bool bSplineRole = Precursor.Role == EBFStructuralRole::PanelSplineMajorAxisConnector || Precursor.Role == EBFStructuralRole::PanelSplineMinorAxisConnector;
			// Spline connectors are set aside because HandOut needs the finished cut and seam
			// lines to place them. A later precursor of the same role replaces an earlier one. One
			// without a valid product id is not taken as a connector and goes on to the pool
			// lookup below.
			if (bSplineRole && Precursor.ProductId.IsValid())
			{
				FBFStructuralProductPrecursor Connector = Precursor;
				Connector.OwnerId = Record.RegionId;
				(Precursor.Role == EBFStructuralRole::PanelSplineMajorAxisConnector ? Region->MajorConnector : Region->MinorConnector) = Connector;
				continue;
			}
			// Joint connectors are dropped before the pool lookup, so they reach no sink and a
			// missing product is not reported for them.
			if (IsJointConnector(Precursor.Role))
			{
				continue;
			}
			FBFStructuralProductPrecursor Copy = Precursor;
			Copy.OwnerId = Record.RegionId;
			// The index is the position in the assembly's full product list, so skipped entries do
			// not renumber the ones after them.
			Copy.PrecursorIndex = static_cast<int32>(Index);
			const FBFProduct* Product = Input.ProductPool.Products.Find(Precursor.ProductId);
			if (Product == nullptr)
			{
				BF_REPORT_FAILED_ASSERTION("A deck precursor's product %s is not in the product pool; the precursor is skipped", Precursor.ProductId.ToString().c_str());
				continue;
			}
			// The last panelized product of the assembly becomes the region's panel; an earlier
			// one is replaced without reaching OnOtherProduct.
			if (Product->bIsPanelized)
			{
				Region->PanelPrecursor = Copy;
				Region->PanelPrecursorIndex = static_cast<int32>(Index);
			}
			else if (Input.OnOtherProduct)
			{
				const std::vector<const FBFProductInstance*> Supports =
					Precursor.Role == EBFStructuralRole::StructuralTopping && !Record.Loops.empty()
					? StationInstances(Input.Supports, Record.Loops.front())
					: std::vector<const FBFProductInstance*>{};
				Input.OnOtherProduct(Copy, Record.Assembly, Supports, Record.PanelizationDirection, Record.Loops, Record, static_cast<int32>(Index));
			}
		}
		if (!Region->PanelPrecursor.has_value())
		{
			continue;
		}
		Region->Variant = Input.ProductPool.Variants.Find(Region->PanelPrecursor->DefaultVariant);
		if (Region->Variant == nullptr)
		{
			BF_REPORT_FAILED_ASSERTION("A deck panel precursor's variant %s is not in the product pool; the region is not panelized",
				Region->PanelPrecursor->DefaultVariant.ToString().c_str());
			continue;
		}
		Region->Loops = Record.Loops;
		Region->RegionId = Record.RegionId;
		Region->PanelizationDirection = Record.PanelizationDirection;
		Region->Assembly = Record.Assembly;
		// The two builds below depend on this region's direction, blank width and first loop, so
		// they have to work on the region's own copy and not on the input's index.
		Region->Supports = Input.Supports;
		if (!Region->Loops.empty())
		{
			Region->Supports.BuildLineStationTree(Record.PanelizationDirection);
			Region->Supports.BuildColumnLines(static_cast<float>(Region->Variant->PanelProperties.PanelBlankSize.X), Record.PanelizationDirection, Region->Loops.front());
		}
		Regions.push_back(std::move(Region));
	}
}

void FBFDeckPanelizer::HandOut(const FBFPanelizationRegion& Region) const
{
	// BuildLanes adds only regions that have both values, so this guards the dereferences below.
	if (!Region.PanelPrecursor.has_value() || !Region.Assembly.has_value())
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	if (Input.OnPanel)
	{
		for (const FBFPanelizationPanel& Panel : Region.GetPanels())
		{
			FBFStructuralProductPrecursor Precursor = *Region.PanelPrecursor;
			// The panel's own number replaces the list position set in BuildLanes; that position
			// still goes to the sink as the last argument.
			Precursor.PrecursorIndex = PanelPrecursorIndex(Region.PanelPrecursorIndex, Panel.Id);
			Input.OnPanel(Panel.Outline, Panel.InsetOutline, Panel.bSupported, Precursor, *Region.Assembly, Panel.SupportingInstances, Region.PanelizationDirection,
				Region.RegionId, Region.PanelPrecursorIndex);
		}
	}
	const auto Emit = [&](const std::optional<FBFStructuralProductPrecursor>& Connector, const std::vector<std::vector<FVector2D>>& Lines) {
		if (!Connector.has_value() || !Input.OnConnector)
		{
			return;
		}
		FBFStructuralProductPrecursor Numbered = *Connector;
		// The numbers start at 1 for each connector and run on across its lines: a line of three
		// points and one of two give segments 1, 2 and 3. The minor and major connectors thus
		// share numbers and differ by role.
		int32 Count = 0;
		for (const std::vector<FVector2D>& Line : Lines)
		{
			// Adding to Index instead of subtracting from the unsigned size keeps an empty line
			// from wrapping round to a huge count.
			for (std::size_t Index = 0; Index + 1 < Line.size(); ++Index)
			{
				Numbered.PrecursorIndex = ++Count;
				Input.OnConnector(Line[Index], Line[Index + 1], Numbered, Region.RegionId);
			}
		}
	};
	Emit(Region.MinorConnector, Region.GetCutLines());
	Emit(Region.MajorConnector, Region.GetLaneSeamLines());
}

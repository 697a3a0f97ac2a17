// The bounds of what is in focus, which the camera frames: the facades of the focused buildings,
// and with a design option at the tip also the perimeters of its sites.
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"

#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialCacheHook.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"

namespace
{
	// The polyline of a facade element, or null (reported when the element names nothing usable).
	const UBFPolyLineData* ResolveFacadePolyline(const UBFProjectData* Project, const FGuid& ObjectId)
	{
		const UBFBaseDataObject* Object = Project->FindObjectByGuid(ObjectId);
		if (Object == nullptr)
		{
			BF_REPORT_FAILED_ASSERTION("Node parent is not valid!");
			return nullptr;
		}
		const UObject* Outer = Object->GetOuter();
		if (Outer == nullptr || Outer->HasAnyFlags(RF_BeginDestroyed))
		{
			BF_REPORT_FAILED_ASSERTION("Node grandparent is not valid!");
			return nullptr;
		}
		const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object);
		const UBFPolylineRole* Role = Polyline != nullptr ? Polyline->GetRoleComponent() : nullptr;
		return Role != nullptr && Role->GetRoleType() == EBFPolylineRoleType::Facade ? Polyline : nullptr;
	}

	// Appends a run of one polyline's points: a node met twice in a row counts once, and a run that
	// ends where it began drops its last point.
	void AppendRun(std::vector<FVector2D>& Out, const std::vector<const UBFNodeData*>& Run)
	{
		std::vector<const UBFNodeData*> Nodes;
		for (const UBFNodeData* Node : Run)
		{
			if (Nodes.empty() || Nodes.back() != Node)
			{
				Nodes.push_back(Node);
			}
		}
		if (Nodes.size() > 1 && Nodes.back() == Nodes.front())
		{
			Nodes.pop_back();
		}
		for (const UBFNodeData* Node : Nodes)
		{
			Out.push_back(Node->GetNodeCoords());
		}
	}

	// The node points of the facade polylines in the spatial cache, in the cache's order.
	std::vector<FVector2D> GatherFacadePoints(const UBFProjectData* Project, IBFHasSpatialCacheHook* Hook)
	{
		std::vector<FVector2D> Points;
		const std::shared_ptr<FBFSpatialCache> Cache = Hook != nullptr ? Hook->GetSpatialCache() : nullptr;
		if (!Cache || !Cache->Graph)
		{
			return Points;
		}
		FGuid RunOwner;
		std::vector<const UBFNodeData*> Run;
		for (const FBFSpatialCacheElement& Element : FBFSpatialCache::GatherElements(*Cache->Graph, /*bRaiseTopOfLevel=*/false))
		{
			if (ResolveFacadePolyline(Project, Element.ObjectId) == nullptr)
			{
				continue;
			}
			if (Element.ObjectId != RunOwner)
			{
				AppendRun(Points, Run);
				Run.clear();
				RunOwner = Element.ObjectId;
			}
			for (const FGuid& NodeId : {Element.StartNodeId, Element.EndNodeId})
			{
				if (const UBFNodeData* Node = Project->FindObjectByGuid<UBFNodeData>(NodeId))
				{
					Run.push_back(Node);
				}
			}
		}
		AppendRun(Points, Run);
		return Points;
	}

	// The points through the placement's transform, at the height of its translation.
	void AppendPlaced(std::vector<FVector>& Out, const std::vector<FVector2D>& Points, const IBFPlaceableData& Placeable)
	{
		const double Z = Placeable.GetTransform().Translation.Z;
		for (const FVector2D& Point : Points)
		{
			const FVector2D OnCanvas = Placeable.TransformPointToCanvas(Point);
			Out.emplace_back(OnCanvas.X, OnCanvas.Y, Z);
		}
	}

	// The hook whose cache holds what the focusable shows: a building placement's building's, else
	// the object's own.
	IBFHasSpatialCacheHook* SpatialCacheOf(UBFBaseDataObject* Object)
	{
		if (const UBFBuildingPlacementData* Placement = Cast<UBFBuildingPlacementData>(Object))
		{
			return Cast<IBFHasSpatialCacheHook>(Placement->BuildingDesign.Get());
		}
		return Cast<IBFHasSpatialCacheHook>(Object);
	}
}

bool FBFFocusChain::GetFocusedBounds(const UBFProjectData* Project, FBox& InOutBox) const
{
	if (Project == nullptr)
	{
		return false;
	}
	std::vector<FVector> Points;
	const UBFTopLevelDesignOptionData* Option = Cast<UBFTopLevelDesignOptionData>(GetTipObject(Project));
	if (Option != nullptr && Option->Canvas != nullptr)
	{
		for (UBFBuildingPlacementData* Placement : Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
		{
			AppendPlaced(Points, GatherFacadePoints(Project, SpatialCacheOf(Placement)), *Placement);
		}
		for (const UBFSitePlacementData* SitePlacement : Option->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>())
		{
			const UBFSiteData* Site = SitePlacement->SiteData.Get();
			const UBFPolyLineData* Perimeter = Site != nullptr ? Site->PerimeterData.Get() : nullptr;
			std::vector<FVector2D> Perimeter2D;
			if (Perimeter != nullptr)
			{
				for (const UBFNodeData* Node : Perimeter->GetNodes())
				{
					Perimeter2D.push_back(Node->GetNodeCoords());
				}
			}
			AppendPlaced(Points, Perimeter2D, *SitePlacement);
		}
	}
	else
	{
		for (UBFBaseDataObject* Focusable : GetFocusables(Project))
		{
			const IBFPlaceableData* Placeable = Cast<IBFPlaceableData>(Focusable);
			if (Placeable != nullptr && Cast<IBFHasSpatialData>(Focusable) != nullptr)
			{
				AppendPlaced(Points, GatherFacadePoints(Project, SpatialCacheOf(Focusable)), *Placeable);
			}
		}
	}
	for (const FVector& Point : Points)
	{
		InOutBox += Point;
	}
	const FVector Extent = InOutBox.IsValid ? (InOutBox.Max - InOutBox.Min) * 0.5 : FVector();
	return Extent.X > 0.0 || Extent.Y > 0.0;
}

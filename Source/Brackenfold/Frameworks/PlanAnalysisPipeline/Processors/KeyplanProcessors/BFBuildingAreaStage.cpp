/*
 * Measures a building from the outlines of the key plans its levels use. Each outline is read once
 * and then serves two unions: one per key plan with the plans directly above it, which gives the
 * deck boundary, and one over all plans, which gives the footprint area. The boundaries are
 * written back to polylines of the key plans, the area to the building's calculated data.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildingAreaStage.h"

#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <string_view>

namespace
{
	// The outline of a key plan: one ring per inter-floor boundary polyline, each of its segments'
	// node positions in order, cleaned and wound as an outline. Joining the points of several
	// polylines into one ring would make it cross itself.
	std::vector<FBFPolygon2D> GetOutline(UBFKeyPlanData* KeyPlan)
	{
		const uint64 Mask = static_cast<uint64>(EBFPolylineAttributes::InterfloorBoundaryPipelineInput);
		std::vector<const UBFPolyLineData*> Polylines;
		std::vector<std::vector<FVector2D>> Rings;
		for (const BFSpatialGraph::FSegmentRecord& Segment : BFSpatialGraph::GatherSegments(KeyPlan, -1, Mask))
		{
			// Segments are sorted into rings by their polyline, so those of one polyline need not
			// arrive next to each other.
			std::size_t Index = 0;
			while (Index < Polylines.size() && Polylines[Index] != Segment.Polyline)
			{
				++Index;
			}
			if (Index == Polylines.size())
			{
				Polylines.push_back(Segment.Polyline);
				Rings.emplace_back();
			}
			// Both ends are added, so shared nodes appear twice: segments A-B, B-C and C-A give A,
			// B, B, C, C, A. The polygon made below cleans this up.
			Rings[Index].push_back(Segment.First->GetNodeCoords());
			Rings[Index].push_back(Segment.Second->GetNodeCoords());
		}
		std::vector<FBFPolygon2D> Outline;
		for (const std::vector<FVector2D>& Ring : Rings)
		{
			FBFPolygon2D Polygon(std::vector<std::vector<FVector2D>>{Ring});
			// Tested after the cleaning, so a ring that shrinks below three points is dropped.
			if (Polygon.Points.size() >= 3)
			{
				Outline.push_back(std::move(Polygon));
			}
		}
		return Outline;
	}

	// The building's calculated figures, made on first use under the id its document object has.
	UBFCalculatedBuildingData* GetOrCreateCalculatedData(UBFBuildingData& Building)
	{
		if (Building.CalculatedData == nullptr)
		{
			UBFCalculatedBuildingData* Data = NewObject<UBFCalculatedBuildingData>(&Building);
			Data->SetObjectId(FBFGuidUtils::HashString(Building.GetObjectId(), std::string_view("buildingCalculatedData")));
			// Without a project the object is still created and kept, only not registered.
			if (UBFProjectData* Project = Building.GetProjectData(/*bThroughDataOwner=*/false))
			{
				Project->RegisterCreatedObject(Data);
			}
			Building.CalculatedData = Data;
		}
		return Building.CalculatedData;
	}

	void Append(std::vector<FBFPolygon2D>& To, const std::vector<FBFPolygon2D>& Polygons)
	{
		To.insert(To.end(), Polygons.begin(), Polygons.end());
	}

	void DeleteNode(UBFNodeData* Node)
	{
		if (Node != nullptr)
		{
			Node->MarkForDeletion();
		}
	}
}

bool FBFBuildingAreaStage::Execute(UBFBaseDataObject* Owner)
{
	auto* Building = Cast<UBFBuildingData>(Owner);
	if (Building == nullptr)
	{
		// An owner that is not a building leaves nothing to measure, and the run is not aborted.
		return true;
	}
	// A building stashed since the run was queued is measured when it comes back.
	if (Building->IsStashed())
	{
		bAborted = true;
		return true;
	}

	TSet<UBFKeyPlanData*> KeyPlansInUse;
	// Levels can share a key plan, so a plan can have several above it. Levels on plans A, B, B, C
	// give A the set {B}, B the set {B, C} and C an empty one. That B lists itself does no harm,
	// as a union with its own outline changes nothing.
	TMap<UBFKeyPlanData*, TSet<UBFKeyPlanData*>> PlansAbove;
	const std::vector<TObjectPtr<UBFLevelData>> Levels = Building->GetLevels();
	for (std::size_t Index = 0; Index < Levels.size(); ++Index)
	{
		UBFKeyPlanData* KeyPlan = Levels[Index] != nullptr ? Levels[Index]->KeyPlan.Get() : nullptr;
		if (KeyPlan == nullptr)
		{
			continue;
		}
		KeyPlansInUse.Add(KeyPlan);
		// Added for the top level too; its empty set means that the boundary follows the plan's
		// own outline alone.
		TSet<UBFKeyPlanData*>& Above = PlansAbove.FindOrAdd(KeyPlan);
		if (Index + 1 < Levels.size() && Levels[Index + 1] != nullptr && Levels[Index + 1]->KeyPlan != nullptr)
		{
			Above.Add(Levels[Index + 1]->KeyPlan.Get());
		}
	}

	// Holds every plan the lookups below ask for: a plan above some level belongs to a level
	// itself, so the loop has put it in KeyPlansInUse. FindChecked relies on that.
	TMap<UBFKeyPlanData*, std::vector<FBFPolygon2D>> Outlines;
	for (UBFKeyPlanData* KeyPlan : KeyPlansInUse)
	{
		Outlines.Add(KeyPlan, GetOutline(KeyPlan));
	}

	TMap<UBFKeyPlanData*, std::vector<FVector2D>> DeckBoundaries;
	for (const auto& [KeyPlan, Above] : PlansAbove)
	{
		std::vector<FBFPolygon2D> Polygons = Outlines.FindChecked(KeyPlan);
		for (UBFKeyPlanData* Upper : Above)
		{
			Append(Polygons, Outlines.FindChecked(Upper));
		}
		const std::vector<FBFPolygon2D> Union = Polygons.empty() ? std::vector<FBFPolygon2D>() : BFUtils2D::UnionPolygons(Polygons);
		// A key plan with an empty union gets no entry, so its existing deck-boundary polylines
		// are left alone. The others get one ring each, that of the union's first polygon.
		if (!Union.empty())
		{
			DeckBoundaries.Add(KeyPlan, Union.front().Points);
		}
	}
	if (!DeckBoundaries.IsEmpty())
	{
		UpdateDeckBoundaryPolylines(DeckBoundaries, *Building);
	}

	if (!KeyPlansInUse.IsEmpty())
	{
		std::vector<FBFPolygon2D> All;
		for (UBFKeyPlanData* KeyPlan : KeyPlansInUse)
		{
			Append(All, Outlines.FindChecked(KeyPlan));
		}
		// Summing after the union counts shared ground once: two outlines of 100 that overlap by
		// 40 give 160, not 200. When no plan has an outline, the area is written as 0.
		float Area = 0.0f;
		for (const FBFPolygon2D& Piece : All.empty() ? std::vector<FBFPolygon2D>() : BFUtils2D::UnionPolygons(All))
		{
			Area += Piece.GetArea();
		}
		UBFCalculatedBuildingData* Calculated = GetOrCreateCalculatedData(*Building);
		Calculated->BuildingFootprintArea = Area;
		Calculated->UpdateSharedState();
	}
	return true;
}

void FBFBuildingAreaStage::UpdateDeckBoundaryPolylines(const TMap<UBFKeyPlanData*, std::vector<FVector2D>>& Outlines, UBFBuildingData& Building)
{
	// The scope has to live until the function returns, so that the changes to all key plans fall
	// into the one batch.
	const FBFChangeBrokerBatchScope Batch(Building.GetChangeBroker());
	UBFProjectData* Project = Building.GetProjectData(/*bThroughDataOwner=*/false);
	for (const auto& [KeyPlan, Points] : Outlines)
	{
		// Held as a separate list, so removing items from KeyplanItems below does not disturb the
		// loop over it.
		const std::vector<TObjectPtr<UBFBaseDataObject>> Existing =
			KeyPlan->KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), UBFDeckBoundaryPolylineRole::StaticClass());
		if (Existing.empty())
		{
			// Every key plan is brought up to date in this run: the ones after a new polyline as well.
			KeyPlan->KeyplanItems.Add(UBFPolyLineData::CreatePolyLine(KeyPlan, UBFDeckBoundaryPolylineRole::StaticClass(), true, Points));
			continue;
		}
		// Runs from the back down to index 1 and spares index 0, the polyline that is reused: of
		// three, 2 and 1 go. The empty case has left above, so the unsigned size() - 1 cannot
		// wrap.
		for (std::size_t Index = Existing.size() - 1; Index >= 1; --Index)
		{
			UBFBaseDataObject* Surplus = Existing[Index].Get();
			if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Surplus))
			{
				Deleteable->MarkForDeletion();
			}
			if (KeyPlan->KeyplanItems.Contains(Surplus))
			{
				KeyPlan->KeyplanItems.Remove(Surplus);
			}
		}

		auto* Polyline = Cast<UBFPolyLineData>(Existing.front().Get());
		std::vector<TObjectPtr<UBFNodeData>> Nodes = Polyline->GetNodes();
		while (Nodes.size() > Points.size())
		{
			UBFNodeData* Last = Nodes.back().Get();
			DeleteNode(Last);
			// Erases every entry of that node, not just the last. With nodes A, B, C, D, A and 4
			// points, both A entries go and 3 nodes remain, so the list can end up too short; the
			// next loop fills it up again.
			std::erase(Nodes, Last);
		}
		while (Nodes.size() < Points.size())
		{
			UBFNodeData* Node = NewObject<UBFNodeData>(Polyline);
			if (Project != nullptr)
			{
				Project->RegisterCreatedObject(Node);
			}
			Nodes.emplace_back(Node);
		}
		// The two loops above leave exactly as many nodes as points, so one index fits both.
		for (std::size_t Index = 0; Index < Points.size(); ++Index)
		{
			Nodes[Index]->SetNodeCoords(Points[Index]);
		}
		// Nodes is a local copy, so the polyline learns of dropped and new nodes only here, after
		// all coordinates are set.
		Polyline->SetNodes(Nodes);
	}
}

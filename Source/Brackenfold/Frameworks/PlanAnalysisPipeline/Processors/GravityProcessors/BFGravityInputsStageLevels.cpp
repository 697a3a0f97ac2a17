/*
 * Copies the gravity run's inputs for one level out of the document objects into the pipeline
 * data. AddLevel is the entry point: it appends one entry to each per-level list on every call,
 * even for a null level, so one index means the same level in all of them. The outline search is
 * kept apart from the envelope check, so that an outline taken from the caller's map can still be
 * reported. CollectOutline joins the two for a single key plan.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFGravityInputsStage.h"

#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <algorithm>

using namespace BF::BuildingAnalysis;

namespace
{
// Keeps the order of the loops, which matters later: FBFTributaryAreasStage takes the first ring
// of a deck region as its boundary.
std::vector<std::vector<FVector2D>> LoopPoints(const std::vector<FBFEdgeLoop>& Loops)
{
	std::vector<std::vector<FVector2D>> Points;
	Points.reserve(Loops.size());
	for (const FBFEdgeLoop& Loop : Loops)
	{
		Points.push_back(Loop.Points);
	}
	return Points;
}

// The spaces of the key plan, each with its space type's id (zero when it has none and the project
// no default type).
std::vector<FTributaryRegion> CollectSpaces(const UBFKeyPlanData& KeyPlan)
{
	std::vector<FTributaryRegion> Spaces;
	for (const UBFSpaceData* Space : KeyPlan.Spaces)
	{
		if (Space == nullptr)
		{
			// Null spaces leave no gap, so an index into the result need not match one into
			// KeyPlan.Spaces.
			continue;
		}
		const UBFSpaceTypeData* SpaceType = Space->GetSpaceType();
		Spaces.push_back({0, SpaceType != nullptr ? SpaceType->GetObjectId() : FGuid(), LoopPoints(Space->EdgeLoops)});
	}
	return Spaces;
}

// Only the first product with the topping role decides. An assembly without one, a missing project
// or library, or an id that is not in the product pool all count as not panelized.
bool IsToppingPanelized(const FBFProductAssembly& Assembly, const UBFProjectData* Project)
{
	const auto Topping = std::find_if(Assembly.Products.begin(), Assembly.Products.end(),
		[](const FBFStructuralProductPrecursor& Precursor) { return Precursor.Role == EBFStructuralRole::StructuralTopping; });
	if (Topping == Assembly.Products.end() || Project == nullptr || Project->Library == nullptr)
	{
		return false;
	}
	const FBFProduct* Product = Project->Library->ProductPool.Products.Find(Topping->ProductId);
	return Product != nullptr && Product->bIsPanelized;
}
}

FBFGravityInputsStage::FKeyPlanOutline FBFGravityInputsStage::FindOutline(UBFKeyPlanData& KeyPlan)
{
	const FBFSpatialGraph Graph = BFSpatialGraph::Build(&KeyPlan, -1);
	BFSpatialGraph::FQuerySettings Settings;
	Settings.IncludeMask = static_cast<uint64>(EBFPolylineAttributes::DefinesBuildingEnvelope);
	Settings.ExcludeMask = 0;
	// Each polyline is a node of the graph: the records of the first one that holds any.
	FBFSpatialCacheResultSet First;
	FKeyPlanOutline Outline;
	BFSpatialGraph::CollectMatches(Graph, Settings, [&](int32, std::vector<FBFSpatialCacheResult>& Kept) {
		// The increment runs only for polylines with matches, and only the first of those gives up
		// its records. Lists of 0, 4 and 3 records leave EnvelopeCount at 2 and First with the 4;
		// counting goes on because ReportEnvelopes needs the total.
		if (!Kept.empty() && Outline.EnvelopeCount++ == 0)
		{
			First.Records = std::move(Kept);
		}
		return true;
	});
	First.CollectNodeCoords(Outline.Ring);
	return Outline;
}

void FBFGravityInputsStage::ReportEnvelopes(const UBFKeyPlanData& KeyPlan, const FKeyPlanOutline& Outline)
{
	if (Outline.EnvelopeCount > 1)
	{
		BF_REPORT_FAILED_ASSERTION("Gravity inputs: key plan %s holds %d building envelopes; the first one is used",
			KeyPlan.GetObjectId().ToString().c_str(), Outline.EnvelopeCount);
	}
}

std::vector<FVector2D> FBFGravityInputsStage::CollectOutline(UBFKeyPlanData& KeyPlan)
{
	FKeyPlanOutline Outline = FindOutline(KeyPlan);
	ReportEnvelopes(KeyPlan, Outline);
	// The explicit move is needed: Ring is a member of the local, so a plain return would copy it.
	return std::move(Outline.Ring);
}

FBFDeckRegionSnapshot FBFGravityInputsStage::MakeDeckSnapshot(const UBFDeckRegion& DeckRegion, const UBFProjectData* Project)
{
	FBFDeckRegionSnapshot Snapshot;
	Snapshot.DeckRegionId = DeckRegion.GetObjectId();
	Snapshot.EdgeLoops = LoopPoints(DeckRegion.EdgeLoops);
	Snapshot.Assembly = DeckRegion.Assembly;
	// Resolved here, while the project is at hand; the later stages read only the flag.
	Snapshot.bToppingPanelized = IsToppingPanelized(Snapshot.Assembly, Project);
	return Snapshot;
}

void FBFGravityInputsStage::AddLevel(const UBFLevelData* Level, const UBFProjectData* Project, FKeyPlanOutlines& Outlines) const
{
	const UBFCalculatedStructuralPlan* Plan = Level != nullptr ? Level->CalculatedStructuralPlan.Get() : nullptr;
	// Called for a level without a plan too, with a null list instead of a skipped level, because
	// FBFTakedownLinksStage pairs LevelInstances with LevelIds by index.
	Data->AddLevelInstances(Plan != nullptr ? &Plan->Instances : nullptr, Project);
	UBFKeyPlanData* KeyPlan = Level != nullptr ? Level->KeyPlan.Get() : nullptr;
	if (KeyPlan != nullptr)
	{
		// Levels on one key plan share its outline; each still reports the envelopes it reads.
		auto Found = Outlines.find(KeyPlan);
		if (Found == Outlines.end())
		{
			Found = Outlines.emplace(KeyPlan, FindOutline(*KeyPlan)).first;
		}
		ReportEnvelopes(*KeyPlan, Found->second);
		// Copied, not moved: the map entry has to stay whole for the next level on the same key
		// plan.
		Data->Tributary.LevelOutlines.push_back(Found->second.Ring);
	}
	else
	{
		Data->Tributary.LevelOutlines.emplace_back();
	}
	Data->LevelIds.push_back(Level != nullptr ? Level->GetObjectId() : FGuid());
	Data->Tributary.LevelHeights.push_back(Level != nullptr ? Level->GetLevelHeight() : 0.0f);
	Data->Tributary.Regions.push_back(KeyPlan != nullptr ? CollectSpaces(*KeyPlan) : std::vector<FTributaryRegion>());
	// Added before the early return below, so a level without a key plan still holds its place
	// with an empty list.
	std::vector<FBFDeckRegionSnapshot>& Snapshots = Data->DeckRegions.emplace_back();
	if (KeyPlan == nullptr)
	{
		return;
	}
	for (const UBFDeckRegion* DeckRegion : KeyPlan->DeckRegions)
	{
		if (DeckRegion != nullptr)
		{
			Snapshots.push_back(MakeDeckSnapshot(*DeckRegion, Project));
		}
	}
}

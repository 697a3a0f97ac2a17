/*
 * Brings the key plan's deck region objects in line with the computed records in three passes.
 * Objects whose id has no entry are deleted, the remaining ones are rewritten from the first
 * record under their id where it differs, and the records still left become new objects. The order
 * matters: the second pass takes out each record it has matched, and the third treats whatever
 * remains as new. Region changes are published one by one, the key plan's once at the end.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateDeckRegionsStage.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedMatcher.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>
#include <limits>

namespace
{
	// A region's loops, its shape and its panels: published together.
	constexpr uint16 RegionChangeFlags = 104;
	// Published at most once per run, and only when a region was deleted, rewritten or created.
	constexpr uint16 KeyPlanChangeFlags = 128;

	std::vector<FBFEdgeLoop> ToEdgeLoops(const std::vector<std::vector<FVector2D>>& Loops)
	{
		std::vector<FBFEdgeLoop> EdgeLoops(Loops.size());
		for (std::size_t Index = 0; Index < Loops.size(); ++Index)
		{
			EdgeLoops[Index].Points = Loops[Index];
		}
		return EdgeLoops;
	}

	// The same points in the same cyclic order, from whichever point the stored loop starts.
	bool LoopDiffers(const std::vector<FVector2D>& Computed, const std::vector<FVector2D>& Stored)
	{
		if (Computed.size() != Stored.size())
		{
			return true;
		}
		// Two empty loops are equal. This must return before the search below, which reads the
		// first computed point.
		if (Computed.empty())
		{
			return false;
		}
		// The stored point nearest to the first computed one fixes the shift between the loops.
		// With computed A, B, C and stored B, C, A the offset is 2, so B at index 1 is compared
		// with stored index (1 + 2) % 3 = 0, which is B again.
		std::size_t Offset = 0;
		float Nearest = std::numeric_limits<float>::max();
		for (std::size_t Index = 0; Index < Stored.size(); ++Index)
		{
			const float Distance = static_cast<float>((Stored[Index] - Computed.front()).SizeSquared());
			if (Distance < Nearest)
			{
				Nearest = Distance;
				Offset = Index;
			}
		}
		for (std::size_t Index = 0; Index < Computed.size(); ++Index)
		{
			// The limit is on the squared distance, so points up to one unit apart still match.
			// Both loops are walked forward only.
			if ((Computed[Index] - Stored[(Index + Offset) % Stored.size()]).SizeSquared() > 1.0)
			{
				return true;
			}
		}
		return false;
	}
}

bool FBFIntegrateDeckRegionsStage::DeckRegionDiffers(const std::vector<FBFEdgeLoop>& EdgeLoops, const FVector2D& PanelizationDirection,
	const FBFProductAssembly& Assembly, const UBFDeckRegion& Stored)
{
	if (EdgeLoops.size() != Stored.EdgeLoops.size())
	{
		return true;
	}
	// Loops are paired by index, so the order of the loops within a region counts, unlike the
	// starting point within a loop.
	for (std::size_t Index = 0; Index < EdgeLoops.size(); ++Index)
	{
		if (LoopDiffers(EdgeLoops[Index].Points, Stored.EdgeLoops[Index].Points))
		{
			return true;
		}
	}
	if (std::abs(BFUtils2D::SignedAngleBetween(PanelizationDirection, Stored.PanelizationDirection)) > 0.001f)
	{
		return true;
	}
	return !(Assembly == Stored.Assembly);
}

bool FBFIntegrateDeckRegionsStage::Execute(UBFBaseDataObject* Owner)
{
	auto* KeyPlan = Cast<UBFKeyPlanData>(Owner);
	// With any other owner nothing is written, and the computed records stay where they are.
	if (KeyPlan == nullptr)
	{
		return true;
	}
	const FBFChangeBrokerBatchScope Batch(KeyPlan->GetChangeBroker());
	bool bChanged = false;

	// The walk runs over a copy because each deletion shrinks the key plan's own list.
	const std::vector<TObjectPtr<UBFDeckRegion>> Before = KeyPlan->DeckRegions;
	for (auto It = Before.rbegin(); It != Before.rend(); ++It)
	{
		UBFDeckRegion* Region = *It;
		// Only the presence of the id counts here, so an empty map deletes every region.
		if (Region != nullptr && !Data->CalculatedDeckRegions.Contains(Region->GetObjectId()))
		{
			Region->MarkForDeletion();
			// The key plan's deletion override takes it out; one not bound yet must go as well.
			std::erase(KeyPlan->DeckRegions, Region);
			bChanged = true;
		}
	}

	for (UBFDeckRegion* Region : std::vector<TObjectPtr<UBFDeckRegion>>(KeyPlan->DeckRegions))
	{
		std::vector<FBFCalculatedDeckRegion>* Records = Region != nullptr ? Data->CalculatedDeckRegions.Find(Region->GetObjectId()) : nullptr;
		// An id filed with an empty list of records keeps its region alive and unchanged.
		if (Records == nullptr || Records->empty())
		{
			continue;
		}
		const FBFCalculatedDeckRegion& Record = Records->front();
		const std::vector<FBFEdgeLoop> Loops = ToEdgeLoops(Record.EdgeLoops);
		if (DeckRegionDiffers(Loops, Record.PanelizationDirection, Record.Assembly, *Region))
		{
			bChanged = true;
			Region->EdgeLoops = Loops;
			Region->SetPanelizationDirection(Record.PanelizationDirection);
			Region->Assembly = Record.Assembly;
			// The label location is not part of the comparison, so it is refreshed only when
			// something else differs.
			Region->SetCalculatedLabelLocation(Record.CalculatedLabelLocation);
			Region->PublishChange(RegionChangeFlags);
		}
		// Taken out even when nothing differed, or the third pass would create a second object for
		// this region. Of three records under one id, the first serves the existing region and the
		// other two become new ones. Record refers to the erased element and must not be used
		// after this.
		Records->erase(Records->begin());
	}

	UBFProjectData* Project = KeyPlan->GetProjectData(/*bThroughDataOwner=*/false);
	for (const auto& [Id, Records] : Data->CalculatedDeckRegions)
	{
		for (const FBFCalculatedDeckRegion& Record : Records)
		{
			UBFDeckRegion* Region = NewObject<UBFDeckRegion>(KeyPlan);
			if (Project != nullptr)
			{
				Project->RegisterCreatedObject(Region);
			}
			KeyPlan->DeckRegions.emplace_back(Region);
			bChanged = true;
			Region->EdgeLoops = ToEdgeLoops(Record.EdgeLoops);
			// Records without a valid id have no region to take settings from, so the new object
			// keeps its own direction and assembly.
			if (Id.IsValid())
			{
				Region->SetPanelizationDirection(Record.PanelizationDirection);
				Region->Assembly = Record.Assembly;
			}
			// Comes after the loops and the direction are set, so that it acts on the record's
			// values and not on those of a blank object.
			Region->SnapPanelizationDirection();
			// Known from now on: else the next input stage would take the options for changed and
			// snap the direction again, undoing a turn the user made in between.
			Region->NumPanelizationOptions = static_cast<int32>(Region->GetPanelizationOptions().size());
			// A new region's label point is worked out here from its loops, while an updated
			// region takes the one in its record.
			const FBFPolygon2D Polygon = FBFSeedMatcher::MakePolygon(Record.EdgeLoops);
			Region->SetCalculatedLabelLocation(BFUtils2D::FindLabelPoint(FBFPolygonView(Polygon)));
			Region->PublishChange(RegionChangeFlags);
			KeyPlan->BindDeckRegionEvents(Region);
		}
	}
	Data->CalculatedDeckRegions.Empty();

	if (bChanged)
	{
		KeyPlan->PublishChange(KeyPlanChangeFlags);
	}
	return true;
}

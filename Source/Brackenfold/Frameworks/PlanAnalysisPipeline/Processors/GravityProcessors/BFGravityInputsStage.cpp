/*
 * Opens a gravity run by checking that the owner is a building, stamping the shared run data with
 * its id and product timestamp, and then gathering input level by level. Execute drives the rest:
 * CheckBuildingErrors asks HasBuildingErrors to search the project-wide error list, and on a hit
 * queues an update and stops the run before any level is read. The run data must carry the
 * building's id and timestamp before that check, because the queued update copies them from there.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFGravityInputsStage.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"

#include <algorithm>
#include <memory>

bool FBFGravityInputsStage::Execute(UBFBaseDataObject* Owner)
{
	auto* Building = Cast<UBFBuildingData>(Owner);
	if (Building == nullptr)
	{
		// Execute returns true on every path, so an ended run shows only in bAborted.
		bAborted = true;
		return true;
	}
	Building->EnsureUnstashed();
	Data->Reset(static_cast<int32>(Building->GetLevels().size()));
	Data->BuildingId = Building->GetObjectId();
	Data->ProductInstancesLastUpdatedAt = Building->ProductInstancesLastUpdatedAt;
	Data->Report.Errors.SetUp(FBFTakedownReport::GravitySourceKind, Building, Building);
	if (!CheckBuildingErrors(*Building))
	{
		bAborted = true;
		return true;
	}
	Data->Report.Reset();
	Data->Report.BuildingId = Data->BuildingId;
	Data->Report.ProductInstancesLastUpdatedAt = Data->ProductInstancesLastUpdatedAt;

	Building->UpdateGravityHash();
	// Recorded before the levels are gathered; a run stopped above leaves the previous value in
	// place.
	Building->LastGravityResultsHash = Building->CurrentGravityHash;
	Building->EnsureUnstashed();

	const UBFProjectData* Project = Building->GetProjectData(/*bThroughDataOwner=*/false);
	// Shared by all levels of this call and dropped with it, so its raw key plan pointers do not
	// outlive the run.
	FKeyPlanOutlines Outlines;
	for (const UBFLevelData* Level : Building->GetLevels())
	{
		AddLevel(Level, Project, Outlines);
	}
	return true;
}

bool FBFGravityInputsStage::HasBuildingErrors(const UBFBaseDataObject* Building)
{
	const UBFProjectData* Project = Building != nullptr ? Building->GetProjectData(/*bThroughDataOwner=*/false) : nullptr;
	if (Project == nullptr || Project->AppState == nullptr)
	{
		// Without a project or app state there is no list to search, which counts as no errors and
		// lets the run go on.
		return false;
	}
	// Every source's errors that belong to the building or are filed under it: its key plans'
	// frames and walls runs file theirs under the key plan, the products run under the building.
	const FGuid& BuildingId = Building->GetObjectId();
	for (const auto& Entry : Project->AppState->ErrorList.Errors)
	{
		const bool bAny = std::any_of(Entry.Value.begin(), Entry.Value.end(), [&BuildingId](const FBFPipelineError& Error) {
			return (Error.OwnerId == BuildingId || Error.SourceId == BuildingId)
				&& Error.SourceKind != FBFTakedownReport::GravitySourceKind;
		});
		if (bAny)
		{
			return true;
		}
	}
	return false;
}

bool FBFGravityInputsStage::CheckBuildingErrors(const UBFBuildingData& Building) const
{
	if (!HasBuildingErrors(&Building))
	{
		return true;
	}
	auto Message = std::make_shared<FBFLocalhubGravityTakeDownMessage>();
	Message->Level = EBFGravityTakeDownMessageLevel::Error;
	Message->Code = EBFGravityTakeDownMessageCode::ErrorListError;
	auto Update = std::make_shared<FBFLocalhubGravityTakeDownGraphUpdate>();
	Update->BuildingId = Data->BuildingId;
	Update->ProductInstancesLastUpdatedAt = Data->ProductInstancesLastUpdatedAt;
	Update->Messages.push_back(std::move(Message));
	// The queue takes over the pointer, so the update must be complete by now.
	FBFLocalhubUpdateQueue::Get().EnqueueGravityTakeDownGraphUpdate(std::move(Update));
	return false;
}

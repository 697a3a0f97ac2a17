// The key plan's analysis pipelines: the recalculation handlers and the tool-use records.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Platform/Core/Misc/PhaseMarks.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

// Takes the first polyline with the boundary role and ignores further ones. The result is null
// when there is none, so callers have to test it.
UBFPolyLineData* UBFKeyPlanData::GetBoundaryPolyline() const
{
	for (const TObjectPtr<UBFBaseDataObject>& Item : KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), UBFBoundaryPolylineRole::StaticClass()))
	{
		if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get()))
		{
			return Polyline;
		}
	}
	return nullptr;
}

void UBFKeyPlanData::BindDataEvents(UBFProjectData* Project)
{
	Super::BindDataEvents(Project);
	const UObject* Self = this;
	// Old bindings go first because this method runs again on a live key plan, for instance at the
	// end of RestoreAfterHistoryStep. Without the removal a second call would bind each handler
	// twice, and one request would run its pipeline twice.
	OnRecalcSpacesInternal.RemoveAll(Self);
	OnRecalcStructuralFramesInternal.RemoveAll(Self);
	OnRecalcNonStructuralWallsInternal.RemoveAll(Self);
	OnRecalcDeckRegionsInternal.RemoveAll(Self);
	OnRecalcSpacesInternal.AddUObject(this, &ThisClass::RecalcSpacesInternal);
	OnRecalcStructuralFramesInternal.AddUObject(this, &ThisClass::RecalcStructuralFramesInternal);
	OnRecalcNonStructuralWallsInternal.AddUObject(this, &ThisClass::RecalcNonStructuralWallsInternal);
	OnRecalcDeckRegionsInternal.AddUObject(this, &ThisClass::RecalcDeckRegionsInternal);
}

template <typename ManagerType>
void UBFKeyPlanData::RunPipeline(bool bSkipPrune)
{
	// The flag is turned round on the way: a handler called with bSkipPrune true passes false as
	// the second argument here, the same value RestorePipelines passes when it fetches the
	// pipelines itself.
	ManagerType::Get().GetOrCreatePipeline(this, !bSkipPrune)->Run(GetProjectData(/*bThroughDataOwner=*/true));
}

void UBFKeyPlanData::RecalcSpacesInternal(bool bSkipPrune)
{
	// Of the four handlers only this one looks for an event context. The block holds just the
	// report and no return of its own.
	if (!FBFEventContext::IsActive())
	{
		BF_REPORT_FAILED_ASSERTION("Recalculate spaces called without event context!");
	}
	RunPipeline<FBFSpacesPipelineManager>(bSkipPrune);
	QueueKeyPlanChanged();
}

void UBFKeyPlanData::RecalcStructuralFramesInternal(bool bSkipPrune)
{
	RunPipeline<FBFStructuralFramesPipelineManager>(bSkipPrune);
	QueueKeyPlanChanged();
}

// Unlike the other three handlers, this one does not itself call QueueKeyPlanChanged.
void UBFKeyPlanData::RecalcNonStructuralWallsInternal(bool bSkipPrune)
{
	RunPipeline<FBFNonStructuralWallsPipelineManager>(bSkipPrune);
}

void UBFKeyPlanData::RecalcDeckRegionsInternal(bool bSkipPrune)
{
	RunPipeline<FBFDeckRegionsPipelineManager>(bSkipPrune);
	QueueKeyPlanChanged();
}

void UBFKeyPlanData::StartToolUse()
{
	BFPipelineUtils::NotifyKeyPlanToolStarted(this);
}

void UBFKeyPlanData::StopToolUse()
{
	BFPipelineUtils::NotifyKeyPlanToolEnded(this);
}

// Resets the published state of the frame and wall pipelines and ends the tool phase of the deck
// region one, then runs all four. The handlers are called directly and not through their events,
// so the runs need no bindings and happen within this call.
void UBFKeyPlanData::RestorePipelines()
{
	BFPhaseMarks::FScope Phase("restore: the key plans' pipelines");
	FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(this, false)->ClearResultsPublished();
	FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(this, false)->ClearResultsPublished();
	FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(this, false)->PostToolEnded();
	RecalcSpacesInternal(true);
	RecalcDeckRegionsInternal(true);
	RecalcStructuralFramesInternal(true);
	RecalcNonStructuralWallsInternal(true);
}

UBFKeyPlanData* UBFKeyPlanData::CreateKeyPlan(UBFProjectData* Project, UObject* Outer, const std::string& InName)
{
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Outer);
	if (Project != nullptr)
	{
		Project->RegisterCreatedObject(KeyPlan);
	}
	KeyPlan->Name = InName;
	// The boundary is found again by its role, and the point tests answer false for a key plan
	// without one, so it is added before the key plan is handed out.
	UBFPolyLineData* Boundary = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFBoundaryPolylineRole::StaticClass(), true, {});
	KeyPlan->KeyplanItems.Add(Boundary);
	// Whole seconds since 1970 in UTC.
	KeyPlan->CreationTime = static_cast<uint64>(FDateTime::UtcNow().ToUnixTimestamp());
	KeyPlan->BindDataEvents(Project);
	return KeyPlan;
}

void UBFKeyPlanData::QueueSharedStateUpdate()
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}

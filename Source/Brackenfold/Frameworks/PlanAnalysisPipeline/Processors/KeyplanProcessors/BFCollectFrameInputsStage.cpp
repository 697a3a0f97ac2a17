#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFrameInputsStage.h"

#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralFramesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"

#include <algorithm>
#include <utility>

namespace
{
	// The errors of a frames or walls run.
	constexpr uint8 FramesErrorSourceKind = 1;
}

FBFCollectFrameInputsStage::FBFCollectFrameInputsStage(FBFStructuralFramesAnalysisData* InData, FBFKeyPlanDataBlock* InWorkingResults,
	uint64 InInputMask, std::atomic<int64>* InLatestRunStamp, std::function<bool()> InAreResultsPublished)
	: Data(InData)
	, WorkingResults(InWorkingResults)
	, InputMask(InInputMask)
	, LatestRunStamp(InLatestRunStamp)
	, AreResultsPublished(std::move(InAreResultsPublished))
{
}

bool FBFCollectFrameInputsStage::Execute(UBFBaseDataObject* Owner)
{
	// The errors belong to the key plan's building and come from the key plan.
	UBFKeyPlanData* KeyPlan = Cast<UBFKeyPlanData>(Owner);
	const UBFBuildingData* Building = KeyPlan != nullptr ? Cast<UBFBuildingData>(KeyPlan->GetOuter()) : nullptr;
	Data->ErrorList.SetUp(FramesErrorSourceKind, Building, KeyPlan);
	Data->ErrorList.SetOnIntegrated(&FBFCollectFrameInputsStage::MarkInvalidSegments);
	// A key plan being deleted is still collected; the run ends after this stage.
	if (KeyPlan == nullptr || KeyPlan->IsBeingDeleted())
	{
		bAborted = true;
	}
	StampRun();
	FBFKeyplanInputSet& InputSet = Data->GetBackInputSet();
	InputSet.Reset();
	BFKeyplanUtils::CollectPlanInput(KeyPlan, InputSet, InputMask);
	Data->bBayResultFlag = AreResultsPublished && AreResultsPublished();
	return true;
}

void FBFCollectFrameInputsStage::StampRun()
{
	// The performance counter, made strictly increasing so that two runs never share a stamp.
	const int64 Previous = LatestRunStamp->load();
	const int64 Stamp = std::max(static_cast<int64>(FPlatformTime::Cycles64()), Previous + 1);
	WorkingResults->RunStamp = Stamp;
	LatestRunStamp->exchange(Stamp);
}

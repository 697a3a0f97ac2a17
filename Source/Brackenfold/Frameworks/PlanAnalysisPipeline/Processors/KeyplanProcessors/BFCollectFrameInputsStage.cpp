#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFrameInputsStage.h"

#include "Platform/Core/Time/PlatformTime.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralFramesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeTable.h"

#include <algorithm>
#include <utility>

namespace
{
	// The errors of a frames run, and those of a walls run: kept apart, so that neither run's
	// integration replaces the other's errors and crossing marks.
	constexpr uint8 FramesErrorSourceKind = 1;
	constexpr uint8 WallsErrorSourceKind = 4;

	// The bay as the index holds it: assembly, outline and the role's settings.
	bool SameBay(const FBFProductAssemblyIndex& A, int32 IndexA, const FBFProductAssemblyIndex& B, int32 IndexB)
	{
		const auto At = [](const auto& Values, int32 Index) { return Values[static_cast<std::size_t>(Index)]; };
		const FGuid& Owner = At(A.OwnerIds, IndexA);
		return At(A.Assemblies, IndexA) == At(B.Assemblies, IndexB) && A.OutlinesByOwner.FindRef(Owner) == B.OutlinesByOwner.FindRef(Owner)
			&& At(A.ClosedFlags, IndexA) == At(B.ClosedFlags, IndexB) && At(A.Priorities, IndexA) == At(B.Priorities, IndexB)
			&& At(A.ColumnOrientationIndices, IndexA) == At(B.ColumnOrientationIndices, IndexB)
			&& At(A.BayHeadings, IndexA) == At(B.BayHeadings, IndexB);
	}

	// Some bay of one index is missing from the other or held differently.
	bool BaysDiffer(const FBFProductAssemblyIndex& Before, const FBFProductAssemblyIndex& After)
	{
		if (Before.NumBays() != After.NumBays())
		{
			return true;
		}
		for (int32 Index = 0; Index < After.NumBays(); ++Index)
		{
			const int32* Earlier = Before.IndexByOwner.Find(After.OwnerIds[static_cast<std::size_t>(Index)]);
			if (Earlier == nullptr || !SameBay(After, Index, Before, *Earlier))
			{
				return true;
			}
		}
		return false;
	}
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
	const bool bWalls = InputMask == static_cast<uint64>(EBFPolylineAttributes::NonstructuralWallsPipelineInput);
	Data->ErrorList.SetUp(bWalls ? WallsErrorSourceKind : FramesErrorSourceKind, Building, KeyPlan);
	Data->ErrorList.SetOnIntegrated(&FBFCollectFrameInputsStage::MarkInvalidSegments);
	// A key plan being deleted is still collected; the run ends after this stage.
	if (KeyPlan == nullptr || KeyPlan->IsBeingDeleted())
	{
		bAborted = true;
	}
	StampRun();
	FBFKeyplanInputSet& InputSet = Data->GetBackInputSet();
	InputSet.Reset();
	BFKeyplanUtils::CollectPlanInput(
		KeyPlan, InputSet, InputMask, &Data->ErrorList, static_cast<uint64>(EBFPolylineAttributes::SpacePipelineInput));
	Data->bBaysChanged = CollectBays(KeyPlan, InputSet);
	Data->bBayResultFlag = AreResultsPublished && AreResultsPublished();
	return true;
}

bool FBFCollectFrameInputsStage::CollectBays(const UBFKeyPlanData* KeyPlan, FBFKeyplanInputSet& InputSet)
{
	const FBFProductAssemblyIndex Before = Data->BayChanges;
	Data->BayChanges.Reset();
	if (KeyPlan != nullptr)
	{
		FBFKeyPlanNodeTable NodeTable;
		const std::vector<TObjectPtr<UBFBaseDataObject>> Bays =
			KeyPlan->KeyplanItems.GetByClassPair(UBFPolyLineData::StaticClass(), UBFStructuralBayPolylineRole::StaticClass());
		for (const TObjectPtr<UBFBaseDataObject>& Item : Bays)
		{
			const auto* Bay = Cast<UBFPolyLineData>(Item.Get());
			if (Bay == nullptr)
			{
				continue;
			}
			for (const TObjectPtr<UBFNodeData>& Node : Bay->GetNodes())
			{
				BFKeyplanUtils::RegisterNode(InputSet.Graph, Node.Get());
			}
			Data->BayChanges.AddBay(Bay, NodeTable);
		}
	}
	return BaysDiffer(Before, Data->BayChanges);
}

void FBFCollectFrameInputsStage::StampRun()
{
	// The performance counter, made strictly increasing so that two runs never share a stamp.
	const int64 Previous = LatestRunStamp->load();
	const int64 Stamp = std::max(static_cast<int64>(FPlatformTime::Cycles64()), Previous + 1);
	WorkingResults->RunStamp = Stamp;
	LatestRunStamp->exchange(Stamp);
}

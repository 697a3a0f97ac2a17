// The marks a frames or walls run leaves on the polylines whose segments cross.
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFrameInputsStage.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <utility>
#include <vector>

namespace
{
	// The error code of a pair of crossing segments.
	constexpr int32 CrossingSegmentsErrorCode = 1;

	using FResolvedPair = std::pair<FBFWeakRefSelectionKey, FBFWeakRefSelectionKey>;

	// The crossing errors whose two segments both still resolve to polylines of the project.
	std::vector<FResolvedPair> ResolveCrossings(const FBFPipelineErrorList& List, const UBFProjectData* Project)
	{
		std::vector<FResolvedPair> Pairs;
		for (const auto& Entry : List.Errors)
		{
			for (const FBFPipelineError& Error : Entry.Value)
			{
				if (Error.Code != CrossingSegmentsErrorCode || Error.SelectionKeys.size() != 2)
				{
					continue;
				}
				FBFWeakRefSelectionKey First = Error.SelectionKeys[0];
				FBFWeakRefSelectionKey Second = Error.SelectionKeys[1];
				First.ResolveKey(Project);
				Second.ResolveKey(Project);
				if (First.Key.MainObject != nullptr && Second.Key.MainObject != nullptr)
				{
					Pairs.emplace_back(std::move(First), std::move(Second));
				}
			}
		}
		return Pairs;
	}

	void AppendIfOn(const FBFWeakRefSelectionKey& Key, const UBFPolyLineData* Polyline, std::vector<FGuid>& OutIds)
	{
		if (Key.Key.MainObject.Get() == Polyline)
		{
			OutIds.push_back(Key.SubObjectOne);
			OutIds.push_back(Key.SubObjectTwo);
		}
	}
}

void FBFCollectFrameInputsStage::MarkInvalidSegments(FBFPipelineErrorList& List, UBFBaseDataObject* Source)
{
	const auto* KeyPlan = Cast<UBFKeyPlanData>(Source);
	if (KeyPlan == nullptr)
	{
		return;
	}
	const std::vector<FResolvedPair> Pairs = ResolveCrossings(List, KeyPlan->GetProjectData(/*bThroughDataOwner=*/false));
	for (const TObjectPtr<UBFBaseDataObject>& Item : KeyPlan->KeyplanItems.GetByClass(UBFPolyLineData::StaticClass()))
	{
		auto* Polyline = Cast<UBFPolyLineData>(Item.Get());
		if (Polyline == nullptr)
		{
			continue;
		}
		// An empty entry clears the marks of earlier runs of the same kind; each kind of run
		// writes its own entry.
		FBFGuidCollection Ids;
		for (const FResolvedPair& Pair : Pairs)
		{
			AppendIfOn(Pair.first, Polyline, Ids.Guids);
			AppendIfOn(Pair.second, Polyline, Ids.Guids);
		}
		Polyline->SetInvalidSegments(List.SourceKind, Ids);
	}
}

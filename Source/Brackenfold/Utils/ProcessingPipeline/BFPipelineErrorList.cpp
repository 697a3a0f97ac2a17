/*
 * Gathers pipeline errors in a map from source id to error vector and moves them into the app
 * state. AddError turns the values stored by SetUp into a builder, and Commit files the finished
 * error and remembers it as LastError, which DuplicateLastErrorForLevels copies from.
 * IntegrateErrors passes this list to MergeSourceErrors on the app state's list and then empties
 * it. SetUp comes first, as it writes without the lock. Counting, searching, merging and
 * integrating do not lock either, so they belong after the workers' last commit.
 */
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include "Platform/Tasks/ScopeLock.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

#include <vector>

FBFPipelineErrorList::FBFPipelineErrorList(const FBFPipelineErrorList& Other)
{
	*this = Other;
}

FBFPipelineErrorList& FBFPipelineErrorList::operator=(const FBFPipelineErrorList& Other)
{
	if (this == &Other)
	{
		return *this;
	}
	// One lock at a time: copy under the source's, install under this one's.
	TMap<FGuid, std::vector<FBFPipelineError>> Copy;
	{
		// Taking the lock changes the section although the source is only read, hence the cast.
		// Holding one lock at a time means that a = b and b = a on two threads cannot block each
		// other.
		FScopeLock Lock(&const_cast<FBFPipelineErrorList&>(Other).CriticalSection);
		Copy = Other.Errors;
	}
	FScopeLock Lock(&CriticalSection);
	Errors = std::move(Copy);
	return *this;
}

FBFPipelineErrorBuilder FBFPipelineErrorList::MakeErrorBuilder(int32 Code, const FGuid& OwnerId, const FGuid& InSourceId, uint8 InSourceKind)
{
	return FBFPipelineErrorBuilder(*this, Code, OwnerId, InSourceId, InSourceKind);
}

void FBFPipelineErrorList::SetUp(uint8 InSourceKind, const UBFBaseDataObject* Owner, const UBFBaseDataObject* Source)
{
	SourceKind = InSourceKind;
	OwnerKey = FBFDataObjectKey(UBFBaseDataObject::GetObjectIdSafe(Owner));
	SourceId = UBFBaseDataObject::GetObjectIdSafe(Source);
}

FBFPipelineErrorBuilder FBFPipelineErrorList::AddError(int32 Code)
{
	if (SourceKind == 0 || !OwnerKey.GetId().IsValid())
	{
		BF_REPORT_FAILED_ASSERTION("A pipeline error was added to a pipeline that is not properly set up.");
	}
	// MakeErrorBuilder is virtual, so an override also decides which builder AddError returns.
	return MakeErrorBuilder(Code, OwnerKey.GetId(), SourceId, SourceKind);
}

void FBFPipelineErrorList::Commit(FBFPipelineError Error)
{
	FScopeLock Lock(&CriticalSection);
	// The id is computed before the error is copied, so the stored error and LastError carry the
	// same one. The move comes last because the line before still reads the error.
	Error.ComputeId();
	Errors.FindOrAdd(Error.SourceId).push_back(Error);
	LastError = std::move(Error);
}

void FBFPipelineErrorList::DuplicateLastErrorForLevels(const FFindInstanceId& FindInstanceId, const std::vector<int32>& Indices, const std::vector<FGuid>& LevelIds)
{
	FScopeLock Lock(&CriticalSection);
	if (!LastError.has_value())
	{
		return;
	}
	std::vector<FBFPipelineError> Copies;
	// Position 0 is the level the last error already describes. With indices 0, 1, 2 and levels A,
	// B, C this makes two copies, for B and C; the shorter vector sets the limit.
	for (std::size_t Position = 1; Position < Indices.size() && Position < LevelIds.size(); ++Position)
	{
		// Each copy starts from LastError, not from the previous copy, so every lookup gets the
		// original instance ids.
		FBFPipelineError Copy = *LastError;
		for (FBFProductInstanceKey& Instance : Copy.RelatedInstances)
		{
			// Without a lookup function the instance id stays and only the level changes.
			Instance.InstanceId = FindInstanceId ? FindInstanceId(Instance.InstanceId, Indices[Position]) : Instance.InstanceId;
			Instance.LevelId = LevelIds[Position];
		}
		// The copy still carries the original's id, so it is computed anew once the instances are
		// replaced.
		Copy.ComputeId();
		Copies.push_back(std::move(Copy));
	}
	std::vector<FBFPipelineError>& Entry = Errors.FindOrAdd(LastError->SourceId);
	Entry.insert(Entry.end(), Copies.begin(), Copies.end());
}

bool FBFPipelineErrorList::HasErrorsFromSource(const FGuid& InSourceId) const
{
	for (const auto& Pair : Errors)
	{
		for (const FBFPipelineError& Error : Pair.Value)
		{
			if (Error.SourceId == InSourceId)
			{
				return true;
			}
		}
	}
	return false;
}

int32 FBFPipelineErrorList::GetErrorCount() const
{
	int32 Count = 0;
	for (const auto& Pair : Errors)
	{
		Count += static_cast<int32>(Pair.Value.size());
	}
	return Count;
}

void FBFPipelineErrorList::IntegrateErrors(const TWeakObjectPtr<UBFProjectData>& Project, bool bForce)
{
	// Tells a pointer whose object has gone from one that was never set; the latter is reported
	// below as a null project.
	if (!Project.IsExplicitlyNull() && !Project.IsValid())
	{
		BF_REPORT_FAILED_ASSERTION("Error Integration: Project Weak Ptr Not Valid.");
	}
	// Also returns an object already marked as garbage, so that the checks below can report an
	// invalid project separately from a null one.
	UBFProjectData* Resolved = Project.Get(/*bEvenIfGarbage=*/true);
	if (Resolved == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("Error Integration: Resolved Project Null");
		return;
	}
	const bool bProjectValid = BFDataUtils::IsValidAndNotDeleted(Resolved);
	if (!bProjectValid)
	{
		BF_REPORT_FAILED_ASSERTION("Error Integration: Resolved Project Invalid");
	}
	UBFAppState* AppState = Resolved->AppState;
	if (AppState == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("Error Integration: App State Null");
	}
	else if (!BFDataUtils::IsValidAndNotDeleted(AppState))
	{
		BF_REPORT_FAILED_ASSERTION("App State Invalid");
	}
	// The reports above do not all return; this is the common gate. Leaving here keeps the errors
	// for a later attempt.
	if (!bProjectValid || !BFDataUtils::IsValidAndNotDeleted(AppState) || !OwnerKey.GetId().IsValid() ||
		BFDataUtils::FindObjectByGuid(Resolved, OwnerKey.GetId(), UBFBuildingData::StaticClass()) == nullptr)
	{
		return;
	}
	UBFBaseDataObject* Source = Resolved->FindObjectByGuid(SourceId);
	// Forcing matters for a run without errors: merging an empty list still removes what an
	// earlier run of this source and kind left in the app state.
	if (Source != nullptr && (bForce || GetErrorCount() > 0))
	{
		if (AppState->ErrorList.MergeSourceErrors(SourceId, SourceKind, *this))
		{
			UBFAppState::QueueErrorListChange(AppState->ErrorList, Resolved->GetDataOwner());
		}
		// Runs before the list is emptied, so the callback can still read the errors, and also
		// when the merge changed nothing.
		if (OnIntegrated)
		{
			OnIntegrated(*this, Source);
		}
	}
	// Reached even when the source no longer exists; its errors are then dropped without being
	// merged.
	Errors.Empty();
	LastError.reset();
}

bool FBFPipelineErrorList::MergeSourceErrors(const FGuid& InSourceId, uint8 InSourceKind, const FBFPipelineErrorList& Other)
{
	bool bRemoved = false;
	if (std::vector<FBFPipelineError>* Existing = Errors.Find(InSourceId))
	{
		// In one pass: erasing them one by one moves the errors kept behind them once per erase.
		bRemoved = std::erase_if(*Existing, [&](const FBFPipelineError& Error) {
			// With errors of kinds 1, 1 and 2 under a source, a run of kind 1 that brings three
			// leaves four: the one of kind 2, then the new three.
			return Error.SourceId == InSourceId && Error.SourceKind == InSourceKind;
		}) > 0;
	}
	const int32 Added = Other.GetErrorCount();
	for (const auto& Pair : Other.Errors)
	{
		std::vector<FBFPipelineError>& Entry = Errors.FindOrAdd(Pair.Key);
		Entry.insert(Entry.end(), Pair.Value.begin(), Pair.Value.end());
	}
	return bRemoved || Added > 0;
}

bool FBFPipelineErrorList::RemoveSourceErrors(const FGuid& InSourceId)
{
	// Drops the whole entry whatever the kinds in it, unlike MergeSourceErrors.
	return Errors.Remove(InSourceId) > 0;
}

void FBFPipelineErrorList::Reset()
{
	FScopeLock Guard(&CriticalSection);
	Errors.Reset();
	LastError.reset();
}

// FBFPipelineErrorList: the errors of one analysis run, by source id, added from the run's worker
// threads through builders that commit under the list's lock. On the game thread the run's
// errors are integrated into the app state's list, which holds the errors of every source and
// kind; there a run replaces only the errors of its own source and kind.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineError.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorBuilder.h"

#include <functional>
#include <optional>
#include <vector>

class UBFBaseDataObject;
class UBFProjectData;

class FBFPipelineErrorList
{
public:
	using FOnIntegrated = std::function<void(FBFPipelineErrorList& List, UBFBaseDataObject* Source)>;
	// The id of the instance that the owner of Instance places at Index (the structural products'
	// instance table).
	using FFindInstanceId = std::function<FGuid(const FGuid& Instance, int32 Index)>;

	FBFPipelineErrorList() = default;
	// Copies the errors only; each list keeps its own lock, last error and set-up.
	FBFPipelineErrorList(const FBFPipelineErrorList& Other);
	FBFPipelineErrorList& operator=(const FBFPipelineErrorList& Other);
	virtual ~FBFPipelineErrorList() = default;

	virtual FBFPipelineErrorBuilder MakeErrorBuilder(int32 Code, const FGuid& OwnerId, const FGuid& SourceId, uint8 InSourceKind);

	void SetUp(uint8 InSourceKind, const UBFBaseDataObject* Owner, const UBFBaseDataObject* Source);
	// Forgets the recorded errors and the last error; the set-up stays.
	void Reset();
	// Reports a list that is not set up, and builds the error all the same.
	FBFPipelineErrorBuilder AddError(int32 Code);
	// Repeats the last error for the further levels of a product instance: for each index after
	// the first, a copy whose instances are those placed at that index and whose levels are that
	// index's level. Takes the list's lock, as other workers of the run may be committing.
	void DuplicateLastErrorForLevels(const FFindInstanceId& FindInstanceId, const std::vector<int32>& Indices, const std::vector<FGuid>& LevelIds);
	void SetOnIntegrated(FOnIntegrated Callback) { OnIntegrated = std::move(Callback); }

	// Whether any error of the list names the id as its source.
	bool HasErrorsFromSource(const FGuid& InSourceId) const;
	int32 GetErrorCount() const;
	int32 CountErrors() const { return GetErrorCount(); }

	// Game thread, once the run has finished: merges the errors into the project's app state when
	// project, app state, owner building and source are there, then empties this list. A project
	// that cannot be resolved keeps the errors here for the next attempt.
	void IntegrateErrors(const TWeakObjectPtr<UBFProjectData>& Project, bool bForce);
	// On the app state's list: drops this list's errors of SourceId and SourceKind (other kinds of
	// the same source stay) and appends Other's. True when something was removed or added.
	bool MergeSourceErrors(const FGuid& InSourceId, uint8 InSourceKind, const FBFPipelineErrorList& Other);
	// Drops every error kept under the source id; true when there were some.
	bool RemoveSourceErrors(const FGuid& InSourceId);

	// Called by the builder.
	void Commit(FBFPipelineError Error);

	TMap<FGuid, std::vector<FBFPipelineError>> Errors;
	FCriticalSection CriticalSection;
	std::optional<FBFPipelineError> LastError;
	uint8 SourceKind = 0;
	FBFDataObjectKey OwnerKey;
	FGuid SourceId;
	FOnIntegrated OnIntegrated;
};

/*
 * Collects the parts of one error through chained calls and hands the result to its list on
 * destruction, so no explicit commit is needed. The list pointer also marks which builder still
 * has an error to deliver, and the list must outlive that builder.
 */
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorBuilder.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <string>

FBFPipelineErrorBuilder::FBFPipelineErrorBuilder(
	FBFPipelineErrorList& InList, int32 InCode, const FGuid& InOwnerId, const FGuid& InSourceId, uint8 InSourceKind)
	: List(&InList)
	, Code(InCode)
	, OwnerId(InOwnerId)
	, SourceId(InSourceId)
	, SourceKind(InSourceKind)
{
}

FBFPipelineErrorBuilder::FBFPipelineErrorBuilder(FBFPipelineErrorBuilder&& Other) noexcept
	: List(std::exchange(Other.List, nullptr))
	, Code(Other.Code)
	, OwnerId(Other.OwnerId)
	, SourceId(Other.SourceId)
	, SourceKind(Other.SourceKind)
	, RelatedInstances(std::move(Other.RelatedInstances))
	, SelectionKeys(std::move(Other.SelectionKeys))
	, DebugMessage(std::move(Other.DebugMessage))
{
}

FBFPipelineErrorBuilder::~FBFPipelineErrorBuilder()
{
	if (List == nullptr)
	{
		return;
	}
	FBFPipelineError Error;
	Error.Code = Code;
	Error.OwnerId = OwnerId;
	Error.SourceId = SourceId;
	Error.SourceKind = SourceKind;
	Error.RelatedInstances = std::move(RelatedInstances);
	Error.SelectionKeys = std::move(SelectionKeys);
	// An empty text leaves the optional unset, so ComputeId mixes no message into the id.
	if (!DebugMessage.empty())
	{
		Error.bHasDebugMessage = true;
		Error.DebugMessage = std::move(DebugMessage);
	}
	List->Commit(std::move(Error));
}

FBFPipelineErrorBuilder& FBFPipelineErrorBuilder::AddObject(const FBFProductInstance& Instance)
{
	// Only the two ids are kept, so the instance need not outlive the builder.
	RelatedInstances.push_back(FBFProductInstanceKey{Instance.InstanceId, Instance.LevelId});
	return *this;
}

FBFPipelineErrorBuilder& FBFPipelineErrorBuilder::AddSelectionKey(const FBFWeakRefSelectionKey& Key)
{
	SelectionKeys.push_back(Key);
	return *this;
}

FBFPipelineErrorBuilder& FBFPipelineErrorBuilder::SetDebugMessage(std::string_view SourceFile, int32 Line, std::string_view Function, std::string_view Message)
{
	DebugMessage = FStringUtils::Printf("%s(%d) [%s]: %s", std::string(SourceFile).c_str(), Line, std::string(Function).c_str(), std::string(Message).c_str());
	return *this;
}

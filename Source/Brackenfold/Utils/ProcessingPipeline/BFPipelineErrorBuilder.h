// FBFPipelineErrorBuilder: an error under construction. A stage fills it through the fluent calls;
// when it goes out of scope it commits the error into its list, under the list's lock.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"

#include <string>
#include <string_view>
#include <vector>

class FBFPipelineErrorList;
struct FBFProductInstance;

class FBFPipelineErrorBuilder
{
public:
	FBFPipelineErrorBuilder(FBFPipelineErrorList& InList, int32 InCode, const FGuid& InOwnerId, const FGuid& InSourceId, uint8 InSourceKind);
	// A moved-from builder commits nothing.
	FBFPipelineErrorBuilder(FBFPipelineErrorBuilder&& Other) noexcept;
	FBFPipelineErrorBuilder(const FBFPipelineErrorBuilder&) = delete;
	FBFPipelineErrorBuilder& operator=(const FBFPipelineErrorBuilder&) = delete;
	FBFPipelineErrorBuilder& operator=(FBFPipelineErrorBuilder&&) = delete;
	~FBFPipelineErrorBuilder();

	FBFPipelineErrorBuilder& AddObject(const FBFProductInstance& Instance);
	FBFPipelineErrorBuilder& AddSelectionKey(const FBFWeakRefSelectionKey& Key);
	// "<file>(<line>) [<function>]: <message>".
	FBFPipelineErrorBuilder& SetDebugMessage(std::string_view SourceFile, int32 Line, std::string_view Function, std::string_view Message);

private:
	FBFPipelineErrorList* List;
	int32 Code;
	FGuid OwnerId;
	FGuid SourceId;
	uint8 SourceKind;
	std::vector<FBFProductInstanceKey> RelatedInstances;
	std::vector<FBFWeakRefSelectionKey> SelectionKeys;
	std::string DebugMessage;
};

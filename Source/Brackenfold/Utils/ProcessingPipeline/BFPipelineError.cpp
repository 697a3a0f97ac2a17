/*
 * Derives an error's id by chaining its fields into one running hash, so the order of the steps is
 * part of the result.
 */
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineError.h"

#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <algorithm>

void FBFPipelineError::ComputeId()
{
	FGuid Hash = FBFGuidUtils::MixSeed(OwnerId, static_cast<uint32>(Code));
	Hash = FBFGuidUtils::MixSeed(FBFGuidUtils::Combine(Hash, SourceId), SourceKind);
	// Each mix builds on the one before, so the lists must be sorted before they are hashed.
	std::sort(RelatedInstances.begin(), RelatedInstances.end(), [](const FBFProductInstanceKey& A, const FBFProductInstanceKey& B) {
		return A.InstanceId != B.InstanceId ? A.InstanceId < B.InstanceId : A.LevelId < B.LevelId;
	});
	for (const FBFProductInstanceKey& Key : RelatedInstances)
	{
		Hash = FBFGuidUtils::MixSeed(Hash, GetTypeHash(Key));
	}
	// Keys with equal hashes may land in either order, but they mix in the same value, so the id
	// is unaffected.
	std::sort(SelectionKeys.begin(), SelectionKeys.end(),
		[](const FBFWeakRefSelectionKey& A, const FBFWeakRefSelectionKey& B) { return GetTypeHash(A) < GetTypeHash(B); });
	for (const FBFWeakRefSelectionKey& Key : SelectionKeys)
	{
		Hash = FBFGuidUtils::MixSeed(Hash, GetTypeHash(Key));
	}
	if (DebugMessage.has_value())
	{
		Hash = FBFGuidUtils::HashString(Hash, std::string_view(*DebugMessage), 0u);
	}
	Id = Hash;
}

/*
 * Holds the callbacks for one asset in the order added and calls them in reverse, keeping them for
 * later broadcasts.
 */
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFPendingMeshRequest.h"

#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"

#include <algorithm>
#include <utility>

void FBFPendingMeshRequest::Add(FBFMeshRequestDelegate Callback)
{
	const void* Owner = Callback.GetOwner();
	// With A and B waiting, A asking again leaves B, A, so A is called first. A callback without
	// an owner replaces no bound one.
	std::erase_if(Callbacks, [Owner](const FBFMeshRequestDelegate& Waiting) {
		return !Waiting.IsBound() || (Owner != nullptr && Waiting.GetOwner() == Owner);
	});
	Callbacks.push_back(std::move(Callback));
}

void FBFPendingMeshRequest::Broadcast(std::string_view TraceName, UStaticMesh* Mesh, const FGuid& AssetId)
{
	FBFScopedEvent Scope(TraceName);
	Name = std::string(TraceName);
	// A copy: a callback may ask for the asset again while the list is walked.
	const std::vector<FBFMeshRequestDelegate> Running = Callbacks;
	for (auto Callback = Running.rbegin(); Callback != Running.rend(); ++Callback)
	{
		Callback->ExecuteIfBound(Mesh, AssetId);
	}
}

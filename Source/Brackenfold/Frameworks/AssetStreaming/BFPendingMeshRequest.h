// FBFPendingMeshRequest: the callbacks waiting for one mesh asset. A requester is known by the
// object its callback belongs to: asking again replaces its callback instead of adding a second,
// and callbacks whose object has gone are dropped, so reloads do not pile up calls.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Guid.h"

#include <string>
#include <string_view>
#include <vector>

class UStaticMesh;

using FBFMeshRequestDelegate = TDelegate<void(UStaticMesh*, const FGuid&)>;

class FBFPendingMeshRequest
{
public:
	void Add(FBFMeshRequestDelegate Callback);
	// Every live callback, the last added first, inside a scoped event of that name.
	void Broadcast(std::string_view TraceName, UStaticMesh* Mesh, const FGuid& AssetId);

	int32 Num() const { return static_cast<int32>(Callbacks.size()); }
	const std::string& GetName() const { return Name; }

private:
	std::vector<FBFMeshRequestDelegate> Callbacks;
	std::string Name;
};

// FBFPipelineChangeSet: the polylines gathered for one run of the structural-frame or
// non-structural-wall pipeline, as parallel arrays with one element per polyline in the order they
// were added.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <vector>

class UBFPolyLineData;

class FBFPipelineChangeSet
{
public:
	// Appends the polyline with its priority as it is now.
	void AddPolyline(const UBFPolyLineData& Polyline);
	void Clear();

	[[nodiscard]] int32 Num() const { return static_cast<int32>(PolylineIds.size()); }
	[[nodiscard]] const std::vector<FGuid>& GetPolylineIds() const { return PolylineIds; }
	// The priority the i-th polyline had when it was added. An index out of range is reported and
	// answers the lowest int32.
	[[nodiscard]] int32 GetPriority(int32 PolylineIndex) const;

private:
	std::vector<FGuid> PolylineIds;
	std::vector<int32> Priorities;
};

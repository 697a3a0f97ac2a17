/*
 * Keeps two parallel arrays in step, so that one index names the same polyline in both: adding
 * appends to each, and clearing empties both.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFPipelineChangeSet.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <limits>

void FBFPipelineChangeSet::AddPolyline(const UBFPolyLineData& Polyline)
{
	PolylineIds.push_back(Polyline.GetObjectId());
	Priorities.push_back(Polyline.GetPriority());
}

void FBFPipelineChangeSet::Clear()
{
	PolylineIds.clear();
	Priorities.clear();
}

int32 FBFPipelineChangeSet::GetPriority(int32 PolylineIndex) const
{
	// The bounds come from Priorities, so an empty set rejects index 0 too.
	if (PolylineIndex < 0 || PolylineIndex >= static_cast<int32>(Priorities.size()))
	{
		BF::ReportFailedAssertion(ESentryLevel::Error, __FILE__, __LINE__, "Polyline index %d is outside the change set's %d polylines",
			PolylineIndex, static_cast<int32>(Priorities.size()));
		// The lowest value keeps the caller running.
		return std::numeric_limits<int32>::min();
	}
	return Priorities[static_cast<std::size_t>(PolylineIndex)];
}

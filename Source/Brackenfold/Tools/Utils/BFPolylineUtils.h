// FBFPolylineUtils: questions and edits shared by the tools that work on polylines. The role
// queries tell guide and measure polylines (annotations) apart from building geometry.
#pragma once

#include <vector>

class UBFFocusableDataObject;
class UBFPolyLineData;
class UObject;

struct FBFPolylineUtils
{
	// A polyline whose role is a guide or a length, angle or depth-width measure.
	static bool IsGuideOrMeasurePolyline(const UObject* Object);
	// The container's guide, length, angle and depth-width measure polylines among its canvas items,
	// in that order of roles.
	static std::vector<UBFPolyLineData*> GetGuideAndMeasurePolylines(const UBFFocusableDataObject* Container);
};

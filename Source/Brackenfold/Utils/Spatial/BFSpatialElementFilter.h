// FBFSpatialElementFilter: the per-element conditions a query has taken but not yet applied.
// Attribute, elevation and owner filters only look at single elements, so a query keeps them
// here and applies them in the next walk over its elements instead of copying the whole set into
// a new tree for each of them; the elements that pass are the same.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheElement.h"

#include <algorithm>
#include <vector>

struct FBFSpatialElementFilter
{
	// Each mask must share a bit with the element's attributes.
	std::vector<uint64> AnyOfMasks;
	// No bit of this may be set.
	uint64 NoneOfMask = 0;
	// The element's elevation lies within these bounds (both inclusive), when set.
	bool bHasElevationRange = false;
	double MinElevation = 0.0;
	double MaxElevation = 0.0;
	std::vector<FGuid> ExcludedObjects;

	bool IsEmpty() const { return AnyOfMasks.empty() && NoneOfMask == 0 && !bHasElevationRange && ExcludedObjects.empty(); }

	bool Passes(const FBFSpatialCacheElement& Element) const
	{
		if ((Element.Attributes & NoneOfMask) != 0)
		{
			return false;
		}
		for (const uint64 Mask : AnyOfMasks)
		{
			if ((Element.Attributes & Mask) == 0)
			{
				return false;
			}
		}
		if (bHasElevationRange)
		{
			const double Elevation = Element.GetElevation();
			if (Elevation < MinElevation || Elevation > MaxElevation)
			{
				return false;
			}
		}
		return ExcludedObjects.empty()
			|| std::find(ExcludedObjects.begin(), ExcludedObjects.end(), Element.ObjectId) == ExcludedObjects.end();
	}

	void RestrictElevation(double Min, double Max)
	{
		MinElevation = bHasElevationRange ? std::max(MinElevation, Min) : Min;
		MaxElevation = bHasElevationRange ? std::min(MaxElevation, Max) : Max;
		bHasElevationRange = true;
	}
};

// IBFHasBuildablePolyline: a polyline still being drawn hands out the drawable that builds it.
#pragma once

#include "Platform/Object/Interface.h"

#include <memory>

class FBFDrawable;

class UBFHasBuildablePolyline : public UInterface
{
	DECLARE_CLASS(UBFHasBuildablePolyline, UInterface)
};

class IBFHasBuildablePolyline
{
	DECLARE_INTERFACE(IBFHasBuildablePolyline, UBFHasBuildablePolyline)

public:
	// Null when there is nothing left to build.
	virtual std::shared_ptr<FBFDrawable> CreateDrawable() { return nullptr; }
};

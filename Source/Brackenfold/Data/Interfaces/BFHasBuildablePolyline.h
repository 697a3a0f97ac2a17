// IBFHasBuildablePolyline: a polyline still being drawn hands out the drawable that builds it.
#pragma once

#include "Platform/Object/Interface.h"

#include <memory>

class FBFBuildablePolyline;

class UBFHasBuildablePolyline : public UInterface
{
	DECLARE_CLASS(UBFHasBuildablePolyline, UInterface)
};

class IBFHasBuildablePolyline
{
	DECLARE_INTERFACE(IBFHasBuildablePolyline, UBFHasBuildablePolyline)

public:
	virtual std::shared_ptr<FBFBuildablePolyline> GetBuildablePolyline() { return nullptr; }
};

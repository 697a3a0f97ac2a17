// UBFSpatialPolylineRole: the role of the outline of a space.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFSpatialPolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFSpatialPolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::Space; }
};

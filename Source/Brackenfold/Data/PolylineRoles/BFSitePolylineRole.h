// UBFSitePolylineRole: the role of a site's perimeter.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFSitePolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFSitePolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::Site; }
	bool CanSplit() const override { return false; }
};

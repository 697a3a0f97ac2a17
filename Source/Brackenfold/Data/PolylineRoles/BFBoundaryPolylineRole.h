// UBFBoundaryPolylineRole: the role of the outline of a building's facade.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFBoundaryPolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFBoundaryPolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::Facade; }
	bool DeletesPolylineWithNode() const override { return false; }
	bool CanSplit() const override { return false; }
};

// UBFGuidePolylineRole: the role of a drawing guide.
#pragma once

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

class UBFGuidePolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFGuidePolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::Guide; }
};

// The keys of the data objects' broker subscriptions: the subscribing source file's path hashed
// into a fixed GUID of the subscription's own, so subscribing again replaces the earlier one.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <string_view>

namespace BFSubscriptionKeys
{
inline FGuid Make(std::string_view SourcePath, const FGuid& FixedGuid)
{
	return FBFGuidUtils::HashString(FixedGuid, SourcePath);
}

inline const FGuid BuildingAreaUpdate(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000002u);
inline const FGuid BuildingInterfloorBoundaries(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000009u);
inline const FGuid KeyPlanReferenceGeometry(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000007u);
}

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
	// HashString takes the GUID first and the path second, the reverse of Make's own order. The
	// same path and GUID give the same key at each call, while one GUID used from two source files
	// gives two different keys.
	return FBFGuidUtils::HashString(FixedGuid, SourcePath);
}

// Building design, in the order it subscribes.
inline const FGuid BuildingLevelAdded(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000001u);
// The first three words are common to the group and only the last tells its keys apart. A last
// word used twice would give two subscriptions of one source file the same key, and the later
// would replace the earlier.
inline const FGuid BuildingAreaUpdate(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000002u);
inline const FGuid BuildingKeyPlanLevelChanged(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000003u);
inline const FGuid BuildingLevelsChanged(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000004u);
inline const FGuid BuildingLevelChangeBelow(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000005u);
inline const FGuid BuildingDeckRegionAsset(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000006u);
inline const FGuid BuildingDeckRegionGeometry(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000007u);
inline const FGuid BuildingChildrenChanged(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000008u);
inline const FGuid BuildingInterfloorBoundaries(0x6A1C0B2Du, 0x4F3E11A0u, 0x9B7D2C45u, 0x00000009u);

// Key plan.
inline const FGuid KeyPlanPolylineAdded(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000001u);
// The last word starts again at 1 in this group. That does not clash with the building keys,
// because the leading words differ: this key and BuildingAreaUpdate both end in 2, but begin with
// 0x3D5E7F91 and 0x6A1C0B2D.
inline const FGuid KeyPlanDeckRegionAdded(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000002u);
inline const FGuid KeyPlanSpaceAdded(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000003u);
inline const FGuid KeyPlanSpaceRemoved(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000004u);
inline const FGuid KeyPlanPipelineInput(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000005u);
inline const FGuid KeyPlanAssetChanged(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000006u);
inline const FGuid KeyPlanReferenceGeometry(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000007u);
inline const FGuid KeyPlanPolylineOutgoing(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000008u);
inline const FGuid KeyPlanDeckRegionOutgoing(0x3D5E7F91u, 0x2B4C6A80u, 0x8E1F3D57u, 0x00000009u);

// Project.
inline const FGuid ProjectDesignOptionAdded(0x51C7A3E2u, 0x0D9B4F16u, 0xA2E86C31u, 0x00000001u);
// The values go into the hash, so editing one changes the key Make returns for it. Moving a line
// changes nothing, as each number is written out and not taken from its position.
inline const FGuid ProjectSpaceTypeAdded(0x51C7A3E2u, 0x0D9B4F16u, 0xA2E86C31u, 0x00000002u);
inline const FGuid ProjectPolylineAdded(0x51C7A3E2u, 0x0D9B4F16u, 0xA2E86C31u, 0x00000003u);
inline const FGuid ProjectPlacementRemoved(0x51C7A3E2u, 0x0D9B4F16u, 0xA2E86C31u, 0x00000004u);
inline const FGuid ProjectDesignOptionRemoved(0x51C7A3E2u, 0x0D9B4F16u, 0xA2E86C31u, 0x00000005u);
// The highest last word of this group is 6, so a new project key would take 7.
inline const FGuid ProjectObjectRemoved(0x51C7A3E2u, 0x0D9B4F16u, 0xA2E86C31u, 0x00000006u);

// The other subscribers.
inline const FGuid DesignOptionSpatialCache(0x7E24B6D9u, 0x6F1A3C58u, 0xB4D02E97u, 0x00000001u);
// Subscribers of different kinds share this group, so the last word runs on from one to the next.
// The GUIDs thus stay distinct even before a source path is hashed in.
inline const FGuid PlacementReferenceLevels(0x7E24B6D9u, 0x6F1A3C58u, 0xB4D02E97u, 0x00000002u);
inline const FGuid SiteOutgoing(0x7E24B6D9u, 0x6F1A3C58u, 0xB4D02E97u, 0x00000003u);
inline const FGuid FocusDesignOptionRemoved(0x7E24B6D9u, 0x6F1A3C58u, 0xB4D02E97u, 0x00000004u);
// This key and OverlayRemoval are both passed to Make with the path of the overlay manager's
// source file, so their last words alone keep the two subscriptions apart.
inline const FGuid OverlayUpdate(0x7E24B6D9u, 0x6F1A3C58u, 0xB4D02E97u, 0x00000005u);
inline const FGuid OverlayRemoval(0x7E24B6D9u, 0x6F1A3C58u, 0xB4D02E97u, 0x00000006u);

// Data-visualisation actors.
inline const FGuid FocusableAnnotationSpawn(0x2C8F4A61u, 0x57D30E9Bu, 0xC61A8F24u, 0x00000001u);
inline const FGuid FocusableAnnotationRemoval(0x2C8F4A61u, 0x57D30E9Bu, 0xC61A8F24u, 0x00000002u);
inline const FGuid PolyLineLevelPolylines(0x2C8F4A61u, 0x57D30E9Bu, 0xC61A8F24u, 0x00000003u);
// The last word jumps from 3 to 0x101, which is 257, under the same leading words. Keys added
// after PolyLineLevelPolylines must stay below 0x101 to keep clear of this run.
inline const FGuid BuildingActorLevelAdded(0x2C8F4A61u, 0x57D30E9Bu, 0xC61A8F24u, 0x00000101u);
inline const FGuid BuildingActorLevelRemoved(0x2C8F4A61u, 0x57D30E9Bu, 0xC61A8F24u, 0x00000102u);
inline const FGuid BuildingActorBuildingChanged(0x2C8F4A61u, 0x57D30E9Bu, 0xC61A8F24u, 0x00000103u);
inline const FGuid BuildingActorBuildingShape(0x2C8F4A61u, 0x57D30E9Bu, 0xC61A8F24u, 0x00000104u);
}

// The fixed asset ids the representation producers write.
#pragma once

#include "Platform/Core/Guid.h"

// Carried as the secondary asset of every wall box: the unit box the box instances stretch.
inline constexpr FGuid WallBoxSecondaryAssetId(0xFCAFF49B, 0x392D46ED, 0xADF5F62E, 0xF5DD98B6);
// The material of every structural wall extrusion.
inline constexpr FGuid WallExtrusionMaterialAssetId(0x3F7F835A, 0xE2B547F4, 0x8C3BC161, 0xE50935DA);

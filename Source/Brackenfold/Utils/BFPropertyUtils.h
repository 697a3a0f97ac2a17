// BFPropertyUtils::GatherProperties: what the property panel shows for an object: its records and
// those of the objects it shows with it, each name once.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Utils/BFPropertyCollection.h"

class IBFHasProperties;

namespace BFPropertyUtils
{
// The object's records with it as the owner (under the source key), then the records of its
// sub-objects whose display name and type are not there yet (ignoring case); the source number is
// kept as given.
[[nodiscard]] FBFPropertyCollection GatherProperties(IBFHasProperties* Object, uint8 Source, int32 SourceKey);
}

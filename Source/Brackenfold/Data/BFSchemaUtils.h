// BFSchemaUtils: the polyline writer over a list of canvas items, and the typed tests of a
// properties map that the product readers rely on.
#pragma once

#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

struct FBFCanvasArray;

namespace BFSchemaUtils
{
// The schema objects of the items that are polylines to be stored (not DoNotSerialize), in order;
// other items are skipped.
std::vector<std::shared_ptr<BFSchema::polyline>> ToSchemaPolylines(const FBFCanvasArray& Items);

// The key holds a property object of exactly that type ("properties::bool", "::enum",
// "::numeric"); a missing key and one of another type both answer false.
inline bool HasBoolProperty(const FBFSchemaParameterMap& Properties, int32 Key)
{
	return BFCrdtProducts::HoldsBoolEntry(Properties, Key);
}
inline bool HasEnumProperty(const FBFSchemaParameterMap& Properties, int32 Key)
{
	return BFCrdtProducts::HoldsEnumEntry(Properties, Key);
}
inline bool HasNumericProperty(const FBFSchemaParameterMap& Properties, int32 Key)
{
	return BFCrdtProducts::HoldsNumericEntry(Properties, Key);
}
}

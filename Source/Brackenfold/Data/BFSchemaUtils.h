// BFSchemaUtils: the polyline writer over a list of canvas items.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <memory>
#include <vector>

struct FBFCanvasArray;

namespace BFSchemaUtils
{
// The schema objects of the items that are polylines to be stored (not DoNotSerialize), in order;
// other items are skipped.
std::vector<std::shared_ptr<BFSchema::polyline>> ToSchemaPolylines(const FBFCanvasArray& Items);
}

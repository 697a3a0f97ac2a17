// Reading steps that several data objects share when they are built from the shared document.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObjectMap.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

class UObject;
class UBFProjectData;
struct FBFCanvasArray;

namespace BFSchemaReading
{
// Each annotation polyline of the map, in map order, read into a polyline under Outer and added to
// the canvas items.
void ReadAnnotationItems(const TBFSchemaObjectMap<BFSchema::polyline>& Items, UBFProjectData& Project, UObject* Outer, FBFCanvasArray& CanvasItems);
}

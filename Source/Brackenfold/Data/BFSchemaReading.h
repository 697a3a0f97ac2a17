// Reading steps that several data objects share when they are built from the shared document.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObjectMap.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

class UObject;
class UBFFocusableDataObject;
class UBFProjectData;
struct FBFCanvasArray;

namespace BFSchemaReading
{
// Each annotation polyline of the map, in map order, read into a polyline under Outer and added to
// the canvas items.
void ReadAnnotationItems(const TBFSchemaObjectMap<BFSchema::polyline>& Items, UBFProjectData& Project, UObject* Outer, FBFCanvasArray& CanvasItems);
// The page's annotation polylines of a design option or placement, applied in place: a line the
// document held and holds no more is deleted (one the application has not written yet stays), one
// it holds takes the document's shape, a new one is read, added and bound.
void ApplyAnnotationItems(const TBFSchemaObjectMap<BFSchema::polyline>& Items, UBFProjectData& Project, UBFFocusableDataObject& Owner);
}

#include "Source/Brackenfold/Data/BFSchemaReading.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchemaReading
{
void ReadAnnotationItems(const TBFSchemaObjectMap<BFSchema::polyline>& Items, UBFProjectData& Project, UObject* Outer, FBFCanvasArray& CanvasItems)
{
	for (const auto& [Id, PolylineObject] : Items.Objects)
	{
		if (PolylineObject == nullptr)
		{
			continue;
		}
		UBFPolyLineData* Polyline = Project.AdoptOrCreateFromCrdt<UBFPolyLineData>(*PolylineObject, Outer);
		Polyline->InitFromCrdt(*PolylineObject, &Project);
		CanvasItems.Add(Polyline);
	}
}
}

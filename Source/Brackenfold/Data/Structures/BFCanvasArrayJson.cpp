// Reading the canvas items form.
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

// Appends to what the array already holds, without clearing it first. The entry's "type" is not
// read.
void FBFCanvasArray::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	if (JsonObject == nullptr || Project == nullptr)
	{
		return;
	}
	for (const std::shared_ptr<FJsonValue>& Entry : JsonObject->GetArrayField("items"))
	{
		std::shared_ptr<FJsonObject> Item;
		// A null entry or one that is not an object is passed over, so one bad entry does not stop
		// the rest.
		if (Entry == nullptr || !Entry->TryGetObject(Item) || Item == nullptr)
		{
			continue;
		}
		// Polyline is the only kind of item.
		if (UBFPolyLineData* Polyline = Project->GetOrCreateFromJSON<UBFPolyLineData>(Item->GetObjectField("object"), Project))
		{
			// Goes through Add so that all three bins are filled; Add does not look for
			// duplicates, so a polyline met twice is listed twice.
			Add(Polyline);
		}
	}
}

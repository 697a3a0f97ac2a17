/*
 * Turns canvas items into schema objects by letting each polyline to be stored write itself; the
 * result can be shorter than the list, so positions in the two need not match.
 */
#include "Source/Brackenfold/Data/BFSchemaUtils.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace BFSchemaUtils
{
std::vector<std::shared_ptr<BFSchema::polyline>> ToSchemaPolylines(const FBFCanvasArray& Items)
{
	std::vector<std::shared_ptr<BFSchema::polyline>> Polylines;
	for (const TObjectPtr<UBFBaseDataObject>& Item : Items.GetAllItems())
	{
		const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
		if (Polyline != nullptr && !EnumHasAnyFlags(Polyline->GetAttributes(), EBFPolylineAttributes::DoNotSerialize))
		{
			Polylines.push_back(Polyline->WriteCrdtObject());
		}
	}
	return Polylines;
}
}

#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"

bool FBFPolylineUtils::IsGuideOrMeasurePolyline(const UObject* Object)
{
	const UBFPolyLineData* PolyLine = Cast<UBFPolyLineData>(Object);
	const UBFPolylineRole* Role = PolyLine != nullptr ? PolyLine->GetRoleComponent() : nullptr;
	if (Role == nullptr)
	{
		return false;
	}
	switch (Role->GetRoleType())
	{
	case EBFPolylineRoleType::Guide:
	case EBFPolylineRoleType::LengthMeasure:
	case EBFPolylineRoleType::AngleMeasure:
	case EBFPolylineRoleType::DepthWidthMeasure:
		return true;
	default:
		return false;
	}
}

std::vector<UBFPolyLineData*> FBFPolylineUtils::GetGuideAndMeasurePolylines(const UBFFocusableDataObject* Container)
{
	std::vector<UBFPolyLineData*> PolyLines;
	const FBFCanvasArray* Items = Container != nullptr ? Container->GetCanvasArray() : nullptr;
	if (Items == nullptr)
	{
		return PolyLines;
	}
	for (UClass* RoleClass : {UBFGuidePolylineRole::StaticClass(), UBFLengthMeasurePolylineRole::StaticClass(),
			 UBFAngleMeasurePolylineRole::StaticClass(), UBFDepthWidthMeasurePolylineRole::StaticClass()})
	{
		for (const TObjectPtr<UBFBaseDataObject>& Item : Items->GetByClassPair(UBFPolyLineData::StaticClass(), RoleClass))
		{
			if (UBFPolyLineData* PolyLine = Cast<UBFPolyLineData>(Item.Get()))
			{
				PolyLines.push_back(PolyLine);
			}
		}
	}
	return PolyLines;
}

#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

bool UBFPolylineRole::CanInsertNode(const UBFPolyLineData* Polyline) const
{
	(void)Polyline;
	return true;
}

bool UBFPolylineRole::CanRemoveNode(const UBFPolyLineData* Polyline) const
{
	if (Polyline == nullptr)
	{
		return false;
	}
	const int32 MinimumKept = Polyline->IsClosed() ? 3 : 2;
	return Polyline->NumNodes() > MinimumKept;
}

bool UBFPolylineRole::CanDeleteNodes(const UBFPolyLineData* Polyline) const
{
	(void)Polyline;
	return true;
}

bool UBFPolylineRole::GetRoleSelectionKeys(const UBFPolyLineData* Polyline, FBFSelectionKey& OutKey) const
{
	(void)Polyline;
	(void)OutKey;
	return false;
}

IMPLEMENT_CLASS(UBFPolylineRole, "/Script/Brackenfold")
{
	Class.Property("OverlayRelativeLocation", &ThisClass::OverlayRelativeLocation);
	Class.Property("HorizontalAlignment", &ThisClass::HorizontalAlignment);
	Class.Property("VerticalAlignment", &ThisClass::VerticalAlignment);
	Class.Property("ZHeight", &ThisClass::ZHeight);
}

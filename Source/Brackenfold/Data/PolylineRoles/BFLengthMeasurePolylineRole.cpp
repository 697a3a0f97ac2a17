/*
 * Registers the length measure role for reflection and exposes its one measured value, with
 * metadata that names it and gives its unit as a length.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

IMPLEMENT_CLASS(UBFLengthMeasurePolylineRole, "/Script/Brackenfold")
{
	Class.Property("Distance", &ThisClass::Distance, BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor)
		.Meta("DisplayName", "Distance")
		.Meta("Descriptor", "Unit=Length");
}

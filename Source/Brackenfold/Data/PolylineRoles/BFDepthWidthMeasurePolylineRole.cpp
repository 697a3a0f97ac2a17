/*
 * Registers the depth and width measure role for reflection. The two measured values are separate
 * exposed properties, each with its own display name and a descriptor that gives its unit as a
 * length.
 */
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"

IMPLEMENT_CLASS(UBFDepthWidthMeasurePolylineRole, "/Script/Brackenfold")
{
	Class.Property("Depth", &ThisClass::Depth, BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor)
		.Meta("DisplayName", "Depth")
		.Meta("Descriptor", "Unit=Length");
	Class.Property("Width", &ThisClass::Width, BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor)
		.Meta("DisplayName", "Width")
		.Meta("Descriptor", "Unit=Length");
}

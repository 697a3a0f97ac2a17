/*
 * Registers the settings structs of the header with the reflection system, one block per struct.
 * There is no logic here: each block ties text names to members, and the default values stay in
 * the header. A field left out of its block still compiles but cannot be found by name. The
 * structs do not refer to each other, so each block can be changed alone.
 */
#include "Source/Brackenfold/Data/Structures/BFToolSettings.h"

#include "Platform/Object/Reflection/Registration.h"

namespace
{
// Being in an unnamed namespace, it does not clash with the constant of the same name in
// BFTheme.cpp.
constexpr uint64 Edit = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
}

IMPLEMENT_STRUCT(FBFCrossSectionSettings, "/Script/Brackenfold")
{
	Struct.Property("CrossSectionMoveAcceleration", &ThisStruct::CrossSectionMoveAcceleration, Edit);
	Struct.Property("CrossSectionMoveDeceleration", &ThisStruct::CrossSectionMoveDeceleration, Edit);
	// For rotation, deceleration comes before acceleration, as in the header and the reverse of
	// the other pairs.
	Struct.Property("CrossSectionRotateDeceleration", &ThisStruct::CrossSectionRotateDeceleration, Edit);
	Struct.Property("CrossSectionRotateAcceleration", &ThisStruct::CrossSectionRotateAcceleration, Edit);
	Struct.Property("CrossSectionHighlightJitterAcceleration", &ThisStruct::CrossSectionHighlightJitterAcceleration, Edit);
	Struct.Property("CrossSectionHighlightJitterDeceleration", &ThisStruct::CrossSectionHighlightJitterDeceleration, Edit);
	Struct.Property("CrossSectionHighlightDefaultDistance", &ThisStruct::CrossSectionHighlightDefaultDistance, Edit);
}

IMPLEMENT_STRUCT(FBFDemoCameraSettings, "/Script/Brackenfold")
{
	Struct.Property("CameraMoveAccel", &ThisStruct::CameraMoveAccel, Edit);
	Struct.Property("CameraRotationAccel", &ThisStruct::CameraRotationAccel, Edit);
}

IMPLEMENT_STRUCT(FBFSelectionDefaults, "/Script/Brackenfold")
{
	Struct.Property("SnappingDistance", &ThisStruct::SnappingDistance, Edit);
	Struct.Property("PixelSelectionRadius", &ThisStruct::PixelSelectionRadius, Edit);
}

IMPLEMENT_STRUCT(FBFSnapWidgetSettings, "/Script/Brackenfold")
{
	Struct.Property("SnapIndicatorWidget", &ThisStruct::SnapIndicatorWidget, Edit);
	Struct.Property("SnapDisplayText", &ThisStruct::SnapDisplayText, Edit);
}

IMPLEMENT_STRUCT(FBFSpineDefaults, "/Script/Brackenfold")
{
	Struct.Property("CorridorHalfWidth", &ThisStruct::CorridorHalfWidth, Edit);
	Struct.Property("BuildingHalfWidth", &ThisStruct::BuildingHalfWidth, Edit);
}

IMPLEMENT_STRUCT(FBFStampToolSettings, "/Script/Brackenfold")
{
	Struct.Property("LikeKindSnapBias", &ThisStruct::LikeKindSnapBias, Edit);
}

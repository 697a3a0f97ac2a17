// The settings records of the tuning asset: cross-section motion, demo camera, selection and
// snapping distances, snap widgets, spine widths and stamp snapping. Each is a reflected struct of
// its own, declared together as the family the tuning asset holds.
#pragma once

#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

struct FBFCrossSectionSettings
{
	DECLARE_STRUCT(FBFCrossSectionSettings)

	float CrossSectionMoveAcceleration = 20.0f;
	float CrossSectionMoveDeceleration = 1.0f;
	float CrossSectionRotateDeceleration = 1.0f;
	float CrossSectionRotateAcceleration = 10.0f;
	float CrossSectionHighlightJitterAcceleration = 15.0f;
	float CrossSectionHighlightJitterDeceleration = 4.0f;
	float CrossSectionHighlightDefaultDistance = 13.0f;
};

struct FBFDemoCameraSettings
{
	DECLARE_STRUCT(FBFDemoCameraSettings)

	float CameraMoveAccel = 10.0f;
	float CameraRotationAccel = 5.0f;
};

struct FBFSelectionDefaults
{
	DECLARE_STRUCT(FBFSelectionDefaults)

	float SnappingDistance = 10.0f;
	float PixelSelectionRadius = 10.0f;
};

// How one kind of snap point is indicated.
struct FBFSnapWidgetSettings
{
	DECLARE_STRUCT(FBFSnapWidgetSettings)

	TObjectPtr<UTexture2D> SnapIndicatorWidget;
	FText SnapDisplayText;
};

// Half widths of a corridor and of a building drawn along a spine (three and thirty feet).
struct FBFSpineDefaults
{
	DECLARE_STRUCT(FBFSpineDefaults)

	float CorridorHalfWidth = 91.44f;
	float BuildingHalfWidth = 914.4f;
};

struct FBFStampToolSettings
{
	DECLARE_STRUCT(FBFStampToolSettings)

	float LikeKindSnapBias = 5.0f;
};

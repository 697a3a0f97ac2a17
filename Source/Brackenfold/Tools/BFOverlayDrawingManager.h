// FBFOverlayDrawingManager: the tools' transient preview geometry (plumb bobs, drawing previews,
// stamp outlines, mirror axes, point-edit previews, the marquee), lines and points in world space
// per overlay type. It is the tools manager's Overlays, shared by every tool: a tool clears its own
// type and adds its fresh preview on each mouse move, a tool change clears every type, and the
// collection is drawn whole once a frame until a tool clears it.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Enums/BFOverlayType.h"

#include <utility>
#include <vector>

class APlayerController;
class IBFPlaceableData;
class UBFFocusManager;
class UBFLevelData;
class UBFLineBatchComponent;
class UBFProjectData;
class UObject;
struct FBFTheme;

struct FBFOverlayDrawingManager
{
	DECLARE_STRUCT(FBFOverlayDrawingManager)

	using FOverlayLine = std::pair<FVector, FVector>;
	using FOverlayLines = std::vector<FOverlayLine>;
	using FOverlayPoints = std::vector<FVector>;
	using FParentHierarchy = std::vector<TObjectPtr<UObject>>;

	// Flags bit 0, the caller's top-of-level bit: a level's elevation is raised by its height.
	static constexpr int32 TopOfLevelFlag = 1;

	// The segments P[i-1]-P[i] at the elevation, and P[n-1]-P[0] too when closed; fewer than two
	// points add nothing.
	void AddLines(EBFOverlayType Type, float Elevation, const std::vector<FVector2D>& Points, bool bClosed);
	// Points in the placeable's local space mapped to the canvas, at the level's base elevation in
	// its building (0 without a level); without a placeable the points as given at 0.
	void AddPlacedPolyline(EBFOverlayType Type, const IBFPlaceableData* Placeable, const UBFLevelData* Level,
		const std::vector<FVector2D>& Points, bool bClosed, int32 Flags);
	// The same with the project's placeable under focus and the focus chain's tip when it is a level.
	void AddPlacedPolyline(EBFOverlayType Type, UBFFocusManager* FocusManager, UBFProjectData* Project,
		const std::vector<FVector2D>& Points, bool bClosed, int32 Flags);
	// The same with the placeable and the level a selection key's parents hold.
	void AddHierarchyPolyline(
		EBFOverlayType Type, const FParentHierarchy& ParentHierarchy, const std::vector<FVector2D>& Points, bool bClosed, int32 Flags);
	void AddHierarchyPoint(EBFOverlayType Type, const FParentHierarchy& ParentHierarchy, const FVector2D& Point, int32 Flags);
	// Replaces the type's lines.
	void SetLines(EBFOverlayType Type, FOverlayLines Lines);
	// Forgets the type's lines and points.
	void ClearOverlay(EBFOverlayType Type);
	void ClearAllOverlays();

	// Every type in order in the theme's style for it: lines in the style's normal look without a
	// priority, points in its point colour and size. A type the theme has no style for is skipped.
	void DrawOverlays(UBFLineBatchComponent* LineRenderer, const APlayerController* PlayerController, const FBFTheme& Theme) const;

	// What a type holds; empty for a type without geometry.
	const FOverlayLines& GetLines(EBFOverlayType Type) const;
	const FOverlayPoints& GetPoints(EBFOverlayType Type) const;
	// Whether any type holds lines or points.
	bool HasAnyOverlay() const { return OverlayLines.Num() > 0 || OverlayPoints.Num() > 0; }

private:
	TMap<EBFOverlayType, FOverlayLines> OverlayLines;
	TMap<EBFOverlayType, FOverlayPoints> OverlayPoints;
};

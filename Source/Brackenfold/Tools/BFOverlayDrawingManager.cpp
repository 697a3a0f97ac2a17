/*
 * Stores temporary lines and points by overlay type and draws them with the theme's style for that
 * type. The placed variants first find a placeable and a level, from the focus chain or from a
 * parent hierarchy, and use them to turn local points into canvas points at the right elevation.
 * Adding appends, and drawing changes nothing, so content stays until its type is cleared or, for
 * lines, replaced by SetLines.
 */
#include "Source/Brackenfold/Tools/BFOverlayDrawingManager.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Enums/BFLineStatus.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"

#include <array>

IMPLEMENT_STRUCT(FBFOverlayDrawingManager, "/Script/Brackenfold") {}

namespace
{
	// Relies on the types running from 0 without gaps and on Count being last; a type placed after
	// Count would be neither drawn nor cleared by ClearAllOverlays.
	constexpr int32 NumOverlayTypes = static_cast<int32>(EBFOverlayType::Count);

	const std::array<EBFOverlayType, NumOverlayTypes>& AllOverlayTypes()
	{
		// Built once, on first use, in enum order, which is also the order of drawing.
		static const std::array<EBFOverlayType, NumOverlayTypes> Types = [] {
			std::array<EBFOverlayType, NumOverlayTypes> List{};
			for (int32 Index = 0; Index < NumOverlayTypes; ++Index)
			{
				List[static_cast<std::size_t>(Index)] = static_cast<EBFOverlayType>(Index);
			}
			return List;
		}();
		return Types;
	}

	// The level's base elevation in its building, raised to its top for top-of-level geometry.
	float GetLevelElevation(const UBFLevelData* Level, int32 Flags)
	{
		if (Level == nullptr)
		{
			return 0.0f;
		}
		UBFBuildingData* Building = Level->GetOwningBuilding();
		float Elevation = Building != nullptr ? Building->GetLevelElevation(FBFDataObjectKey(Level->GetObjectId())) : 0.0f;
		// With a base of 300 and a level height of 280, the flag gives 580. A level without a
		// building starts from 0, so the same flag gives 280.
		if ((Flags & FBFOverlayDrawingManager::TopOfLevelFlag) != 0)
		{
			Elevation += Level->GetLevelHeight();
		}
		return Elevation;
	}

	// From the outermost parent inwards, the first level and, independently, the first placeable.
	std::pair<const IBFPlaceableData*, const UBFLevelData*> FindPlacement(const FBFOverlayDrawingManager::FParentHierarchy& ParentHierarchy)
	{
		const IBFPlaceableData* Placeable = nullptr;
		const UBFLevelData* Level = nullptr;
		// Walks backwards because the outermost parent is the last entry. The null checks keep the
		// first match, so an inner placeable does not replace an outer one, and one object may
		// fill both results.
		for (auto It = ParentHierarchy.rbegin(); It != ParentHierarchy.rend(); ++It)
		{
			const TObjectPtr<UObject>& Parent = *It;
			if (Level == nullptr)
			{
				Level = Cast<UBFLevelData>(Parent.Get());
			}
			if (Placeable == nullptr)
			{
				Placeable = Cast<IBFPlaceableData>(Parent.Get());
			}
		}
		return {Placeable, Level};
	}
}

void FBFOverlayDrawingManager::AddLines(EBFOverlayType Type, float Elevation, const std::vector<FVector2D>& Points, bool bClosed)
{
	// A single point makes no line, and returning here also avoids an empty entry for the type.
	if (Points.size() < 2)
	{
		return;
	}
	const double Z = static_cast<double>(Elevation);
	const auto At = [Z](const FVector2D& Point) { return FVector(Point.X, Point.Y, Z); };
	FOverlayLines& Lines = OverlayLines.FindOrAdd(Type);
	// Four points give three lines, or four when closed.
	for (std::size_t Index = 1; Index < Points.size(); ++Index)
	{
		Lines.emplace_back(At(Points[Index - 1]), At(Points[Index]));
	}
	if (bClosed)
	{
		Lines.emplace_back(At(Points.back()), At(Points.front()));
	}
}

void FBFOverlayDrawingManager::AddPlacedPolyline(EBFOverlayType Type, const IBFPlaceableData* Placeable, const UBFLevelData* Level,
	const std::vector<FVector2D>& Points, bool bClosed, int32 Flags)
{
	// Without a placeable the points count as canvas points already, and they stay at elevation 0
	// whatever the level and flags say.
	if (Placeable == nullptr)
	{
		AddLines(Type, 0.0f, Points, bClosed);
		return;
	}
	std::vector<FVector2D> CanvasPoints;
	CanvasPoints.reserve(Points.size());
	for (const FVector2D& Point : Points)
	{
		CanvasPoints.push_back(Placeable->TransformPointToCanvas(Point));
	}
	AddLines(Type, GetLevelElevation(Level, Flags), CanvasPoints, bClosed);
}

void FBFOverlayDrawingManager::AddPlacedPolyline(EBFOverlayType Type, UBFFocusManager* FocusManager, UBFProjectData* Project,
	const std::vector<FVector2D>& Points, bool bClosed, int32 Flags)
{
	const IBFPlaceableData* Placeable = nullptr;
	const UBFLevelData* Level = nullptr;
	// If either is missing, both results stay null and the points are drawn untransformed at
	// elevation 0.
	if (FocusManager != nullptr && Project != nullptr)
	{
		const FBFFocusChain& FocusChain = FocusManager->GetFocusChain(Project);
		Placeable = FocusChain.GetFocusedPlaceable(Project);
		// Null when the tip of the focus chain is not a level; the points are then still
		// transformed but lie at elevation 0.
		Level = Cast<UBFLevelData>(FocusChain.GetTipObject(Project));
	}
	AddPlacedPolyline(Type, Placeable, Level, Points, bClosed, Flags);
}

void FBFOverlayDrawingManager::AddHierarchyPolyline(
	EBFOverlayType Type, const FParentHierarchy& ParentHierarchy, const std::vector<FVector2D>& Points, bool bClosed, int32 Flags)
{
	// Placement comes from the given parents, not from the current focus, so the two may differ.
	const auto [Placeable, Level] = FindPlacement(ParentHierarchy);
	AddPlacedPolyline(Type, Placeable, Level, Points, bClosed, Flags);
}

void FBFOverlayDrawingManager::AddHierarchyPoint(
	EBFOverlayType Type, const FParentHierarchy& ParentHierarchy, const FVector2D& Point, int32 Flags)
{
	const auto [Placeable, Level] = FindPlacement(ParentHierarchy);
	FOverlayPoints& Points = OverlayPoints.FindOrAdd(Type);
	// Same fallback as for polylines: no transform and elevation 0.
	if (Placeable == nullptr)
	{
		Points.emplace_back(Point.X, Point.Y, 0.0);
		return;
	}
	const FVector2D CanvasPoint = Placeable->TransformPointToCanvas(Point);
	Points.emplace_back(CanvasPoint.X, CanvasPoint.Y, static_cast<double>(GetLevelElevation(Level, Flags)));
}

// Replaces the type's lines instead of appending and leaves its points alone. No placement is
// applied, so the lines must already be in canvas space with their elevation.
void FBFOverlayDrawingManager::SetLines(EBFOverlayType Type, FOverlayLines Lines) { OverlayLines.FindOrAdd(Type) = std::move(Lines); }

void FBFOverlayDrawingManager::ClearOverlay(EBFOverlayType Type)
{
	// Lines and points live in separate maps, so both have to go.
	OverlayLines.Remove(Type);
	OverlayPoints.Remove(Type);
}

void FBFOverlayDrawingManager::ClearAllOverlays()
{
	for (EBFOverlayType Type : AllOverlayTypes())
	{
		ClearOverlay(Type);
	}
}

void FBFOverlayDrawingManager::DrawOverlays(
	UBFLineBatchComponent* LineRenderer, const APlayerController* PlayerController, const FBFTheme& Theme) const
{
	if (LineRenderer == nullptr)
	{
		return;
	}
	constexpr int32 NoPriority = -1;
	for (EBFOverlayType Type : AllOverlayTypes())
	{
		const FBFLineActorSettings* Style = Theme.OverlayTypeToLineStyle.Find(Type);
		// A type the theme has no style for is skipped, but its content stays stored.
		if (Style == nullptr)
		{
			continue;
		}
		for (const auto& [Start, End] : GetLines(Type))
		{
			LineRenderer->AddLineWithStatus(Start, End, PlayerController, *Style, EBFLineStatus::Normal, NoPriority);
		}
		// Points take over only the depth test bit of the style's render flags, while lines
		// receive the whole style.
		const uint8 PointFlags = Style->RenderFlags & static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest);
		for (const FVector& Point : GetPoints(Type))
		{
			LineRenderer->DrawPoint(Point, Style->PointColor, Style->PointSize, PointFlags);
		}
	}
}

const FBFOverlayDrawingManager::FOverlayLines& FBFOverlayDrawingManager::GetLines(EBFOverlayType Type) const
{
	// A shared empty list lets a lookup return a reference without adding an entry, which
	// FindOrAdd would do. A list that is found belongs to the map, so the reference must not be
	// kept past a clearing of its type.
	static const FOverlayLines None;
	const FOverlayLines* Lines = OverlayLines.Find(Type);
	return Lines != nullptr ? *Lines : None;
}

const FBFOverlayDrawingManager::FOverlayPoints& FBFOverlayDrawingManager::GetPoints(EBFOverlayType Type) const
{
	static const FOverlayPoints None;
	const FOverlayPoints* Points = OverlayPoints.Find(Type);
	return Points != nullptr ? *Points : None;
}

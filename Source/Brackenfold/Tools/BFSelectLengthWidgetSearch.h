// FBFSelectLengthWidgetSearch: where the select tool's length widgets go. The selected segments
// must lie on one line (every end within 1 of the first segment's line); from the cursor's foot on
// that line a widget runs, on either side, to the nearest visible line parallel to it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <optional>
#include <vector>

class UBFProjectData;
class UObject;

class FBFSelectLengthWidgetSearch
{
public:
	struct FWidgetEnds
	{
		FVector2D Start;
		FVector2D End;
	};

	// None when the first key has no two nodes or a key leaves the first segment's line.
	static std::optional<FBFSelectLengthWidgetSearch> Make(const std::vector<FBFSelectionKey>& Keys);

	// The foot of the point on the selected line.
	FVector2D ProjectOntoLine(const FVector2D& Point) const;
	// The widgets from the cursor's foot to the nearest parallel line on the right and then on the
	// left, each side found in the spatial cache of the focused object; a side without one is left out.
	std::vector<FWidgetEnds> FindWidgets(
		const UObject* Focused, const UBFProjectData* Project, const FVector2D& Cursor, uint64 VisibleLayers) const;

private:
	FBFSelectionKey FirstKey;
	FVector2D LineStart;
	FVector2D LineEnd;
	FVector2D Direction;
};

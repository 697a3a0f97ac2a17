// UBFLineBatchComponent: the game instance's line renderer. Every overlay line and point of a
// frame is queued here as a fixed record; world lines are kept once per frame (the first drawn
// wins unless a later on-top line of higher priority replaces it). The line rendering takes the
// lines out each frame, the render settings actor the points. It does not tick.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Source/Brackenfold/Components/BFBatchedLine.h"
#include "Source/Brackenfold/Components/BFBatchedPoint.h"
#include "Source/Brackenfold/Components/BFLineKey.h"
#include "Source/Brackenfold/Enums/BFEndPointType.h"
#include "Source/Brackenfold/Enums/BFLineStatus.h"
#include "Source/Brackenfold/Enums/BFLineType.h"

#include <vector>

class APlayerController;
struct FBFLineActorSettings;

class UBFLineBatchComponent : public USceneComponent
{
	DECLARE_CLASS(UBFLineBatchComponent, USceneComponent)

public:
	// A line's priority when it has none: its id is then its 1-based place in the list.
	static constexpr int32 NoPriority = -1;

	UBFLineBatchComponent();

	// The line renderer of the object's world: its game instance's GlobalLineRenderer; null without one.
	static UBFLineBatchComponent* GetGlobal(const UObject* WorldContext);

	// Lines of 0.05 units or less (or not a number) are dropped.
	void DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 Flags, float Thickness, int32 Priority);
	// Sizes of 0 or less are dropped; in an orthographic camera mode the size follows the ortho width.
	void DrawPoint(const FVector& Position, const FLinearColor& Color, float Size, uint8 Flags);
	// Screen lines are neither measured nor de-duplicated.
	void DrawScreenLine(const FVector2D& Start, const FVector2D& End, const FLinearColor& Color, uint8 Flags, float Thickness);

	// One line in the colour, thickness and flags the settings give the status (black, 1 and none for
	// an unknown status), dashed by the settings' line type.
	void AddLineWithStatus(const FVector& Start, const FVector& End, const APlayerController* PlayerController,
		const FBFLineActorSettings& Settings, EBFLineStatus Status, int32 Priority);
	// The line broken into its type's dashes; the same dashes whichever end comes first. Dashes too
	// short to draw become points of a third of the thickness; lines under 1e-4 draw nothing.
	void AddDashedLine(EBFLineType LineType, float LineTypeScale, float Thickness, const FLinearColor& Color, const FVector& Start,
		const FVector& End, const APlayerController* PlayerController, uint8 RenderFlags, int32 Priority);
	// A dashed line in viewport pixels, dashed the same whichever end comes first (unless it runs
	// across the (1, 1) diagonal), with dashes sized for a fixed 1920-wide plan view. Dashes too
	// short to draw become world points of a third of the thickness where the player controller
	// can deproject them; lines under 1e-4 draw nothing.
	void DrawDashedScreenLine(EBFLineType LineType, float AngleStep, float Thickness, const FLinearColor& Color, uint8 Flags,
		const FVector2D& Start, const FVector2D& End, const APlayerController* PlayerController);
	// The mark of a polyline's end: Arrow wings at 135 degrees to the inward direction, or a Tick
	// slash with an extension beyond the end; nothing for any other type.
	void DrawEndPoint(const FVector& Position, const FVector2D& InwardDirection, EBFEndPointType Type, const FBFLineActorSettings& Settings,
		float LineSize, uint8 RenderFlags);
	// The arc about the vertical axis from one direction to the other, PiecesPer60Degrees pieces
	// for every 60 degrees it turns.
	void DrawArc(const FVector& Centre, const FVector& FromDirection, const FVector& ToDirection, float Radius, int32 PiecesPer60Degrees,
		const FBFLineActorSettings& Settings, float Thickness, uint8 RenderFlags);

	// The frame's world lines; the lists start again with the room of this frame.
	[[nodiscard]] std::vector<FBFBatchedLine> TakeLines();
	[[nodiscard]] std::vector<FBFBatchedLine> TakeScreenLines();
	const std::vector<FBFBatchedLine>& GetLines() const { return Lines; }
	const std::vector<FBFBatchedLine>& GetScreenLines() const { return ScreenLines; }

	// Taken whole by the render settings actor each frame. Each list holds at most
	// MaxQueuedPoints: points drawn beyond that, while nothing takes them, are dropped.
	static constexpr std::size_t MaxQueuedPoints = 65536;
	std::vector<FBFBatchedPoint> DepthTestedPoints;
	std::vector<FBFBatchedPoint> ForegroundPoints;

private:
	// The size factor of the camera's orthographic modes; 1 in perspective or without the camera pawn.
	float GetPointSizeScale() const;

	std::vector<FBFBatchedLine> ScreenLines;
	std::vector<FBFBatchedLine> Lines;
	TMap<FBFLineKey, int32> LineKeyToIndex;
	std::vector<int32> LinePriorities;
};

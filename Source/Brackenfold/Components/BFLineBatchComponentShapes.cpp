// The line renderer's composed shapes: lines in a status's look, dashed lines, end marks and arcs.
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/Kismet/GameplayStatics.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Structures/BFLineActorSettings.h"
#include "Source/Brackenfold/Data/Structures/BFProjectCameraViews.h"
#include "Source/Brackenfold/Utils/BFLineDrawing.h"

#include <cmath>

namespace
{
	// The single-precision 1e-4 widened to double, used both for whole lines and for single
	// dashes.
	constexpr double MinimumDashedLength = 9.99999974737875e-5;
	// Directions of a squared length below this count as none.
	constexpr double SafeNormalTolerance = static_cast<double>(1e-8f);

	// Collects the camera values that the dash builder receives. Without a controller or a camera
	// pawn the record keeps its default values, and without the tuneable asset only the pattern
	// scale does.
	FBFDashCameraRecord MakeCameraRecord(const APlayerController* PlayerController)
	{
		FBFDashCameraRecord Record;
		const ABFCameraPawn* Pawn = PlayerController != nullptr ? PlayerController->GetPawn<ABFCameraPawn>() : nullptr;
		if (Pawn == nullptr)
		{
			return Record;
		}
		FBFProjectCameraViews Views;
		Pawn->GetCameraViews(Views);
		const UBFCameraControlComponent* Control = Pawn->ControlComponent.Get();
		// The mode has to be set before the location, because it selects which of the pawn's
		// camera transforms is read.
		Record.CameraMode = Control != nullptr ? Control->GetCameraMode() : EBFCameraMode::Perspective;
		Record.CameraLocation = Views.GetCameraTransform(Record.CameraMode).GetLocation();
		Record.OrthoWidth = Control != nullptr ? static_cast<int32>(Control->GetOrthoWidth()) : 0;
		Record.FieldOfView = Views.CameraSettings.FOV;
		const UWorld* World = Pawn->GetWorld();
		const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
		if (GameInstance != nullptr && GameInstance->TuneableDataAsset != nullptr)
		{
			Record.PlanViewLinePatternScale = GameInstance->TuneableDataAsset->PlanViewLinePatternScale;
		}
		return Record;
	}

	// The 2D direction turned by the angle in degrees, in the horizontal plane.
	FVector Turned(const FVector2D& Direction, float Degrees)
	{
		const double Radians = Degrees * 3.14159265358979323846 / 180.0;
		const double Cos = std::cos(Radians);
		const double Sin = std::sin(Radians);
		return FVector(Direction.X * Cos - Direction.Y * Sin, Direction.X * Sin + Direction.Y * Cos, 0.0);
	}
}

// The status changes only colour, thickness and flags. Line type and scale come from the same
// settings fields for all statuses, so a line keeps its dash pattern when its status changes.
void UBFLineBatchComponent::AddLineWithStatus(const FVector& Start, const FVector& End, const APlayerController* PlayerController,
	const FBFLineActorSettings& Settings, EBFLineStatus Status, int32 Priority)
{
	FLinearColor Color(0.0f, 0.0f, 0.0f, 1.0f);
	float Thickness = 1.0f;
	uint8 Flags = 0;
	switch (Status)
	{
	case EBFLineStatus::Normal:
		Color = Settings.LineColor;
		Thickness = Settings.LineSize;
		Flags = Settings.RenderFlags;
		break;
	case EBFLineStatus::Unfocused:
		Color = Settings.LineColorUnfocused;
		Thickness = Settings.LineSizeUnfocused;
		Flags = Settings.RenderFlagsUnfocused;
		break;
	case EBFLineStatus::Invalid:
		Color = Settings.LineColorInvalid;
		Thickness = Settings.LineSizeInvalid;
		Flags = Settings.RenderFlagsInvalid;
		break;
	default:
		break;
	}
	AddDashedLine(Settings.LineType, Settings.LineTypeScale, Thickness, Color, Start, End, PlayerController, Flags, Priority);
}

void UBFLineBatchComponent::AddDashedLine(EBFLineType LineType, float LineTypeScale, float Thickness, const FLinearColor& Color,
	const FVector& Start, const FVector& End, const APlayerController* PlayerController, uint8 RenderFlags, int32 Priority)
{
	const double Length = (End - Start).Size();
	if (!std::isfinite(Length) || Length < MinimumDashedLength)
	{
		return;
	}
	const FVector Direction = (End - Start).GetSafeNormal(SafeNormalTolerance);
	// The dashes are laid out from a chosen end, not from the caller's start. From (10,0,0) to
	// (0,0,0) the sum is -1, so the ends swap and the pattern starts at (0,0,0), as it does for
	// the opposite call. This also gives both calls the same line keys, which depend on direction,
	// so DrawLine can merge them. A sum of 0 counts as forward.
	const bool bForward = Direction.X + Direction.Y + Direction.Z >= 0.0;
	const FVector& First = bForward ? Start : End;
	const FVector& Second = bForward ? End : Start;
	const std::vector<FVector> Points =
		BFLineDrawing::BuildDashedSegments(First, Second, LineType, LineTypeScale, MakeCameraRecord(PlayerController));
	// Points come in pairs, one pair per dash, with the gaps between pairs left out. Testing Index
	// + 1 avoids size_t underflow on an empty list and skips an unpaired last point.
	for (size_t Index = 0; Index + 1 < Points.size(); Index += 2)
	{
		const FVector& From = Points[Index];
		const FVector& To = Points[Index + 1];
		if ((To - From).Size() >= MinimumDashedLength)
		{
			DrawLine(From, To, Color, RenderFlags, Thickness, Priority);
		}
		else
		{
			DrawPoint(From, Color, Thickness * 0.33333334f, RenderFlags);
		}
	}
}

void UBFLineBatchComponent::DrawDashedScreenLine(EBFLineType LineType, float AngleStep, float Thickness, const FLinearColor& Color,
	uint8 Flags, const FVector2D& Start, const FVector2D& End, const APlayerController* PlayerController)
{
	const double Length = FVector2D::Distance(Start, End);
	if (!std::isfinite(Length) || Length < MinimumDashedLength)
	{
		return;
	}
	const FVector2D Direction = (End - Start) / Length;
	// Same idea as in AddDashedLine, in two dimensions. The division above is sound because Length
	// is at least the minimum here.
	const bool bSwap = Direction.X + Direction.Y < 0.0;
	const FVector2D& First = bSwap ? End : Start;
	const FVector2D& Second = bSwap ? Start : End;
	// A made-up camera replaces the player's, so zooming or moving the view does not change the
	// screen pattern. It sits 100 units above the Z = 0 plane in which the pixel coordinates are
	// placed.
	FBFDashCameraRecord ScreenView;
	ScreenView.CameraLocation = FVector(0.0, 0.0, 100.0);
	ScreenView.CameraMode = EBFCameraMode::Plan;
	ScreenView.OrthoWidth = 1920;
	ScreenView.PlanViewLinePatternScale = 1.0f;
	ScreenView.FieldOfView = 90.0f;
	// AngleStep is passed where AddDashedLine passes its LineTypeScale.
	const std::vector<FVector> Points = BFLineDrawing::BuildDashedSegments(
		FVector(First.X, First.Y, 0.0), FVector(Second.X, Second.Y, 0.0), LineType, AngleStep, ScreenView);
	for (size_t Index = 0; Index + 1 < Points.size(); Index += 2)
	{
		const FVector2D From(Points[Index].X, Points[Index].Y);
		const FVector2D To(Points[Index + 1].X, Points[Index + 1].Y);
		if (FVector2D::Distance(From, To) >= MinimumDashedLength)
		{
			DrawScreenLine(From, To, Color, Flags, Thickness);
			continue;
		}
		FVector WorldPosition;
		FVector WorldDirection;
		// Points have no screen-space queue, so the pixel is turned into a world position first.
		// If that fails, this dash is left out and the loop goes on.
		if (PlayerController != nullptr && UGameplayStatics::DeprojectScreenToWorld(PlayerController, From, WorldPosition, WorldDirection))
		{
			DrawPoint(WorldPosition, Color, Thickness * 0.33333334f, Flags);
		}
	}
}

void UBFLineBatchComponent::DrawEndPoint(const FVector& Position, const FVector2D& InwardDirection, EBFEndPointType Type,
	const FBFLineActorSettings& Settings, float LineSize, uint8 RenderFlags)
{
	// With InwardDirection (1,0) and LineSize 2, Reach is 6 and WingBack is about (-4.24,-4.24,0),
	// which lies beyond the end of the line. A zero direction makes every offset zero, and
	// DrawLine drops the resulting lines.
	const double Reach = 3.0 * LineSize;
	const FVector WingBack = Turned(InwardDirection, -135.0f) * Reach;
	switch (Type)
	{
	case EBFEndPointType::Arrow:
	{
		// The mirror image of WingBack across the line, (-4.24,4.24,0) in the example above. The
		// two wings meet at Position.
		const FVector WingFront = Turned(InwardDirection, 135.0f) * Reach;
		DrawLine(Position + WingBack, Position, Settings.LineColor, RenderFlags, 2.0f * LineSize, NoPriority);
		DrawLine(Position, Position + WingFront, Settings.LineColor, RenderFlags, 2.0f * LineSize, NoPriority);
		break;
	}
	case EBFEndPointType::Tick:
	{
		const FVector Beyond = FVector(InwardDirection.X, InwardDirection.Y, 0.0) * Reach;
		// The slash is centred on Position, so it is twice Reach long: 12 units for a LineSize of
		// 2.
		DrawLine(Position + WingBack, Position - WingBack, Settings.LineColor, RenderFlags, 2.0f * LineSize, NoPriority);
		// Subtracting the inward offset carries the line on past its end, at half the thickness of
		// the slash.
		DrawLine(Position, Position - Beyond, Settings.LineColor, RenderFlags, LineSize, NoPriority);
		break;
	}
	default:
		break;
	}
}

void UBFLineBatchComponent::DrawArc(const FVector& Centre, const FVector& FromDirection, const FVector& ToDirection, float Radius,
	int32 PiecesPer60Degrees, const FBFLineActorSettings& Settings, float Thickness, uint8 RenderFlags)
{
	// The signed angle about +Z, in single precision as the pieces are counted.
	const float Cross = static_cast<float>(FromDirection.X * ToDirection.Y - FromDirection.Y * ToDirection.X);
	const float Dot = static_cast<float>(FromDirection.X * ToDirection.X + FromDirection.Y * ToDirection.Y + FromDirection.Z * ToDirection.Z);
	// atan2 gives a signed angle between -180 and 180 degrees, so the arc turns the shorter way
	// round. The constant converts radians to degrees.
	const float Sweep = std::atan2(Cross, Dot) * 57.2957763671875f;
	// From (1,0,0) to (0,1,0) the sweep is 90, and 16 pieces per 60 degrees give 90 * 16 / 60 = 24
	// pieces of 3.75 degrees.
	const int32 Pieces = static_cast<int32>(std::abs(Sweep) * static_cast<float>(PiecesPer60Degrees) * 0.016666668f);
	// A sweep too small for one whole piece draws nothing, which at 16 per 60 degrees means less
	// than about 3.75 degrees. Two zero directions also end here. The check keeps the division by
	// Pieces below from dividing by zero.
	if (Pieces <= 0)
	{
		return;
	}
	const FVector Up(0.0, 0.0, 1.0);
	FVector Previous = Centre + FromDirection * Radius;
	// Piece 0 joins the start to itself; the line drawing drops it.
	for (int32 Piece = 0; Piece <= Pieces; ++Piece)
	{
		// Each angle is worked out from the piece number instead of being added up, so rounding
		// does not build up and the last piece ends at exactly Sweep.
		const float Angle = static_cast<float>(Piece) / static_cast<float>(Pieces) * Sweep;
		const FVector Next = Centre + FromDirection.RotateAngleAxis(static_cast<double>(Angle), Up) * Radius;
		DrawLine(Previous, Next, Settings.LineColor, RenderFlags, Thickness, NoPriority);
		Previous = Next;
	}
}

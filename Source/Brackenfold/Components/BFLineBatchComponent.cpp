/*
 * Queues a frame's lines and points as packed records until a consumer takes them. World lines
 * pass through a key lookup that merges repeats, while screen lines and points are simply
 * appended. Lines, LinePriorities and LineKeyToIndex describe the same entries: an index from the
 * map is valid in both vectors, so the three have to grow and be emptied together. The composed
 * shapes end up in these same draw calls, so the length test and the merging apply to their pieces
 * too.
 */
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"

#include "Platform/Core/Math/Color.h"
#include "Platform/Framework/GameFramework/PlayerController.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"

#include <algorithm>

namespace
{
	// The single-precision 0.05 the length test has always used.
	constexpr double MinimumLineLength = static_cast<double>(0.05f);

	uint32 PackColor(const FColor& Color)
	{
		// Red takes the top byte and alpha the lowest: (255, 128, 0, 255) packs to 0xFF8000FF.
		return static_cast<uint32>(Color.R) << 24 | static_cast<uint32>(Color.G) << 16 | static_cast<uint32>(Color.B) << 8 | Color.A;
	}

	// Thousandths, truncated toward zero; the 16-bit field keeps the low bits.
	uint16 ToThousandths(float Value) { return static_cast<uint16>(static_cast<uint32>(FMath::TruncToInt32(Value * 1000.0f))); }

	// Clamped to [0, 1], times 255, plus 0.5, truncated: no sRGB curve for points.
	uint8 PointChannel(float Value) { return static_cast<uint8>(std::clamp(Value, 0.0f, 1.0f) * 255.0f + 0.5f); }

	FBFBatchedLine MakeLineRecord(float StartX, float StartY, float StartZ, float EndX, float EndY, float EndZ, const FLinearColor& Color,
		uint8 Flags, float Thickness)
	{
		FBFBatchedLine Line;
		Line.Thickness = ToThousandths(Thickness);
		Line.Flags = Flags;
		Line.Color = PackColor(Color.ToFColorSRGB());
		Line.StartX = StartX;
		Line.StartY = StartY;
		Line.EndX = EndX;
		Line.EndY = EndY;
		// X and Y keep single precision but Z is stored as a half float, whose steps are wider
		// than one unit above 2048.
		Line.StartZ = FFloat16(StartZ);
		Line.EndZ = FFloat16(EndZ);
		return Line;
	}

	int32 LineId(int32 Priority, std::size_t Index)
	{
		// A line with a priority uses it as its id, so several lines can share one id. Without
		// one, index 0 gets id 1.
		return Priority == UBFLineBatchComponent::NoPriority ? static_cast<int32>(Index + 1) : Priority;
	}
}

UBFLineBatchComponent::UBFLineBatchComponent() { PrimaryComponentTick.bCanEverTick = false; }

void UBFLineBatchComponent::DrawLine(
	const FVector& Start, const FVector& End, const FLinearColor& Color, uint8 Flags, float Thickness, int32 Priority)
{
	// Written as a negated comparison so that a NaN distance, for which every comparison is false,
	// also returns here.
	if (!(FVector::Dist(Start, End) > MinimumLineLength))
	{
		return;
	}
	FBFBatchedLine Line = MakeLineRecord(static_cast<float>(Start.X), static_cast<float>(Start.Y), static_cast<float>(Start.Z),
		static_cast<float>(End.X), static_cast<float>(End.Y), static_cast<float>(End.Z), Color, Flags, Thickness);
	// Coordinates are cut to whole units, so (0.2,0,0) to (10.9,0,0) and (0.7,0,0) to (10.1,0,0)
	// share a key and the second counts as a repeat.
	const FBFLineKey Key(Start, End);
	if (const int32* Existing = LineKeyToIndex.Find(Key))
	{
		const std::size_t Index = static_cast<std::size_t>(*Existing);
		// The priority must be strictly higher: on an equal one the line queued first stays. The
		// newcomer takes over the same slot, so the key's index remains right.
		const bool bReplaces = HasRenderFlag(Flags, EBFPrimitiveRenderFlags::DrawOnTop) && LinePriorities[Index] < Priority;
		if (bReplaces)
		{
			Line.Id = LineId(Priority, Index);
			Lines[Index] = Line;
			LinePriorities[Index] = Priority;
		}
		return;
	}
	Line.Id = LineId(Priority, Lines.size());
	LineKeyToIndex.Add(Key, static_cast<int32>(Lines.size()));
	Lines.push_back(Line);
	LinePriorities.push_back(Priority);
}

void UBFLineBatchComponent::DrawPoint(const FVector& Position, const FLinearColor& Color, float Size, uint8 Flags)
{
	if (!(Size > 0.0f))
	{
		return;
	}
	FBFBatchedPoint Point;
	Point.X = static_cast<float>(Position.X);
	Point.Y = static_cast<float>(Position.Y);
	Point.Z = static_cast<float>(Position.Z);
	// The size is scaled before it is packed: size 5 at an ortho width of 20000 is scaled by 2 and
	// stored as 10000.
	Point.Size = ToThousandths(Size * GetPointSizeScale());
	Point.Flags = Flags;
	Point.Color = PackColor(FColor(PointChannel(Color.R), PointChannel(Color.G), PointChannel(Color.B), PointChannel(Color.A)));
	std::vector<FBFBatchedPoint>& List =
		HasRenderFlag(Flags, EBFPrimitiveRenderFlags::DrawWithDepthTest) ? DepthTestedPoints : ForegroundPoints;
	if (List.size() >= MaxQueuedPoints)
	{
		// Nobody has taken the frame's points: the queue does not grow without bound.
		return;
	}
	// Ids count from 1 within each list, so a depth-tested and a foreground point can have the
	// same id.
	Point.Id = static_cast<uint32>(List.size() + 1);
	List.push_back(Point);
}

void UBFLineBatchComponent::DrawScreenLine(
	const FVector2D& Start, const FVector2D& End, const FLinearColor& Color, uint8 Flags, float Thickness)
{
	FBFBatchedLine Line = MakeLineRecord(static_cast<float>(Start.X), static_cast<float>(Start.Y), 0.0f, static_cast<float>(End.X),
		static_cast<float>(End.Y), 0.0f, Color, Flags, Thickness);
	Line.Id = static_cast<int32>(ScreenLines.size() + 1);
	ScreenLines.push_back(Line);
}

std::vector<FBFBatchedLine> UBFLineBatchComponent::TakeLines()
{
	std::vector<FBFBatchedLine> Taken = std::move(Lines);
	// A moved-from vector has an unspecified content, so it is reset before room for a frame of
	// the same size is reserved.
	Lines = {};
	Lines.reserve(Taken.size());
	// The map and the priorities must go with the lines. A key left behind would send the next
	// DrawLine to an index the new list does not have.
	LineKeyToIndex.Empty(static_cast<int32>(Taken.size()));
	LinePriorities.clear();
	return Taken;
}

std::vector<FBFBatchedLine> UBFLineBatchComponent::TakeScreenLines()
{
	std::vector<FBFBatchedLine> Taken = std::move(ScreenLines);
	ScreenLines = {};
	ScreenLines.reserve(Taken.size());
	return Taken;
}

float UBFLineBatchComponent::GetPointSizeScale() const
{
	const UWorld* World = GetWorld();
	const APlayerController* Controller = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	const ABFCameraPawn* Pawn = Controller != nullptr ? Controller->GetPawn<ABFCameraPawn>() : nullptr;
	const UBFCameraControlComponent* Control = Pawn != nullptr ? Pawn->ControlComponent.Get() : nullptr;
	const bool bOrthographic =
		Control != nullptr && (Control->GetCameraMode() == EBFCameraMode::Plan || Control->GetCameraMode() == EBFCameraMode::Parallel);
	// Control is null if any link of the chain above is missing, and that case returns here, so
	// the read of the ortho width below has a valid pointer.
	if (!bOrthographic)
	{
		return 1.0f;
	}
	return Control->GetOrthoWidth() * 0.0001f;
}

UBFLineBatchComponent* UBFLineBatchComponent::GetGlobal(const UObject* WorldContext)
{
	const UWorld* World = WorldContext != nullptr ? WorldContext->GetWorld() : nullptr;
	const UBFGameInstance* GameInstance = World != nullptr ? Cast<UBFGameInstance>(World->GetGameInstance()) : nullptr;
	return GameInstance != nullptr ? GameInstance->GlobalLineRenderer.Get() : nullptr;
}

IMPLEMENT_CLASS(UBFLineBatchComponent, "/Script/Brackenfold") {}

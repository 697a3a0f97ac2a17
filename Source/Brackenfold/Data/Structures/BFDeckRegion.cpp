/*
 * Keeps the panel direction of a deck region in step with its outline. The candidate angles come
 * from the edges of the first loop and are computed anew on every call; snapping picks the nearest
 * one, and rotating moves the index through them. PanelizationIndex is a position in that sorted
 * list, so it loses its meaning when the outline changes. Setters publish only when a value really
 * differs.
 */
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Structures/BFFaceSelectionKeys.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float RadiansToDegrees = 57.295776f;
// Panel directions are published as geometry changes.
constexpr uint16 DirectionChangeFlags = 32;

// atan2(-y, x) in degrees, folded into [-180, 180].
float GetEdgeAngle(const FVector2D& Vector)
{
	// The minus sign flips the y axis: the vector (0, 1) gives -90 and (0, -1) gives 90.
	// SnapPanelizationDirection flips it back, so both must change together.
	float Angle = std::atan2(static_cast<float>(-Vector.Y), static_cast<float>(Vector.X)) * RadiansToDegrees;
	while (Angle > 180.0f)
	{
		Angle -= 360.0f;
	}
	while (Angle < -180.0f)
	{
		Angle += 360.0f;
	}
	return Angle;
}

FVector2D RotateCounterClockwise(const FVector2D& Vector, double Radians)
{
	const double Cos = std::cos(Radians);
	const double Sin = std::sin(Radians);
	return FVector2D(Vector.X * Cos - Vector.Y * Sin, Vector.X * Sin + Vector.Y * Cos);
}
}

UBFDeckRegion::UBFDeckRegion()
{
	OnChanged.SetName("UBFDeckRegion::OnChanged");
	Assembly.AssemblyType.Value = static_cast<uint32>(EBFAssemblyType::DeckAssembly);
}

std::vector<float> UBFDeckRegion::GetPanelizationOptions() const
{
	std::vector<float> Options;
	if (EdgeLoops.empty() || EdgeLoops.front().Points.empty())
	{
		return Options;
	}
	const std::vector<FVector2D>& Points = EdgeLoops.front().Points;
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		// The modulo joins the last point to the first, which closes the outline.
		const FVector2D Edge = Points[(Index + 1) % Points.size()] - Points[Index];
		// Each edge offers its own direction and the three at right angles to it. An edge along
		// (1, 0) gives about 0, -90, -180 and 90.
		for (int32 QuarterTurns = 0; QuarterTurns < 4; ++QuarterTurns)
		{
			// The residues of cos 90 degrees and the like stay in, as they come.
			const FVector2D Turned = QuarterTurns == 0 ? Edge : RotateCounterClockwise(Edge, QuarterTurns * std::numbers::pi / 2.0);
			Options.push_back(GetEdgeAngle(Turned));
		}
	}
	std::sort(Options.begin(), Options.end());
	// Unique drops only neighbours, so the sort must come first, and only exactly equal floats.
	// Parallel edges may leave angles that differ in the last digits; StepPanelizationIndex skips
	// over those.
	Options.erase(std::unique(Options.begin(), Options.end()), Options.end());
	return Options;
}

void UBFDeckRegion::SnapPanelizationDirection()
{
	const std::vector<float> Options = GetPanelizationOptions();
	const float LineAngle = BFUtils2D::GetLineAngle(PanelizationDirection);
	int32 Chosen = -1;
	float ChosenAngle = 0.0f;
	float SmallestDifference = 0.0f;
	for (std::size_t Index = 0; Index < Options.size(); ++Index)
	{
		const float Difference = std::abs(Options[Index] - LineAngle);
		// The strict comparison keeps the earlier candidate on a tie: a line at 45 between
		// candidates 0 and 90 snaps to 0.
		if (Chosen < 0 || Difference < SmallestDifference)
		{
			Chosen = static_cast<int32>(Index);
			ChosenAngle = Options[Index];
			SmallestDifference = Difference;
		}
	}
	// Without an outline this becomes -1 and the angle stays 0, so the direction turns to (1, 0).
	// The index is set before the change is published, so listeners find it up to date.
	PanelizationIndex = Chosen;

	const double Radians = static_cast<double>(ChosenAngle * (std::numbers::pi_v<float> / 180.0f));
	const FVector2D Snapped(std::cos(Radians), -std::sin(Radians));
	if (Snapped.X != PanelizationDirection.X || Snapped.Y != PanelizationDirection.Y)
	{
		PanelizationDirection = Snapped;
		PublishChange(DirectionChangeFlags);
	}
}

// PanelizationIndex is left alone, so it may not match the new direction until the next snap.
void UBFDeckRegion::SetPanelizationDirection(const FVector2D& Direction)
{
	if (Direction.X != PanelizationDirection.X || Direction.Y != PanelizationDirection.Y)
	{
		PanelizationDirection = Direction;
		PublishChange(DirectionChangeFlags);
	}
}

void UBFDeckRegion::SetCalculatedLabelLocation(const FVector2D& Location)
{
	if (Location.X != CalculatedLabelLocation.X || Location.Y != CalculatedLabelLocation.Y)
	{
		CalculatedLabelLocation = Location;
		PublishChange(DirectionChangeFlags);
	}
}

void UBFDeckRegion::RotatePanelizationDirection(bool bRotateClockwise)
{
	// Moves the index only; the direction stays as it is and nothing is published here.
	PanelizationIndex = StepPanelizationIndex(GetPanelizationOptions(), PanelizationIndex, bRotateClockwise);
}

int32 UBFDeckRegion::StepPanelizationIndex(const std::vector<float>& Angles, int32 Index, bool bRotateClockwise)
{
	const int32 Count = static_cast<int32>(Angles.size());
	if (Count == 0)
	{
		return Index;
	}
	// The index is not kept in the document, so it may name no candidate of the present outline.
	const int32 Start = Index >= 0 && Index < Count ? Index : 0;
	const float StartAngle = Angles[static_cast<std::size_t>(Start)];
	const int32 Step = bRotateClockwise ? -1 : 1;
	int32 Next = Start;
	// Steps on until an angle differs from the start by more than 0.001, or the circle is
	// complete. With angles -90, 0, 0.0005 and 90, index 1 goes counterclockwise past 2 to 3.
	do
	{
		// Adding Count before the second modulo keeps the result from going negative: clockwise
		// from 0 among 4 gives -1, then 3.
		Next = ((Next + Step) % Count + Count) % Count;
	} while (std::abs(Angles[static_cast<std::size_t>(Next)] - StartAngle) <= 0.001f && Next != Start);
	return Next;
}

bool UBFDeckRegion::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	// A region without loops offers no face key, as the second call is then skipped.
	return !EdgeLoops.empty() && BFFaceSelectionKeys::AddFaceKey(*this, EBFSelectionKeyType::DeckFace, OutCandidates, FocusChain);
}

IMPLEMENT_CLASS(UBFDeckRegion, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFSelectableData>();
	Class.Property("EdgeLoops", &ThisClass::EdgeLoops);
	Class.Property("Assembly", &ThisClass::Assembly);
	Class.Property("PanelizationIndex", &ThisClass::PanelizationIndex);
	Class.Property("NumPanelizationOptions", &ThisClass::NumPanelizationOptions);
	Class.Property("CalculatedLabelLocation", &ThisClass::CalculatedLabelLocation);
	Class.Property("PanelizationDirection", &ThisClass::PanelizationDirection);
}

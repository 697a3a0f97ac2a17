/*
 * Keeps a list of grid lines in world coordinates and queues them for drawing on every tick.
 * BuildGridLines fills the list from GridSnapSettings and the actor's position, first during
 * PostInitializeComponents; DrawGrid reads the list, the theme and the tuneables. Changing the
 * settings or moving the actor sideways leaves the list as it was until BuildGridLines is called
 * again, whereas the drawing height and the axis lines follow the actor at once.
 */
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace
{
	constexpr uint8 DepthTested = static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest);
	constexpr float MissingTypeWidth = 4.0f;
	constexpr float AxisThickness = 10.0f;
	constexpr double AxisLengthWithoutLines = 100.0;

	// Each kind of bad setting is reported the first time it is met.
	void ReportOnce(std::atomic<bool>& bReported, const char* What)
	{
		// The exchange returns the former value, so a single caller sees false and reports, even
		// when several threads get here together.
		if (!bReported.exchange(true))
		{
			BF::ReportFailedAssertion(ESentryLevel::Warning, __FILE__, __LINE__, "Grid settings: %s", What);
		}
	}

	std::atomic<bool> bReportedSpacing{false};
	std::atomic<bool> bReportedExtent{false};
	std::atomic<bool> bReportedInterval{false};

	EBFGridLineType GetLineType(int32 Offset, int32 MajorInterval)
	{
		// Handling this case first also keeps zero out of the modulo below.
		if (MajorInterval <= 0)
		{
			return Offset == 0 ? EBFGridLineType::Major : EBFGridLineType::Minor;
		}
		// With an interval of 5, offsets -5, 0 and 5 are major and -4 to -1 are minor; the pattern
		// counts from the centre line.
		return std::abs(Offset) % MajorInterval == 0 ? EBFGridLineType::Major : EBFGridLineType::Minor;
	}
}

ABFGridActor::ABFGridActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	RootSceneComponent = CreateDefaultSubobject<USceneComponent>("RootSceneComponent");
	SetRootComponent(RootSceneComponent);
}

void ABFGridActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// GridSnapSettings must hold its values before this point to count in the first build.
	BuildGridLines();
}

void ABFGridActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	DrawGrid();
}

void ABFGridActor::BuildGridLines()
{
	const float Spacing = GridSnapSettings.GridLineSpacing;
	// NaN compares false with everything, so the sign test alone would let it through. Returning
	// before the list is touched is what preserves the old lines.
	if (!std::isfinite(Spacing) || Spacing <= 0.0f)
	{
		ReportOnce(bReportedSpacing, "the line spacing is not a positive number; the grid stays as it was");
		return;
	}
	int32 Extent = GridSnapSettings.GridExtent;
	if (Extent > MaxGridExtent)
	{
		ReportOnce(bReportedExtent, "the extent is too large and is clamped");
		Extent = MaxGridExtent;
	}
	const int32 MajorInterval = GridSnapSettings.GridMajorInterval;
	if (MajorInterval <= 0)
	{
		ReportOnce(bReportedInterval, "the major interval is not positive; only the centre lines are major");
	}

	// Swapping with an empty vector gives the old storage back, which clear() would not do; a
	// large grid followed by a small one does not hold on to its memory.
	std::vector<FBFGridLine>().swap(GridLines);
	const FVector Location = RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
	const FVector2D Centre(Location.X, Location.Y);
	const double HalfLength = static_cast<float>(Extent) * Spacing;
	// The guard keeps a zero or negative extent from turning into a huge unsigned size. For larger
	// ones, 2 * Extent - 1 offsets with two lines apiece make 4 * Extent - 2: extent 3 gives 10
	// lines.
	if (Extent > 1)
	{
		GridLines.reserve(static_cast<size_t>(4 * Extent - 2));
	}
	// The outermost positions are left out. Extent 3 with spacing 100 places lines at -200, -100,
	// 0, 100 and 200 from the centre, each reaching 300 to either side. An extent of 0 or less
	// adds nothing, so the grid ends up empty.
	for (int32 Offset = -Extent + 1; Offset < Extent; ++Offset)
	{
		const double Across = static_cast<float>(Offset) * Spacing;
		const EBFGridLineType Type = GetLineType(Offset, MajorInterval);
		GridLines.push_back({FVector2D(Centre.X - HalfLength, Centre.Y + Across), FVector2D(Centre.X + HalfLength, Centre.Y + Across), Type});
		GridLines.push_back({FVector2D(Centre.X + Across, Centre.Y - HalfLength), FVector2D(Centre.X + Across, Centre.Y + HalfLength), Type});
	}
}

void ABFGridActor::DrawGrid() const
{
	const EBFVisibilityLayerName GridLayer[] = {EBFVisibilityLayerName::Grid};
	if (!FBFVisibilityManager::GetVisibilityState().Layers.AnyVisible(GridLayer))
	{
		return;
	}
	UBFLineBatchComponent* Renderer = UBFLineBatchComponent::GetGlobal(this);
	const FBFTheme* Theme = BFWorldAccess::GetTheme(this);
	if (Renderer == nullptr || Theme == nullptr)
	{
		return;
	}
	const UBFTuneables* Tuneables = BFWorldAccess::GetTuneablesOfObject(this);
	// Grid lines take just the height from this offset, because their X and Y were fixed at build
	// time; the axis lines are shifted by the whole vector.
	const FVector Offset = Tuneables != nullptr ? Tuneables->GridLineLocationOffset : FVector::ZeroVector;
	const FVector Origin = (RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector) + Offset;

	for (const FBFGridLine& Line : GridLines)
	{
		// A line type the theme has no entry for is still drawn, in red at the fallback width.
		const FBFGridLineRenderSettings* Settings = Theme->GridSettings.Find(Line.LineType);
		const float Width = Settings != nullptr ? Settings->GridLineWidth : MissingTypeWidth;
		const FLinearColor Color(Settings != nullptr ? Settings->GridLineColor : FColor(255, 0, 0, 255));
		Renderer->DrawLine(FVector(Line.Start.X, Line.Start.Y, Origin.Z), FVector(Line.End.X, Line.End.Y, Origin.Z), Color, DepthTested, Width,
			UBFLineBatchComponent::NoPriority);
	}

	// Grid lines share one length, so half of the first is the reach from the centre: 600 / 2 =
	// 300 for extent 3 and spacing 100. The axes run from the origin towards positive X and Y
	// only.
	const double AxisLength =
		GridLines.empty() ? AxisLengthWithoutLines : static_cast<float>((GridLines.front().End - GridLines.front().Start).Size() / 2.0);
	Renderer->DrawLine(Origin, Origin + FVector(AxisLength, 0.0, 0.0), FLinearColor(FColor(0, 255, 0, 255)), DepthTested, AxisThickness,
		UBFLineBatchComponent::NoPriority);
	Renderer->DrawLine(Origin, Origin + FVector(0.0, AxisLength, 0.0), FLinearColor(FColor(255, 0, 0, 255)), DepthTested, AxisThickness,
		UBFLineBatchComponent::NoPriority);
}

IMPLEMENT_CLASS(ABFGridActor, "/Script/Brackenfold")
{
	Class.Property("RootSceneComponent", &ThisClass::RootSceneComponent, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

/*
 * Turns a placed building's structural plans into lines and points, walking its levels once per
 * call and keeping no state here between calls. Both drawing entry points first ask MakeCanvas for
 * the renderer, theme and placement transform, and draw nothing without them; they then visit each
 * level's instances through ForEachInstance. Positions are read in the building's space and put
 * through the placement's transform before they are drawn. On the take-down path PositionsNeeded
 * guards the drawing code, which indexes positions without checking, so the two must change
 * together.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFGravityOverlays.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <cmath>
#include <optional>

namespace
{
	// Render flags of the overlays.
	constexpr uint8 NotDepthTested = 0;
	constexpr uint8 DepthTested = 4;
	constexpr uint8 DepthTestedWithBias = 132;
	constexpr float HatchSpacing = 15.0f;
	constexpr double DrawingHeightAboveLevel = 4.0;

	// What every overlay of one call draws with.
	struct FOverlayCanvas
	{
		// These pointers are borrowed for one drawing call and fetched anew by the next. Lines and
		// Theme are never null in a canvas that MakeCanvas returns; Controller can be.
		UBFLineBatchComponent* Lines = nullptr;
		const APlayerController* Controller = nullptr;
		const FBFTheme* Theme = nullptr;
		FTransform Placement;

		void Dashed(EBFLineType Type, float Scale, float Thickness, const FLinearColor& Color, const FVector& Start, const FVector& End, uint8 Flags) const
		{
			Lines->AddDashedLine(Type, Scale, Thickness, Color, Start, End, Controller, Flags, UBFLineBatchComponent::NoPriority);
		}
	};

	std::optional<FOverlayCanvas> MakeCanvas(UBFBuildingPlacementData& Placement)
	{
		UBFDataOwner* Owner = Placement.GetDataOwner();
		// Each lookup depends on the one before, so a missing owner ends as null Lines. The test
		// below therefore also proves that Owner can be used for GetWorld, and that callers may
		// dereference BuildingDesign without a check of their own.
		UBFLineBatchComponent* Lines = Owner != nullptr ? UBFLineBatchComponent::GetGlobal(Owner) : nullptr;
		const UBFStyleManager* StyleManager = Owner != nullptr ? BFWorldAccess::GetStyleManagerOrNull(Owner) : nullptr;
		const FBFTheme* Theme = StyleManager != nullptr ? &StyleManager->GetTheme() : nullptr;
		if (Lines == nullptr || Theme == nullptr || Placement.BuildingDesign == nullptr)
		{
			return std::nullopt;
		}
		const UWorld* World = Owner->GetWorld();
		// No world, or a first controller of another class, gives null here, and the canvas is
		// still returned.
		const APlayerController* Controller = World != nullptr ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
		return FOverlayCanvas{Lines, Controller, Theme, Placement.GetTransform()};
	}

	const UBFCalculatedStructuralPlan* PlanOf(const UBFLevelData* Level)
	{
		return Level != nullptr ? Level->CalculatedStructuralPlan.Get() : nullptr;
	}

	template <typename VisitType> void ForEachInstance(const UBFCalculatedStructuralPlan& Plan, VisitType Visit)
	{
		// Instances are visited in the order of the id list; an id that finds no instance is
		// passed over.
		for (const FGuid& Id : Plan.Instances.GetOrderedStructIds())
		{
			if (const FBFProductInstance* Instance = Plan.Instances.Get(Id))
			{
				Visit(*Instance);
			}
		}
	}

	void DrawTributaryRings(const FOverlayCanvas& Canvas, const BF::BuildingAnalysis::FTributaryCellMap& Cells, double Height)
	{
		const FBFTheme& Theme = *Canvas.Theme;
		for (auto It = Cells.begin(); It != Cells.end(); ++It)
		{
			for (const FBFPolygon2D& Polygon : It.Value())
			{
				const std::vector<FVector2D>& Ring = Polygon.Points;
				for (std::size_t Index = 0; Index < Ring.size(); ++Index)
				{
					const FVector2D& A = Ring[Index];
					// The modulo closes the ring: with four points the last edge runs from point 3
					// back to point 0. An empty ring never enters the loop, so there is no
					// division by zero.
					const FVector2D& B = Ring[(Index + 1) % Ring.size()];
					Canvas.Dashed(EBFLineType::Solid, Theme.GravityLiveLoadLinePatternScale, Theme.GravityTributaryAreaLineThickness,
						Theme.GravityTributaryAreaLineColor, Canvas.Placement.TransformPosition(FVector(A.X, A.Y, Height)),
						Canvas.Placement.TransformPosition(FVector(B.X, B.Y, Height)), DepthTested);
				}
			}
		}
	}

	// A column keeps its own heights; a beam is lifted to the drawing height.
	void DrawLiveLoad(const FOverlayCanvas& Canvas, const FBFProductInstance& Instance, double Height)
	{
		const FBFTheme& Theme = *Canvas.Theme;
		const std::vector<FVector>& Positions = Instance.PhysicalPositions;
		if (Positions.empty())
		{
			return;
		}
		FVector A = Canvas.Placement.TransformPosition(Positions[0]);
		if (Positions.size() < 2)
		{
			Canvas.Lines->DrawPoint(A, Theme.GravityLiveLoadPointColor, Theme.GravityLiveLoadPointSize, DepthTested);
			return;
		}
		FVector B = Canvas.Placement.TransformPosition(Positions[1]);
		// Taken before a beam is lifted. Two coinciding ends give a zero vector, so the inset then
		// moves neither of them.
		const FVector Direction = (B - A).GetSafeNormal();
		uint8 Flags = DepthTestedWithBias;
		if (Instance.Role != EBFStructuralRole::Column)
		{
			// The height goes through the placement like the rings do, so beams lie level with
			// them as long as the placement does not tilt the building.
			A.Z = B.Z = Canvas.Placement.TransformPosition(FVector(0.0, 0.0, Height)).Z;
			Flags = DepthTested;
		}
		const double Inset = Theme.GravityLiveLoadInsetDistance;
		Canvas.Dashed(Theme.GravityLiveLoadLineType, Theme.GravityLiveLoadLinePatternScale, Theme.GravityLiveLoadLineThickness,
			Theme.GravityLiveLoadLineColor, A + Direction * Inset, B - Direction * Inset, Flags);
	}

	bool IsLiveLoadRole(EBFStructuralRole Role)
	{
		return Role == EBFStructuralRole::Column || Role == EBFStructuralRole::PrimaryBeam || Role == EBFStructuralRole::SecondaryBeam;
	}

	bool IsPointConnectorRole(EBFStructuralRole Role)
	{
		// Tests a range of the enum, so a role inserted between these two values counts as a point
		// connector and is drawn as one point.
		return Role >= EBFStructuralRole::BeamToColumnConnector && Role <= EBFStructuralRole::ColumnToFloorConnector;
	}

	bool IsWallConnectorRole(EBFStructuralRole Role)
	{
		switch (Role)
		{
		case EBFStructuralRole::WallToFloorConnector:
		case EBFStructuralRole::WallToFoundationConnector:
		case EBFStructuralRole::WallToWallConnector:
		case EBFStructuralRole::FloorToPlatformWallConnector:
		case EBFStructuralRole::FloorToContinuousWallConnector:
			return true;
		default:
			return false;
		}
	}

	// The instance's physical positions placed by the placement's transform.
	std::vector<FVector> PlacedPositions(const FOverlayCanvas& Canvas, const FBFProductInstance& Instance)
	{
		std::vector<FVector> Placed;
		Placed.reserve(Instance.PhysicalPositions.size());
		for (const FVector& Position : Instance.PhysicalPositions)
		{
			Placed.push_back(Canvas.Placement.TransformPosition(Position));
		}
		return Placed;
	}

	// The two sides always; a continuous wall shows its bottom only on the first level and its top
	// only on the last, so that it reads as one face; then the hatching between bottom and top.
	void DrawWallFace(const FOverlayCanvas& Canvas, const FBFLineActorSettings& Style, const FBFProductInstance& Instance,
		const std::vector<FVector>& P, bool bFirstLevel, bool bLastLevel)
	{
		const auto Edge = [&](const FVector& A, const FVector& B, float Size, const FLinearColor& Color)
		{ Canvas.Dashed(Style.LineType, Style.LineTypeScale, Size, Color, A, B, NotDepthTested); };
		// The corners run round the face: P[0] to P[1] is the bottom and P[2] to P[3] the top,
		// which makes these two edges the sides. The caller has already made sure that four
		// positions exist.
		Edge(P[1], P[2], Style.LineSize, Style.LineColor);
		Edge(P[3], P[0], Style.LineSize, Style.LineColor);
		const bool bContinuous = Instance.FramingType == EBFFramingType::Continuous;
		// For a continuous wall on three levels, the first draws the bottom edge, the middle one
		// neither and the last the top edge. In a building with one level both are drawn.
		if (!bContinuous || bFirstLevel)
		{
			Edge(P[0], P[1], Style.LineSize, Style.LineColor);
		}
		if (!bContinuous || bLastLevel)
		{
			Edge(P[2], P[3], Style.LineSize, Style.LineColor);
		}
		const std::vector<FVector> Bottom = BFGravityOverlays::BuildSubdivisionPoints(P[0], P[1], HatchSpacing);
		// Runs from P[3] to P[2], the same way as the bottom, so that equal indices lie on the
		// same hatch line. If the edges differ in length the counts can differ too, and the
		// surplus points are left out.
		const std::vector<FVector> Top = BFGravityOverlays::BuildSubdivisionPoints(P[3], P[2], HatchSpacing);
		for (std::size_t Index = 0; Index < Bottom.size() && Index < Top.size(); ++Index)
		{
			Edge(Bottom[Index], Top[Index], Style.LineSizeUnfocused, Style.LineColorUnfocused);
		}
	}

	// How many physical positions the role's drawing reads; 0 for a role drawn as nothing.
	std::size_t PositionsNeeded(const FBFProductInstance& Instance)
	{
		const EBFStructuralRole Role = Instance.Role;
		if (IsLiveLoadRole(Role))
		{
			return 2;
		}
		if (Role == EBFStructuralRole::StructuralTopping)
		{
			return 1;
		}
		if (Role == EBFStructuralRole::StructuralWall)
		{
			// A wall outside the gravity structure needs 0 positions, which the caller takes as
			// nothing to draw.
			return Instance.bIsGravityStructure ? 4 : 0;
		}
		if (IsPointConnectorRole(Role))
		{
			return 1;
		}
		if (IsWallConnectorRole(Role))
		{
			// A wall connector of dimensionality 0 is drawn as a point and one of 1 as a line;
			// other values draw nothing.
			return Instance.Dimensionality.Value == 0 ? 1 : (Instance.Dimensionality.Value == 1 ? 2 : 0);
		}
		return 0;
	}

	void DrawTakeDownInstance(const FOverlayCanvas& Canvas, const FBFLineActorSettings& Style, const FBFProductInstance& Instance,
		bool bFirstLevel, bool bLastLevel)
	{
		const std::size_t Needed = PositionsNeeded(Instance);
		// Too few positions skip the whole instance, so the indexing below stays in range.
		if (Needed == 0 || Instance.PhysicalPositions.size() < Needed)
		{
			return;
		}
		const std::vector<FVector> P = PlacedPositions(Canvas, Instance);
		const auto Line = [&](const FVector& A, const FVector& B)
		{ Canvas.Dashed(Style.LineType, Style.LineTypeScale, Style.LineSize, Style.LineColor, A, B, NotDepthTested); };
		const EBFStructuralRole Role = Instance.Role;
		// Tested before the branch for a single position, because a topping also reports 1 as its
		// need but is drawn as a closed outline through all its positions.
		if (Role == EBFStructuralRole::StructuralTopping)
		{
			for (std::size_t Index = 0; Index < P.size(); ++Index)
			{
				Line(P[Index], P[(Index + 1) % P.size()]);
			}
		}
		else if (Role == EBFStructuralRole::StructuralWall)
		{
			DrawWallFace(Canvas, Style, Instance, P, bFirstLevel, bLastLevel);
		}
		else if (Needed == 1)
		{
			Canvas.Lines->DrawPoint(P[0], Style.PointColor, Style.PointSize, NotDepthTested);
		}
		else
		{
			Line(P[0], P[1]);
		}
	}
}

namespace BFGravityOverlays
{
	void DrawGravityTributaryAreas(UBFBuildingPlacementData& Placement, const FBFGravityPipelineData* GravityData)
	{
		const std::optional<FOverlayCanvas> Canvas = MakeCanvas(Placement);
		if (!Canvas || GravityData == nullptr)
		{
			return;
		}
		UBFBuildingData& Building = *Placement.BuildingDesign;
		const std::vector<BF::BuildingAnalysis::FTributaryCellMap>& Cells = GravityData->Tributary.Cells;
		const std::vector<TObjectPtr<UBFLevelData>>& Levels = Building.GetLevels();
		// Cells and levels are matched by index, and the shorter list ends the loop.
		for (std::size_t Index = 0; Index < Levels.size() && Index < Cells.size(); ++Index)
		{
			UBFLevelData* Level = Levels[Index].Get();
			const UBFCalculatedStructuralPlan* Plan = PlanOf(Level);
			// A level without a plan gets no rings either, even if it has cells.
			if (Plan == nullptr)
			{
				continue;
			}
			// Measured in the building's space: a level at elevation 300 with height 280 draws at
			// 584.
			const double Height = static_cast<float>(
				Building.GetLevelElevation(FBFDataObjectKey(Level)) + Level->GetLevelHeight() + DrawingHeightAboveLevel);
			DrawTributaryRings(*Canvas, Cells[Index], Height);
			ForEachInstance(*Plan,
				[&](const FBFProductInstance& Instance)
				{
					if (IsLiveLoadRole(Instance.Role))
					{
						DrawLiveLoad(*Canvas, Instance, Height);
					}
				});
		}
	}

	void DrawGravityTakeDownGraph(UBFBuildingPlacementData& Placement)
	{
		const std::optional<FOverlayCanvas> Canvas = MakeCanvas(Placement);
		if (!Canvas)
		{
			return;
		}
		const std::vector<TObjectPtr<UBFLevelData>>& Levels = Placement.BuildingDesign->GetLevels();
		for (std::size_t Index = 0; Index < Levels.size(); ++Index)
		{
			const UBFCalculatedStructuralPlan* Plan = PlanOf(Levels[Index].Get());
			if (Plan == nullptr)
			{
				continue;
			}
			ForEachInstance(*Plan,
				[&](const FBFProductInstance& Instance)
				{
					// The style is looked up before the role's need for positions, so even a role
					// that is drawn as nothing must have a style to avoid the report.
					const FBFLineActorSettings* Style = Canvas->Theme->GravityTakeDownRoleToLineStyle.Find(Instance.Role);
					if (!ensureMsgf(Style != nullptr, "The theme has no take-down line style for role %d", static_cast<int32>(Instance.Role)))
					{
						return;
					}
					// First and last refer to the building's whole level list, including levels
					// that have no plan.
					DrawTakeDownInstance(*Canvas, *Style, Instance, Index == 0, Index + 1 == Levels.size());
				});
		}
	}

	std::vector<FVector> BuildSubdivisionPoints(const FVector& Start, const FVector& End, float Spacing)
	{
		const FVector Delta = End - Start;
		const float Length = static_cast<float>(Delta.Size());
		const FVector Direction = Delta.GetSafeNormal();
		// Together with the floor below this counts the whole spacings in the length, and one is
		// then taken off. Length 100 at spacing 15 gives 12.83, rounded to 13, halved and floored
		// to 6, so Count is 5.
		const double Halves = std::nearbyint(static_cast<double>(Length / Spacing * 2.0f - 0.5f));
		// A spacing of zero makes the quotient infinite or not a number, and no points are
		// returned.
		if (!std::isfinite(Halves))
		{
			return {};
		}
		const double Count = std::floor(Halves / 2.0) - 1.0;
		// Length 29 at spacing 15 gives a Count of 0 and no points; length 30 gives 1, which is
		// the end point alone.
		if (!(Count > 0.0))
		{
			return {};
		}
		// Dividing the full length by Count stretches the step beyond the spacing: 100 over 5
		// gives points at 20, 40, 60, 80 and 100. The index starts at 1, which leaves the start
		// out.
		const float Step = Length / static_cast<float>(Count);
		std::vector<FVector> Points;
		Points.reserve(static_cast<std::size_t>(Count));
		for (int32 Index = 1; Index <= static_cast<int32>(Count); ++Index)
		{
			Points.push_back(Start + Direction * (static_cast<double>(Step) * Index));
		}
		return Points;
	}
}

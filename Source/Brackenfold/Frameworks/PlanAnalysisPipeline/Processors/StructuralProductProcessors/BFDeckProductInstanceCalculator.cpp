/*
 * Turns one panel reported for a deck region into a stored planar instance on one level and ties
 * it to what carries it there. The panel is built as a local value, its supports are mapped to
 * their instances on that level, and continuous or platform structural walls get connector
 * instances. Only then does the panel enter the level's pool and its region's topping slot. The
 * order matters: connectors copy the panel's id and write their own ids back into the panel before
 * it is stored.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFDeckProductInstanceCalculator.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Enums/BFStructuralErrorCode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFDeckPanelProductsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>

using namespace BF::BuildingAnalysis;

namespace
{
	// Compared with a squared length, so anything shorter than 1e-4 counts as having no direction.
	constexpr double ZeroLengthSquared = 1e-8;

	std::vector<FVector> Flat(const std::vector<FVector2D>& Points)
	{
		std::vector<FVector> Made;
		Made.reserve(Points.size());
		for (const FVector2D& Point : Points)
		{
			Made.emplace_back(Point.X, Point.Y, 0.0);
		}
		return Made;
	}

	// Gives the zero vector for points closer than 1e-4, which avoids dividing by a length near 0.
	// From (0, 0) to (3, 4) the squared length is 25, so the result is (0.6, 0.8).
	FVector2D UnitDirection(const FVector2D& From, const FVector2D& To)
	{
		const FVector2D Delta = To - From;
		const double Squared = Delta.X * Delta.X + Delta.Y * Delta.Y;
		return Squared == 1.0 ? Delta : Squared < ZeroLengthSquared ? FVector2D(0.0, 0.0) : Delta / std::sqrt(Squared);
	}

	FVector2D Plan(const FVector& Point) { return FVector2D(Point.X, Point.Y); }

	// The support as the panel's level holds it; null when it has no counterpart there.
	FBFProductInstance* SupportOnLevel(FBFStructuralProductsWorkingData& Working, const FBFProductInstance& Support, int32 LevelIndex)
	{
		FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
		// A support that already belongs to this level is fetched by its own id; the counterpart
		// search is needed only when it comes from another level.
		if (Support.LevelId == Working.LevelIds[static_cast<std::size_t>(LevelIndex)])
		{
			return Block.ProductInstances.Get(Support.InstanceId);
		}
		int32 SupportLevel = -1;
		for (std::size_t Index = 0; Index < Working.LevelIds.size(); ++Index)
		{
			if (Working.LevelIds[Index] == Support.LevelId)
			{
				SupportLevel = static_cast<int32>(Index);
			}
		}
		// A support whose level is not in the list, or whose id is not registered under that
		// level, ends here as null before FindCounterpart is asked.
		if (SupportLevel < 0 || !HasInstanceIdByOwnerAndIndex(Working.InstanceIdsByOwnerAndIndex, Support.InstanceId, SupportLevel))
		{
			return nullptr;
		}
		// Reports a developer assertion when the level lacks the counterpart.
		return FindCounterpart(Working, Support.InstanceId, SupportLevel, LevelIndex);
	}
}

// Block must be the data block of LevelIndex: supports and connectors are looked up through the
// index, while the panel itself is stored through Block.
void FBFDeckProductInstanceCalculator::CreatePanelInstance(FBFDeckPanelProductsStage& Stage, int32 LevelIndex, FBFKeyPlanDataBlock& Block,
	const std::vector<FVector2D>& LogicalOutline, const std::vector<std::vector<FVector2D>>& PhysicalRings,
	const std::vector<const FBFProductInstance*>& Supports, const FBFProductAssembly& Assembly, bool bValid,
	const FBFStructuralProductPrecursor& Topping, const FGuid& RegionId, int32 Slot, const FVector2D* Direction)
{
	FBFStructuralProductsPipelineData& Data = *Stage.Data;
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	FBFProductInstance Panel;
	Panel.Dimensionality.Value = 2;
	Panel.ProductId = Topping.ProductId;
	Panel.Role = Topping.Role;
	Panel.OwnerId = Topping.OwnerId;
	Panel.PrecursorIndex = Topping.PrecursorIndex;
	Panel.UpVector = FVector(0.0, 0.0, 1.0);
	Panel.ForwardVector = Direction != nullptr ? FVector(Direction->X, Direction->Y, 0.0) : FVector(0.0, 0.0, 0.0);
	Panel.SetLogicalPositions(Flat(LogicalOutline));
	Panel.PhysicalPositions = PhysicalRings.empty() ? std::vector<FVector>{} : Flat(PhysicalRings.front());
	// A non-empty outline is padded to at least four points by repeating its last one, so a
	// triangle A, B, C becomes A, B, C, C. An empty outline stays empty, and the area below is
	// taken from the unpadded rings.
	while (!Panel.PhysicalPositions.empty() && Panel.PhysicalPositions.size() < 4)
	{
		Panel.PhysicalPositions.push_back(Panel.PhysicalPositions.back());
	}
	for (std::size_t Ring = 1; Ring < PhysicalRings.size(); ++Ring)
	{
		Panel.Holes.push_back(FBFPlanarHole{Flat(PhysicalRings[Ring])});
	}
	Panel.Area = BFUtils2D::CalculateAreaWithHoles(PhysicalRings);
	// Done before the supports are handled, because connectors take over the panel's InstanceId.
	FinalizeProductInstance(Panel, Block, Data, LevelIndex, Topping.DefaultVariant);

	for (const FBFProductInstance* Support : Supports)
	{
		FBFProductInstance* Counterpart = Support != nullptr ? SupportOnLevel(Working, *Support, LevelIndex) : nullptr;
		// A support without an instance on this level is passed over; the panel is still made and
		// joined to the others.
		if (Counterpart == nullptr)
		{
			continue;
		}
		if (Counterpart->Role == EBFStructuralRole::StructuralWall
			&& (Counterpart->FramingType == EBFFramingType::Continuous || Counterpart->FramingType == EBFFramingType::Platform))
		{
			const EBFStructuralRole ConnectorRole = Counterpart->FramingType == EBFFramingType::Continuous
				? EBFStructuralRole::FloorToContinuousWallConnector
				: EBFStructuralRole::FloorToPlatformWallConnector;
			// An assembly without this connector role yields no connectors, yet panel and wall are
			// still joined below.
			if (const std::optional<FBFStructuralProductPrecursor> Connector = Assembly.GetPrecursorByRole(ConnectorRole))
			{
				PlaceFloorToWallConnectors(Stage, LevelIndex, *Connector, Panel, *Counterpart, PhysicalRings);
			}
		}
		Panel.ConnectWith(*Counterpart);
	}

	// Added after the loop so that the stored panel already carries the connections collected on
	// the local one.
	FBFProductInstance* Stored = Block.ProductInstances.Add(Panel);
	if (Stored == nullptr)
	{
		return;
	}
	// A panel without valid supports is still kept; the error points at the stored instance, not
	// at the local value.
	if (!bValid)
	{
		Data.Errors.AddError(static_cast<int32>(EBFStructuralErrorCode::NoValidPanelSupports)).AddObject(*Stored);
	}
	// A region not yet in the map gets an empty slot list, so every slot is then out of range and
	// reported. The panel stays in the pool in that case but is listed under no slot.
	std::vector<std::vector<FBFProductInstance*>>& Slots = Block.DeckPanelInstancesByRegion.FindOrAdd(RegionId);
	if (Slot < 0 || static_cast<std::size_t>(Slot) >= Slots.size())
	{
		BF_REPORT_FAILED_ASSERTION("Deck region %s has no topping slot %d", RegionId.ToString().c_str(), Slot);
		return;
	}
	Slots[static_cast<std::size_t>(Slot)].push_back(Stored);
}

void FBFDeckProductInstanceCalculator::PlaceFloorToWallConnectors(FBFDeckPanelProductsStage& Stage, int32 LevelIndex,
	const FBFStructuralProductPrecursor& Connector, FBFProductInstance& Panel, FBFProductInstance& Wall,
	const std::vector<std::vector<FVector2D>>& PhysicalRings)
{
	const std::vector<FVector>& WallLine = Wall.GetLogicalPositions();
	// The first two wall points, the first physical position and the outline ring are read below
	// without further checks.
	if (PhysicalRings.empty() || WallLine.size() < 2 || Wall.PhysicalPositions.empty())
	{
		return;
	}
	FBFStructuralProductsWorkingData& Working = *Stage.Data->GetWorkingData();
	const FBFPolygonView Polygon(PhysicalRings.front());
	// Only the outline ring is used to split the wall line; holes in the panel play no part.
	const std::vector<std::vector<FVector2D>> Pieces =
		BFUtils2D::SplitSegmentByPolygonOutside(Polygon, Plan(WallLine[0]), Plan(WallLine[1]), 1.0f);

	FBFProductInstance Template;
	const FBFProduct* Product = Working.ProductPool.Products.Find(Connector.ProductId);
	Template.Dimensionality = Product != nullptr ? Product->Dimensionality : Template.Dimensionality;
	Template.ProductId = Connector.ProductId;
	Template.Role = Connector.Role;
	Template.OwnerId = Panel.OwnerId;
	Template.PrecursorIndex = Panel.PrecursorIndex;
	Template.UpVector = Panel.UpVector;
	Template.ConnectedInstanceIds = {Panel.InstanceId, Wall.InstanceId};

	// The plan part of the wall's UpVector points across its thickness. For a wall line on y = 0
	// with normal (0, 1), first physical point at y = -2 and thickness 4, Offset is (0, -2), so
	// one face lies at y = -2 and the other at -2 + 4 = 2. Without a variant the thickness is 0
	// and both faces coincide.
	const FVector2D Normal = Plan(Wall.UpVector);
	const FVector2D Offset = Plan(Wall.PhysicalPositions[0]) - Plan(WallLine[0]);
	const FBFProductVariant* Variant = Working.ProductPool.Variants.Find(Wall.VariantId);
	const double Thickness = Variant != nullptr ? static_cast<double>(Variant->Thickness) : 0.0;
	int32 PieceNumber = 0;
	for (const std::vector<FVector2D>& Piece : Pieces)
	{
		if (Piece.size() < 2)
		{
			continue;
		}
		const FVector2D Forward = UnitDirection(Piece[0], Piece[1]);
		Template.ForwardVector = FVector(Forward.X, Forward.Y, 0.0);
		std::vector<std::vector<FVector2D>> Placements;
		// On a platform wall the connector lies on the wall line itself. On a continuous wall it
		// goes to a face, and only where the panel reaches that side, giving zero, one or two
		// placements per piece.
		if (Connector.Role == EBFStructuralRole::FloorToPlatformWallConnector)
		{
			Placements.push_back(Piece);
		}
		else
		{
			const FVector2D Mid = (Piece[0] + Piece[1]) * 0.5;
			// The middle of the piece, moved 2 units to one side, stands for that whole side; a
			// point on the outline's edge counts as covered.
			if (BFUtils2D::ClassifyPoint(Mid - Normal * 2.0, Polygon, 0.0f) != BFUtils2D::PointOutside)
			{
				Placements.push_back({Piece[0] + Offset, Piece[1] + Offset});
			}
			if (BFUtils2D::ClassifyPoint(Mid + Normal * 2.0, Polygon, 0.0f) != BFUtils2D::PointOutside)
			{
				const FVector2D Moved = Offset + Normal * Thickness;
				Placements.push_back({Piece[0] + Moved, Piece[1] + Moved});
			}
		}
		for (const std::vector<FVector2D>& Placement : Placements)
		{
			CreateFloorToWallConnector(Stage, Template, LevelIndex, Connector, Panel, Wall, Piece, Placement, PieceNumber);
			// Counts placements rather than pieces, so the two faces of one piece get different
			// numbers.
			++PieceNumber;
		}
	}
}

// A one-dimensional product gives one connector as long as the piece, a zero-dimensional one a row
// of points at the Interval property's spacing. Other dimensionalities are reported and place
// nothing.
void FBFDeckProductInstanceCalculator::CreateFloorToWallConnector(FBFDeckPanelProductsStage& Stage, const FBFProductInstance& Template,
	int32 LevelIndex, const FBFStructuralProductPrecursor& Connector, FBFProductInstance& Panel, FBFProductInstance& Wall,
	const std::vector<FVector2D>& Piece, const std::vector<FVector2D>& Placement, int32 PieceNumber)
{
	FBFStructuralProductsPipelineData& Data = *Stage.Data;
	FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)];
	auto Store = [&](FBFProductInstance& Made)
	{
		// The id is read only after finalizing. The template already lists panel and wall, so
		// adding it to both makes the link two-way.
		FinalizeProductInstance(Made, Block, Data, LevelIndex, Connector.DefaultVariant);
		Panel.ConnectedInstanceIds.push_back(Made.InstanceId);
		Wall.ConnectedInstanceIds.push_back(Made.InstanceId);
		Block.ProductInstances.Add(Made);
	};
	if (Template.Dimensionality.Value == 1)
	{
		FBFProductInstance Made = Template;
		// The logical line stays on the wall line; only the physical one moves to the face.
		Made.SetLogicalPositions(Flat(Piece));
		Made.PhysicalPositions = Flat(Placement);
		Made.PrecursorIndex = PieceNumber + Connector.PrecursorIndex;
		Store(Made);
		return;
	}
	if (Template.Dimensionality.Value != 0)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	const FBFPrecursorPropertyValue* IntervalValue =
		Connector.HasProperty(EBFStructuralPropertyKey::Interval) ? Connector.FindProperty(EBFStructuralPropertyKey::Interval) : nullptr;
	if (IntervalValue == nullptr)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	// An interval that is not finite or not above 0 counts as 0: nothing can be spaced by it.
	const float Interval = IntervalValue->GetFloatValue();
	if (!std::isfinite(Interval) || Interval <= 0.0f)
	{
		BF_REPORT_UNEXPECTED_CODE_ENTRY();
		return;
	}
	const FVector2D Delta = Piece[1] - Piece[0];
	const double Length = std::sqrt(Delta.X * Delta.X + Delta.Y * Delta.Y);
	// Rounds down: a piece 50 long with interval 16 gives 3.125, so 3 points at 0, 16 and 32. A
	// piece shorter than the interval gets none.
	int64 Count = static_cast<int64>(Length * (1.0 / static_cast<double>(Interval)));
	if (Count > MaxPointConnectorsPerPiece)
	{
		BF_REPORT_FAILED_ASSERTION("%lld floor-to-wall connectors on one piece, cut to %lld", static_cast<long long>(Count),
			static_cast<long long>(MaxPointConnectorsPerPiece));
		// The spacing is kept when the count is cut, so the far end of the piece is left without
		// connectors.
		Count = MaxPointConnectorsPerPiece;
	}
	const FVector2D Direction = UnitDirection(Piece[0], Piece[1]);
	// Both ends of a placement are moved by the same amount, so the first end gives the shift for
	// every point; it is zero on platform walls.
	const FVector2D Shift = Placement[0] - Piece[0];
	for (int64 Index = 0; Index < Count; ++Index)
	{
		FBFProductInstance Made = Template;
		const FVector2D Point = Piece[0] + Direction * (static_cast<double>(Index) * static_cast<double>(Interval));
		Made.SetLogicalPositions(Flat({Point}));
		Made.PhysicalPositions = Flat({Point + Shift});
		Made.PrecursorIndex = static_cast<int32>(PieceNumber * Count + Connector.PrecursorIndex + Index);
		Store(Made);
	}
}

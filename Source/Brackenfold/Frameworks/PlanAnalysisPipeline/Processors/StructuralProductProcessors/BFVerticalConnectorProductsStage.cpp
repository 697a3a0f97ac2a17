/*
 * Works in two passes over the frame levels, columns first and then wall lines, and above the
 * lowest level looks up what lies on the level below. Columns are matched by their point node in
 * the lower level's element index, then by nearby beams, then by deck regions; wall lines are
 * matched by projecting the lower lines onto them. Connectors are built from a precursor of the
 * owner's assembly and go through StoreLevelInstance, whose returned instance supplies the id for
 * links and offsets. Instances that bear on each other are also recorded both ways in
 * ConnectedInstancesById.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalConnectorProductsStage.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>
#include <optional>

using namespace BF::BuildingAnalysis;

namespace
{
	// Plan tolerance shared by the beam, floor and wall line tests. The box around a column point
	// in ConnectColumns reaches 1.0 to each side to match, so a larger value here needs a larger
	// box there, or beams within reach may not be offered.
	constexpr float NearDistance = 1.0f;

	bool IsBeam(const FBFProductInstance& Instance)
	{
		return Instance.Role == EBFStructuralRole::PrimaryBeam || Instance.Role == EBFStructuralRole::SecondaryBeam;
	}

	// The point nodes with a column, each once per column member, and the first column of each.
	std::vector<FBFProductInstance*> ListColumnNodes(const FBFInstanceConnectionIndex& Index, std::vector<FVector2D>& OutPoints)
	{
		std::vector<FBFProductInstance*> Columns;
		for (const std::shared_ptr<FBFElementPointNode>& Node : Index.PointNodes)
		{
			FBFProductInstance* First = nullptr;
			int32 Count = 0;
			for (FBFProductInstance* Member : Node->EndInstances)
			{
				if (Member->Role == EBFStructuralRole::Column)
				{
					First = First != nullptr ? First : Member;
					++Count;
				}
			}
			// A node with two columns gives two equal entries, both naming the first column, and
			// two equal points. Both lists grow together, so one index serves both; OutPoints is
			// appended to, which is why the caller clears it between levels.
			for (int32 Listed = 0; Listed < Count; ++Listed)
			{
				Columns.push_back(First);
				OutPoints.push_back(Node->Point);
			}
		}
		return Columns;
	}

	FBFProductInstance* FirstColumnOf(const FBFElementPointNode& Node)
	{
		for (FBFProductInstance* Member : Node.EndInstances)
		{
			if (Member->Role == EBFStructuralRole::Column)
			{
				return Member;
			}
		}
		return nullptr;
	}

	std::optional<FBFStructuralProductPrecursor> ConnectorPrecursor(const FBFKeyPlanDataBlock& Block, const FGuid& Owner, EBFStructuralRole Role)
	{
		// GetAssembly is asked only after HasAssembly has confirmed the owner. A precursor without
		// a valid product id counts as none, so callers have one case to test.
		if (!Block.AssembliesByOwner.HasAssembly(Owner))
		{
			return std::nullopt;
		}
		std::optional<FBFStructuralProductPrecursor> Found = Block.AssembliesByOwner.GetAssembly(Owner).GetPrecursorByRole(Role);
		return Found.has_value() && Found->ProductId.IsValid() ? Found : std::nullopt;
	}

	// A point connector standing for the column: its positions and owner, its vectors swapped.
	FBFProductInstance MakeColumnConnector(const FBFProductInstance& Column, const FBFStructuralProductPrecursor& Precursor)
	{
		FBFProductInstance Connector;
		Connector.SetLogicalPositions(Column.GetLogicalPositions());
		Connector.PhysicalPositions = Column.PhysicalPositions;
		Connector.OwnerId = Column.OwnerId;
		Connector.PrecursorIndex = Column.PrecursorIndex;
		Connector.UpVector = Column.ForwardVector;
		Connector.ForwardVector = Column.UpVector;
		Connector.ProductId = Precursor.ProductId;
		Connector.Role = Precursor.Role;
		Connector.Dimensionality.Value = 0;
		return Connector;
	}

	double HeightAt(const FBFProductInstance& Instance, std::size_t Index)
	{
		const std::vector<FVector>& Positions = Instance.GetLogicalPositions();
		return Index < Positions.size() ? Positions[Index].Z : 0.0;
	}
}

bool FBFVerticalConnectorProductsStage::Execute(UBFBaseDataObject*)
{
	ConnectColumns();
	ConnectWalls();
	return true;
}

void FBFVerticalConnectorProductsStage::ConnectColumns()
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const int32 NumLevels = static_cast<int32>(Working.FrameLevelData.size());
	if (NumLevels == 0)
	{
		return;
	}
	std::vector<FVector2D> Points;
	for (FBFProductInstance* Column : ListColumnNodes(Working.FrameLevelData[0].ElementIndex, Points))
	{
		ConnectColumnToGround(*Column, 0, EBFStructuralRole::ColumnToFoundationConnector);
	}
	for (int32 Level = 1; Level < NumLevels; ++Level)
	{
		const FBFInstanceConnectionIndex& Below = Working.FrameLevelData[static_cast<std::size_t>(Level - 1)].ElementIndex;
		Points.clear();
		const std::vector<FBFProductInstance*> Columns = ListColumnNodes(Working.FrameLevelData[static_cast<std::size_t>(Level)].ElementIndex, Points);
		for (std::size_t Index = 0; Index < Columns.size(); ++Index)
		{
			FBFProductInstance& Upper = *Columns[Index];
			const FVector2D& Point = Points[Index];
			if (const std::shared_ptr<FBFElementPointNode> Lower = Below.FindPointNode(Point))
			{
				if (FBFProductInstance* LowerColumn = FirstColumnOf(*Lower))
				{
					ConnectColumnToColumn(*LowerColumn, Upper, Level);
				}
				continue;
			}
			const std::vector<FVector2D> At{Point};
			FBFProductInstance* Beam = nullptr;
			// The query is the coarse filter and the distance test the exact one: a column at (10,
			// 5) asks for the box from (9, 4) to (11, 6), then a beam's plan line must lie within
			// NearDistance of the point. The first beam to pass is taken, so with several in reach
			// the order of the query decides.
			for (FBFProductInstance* Candidate : Below.QueryInstances(FBox2D(Point - FVector2D(1.0, 1.0), Point + FVector2D(1.0, 1.0))))
			{
				if (IsBeam(*Candidate) && BFUtils2D::Intersects(FBFPolygonView(At), FBFPolygonView(Candidate->Get2DLogicalPositions()), NearDistance))
				{
					Beam = Candidate;
					break;
				}
			}
			if (Beam != nullptr)
			{
				ConnectColumnToBeam(*Beam, Upper, Level);
			}
			else if (StandsOnFloor(Point, Level - 1))
			{
				ConnectColumnToGround(Upper, Level, EBFStructuralRole::ColumnToFloorConnector);
			}
		}
	}
}

void FBFVerticalConnectorProductsStage::ConnectColumnToColumn(FBFProductInstance& Lower, FBFProductInstance& Upper, int32 UpperLevel)
{
	// Recorded before the precursor is looked up, so the pair is known as connected whether or not
	// a connector comes between them.
	RecordConnection(Lower, Upper);
	const int32 LowerLevel = UpperLevel - 1;
	FBFKeyPlanDataBlock& Block = Data->GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LowerLevel)];
	// The lower column's owner decides, on the lower level, and the connector is stored there too,
	// unlike the beam case, which works on the upper level.
	const std::optional<FBFStructuralProductPrecursor> Precursor =
		ConnectorPrecursor(Block, Lower.OwnerId, EBFStructuralRole::ColumnToColumnConnector);
	if (!Precursor.has_value())
	{
		Lower.ConnectWith(Upper);
		return;
	}
	FBFProductInstance Connector = MakeColumnConnector(Lower, *Precursor);
	Connector.ConnectedInstanceIds = {Upper.InstanceId, Lower.InstanceId};
	const FBFProductInstance* Stored = StoreLevelInstance(*Data, Connector, LowerLevel, Precursor->DefaultVariant, /*bIndexed=*/true);
	// The id is taken from the stored instance, not from the local Connector, and both columns
	// list it so that the link can be followed from either side.
	Upper.ConnectedInstanceIds.push_back(Stored->InstanceId);
	Lower.ConnectedInstanceIds.push_back(Stored->InstanceId);
}

void FBFVerticalConnectorProductsStage::ConnectColumnToBeam(FBFProductInstance& Beam, FBFProductInstance& Upper, int32 UpperLevel)
{
	RecordConnection(Beam, Upper);
	const std::optional<FBFStructuralProductPrecursor> Precursor = ConnectorPrecursor(
		Data->GetWorkingData()->FrameLevelData[static_cast<std::size_t>(UpperLevel)], Upper.OwnerId, EBFStructuralRole::ColumnToBeamConnector);
	if (!Precursor.has_value())
	{
		Beam.ConnectWith(Upper);
		return;
	}
	// The connector belongs to the upper level like the column it carries: that level's id, count
	// and pool.
	FBFProductInstance Connector = MakeColumnConnector(Upper, *Precursor);
	Connector.ConnectedInstanceIds = {Beam.InstanceId, Upper.InstanceId};
	StoreLevelInstance(*Data, Connector, UpperLevel, Precursor->DefaultVariant, /*bIndexed=*/true);
}

void FBFVerticalConnectorProductsStage::ConnectColumnToGround(FBFProductInstance& Column, int32 LevelIndex, EBFStructuralRole Role)
{
	const std::optional<FBFStructuralProductPrecursor> Precursor =
		ConnectorPrecursor(Data->GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)], Column.OwnerId, Role);
	// Without a precursor nothing is made or recorded: the ground is no instance that the column
	// could be joined to directly.
	if (!Precursor.has_value())
	{
		return;
	}
	FBFProductInstance Connector = MakeColumnConnector(Column, *Precursor);
	StoreLevelInstance(*Data, Connector, LevelIndex, Precursor->DefaultVariant, /*bIndexed=*/true);
}

// Tests the point against the deck regions of the level: it must be inside the first loop, which
// is the outline, and not inside a later loop, which is a hole. A point in a hole of one region
// may still stand on another region, so the search goes on.
bool FBFVerticalConnectorProductsStage::StandsOnFloor(const FVector2D& Point, int32 LowerLevel) const
{
	const FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	if (static_cast<std::size_t>(LowerLevel) >= Working.DeckRegionsByLevel.size())
	{
		return false;
	}
	for (const FBFDeckRegionSnapshot& Region : Working.DeckRegionsByLevel[static_cast<std::size_t>(LowerLevel)])
	{
		if (!Region.Assembly.AssemblyId.IsValid() || Region.EdgeLoops.empty()
			|| !FBFPolygonView(Region.EdgeLoops.front()).ContainsPointWithHoles(Point, NearDistance))
		{
			continue;
		}
		bool bInHole = false;
		for (std::size_t Hole = 1; Hole < Region.EdgeLoops.size() && !bInHole; ++Hole)
		{
			// The edge of a hole still carries a column: with a hole from (100, 100) to (200,
			// 200), the point (150, 150) is in the hole, while (100.5, 150) is inside the loop but
			// within 1.0 of it and counts as floor.
			bInHole = FBFPolygonView(Region.EdgeLoops[Hole]).ContainsPointWithHoles(Point, 0.0f)
				&& !BFUtils2D::IsPointNearLoop(Point, Region.EdgeLoops[Hole], NearDistance);
		}
		if (!bInHole)
		{
			return true;
		}
	}
	return false;
}

void FBFVerticalConnectorProductsStage::RecordConnection(const FBFProductInstance& A, const FBFProductInstance& B)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	Working.ConnectedInstancesById.FindOrAdd(B.InstanceId).Add(A.InstanceId);
	Working.ConnectedInstancesById.FindOrAdd(A.InstanceId).Add(B.InstanceId);
}

void FBFVerticalConnectorProductsStage::ConnectWalls()
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const int32 NumLevels = static_cast<int32>(Working.FrameLevelData.size());
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		// New connectors never make wall lines, so the list holds still while they are placed.
		const std::vector<std::shared_ptr<FBFWallSegmentNode>> Lines = Working.FrameLevelData[static_cast<std::size_t>(Level)].ElementIndex.WallSegmentNodes;
		for (const std::shared_ptr<FBFWallSegmentNode>& Line : Lines)
		{
			if (Line->Points.size() < 2 || Line->Instances.empty())
			{
				continue;
			}
			if (Level == 0)
			{
				PlaceWallConnectors(*Line, Level, EBFStructuralRole::WallToFoundationConnector, Line->Points[0], Line->Points[1]);
				continue;
			}
			const FBFInstanceConnectionIndex& Below = Working.FrameLevelData[static_cast<std::size_t>(Level - 1)].ElementIndex;
			std::vector<std::shared_ptr<FBFWallSegmentNode>> Lower;
			std::vector<std::vector<FVector2D>> LowerPoints;
			for (const std::shared_ptr<FBFWallSegmentNode>& Candidate : Below.QueryWallSegmentNodes(FBox2D(Line->Points.data(), 2)))
			{
				if (Candidate->Points.size() < 2
					|| !BFUtils2D::AreBothPointsNearLine(Line->Points[0], Line->Points[1], Candidate->Points[0], Candidate->Points[1], NearDistance))
				{
					continue;
				}
				// Of the lower lines near this one, those whose chosen element has continuous
				// framing carry the wall; the others are treated as absent. Lower and LowerPoints
				// are filled together, so their entries correspond.
				const FBFProductInstance* Chosen = FilterElementsByRoleSet(*Candidate);
				if (Chosen != nullptr && Chosen->FramingType == EBFFramingType::Continuous)
				{
					Lower.push_back(Candidate);
					LowerPoints.push_back(Candidate->Points);
				}
			}
			// With a wall from 0 to 600 above a continuous wall from 0 to 400, the covered stretch
			// 0 to 400 gets wall connectors and the uncovered rest, 400 to 600, gets floor
			// connectors further down. With no lower line the projection is skipped and the whole
			// line counts as uncovered.
			const std::vector<std::vector<FVector2D>> Covered =
				Lower.empty() ? std::vector<std::vector<FVector2D>>{} : BFUtils2D::ProjectPolygonsOntoLineB(Line->Points, LowerPoints);
			for (const std::vector<FVector2D>& Stretch : Covered)
			{
				PlaceWallConnectors(*Line, Level, EBFStructuralRole::WallToWallConnector, Stretch[0], Stretch[1]);
			}
			if (!Covered.empty())
			{
				for (const FBFProductInstance* Member : Line->Instances)
				{
					for (const std::shared_ptr<FBFWallSegmentNode>& Node : Lower)
					{
						for (const FBFProductInstance* Other : Node->Instances)
						{
							RecordConnection(*Member, *Other);
						}
					}
				}
			}
			const std::vector<std::vector<FVector2D>> Uncovered =
				Lower.empty() ? std::vector<std::vector<FVector2D>>{Line->Points} : BFUtils2D::ProjectPolygonsOntoLineA(Line->Points, LowerPoints);
			for (const std::vector<FVector2D>& Stretch : Uncovered)
			{
				PlaceWallConnectors(*Line, Level, EBFStructuralRole::WallToFloorConnector, Stretch[0], Stretch[1]);
			}
		}
	}
}

void FBFVerticalConnectorProductsStage::PlaceWallConnectors(
	const FBFWallSegmentNode& Line, int32 LevelIndex, EBFStructuralRole Role, const FVector2D& Start, const FVector2D& End)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const FBFProductInstance* Chosen = FilterElementsByRoleSet(Line);
	if (Chosen == nullptr || Line.Instances.empty())
	{
		return;
	}
	const FGuid& Owner = Line.Instances.front()->OwnerId;
	const FBFKeyPlanDataBlock& Frames = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
	const FBFKeyPlanDataBlock& Walls = Working.WallLevelData[static_cast<std::size_t>(LevelIndex)];
	// The frame data of the level is asked first and the wall data only when the frames hold no
	// assembly for the owner; a frame assembly without this role does not fall back to the walls.
	const std::optional<FBFStructuralProductPrecursor> Precursor =
		ConnectorPrecursor(Frames.AssembliesByOwner.HasAssembly(Owner) ? Frames : Walls, Owner, Role);
	const FBFProduct* Product = Precursor.has_value() ? Working.ProductPool.Products.Find(Precursor->ProductId) : nullptr;
	if (Product == nullptr)
	{
		return;
	}
	const int32 Dimensionality = static_cast<int32>(Product->Dimensionality.Value);
	// Point products (0) and line products (1) can be placed along a stretch; others give no
	// connector.
	if (Dimensionality != 0 && Dimensionality != 1)
	{
		return;
	}
	FBFProductInstance Connector;
	Connector.OwnerId = Chosen->OwnerId;
	Connector.PrecursorIndex = Chosen->PrecursorIndex;
	Connector.ProductId = Precursor->ProductId;
	Connector.Role = Precursor->Role;
	Connector.UpVector = FVector(0.0, 0.0, 1.0);
	const FVector2D Along = (End - Start).GetSafeNormal();
	Connector.ForwardVector = FVector(Along.X, Along.Y, 0.0);
	Connector.Dimensionality.Value = static_cast<uint32>(Dimensionality);
	const double StartHeight = HeightAt(*Chosen, 0);
	FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];

	if (Dimensionality == 1)
	{
		const std::vector<FVector> Positions{FVector(Start.X, Start.Y, StartHeight), FVector(End.X, End.Y, HeightAt(*Chosen, 1))};
		Connector.SetLogicalPositions(Positions);
		Connector.PhysicalPositions = Positions;
		const FBFProductInstance* Stored = StoreLevelInstance(*Data, Connector, LevelIndex, Precursor->DefaultVariant, /*bIndexed=*/true);
		const FBFProductVariant* Variant = Working.ProductPool.Variants.Find(Stored->VariantId);
		const double Depth = Variant != nullptr ? Variant->Depth : 0.0;
		// The connector's offset is half its own depth and the chosen wall's offset grows by the
		// full depth: a depth of 40 gives 20 and 40 more. A variant missing from the pool counts
		// as depth 0.
		Block.VerticalOffsets.Add(Stored->InstanceId, Depth * 0.5);
		Block.VerticalOffsets.FindOrAdd(Chosen->InstanceId, 0.0) += Depth;
		return;
	}

	const FBFPrecursorPropertyValue* Interval =
		Precursor->HasProperty(EBFStructuralPropertyKey::Interval) ? Precursor->FindProperty(EBFStructuralPropertyKey::Interval) : nullptr;
	const double Spacing = Interval != nullptr ? static_cast<double>(Interval->GetFloatValue()) : 0.0;
	// A spacing that is not a length (zero, negative, not finite) gives the first connector only.
	int64 Count = 0;
	if (std::isfinite(Spacing) && Spacing > 0.0)
	{
		// A stretch of 1000 with an interval of 300 gives 3 steps, so the loop below places 4
		// connectors, at 0, 300, 600 and 900; the remainder of 100 stays free.
		const double Steps = std::floor((End - Start).Size() * (1.0 / Spacing));
		// Compared as doubles first, since converting a value too large for int64 is undefined.
		Count = Steps < static_cast<double>(MaxConnectorsPerStretch) ? static_cast<int64>(Steps) : MaxConnectorsPerStretch;
		if (Count >= MaxConnectorsPerStretch)
		{
			// The loop also places step 0, so 9999 steps make the 10000 connectors allowed.
			Count = MaxConnectorsPerStretch - 1;
			BF_REPORT_FAILED_ASSERTION("Connectors every %g along %g units are cut to %d", Spacing, (End - Start).Size(), MaxConnectorsPerStretch);
		}
	}
	FVector Position(Start.X, Start.Y, StartHeight);
	for (int64 Step = 0; Step <= Count; ++Step)
	{
		if (Step > 0)
		{
			// The index sets the connectors of one stretch apart: they count up from the chosen
			// element's index, for example 5, 6, 7 and so on.
			Connector.PrecursorIndex += 1;
			Position += FVector(Along.X, Along.Y, 0.0) * Spacing;
		}
		Connector.SetLogicalPositions({Position});
		// One Connector is reused for all steps, so the plan positions and the id of the step
		// before must be dropped before it is stored again.
		Connector.Reset2DLogicalPositions();
		Connector.PhysicalPositions = {Position};
		Connector.InstanceId = FGuid();
		StoreLevelInstance(*Data, Connector, LevelIndex, Precursor->DefaultVariant, /*bIndexed=*/true);
	}
}

/*
 * Walks the frame levels in index order and writes heights into the product instances of each
 * level's block, choosing a placement routine by role. PlaceLevel packs the level's elevations and
 * the instance's own offsets into one frame, and the routine turns that into logical and physical
 * heights. Walls and columns also change shape here: their plan points become a bottom set and a
 * top set. Instances are changed in place, and where both kinds of position are set, the logical
 * ones are written back through the setter and the physical ones directly.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFPhysicalPositionsStage.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"

#include <algorithm>
#include <cmath>

namespace
{
	using enum EBFStructuralRole;

	// TopOffset is measured down from Top and BottomOffset up from Bottom. With Bottom 0, Top
	// 3000, TopOffset 200 and BottomOffset 50, a column's physical span is 50 to 2800.
	struct FLevelFrame
	{
		double Bottom = 0.0;
		double Top = 0.0;
		double TopOffset = 0.0;
		double BottomOffset = 0.0;
	};

	// Gives null when the pool lacks the variant; PlaceLevel then counts the thickness or depth as
	// 0.
	const FBFProductVariant* VariantOf(const FBFStructuralProductsWorkingData& Working, const FBFProductInstance& Instance)
	{
		return Working.ProductPool.Variants.Find(Instance.VariantId);
	}

	// Keeps a unit vector, drops one shorter than 1e-8 squared, else scales it to unit length.
	FVector SafeNormal(const FVector& Vector)
	{
		const double Squared = Vector.SizeSquared();
		if (Squared == 1.0)
		{
			return Vector;
		}
		// The threshold applies to the squared length, so vectors shorter than about 1e-4 become
		// zero instead of being divided by a tiny length.
		return Squared < static_cast<double>(1e-8f) ? FVector(0.0, 0.0, 0.0) : Vector / std::sqrt(Squared);
	}

	// The points followed by the same points in reverse.
	std::vector<FVector> Mirrored(const std::vector<FVector>& Points)
	{
		// Points A, B become A, B, B, A. With the first half at the bottom and the second at the
		// top, the list runs round the wall's face as one outline.
		std::vector<FVector> Made = Points;
		Made.insert(Made.end(), Points.rbegin(), Points.rend());
		return Made;
	}

	// Every logical position at the height; the plan positions are worked out anew.
	void SetLogicalHeights(FBFProductInstance& Instance, double Height)
	{
		std::vector<FVector> Logical = Instance.GetLogicalPositions();
		for (FVector& Point : Logical)
		{
			Point.Z = Height;
		}
		Instance.SetLogicalPositions(Logical);
		Instance.Reset2DLogicalPositions();
	}

	// Every call doubles the point lists it finds, so it belongs to a single pass over plan
	// points. A wall with fewer than two logical or physical points keeps its positions and area.
	void PlaceWall(FBFProductInstance& Wall, const FLevelFrame& Frame)
	{
		if (Wall.GetLogicalPositions().size() < 2 || Wall.PhysicalPositions.size() < 2)
		{
			return;
		}
		std::vector<FVector> Logical = Mirrored(Wall.GetLogicalPositions());
		std::vector<FVector> Physical = Mirrored(Wall.PhysicalPositions);
		const std::size_t Half = Logical.size() / 2;
		for (std::size_t Index = 0; Index < Logical.size(); ++Index)
		{
			// Two plan points give four entries: indices 0 and 1 go to the bottom, 2 and 3 to the
			// top.
			Logical[Index].Z = Index < Half ? Frame.Bottom : Frame.Top;
			Physical[Index].Z = Index < Half ? Frame.Bottom + Frame.BottomOffset : Frame.Top - Frame.TopOffset;
		}
		Wall.SetLogicalPositions(Logical);
		Wall.Reset2DLogicalPositions();
		Wall.PhysicalPositions = Physical;
		// The area is measured on a copy turned from the wall's UpVector to the Z axis, which lays
		// the face flat for the 2D polygon; the stored positions stay upright.
		std::vector<FVector> Flat = Physical;
		BFUtils3D::RotatePointsBetweenNormals(Flat, Wall.UpVector, FVector(0.0, 0.0, 1.0));
		FBFRing2D Ring = FBFRing2D::FromRawPoints(Flat);
		Ring.EnforceWinding();
		Wall.Area = FBFPolygon2D({Ring.Points}).GetArea();
	}

	void PlaceTopping(FBFProductInstance& Topping, const FLevelFrame& Frame, double Thickness)
	{
		SetLogicalHeights(Topping, Frame.Top);
		for (FVector& Point : Topping.PhysicalPositions)
		{
			// One full thickness below the offset top: Top 3000, TopOffset 20 and Thickness 60
			// give 2920.
			Point.Z = Frame.Top - Frame.TopOffset - Thickness;
		}
		// Holes take the height of the topping's points, or the same formula when there are none,
		// so they stay in its plane.
		const double HoleHeight = Topping.PhysicalPositions.empty() ? Frame.Top - Frame.TopOffset - Thickness : Topping.PhysicalPositions[0].Z;
		for (FBFPlanarHole& Hole : Topping.Holes)
		{
			for (FVector& Point : Hole.Points)
			{
				Point.Z = HoleHeight;
			}
		}
	}

	void PlaceBeam(FBFProductInstance& Beam, const FLevelFrame& Frame, double Depth)
	{
		SetLogicalHeights(Beam, Frame.Top);
		for (FVector& Point : Beam.PhysicalPositions)
		{
			// The physical line runs at mid-depth: Top 3000, TopOffset 100 and Depth 400 give
			// 2700.
			Point.Z = Frame.Top - Frame.TopOffset - 0.5 * Depth;
		}
	}

	void PlaceColumn(FBFProductInstance& Column, const FLevelFrame& Frame)
	{
		if (Column.GetLogicalPositions().empty() || Column.PhysicalPositions.empty())
		{
			return;
		}
		// The first plan point is copied to both ends, which makes the column exactly vertical
		// with its bottom end first; further points are dropped.
		std::vector<FVector> Logical = {Column.GetLogicalPositions()[0], Column.GetLogicalPositions()[0]};
		Logical[0].Z = Frame.Bottom;
		Logical[1].Z = Frame.Top;
		Column.SetLogicalPositions(Logical);
		Column.Reset2DLogicalPositions();
		std::vector<FVector> Physical = {Column.PhysicalPositions[0], Column.PhysicalPositions[0]};
		Physical[0].Z = Frame.Bottom + Frame.BottomOffset;
		Physical[1].Z = Frame.Top - Frame.TopOffset;
		Column.PhysicalPositions = Physical;
	}

	// Logical positions are left alone. The first physical point goes to the bare level bottom,
	// without BottomOffset, and the second to the offset top.
	void PlaceBracing(FBFProductInstance& Brace, const FLevelFrame& Frame)
	{
		if (Brace.PhysicalPositions.size() < 2)
		{
			return;
		}
		Brace.PhysicalPositions[0].Z = Frame.Bottom;
		Brace.PhysicalPositions[1].Z = Frame.Top - Frame.TopOffset;
		// Taken after the heights are set, so that the direction follows the slope of the brace.
		const FVector Forward = SafeNormal(Brace.PhysicalPositions[1] - Brace.PhysicalPositions[0]);
		// Near the vertical, the cross product with Z shrinks towards zero and gives no usable
		// Right, so Y takes over within about 2.6 degrees of it.
		const FVector Axis = std::abs(Forward.Z) > static_cast<double>(0.999f) ? FVector(0.0, 1.0, 0.0) : FVector(0.0, 0.0, 1.0);
		const FVector Right = SafeNormal(FVector::CrossProduct(Forward, Axis));
		Brace.ForwardVector = Forward;
		// A Forward along X gives Right along -Y and Up along Z.
		Brace.UpVector = SafeNormal(FVector::CrossProduct(Right, Forward));
	}

	bool StandsOnTheLevelBottom(EBFStructuralRole Role)
	{
		return Role == ColumnToFoundationConnector || Role == WallToFoundationConnector || Role == WallToFloorConnector || Role == WallToWallConnector
			|| Role == ColumnToFloorConnector;
	}

	// Logical and physical points share one height here, so connectors at the top carry TopOffset
	// in their logical positions too.
	void PlaceConnector(FBFProductInstance& Connector, const FLevelFrame& Frame)
	{
		const double Height = StandsOnTheLevelBottom(Connector.Role) ? Frame.Bottom : Frame.Top - Frame.TopOffset;
		// Physical points beyond the number of logical ones keep the height they had.
		const std::size_t Count = std::min(Connector.GetLogicalPositions().size(), Connector.PhysicalPositions.size());
		for (std::size_t Index = 0; Index < Count; ++Index)
		{
			Connector.PhysicalPositions[Index].Z = Height;
		}
		SetLogicalHeights(Connector, Height);
	}
}

bool FBFPhysicalPositionsStage::Execute(UBFBaseDataObject*)
{
	const int32 NumLevels = static_cast<int32>(Data->GetWorkingData()->FrameLevelData.size());
	for (int32 Level = 0; Level < NumLevels; ++Level)
	{
		PlaceLevel(Level);
	}
	return true;
}

void FBFPhysicalPositionsStage::PlaceLevel(int32 LevelIndex)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
	// A level with no entry in LevelElevations gets a default elevation instead of a read past the
	// end.
	const FBFLevelElevation Elevation = static_cast<std::size_t>(LevelIndex) < Working.LevelElevations.size()
		? Working.LevelElevations[static_cast<std::size_t>(LevelIndex)]
		: FBFLevelElevation{};
	for (const FGuid& Id : Block.ProductInstances.GetOrderedStructIds())
	{
		FBFProductInstance* Instance = Block.ProductInstances.Get(Id);
		if (Instance == nullptr)
		{
			continue;
		}
		// Filled by position, top offset before bottom offset; reordering the members of
		// FLevelFrame would swap values without a compile error.
		const FLevelFrame Frame{Elevation.Bottom, Elevation.Top, Block.GetTopOffset(Id), Block.GetBottomOffset(Id)};
		const FBFProductVariant* Variant = VariantOf(Working, *Instance);
		const uint8 Role = static_cast<uint8>(Instance->Role);
		switch (Instance->Role)
		{
		case Wall:
		case StructuralWall:
			PlaceWall(*Instance, Frame);
			break;
		case StructuralTopping:
		case NonStructuralTopping:
			PlaceTopping(*Instance, Frame, Variant != nullptr ? static_cast<double>(Variant->Thickness) : 0.0);
			break;
		case PrimaryBeam:
		case SecondaryBeam:
			PlaceBeam(*Instance, Frame, Variant != nullptr ? static_cast<double>(Variant->Depth) : 0.0);
			break;
		case Column:
			PlaceColumn(*Instance, Frame);
			break;
		case Bracing:
			PlaceBracing(*Instance, Frame);
			break;
		default:
			// Connectors are recognised by a numeric range, so this depends on the order of the
			// enum. A role outside the range and without a case above keeps its positions.
			if (Role >= static_cast<uint8>(BeamToColumnConnector) && Role <= static_cast<uint8>(FloorToContinuousWallConnector))
			{
				PlaceConnector(*Instance, Frame);
			}
			break;
		}
	}
}

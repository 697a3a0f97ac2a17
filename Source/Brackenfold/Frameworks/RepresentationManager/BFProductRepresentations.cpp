/*
 * Turns the calculated plans of a placement's building into drawing commands on an
 * FBFRepresentationUpdate. FillProducts walks levels and instances, pairs each instance with its
 * library variant in a context and hands it to AddProductInstanceElements, which picks the builder
 * by role. FillStructuralWalls goes level by level: AddWallBoxes draws the layers and returns
 * their heights, which AddWallExtrusions then needs for the joint polygons. Both paths take the
 * level transform from GetPlacementLevelTransform and count left-out instances in an FSkipped that
 * the caller passes in and can report afterwards.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentations.h"

#include "Platform/Core/Math/RotationMatrix.h"
#include "Platform/Core/Math/Rotator.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Enums/BFNotchType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationAssetIds.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationUpdate.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace BFProductRepresentations
{
namespace
{
	// Centimetres to the unit meshes' metres, in single precision.
	double ToMeshScale(float Centimetres)
	{
		return static_cast<double>(Centimetres / 100.0f);
	}

	// Position K: the physical position moved by the display offset.
	FVector PositionOf(const FBFProductInstance& Instance, std::size_t Index)
	{
		return Instance.PhysicalPositions[Index] + Instance.DisplayOffset;
	}

	// Position 0 with the level transform's height taken off, as the level transform adds it back.
	FVector LocalPointOf(const FBFProductRepresentationContext& Context)
	{
		FVector Point = PositionOf(Context.Instance, 0);
		Point.Z -= Context.LevelTransform.GetTranslation().Z;
		return Point;
	}

	// Uses the id of the level being walked, taken from the context, and not the instance's own
	// LevelId.
	FBFProductInstanceKey KeyOf(const FBFProductRepresentationContext& Context)
	{
		return FBFProductInstanceKey{Context.Instance.InstanceId, Context.LevelId};
	}

	// The quaternion of the direction's rotator turned by the extra pitch and yaw.
	FQuat TurnedRotationOf(const FVector& Direction, double ExtraPitch, double ExtraYaw)
	{
		// The angles are added to the rotator in degrees. For the direction (1, 0, 0), a pitch of
		// +90 alone points the mesh's Z axis at (-1, 0, 0), against the direction; a yaw of +180
		// on top points it at (1, 0, 0), along it. The callers choose their extra angles by this.
		const FRotator Facing = Direction.Rotation();
		return FRotator(Facing.Pitch + ExtraPitch, Facing.Yaw + ExtraYaw, Facing.Roll).Quaternion();
	}

	bool IsRoleIn(EBFStructuralRole Role, std::initializer_list<EBFStructuralRole> Roles)
	{
		return std::find(Roles.begin(), Roles.end(), Role) != Roles.end();
	}

	// A range test on the enum's order: a role inserted between the two bounds counts as a
	// connector. The two panel spline roles are taken out because they are drawn as plain meshes
	// between two positions.
	bool IsConnectorRole(EBFStructuralRole Role)
	{
		return Role >= EBFStructuralRole::BeamToColumnConnector && Role <= EBFStructuralRole::FloorToContinuousWallConnector
			&& !IsRoleIn(Role, {EBFStructuralRole::PanelSplineMajorAxisConnector, EBFStructuralRole::PanelSplineMinorAxisConnector});
	}

	// How many physical positions the role's builder reads.
	std::size_t PositionsNeeded(const FBFProductInstance& Instance)
	{
		const EBFStructuralRole Role = Instance.Role;
		if (IsRoleIn(Role, {EBFStructuralRole::StructuralTopping, EBFStructuralRole::NonStructuralTopping}))
		{
			return 1;
		}
		// A point connector reads position 0 only; other connectors are stretched from position 0
		// to 1 and need both.
		if (IsConnectorRole(Role) && Instance.Dimensionality.Value == 0)
		{
			return 1;
		}
		return 2;
	}

	// Passes false as the last argument of AddMeshInstance, where the plain mesh branch of
	// AddProductInstanceElements passes true, so the two calls are not interchangeable.
	void AddStyledMesh(const FBFProductRepresentationContext& Context, const FTransform& Transform, const FBFRepresentationStyle& Style)
	{
		Context.Update.AddMeshInstance(Transform, Context.Variant.AssetId, FGuid(), false).WithStyle(Style).WithKey(KeyOf(Context));
	}

	// A null level gives a null plan, so a plan that is not null also proves the level is there.
	UBFCalculatedStructuralPlan* PlanOf(UBFLevelData* Level)
	{
		return Level != nullptr ? Level->CalculatedStructuralPlan.Get() : nullptr;
	}

	FGuid DesignOptionIdOf(const UBFBuildingPlacementData& Placement)
	{
		const auto* Option = Placement.GetTypedOuter<UBFTopLevelDesignOptionData>();
		return Option != nullptr ? Option->GetObjectId() : FGuid();
	}

	// The pointer leads into the library itself and is only good while the project keeps that
	// library.
	const FBFProductAndVariantPool* LibraryPoolOf(const UBFBuildingPlacementData& Placement)
	{
		const UBFProjectData* Project = Placement.GetProjectData(/*bThroughDataOwner=*/false);
		return Project != nullptr && Project->Library != nullptr ? &Project->Library->ProductPool : nullptr;
	}

	// Judged by the sizes of the variant's copy in the working data, all three of which must be
	// near zero: 0 by 0 by 5 is still specified. Without data, or when the copy is not found, the
	// answer is false and the instance stays in.
	bool IsUnspecifiedConnector(const FBFStructuralProductsPipelineData* Data, const FBFProductInstance& Instance)
	{
		const FBFStructuralProductsWorkingData* Working = Data != nullptr ? Data->GetWorkingData() : nullptr;
		const FBFProductVariant* Copy = Working != nullptr ? Working->ProductPool.Variants.Find(Instance.VariantId) : nullptr;
		return Copy != nullptr && std::abs(Copy->Length) <= 1e-8f && std::abs(Copy->Width) <= 1e-8f && std::abs(Copy->Depth) <= 1e-8f;
	}

	// The plan point moved by the instance's display offset and placed by the level transform.
	FVector2D PlacePlanPoint(const FTransform& Level, const FVector& Offset, double X, double Y)
	{
		const FVector Placed = Level.TransformPosition(FVector(X + Offset.X, Y + Offset.Y, 0.0));
		return FVector2D(Placed.X, Placed.Y);
	}

	// Whichever of the segment's ends lies nearer the wall's first corner is A; both are taken onto
	// the wall's bottom edge in plan.
	std::pair<FVector2D, FVector2D> WallBoxEnds(const FVector2D& Start, const FVector2D& End, const FVector& Q0, const FVector& Q1)
	{
		const FVector2D P0(Q0.X, Q0.Y);
		const FVector2D P1(Q1.X, Q1.Y);
		const FVector2D OnStart = FMath::ClosestPointOnSegment2D(Start, P0, P1);
		const FVector2D OnEnd = FMath::ClosestPointOnSegment2D(End, P0, P1);
		// Only Start is tested, against both corners. With P0 (0, 0), P1 (10, 0), Start (8, 1) and
		// End (2, 1), the squared distances are 65 and 5, so End comes first and the result is (2,
		// 0), (8, 0). A tie also puts End first.
		const bool bStartFirst = FVector2D::DistSquared(Start, P0) < FVector2D::DistSquared(Start, P1);
		return bStartFirst ? std::make_pair(OnStart, OnEnd) : std::make_pair(OnEnd, OnStart);
	}

	// Null when there is no working data or the index lies outside the frame levels, so the
	// callers need no bounds check of their own. The pointer is into the vector and does not
	// survive a resize of it.
	const FBFKeyPlanDataBlock* FrameBlockOf(const FBFStructuralProductsPipelineData& Data, int32 LevelIndex)
	{
		const FBFStructuralProductsWorkingData* Working = Data.GetWorkingData();
		const std::size_t Index = static_cast<std::size_t>(LevelIndex);
		return Working != nullptr && LevelIndex >= 0 && Index < Working->FrameLevelData.size() ? &Working->FrameLevelData[Index] : nullptr;
	}
}

// A count of zero stays silent, so a rebuild that left nothing out reports nothing.
void FSkipped::Report() const
{
	if (WithoutVariant > 0)
	{
		BF_REPORT_FAILED_ASSERTION("%d product instances have no variant in the library and are not drawn", WithoutVariant);
	}
	if (WithTooFewPositions > 0)
	{
		BF_REPORT_FAILED_ASSERTION("%d product instances have too few physical positions for their role and are not drawn", WithTooFewPositions);
	}
}

FTransform GetPlacementLevelTransform(const FBFProductRepresentationPlacement& Placement, const UBFLevelData* Level)
{
	const int32 Node = Placement.SpatialGraph.FindNode(Level);
	// Also taken when the placement, its building or the level is missing, as the elevation below
	// cannot be worked out without them.
	if (Node >= 0 || Placement.Placement == nullptr || Placement.Placement->BuildingDesign == nullptr || Level == nullptr)
	{
		return Placement.SpatialGraph.GetWorldTransform(Node);
	}
	// A graph that does not reach into the building: the level's elevation in the placement.
	const double Elevation = Placement.Placement->BuildingDesign->GetLevelElevation(FBFDataObjectKey(Level));
	// The elevation applies first and the placement second: a level at 300 in an unrotated,
	// unscaled placement at height 50 ends up at 350.
	return FTransform(FVector(0.0, 0.0, Elevation)) * Placement.Placement->GetTransform();
}

FQuat MakeQuatFromXZ(const FVector& Forward, const FVector& Up)
{
	FQuat Rotation(FRotationMatrix::MakeFromXZ(Forward.GetSafeNormal(), Up.GetSafeNormal()));
	Rotation.Normalize();
	return Rotation;
}

FBFRepresentationStyle MakeProductStyle(const FBFProductRepresentationContext& Context)
{
	const FBFProductInstance& Instance = Context.Instance;
	FBFRepresentationStyle Style;
	Style.StructuralFlags =
		FBFProductStructuralFlags{Instance.bIsGravityStructure, Instance.bIsLateralStructure, Instance.bIsProgramPartition, Instance.bIsFacadeWall};
	Style.Role = Instance.Role;
	Style.LevelIndex = Context.LevelIndex;
	// The instance's own level comes first, followed by the additional ones.
	Style.LevelIds.push_back(Context.LevelId);
	Style.LevelIds.insert(Style.LevelIds.end(), Instance.AdditionalLevelIds.begin(), Instance.AdditionalLevelIds.end());
	Style.DisplayMaterial = Context.Variant.DisplayMaterial;
	Style.DesignOptionId = Context.DesignOptionId;
	Style.ProductInstanceKey = KeyOf(Context);
	return Style;
}

FTransform MakeProductInstanceTransform(const FBFProductRepresentationContext& Context, bool bSteel)
{
	const FBFProductInstance& Instance = Context.Instance;
	// The display offset is in both positions and cancels out, so this is the physical length,
	// narrowed to single precision.
	const double Length = static_cast<float>(FVector::Dist(PositionOf(Instance, 1), PositionOf(Instance, 0)));
	// A depth of 30, a width of 20 and positions 400 apart give (0.3, 0.2, 4); with bSteel the
	// cross-section is left alone and the result is (1, 1, 4).
	const FVector Scale(bSteel ? 1.0 : ToMeshScale(Context.Variant.Depth), bSteel ? 1.0 : ToMeshScale(Context.Variant.Width),
		ToMeshScale(static_cast<float>(Length)));
	// Z carries the length, so the member runs along the up vector from position 0, not along the
	// forward vector.
	const FTransform Local(MakeQuatFromXZ(Instance.ForwardVector, Instance.UpVector), LocalPointOf(Context), Scale);
	return Local * Context.LevelTransform;
}

void AddProductInstanceElements(const FBFProductRepresentationContext& Context, FSkipped& Skipped)
{
	const EBFStructuralRole Role = Context.Instance.Role;
	const bool bDrawn = Role == EBFStructuralRole::Bracing || IsConnectorRole(Role)
		|| IsRoleIn(Role, {EBFStructuralRole::StructuralTopping, EBFStructuralRole::NonStructuralTopping, EBFStructuralRole::Column,
			   EBFStructuralRole::PrimaryBeam, EBFStructuralRole::SecondaryBeam, EBFStructuralRole::PanelSplineMajorAxisConnector,
			   EBFStructuralRole::PanelSplineMinorAxisConnector});
	// Tested before the positions are counted, so that roles not drawn here, such as walls, never
	// show up as skipped.
	if (!bDrawn)
	{
		return;
	}
	// Guards the unchecked indexing in PositionOf; the builders below rely on it and do not test
	// the size again.
	if (Context.Instance.PhysicalPositions.size() < PositionsNeeded(Context.Instance))
	{
		++Skipped.WithTooFewPositions;
		return;
	}
	if (Role == EBFStructuralRole::Bracing)
	{
		AddBracingInstance(Context);
	}
	else if (IsRoleIn(Role, {EBFStructuralRole::StructuralTopping, EBFStructuralRole::NonStructuralTopping}))
	{
		AddToppingInstance(Context);
	}
	else if (IsConnectorRole(Role))
	{
		AddConnectorInstance(Context);
	}
	else
	{
		const bool bSteel = Context.Variant.DisplayMaterial == EBFProductDisplayMaterial::Steel;
		Context.Update.AddMeshInstance(MakeProductInstanceTransform(Context, bSteel), Context.Variant.AssetId, FGuid(), true)
			.WithStyle(MakeProductStyle(Context))
			.WithKey(KeyOf(Context));
	}
}

// Draws the brace as a mesh stretched between positions 0 and 1. It is placed at position 1
// because the turned mesh's Z axis points back towards position 0. The instance's forward and up
// vectors play no part.
void AddBracingInstance(const FBFProductRepresentationContext& Context)
{
	const FBFProductInstance& Instance = Context.Instance;
	const FVector Delta = PositionOf(Instance, 1) - PositionOf(Instance, 0);
	const bool bSteel = Context.Variant.DisplayMaterial == EBFProductDisplayMaterial::Steel;
	FVector Translation = PositionOf(Instance, 1);
	Translation.Z -= Context.LevelTransform.GetTranslation().Z;
	const FVector Scale(bSteel ? 1.0 : ToMeshScale(Context.Variant.Depth), bSteel ? 1.0 : ToMeshScale(Context.Variant.Width),
		ToMeshScale(static_cast<float>(Delta.Size())));
	// The extra pitch of 90 lays Z against Delta, which is what makes the translation to position
	// 1 right; changing one without the other would push the brace out past its end.
	const FTransform Local(TurnedRotationOf(Delta.GetSafeNormal(), 90.0, 0.0), Translation, Scale);
	AddStyledMesh(Context, Local * Context.LevelTransform, MakeProductStyle(Context));
}

void AddConnectorInstance(const FBFProductRepresentationContext& Context)
{
	const FBFProductInstance& Instance = Context.Instance;
	FBFRepresentationStyle Style = MakeProductStyle(Context);
	if (Instance.Dimensionality.Value != 0)
	{
		// Passes true whatever the material, so a connector with a length keeps the mesh's own
		// cross-section and is only stretched.
		AddStyledMesh(Context, MakeProductInstanceTransform(Context, true), Style);
		return;
	}
	const FVector& Forward = Instance.ForwardVector;
	// For a level forward vector the mesh's Z axis points along it and its X axis upright. The
	// scale of 1 keeps the mesh's own size unless a notch replaces it below.
	FTransform World = FTransform(TurnedRotationOf(Forward, 90.0, 180.0), LocalPointOf(Context), FVector(1.0, 1.0, 1.0)) * Context.LevelTransform;
	const EBFNotchType Notch = static_cast<EBFNotchType>(Instance.NotchType.Value);
	if (Notch != EBFNotchType::Unnotched)
	{
		// Set before a mesh is added, so both posts of a goalpost carry it as well.
		Style.bIsNotched = true;
		const double Height = ToMeshScale(Instance.NotchHeight);
		const double Width = ToMeshScale(Instance.NotchWidth);
		const double Depth = ToMeshScale(Instance.NotchDepth);
		// Follows the turned axes: X is upright and takes the height, Y runs across and takes the
		// width, Z runs along the forward vector and takes the depth.
		World.SetScale3D(FVector(Height, Width, Depth));
		if (Notch == EBFNotchType::Shoulder)
		{
			// Faces the opposite way from the other notches; size and position stay the same.
			World.SetRotation(TurnedRotationOf(-Forward, 90.0, 180.0));
		}
		else if (Notch == EBFNotchType::Goalpost)
		{
			// Two posts, one either side of the notch's middle.
			const FVector Side = FVector::CrossProduct(Forward, Instance.UpVector);
			// Z now runs sideways across the notch instead of along the forward vector, so the
			// next line swaps width and depth to keep each on its own direction.
			World.SetRotation(TurnedRotationOf(Side, 90.0, 180.0));
			World.SetScale3D(FVector(Height, Depth, Width));
			// Side is not normalised, so the posts are only the notch width apart when the forward
			// and up vectors are perpendicular unit vectors.
			World.SetTranslation(World.GetTranslation() - Side * (static_cast<double>(Instance.NotchWidth) * 0.5));
			// Copied after the shift, so that the full width added below lands on the other side:
			// a width of 40 puts the posts at -20 and +20 from the middle. The second one is
			// turned to face the first.
			FTransform Second = World;
			Second.SetRotation(TurnedRotationOf(-Side, 90.0, 180.0));
			Second.SetTranslation(World.GetTranslation() + Side * static_cast<double>(Instance.NotchWidth));
			AddStyledMesh(Context, Second, Style);
		}
	}
	AddStyledMesh(Context, World, Style);
}

// Draws the slab from the instance's logical outline and holes, placed in world plan by the level
// transform. Only the base height comes from physical position 0, which is why one position is
// enough for this role.
void AddToppingInstance(const FBFProductRepresentationContext& Context)
{
	FBFProductInstance& Instance = Context.Instance;
	const FTransform& Level = Context.LevelTransform;
	const FVector& Offset = Instance.DisplayOffset;
	// LocalPointOf takes the level's height off and the transform puts it back: a position at 320
	// on an untilted level at 300 becomes 20, then 320 again.
	const double BaseHeight = Level.TransformPosition(FVector(Offset.X, Offset.Y, LocalPointOf(Context).Z)).Z;

	std::vector<std::vector<FVector2D>> Rings(1);
	for (const FVector2D& Point : Instance.Get2DLogicalPositions())
	{
		Rings[0].push_back(PlacePlanPoint(Level, Offset, Point.X, Point.Y));
	}
	// The outline is brought to counter-clockwise order after it has been placed. The holes below
	// keep the order they are stored in.
	if (FBFPointSequenceRef(Rings[0]).IsClockwise())
	{
		std::reverse(Rings[0].begin(), Rings[0].end());
	}
	for (const FBFPlanarHole& Hole : Instance.Holes)
	{
		std::vector<FVector2D>& Ring = Rings.emplace_back();
		for (const FVector& Point : Hole.Points)
		{
			Ring.push_back(PlacePlanPoint(Level, Offset, Point.X, Point.Y));
		}
	}
	const float Angle = BFUtils2D::SignedAngleBetween(FVector2D(0.0, 1.0), FVector2D(Instance.ForwardVector.X, Instance.ForwardVector.Y));
	// The texture turn is a fraction of a full circle, kept from going negative: an angle of 90
	// gives -0.25 and then 0.75, an angle of -90 gives 0.25.
	float Turns = -Angle / 360.0f;
	if (Turns < 0.0f)
	{
		Turns += 1.0f;
	}
	// The plane faces straight up at the base height, and the thickness comes from the variant.
	Context.Update
		.AddExtrudedPolygon(Context.Variant.AssetId, FPlane(0.0, 0.0, 1.0, BaseHeight), FBFPolygon2D(Rings), Context.Variant.Thickness, std::nullopt, Turns)
		.WithStyle(MakeProductStyle(Context))
		.WithKey(KeyOf(Context));
}

void FillProducts(const FBFStructuralProductsPipelineData* Data, const FBFProductRepresentationPlacement& Placement,
	FBFRepresentationUpdate& Update, FSkipped& Skipped)
{
	// Without a building or a library nothing is drawn and nothing is counted. Data, on the other
	// hand, may be null: it serves only the test for unspecified connectors.
	UBFBuildingData* Building = Placement.Placement != nullptr ? Placement.Placement->BuildingDesign.Get() : nullptr;
	const FBFProductAndVariantPool* Variants = Building != nullptr ? LibraryPoolOf(*Placement.Placement) : nullptr;
	if (Variants == nullptr)
	{
		return;
	}
	const bool bSkipUnspecified = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::UnspecifiedConnectors);
	const FGuid DesignOptionId = DesignOptionIdOf(*Placement.Placement);
	const std::vector<TObjectPtr<UBFLevelData>>& Levels = Building->GetLevels();
	for (std::size_t LevelIndex = 0; LevelIndex < Levels.size(); ++LevelIndex)
	{
		UBFLevelData* Level = Levels[LevelIndex].Get();
		UBFCalculatedStructuralPlan* Plan = PlanOf(Level);
		if (Plan == nullptr)
		{
			continue;
		}
		const FTransform LevelTransform = GetPlacementLevelTransform(Placement, Level);
		for (const FGuid& Id : Plan->Instances.GetOrderedStructIds())
		{
			FBFProductInstance* Instance = Plan->Instances.Get(Id);
			// Left out on purpose, so it does not count as skipped; the test comes before the
			// variant lookup to keep it out of WithoutVariant.
			if (Instance == nullptr || (bSkipUnspecified && IsUnspecifiedConnector(Data, *Instance)))
			{
				continue;
			}
			const FBFProductVariant* Variant = Variants->Variants.Find(Instance->VariantId);
			if (Variant == nullptr)
			{
				++Skipped.WithoutVariant;
				continue;
			}
			// Holds references to locals of this loop and to the pools, so a builder must not keep
			// it after it returns.
			const FBFProductRepresentationContext Context{Update, DesignOptionId, Level->GetObjectId(), Level, static_cast<int32>(LevelIndex),
				LevelTransform, *Variants, Plan->Instances, *Instance, *Variant};
			AddProductInstanceElements(Context, Skipped);
		}
	}
}

TMap<FGuid, double> AddWallBoxes(const FBFStructuralProductsPipelineData& Data, const FBFProductRepresentationPlacement& Placement,
	FBFRepresentationUpdate& Update, int32 LevelIndex, const FTransform& LevelTransform, FSkipped& Skipped)
{
	TMap<FGuid, double> Heights;
	// The placement, its building and a level index in range are the caller's duty;
	// FillStructuralWalls checks the first two and loops over the building's own levels.
	UBFBuildingData* Building = Placement.Placement->BuildingDesign.Get();
	UBFLevelData* Level = Building->GetLevels()[static_cast<std::size_t>(LevelIndex)].Get();
	UBFCalculatedStructuralPlan* Plan = PlanOf(Level);
	const FBFKeyPlanDataBlock* Block = FrameBlockOf(Data, LevelIndex);
	const FBFProductAndVariantPool* Variants = LibraryPoolOf(*Placement.Placement);
	if (Plan == nullptr || Block == nullptr || Variants == nullptr)
	{
		return Heights;
	}
	const FGuid DesignOptionId = DesignOptionIdOf(*Placement.Placement);
	for (const FBFWallRecord& Segment : Block->TrimmedWalls)
	{
		// One box per layer, all laid along the same segment. An instance listed by several
		// segments gets a box for each but keeps a single height entry.
		for (const FGuid& Id : Segment.LayerInstanceIds)
		{
			const FBFProductInstance* Instance = Plan->Instances.Get(Id);
			// Ids that the plan does not hold, or that belong to other roles, are passed over
			// without being counted.
			if (Instance == nullptr || !IsRoleIn(Instance->Role, {EBFStructuralRole::Wall, EBFStructuralRole::StructuralWall}))
			{
				continue;
			}
			const FBFProductVariant* Variant = Variants->Variants.Find(Instance->VariantId);
			if (Variant == nullptr)
			{
				++Skipped.WithoutVariant;
				continue;
			}
			// A layer without thickness has no box and no entry in Heights. Tested before the
			// positions, so it is never reported for having too few.
			if (Variant->Thickness == 0.0f)
			{
				continue;
			}
			if (Instance->PhysicalPositions.size() < 4)
			{
				++Skipped.WithTooFewPositions;
				continue;
			}
			FBFRepresentationStyle Style;
			Style.StructuralFlags = FBFProductStructuralFlags{
				Instance->bIsGravityStructure, Instance->bIsLateralStructure, Instance->bIsProgramPartition, Instance->bIsFacadeWall};
			Style.Role = Instance->Role;
			Style.LevelIndex = LevelIndex;
			// Only this level is listed; MakeProductStyle adds the instance's additional levels as
			// well.
			Style.LevelIds = {Level->GetObjectId()};
			Style.DisplayMaterial = Variant->DisplayMaterial;
			Style.DesignOptionId = DesignOptionId;
			Style.ProductInstanceKey = FBFProductInstanceKey{Instance->InstanceId, Level->GetObjectId()};

			const FVector Q0 = PositionOf(*Instance, 0);
			const FVector Q1 = PositionOf(*Instance, 1);
			const FVector Q2 = PositionOf(*Instance, 2);
			const FVector Q3 = PositionOf(*Instance, 3);
			const auto [A, B] = WallBoxEnds(Segment.Start, Segment.End, Q0, Q1);
			// Positions 0 and 1 are the bottom corners, 2 and 3 the top ones: bottoms at 10 and
			// tops at 280 give 270.
			Heights.Add(Instance->InstanceId, Q3.Z - Q1.Z);
			// The plan comes from the trimmed segment and the heights from the instance. A stands
			// over corners 0 and 3 and B over 1 and 2, so WallBoxEnds has to return the end at
			// corner 0 first.
			const std::array<FVector, 4> Corners = {FVector(A.X, A.Y, Q0.Z), FVector(B.X, B.Y, Q1.Z), FVector(B.X, B.Y, Q2.Z), FVector(A.X, A.Y, Q3.Z)};
			Update.AddBoxBetweenPoints(Variant->AssetId, LevelTransform, Corners, Instance->UpVector, Variant->Thickness)
				.WithStyle(std::move(Style))
				.WithKey(FBFProductInstanceKey{Instance->InstanceId, Level->GetObjectId()});
		}
	}
	return Heights;
}

void AddWallExtrusions(const FBFStructuralProductsPipelineData& Data, const FBFProductRepresentationPlacement& Placement,
	FBFRepresentationUpdate& Update, int32 LevelIndex, const FTransform& LevelTransform, const TMap<FGuid, double>& WallHeights)
{
	UBFBuildingData* Building = Placement.Placement->BuildingDesign.Get();
	UBFLevelData* Level = Building->GetLevels()[static_cast<std::size_t>(LevelIndex)].Get();
	const FBFKeyPlanDataBlock* Block = FrameBlockOf(Data, LevelIndex);
	if (Level == nullptr || Block == nullptr)
	{
		return;
	}
	// One style serves all the polygons of the level. A joint can belong to several walls, so it
	// carries no instance key, display material or structural flags.
	FBFRepresentationStyle Style;
	Style.Role = EBFStructuralRole::Wall;
	Style.LevelIndex = LevelIndex;
	Style.LevelIds = {Level->GetObjectId()};
	Style.DesignOptionId = DesignOptionIdOf(*Placement.Placement);
	const FVector2D Shift(LevelTransform.GetTranslation().X, LevelTransform.GetTranslation().Y);
	for (const FBFWallJointPolygon& Joint : Block->WallJointPolygons)
	{
		// The tallest wall of the joint wins: 270 and 300 give 300. Walls that got no box have no
		// entry and add nothing.
		double Height = 0.0;
		for (const TSet<FGuid>& Wall : Joint.WallInstanceIds)
		{
			for (const FGuid& Id : Wall)
			{
				if (const double* Found = WallHeights.Find(Id))
				{
					Height = std::max(Height, *Found);
				}
			}
		}
		// The holes move with the outline, so the polygon keeps its shape under a plan offset.
		std::vector<std::vector<FVector2D>> Rings = Joint.ToPointArrays();
		for (std::vector<FVector2D>& Ring : Rings)
		{
			for (FVector2D& Point : Ring)
			{
				Point += Shift;
			}
		}
		FBFPolygon2D Moved;
		// The first ring is the outline and the others are holes, so ToPointArrays must give at
		// least one ring.
		Moved.Points = std::move(Rings[0]);
		for (std::size_t Hole = 1; Hole < Rings.size(); ++Hole)
		{
			Moved.AddHoleRaw(std::move(Rings[Hole]));
		}
		// The joint's ready-made triangles are passed along. They index its points, so the rings
		// above may be shifted but not reordered or thinned out.
		Update
			.AddExtrudedPolygon(WallExtrusionMaterialAssetId, FPlane(0.0, 0.0, 1.0, LevelTransform.GetTranslation().Z), Moved, Height,
				std::span<const uint32>(Joint.TriangleIndices), 0.0f)
			.WithStyle(Style);
	}
	const std::size_t Index = static_cast<std::size_t>(LevelIndex);
	// The debug geometry can cover fewer levels than the building has, or none at all.
	if (Index < Data.LevelDebugGeometry.size())
	{
		const FBFLevelDebugGeometry& Debug = Data.LevelDebugGeometry[Index];
		if (!Debug.Lines.empty() || !Debug.Points.empty())
		{
			Update.AddLines(LevelTransform, Debug.Lines);
			Update.AddPoints(LevelTransform, Debug.Points);
		}
	}
}

void FillStructuralWalls(const FBFStructuralProductsPipelineData* Data, const FBFProductRepresentationPlacement& Placement,
	FBFRepresentationUpdate& Update, FSkipped& Skipped)
{
	UBFBuildingData* Building = Placement.Placement != nullptr ? Placement.Placement->BuildingDesign.Get() : nullptr;
	// Unlike FillProducts, this needs the run's data: the trimmed walls and joint polygons exist
	// only there.
	if (Data == nullptr || Building == nullptr)
	{
		return;
	}
	const std::vector<TObjectPtr<UBFLevelData>>& Levels = Building->GetLevels();
	for (std::size_t LevelIndex = 0; LevelIndex < Levels.size(); ++LevelIndex)
	{
		// Null levels are not filtered out here; the transform and both calls below cope with
		// them.
		const FTransform LevelTransform = GetPlacementLevelTransform(Placement, Levels[LevelIndex].Get());
		const int32 Index = static_cast<int32>(LevelIndex);
		// Has to run before the extrusions, which take their heights from its result.
		const TMap<FGuid, double> Heights = AddWallBoxes(*Data, Placement, Update, Index, LevelTransform, Skipped);
		AddWallExtrusions(*Data, Placement, Update, Index, LevelTransform, Heights);
	}
}
}

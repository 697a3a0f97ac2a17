// The connector instances of the level connector rules: each creator builds one record, finalises
// it for every level of the group in order, adjusts it, trims the served beam's counterpart and
// pools a copy. What it adjusts on the group's first level only carries over to the others.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingLevelConnectorProductCalculator.h"

#include "Source/Brackenfold/Enums/BFNotchType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceServices.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>

using namespace BF::BuildingAnalysis;

namespace
{
	// A carried beam's ray towards its carrier's face reaches this many carrier widths.
	constexpr double CarrierFaceReach = 500.0;

	// Both helpers drop the height: XY discards it and OnPlan sets it to 0, so a point that goes
	// through the two comes back at height 0.
	FVector2D XY(const FVector& Vector) { return FVector2D(Vector.X, Vector.Y); }
	FVector OnPlan(const FVector2D& Point) { return FVector(Point.X, Point.Y, 0.0); }

	// The column's size along the beam's direction, and across it.
	struct FColumnSpan
	{
		double Along = 0.0;
		double Across = 0.0;
	};

	// The column's up vector tells how it is turned on plan: when it runs mostly along the beam,
	// the variant's depth lies along the beam, otherwise its width does. A column 200 wide and 300
	// deep gives Along 300 and Across 200 in the first case, and the reverse in the second.
	FColumnSpan SpanOf(const FBFProductVariant& Column, const FBFProductInstance& ColumnInstance, const FVector2D& Direction)
	{
		if (BFUtils2D::IsMostlyParallel(XY(ColumnInstance.UpVector), Direction))
		{
			return {Column.Depth, Column.Width};
		}
		return {Column.Width, Column.Depth};
	}

	// The index of the served beam's end at the point: the second when it is as near as the first.
	std::size_t NearEnd(const FVector2D& First, const FVector2D& Second, const FVector2D& Point)
	{
		return FVector2D::Distance(Second, Point) <= FVector2D::Distance(First, Point) ? 1 : 0;
	}
}

// Fills in what the connector has in common on all levels. The beam's ends come from its physical
// or its logical positions, as bFromPhysical says, and a returned value means that list holds at
// least two points, which callers rely on when they index it. The group must not be empty, since
// its first level picks the precursor. A missing precursor, default variant or end is reported and
// gives no value.
std::optional<FBFBuildingLevelConnectorProductCalculator::FConnectorStart> FBFBuildingLevelConnectorProductCalculator::StartConnector(
	const std::vector<int32>& LevelGroup, FBFProductInstance& Served, EBFStructuralRole Role, const FVector2D& Point, bool bFromPhysical)
{
	std::optional<FBFStructuralProductPrecursor> Precursor = FindPrecursor(Served, Role, LevelGroup.front());
	if (!Precursor.has_value() || FindVariant(Precursor->DefaultVariant) == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("No connector of role %d, or no variant of it, for beam %s", static_cast<int32>(Role),
			Served.InstanceId.ToString().c_str());
		return std::nullopt;
	}
	FVector2D Ends[2];
	if (bFromPhysical)
	{
		if (Served.PhysicalPositions.size() < 2)
		{
			BF_REPORT_ASSERTION_FAILED();
			return std::nullopt;
		}
		Ends[0] = XY(Served.PhysicalPositions[0]);
		Ends[1] = XY(Served.PhysicalPositions[1]);
	}
	else
	{
		const std::vector<FVector2D>& Points = Served.Get2DLogicalPositions();
		if (Points.size() < 2)
		{
			BF_REPORT_ASSERTION_FAILED();
			return std::nullopt;
		}
		Ends[0] = Points[0];
		Ends[1] = Points[1];
	}
	// Runs from the end nearer the point to the farther one, so into the beam and away from the
	// joint. With ends (0, 0) and (4000, 0) and the point at (4000, 0) it is (-4000, 0), and the
	// forward vector below becomes (-1, 0, 0). It is not normalised, so users that need a
	// direction normalise it themselves.
	const FVector2D Away = FVector2D::DistSquared(Ends[0], Point) >= FVector2D::DistSquared(Ends[1], Point) ? Ends[0] - Ends[1] : Ends[1] - Ends[0];

	FConnectorStart Start{FBFProductInstance(), *Precursor, Away};
	FBFProductInstance& Connector = Start.Connector;
	Connector.ProductId = Precursor->ProductId;
	Connector.OwnerId = Precursor->OwnerId;
	Connector.Role = Role;
	Connector.PrecursorIndex = Served.PrecursorIndex;
	Connector.Dimensionality.Value = 0;
	Connector.SetLogicalPositions({OnPlan(Point)});
	Connector.PhysicalPositions = {OnPlan(Point)};
	Connector.UpVector = FVector(0.0, 0.0, 1.0);
	Connector.ForwardVector = FVector(Away.X, Away.Y, 0.0).GetSafeNormal();
	return Start;
}

// Translates instances of the representative level into their ids on another level, in the order
// given. It stops at the first one without a counterpart and leaves a partial list behind, so the
// ids may be used only when it returns true. The creators skip a level on false: a connector is
// pooled with all its partners or not at all.
bool FBFBuildingLevelConnectorProductCalculator::CounterpartIds(
	const std::vector<FBFProductInstance*>& Instances, int32 RepresentativeLevel, int32 LevelIndex, std::vector<FGuid>& OutIds) const
{
	OutIds.clear();
	for (const FBFProductInstance* Instance : Instances)
	{
		const FBFProductInstance* Counterpart = FindCounterpart(*Data.GetWorkingData(), Instance->InstanceId, RepresentativeLevel, LevelIndex);
		if (Counterpart == nullptr)
		{
			return false;
		}
		OutIds.push_back(Counterpart->InstanceId);
	}
	return true;
}

void FBFBuildingLevelConnectorProductCalculator::AddToLevel(FBFProductInstance& Connector, int32 LevelIndex)
{
	Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)].ProductInstances.Add(Connector);
}

// One connector joins the column to all the beams at the point. The first beam after sorting
// stands for the others: it decides the role, the direction and the notch type, while the notch is
// sized by the largest beam depth and width. The positions are assigned afresh on each level, not
// shifted, so the repeated passes over the shared record do not add up.
void FBFBuildingLevelConnectorProductCalculator::CreateNotchedColumnConnectors(
	std::vector<int32> LevelGroup, FBFProductInstance& Column, std::vector<FBFProductInstance*> Beams, const FVector2D& Point)
{
	if (Beams.empty() || LevelGroup.empty())
	{
		return;
	}
	// Sorting by id makes the choice of the first beam independent of the order in which the
	// caller collected them.
	std::sort(Beams.begin(), Beams.end(), [](const FBFProductInstance* A, const FBFProductInstance* B) { return A->InstanceId < B->InstanceId; });
	FBFProductInstance& First = *Beams.front();
	const int32 Representative = LevelGroup.front();
	const std::vector<FVector2D> FirstEnds = First.Get2DLogicalPositions();
	// Midspan means more than 1 unit from both ends. The distances are squared, so a point 0.5
	// from an end gives 0.25 and still counts as an end connection.
	const bool bMidspan = FirstEnds.size() >= 2 && FVector2D::DistSquared(Point, FirstEnds[0]) > 1.0 && FVector2D::DistSquared(Point, FirstEnds[1]) > 1.0;
	const EBFStructuralRole Role = bMidspan ? EBFStructuralRole::BeamToColumnMidspanConnector : EBFStructuralRole::BeamToColumnConnector;
	std::optional<FConnectorStart> Start = StartConnector(LevelGroup, First, Role, Point, /*bFromPhysical=*/false);
	const FBFProductVariant* ColumnVariant = FindVariant(Column.VariantId);
	if (!Start.has_value() || ColumnVariant == nullptr || First.PhysicalPositions.size() < 2 || Column.GetLogicalPositions().empty())
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	const EBFNotchType Notch = IsInstanceDouble(Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Representative)], First)
		? EBFNotchType::Shoulder
		: EBFNotchType::Goalpost;
	// The two maxima are taken separately, so depth and width may come from different beams. A
	// beam without a variant adds nothing.
	double Depth = 0.0;
	double Width = 0.0;
	for (const FBFProductInstance* Beam : Beams)
	{
		if (const FBFProductVariant* Variant = FindVariant(Beam->VariantId))
		{
			Depth = std::max(Depth, static_cast<double>(Variant->Depth));
			Width = std::max(Width, static_cast<double>(Variant->Width));
		}
	}
	const FColumnSpan Span = SpanOf(*ColumnVariant, Column, Start->Away);
	const FVector Centre = Column.GetLogicalPositions()[0];
	// The point of the beam's physical line nearest to the column's centre. It is taken once,
	// before the loop moves any beam end, so each level works from the same point.
	const FVector2D Closest = FMath::ClosestPointOnSegment2D(XY(Centre), XY(First.PhysicalPositions[0]), XY(First.PhysicalPositions[1]));

	FBFProductInstance& Connector = Start->Connector;
	// The column has to stay first: the loop that records notched beam ends starts at index 1 to
	// leave it out.
	std::vector<FBFProductInstance*> Connected{&Column};
	Connected.insert(Connected.end(), Beams.begin(), Beams.end());
	std::vector<FGuid> Ids;
	for (const int32 Level : LevelGroup)
	{
		if (!CounterpartIds(Connected, Representative, Level, Ids))
		{
			continue;
		}
		FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)];
		Connector.ConnectedInstanceIds = Ids;
		if (!bMidspan)
		{
			for (std::size_t Index = 1; Index < Ids.size(); ++Index)
			{
				Block.NotchedEndBeamIds.Add(Ids[Index]);
			}
		}
		FinalizeProductInstance(Connector, Block, Data, Level, Start->Precursor.DefaultVariant);
		Connector.NotchType.Value = static_cast<uint32>(Notch);
		if (Notch == EBFNotchType::Shoulder)
		{
			const FVector Offset(Closest.X - Centre.X, Closest.Y - Centre.Y, 0.0 - Centre.Z);
			const double Reach = Offset.Size() - Width / 2.0;
			const FVector Unit = Offset.GetSafeNormal();
			Connector.PhysicalPositions = {OnPlan(Point) + Unit * Reach};
			Connector.ForwardVector = -Unit;
			Connector.NotchWidth = static_cast<float>(Span.Along);
			Connector.NotchDepth = static_cast<float>(std::abs(Span.Across / 2.0 - Reach));
			Connector.NotchHeight = static_cast<float>(Depth);
		}
		else
		{
			// A goalpost notch takes the beam through the column: it is as wide as the widest
			// beam, runs the column's whole size along the beam, and the connector sits at the
			// notch's foot. For a deepest beam of 400 that is 400 under the logical point.
			Connector.PhysicalPositions = {Connector.GetLogicalPositions()[0] - FVector(0.0, 0.0, Depth)};
			Connector.NotchWidth = static_cast<float>(Width);
			Connector.NotchDepth = static_cast<float>(Span.Along);
			Connector.NotchHeight = static_cast<float>(Depth);
		}
		// Only a lone beam that ends here is moved. Going against Away takes its end past the
		// column's centre to the far face: with Closest at (0, 0), Away along +X and Along 300,
		// the end lands at (-150, 0). Beams that share the column, or pass it midspan, keep their
		// ends.
		if (!bMidspan && Beams.size() == 1)
		{
			const FVector2D Trimmed = Closest - Start->Away.GetSafeNormal() * (Span.Along / 2.0);
			MoveNearestPhysicalEnd(*Data.GetWorkingData(), First, OnPlan(Trimmed), Representative, Level);
		}
		AddToLevel(Connector, Level);
	}
}

// Puts the connector on the column face that looks towards the beam, or deeper by the notch depth
// when the precursor asks for a notch, and brings the beam's end to the same point.
void FBFBuildingLevelConnectorProductCalculator::CreateBeamToColumnConnector(
	std::vector<int32> LevelGroup, FBFProductInstance& Column, FBFProductInstance& Beam, const FVector2D& Point)
{
	if (LevelGroup.empty())
	{
		return;
	}
	const int32 Representative = LevelGroup.front();
	std::optional<FConnectorStart> Start =
		StartConnector(LevelGroup, Beam, EBFStructuralRole::BeamToColumnConnector, Point, /*bFromPhysical=*/false);
	const FBFProductVariant* ColumnVariant = FindVariant(Column.VariantId);
	const FBFProductVariant* BeamVariant = FindVariant(Beam.VariantId);
	if (!Start.has_value() || ColumnVariant == nullptr || BeamVariant == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	const bool bNotched = IsPrecursorFlagSet(Start->Precursor, EBFStructuralPropertyKey::IsNotched);
	const FColumnSpan Span = SpanOf(*ColumnVariant, Column, XY(Beam.ForwardVector));
	FBFProductInstance& Connector = Start->Connector;
	std::vector<FGuid> Ids;
	for (const int32 Level : LevelGroup)
	{
		if (!CounterpartIds({&Column, &Beam}, Representative, Level, Ids))
		{
			continue;
		}
		FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)];
		Connector.ConnectedInstanceIds = Ids;
		FinalizeProductInstance(Connector, Block, Data, Level, Start->Precursor.DefaultVariant);
		// The shifts below add to the position kept in the shared record. Done on each level, they
		// would push the connector a further half column out every time, so they run on the first
		// level alone.
		if (Level == Representative)
		{
			// From the column point to its face: with Along 300 the connector moves 150 towards
			// the beam. A notch depth of 40 then pulls it back to 110.
			Connector.PhysicalPositions[0] += Connector.ForwardVector * (Span.Along / 2.0);
			if (bNotched)
			{
				// Looked up only after finalising, because StartConnector sets neither the
				// instance id nor the variant id. A stored depth of 0 or more wins, even 0 itself;
				// a negative one counts as not set and falls back to the variant's depth, then to
				// 0.
				const FBFProductInstanceOverrideProperties* Stored = Data.PreviousOverrides.Find(Connector.InstanceId);
				const FBFProductVariant* Variant = FindVariant(Connector.VariantId);
				const float NotchDepth = Stored != nullptr && Stored->NotchDepth >= 0.0f ? Stored->NotchDepth
					: Variant != nullptr											  ? Variant->NotchedProperties.NotchDepth
																					  : 0.0f;
				Connector.NotchType.Value = static_cast<uint32>(EBFNotchType::Face);
				Connector.NotchWidth = static_cast<float>(Span.Across);
				Connector.NotchDepth = NotchDepth;
				Connector.NotchHeight = BeamVariant->Depth;
				Connector.PhysicalPositions[0] -= Connector.ForwardVector * static_cast<double>(NotchDepth);
			}
		}
		MoveNearestPhysicalEnd(*Data.GetWorkingData(), Beam, Connector.PhysicalPositions[0], Representative, Level);
		AddToLevel(Connector, Level);
	}
}

// Moves the joint from the carried beam's end to the side face of the carrier from which the
// carried beam leaves. When no face point is found the connector stays where it is and is still
// pooled.
void FBFBuildingLevelConnectorProductCalculator::CreateBeamToBeamConnector(
	std::vector<int32> LevelGroup, FBFProductInstance& Carrier, FBFProductInstance& Carried, const FVector2D& Point)
{
	if (LevelGroup.empty())
	{
		return;
	}
	const int32 Representative = LevelGroup.front();
	std::optional<FConnectorStart> Start =
		StartConnector(LevelGroup, Carried, EBFStructuralRole::BeamToBeamConnector, Point, /*bFromPhysical=*/false);
	const FBFProductVariant* CarrierVariant = FindVariant(Carrier.VariantId);
	const std::vector<FVector2D>& Ends = Carried.Get2DLogicalPositions();
	if (!Start.has_value() || CarrierVariant == nullptr || Carrier.PhysicalPositions.size() < 2 || Carried.PhysicalPositions.size() < 2)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	FBFProductInstance& Connector = Start->Connector;
	// The logical end nearest the point picks the physical end with the same index, so both lists
	// must run in the same direction. Ends has two entries here because StartConnector succeeded
	// on the logical positions.
	Connector.PhysicalPositions = {Carried.PhysicalPositions[NearEnd(Ends[0], Ends[1], Point)]};
	const FVector2D CarrierStart = XY(Carrier.PhysicalPositions[0]);
	const FVector2D CarrierEnd = XY(Carrier.PhysicalPositions[1]);
	std::vector<FGuid> Ids;
	for (const int32 Level : LevelGroup)
	{
		if (!CounterpartIds({&Carrier, &Carried}, Representative, Level, Ids))
		{
			continue;
		}
		FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)];
		Connector.ConnectedInstanceIds = Ids;
		FinalizeProductInstance(Connector, Block, Data, Level, Start->Precursor.DefaultVariant);
		// A carrier without length on plan has no direction, hence no side face to look for.
		if (std::abs(CarrierEnd.X - CarrierStart.X) > 1e-4 || std::abs(CarrierEnd.Y - CarrierStart.Y) > 1e-4)
		{
			// The carrier's direction turned a quarter: a carrier from (0, 0) to (1000, 0) gives
			// (0, -1). The sign of Facing then tells on which side the carried beam lies, and a
			// value near 0 means the beams are parallel and the ray would miss the face.
			const FVector2D Normal = FVector2D(CarrierEnd.Y - CarrierStart.Y, -(CarrierEnd.X - CarrierStart.X)).GetSafeNormal();
			const FVector2D Forward = XY(Connector.ForwardVector).GetSafeNormal();
			const float Facing = static_cast<float>(FVector2D::DotProduct(Forward, Normal));
			if (std::abs(Facing) > 1e-8f)
			{
				const double CarrierWidth = CarrierVariant->Width;
				// With that carrier 200 wide and a beam leaving towards +Y, Facing is -1 and Side
				// -100, so the face lies at Y = 100. A ray from (500, 0) meets it at (500, 100).
				const double Side = Facing > 0.0f ? CarrierWidth / 2.0 : -CarrierWidth / 2.0;
				const FVector2D From = XY(Connector.PhysicalPositions[0]);
				FVector2D Hit;
				if (BFUtils2D::IntersectSegments(CarrierStart + Normal * Side, CarrierEnd + Normal * Side, From,
						From + Forward * (CarrierWidth * CarrierFaceReach), Hit, 0.0f))
				{
					Connector.PhysicalPositions = {OnPlan(Hit)};
					MoveNearestPhysicalEnd(*Data.GetWorkingData(), Carried, OnPlan(Hit), Representative, Level);
				}
			}
		}
		AddToLevel(Connector, Level);
	}
}

// Works from the beam's physical ends throughout: StartConnector has checked that there are two,
// and the connector starts at the one nearer the point, not at the point itself.
void FBFBuildingLevelConnectorProductCalculator::CreateBeamToWallConnector(
	std::vector<int32> LevelGroup, FBFProductInstance& Wall, FBFProductInstance& Beam, const FVector2D& Point)
{
	if (LevelGroup.empty())
	{
		return;
	}
	const int32 Representative = LevelGroup.front();
	std::optional<FConnectorStart> Start = StartConnector(LevelGroup, Beam, EBFStructuralRole::BeamToWallConnector, Point, /*bFromPhysical=*/true);
	const FBFProductVariant* WallVariant = FindVariant(Wall.VariantId);
	if (!Start.has_value() || WallVariant == nullptr)
	{
		BF_REPORT_ASSERTION_FAILED();
		return;
	}
	FBFProductInstance& Connector = Start->Connector;
	Connector.PhysicalPositions = {Beam.PhysicalPositions[NearEnd(XY(Beam.PhysicalPositions[0]), XY(Beam.PhysicalPositions[1]), Point)]};
	std::vector<FGuid> Ids;
	for (const int32 Level : LevelGroup)
	{
		if (!CounterpartIds({&Wall, &Beam}, Representative, Level, Ids))
		{
			continue;
		}
		FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(Level)];
		Connector.ConnectedInstanceIds = Ids;
		FinalizeProductInstance(Connector, Block, Data, Level, Start->Precursor.DefaultVariant);
		if (Level == Representative)
		{
			// Half the wall's thickness towards the beam, so 100 for a wall of 200. It adds to the
			// shared position and therefore runs once.
			Connector.PhysicalPositions[0] += Connector.ForwardVector * (static_cast<double>(WallVariant->Thickness) / 2.0);
		}
		MoveNearestPhysicalEnd(*Data.GetWorkingData(), Beam, Connector.PhysicalPositions[0], Representative, Level);
		AddToLevel(Connector, Level);
	}
}

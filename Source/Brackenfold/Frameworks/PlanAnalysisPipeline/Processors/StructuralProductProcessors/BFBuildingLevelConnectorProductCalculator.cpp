/*
 * Decides, node by node, how the beams, columns and walls of a level group are joined, working on
 * the group's first level and applying the outcome to all its levels. CalculateLevelGroup turns
 * each point node into a context, and the context's code selects one of four rule sets. A rule set
 * checks the notches the assemblies ask for, then creates a connector, records a plain connection
 * or reports an error. The instances handled are those of the first level; other levels are
 * reached through their counterparts. CollectConnectedInstances is a separate pass over the same
 * nodes that fills the id sets in the working data, whatever the rule sets decided.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingLevelConnectorProductCalculator.h"

#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Enums/BFNotchType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFNearestInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelConnectorNodeContext.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceServices.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>
#include <set>

using namespace BF::BuildingAnalysis;

namespace
{
	// Both limits apply to the absolute cosine between two directions and leave about one degree
	// of tolerance: at or above the first they count as parallel, at or below the second as
	// perpendicular.
	constexpr float ParallelCosine = 0.999845f;
	constexpr float PerpendicularCosine = 0.017455f;
	// Most face-notched beams one column takes.
	constexpr std::size_t MaxFaceNotchedBeams = 4;

	// Compares addresses, not ids, so the context's lists must point at the same instance objects
	// for a beam to be recognised in more than one of them.
	bool Contains(const std::vector<FBFProductInstance*>& Instances, const FBFProductInstance* Instance)
	{
		return std::find(Instances.begin(), Instances.end(), Instance) != Instances.end();
	}

	// Drops the height, so a vertical vector becomes zero in plan and a sloping one becomes
	// shorter than its 3D length.
	FVector2D XY(const FVector& Vector) { return FVector2D(Vector.X, Vector.Y); }
}

// The first level of the group stands for all of them: its nodes and its crossing count are the
// only ones read here. An empty group is left alone, since there would be no first level to read.
void FBFBuildingLevelConnectorProductCalculator::CalculateLevelGroup(std::vector<int32> LevelGroup)
{
	if (LevelGroup.empty())
	{
		return;
	}
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelGroup.front())];
	// The list is copied, so the loop keeps every node alive and its iteration does not depend on
	// the index staying unchanged while connectors are made.
	const std::vector<std::shared_ptr<FBFElementPointNode>> Nodes = Block.ElementIndex.PointNodes;
	if (Block.CrossingSegmentCount >= 1)
	{
		for (const int32 Level : LevelGroup)
		{
			Data.Errors.AddError(static_cast<int32>(EBFStructuralErrorCode::ConnectorsNotCreatedDueToIntersection))
				.AddSelectionKey(FBFWeakRefSelectionKey(EBFSelectionKeyType::Object, Working.LevelIds[static_cast<std::size_t>(Level)], FGuid(), FGuid()));
		}
		return;
	}
	for (const std::shared_ptr<FBFElementPointNode>& Node : Nodes)
	{
		// A single instance has nothing to be joined to. CollectConnectedInstances applies the
		// same test.
		if (Node->EndInstances.size() + Node->PassingInstances.size() < 2)
		{
			continue;
		}
		FBFLevelConnectorNodeContext Context(Node, LevelGroup, Block, &Data.Errors);
		const uint8 Code = Context.GetNodeCode();
		// The code is read as bits. 48 to 55 have 32 and 16 set and 8 clear, with any lower bits.
		// The next group needs 32 and 8 with 2 clear, and 16 may be either: 40 is 32+8, 61 is
		// 32+16+8+4+1. The third is 16 and 8 without 32 and 2, and the last is 16 with at least
		// one of 4 and 2. Any other code, such as 42, leaves the node without connectors or
		// errors.
		if (Code >= 48 && Code <= 55)
		{
			ConnectColumnAndEndingBeams(Context);
		}
		else if (Code == 40 || Code == 41 || Code == 44 || Code == 45 || Code == 56 || Code == 57 || Code == 60 || Code == 61)
		{
			ConnectColumnAndBeamsThrough(Context);
		}
		else if (Code == 24 || Code == 25 || Code == 28 || Code == 29)
		{
			ConnectEndingBeamsToBeams(Context);
		}
		else if (Code >= 18 && Code <= 23)
		{
			ConnectEndingBeamsToWall(Context);
		}
	}
}

// Works in three stages: sort the beams by notch, check the rules of the one notch kind found,
// then connect. Nothing is connected until every check has passed, so a rejected node yields
// errors only.
void FBFBuildingLevelConnectorProductCalculator::ConnectColumnAndEndingBeams(FBFLevelConnectorNodeContext& Context)
{
	FBFProductInstance& Column = *Context.Column;
	const int32 Representative = Context.LevelIndices.front();
	std::vector<FBFProductInstance*> Notched;
	std::vector<FBFProductInstance*> Unnotched;
	std::set<EBFNotchType> Kinds;
	for (FBFProductInstance* Beam : Context.BeamMembers)
	{
		if (IsConnectorPrecursorNotched(*Beam, Representative, EBFStructuralRole::BeamToColumnConnector))
		{
			Notched.push_back(Beam);
			// The double list is asked first, so a beam in both lists counts as a shoulder notch.
			Kinds.insert(Contains(Context.DoubleBeamMembers, Beam)	   ? EBFNotchType::Shoulder
					: Contains(Context.ContinuousBeamMembers, Beam) ? EBFNotchType::Goalpost
																	: EBFNotchType::Face);
		}
		else
		{
			Unnotched.push_back(Beam);
		}
	}
	// One column takes one kind of notch. Past this point the set holds at most one kind, which is
	// why its first element can stand for all the notched beams.
	if (Kinds.size() >= 2)
	{
		Report(EBFStructuralErrorCode::CannotMixNotchTypesOnColumn, Column, Context);
		return;
	}
	const EBFNotchType Kind = Kinds.empty() ? EBFNotchType::Unnotched : *Kinds.begin();
	bool bFailed = false;
	// Records the failure without leaving, so one pass can report several problems at the node;
	// the test after the switch then stops the connecting.
	const auto Fail = [&](EBFStructuralErrorCode Code, FBFProductInstance& Instance) {
		Report(Code, Instance, Context);
		bFailed = true;
	};
	for (FBFProductInstance* Beam : Notched)
	{
		if (!IsBeamAlignedWithColumn(*Beam, Column))
		{
			Fail(EBFStructuralErrorCode::NotchedBeamNotPerpendicular, *Beam);
		}
	}
	switch (Kind)
	{
	// Four notched beams out of five are rejected, while four out of four or three out of five
	// pass.
	case EBFNotchType::Face:
		// A column's faces take four notched beams: four or more with yet more ending there is
		// one too many, however many of them are notched.
		if (Notched.size() >= MaxFaceNotchedBeams && Context.BeamMembers.size() > MaxFaceNotchedBeams)
		{
			Report(EBFStructuralErrorCode::ColumnHasTooManyBeamConnections, Column, Context);
			return;
		}
		break;
	// One or two beams are allowed, and two must be parallel. The size test before the comparison
	// keeps the second index valid when there is only one.
	case EBFNotchType::Goalpost:
		if (Notched.size() > 2)
		{
			Fail(EBFStructuralErrorCode::ColumnHasTooManyBeamConnections, Column);
		}
		if (Notched.size() > 1 && !IsParallelTo(*Notched[0], *Notched[1]))
		{
			Fail(EBFStructuralErrorCode::NonParallelGoalpostNotches, Column);
		}
		break;
	// Only two or four beams pass. Each is compared with the first, so a node with several stray
	// beams reports the column once for each of them.
	case EBFNotchType::Shoulder:
		if (Notched.size() % 2 == 1 || Notched.size() > 4)
		{
			Fail(EBFStructuralErrorCode::ColumnHasTooManyBeamConnections, Column);
		}
		for (std::size_t Index = 1; Index < Notched.size(); ++Index)
		{
			if (!IsParallelTo(*Notched[0], *Notched[Index]))
			{
				Fail(EBFStructuralErrorCode::NonParallelShoulderNotches, Column);
			}
		}
		break;
	// Continuous and double beams can meet a column only through a notch, so a single one without
	// it rejects the whole node.
	case EBFNotchType::Unnotched:
		for (FBFProductInstance* Beam : Context.BeamMembers)
		{
			if (Contains(Context.ContinuousBeamMembers, Beam) || Contains(Context.DoubleBeamMembers, Beam))
			{
				Fail(EBFStructuralErrorCode::NoNotchedConnectorBeamToColumnSet, *Beam);
			}
		}
		break;
	}
	if (bFailed)
	{
		return;
	}

	const FVector2D Point = Context.Node->Point;
	if (Kind == EBFNotchType::Shoulder)
	{
		std::vector<FBFProductInstance*> Sides[2];
		for (FBFProductInstance* Beam : Notched)
		{
			// Beams on the same side of the column share one call, so two pairs give two separate
			// sets of connectors.
			Sides[IsBeamOnClockwiseSide(*Beam, Column) ? 1 : 0].push_back(Beam);
		}
		CreateNotchedColumnConnectors(Context.LevelIndices, Column, Sides[0], Point);
		CreateNotchedColumnConnectors(Context.LevelIndices, Column, Sides[1], Point);
		for (FBFProductInstance* Beam : Unnotched)
		{
			// With shoulder notches the remaining beams are carried by the closest notched beam
			// rather than by the column. The column takes the beam only when no single nearest one
			// is found.
			if (FBFProductInstance* Carrier = FindUniqueNearestInstance(Notched, *Beam))
			{
				if (FindPrecursor(*Beam, EBFStructuralRole::BeamToBeamConnector, Representative).has_value())
				{
					CreateBeamToBeamConnector(Context.LevelIndices, *Carrier, *Beam, Point);
				}
				else
				{
					ConnectInstances(*Carrier, *Beam, Context);
				}
			}
			else
			{
				ConnectBeamToColumn(Column, *Beam, Context);
			}
		}
		return;
	}
	if (Kind == EBFNotchType::Goalpost)
	{
		// All the goalpost beams go into one call, unlike shoulder beams, which are split by side.
		CreateNotchedColumnConnectors(Context.LevelIndices, Column, Notched, Point);
		for (FBFProductInstance* Beam : Unnotched)
		{
			ConnectBeamToColumn(Column, *Beam, Context);
		}
		return;
	}
	// Reached for face notches and for no notches at all. Notched and unnotched beams take the
	// same path here, because each gets its own connector or plain connection.
	for (FBFProductInstance* Beam : Context.BeamMembers)
	{
		ConnectBeamToColumn(Column, *Beam, Context);
	}
}

// Needs a column and at least one beam through in the context. The first beam through speaks for
// the others: its midspan precursor must be notched, or the node is reported and left unconnected.
void FBFBuildingLevelConnectorProductCalculator::ConnectColumnAndBeamsThrough(FBFLevelConnectorNodeContext& Context)
{
	FBFProductInstance& Column = *Context.Column;
	const int32 Representative = Context.LevelIndices.front();
	FBFProductInstance& Through = *Context.BeamsThrough.front();
	const std::size_t NumThrough = Context.BeamsThrough.size();
	if (!IsConnectorPrecursorNotched(Through, Representative, EBFStructuralRole::BeamToColumnMidspanConnector))
	{
		Report(EBFStructuralErrorCode::NoMidspanConnectorProductSet, Through, Context);
		return;
	}
	if (!IsBeamAlignedWithColumn(Through, Column))
	{
		Report(EBFStructuralErrorCode::NotchedBeamNotPerpendicular, Through, Context);
	}
	const FVector2D Point = Context.Node->Point;
	// Two beams through are treated as lying on either side of the column and are sorted by side;
	// any other number is handed over in one call.
	if (NumThrough == 2)
	{
		std::vector<FBFProductInstance*> Sides[2];
		for (FBFProductInstance* Beam : Context.BeamsThrough)
		{
			Sides[IsBeamOnClockwiseSide(*Beam, Column) ? 1 : 0].push_back(Beam);
		}
		CreateNotchedColumnConnectors(Context.LevelIndices, Column, Sides[0], Point);
		CreateNotchedColumnConnectors(Context.LevelIndices, Column, Sides[1], Point);
	}
	else
	{
		CreateNotchedColumnConnectors(Context.LevelIndices, Column, Context.BeamsThrough, Point);
	}
	FBFProductInstance* Carrier = &Through;
	for (FBFProductInstance* Beam : Context.BeamMembers)
	{
		// Without a pair of beams through, ending beams join the column itself. One that asks for
		// its own column notch would clash with the notch of the beam through, so it is reported
		// and skipped while the rest go on.
		if (NumThrough != 2)
		{
			if (IsConnectorPrecursorNotched(*Beam, Representative, EBFStructuralRole::BeamToColumnConnector))
			{
				Report(EBFStructuralErrorCode::CannotMixNotchTypesOnColumn, *Beam, Context);
				continue;
			}
			ConnectBeamToColumn(Column, *Beam, Context);
			continue;
		}
		// With a pair, ending beams join the nearer of the two instead of the column, so the
		// beam-to-beam role is the one that matters here.
		if (IsConnectorPrecursorNotched(*Beam, Representative, EBFStructuralRole::BeamToBeamConnector))
		{
			Report(EBFStructuralErrorCode::NotchedBeamToBeamConnectorsNotSupported, *Beam, Context);
			continue;
		}
		if (FBFProductInstance* Nearest = FindUniqueNearestInstance(Context.BeamsThrough, *Beam))
		{
			Carrier = Nearest;
		}
		else
		{
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
		}
		if (FindPrecursor(*Beam, EBFStructuralRole::BeamToBeamConnector, Representative).has_value())
		{
			CreateBeamToBeamConnector(Context.LevelIndices, *Carrier, *Beam, Point);
		}
		else
		{
			ConnectInstances(*Carrier, *Beam, Context);
		}
	}
}

// Each ending beam is settled on its own, so an error on one does not hold back the others. The
// nearest carrier is looked up only when exactly two beams pass; otherwise the first one carries.
void FBFBuildingLevelConnectorProductCalculator::ConnectEndingBeamsToBeams(FBFLevelConnectorNodeContext& Context)
{
	const int32 Representative = Context.LevelIndices.front();
	for (FBFProductInstance* Beam : Context.BeamMembers)
	{
		FBFProductInstance* Carrier = Context.BeamsThrough.front();
		if (Context.BeamsThrough.size() == 2)
		{
			if (FBFProductInstance* Nearest = FindUniqueNearestInstance(Context.BeamsThrough, *Beam))
			{
				Carrier = Nearest;
			}
			else
			{
				BF_REPORT_UNEXPECTED_CODE_ENTRY();
			}
		}
		const std::optional<FBFStructuralProductPrecursor> Precursor =
			FindPrecursor(*Beam, EBFStructuralRole::BeamToBeamConnector, Representative);
		if (!Precursor.has_value())
		{
			ConnectInstances(*Carrier, *Beam, Context);
		}
		else if (IsPrecursorFlagSet(*Precursor, EBFStructuralPropertyKey::IsNotched))
		{
			Report(EBFStructuralErrorCode::NotchedBeamToBeamConnectorsNotSupported, *Beam, Context);
		}
		else
		{
			CreateBeamToBeamConnector(Context.LevelIndices, *Carrier, *Beam, Context.Node->Point);
		}
	}
}

void FBFBuildingLevelConnectorProductCalculator::ConnectEndingBeamsToWall(FBFLevelConnectorNodeContext& Context)
{
	// A wall ending at the node is preferred to one passing it, and only the first of its list is
	// used. At least one of the two lists must hold a wall, because taking the front of an empty
	// vector is undefined.
	FBFProductInstance& Wall =
		*(Context.StructuralWallMembers.empty() ? Context.StructuralWallsThrough.front() : Context.StructuralWallMembers.front());
	for (FBFProductInstance* Beam : Context.BeamMembers)
	{
		const std::optional<FBFStructuralProductPrecursor> Precursor =
			FindPrecursor(*Beam, EBFStructuralRole::BeamToWallConnector, Context.LevelIndices.front());
		if (!Precursor.has_value())
		{
			ConnectInstances(Wall, *Beam, Context);
		}
		else if (IsPrecursorFlagSet(*Precursor, EBFStructuralPropertyKey::IsNotched))
		{
			Report(EBFStructuralErrorCode::NotchedBeamToWallConnectorsNotSupported, *Beam, Context);
		}
		else
		{
			CreateBeamToWallConnector(Context.LevelIndices, Wall, *Beam, Context.Node->Point);
		}
	}
}

// A and B must be instances of the group's first level, because their ids are the keys by which
// the counterparts on the other levels are found.
void FBFBuildingLevelConnectorProductCalculator::ConnectInstances(
	FBFProductInstance& A, FBFProductInstance& B, const FBFLevelConnectorNodeContext& Context)
{
	A.ConnectWith(B);
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const int32 Representative = Context.LevelIndices.front();
	// Starts at 1 because position 0 is the first level, already connected above. A level where
	// either counterpart is missing is passed over without a report.
	for (std::size_t Position = 1; Position < Context.LevelIndices.size(); ++Position)
	{
		const int32 Level = Context.LevelIndices[Position];
		FBFProductInstance* OtherA = FindCounterpart(Working, A.InstanceId, Representative, Level);
		FBFProductInstance* OtherB = FindCounterpart(Working, B.InstanceId, Representative, Level);
		if (OtherA != nullptr && OtherB != nullptr)
		{
			OtherA->ConnectWith(*OtherB);
		}
	}
}

// Gathers the ids at each node of the first level, translates them to each level and links every
// id with every other. Three instances at a node give three sets of three ids. An instance that
// touches several nodes keeps one set, which grows with each node.
void FBFBuildingLevelConnectorProductCalculator::CollectConnectedInstances(std::vector<int32> LevelGroup)
{
	if (LevelGroup.empty())
	{
		return;
	}
	FBFStructuralProductsWorkingData& Working = *Data.GetWorkingData();
	const int32 Representative = LevelGroup.front();
	for (const std::shared_ptr<FBFElementPointNode>& Node : Working.FrameLevelData[static_cast<std::size_t>(Representative)].ElementIndex.PointNodes)
	{
		if (Node->EndInstances.size() + Node->PassingInstances.size() < 2)
		{
			continue;
		}
		// A set, so an instance listed both as ending and as passing is taken once.
		TSet<FGuid> Ids;
		for (const std::vector<FBFProductInstance*>* List : {&Node->EndInstances, &Node->PassingInstances})
		{
			for (const FBFProductInstance* Instance : *List)
			{
				Ids.Add(Instance->InstanceId);
			}
		}
		for (const int32 Level : LevelGroup)
		{
			TSet<FGuid> LevelIds;
			for (const FGuid& Id : Ids)
			{
				if (Level == Representative)
				{
					LevelIds.Add(Id);
				}
				else if (HasInstanceIdByOwnerAndIndex(Working.InstanceIdsByOwnerAndIndex, Id, Level))
				{
					// The lookup is made only after the id is known to be recorded. A missing
					// counterpart is asserted and left out, and the remaining ids of that level
					// are still linked.
					FGuid Counterpart;
					LevelIds.Add(FindInstanceIdByOwnerAndIndex(Working.InstanceIdsByOwnerAndIndex, Counterpart, Id, Level));
				}
				else
				{
					BF_REPORT_FAILED_ASSERTION("No counterpart of %s is recorded for level %d", Id.ToString().c_str(), Level);
				}
			}
			for (const FGuid& Id : LevelIds)
			{
				TSet<FGuid>& Connected = Working.ConnectedInstancesById.FindOrAdd(Id);
				for (const FGuid& Other : LevelIds)
				{
					Connected.Add(Other);
				}
			}
		}
	}
}

// Accepts a beam that runs along the column's up vector in plan or square to it, whichever way it
// was drawn. With up (0, 1), a beam along (1, 0) gives 0 and passes, while one at 45 degrees gives
// about 0.707 and fails. The limits presume an up vector of unit length in plan.
bool FBFBuildingLevelConnectorProductCalculator::IsBeamAlignedWithColumn(FBFProductInstance& Beam, const FBFProductInstance& Column) const
{
	const std::vector<FVector2D>& Points = Beam.Get2DLogicalPositions();
	const FVector2D Direction = Points.size() >= 2 ? (Points[1] - Points[0]).GetSafeNormal() : FVector2D(0.0, 0.0);
	const float Cosine = static_cast<float>(FVector2D::DotProduct(Direction, XY(Column.UpVector)));
	return std::abs(Cosine) >= ParallelCosine || std::abs(Cosine) <= PerpendicularCosine;
}

// False covers both an unnotched precursor and none at all, so callers that need to tell these
// apart look the precursor up again.
bool FBFBuildingLevelConnectorProductCalculator::IsConnectorPrecursorNotched(
	const FBFProductInstance& Instance, int32 LevelIndex, EBFStructuralRole Role) const
{
	const std::optional<FBFStructuralProductPrecursor> Precursor = FindPrecursor(Instance, Role, LevelIndex);
	return Precursor.has_value() && IsPrecursorFlagSet(*Precursor, EBFStructuralPropertyKey::IsNotched);
}

// Tells on which side of a line through the column's centre the beam lies. The line follows the
// column's up vector, or its perpendicular when the beam does not run along it, so beams are
// sorted by the column's axes rather than by their own drawn direction. Missing points are
// asserted and give false.
bool FBFBuildingLevelConnectorProductCalculator::IsBeamOnClockwiseSide(const FBFProductInstance& Beam, FBFProductInstance& Column) const
{
	const std::vector<FVector2D>& ColumnPoints = Column.Get2DLogicalPositions();
	if (ColumnPoints.empty() || Beam.PhysicalPositions.size() < 2)
	{
		BF_REPORT_ASSERTION_FAILED();
		return false;
	}
	const FVector2D Centre = ColumnPoints[0];
	const FVector2D Nearest = FMath::ClosestPointOnSegment2D(Centre, XY(Beam.PhysicalPositions[0]), XY(Beam.PhysicalPositions[1]));
	const FVector2D Up = XY(Column.UpVector);
	FVector2D Reference = Centre + Up;
	if (!BFUtils2D::IsMostlyParallel(XY(Beam.ForwardVector), Up))
	{
		const double Length = Up.Size();
		// The squared length is tested first so that a zero vector is never divided by. The
		// reference then falls on the centre, the product below is 0 and the answer is true.
		Reference = Up.SizeSquared() <= 1e-8 ? Centre : Centre + FVector2D(-Up.Y, Up.X) * (1.0 / Length);
	}
	// A cross product of the reference and the beam's nearest point, both seen from the centre.
	// With centre (0, 0), up (0, 1) and a beam along X at Y = 2, the reference is (-1, 0) and the
	// result is 2 * -1 = -2, hence true; at Y = -2 it is 2, hence false. A beam through the centre
	// gives 0 and counts as true.
	return (Nearest.Y - Centre.Y) * (Reference.X - Centre.X) - (Reference.Y - Centre.Y) * (Nearest.X - Centre.X) <= 0.0;
}

// LevelIndex indexes the frame data directly and must be valid. The rule sets pass the group's
// first level, which is how its assemblies decide for every level.
std::optional<FBFStructuralProductPrecursor> FBFBuildingLevelConnectorProductCalculator::FindPrecursor(
	const FBFProductInstance& Instance, EBFStructuralRole Role, int32 LevelIndex) const
{
	return FindOwnerPrecursor(Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)], Instance, Role);
}

const FBFProductVariant* FBFBuildingLevelConnectorProductCalculator::FindVariant(const FGuid& VariantId) const
{
	return Data.GetWorkingData()->ProductPool.Variants.Find(VariantId);
}

// Prefers the error list carried by the context and falls back to the pipeline's own. The whole
// group is passed along, not just the level the instance belongs to.
void FBFBuildingLevelConnectorProductCalculator::Report(
	EBFStructuralErrorCode Code, FBFProductInstance& Instance, const FBFLevelConnectorNodeContext& Context)
{
	ReportProductInstanceError(Data, Context.Errors != nullptr ? *Context.Errors : Data.Errors, Code, Instance, Context.LevelIndices);
}

// Whether the precursor is notched is not looked at here, so callers must have settled the notch
// rules before they call.
void FBFBuildingLevelConnectorProductCalculator::ConnectBeamToColumn(
	FBFProductInstance& Column, FBFProductInstance& Beam, const FBFLevelConnectorNodeContext& Context)
{
	if (FindPrecursor(Beam, EBFStructuralRole::BeamToColumnConnector, Context.LevelIndices.front()).has_value())
	{
		CreateBeamToColumnConnector(Context.LevelIndices, Column, Beam, Context.Node->Point);
	}
	else
	{
		ConnectInstances(Column, Beam, Context);
	}
}

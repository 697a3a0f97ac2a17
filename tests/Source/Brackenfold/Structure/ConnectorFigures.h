// Instances placed by hand on the levels of one key-plan level group, as the column, edge and wall
// stages would have left them (finalised, pooled, indexed and recorded for every level), with the
// assemblies of their owners, so that the connector stages can run on small figures.
#pragma once

#include "EdgePlanFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"

#include <vector>

namespace StructureTest
{
	struct FConnectorPlan : FEdgePlan
	{
		explicit FConnectorPlan(int32 NumLevels = 1, std::vector<std::vector<int32>> Groups = {})
			: FEdgePlan(NumLevels)
		{
			if (!Groups.empty())
			{
				Working().KeyPlanLevelGroups = std::move(Groups);
			}
		}

		// The owner's assembly on every level's frames block, its precursors owned by it.
		void Assembly(uint32 Owner, std::vector<FBFStructuralProductPrecursor> Products)
		{
			for (FBFStructuralProductPrecursor& Product : Products)
			{
				Product.OwnerId = Id(Owner);
			}
			for (FBFKeyPlanDataBlock& Frames : Working().FrameLevelData)
			{
				FBFProductAssemblyIndex& Index = Frames.AssembliesByOwner;
				FBFProductAssembly Made;
				Made.Products = Products;
				Index.IndexByOwner.Add(Id(Owner), Index.NumBays());
				Index.Assemblies.push_back(Made);
				Index.OwnerIds.push_back(Id(Owner));
				Index.Priorities.push_back(0);
				Index.IrregularFlags.push_back(0);
				Index.ClosedFlags.push_back(true);
				Index.ColumnOrientationIndices.push_back(0);
				Index.BayHeadings.push_back(FVector2D(1, 0));
			}
		}

		// An instance of the owner's precursor through the points on every level of the group (its
		// first level first); returns the group's first level's copy.
		FBFProductInstance* Place(const std::vector<int32>& Group, const FBFStructuralProductPrecursor& Made,
			const std::vector<FVector2D>& Points, FVector Up = FVector(0, 0, 1), std::optional<FVector> Forward = std::nullopt)
		{
			FBFProductInstance Instance;
			std::vector<FVector> Positions;
			for (const FVector2D& Point : Points)
			{
				Positions.emplace_back(Point.X, Point.Y, 0.0);
			}
			Instance.SetLogicalPositions(Positions);
			Instance.PhysicalPositions = Positions;
			Instance.Dimensionality.Value = Points.size() == 1 ? 1 : Made.Role == StructuralWall || Made.Role == Wall ? 2 : 1;
			Instance.UpVector = Up;
			Instance.ForwardVector = Forward.has_value() ? *Forward
				: Points.size() >= 2 ? FVector(Points[1].X - Points[0].X, Points[1].Y - Points[0].Y, 0.0).GetSafeNormal()
									 : FVector(0, 0, 1);
			Instance.OwnerId = Made.OwnerId;
			Instance.ProductId = Made.ProductId;
			Instance.Role = Made.Role;
			Instance.PrecursorIndex = Made.PrecursorIndex;
			Instance.FramingType = Made.FramingType;
			FBFProductInstance* First = nullptr;
			FGuid Representative;
			for (const int32 Level : Group)
			{
				FBFProductInstance Copy = Instance;
				FBFProductInstance* Stored =
					BF::BuildingAnalysis::StoreLevelInstance(*Data, Copy, Level, Made.DefaultVariant, /*bIndexed=*/true);
				BF::BuildingAnalysis::RecordGroupInstance(Working(), Group, Level, Representative, Stored->InstanceId);
				if (First == nullptr)
				{
					First = Stored;
					Representative = Stored->InstanceId;
				}
			}
			return First;
		}

		FBFProductInstance* Counterpart(const FBFProductInstance& Instance, int32 Level, int32 Representative = 0)
		{
			return BF::BuildingAnalysis::FindCounterpart(Working(), Instance.InstanceId, Representative, Level);
		}

		// The error codes the run reported, in order of their sources.
		std::vector<int32> ErrorCodes()
		{
			std::vector<int32> Codes;
			for (const auto& Entry : Data->Errors.Errors)
			{
				for (const FBFPipelineError& Error : Entry.Value)
				{
					Codes.push_back(Error.Code);
				}
			}
			return Codes;
		}
	};

	inline FBFStructuralProductPrecursor Notched(FBFStructuralProductPrecursor Made)
	{
		return WithFlag(std::move(Made), EBFStructuralPropertyKey::IsNotched);
	}
}

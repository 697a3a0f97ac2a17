// A products run of one key-plan level group whose first block is drawn by hand: plan nodes,
// simplified-plan edges, analysed segments and their precursor maps, and the library's variants,
// so that the edge and connector stages can run without key plans.
#pragma once

#include "ProductsDataFigures.h"

#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFPlanSegment.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <memory>
#include <vector>

namespace StructureTest
{
	struct FEdgePlan
	{
		explicit FEdgePlan(int32 NumLevels = 1)
		{
			std::vector<int32> Group;
			for (int32 Level = 0; Level < NumLevels; ++Level)
			{
				Group.push_back(Level);
			}
			Data = MakeProductsData(NumLevels, {Group});
			for (FBFKeyPlanDataBlock& Frames : Data->GetWorkingData()->FrameLevelData)
			{
				Frames.ResetProductResults(FBox2D(FVector2D(-5000, -5000), FVector2D(5000, 5000)));
			}
		}

		FBFStructuralProductsWorkingData& Working() { return *Data->GetWorkingData(); }
		FBFKeyPlanDataBlock& Block(int32 Level = 0) { return Working().FrameLevelData[static_cast<std::size_t>(Level)]; }

		void Node(uint32 Number, FVector2D Point) { Block().InputSet.Graph.RegisterVertex(Id(Number), Point, Id(9999)); }

		// A simplified-plan edge between two nodes, listed at both.
		void Edge(uint32 A, uint32 B)
		{
			const FBFPlanEdge Made(Id(A), Id(B));
			for (const uint32 Vertex : {A, B})
			{
				FBFPlanVertex& Record = Block().SimplifiedPlan.Vertices.FindOrAdd(Id(Vertex));
				Record.Id = Id(Vertex);
				Record.Edges.push_back(Made);
			}
		}

		// An analysed segment from A to B drawn by the polyline, with its priority, flags and start.
		uint32 Segment(uint32 A, uint32 B, uint32 Polyline, int32 Priority, bool bGravity = false)
		{
			Block().AnalysedSegments.Add(FBFPlanSegment{Id(A), Id(B), Id(Polyline)});
			const uint32 Key = BFHash::GetUnorderedGuidPairHash(Id(A), Id(B));
			Block().SegmentPriorities.Add(Key, Priority);
			Block().SegmentAssemblyFlags.Add(Key, FBFAssemblyFlags{bGravity, false, false, false});
			Block().SegmentStartPoints.Add(Key, Block().InputSet.Graph.GetPoint(Id(A)));
			return Key;
		}

		// A variant of the product with its sizes, in the run's library.
		void Variant(uint32 Product, float Width, float Depth = 0.0f, float Thickness = 0.0f, float NotchDepth = 0.0f)
		{
			FBFProductVariant Made;
			Made.VariantId = Id(2000 + Product);
			Made.ProductId = Id(1000 + Product);
			Made.Width = Width;
			Made.Depth = Depth;
			Made.Thickness = Thickness;
			Made.NotchedProperties.NotchDepth = NotchDepth;
			Working().ProductPool.Variants.Add(Made.VariantId, Made);
			Working().ProductPool.Products.FindOrAdd(Made.ProductId);
		}

		// The instances of a level in pool order, of one role or of all.
		std::vector<FBFProductInstance*> Instances(int32 Level = 0, std::optional<EBFStructuralRole> Role = std::nullopt)
		{
			std::vector<FBFProductInstance*> Found;
			FBFProductInstancePool& Pool = Block(Level).ProductInstances;
			for (const FGuid& InstanceId : Pool.GetOrderedStructIds())
			{
				FBFProductInstance* Instance = Pool.Get(InstanceId);
				if (!Role.has_value() || Instance->Role == *Role)
				{
					Found.push_back(Instance);
				}
			}
			return Found;
		}

		// The stages ask for flags; the defaults hold for the figure's life.
		FBFScopedFeatureFlags FeatureFlags;
		std::unique_ptr<FBFStructuralProductsPipelineData> Data;
	};

	inline FBFStructuralProductPrecursor WithFlag(FBFStructuralProductPrecursor Made, EBFStructuralPropertyKey Key, bool bValue = true)
	{
		Made.SetProperty(Key, FBFPrecursorPropertyValue::MakeBool(bValue));
		return Made;
	}

	inline FBFStructuralProductPrecursor Owned(FBFStructuralProductPrecursor Made, uint32 Owner)
	{
		Made.OwnerId = Id(Owner);
		return Made;
	}
}

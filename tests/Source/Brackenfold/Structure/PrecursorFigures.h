// Bays and frame lines written straight into a frames pipeline's analysis data, as its input stage
// would have collected them, so that the precursors stage can run without a key plan.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralFramesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFStructuralPrecursorsStage.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"

#include <vector>

namespace StructureTest
{
	using enum EBFStructuralRole;

	// A fixed id per number, so that every run sees the same ids.
	inline FGuid Id(uint32 Number) { return FGuid(0x57C0u, Number, 0x1234u, 0xABCD0000u + Number); }

	inline FBFStructuralProductPrecursor Precursor(EBFStructuralRole Role, uint32 ProductNumber, int32 Index = 0)
	{
		FBFStructuralProductPrecursor Made;
		Made.ProductId = ProductNumber == 0 ? FGuid() : Id(1000 + ProductNumber);
		Made.DefaultVariant = ProductNumber == 0 ? FGuid() : Id(2000 + ProductNumber);
		Made.PrecursorIndex = Index;
		Made.Role = Role;
		return Made;
	}

	// A frame assembly: a column, a primary and a secondary beam.
	inline FBFProductAssembly FrameAssembly(int32 NumPurlins = 0)
	{
		FBFProductAssembly Assembly;
		Assembly.Products = {Precursor(Column, 1), Precursor(PrimaryBeam, 2), Precursor(SecondaryBeam, 3)};
		Assembly.NumPurlins = NumPurlins;
		return Assembly;
	}

	// A wall assembly of the layers' roles.
	inline FBFProductAssembly WallAssembly(bool bGravity, std::vector<EBFStructuralRole> Layers)
	{
		FBFProductAssembly Assembly;
		uint32 Product = 10;
		for (EBFStructuralRole Layer : Layers)
		{
			Assembly.Products.push_back(Precursor(Layer, Product++));
		}
		Assembly.bIsGravityStructure = bGravity;
		return Assembly;
	}

	// The analysis data of a frames run and its working block.
	struct FPrecursorPlan
	{
		FBFStructuralFramesAnalysisData Data;
		FBFKeyPlanDataBlock Block;

		// A polyline through the numbered nodes (a node already placed keeps its point), owned by the
		// polyline's id; closed polylines of 3 or 4 nodes are bays.
		int32 AddPolyline(uint32 Number, const std::vector<uint32>& Nodes, const std::vector<FVector2D>& Points, bool bClosed,
			const FBFProductAssembly& Assembly, int32 Priority, int32 OrientationIndex = 0, FVector2D Heading = FVector2D(1, 0))
		{
			FBFProductAssemblyIndex& Bays = Data.BayChanges;
			const int32 BayIndex = Bays.NumBays();
			std::vector<FBFKeyPlanEdge> Records;
			for (std::size_t Index = 0; Index < Points.size(); ++Index)
			{
				const FGuid Node = Id(Nodes[Index]);
				Data.GetCurrentInputSet().Graph.RegisterVertex(Node, Points[Index], Id(Number));
				Records.push_back(FBFKeyPlanEdge{Node, Id(Nodes[(Index + 1) % Points.size()]), FGuid()});
			}
			FBFProductAssembly Owned = Assembly;
			for (FBFStructuralProductPrecursor& Product : Owned.Products)
			{
				Product.OwnerId = Id(Number);
			}
			Bays.Assemblies.push_back(Owned);
			Bays.OwnerIds.push_back(Id(Number));
			Bays.Priorities.push_back(Priority);
			Bays.IrregularFlags.push_back(bClosed && (Points.size() == 3 || Points.size() == 4) ? 0 : 1);
			Bays.ClosedFlags.push_back(bClosed);
			Bays.ColumnOrientationIndices.push_back(OrientationIndex);
			Bays.BayHeadings.push_back(Heading);
			Bays.IndexByOwner.Add(Id(Number), BayIndex);
			Bays.EdgesByBay.Add(BayIndex, Records);
			return BayIndex;
		}

		void Run()
		{
			FBFStructuralPrecursorsStage Stage(&Data, &Block);
			Stage.Execute(nullptr);
		}

		static uint32 Key(uint32 NodeA, uint32 NodeB) { return BFHash::GetUnorderedGuidPairHash(Id(NodeA), Id(NodeB)); }
	};
}

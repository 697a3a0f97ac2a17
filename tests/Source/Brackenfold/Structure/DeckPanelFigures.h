// Deck regions on the levels of one key-plan level group, with a scripted panelizer, so that the
// deck panel stage can run on small figures.
#pragma once

#include "ConnectorFigures.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionSnapshot.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFDeckPanelProductsStage.h"

#include <cmath>
#include <numbers>

namespace StructureTest
{
	inline FVector2D Heading(double Degrees)
	{
		const double Radians = Degrees * std::numbers::pi / 180.0;
		return FVector2D(std::cos(Radians), std::sin(Radians));
	}

	inline std::vector<FVector2D> Rectangle(double X0, double Y0, double X1, double Y1)
	{
		return {FVector2D(X0, Y0), FVector2D(X1, Y0), FVector2D(X1, Y1), FVector2D(X0, Y1)};
	}

	struct FDeckPlan : FConnectorPlan
	{
		using FConnectorPlan::FConnectorPlan;

		// The region on every level, its precursors owned by it.
		void Region(uint32 Number, std::vector<FVector2D> Outline, FVector2D Direction, std::vector<FBFStructuralProductPrecursor> Products)
		{
			FBFDeckRegionSnapshot Made;
			Made.DeckRegionId = Id(Number);
			Made.EdgeLoops = {std::move(Outline)};
			Made.PanelizationDirection = Direction;
			for (FBFStructuralProductPrecursor& Product : Products)
			{
				Product.OwnerId = Made.DeckRegionId;
			}
			Made.Assembly.Products = std::move(Products);
			for (std::vector<FBFDeckRegionSnapshot>& Level : Working().DeckRegionsByLevel)
			{
				Level.push_back(Made);
			}
		}

		void Run(FBFDeckPanelProductsStage::FPanelizer Panelizer = [](const FBFDeckPanelizerRun&) {})
		{
			FBFDeckPanelProductsStage Stage(Data.get(), std::move(Panelizer));
			Stage.Execute(nullptr);
		}
	};
}

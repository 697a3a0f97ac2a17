#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFIntegrateDeckRegionsStage.h"

#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>
#include <limits>

namespace
{
	// The same points in the same cyclic order, from whichever point the stored loop starts.
	bool LoopDiffers(const std::vector<FVector2D>& Computed, const std::vector<FVector2D>& Stored)
	{
		if (Computed.size() != Stored.size())
		{
			return true;
		}
		if (Computed.empty())
		{
			return false;
		}
		std::size_t Offset = 0;
		float Nearest = std::numeric_limits<float>::max();
		for (std::size_t Index = 0; Index < Stored.size(); ++Index)
		{
			const float Distance = static_cast<float>((Stored[Index] - Computed.front()).SizeSquared());
			if (Distance < Nearest)
			{
				Nearest = Distance;
				Offset = Index;
			}
		}
		for (std::size_t Index = 0; Index < Computed.size(); ++Index)
		{
			if ((Computed[Index] - Stored[(Index + Offset) % Stored.size()]).SizeSquared() > 1.0)
			{
				return true;
			}
		}
		return false;
	}
}

bool FBFIntegrateDeckRegionsStage::DeckRegionDiffers(const std::vector<FBFEdgeLoop>& EdgeLoops, const FVector2D& PanelizationDirection,
	const FBFProductAssembly& Assembly, const UBFDeckRegion& Stored)
{
	if (EdgeLoops.size() != Stored.EdgeLoops.size())
	{
		return true;
	}
	for (std::size_t Index = 0; Index < EdgeLoops.size(); ++Index)
	{
		if (LoopDiffers(EdgeLoops[Index].Points, Stored.EdgeLoops[Index].Points))
		{
			return true;
		}
	}
	if (std::abs(BFUtils2D::SignedAngleBetween(PanelizationDirection, Stored.PanelizationDirection)) > 0.001f)
	{
		return true;
	}
	return !(Assembly == Stored.Assembly);
}

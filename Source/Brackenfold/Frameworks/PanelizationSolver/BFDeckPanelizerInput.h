// FBFDeckPanelizerInput: what the caller gives one panelizer run: the regions of a key plan, the
// library's products and variants, the support index and the three sinks of the results.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAndVariantPool.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFStructuralProductPrecursor.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationSupportIndex.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizerRegionRecord.h"

#include <functional>
#include <vector>

struct FBFProductInstance;

struct FBFDeckPanelizerInput
{
	using FInstances = std::vector<const FBFProductInstance*>;
	using FLoops = std::vector<std::vector<FVector2D>>;

	// Outline, inset outline, supported, the panel's precursor, the region's assembly, the
	// supports, the panel direction, the region id and the panel precursor's index.
	using FOnPanel = std::function<void(const std::vector<FVector2D>&, const std::vector<FVector2D>&, bool, const FBFStructuralProductPrecursor&,
		const FBFProductAssembly&, const FInstances&, const FVector2D&, const FGuid&, int32)>;
	// Start, end, the connector precursor numbered for the segment, the region id.
	using FOnConnector = std::function<void(const FVector2D&, const FVector2D&, const FBFStructuralProductPrecursor&, const FGuid&)>;
	// The precursor, the region's assembly, the supports (toppings only), the panel direction,
	// the region's loops, the region record and the precursor's index.
	using FOnOtherProduct = std::function<void(const FBFStructuralProductPrecursor&, const FBFProductAssembly&, const FInstances&, const FVector2D&,
		const FLoops&, const FBFPanelizerRegionRecord&, int32)>;

	const std::vector<FBFPanelizerRegionRecord>& Regions;
	const FBFProductAndVariantPool& ProductPool;
	// Built with FBFPanelizationSupportIndex::Build; every region takes its own copy.
	FBFPanelizationSupportIndex Supports;
	FOnPanel OnPanel;
	FOnConnector OnConnector;
	FOnOtherProduct OnOtherProduct;
};
